// The recordsets a shipment slip crosses to the shipment server in, both ways: the header row
// (NSykh… columns, layout "NSykhResult") and the detail rows (NSykd…, layout "NSykdID": the
// detail lines, then the tax lines). Every field goes as the column of its name with its field's
// variant type (16-bit VT_I2, 32-bit VT_I4, amounts VT_CY, time stamps VT_R8, texts VT_BSTR, an
// empty text as ""); the screen's own values overrule the slip's: program class "J9460" in the
// header and on every tax line, vendor type 999 on every row.
//
// Failures: a column the layout lacks, or a value the recordset refuses, throws com::ComError;
// rows already appended stay and the caller throws the recordset away.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>

#include "client/shipment/ShipmentSlipBlock.h"
#include "platform/ado/Recordset.h"

namespace j9460 {

class TaxRates;

// A stored slip whose detail row cannot be held: a line number outside the 200 slots.
class UnloadableSlip : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What the detail reader learns beside the lines: which lines count as entered, and the outer
// tax of each tax line as loaded.
struct LoadedLines {
  std::array<uint8_t, ShipmentSlipBlock::kLines> used{};
  int usedCount = 0;
  std::array<double, ShipmentSlipBlock::kTaxLines> taxLineSotozei{};
};

class SlipRecordsets {
 public:
  static constexpr int32_t kFirstTaxRowNumber = 10001;
  static constexpr char kLineNumberText[] =
      "伝票の明細行番号が範囲外のため、この伝票は読み込めません。";

  static ado::RecordsetPtr EmptyHeader();
  static ado::RecordsetPtr EmptyDetail();

  // Appends the header row; NSykhMark is 1 when `markDefault` is not 0.
  static void WriteHeaderRs(ado::Recordset& rows, const ShipmentSlipHeader& header,
                            int16_t markDefault);
  // Appends a row for each line first <= i < end that holds a product and counts (a line of
  // another kind than 0, or with a quantity); instruction 9 goes as 0.
  static void WriteDetailRs(ado::Recordset& rows, const ShipmentSlipBlock& slip, int first,
                            int end);
  // Appends a row for each tax line first <= j < end with a rate and a tax amount.
  static void WriteTaxLineRs(ado::Recordset& rows, const ShipmentSlipBlock& slip, int first,
                             int end);
  // The slip as it stands, for the refresh and a line's defaults: every line with a product,
  // numbered by its slot, instruction as stored; every tax line with a rate, numbered from
  // 10001; program class "J9460" on every row. The answer's rows come back to the slots they
  // were sent from.
  static void WriteRefreshDetailRs(ado::Recordset& rows, const ShipmentSlipBlock& slip, int first,
                                   int end);
  static void WriteRefreshTaxLineRs(ado::Recordset& rows, const ShipmentSlipBlock& slip, int first,
                                    int end);

  // The current row into the header (NSykhMark and NSykhVendorType are not read back;
  // NSykhMotoDenpYmd only when the row has it). Texts are trimmed and cut at their room.
  static void LoadHeaderRecordset(const ado::Recordset& rows, ShipmentSlipHeader& header);
  // Every row into `slip`: a row numbered 10001 or more, or of kind 7, to the tax line of its
  // rate and tax-code kind in `rates` (a row of no listed rate, or tax-included, is skipped: the
  // totals come from the lines); any other row to the slot of its NSykdEda. A line number
  // outside 0 to 199 throws UnloadableSlip before `slip` is touched.
  static LoadedLines LoadDetailRecordset(ado::Recordset& rows, const TaxRates& rates,
                                         ShipmentSlipBlock& slip);
};

}  // namespace j9460
