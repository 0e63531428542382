// The lines a shipment slip is written with, built from the built header and the client's lines
// (never the client's rows as they come):
//
//   1. tax lines that carry tax get the product and tax code of a goods line of their group
//      (CompleteTaxLine); every group with ordinary lines but no such tax line gets an empty tax
//      line appended to the client's lines (AddMissingTaxLines);
//   2. the tax-included adjustment lines are made afresh (MakeInclusiveTaxLines);
//   3. the lines to write, in order: old adjustment lines, empty tax lines of no group and, on a
//      new slip (the header's NSykhID 0), order lines without instruction are left out; ordinary
//      lines are numbered by their place (from 0), tax lines from 10001 on, and the new
//      adjustment lines follow the last with the next tax line numbers;
//   4. each line is stamped (slip kind, input date, the header's condition class, program class,
//      vendor type; id, header id and projects of tax lines 0); a goods line (kind 0) gets its
//      done flags and every line but adjustment lines its in-transit amount NSykdSekisouGaku;
//      its texts lose their trailing blanks and are cut (never refused) at the build's widths in
//      UTF-16 units: NSykdSize 5, NSykdTani 4, NSykdBiko 20 and NSykdChar3 256, narrower than
//      their columns, the others at their columns' widths;
//   5. the header gets the in-transit total NSykhKingaku4 and NSykhFusenFlag 1 when a written line
//      carries a sticky note (a header flag is never cleared here), and its row is updated.
//
// In-transit amount, with S = |sold| NSykdRuikei and C = cancelled NSykdRuikei2:
//   nothing sold or cancelled  amount + outside tax for an open line that is no tax line, else 0
//   goods line                 (unit price × rest, or amount × rest ÷ quantity without a unit
//                              price) + outside tax × rest ÷ quantity, rounded once to whole units
//                              by the company's fraction setting; rest = quantity − S − C. A
//                              quantity of 0 prorates nothing: the amount and the outside tax
//                              count whole.
//   any other line             the amount while the line is open, else 0
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "server/shipment/common/ShipmentFwd.h"

namespace nuvnsykregist::regist {

class TaxRateTable;

struct LineBuildInput {
  int16_t slipKind = 0;
  std::string_view programClass;
  int16_t vendorType = 0;
  // An update's lines keep the NSykdID of the client line each was built from (0 for a line the
  // build makes), so that every stored row is rewritten from its own line.
  bool keepLineIds = false;
  // The NSykdNHedID every line is built with: the stored header's id on an update, 0 on an
  // insert (the header's id is given to the lines once it is written).
  int32_t headerId = 0;
};

// The lines to write, in order, as a new recordset of the NSykd layout, on its first row; the
// header's totals are then the lines' (NSykRegistHeaderTotals.h). `header` is the built one-row
// NSykh header; `lines` the client's lines, which the build changes (tax lines completed, empty
// ones appended) and leaves at their end. NSYKREG_E_RSCOUNT without client lines,
// NSYKREG_E_MEMORY_ALLOC when the rows cannot be had, NSYKREG_E_CREATE_SCHEMA without the layout,
// the recordset's unknown-column error when `lines` lacks a column of the NSykd layout; the
// failures of the tax steps pass through.
ado::RecordsetPtr BuildDetailRecordset(const ShipmentCall& call, TaxRateTable& taxRates,
                                       const LineBuildInput& input, ado::Recordset& header,
                                       ado::Recordset& lines);

}  // namespace nuvnsykregist::regist
