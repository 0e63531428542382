/*
 * Takes what the clerk types into the product code, quantity, cases and profit cells of a detail
 * line. A product code is looked up, put to the server, written into the row, taxed, priced if it
 * brings a quantity, and shown. Cases become a quantity, and a typed profit is turned back into a
 * unit price or an amount for LineArithmetic to enter. An accepted product, quantity or profit
 * ends in AfterLineChanged, which brings the totals up to date. A refusal restores the edited cell
 * and leaves the place for the cursor in the `cellSteps` shared with the arithmetic.
 */
#include "client/sales/LineEntry.h"

#include <algorithm>
#include <cstdint>

#include "client/common/NuvTbl2.h"
#include "client/sales/ExtraItems.h"
#include "client/sales/LineArithmetic.h"
#include "client/sales/LineCalls.h"
#include "client/sales/LineTaxCode.h"
#include "client/sales/RowDisplay.h"
#include "client/sales/SalesSlipStore.h"
#include "client/sales/ScreenConstants.h"
#include "client/sales/SlipAmounts.h"
#include "client/sales/SlipFigures.h"
#include "client/sales/SlipServer.h"
#include "client/slipkit/ProductCondition.h"
#include "client/slipkit/ScreenMessages.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/Dates.h"
#include "platform/tools/Rounding.h"
#include "platform/ui/Interaction.h"

namespace j6360 {
namespace {

using com::Currency;

const Currency kHundred = Currency::Int(100);

// The sign of a linked line's quantity may not turn: its source counts it.
bool SignTurns(Currency now, Currency old) {
  // Zero belongs to the positive side: going from 5 to 0 is no turn, but going from -5 to 0 or
  // from 0 to -5 is one.
  return (now >= Currency() && old < Currency()) || (now < Currency() && old >= Currency());
}

}  // namespace

// The return value is both the verdict and the message number: 0 means the product is accepted,
// and anything else is a refusal with the message to show.
int32_t LineEntry::ProductRefusalMessage(int32_t result) {
  switch (result) {
    case 0:
      return 0;
    case 100:
      return 1755;
    case 105:
    case 107:
      return 2183;
    case 106:
      return 6531;
    case 700:
      return 6532;
    default:  // 101 to 104 and anything else the server refuses
      return 1775;
  }
}

// Returns false so that a caller can refuse and leave in one statement. Message 0 is passed when
// the error has already been shown or the server gave no answer.
bool LineEntry::RefuseProduct(int32_t row, const std::string& old, int32_t message) {
  p_.arithmetic.cellSteps.Refuse("SCODE", row, com::Variant(old), message);
  return false;
}

bool LineEntry::ApplyProductCode(int32_t row, const std::string& typed, const std::string& old) {
  // The same code again is accepted without asking the server, so prices and names changed on the
  // line since then are not overwritten.
  if (typed == old)
    return true;
  if (typed.empty())
    return RefuseProduct(row, old, 1882);
  // A full copy of the row, because AcceptProduct writes it in several steps and a ComError may
  // come after some of them are done.
  const SalesSlipLine before = *p_.slip.GetRowPtr(row);
  try {
    const std::optional<int32_t> id = find_(typed, p_.slip.working().header.NDfhYmd1);
    if (!id)
      return RefuseProduct(row, old, 1755);
    const std::optional<ProductRecord> product = AskServer(*id);
    if (!product)
      return RefuseProduct(row, old, 0);
    if (const int32_t message = ProductRefusalMessage(product->result); message != 0)
      return RefuseProduct(row, old, message);
    AcceptProduct(row, *product);
    return true;
  } catch (const com::ComError& error) {
    // Nothing half-built stays: the line is as it was before the code was typed.
    *p_.slip.GetRowPtr(row) = before;
    p_.messages.ShowComError(error);
    return RefuseProduct(row, old, 0);
  }
}

std::optional<ProductRecord> LineEntry::AskServer(int32_t productOldId) {
  const SalesSlipHeader& header = p_.slip.working().header;
  // An unset callback counts as not checked, and the condition then carries 0 in place of the
  // header's NDfhYmd3.
  const bool arrival = arrivalChecked && arrivalChecked();
  // The values are matched by position alone, so their order here must stay that of the
  // condition's own fields.
  const ado::RecordsetPtr instruction = slipkit::ProductCondition(
      {com::Variant(productOldId), com::Variant(optName), com::Variant(optTanka),
       com::Variant(optGenka), com::Variant(header.NDfhNTmsmTcd.Utf8()),
       com::Variant(header.NDfhLink1OldID), com::Variant(header.NDfhNTmsmBno),
       com::Variant(header.NDfhNTmsmKake), com::Variant(header.NDfhNTmsmKan),
       com::Variant(header.NDfhNTmsmHasu), com::Variant(header.NDfhYmd1),
       com::Variant(header.NDfhTax), com::Variant(arrival ? header.NDfhYmd3 : int32_t{0}), true});
  if (!instruction)
    return std::nullopt;
  ado::RecordsetPtr answer = SlipServer::ProductAnswer(*instruction, header.NDfhYmd1);
  if (!answer)
    return std::nullopt;
  return ProductRow::Read(*answer);
}

void LineEntry::AcceptProduct(int32_t row, const ProductRecord& product) {
  // Kept beyond this call because ShowProductRow reads it again to decide the arrival mark.
  current_ = product;
  // The SaveRow calls below receive only the row number, so the product's tax settings must be set
  // on the slip before they are saved to the row.
  p_.slip.SetProductTaxKind(product.taxKind);
  p_.slip.SetProductKomi2(product.komi2);
  p_.slip.SetProductReducedTax(product.reducedTaxHan, product.reducedTaxShi);
  p_.slip.SaveRowTaxKind(row);
  p_.slip.SaveRowKomi2(row);
  p_.slip.SaveRowReducedTax(row);
  SalesSlipLine& line = *p_.slip.GetRowPtr(row);
  ProductRow::Put(product, line, p_.slip.working().header.NDfhNTmsmKan == 1 ? 1 : 0,
                  nuvtools::Today());
  p_.grid.SetCellValue(0, "PROJECT", row, com::Variant());
  p_.rows.SetRowFormats(row);
  // The expression can work out the quantity too, so it has to run before the quantity is tested
  // below.
  if (line.NDfHanExphID > 0)
    p_.calls.CalcRowByExpression(row, "IRISU", true);
  // The tax code comes before any amount, so a quantity the product brings is taxed.
  p_.taxCode.SetDefaultTaxCode(row);
  if (line.NDfSuryo != Currency()) {
    // The quantity is priced at the product's own prices, not at what the cells held before.
    p_.cells.SetNumber(row, "TANKA", line.NDfTanka);
    p_.cells.SetNumber(row, "GENTANKA", line.NDfGentan);
    p_.cells.SetNumber(row, "BAITANKA", line.NDfBaitan);
    const Currency quantity = line.NDfSuryo;
    bool taken = p_.arithmetic.CheckQuantityLimit(row, quantity);
    if (taken) {
      // The quantity is taken out and entered again as a change from 0, so it passes the same
      // checks and pricing as a typed one. A product that brings 12 is entered as 12 with an old
      // value of 0, and a refusal puts the cell back to 0.
      line.NDfSuryo = Currency();
      taken = EnterQuantity(row, quantity, Currency());
    }
    if (!taken) {
      // The product stays on the line, but without a quantity or amounts. The column is named here
      // because CheckQuantityLimit marks only the row.
      line.NDfSuryo = line.NDfKingaku = line.NDfGenka = line.NDfBaika = Currency();
      p_.arithmetic.cellSteps.key = "SURYO";
    }
  }
  ShowProductRow(row);
  // These kinds can have an amount without a quantity, in which case EnterQuantity has not worked
  // out their tax.
  if (line.NDfMkbn == 1 || line.NDfMkbn == 2)
    p_.figures.CalcRowAmount(line.NDfKingaku, line.NDfTaxRate, row);
  if (line.NDfMkbn == 1)
    p_.rows.ShowRowProfit(row);
  line.NDfProgramClass.AssignUtf8(kProgramId);
  line.NDfTankaFlag = 1;
  AfterLineChanged(row);
}

// Clears the row first and then fills only the cells its kind uses, so nothing of the former
// product stays visible.
void LineEntry::ShowProductRow(int32_t row) {
  nuvclient::CNuvTbl2& grid = p_.grid;
  SalesSlipLine& line = *p_.slip.GetRowPtr(row);
  const auto text = [](const auto& field) { return com::Variant(field.Utf8()); };
  const auto money = [](Currency value) { return com::Variant(value); };
  p_.rows.ClearRowCells(row);
  grid.SetCellValue(0, "SCODE", row, text(line.NDfNSmsmScd));
  grid.SetCellValue(0, "HINMEI", row, text(line.NDfMei));
  grid.SetCellValue(0, "MASTER", row, com::Variant(line.NDfMkbn));
  const int16_t kind = line.NDfMkbn;
  // Matched with kExtraItemKeys by index, so both must keep the same order. Kinds other than 0 get
  // empty cells here, not zeros.
  const Currency items[6] = {line.NDfSItem1, line.NDfSItem2, line.NDfSItem3,
                             line.NDfUItem1, line.NDfUItem2, line.NDfUItem3};
  static_assert(std::size(items) == kExtraItemKeys.size());
  for (size_t i = 0; i < kExtraItemKeys.size(); ++i)
    grid.SetCellValue(0, kExtraItemKeys[i], row, kind == 0 ? money(items[i]) : com::Variant());
  // Called before the switch because kind 0 shows the row's gross profit as well as the rate
  // returned here.
  const Currency rate = p_.figures.CalcRowGrossProfit(row);
  switch (kind) {
    case 0: {
      grid.SetCellValue(0, "KIKAKU", row, text(line.NDfKikaku));
      grid.SetCellValue(0, "COLOR", row, text(line.NDfColor));
      grid.SetCellValue(0, "SIZE", row, text(line.NDfSize));
      grid.SetCellValue(0, "IRISU", row, com::Variant(line.NDfIri));
      grid.SetCellValue(0, "TANI", row, text(line.NDfTani));
      grid.SetCellValue(0, "SOUKO", row, text(line.NDfNEmsCode));
      grid.SetCellValue(0, "TANKA", row, money(line.NDfTanka));
      grid.SetCellValue(0, "GENTANKA", row, money(line.NDfGentan));
      grid.SetCellValue(0, "BAITANKA", row, money(line.NDfBaitan));
      grid.SetCellValue(0, "KU", row, com::Variant(line.NDfKu));
      grid.SetCellValue(0, "HKAKAKU", row, money(line.NDfHyo2));
      // Without a quantity the money cells show 0, whatever amounts the row itself holds.
      const bool none = line.NDfSuryo == Currency();
      grid.SetCellValue(0, "ARARI", row, money(none ? Currency() : line.NDfArari));
      grid.SetCellValue(0, "RIEKIRITSU", row, money(none ? Currency() : rate));
      grid.SetCellValue(0, "URIAGE", row, money(none ? Currency() : line.NDfKingaku));
      grid.SetCellValue(0, "GENKA", row, money(none ? Currency() : line.NDfGenka));
      grid.SetCellValue(0, "BAIKA", row, money(none ? Currency() : line.NDfBaika));
      grid.SetCellValue(0, "HAKOSU", row, com::Variant(line.NDfHako));
      grid.SetCellValue(0, "SURYO", row, money(line.NDfSuryo));
      break;
    }
    case 1:
      grid.SetCellValue(0, "URIAGE", row, money(line.NDfKingaku));
      grid.SetCellValue(0, "GENKA", row, money(line.NDfGenka));
      grid.SetCellValue(0, "BAIKA", row, money(line.NDfBaika));
      grid.SetCellValue(0, "HKAKAKU", row, money(line.NDfHyo2));
      break;
    case 2:
      grid.SetCellValue(0, "URIAGE", row, money(line.NDfKingaku));
      grid.SetCellValue(0, "BAIKA", row, money(line.NDfBaika));
      grid.SetCellValue(0, "HKAKAKU", row, money(line.NDfHyo));
      break;
    case 3:
      grid.SetCellValue(0, "URIAGE", row, money(Currency()));
      grid.SetCellValue(0, "ARARI", row, money(Currency()));
      break;
    case 4:
      // No amounts, but the cases and quantity the line takes, as the row display shows them.
      grid.SetCellValue(0, "KIKAKU", row, text(line.NDfKikaku));
      grid.SetCellValue(0, "COLOR", row, text(line.NDfColor));
      grid.SetCellValue(0, "SIZE", row, text(line.NDfSize));
      grid.SetCellValue(0, "IRISU", row, com::Variant(line.NDfIri));
      grid.SetCellValue(0, "HAKOSU", row, com::Variant(line.NDfHako));
      grid.SetCellValue(0, "SURYO", row, money(line.NDfSuryo));
      grid.SetCellValue(0, "TANI", row, text(line.NDfTani));
      break;
    default:
      break;
  }
  if (kind != 4)
    ShowTaxCells(row);
  SetArrivalMark(row, current_ ? &*current_ : nullptr);
  grid.Redraw();
}

// Writes to the row as well as the grid: the tax kind and rate must be settled before TaxText
// reads the line. Codes F0 and H0 take the kind saved for the row and a rate of zero. For other
// codes the rate decides, so a rate of 10 gives kind 3 and a rate of 0 gives kind 0.
void LineEntry::ShowTaxCells(int32_t row) {
  SalesSlipLine& line = *p_.slip.GetRowPtr(row);
  const std::string code = line.NDfTaxCode.Utf8();
  if (code == "F0" || code == "H0") {
    line.NDfTax = p_.slip.GetRowTaxKind(row);
    line.NDfTaxRate = Currency();
  } else {
    line.NDfTax = line.NDfTaxRate == Currency() ? 0 : 3;
  }
  p_.grid.SetCellValue(0, "ZEI", row, com::Variant(LineTaxCode::TaxText(line)));
  p_.grid.SetCellValue(0, "ZEIKUBUN", row, com::Variant(code));
  p_.taxCode.ColorTaxCells(row, code);
}

// Needs the product because `systemKind` is read from it and not from the line; null counts as not
// stocked. A row that is not kind 0 or not stocked has its mark cleared, while one that fails only
// the second test keeps the mark it had.
void LineEntry::SetArrivalMark(int32_t row, const ProductRecord* product) {
  SalesSlipLine& line = *p_.slip.GetRowPtr(row);
  const bool stocked = product != nullptr && (product->systemKind == 0 || product->systemKind == 2);
  if (line.NDfMkbn != 0 || !stocked) {
    line.NDfMark = 0;
    return;
  }
  if ((line.NDfKu == 0 || line.NDfKu == 1) && p_.slip.working().header.NDfhDenku != 6 &&
      !suppressArrivalMark) {
    line.NDfMark = 1;
    p_.grid.SetCellValue(0, "NYUKA", row, com::Variant("*"));
  }
}

// Message 0 shows nothing, for a caller whose check has already told the clerk, as
// CheckQuantityLimit does with 1801.
void LineEntry::RefuseCell(int32_t row, const char* key, Currency old, int32_t message) {
  if (message != 0)
    p_.messages.ShowMessage(message, slipkit::kWarningBox);
  p_.cells.SetNumber(row, key, old);
  p_.arithmetic.cellSteps.Mark(key, row);
}

bool LineEntry::EnterQuantity(int32_t row, Currency quantity, Currency old) {
  SalesSlipLine& line = *p_.slip.GetRowPtr(row);
  const Currency price = p_.cells.Number(row, "TANKA");
  const Currency cost = p_.cells.Number(row, "GENTANKA");
  const Currency retail = p_.cells.Number(row, "BAITANKA");
  // Either link is enough to hold the sign. If both are set, message 6664 for NDfNSykdID goes
  // before 3024.
  if (line.NDfMkbn == 0 && SignTurns(quantity, old) &&
      (line.NDfNJucdID != 0 || line.NDfNSykdID != 0)) {
    RefuseCell(row, "SURYO", old, line.NDfNSykdID != 0 ? 6664 : 3024);
    return false;
  }
  // The server refuses a quantity beyond the line's digits.
  if (!p_.arithmetic.CheckQuantityLimit(row, quantity)) {
    RefuseCell(row, "SURYO", old, 0);
    return false;
  }
  // Taken from the arithmetic so that a typed quantity and a typed price round the same product
  // alike.
  const int16_t code = p_.arithmetic.roundingCode();
  Currency amount, costAmount, retailAmount;
  // All three products are checked before anything is written, so a refusal leaves the row whole.
  // A quantity of 3 at a price of 120, a cost of 80 and a retail price of 150 gives 360, 240 and
  // 450.
  if (p_.figures.CheckAmountRange1(quantity, price, code, amount) == 0 ||
      p_.figures.CheckAmountRange2(quantity, cost, code, costAmount) == 0 ||
      p_.figures.CheckAmountRange3(quantity, retail, code, retailAmount) == 0) {
    RefuseCell(row, "SURYO", old, 0);
    return false;
  }
  p_.figures.CalcRowAmount(amount, line.NDfTaxRate, row);
  // Only the row gets the quantity here. The SURYO cell already holds it when it was typed there,
  // and EnterCases fills the cell itself.
  line.NDfSuryo = quantity;
  p_.cells.SetNumber(row, "URIAGE", amount);
  line.NDfKingaku = amount;
  p_.cells.SetNumber(row, "GENKA", costAmount);
  line.NDfGenka = costAmount;
  p_.cells.SetNumber(row, "BAIKA", retailAmount);
  line.NDfBaika = retailAmount;
  p_.rows.ShowRowProfit(row);
  AfterLineChanged(row);
  return true;
}

bool LineEntry::EnterCases(int32_t row, Currency cases, Currency old) {
  SalesSlipLine& line = *p_.slip.GetRowPtr(row);
  const Currency pieces = p_.cells.Number(row, "IRISU");
  const Currency quantityCell = p_.cells.Number(row, "SURYO");
  const int64_t whole = cases.ToInt64();
  // Zero cases clears the case count and leaves the quantity alone, so a quantity not made up of
  // full cases can stand.
  if (whole == 0) {
    line.NDfHako = 0;
    return true;
  }
  Currency quantity;
  // The case count is stored in 16 bits, so a number outside that range is stopped before the
  // multiplication. With 24 pieces per case, 3 cases give a quantity of 72.
  bool taken = whole >= INT16_MIN && whole <= INT16_MAX &&
               com::SUCCEEDED(nuvtools::TryCurrencyMultiply(pieces, cases, quantity));
  // When no product could be formed, the amount limit is checked in its place, so that failure
  // also ends in message 1801. This relies on the row's quantity limit being no greater than
  // kAmountLimit.
  taken = p_.arithmetic.CheckQuantityLimit(
      row, taken ? quantity : Currency::Int(SlipAmounts::kAmountLimit));
  // Kind 4 has no amounts, so its quantity is stored without going through the pricing.
  if (taken && line.NDfMkbn == 4) {
    line.NDfSuryo = quantity;
  } else if (taken) {
    taken = EnterQuantity(row, quantity, quantityCell);
  }
  if (!taken) {
    p_.cells.SetNumber(row, "HAKOSU", old);
    // The quantity check or EnterQuantity may have marked another place, but the clerk typed in
    // the cases cell and must return there.
    p_.arithmetic.cellSteps.key = "HAKOSU";
    return false;
  }
  p_.cells.SetNumber(row, "SURYO", quantity);
  line.NDfHako = static_cast<int16_t>(whole);
  return true;
}

// Works backwards from the wanted profit to the line amount that yields it. With a cost of 800, a
// profit of 200 gives 1000, and so does a rate of 20, as 80000 / 80. No value comes back when the
// sum, product or quotient fails or a ComError is thrown.
std::optional<Currency> LineEntry::ProfitTarget(int kind, int32_t row, Currency value) {
  const SalesSlipLine& line = *p_.slip.GetRowPtr(row);
  const int16_t rounding = p_.slip.working().header.NDfhNTmsmHasu;
  try {
    Currency target;
    if (kind == 0) {
      const Currency profit =
          line.NDfKomi == 1 ? SlipAmounts::AddOuterTax(line.NDfTaxRate, value, rounding) : value;
      if (com::FAILED(nuvtools::TryCurrencyAdd(profit, line.NDfGenka, target)))
        return std::nullopt;
      return target;
    }
    // With NDfKomi 1 the rate is applied to figures without tax, and the tax is added again
    // afterwards. At 10 per cent on both sides, a cost of 880 becomes 800, a rate of 20 makes that
    // 1000, and the amount is 1100.
    const Currency cost =
        line.NDfKomi == 1 ? SlipAmounts::RemoveInnerTax(line.NDfTaxRateShi, line.NDfGenka, rounding)
                          : line.NDfGenka;
    // The cost times a hundred first, so the quotient keeps its places.
    Currency scaled;
    if (com::FAILED(nuvtools::TryCurrencyMultiply(cost, kHundred, scaled)) ||
        com::FAILED(nuvtools::TryCurrencyDivide(scaled, kHundred - value, target)))
      return std::nullopt;
    if (line.NDfKomi == 1)
      target = SlipAmounts::AddOuterTax(line.NDfTaxRate, target, rounding);
    return target;
  } catch (const com::ComError&) {
    return std::nullopt;
  }
}

// Kind 0 is a typed profit and kind 1 a typed rate. Neither is stored as typed: the line gets a
// new price or amount, and the profit worked out from that is shown. The old figures are copied
// first because the entry below changes the row they come from.
void LineEntry::EnterProfit(int kind, int32_t row, Currency value, Currency old) {
  const char* key = kind == 0 ? "ARARI" : "RIEKIRITSU";
  const SalesSlipLine& line = *p_.slip.GetRowPtr(row);
  const Currency quantity = line.NDfSuryo;
  const Currency amount0 = line.NDfKingaku;
  const Currency price0 = line.NDfTanka;
  // A rate of 100 would make the divisor in ProfitTarget zero.
  if (kind == 1 && value == kHundred)
    return RefuseCell(row, key, old, 1809);
  // A unit price comes from the amount divided by the quantity: none without a quantity.
  if (price0 != Currency() && quantity == Currency())
    return RefuseCell(row, key, old, 1800);
  const std::optional<Currency> target = ProfitTarget(kind, row, value);
  if (!target)
    return RefuseCell(row, key, old, 1802);
  if (LineArithmetic::OtherSigns(quantity, *target) && line.NDfNSmsmZkbn == 0)
    return RefuseCell(row, key, old, 1807);
  const Currency limit = Currency::Int(SlipAmounts::kAmountLimit);
  if (*target >= limit || *target <= -limit)
    return RefuseCell(row, key, old, 1802);
  LineArithmetic::Result result;
  // A line without a unit price takes the target as its amount, rounded to a whole number.
  // Otherwise the target is divided into a unit price, and the amount follows from that.
  if (price0 == Currency()) {
    const Currency amount = nuvtools::RoundCurrency(*target, 0, nuvtools::kRoundHalfUp);
    result = p_.arithmetic.EnterAmount(row, amount, amount0);
  } else {
    Currency price, priceLimit, quantityLimit;
    if (com::FAILED(nuvtools::TryCurrencyDivide(*target, quantity, price)))
      return RefuseCell(row, key, old, 1802);
    // Rounding the price can move the profit away from what was typed: a target of 1000 over a
    // quantity of 3 with no decimals gives a price of 333 and an amount of 999.
    price = nuvtools::RoundCurrency(price, std::clamp<int>(line.NDfTketa, 0, 4),
                                    nuvtools::kRoundHalfUp);
    SlipAmounts::GetRowLimits(line, priceLimit, quantityLimit);
    if (price > priceLimit || price < -priceLimit)
      return RefuseCell(row, key, old, 1802);
    result = p_.arithmetic.EnterUnitPrice(row, price, price0);
  }
  // The arithmetic has restored and marked its own price or amount cell. The typed value stands in
  // the profit or rate cell, so that one is put back too and becomes the place to return to.
  if (result == LineArithmetic::Result::kRefused) {
    p_.cells.SetNumber(row, key, old);
    p_.arithmetic.cellSteps.key = key;
    return;
  }
  p_.rows.ShowRowProfit(row);
  AfterLineChanged(row);
}

// Passes over rows without a product ID and rows of kind 4. AfterLineChanged is not called, so the
// caller has to see to the totals.
void LineEntry::RecalcRow(int32_t row) {
  SalesSlipLine& line = *p_.slip.GetRowPtr(row);
  if (line.NDfNSmsmOldID <= 0 || line.NDfMkbn == 4)
    return;
  // The tax code comes first because the rate it settles is read in the next step.
  p_.taxCode.SetDefaultTaxCode(row);
  p_.figures.CalcRowAmount(line.NDfKingaku, line.NDfTaxRate, row);
  p_.rows.ShowRowProfit(row);
  p_.rows.ShowRows(row);
}

void LineEntry::AfterLineChanged(int32_t row) {
  // The row's used state is brought up to date before the totals are shown. The callback may be
  // unset, and the totals are then left as they are.
  p_.slip.UpdateRowUsed(row);
  if (showTotals)
    showTotals();
}

}  // namespace j6360
