// The header of a new shipment slip taken over from an order-received slip or an estimate: the
// caller's header with the source's person in charge, department, direct delivery destination,
// projects and own items (ints, money, texts), its approval and close stamps cleared, and the
// header totals once the lines are built.
//
//   source     kind 90 an estimate (NMith, NMitd); any other kind an order-received slip of
//              that kind (NJuch, NJucd)
//   NSykhResult  0 built; 1 refused: no source slip of that id and kind, an order slip with
//              NJuchDenku 1, a project (Pj2, Pj3) unknown or not started at NSykhYmd1; a
//              refused header is the caller's header with NSykhResult 1
//   masters    the employee, department and direct delivery customer valid at NSykhYmd1; a
//              master without a row leaves the caller's columns (employee, department) or clears
//              them (direct delivery)
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"
#include "server/shipment/common/ShipmentFwd.h"

namespace nuvnsykregist::read {

inline constexpr int16_t kEstimateKind = 90;
inline constexpr int32_t kBuilt = 0;
inline constexpr int32_t kRefused = 1;

struct SourceSlip {
  ado::RecordsetPtr header;  // the source header rows (none when the id names no slip)
  ado::RecordsetPtr lines;   // its lines in line number order
};

// The source slip the caller's header names (NSykhNMithID or NSykhNJuchID) of `kind`.
// NSYKREG_E_CREATE_IF when its data component cannot be created.
SourceSlip ReadSourceSlip(const ShipmentCall& call, int16_t kind,
                          const ado::Recordset& callerHeader);

// Loads the source's projects into the call's project cache (nothing for no source slip).
void LoadSourceProjects(const ShipmentCall& call, int16_t kind, const SourceSlip& source);

// Appends the new header row to `out` (an empty "NSykhResult" layout) from the caller's current
// header row and the source's first header row, and answers its NSykhResult. A refusal by project
// also sets NSykhResult 1 in the caller's row. REQUIRES: the call's project cache holds the
// source's projects. NSYKREG_E_HEAD_INFO kTextUnreflectedSource for a source of condition class
// 0; NSYKREG_E_CREATE_IF when a master cannot be created; recordset failures as COM errors.
int32_t FillHeaderFromSource(const ShipmentCall& call, int16_t kind, ado::Recordset& callerHeader,
                             ado::Recordset& source, ado::Recordset& out);

// NSykhKingaku1 (goods), NSykhKingaku2 (the tax lines' outside tax; 0 under NSykhTax 4) and
// NSykhKingaku3 (inside tax) of `header`'s current row from `lines` (walked on a clone). A total
// of the first two beyond ±9,999,999,999 gives the limit with the total's sign, 0 and 0.
void SumHeaderTotals(ado::Recordset& header, ado::Recordset& lines);

}  // namespace nuvnsykregist::read
