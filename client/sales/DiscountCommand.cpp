/*
 * Turns a discount rate or a target chosen in the discount dialog into the amount of a discount
 * line. Both ways end in the line arithmetic's EnterAmount, whose result AfterEntry turns into
 * refreshed figures or a return to the cell. The `pending` flag of the arithmetic's cell steps is
 * shared state: it is cleared before each entry, so that afterwards it speaks for that entry
 * alone. Profit and totals are partly read back from the form's captions, so the display has to be
 * up to date before they are used.
 */
#include "client/sales/DiscountCommand.h"

#include <string>

#include "client/common/NuvTbl2.h"
#include "client/common/ValueText.h"
#include "client/sales/InputOrder.h"
#include "client/sales/J6360Resources.h"
#include "client/sales/MasterLists.h"
#include "client/sales/RowDisplay.h"
#include "client/sales/SalesSlipStore.h"
#include "client/sales/ScreenConstants.h"
#include "client/sales/SlipAmounts.h"
#include "client/sales/SlipFigures.h"
#include "client/slipkit/DiscountFigures.h"
#include "client/slipkit/LineDialogs.h"
#include "client/slipkit/ScreenMessages.h"
#include "platform/tools/Rounding.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Messages.h"

namespace j6360 {
namespace {

using com::Currency;

constexpr int32_t kMsgBeyondLimit = 1802;
constexpr int32_t kProfitCaption = 19062;
constexpr int32_t kRateCaption = 19063;
constexpr int32_t kDiscountLine = 3;

Currency CellNumber(const nuvclient::CNuvTbl2& grid, const char* key, int32_t row) {
  return nuvclient::ValueMoney(grid.GetCellValue(0, key, row));
}

}  // namespace

DiscountCommand::DiscountCommand(Context context, Slip slip, nuvclient::CNuvTbl2& grid)
    : c_(std::move(context)),
      slip_(slip.slip),
      figures_(slip.figures),
      lists_(slip.lists),
      messages_(slip.messages),
      grid_(grid) {}

// Strips commas and spaces before converting, so "12, 300" gives 12300; empty or unreadable text
// gives 0.
Currency DiscountCommand::CaptionValue(std::string_view text) {
  std::string digits;
  for (const char c : text)
    if (c != ',' && c != ' ')
      digits += c;
  Currency value;
  if (digits.empty() || com::FAILED(Currency::FromText(digits, value)))
    return {};
  return value;
}

Currency DiscountCommand::CaptionValue(int32_t id) const {
  return CaptionValue(c_.form.GetDlgItemText(id));
}

// The amounts of the lines above `row`; a line taken over whose shipment instruction is 9 is
// no part of the sale the discount reduces.
Currency DiscountCommand::DiscountBase(int32_t row) const {
  Currency base;
  // Only lines above count, so the same rate gives another amount when the discount line stands
  // elsewhere. Earlier discount lines are included with their own amounts.
  for (int32_t n = row - 1; n >= 0; --n) {
    const SalesSlipLine& line = *slip_.GetRowPtr(n);
    if ((line.NDfNJucdID != 0 || line.NDfNSykdID != 0) && line.NDfSiji == 9)
      continue;
    base += line.NDfKingaku;
  }
  return base;
}

void DiscountCommand::EnterDiscountRate(int32_t row, Currency rate, Currency old) {
  if (row < 0 || row >= SalesSlipStore::kLines)
    return;
  SalesSlipLine& line = *slip_.GetRowPtr(row);
  LineArithmetic& arithmetic = (*c_.arithmetic);
  // A rate of 0 clears quantity and unit, and no amount is worked out.
  if (rate == Currency()) {
    line.NDfSuryo = Currency();
    line.NDfTani.AssignUtf8("");
    return;
  }
  Currency share;
  Currency discount;
  const Currency limit = Currency::Int(SlipAmounts::kAmountLimit);
  // The rate is negated to make the amount a deduction: 10 on a base of 12,300 gives -123,000,
  // then -1,230. The chain stops at the first overflow, which is refused just like an amount
  // beyond the limit in either direction.
  const bool inRange = com::SUCCEEDED(Currency::Multiply(DiscountBase(row), -rate, share)) &&
                       com::SUCCEEDED(Currency::Divide(share, Currency::Int(100), discount)) &&
                       discount <= limit && discount >= -limit;
  if (!inRange) {
    arithmetic.cellSteps.Refuse("SURYO", row, com::Variant(old), kMsgBeyondLimit);
    return;
  }
  discount = nuvtools::RoundCurrency(discount, 0, nuvtools::kRoundDown);
  arithmetic.cellSteps.pending = false;
  AfterEntry(row, arithmetic.EnterAmount(row, discount, line.NDfKingaku));
  // The amount was refused although the clerk typed a rate, so the old rate goes back into its
  // cell and the return is directed to SURYO. The line's rate and unit are stored only after an
  // accepted entry.
  if (arithmetic.cellSteps.pending) {
    grid_.SetCellValue(0, "SURYO", row, com::Variant(old));
    arithmetic.cellSteps.key = "SURYO";
    return;
  }
  line.NDfSuryo = rate;
  line.NDfTani.AssignUtf8(kRateUnit);
  grid_.SetCellValue(0, "TANI", row, com::Variant(std::string(kRateUnit)));
}

void DiscountCommand::OnCellClicked(std::string_view key, int32_t row) {
  constexpr size_t kQuantityColumn = 10;
  // Only the quantity cell of a discount line shows the rate unit, and not while the skip table
  // holds 2 for that column. Just the grid cell is written here; the line gets its unit in
  // EnterDiscountRate.
  if (key != "SURYO" || row < 0 || row >= SalesSlipStore::kLines ||
      slip_.GetRowPtr(row)->NDfMkbn != 3 || c_.order.skip()[kQuantityColumn] == 2)
    return;
  grid_.SetCellValue(0, "TANI", row, com::Variant(std::string(kRateUnit)));
  grid_.Redraw();
}

nuvclient::CNebikiDlg::Figures DiscountCommand::FiguresWithout(int32_t row) const {
  const SalesSlip& slip = slip_.working();
  const SalesSlipHeader& header = slip.header;
  // The lines are cut to kLines to match the used flags, which are asked by the same index.
  return slipkit::DiscountFigures<SalesSlipHeaderColumns, SalesSlipLineColumns>(
      header, std::span(slip.lines).first(SalesSlipStore::kLines),
      [&](int32_t n) { return slip_.usedFlags()[static_cast<size_t>(n)] != 0; }, row,
      CaptionValue(kProfitCaption));
}

void DiscountCommand::AfterEntry(int32_t row, LineArithmetic::Result result) {
  switch (result) {
    case LineArithmetic::Result::kAccepted:
      c_.rows->ShowRowProfit(row);
      c_.showTotals();
      break;
    case LineArithmetic::Result::kAcceptedNoProfit:
      c_.showTotals();
      break;
    case LineArithmetic::Result::kRefused:
      // Posted rather than called, so the return to the cell happens after the current message has
      // been handled.
      c_.form.PostMessage(kMsgReturnToCell);
      break;
    case LineArithmetic::Result::kNothing:
      break;
  }
}

void DiscountCommand::ApplyReverse(int32_t row, int kind, Currency target, Currency grossTotal) {
  const std::optional<Currency> amount =
      figures_.CalcDiscountReverse(kind, target, row, grossTotal);
  // When no amount can be worked out for the target, the line stays as it is.
  if (!amount)
    return;
  LineArithmetic& arithmetic = (*c_.arithmetic);
  arithmetic.cellSteps.pending = false;
  AfterEntry(row, arithmetic.EnterAmount(row, *amount, CellNumber(grid_, "URIAGE", row)));
}

void DiscountCommand::CalcDiscount() {
  int32_t row = -1;
  grid_.GetCurCell(&row, nullptr);
  if (row < 0 || row >= SalesSlipStore::kLines || slip_.GetRowPtr(row)->NDfMkbn != kDiscountLine)
    return;
  // Read before the dialog opens, so the reverse calculation starts from the profit shown when the
  // command was given.
  const Currency grossTotal = CaptionValue(kProfitCaption);
  nuvclient::CNebikiDlg dialog(&c_.form);
  dialog.SetFigures(FiguresWithout(row));
  dialog.SetShowProfit(lists_.userAuthorityArari == 1);
  dialog.SetDlgFontInfo(nuvclient::GuiFontInfo(19032, 19004));
  if (dialog.DoModal() != ui::IDOK)
    return;
  // The current cell is asked again after the dialog, and its row has to pass the range check anew
  // before it indexes a line.
  grid_.GetCurCell(&row, nullptr);
  if (row < 0 || row >= SalesSlipStore::kLines)
    return;
  ApplyReverse(row, dialog.Target(), dialog.Result(), grossTotal);
  const SalesSlipLine& line = *slip_.GetRowPtr(row);
  // A tax-included target on a line without its tax: the tax of the new amount moves the
  // total once more, which the correction pass takes back.
  if (dialog.Target() == nuvclient::CNebikiDlg::kTaxIncludedTotal &&
      slip_.working().header.NDfhTax != 0 && line.NDfKomi == 0)
    ApplyReverse(row, 9, dialog.Result(), CaptionValue(kProfitCaption));
  grid_.SetCurCell(0, "URIAGE", row);
  grid_.Redraw();
}

}  // namespace j6360
