/*
 * Turns one receipt or payment row into one detail line. The text is put together first from the
 * way of paying, the output conditions and, for a bill, its due date; the other columns are copied
 * from the row unchanged, apart from the slip date. Nothing is kept between calls, and the
 * source's cursor is only read, so moving it is the caller's part.
 */
#include "server/statement/making/ReceiptLines.h"

#include <optional>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/tools/DateText.h"
#include "platform/tools/Dates.h"
#include "server/statement/NuvNSstMakingInterfaces.h"
#include "server/statement/common/FieldReading.h"
#include "server/statement/making/StatementText.h"

namespace nsst {
namespace {

using com::Variant;

constexpr int16_t kBill = 3;

// The text of a way of paying; none for a value without one.
std::optional<std::string_view> WayOfPaying(int16_t ku) {
  switch (ku) {
    case 0:
      return "現　金";
    case 1:
      return "小切手";
    case 2:
    case 8:
    case 9:
      return "振　込";
    case 3:
      return "手　形";
    case 4:
      return "相　殺";
    case 5:
      return "値　引";
    case 6:
    case 10:
    case 11:
      return "その他";
    case 7:
      return "手数料";
    default:
      return std::nullopt;
  }
}

// Both conditions are needed: paper 1, 4 or 7 with SH_Out 0 still gets the long frame.
bool IsShortForm(const LineContext& context) {
  const int16_t paper = ConditionFlag(context, "SH_Yosi");
  if (paper != 1 && paper != 4 && paper != 7)
    return false;
  return ConditionFlag(context, "SH_Out") != 0;
}

std::string ReceiptText(const LineContext& context, int16_t statementKind, int16_t era,
                        const ado::Recordset& row) {
  const bool shortForm = IsShortForm(context);
  std::string text = shortForm                                            ? "［"
                     : statementKind == nuvnsstmaking::kBillingStatements ? "［入金（"
                                                                          : "［支払（";
  const int16_t ku = Flag(row, "NDfKu");
  const std::optional<std::string_view> way = WayOfPaying(ku);
  // Leaves before the closing bracket and the due date, since both follow a named way of paying.
  if (!way)
    return text;
  text += *way;
  text += shortForm ? "］" : "）］";
  const int32_t due = Long(row, "NDfNJucdID");
  // The short form needs SH_Out other than 0, so a due date only ever follows the long frame. A
  // due value that is not 0 but no date adds the label with nothing behind it.
  if (ku == kBill && ConditionFlag(context, "SH_Out") == 0 && due != 0)
    text += "期日:" + DueDateText(due, era);
  return text;
}

void CopyNumbered(DetailLine& line, const ado::Recordset& row, const char* target,
                  const char* source, int count) {
  // The columns are numbered from 1, so count is also the last number read, and the row must have
  // them all.
  for (int n = 1; n <= count; ++n) {
    line.Set(std::string(target) + std::to_string(n),
             row.GetValue(std::string(source) + std::to_string(n)));
  }
}

}  // namespace

std::string DueDateText(int32_t yyyymmdd, int16_t era) {
  // Checked first because the divisions below would cut a month and a day out of any number.
  if (!nuvtools::IsValidDate(yyyymmdd))
    return std::string();
  std::string year;
  if (era == 0) {
    year = nuvtools::FormatDate("%y", yyyymmdd);
  } else {
    const auto inEra = nuvtools::EraOf(yyyymmdd);
    // For 20240305 the month is 202403 % 100 = 3 and the day 5, each padded with a blank: "24/ 3/
    // 5" without an era, " 6/ 3/ 5" when EraOf gives year 6. A date outside the known eras falls
    // back to its full western year.
    year = RightAligned(std::to_string(inEra ? inEra->year : yyyymmdd / 10000), 2);
  }
  return year + "/" + RightAligned(std::to_string(yyyymmdd / 100 % 100), 2) + "/" +
         RightAligned(std::to_string(yyyymmdd % 100), 2);
}

void AddReceiptRowLine(LineContext& context, int16_t statementKind, int16_t era, int16_t kancyo,
                       const ado::Recordset& source) {
  DetailLine line(context, 1);
  // With kancyo set, NSstSeibi gets a 32-bit 0 instead of the slip date, so the column still holds
  // a value.
  line.Set("NSstNMstOldID", source.GetValue("MasterOldID"))
      .Set("NSstNDfhID", source.GetValue("NDfhID"))
      .Set("NSstSeibi", kancyo != 0 ? Variant(int32_t{0}) : source.GetValue("NDfhYmd1"))
      .Set("NSstNDfID", source.GetValue("NDfID"))
      .Set("NSstDenno", source.GetValue("NDfhDenno"))
      .Set("NSstMei", Variant(ReceiptText(context, statementKind, era, source)))
      .Set("NSstTegata", source.GetValue("NDfNJucdID"))
      .Set("NSstKingaku3", source.GetValue("NDfKingaku"))
      .SetPartyOldId()
      .Set("NSstKikaku", source.GetValue("NDfKikaku"))
      .Set("NSstColor", source.GetValue("NDfColor"))
      .Set("NSstSize", source.GetValue("NDfSize"));
  CopyNumbered(line, source, "NSstHInt", "NDfhInt", 5);
  CopyNumbered(line, source, "NSstHMoney", "NDfhMoney", 5);
  CopyNumbered(line, source, "NSstHChar", "NDfhChar", 3);
  CopyNumbered(line, source, "NSstInt", "NDfInt", 5);
  CopyNumbered(line, source, "NSstMoney", "NDfMoney", 5);
  CopyNumbered(line, source, "NSstChar", "NDfChar", 3);
  // The line is written once, after its last column is set.
  line.Write();
}

}  // namespace nsst
