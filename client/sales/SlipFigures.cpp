/*
 * Works out the figures of the slip held in a SalesSlipStore and writes them back into its working
 * copy. Amounts, sums and tax lines are delegated to SlipAmounts together with the store's used
 * flags; line profit, row dates, line numbers and the products of tax lines are worked out here.
 * AssignTaxLineProducts pairs tax lines with the rate entries of SlipAmounts by position and goes
 * by the tax already in them, so the tax lines must be up to date when it runs. The range check of
 * a product and the reverse discount report a failure to the user themselves.
 */
#include "client/sales/SlipFigures.h"

#include <algorithm>

#include "client/sales/ScreenConstants.h"
#include "client/sales/SlipAmounts.h"
#include "client/slipkit/ScreenMessages.h"
#include "platform/tools/TaxCodes.h"
#include "platform/ui/Types.h"

namespace j6360 {
namespace {

constexpr char kNoDiscountText[] = "利益率は100％未満で入力してください。";

}  // namespace

void SlipFigures::CalcRowAmount(Currency amount, Currency rate, int n) {
  amounts_.CalcRowAmount(slip_.working(), amount, rate, static_cast<int>(SalesSlipStore::Index(n)));
}

void SlipFigures::UpdateRowTaxFlag(int n) {
  SalesSlipLine& line = slip_.working().lines[SalesSlipStore::Index(n)];
  switch (slip_.customer().NTmsmKan) {
    case 1:
      line.NDfKomi = 1;
      break;
    case 2:
      line.NDfKomi = 0;
      break;
    default:
      // A line whose product was not entered on this screen (a loaded, copied or taken-over
      // line) keeps no product code: its own inclusion stands, rather than -1, which would take
      // its tax away.
      if (slip_.GetRowKomi2(n) != -1)
        line.NDfKomi = slip_.GetRowKomi2(n);
      break;
  }
}

void SlipFigures::RecalcAllRows() {
  // The amounts go first because CalcRowGrossProfit reads each line's NDfKingaku and NDfUchizei;
  // in the other order the profits would rest on the figures from before the recalculation.
  amounts_.RecalcAllRows(slip_.working(), slip_.usedFlags());
  // A row's included tax is part of its profit.
  for (int n = 0; n < SalesSlip::kLines; ++n)
    if (slip_.IsUsed(n))
      CalcRowGrossProfit(n);
}

void SlipFigures::PrepareRowDates() {
  const int32_t date = slip_.working().header.NDfhYmd1;
  for (int n = 0; n < SalesSlip::kLines; ++n) {
    if (!slip_.IsUsed(n))
      continue;
    SalesSlipLine& line = slip_.working().lines[n];
    // The header date is one number with the year in front: 20240315 gives 2024, then 202403 % 100
    // = 3, then 15. Unused lines keep the date parts they had.
    line.NDfY = static_cast<int16_t>(date / 10000);
    line.NDfM = static_cast<int16_t>(date / 100 % 100);
    line.NDfD = static_cast<int16_t>(date % 100);
  }
}

void SlipFigures::CalcTaxLines() {
  amounts_.CalcTaxLines(slip_.working(), slip_.usedFlags(), taxCodes_);
}

void SlipFigures::CalcInnerTaxTotal() {
  amounts_.CalcInnerTaxTotal(slip_.working(), slip_.usedFlags(), taxCodes_);
}

Currency SlipFigures::SumRowAmounts() const {
  return SlipAmounts::SumRowAmounts(slip_.working(), slip_.usedFlags());
}

Currency SlipFigures::SumRowCosts() const {
  return SlipAmounts::SumRowCosts(slip_.working(), slip_.usedFlags());
}

Currency SlipFigures::SumRowProfits() const {
  return SlipAmounts::SumRowProfits(slip_.working(), slip_.usedFlags());
}

// The three public checks differ only in the message number they pass here; the range test is the
// same for all of them.
int SlipFigures::CheckProduct(int32_t message, Currency a, Currency b, int16_t code,
                              Currency& result) {
  if (SlipAmounts::ProductInRange(a, b, code, result))
    return 1;
  messages_.ShowMessage(message, ui::MB_OK | ui::MB_ICONEXCLAMATION);
  return 0;
}

int SlipFigures::CheckAmountRange1(Currency a, Currency b, int16_t code, Currency& result) {
  return CheckProduct(1802, a, b, code, result);
}

int SlipFigures::CheckAmountRange2(Currency a, Currency b, int16_t code, Currency& result) {
  return CheckProduct(1803, a, b, code, result);
}

int SlipFigures::CheckAmountRange3(Currency a, Currency b, int16_t code, Currency& result) {
  return CheckProduct(1804, a, b, code, result);
}

int SlipFigures::CheckTotalsRange(int32_t& message) const {
  // Unlike CheckProduct this shows nothing: the message number goes back to the caller, and 0
  // stands for totals in range.
  message = SlipAmounts::CheckTotalsRange(slip_.working(), slip_.usedFlags());
  return message == 0 ? 1 : 0;
}

void SlipFigures::AssignTaxLineProducts() {
  SalesSlip& slip = slip_.working();
  // Bounded by both sizes, since there may be fewer rate entries than tax lines or more. Tax lines
  // beyond the count are left untouched.
  const size_t count = std::min<size_t>(amounts_.entries().size(), SalesSlip::kTaxLines);
  for (size_t k = 0; k < count; ++k) {
    SalesSlipLine& taxLine = slip.taxLines[k];
    // A tax of exactly zero counts as positive, so such a tax line looks for the largest value.
    const bool positive = taxLine.NDfSotozei >= Currency();
    const SalesSlipLine* chosen = nullptr;
    // By the lines' tax first, then by their amounts; an equal later value keeps the earlier.
    for (Currency SalesSlipLine::*value :
         {&SalesSlipLine::NDfSotozei, &SalesSlipLine::NDfKingaku}) {
      // Starting from zero means a line whose value is zero or of the opposite sign is never
      // chosen. With line taxes 0 and 0 but amounts 500 and 800, the first pass finds nothing and
      // the second takes the line with 800.
      Currency best;
      for (int n = 0; n < SalesSlip::kLines; ++n) {
        const SalesSlipLine& line = slip.lines[n];
        if (!slip_.IsUsed(n) || line.NDfTaxRate != taxLine.NDfTaxRate ||
            line.NDfTaxCodeKbn != taxLine.NDfTaxCodeKbn)
          continue;
        if (positive ? line.*value > best : line.*value < best) {
          best = line.*value;
          chosen = &line;
        }
      }
      // A line without a product (id 0) does not end the search: it is dropped, and the pass by
      // amounts gets its turn.
      if (chosen != nullptr && chosen->NDfNSmsmOldID != 0)
        break;
      chosen = nullptr;
    }
    if (chosen != nullptr && chosen->NDfNSmsmOldID > 0) {
      taxLine.NDfNSmsmOldID = chosen->NDfNSmsmOldID;
      taxLine.NDfNSmsmScd = chosen->NDfNSmsmScd;
      taxLine.NDfTaxCode = chosen->NDfTaxCode;
    } else {
      // The fallback takes a product from any used line, whatever its rate, so that line's tax
      // code may not suit this tax line. The code is therefore derived from the header's tax
      // method and the tax line's own rate and sign. With no product on the slip, id, product code
      // and tax code are all cleared.
      const SalesSlipLine* first = nullptr;
      for (int n = 0; n < SalesSlip::kLines && first == nullptr; ++n)
        if (slip_.IsUsed(n) && slip.lines[n].NDfNSmsmOldID > 0)
          first = &slip.lines[n];
      // Rate and kind are both needed: 0.08 with kind 1 is not reduced, nor is 0.10 with kind 2.
      const int16_t reduced =
          taxLine.NDfTaxRate == Currency::Text("0.08") && taxLine.NDfTaxCodeKbn == 2 ? 1 : 0;
      taxLine.NDfNSmsmOldID = first ? first->NDfNSmsmOldID : 0;
      taxLine.NDfNSmsmScd = first ? first->NDfNSmsmScd : FixedText<14>();
      taxLine.NDfTaxCode.AssignUtf8(
          first ? nuvtools::TaxLineTaxCode(kSalesDataKind, slip.header.NDfhTax, taxLine.NDfTaxRate,
                                           reduced, 0, taxLine.NDfSotozei < Currency() ? 1 : 0)
                : std::string());
    }
    // Must stay after the search, which matches lines by the kind the tax line had before; here
    // the kind is replaced by the one belonging to the new tax code.
    taxLine.NDfTaxCodeKbn = nuvtools::TaxCodeKind(taxCodes_, taxLine.NDfTaxCode.Utf8());
  }
}

void SlipFigures::NumberLines() {
  SalesSlip& slip = slip_.working();
  for (int n = 0; n < SalesSlip::kLines; ++n)
    slip.lines[n].NDfEda = static_cast<int16_t>(n);
  // Numbers above 10000 are what SlipLoading::IsTaxRow recognises as tax rows when a slip is read
  // back, so the two must change together.
  for (int k = 0; k < SalesSlip::kTaxLines; ++k)
    slip.taxLines[k].NDfEda = static_cast<int16_t>(10001 + k);
}

std::optional<Currency> SlipFigures::CalcDiscountReverse(int kind, Currency target, int n,
                                                         Currency grossTotal) {
  const std::optional<Currency> result =
      amounts_.CalcDiscountReverse(slip_.working(), slip_.usedFlags(), kind, target, n, grossTotal);
  if (!result)
    messages_.ShowText(kNoDiscountText, ui::MB_OK | ui::MB_ICONEXCLAMATION);
  return result;
}

Currency SlipFigures::CalcRowGrossProfit(int n) {
  SalesSlipLine& line = slip_.working().lines[SalesSlipStore::Index(n)];
  Currency cost = line.NDfGenka;
  const bool goods = line.NDfMkbn == 0 || line.NDfMkbn == 1;
  // The included tax leaves the cost because it also leaves the amount below; otherwise a cost
  // with tax would be set against an amount without it. For an amount of 1100 with 100 included
  // tax and a cost of 700 once its tax is out, the net is 1000 and the profit 300.
  if (goods && slip_.working().header.NDfhTax != 0 && line.NDfTaxCode.view() != u"F0" &&
      line.NDfKomi == 1)
    cost =
        SlipAmounts::RemoveInnerTax(line.NDfTaxRateShi, cost, slip_.working().header.NDfhNTmsmHasu);
  const Currency net = line.NDfKingaku - line.NDfUchizei;
  // Kinds 0 and 1 earn the net amount less cost, kind 3 the whole net amount without regard to its
  // cost, and other kinds nothing.
  const Currency profit = goods ? net - cost : line.NDfMkbn == 3 ? net : Currency();
  line.NDfArari = profit;
  return SlipAmounts::CalcProfitRate(profit, net);
}

bool SlipFigures::InnerTaxMayDiffer() const {
  const int16_t method = slip_.working().header.NDfhTax;
  return method < 1 || method > 3;
}

}  // namespace j6360
