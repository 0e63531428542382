// Writing a shipment slip's rows through the shipment table component's record writer and the
// field tables of its header (table 2043) and lines (table 2044): the header of a new slip (its
// new id stamped into the header and every line), its lines in one call, and the stored lines of
// a changed slip brought level with its new lines (the lines rewritten together).
#pragma once

#include "platform/ado/Recordset.h"
#include "server/shipment/common/ShipmentFwd.h"

namespace nuvnsykregist::regist {

// Writes the header's first row as a new row; its NSykhID becomes the new id, and so does every
// line's NSykdNHedID (in the recordsets). NSYKREG_E_RSCOUNT without a header row,
// NSYKREG_E_CREATE_IF / NSYKREG_E_CREATE_SCHEMA when the writer or the layout cannot be had; the
// writer's failure is raised as its COM error.
void InsertHeaderRecord(const ShipmentCall& call, ado::Recordset& header, ado::Recordset& lines);

// Writes every line as a new row, in one writer call (NSYKREG_E_RSCOUNT without lines).
void InsertDetailRecords(const ShipmentCall& call, ado::Recordset& lines);

// Makes the stored lines of a slip equal to `lines` (in the table's layout): new lines (NSykdID 0)
// inserted, lines whose id is stored rewritten from the new ones (only when a column differs),
// stored lines `lines` lacks deleted, in that order; the rewritten lines in one writer call. The
// rows of `stored` are rewritten in place: afterwards they hold what was written.
// Refused before anything is written: NSYKREG_E_RSCOUNT when `lines` has no row;
// NSYKREG_E_HEAD_INFO "対象の伝票は既に修正・削除されて います。" when a line carries an id the
// stored slip does not have (the client worked on a slip changed since: writing on would lose that
// line).
void UpdateDetailRecords(const ShipmentCall& call, ado::Recordset& lines, ado::Recordset& stored);

}  // namespace nuvnsykregist::regist
