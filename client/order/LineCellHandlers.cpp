/*
 * Moves an entry in a detail cell to the slip's line, either after a master lookup or by working
 * the price back from a profit. A rejected entry goes to the shared cellSteps through Refuse.
 * Where an entry is passed on to setAmount or setUnitPrice, cellSteps->pending tells afterwards
 * whether it was taken. Recalculation sets a line's default class and rate first, then its tax,
 * then the text shown, because the later steps read what the earlier ones wrote.
 */
#include "client/order/LineCellHandlers.h"

#include <optional>
#include <vector>

#include "client/common/NuvTbl2.h"
#include "client/common/ValueText.h"
#include "client/order/HeaderCodeEntry.h"
#include "client/order/MasterAccess.h"
#include "client/order/OrderSlip.h"
#include "client/order/ScreenConstants.h"
#include "client/order/ScreenMode.h"
#include "client/order/SlipArithmetic.h"
#include "client/order/TaxTables.h"
#include "client/order/TotalsDisplay.h"
#include "client/order/ViewState.h"
#include "client/slipkit/CellCommitSteps.h"
#include "client/slipkit/ScreenMessages.h"
#include "client/slipkit/TaxCells.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/HResult.h"
#include "platform/rs/CWrapRs.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/NumericValues.h"
#include "platform/tools/Rounding.h"
#include "platform/tools/TaxCodes.h"
#include "platform/ui/Messages.h"

namespace j5240 {
namespace {

using com::Currency;
using nuvclient::ValueMoney;
using nuvclient::ValueText;

constexpr uint32_t kQuestion = ui::MB_YESNO | ui::MB_ICONQUESTION;
// The slip kind whose lines carry only a rate (no tax class code).
constexpr int16_t kRateOnlySlipKind = 85;
// The project master's group of the line project.
constexpr const char* kLineProjectGroup = "100";
constexpr int kTaxRateReader = 3;

bool IsExempt(const std::string& code) {
  return code == "F0" || code == "H0";
}

// Only trailing blanks go, so "A1  " and "A1" compare equal. A text of blanks alone becomes empty,
// which the project cell takes as a request to clear.
std::string Trimmed(const std::string& text) {
  const size_t end = text.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

}  // namespace

std::span<const nuvtools::TaxCodeRecord> LineCellHandlers::TaxCodes() const {
  return c_.taxRateCodes;
}

int LineCellHandlers::TaxCodeIndex(const std::string& code) const {
  return nuvtools::TaxCodeKind(TaxCodes(), code);
}

// Order-received slips go by tax code and rate, others by NJucdTax. The exempt test has to come
// first: an exempt line also has rate zero and would otherwise be shown as 非課税.
std::string LineCellHandlers::TaxText(int32_t row) const {
  const OrderSlipLine& line = c_.slip.working().lines[static_cast<size_t>(row)];
  const std::string code = line.NJucdTaxCode.Utf8();
  if (c_.state.orderReceived && IsExempt(code))
    return "免税";
  if (c_.state.orderReceived ? line.NJucdTaxRate == Currency() : line.NJucdTax == 0)
    return "非課税";
  return line.NJucdKomi == 1 ? "税込み" : "税抜き";
}

// Sets cell and colour together, so a cleared or restored code never keeps the colour of the one
// before. The line record is left to the caller.
void LineCellHandlers::ShowTaxClass(int32_t row, const std::string& code) {
  c_.grid.SetCellValue(0, "ZEIKUBUN", row, com::Variant(code));
  // A reduced-rate code stands out in the grid.
  slipkit::ColourTaxCells(c_.grid, row, nuvtools::IsReducedRateTaxCode(TaxCodes(), code));
}

// An unchanged code is accepted before any other check, so it raises no message even on a bulk
// order. The record is written only after a successful lookup, which leaves the old project whole
// on a refusal.
int LineCellHandlers::OnProjectCellChanged(int32_t row, const com::Variant& typed,
                                           const com::Variant& old) {
  const std::string code = Trimmed(ValueText(typed));
  if (code == Trimmed(ValueText(old)))
    return 1;
  OrderSlipLine& line = *c_.slip.GetLineRecord(row);
  const int32_t date = c_.slip.working().header.NJuchYmd1;
  // A bulk order's lines keep the projects of the orders they gather.
  if (c_.slip.working().header.NJuchKamoku == kBulkOrder) {
    c_.messages.ShowText(HeaderCodeEntry::kBulkOrderProject, ui::MB_OK | ui::MB_ICONINFORMATION);
    c_.state.cellSteps->Refuse("PROJECT", row, old);
    return 0;
  }
  if (code.empty()) {
    c_.grid.SetCellValue(0, "PROJECT", row, com::Variant(std::string()));
    line.NJucdPj1ID = 0;
    line.NJucdPj1Code.AssignUtf8("");
    line.NJucdPj1Name.AssignUtf8("");
    return 1;
  }
  try {
    const std::optional<HeaderCodeEntry::ProjectRow> project =
        HeaderCodeEntry::LookUpProject(c_.masters, c_.messages, code, kLineProjectGroup, date);
    if (!project) {
      c_.state.cellSteps->Refuse("PROJECT", row, old);
      return 0;
    }
    line.NJucdPj1ID = project->id;
    line.NJucdPj1Code.AssignUtf8(project->code);
    line.NJucdPj1Name.AssignUtf8(project->name);
    c_.grid.SetCellValue(0, "PROJECT", row, com::Variant(line.NJucdPj1Code.Utf8()));
    return 1;
  } catch (const com::ComError& error) {
    c_.messages.ShowComError(error);
    c_.state.cellSteps->Refuse("PROJECT", row, old);
    return 0;
  }
}

// Typing the line's own code again only refreshes the cell. A different code replaces rate, class,
// code and index together, and then the line's tax, its profit and the totals are worked again.
void LineCellHandlers::OnTaxClassCellChanged(int32_t row, const com::Variant& typed,
                                             const com::Variant& old) {
  OrderSlipLine& line = *c_.slip.GetLineRecord(row);
  const std::string oldCode = Trimmed(ValueText(old));
  // Puts back only the cell and its colour and refuses the entry; the line record is not touched.
  // The question below is therefore asked before the first assignment to the line.
  const auto restore = [&] {
    ShowTaxClass(row, oldCode);
    c_.state.cellSteps->Refuse("ZEIKUBUN", row, com::Variant(oldCode));
  };
  try {
    components::IMasterReader* reader = c_.masters.reader(kTaxRateReader);
    if (reader == nullptr)
      throw com::ComError(com::E_POINTER);
    ado::RecordsetPtr rows;
    com::ThrowIfFailedWithInfo(reader->GetMasterRecords(2, com::Variant(Trimmed(ValueText(typed))),
                                                        0, com::Variant(), &rows));
    if (!rows || rows->RecordCount() == 0) {
      restore();
      return;
    }
    rows->MoveFirst();
    nuvrs::CWrapRs master(rows);
    const Currency rate = ValueMoney(rows->GetValue("TaxRateRate"));
    const std::string code = master.get_trimmedstr("TaxRateCode");
    const int16_t index = static_cast<int16_t>(TaxCodeIndex(code));
    // Either difference is enough, so a switch between two codes of the same rate is also
    // confirmed when their indexes differ.
    const bool rateChange = rate != line.NJucdTaxRate || index != line.NJucdTaxCodeKbn;
    if (rateChange && c_.messages.ShowMessage(kRateChangeQuestion, kQuestion) != ui::IDYES) {
      restore();
      return;
    }
    if (code != Trimmed(line.NJucdTaxCode.Utf8())) {
      line.NJucdTaxRate = rate;
      // An exempt line keeps the class GetLineTaxClass gives but bears no rate, so the rate just
      // taken from the master is zeroed again. Other codes get class 3 with a rate and 0 without
      // one.
      if (IsExempt(code)) {
        line.NJucdTax = c_.slip.GetLineTaxClass(row);
        line.NJucdTaxRate = Currency();
      } else {
        line.NJucdTax = rate != Currency() ? 3 : 0;
      }
      line.NJucdTaxCode.AssignUtf8(code);
      line.NJucdTaxCodeKbn = index;
      c_.arithmetic.RecalcLineTax(line.NJucdKingaku, line.NJucdTaxRate, row);
      c_.grid.SetCellValue(0, "ZEI", row, com::Variant(TaxText(row)));
      c_.showLineProfit(row);
      c_.totals.ShowTotals();
    }
    ShowTaxClass(row, code);
  } catch (const com::ComError& error) {
    c_.messages.ShowComError(error);
    restore();
    return;
  }
  // The tax class is the line's last column: the input goes on to the next line's product.
  c_.state.inputItem = kItemFirstCell;
  if (row + 1 < OrderSlip::kLines)
    c_.state.cellSteps->Mark("SCODE", row + 1);
}

// Works out the amount that would give the typed profit, checks it, and passes it on as an amount
// or a unit price. With a cost of 800, a profit of 200 gives 1000, and a rate of 20 gives 800 *
// 100 / 80 = 1000. cellSteps->pending is not cleared here and must be false on entry, since it is
// read at the end as a refusal.
void LineCellHandlers::OnProfitCellChanged(int mode, int32_t row, const com::Variant& typed,
                                           const com::Variant& old) {
  OrderSlipLine& line = *c_.slip.GetLineRecord(row);
  SlipArithmetic& arithmetic = c_.arithmetic;
  const char* key = mode == 0 ? "ARARI" : "RIEKIRITSU";
  const Currency entered = ValueMoney(typed);
  const bool included = line.NJucdKomi == 1;
  Currency target;
  try {
    if (mode == 0) {
      Currency profit = entered;
      if (included)
        arithmetic.AddTax(line.NJucdTaxRate, profit);
      target = profit + line.NJucdGenka;
    } else {
      // At 100 the divisor 100 - rate below would be zero.
      if (entered == Currency::Int(100)) {
        c_.state.cellSteps->Refuse(key, row, old, kRateOfHundred);
        return;
      }
      // The rate applies to figures without tax: the cost loses its tax at its own rate, and the
      // result gains tax at the line's rate. With 10% for both, a cost of 880 becomes 800, a rate
      // of 20 gives 1000, and the target is 1100.
      if (included) {
        Currency cost = line.NJucdGenka;
        arithmetic.RemoveIncludedTax(line.NJucdTaxRateShi, cost);
        target = nuvtools::CurrencyDivide(cost, Currency::Int(100) - entered) * Currency::Int(100);
        arithmetic.AddTax(line.NJucdTaxRate, target);
      } else {
        const double t = line.NJucdGenka.ToDouble() * 100.0 / (100.0 - entered.ToDouble());
        // Tested before the conversion to currency, because a rate close to 100 makes the result
        // very large: a cost of 20000 at 99.9999 gives about 2e10.
        if (t >= 1e10 || t <= -1e10) {
          c_.state.cellSteps->Refuse(key, row, old, kOutOfRange);
          return;
        }
        target = Currency::Double(t);
      }
    }
  } catch (const com::ComError&) {
    // Beyond the currency's range: beyond the amount's bounds as well.
    c_.state.cellSteps->Refuse(key, row, old, kOutOfRange);
    return;
  }
  const Currency zero;
  // Amount and quantity must agree in sign unless NJucdNSmsmZkbn is nonzero. A rate above 100 runs
  // into this: 150 on a cost of 800 gives 80000 / -50 = -1600, refused for a positive quantity.
  if (((line.NJucdSuryo > zero && target < zero) || (line.NJucdSuryo < zero && target > zero)) &&
      line.NJucdNSmsmZkbn == 0) {
    c_.state.cellSteps->Refuse(key, row, old, kAmountSign);
    return;
  }
  const Currency bound = Currency::Int(SlipArithmetic::kAmountBound);
  if (target > bound || target < zero - bound) {
    c_.state.cellSteps->Refuse(key, row, old, kOutOfRange);
    return;
  }
  // Without a unit price the target becomes the amount itself, in whole units. With one, the price
  // is worked back: 1000 for a quantity of 3 with NJucdTketa 2 gives 333.33.
  if (line.NJucdTanka == zero) {
    const Currency amount = nuvtools::RoundCurrency(target, 0, nuvtools::kRoundHalfUp);
    c_.setAmount(row, com::Variant(amount), com::Variant(line.NJucdKingaku));
  } else {
    // No price times no quantity makes the profit: the entry cannot be worked back.
    if (line.NJucdSuryo == zero) {
      c_.state.cellSteps->Refuse(key, row, old, kZeroQuantity);
      return;
    }
    const Currency price = nuvtools::RoundCurrency(
        nuvtools::CurrencyDivide(target, line.NJucdSuryo), line.NJucdTketa, nuvtools::kRoundHalfUp);
    double priceLimit = 0, quantityLimit = 0;
    arithmetic.GetLineValueLimits(row, priceLimit, quantityLimit);
    const double p = price.ToDouble();
    if (!(-priceLimit < p && p < priceLimit)) {
      c_.state.cellSteps->Refuse(key, row, old, kOutOfRange);
      return;
    }
    c_.setUnitPrice(row, nuvclient::MoneyCell(price), com::Variant(line.NJucdTanka));
  }
  // A refusal by the amount or price operation is moved to the cell the clerk typed in, with that
  // cell's old value.
  if (c_.state.cellSteps->pending)
    c_.state.cellSteps->Refuse(key, row, old);
}

// Takes the typed quantity as a percentage of the amounts above the line: 1000 and 500 with 10
// typed give -(1500 * 10) / 100 = -150. The record gets the percentage and its unit only once the
// amount is accepted; a refusal puts the old quantity back in the cell.
void LineCellHandlers::OnPercentLineQuantityChanged(int32_t row, const com::Variant& typed,
                                                    const com::Variant& old) {
  OrderSlipLine& line = *c_.slip.GetLineRecord(row);
  const Currency percent = ValueMoney(typed);
  if (percent == Currency()) {
    line.NJucdSuryo = Currency();
    line.NJucdTani.AssignUtf8("");
    return;
  }
  Currency sum;
  // Earlier discount lines are in the sum, so a second percentage works on the reduced figure: 10
  // after 1500 and -150 gives -135.
  for (int32_t r = row - 1; r >= 0; --r)
    sum += c_.slip.working().lines[static_cast<size_t>(r)].NJucdKingaku;
  Currency discount;
  const Currency bound = Currency::Int(SlipArithmetic::kAmountBound);
  try {
    discount = nuvtools::CurrencyDivide(Currency() - sum * percent, Currency::Int(100));
  } catch (const com::ComError&) {
    // An overflow becomes a figure beyond the bound, so the check below refuses it like other
    // excesses.
    discount = bound + bound;
  }
  if (discount > bound || discount < Currency() - bound) {
    c_.state.cellSteps->Refuse("URIAGE", row, nuvclient::MoneyCell(line.NJucdKingaku), kOutOfRange);
    c_.grid.SetCellValue(0, "SURYO", row, old);
    return;
  }
  const Currency amount = nuvtools::RoundCurrency(discount, 0, nuvtools::kRoundDown);
  c_.setAmount(row, nuvclient::MoneyCell(amount), nuvclient::MoneyCell(line.NJucdKingaku));
  if (c_.state.cellSteps->pending) {
    c_.grid.SetCellValue(0, "SURYO", row, old);
    return;
  }
  line.NJucdSuryo = percent;
  line.NJucdTani.AssignUtf8("％ﾚｽ");
  c_.grid.SetCellValue(0, "TANI", row, com::Variant(std::string("％ﾚｽ")));
}

// Empties grid cells only: the line record stays, and so does the PROJECT cell, which is not
// listed. The tax class goes through ShowTaxClass so that its colour is reset too.
void LineCellHandlers::ClearLineCells(int32_t row) {
  static constexpr const char* kCells[] = {
      "SCODE",      "COLOR", "SIZE",        "SOUKO",    "HINMEI",    "KIKAKU", "IRISU", "HAKOSU",
      "SURYO",      "TANI",  "BAITANKA",    "GENTANKA", "TANKA",     "BAIKA",  "GENKA", "URIAGE",
      "RIEKIRITSU", "ARARI", "HKAKAKU_DSP", "HKAKAKU",  "BIKOU_DSP", "BIKOU",  "ZEI",   "HACHU"};
  for (const char* key : kCells)
    c_.grid.SetCellValue(0, key, row, com::Variant());
  ShowTaxClass(row, "");
  for (const char* key : {"MASTER", "SITEM1", "SITEM2", "SITEM3", "UITEM1", "UITEM2", "UITEM3"})
    c_.grid.SetCellValue(0, key, row, com::Variant());
}

// Looks up the rate for the slip's date and derives the code from it, with the sales reduced flag
// on order-received slips and the purchase flag on others. Lines with NJucdMkbn 4 bypass the
// lookup and get the no-tax code at rate zero.
void LineCellHandlers::SetLineDefaultTaxClass(int32_t row) {
  OrderSlipLine& line = *c_.slip.GetLineRecord(row);
  const OrderSlipHeader& header = c_.slip.working().header;
  const bool rateOnly = c_.mode.slipKind == kRateOnlySlipKind;
  if (line.NJucdMkbn == 4) {
    if (rateOnly)
      return;
    const std::string code(nuvtools::kNoTaxCode);
    line.NJucdTaxCode.AssignUtf8(code);
    line.NJucdTaxRate = Currency();
    line.NJucdTaxCodeKbn = static_cast<int16_t>(TaxCodeIndex(code));
    return;
  }
  const OrderSlip& slip = c_.slip;
  const int16_t taxClass = slip.GetLineTaxClass(row);
  const int16_t flag = c_.state.orderReceived ? slip.GetLineSalesReducedFlag(row)
                                              : slip.GetLinePurchaseReducedFlag(row);
  const Currency rate = c_.tax.GetTaxRateForDate(taxClass, header.NJuchYmd1, flag);
  line.NJucdTaxRate = rate;
  // Rate-only slips stop here; code, index and NJucdTaxRateShi stay as they were.
  if (rateOnly)
    return;
  const std::string code =
      nuvtools::SalesTaxCode(header.NJuchYmd1, header.NJuchTax, rate, line.NJucdMkbn, flag,
                             static_cast<int16_t>(line.NJucdMkbn > 0 ? 9 : 0));
  if (c_.state.orderReceived)
    ShowTaxClass(row, code);
  line.NJucdTaxCode.AssignUtf8(code);
  line.NJucdTaxCodeKbn = static_cast<int16_t>(TaxCodeIndex(code));
  // Uses the purchase flag even on order-received slips, as this is the rate at which
  // OnProfitCellChanged takes tax out of the cost.
  line.NJucdTaxRateShi =
      c_.tax.GetTaxRateForDate(taxClass, header.NJuchYmd1, slip.GetLinePurchaseReducedFlag(row));
}

// Puts the line back to its default class, so a class chosen by hand is replaced. The totals are
// not refreshed here; RecalcAllLines does that once after its last line.
void LineCellHandlers::RecalcLine(int32_t row) {
  OrderSlipLine& line = *c_.slip.GetLineRecord(row);
  // A line holding a product, whether or not it has a quantity yet.
  if (line.NJucdNSmsmOldID == 0 || line.NJucdMkbn == 4)
    return;
  SetLineDefaultTaxClass(row);
  c_.arithmetic.RecalcLineTax(line.NJucdKingaku, line.NJucdTaxRate, row);
  c_.showLineProfit(row);
  c_.grid.SetCellValue(0, "ZEI", row, com::Variant(TaxText(row)));
}

void LineCellHandlers::RecalcAllLines() {
  for (int32_t row = 0; row < OrderSlip::kLines; ++row)
    RecalcLine(row);
  c_.totals.ShowTotals();
}

}  // namespace j5240
