/*
 * Works out rates, net prices, tax amounts and tax code for each line taken from a source slip.
 * SetBaseDate and Prepare run once and store the base date setting, both slips' tax modes, the
 * dates and the rounding settings. For a line, the steps hand data on through its own columns:
 * SetRates writes the rates, ConvertIncludedPrices uses them to make prices and amounts exclusive,
 * SetTaxAmounts taxes the resulting amount, and SetTaxCode makes the code from the rate. Running
 * them in another order would compute from stale columns. The reference date and the copied-rates
 * flag also pass from SetRates to SetTaxCode.
 */
#include "server/sales/read/NDfReadSourceTax.h"

#include <optional>

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/MasterQueryNumbers.h"
#include "platform/schema/RecordRows.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/NumericValues.h"
#include "platform/tools/Rounding.h"
#include "platform/tools/TaxCodes.h"
#include "server/framework/CalcBaika.h"
#include "server/framework/CompanyTaxCode.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/FractionRounding.h"
#include "server/framework/LineTax.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesMasterRows.h"
#include "server/sales/common/SalesRowValues.h"
#include "server/sales/common/SalesSlipKinds.h"
#include "server/sales/read/NDfReadCall.h"
#include "server/sales/read/NDfReadSourceTables.h"
#include "server/sales/read/NDfReadSourceTotals.h"

namespace nuvndfregist {
namespace {

using com::Currency;
using com::Variant;
using framework::CCalcBaika;
using framework::RoundByFraction;
using nuvtools::AmountValue;

constexpr int16_t kUntaxedLine = 4;
constexpr std::string_view kExemptTaxCode = "F0";

}  // namespace

// The contained tax is rounded, not the net value. If CalcTax finds 74.07 in a price of 1000 and
// the fraction setting rounds down, digits 0 gives 1000 - 74 = 926, while two decimals give
// 925.93.
Currency RemoveIncludedTax(int16_t fraction, int16_t taxKind, int16_t digits, Currency rate,
                           Currency value) {
  const int decimals = framework::PriceDecimals(digits);
  const Currency tax = CCalcBaika::CalcTax(taxKind, 1, value, rate);
  return nuvtools::CurrencySubtract(value, RoundByFraction(tax, decimals, fraction));
}

// The prefix points to a string literal, so it stays valid after the temporary SourceTables is
// gone.
SourceLineTax::SourceLineTax(ReadCall& call, int16_t kind, components::IMasterQuery& company,
                             components::ITableQueryFactory& rates)
    : call_(call),
      kind_(kind),
      company_(company),
      rates_(rates),
      linePrefix_(TablesOf(kind).line) {}

// The member hides the free function of the same name, hence the qualified call here and wherever
// a header column is named.
std::string SourceLineTax::SourceColumn(const char* suffix) const {
  return nuvndfregist::SourceColumn(linePrefix_, suffix);
}

void SourceLineTax::SetBaseDate(ado::Recordset& header, const ado::Recordset& source) {
  ado::RecordsetPtr settings =
      framework::ComponentQuery::Master(company_, components::kQueryCompanySettings)
          .Open(call_.userContext, 3, 3, 1);
  baseSetting_ = ShortValue(*settings, kind_ == kPurchaseOrderSlip ? "CompLastTaxRateBaseDateShi"
                                                                   : "CompLastTaxRateBaseDateHan");
  // An estimate header has no date of its own for the rate; a setting of 1 takes NMithYmd1.
  sourceDate_ = LongValue(source, nuvndfregist::SourceColumn(TablesOf(kind_).header, "Ymd1"));
  // Another setting leaves the column as it was, and SetRates then keeps reference date 0.
  if (baseSetting_ == 0)
    header.SetValue("NDfhMotoDenpYmd", Variant(int32_t{0}));
  else if (baseSetting_ == 1)
    header.SetValue("NDfhMotoDenpYmd", Variant(sourceDate_));
  header.Update();
}

void SourceLineTax::Prepare(const ado::Recordset& header, const ado::Recordset& source,
                            int16_t companyFraction) {
  auto taxMaster =
      CreateComponentOrRaise<components::IMasterQuery>(components::kClsidTaxCodeMasterComponent);
  ado::RecordsetPtr codes =
      framework::ComponentQuery::Master(*taxMaster, 21).Open(call_.userContext, 3, 3, 3);
  taxCodes_.clear();
  // With an empty master the table stays empty, and the code steps run with no records.
  if (codes->RecordCount() > 0)
    taxCodes_ = nuvschema::ReadTaxCodeRecords(*codes);
  sourceTaxMode_ = ShortValue(source, nuvndfregist::SourceColumn(TablesOf(kind_).header, "Tax"));
  taxMode_ = ShortValue(header, "NDfhTax");
  slipDate_ = LongValue(header, "NDfhYmd1");
  partyFraction_ = ShortValue(header, "NDfhNTmsmHasu");
  companyFraction_ = companyFraction;
  // SetRates replaces this only for settings 0 and 1; under another setting the rates are looked
  // up at date 0.
  referenceDate_ = 0;
}

void SourceLineTax::SetRates(ado::Recordset& line, const ado::Recordset& source,
                             const ProductRow& product) {
  // Reset for each line, since SetTaxCode reads it to choose between the source's code and a newly
  // made one.
  ratesCopied_ = false;
  if (baseSetting_ == 0) {
    referenceDate_ = slipDate_;
  } else if (baseSetting_ == 1) {
    referenceDate_ = sourceDate_;
    if (kind_ != kPurchaseOrderSlip) {
      // The rates the source line was taxed at, with its tax code (SetTaxCode).
      ratesCopied_ = true;
      // No lookup follows, so a line taxed at 8 in the source stays at 8 even where the master
      // holds 10 for that date.
      line.SetValue("NDfTaxRate", source.GetValue(SourceColumn("TaxRate")));
      line.SetValue("NDfTaxRateShi", source.GetValue(SourceColumn("TaxRateShi")));
      return;
    }
  }
  LookUpRates(line, product);
}

void SourceLineTax::LookUpRates(ado::Recordset& line, const ProductRow& product) {
  const std::optional<framework::TaxRatePeriod> period = framework::ReadTaxRatePeriod(
      rates_, call_.userContext, ShortValue(line, "NDfTax"), referenceDate_);
  if (!period) {
    // No rate of the line's tax kind at the date: the line is untaxed rather than left without
    // rates.
    line.SetValue("NDfTaxRate", Variant(Currency()));
    line.SetValue("NDfTaxRateShi", Variant(Currency()));
    return;
  }
  // A purchase order's line takes the reduced rate when the product is bought at it.
  const int16_t productReduced =
      kind_ == kPurchaseOrderSlip ? product.reducedPurchase : product.reducedSales;
  // The sales rate follows the reduced setting picked above for the slip's side; the purchase
  // setting is passed as well, for the purchase rate of the same period.
  const framework::LineRates rates =
      framework::RatesOfPeriod(*period, productReduced, product.reducedPurchase);
  line.SetValue("NDfTaxRate", Variant(rates.sales));
  if (ShortValue(line, "NDfMkbn") == kUntaxedLine || kind_ == kPurchaseOrderSlip)
    line.SetValue("NDfTaxRateShi", Variant(Currency()));
  else
    line.SetValue("NDfTaxRateShi", Variant(rates.purchase));
}

// Leaves the line alone when both slips have the same tax mode or its prices are already
// exclusive. Needs the rates from SetRates, and NDfSuryo must already hold the new line's
// quantity, because amounts are remade from it.
void SourceLineTax::ConvertIncludedPrices(ado::Recordset& line, const ado::Recordset& source) {
  if (taxMode_ == sourceTaxMode_ || ShortValue(line, "NDfKomi") != 1)
    return;
  const int16_t taxKind = ShortValue(line, "NDfTax");
  const int16_t digits = ShortValue(line, "NDfTketa");
  const Currency salesRate = AmountValue(line, "NDfTaxRate");
  // A price without its tax, and the amount made from it (or, at no price, the amount itself
  // without its tax).
  const auto convert = [&](const char* priceColumn, const char* amountColumn, Currency rate) {
    const Currency price = AmountValue(line, priceColumn);
    // With a price, the amount is remade from the net price so that the two agree: net 926 and
    // quantity 3 give 2778. Without one, the tax is taken off the amount itself, rounded to whole
    // units (digits 0).
    if (price != Currency()) {
      const Currency net = RemoveIncludedTax(partyFraction_, taxKind, digits, rate, price);
      line.SetValue(priceColumn, Variant(net));
      line.SetValue(amountColumn, Variant(nuvtools::AmountOfQuantity(AmountValue(line, "NDfSuryo"),
                                                                     net, companyFraction_)));
    } else {
      line.SetValue(amountColumn, Variant(RemoveIncludedTax(partyFraction_, taxKind, 0, rate,
                                                            AmountValue(line, amountColumn))));
    }
  };
  const auto convertPrice = [&](const char* column) {
    line.SetValue(column, Variant(RemoveIncludedTax(partyFraction_, taxKind, digits, salesRate,
                                                    AmountValue(line, column))));
  };

  // A purchase order is converted only for new tax mode 5 and has just one price and one list
  // column to change; the other kinds are converted only for mode 0, and not when the source
  // line's code is "F0".
  if (kind_ == kPurchaseOrderSlip) {
    if (taxMode_ != 5)
      return;
    // Marks the line exclusive, so that SetTaxAmounts does not look for tax inside an amount that
    // no longer contains any.
    line.SetValue("NDfKomi", Variant(int16_t{0}));
    convert("NDfTanka", "NDfKingaku", salesRate);
    convertPrice("NDfHyo");
    return;
  }
  if (taxMode_ != 0 || TrimmedText(source, SourceColumn("TaxCode")) == kExemptTaxCode)
    return;
  line.SetValue("NDfKomi", Variant(int16_t{0}));
  convert("NDfTanka", "NDfKingaku", salesRate);
  // The cost contains tax at the purchase rate, unlike the other prices here, which use the sales
  // rate.
  convert("NDfGentan", "NDfGenka", AmountValue(line, "NDfTaxRateShi"));
  convert("NDfBaitan", "NDfBaika", salesRate);
  convertPrice("NDfHyo");
  convertPrice("NDfHyo2");
}

void SourceLineTax::SetTaxAmounts(ado::Recordset& line) {
  const int16_t included = ShortValue(line, "NDfKomi");
  const Currency tax =
      CCalcBaika::CalcTax(ShortValue(line, "NDfTax"), included, AmountValue(line, "NDfKingaku"),
                          AmountValue(line, "NDfTaxRate"));
  // Whole and remainder add up to the exact tax. A tax of 80.75 splits into 80 and 0.75 when
  // rounded down, and into 81 and -0.25 when rounded up. Only exclusive lines keep the remainder,
  // which AddTaxLines later pools per group.
  const Currency whole = RoundByFraction(tax, 0, partyFraction_);
  const Currency remainder = nuvtools::CurrencySubtract(tax, whole);
  Currency outer;
  Currency inner;
  Currency rest;
  if (included == 0) {
    // Exclusive lines of a slip taxed per slip or untaxed carry no tax of their own.
    const bool untaxed =
        kind_ == kPurchaseOrderSlip ? (taxMode_ == 4 || taxMode_ == 5) : taxMode_ == 0;
    if (!untaxed) {
      outer = whole;
      rest = remainder;
    }
  } else if (taxMode_ != 0) {
    // Tax inside the amount is kept for information in NDfUchizei; its remainder is dropped, as
    // the amount already holds the tax in full.
    inner = whole;
  }
  line.SetValue("NDfSotozei", Variant(outer));
  line.SetValue("NDfUchizei", Variant(inner));
  line.SetValue("NDfHasu", Variant(rest));
}

void SourceLineTax::SetTaxCode(ado::Recordset& line, const ado::Recordset& source,
                               const ProductRow& product) {
  const int16_t lineKind = ShortValue(line, "NDfMkbn");
  // Returns before a code is made, so the purchase and sales rules are not asked about a line of
  // kind 4.
  if (lineKind == kUntaxedLine) {
    SetText(line, "NDfTaxCode", nuvtools::kNoTaxCode);
    line.SetValue("NDfTaxCodeKbn", Variant(int16_t{0}));
    line.SetValue("NDfTaxRate", Variant(Currency()));
    return;
  }
  std::string code;
  const Currency rate = AmountValue(line, "NDfTaxRate");
  const int16_t lineClass = ShortValue(line, "NDfKu");
  // A code made here is put in the company's own terms (its master may name the rates otherwise
  // than the form); a code taken over from the source line is the source's.
  if (kind_ == kPurchaseOrderSlip) {
    code = framework::CompanyTaxCode(
        taxCodes_,
        nuvtools::PurchaseTaxCode(referenceDate_, taxMode_, rate, ShortValue(line, "NDfKo"),
                                  lineKind, product.reducedPurchase, lineClass),
        rate, referenceDate_);
  } else if (ratesCopied_) {
    code = TrimmedText(source, SourceColumn("TaxCode"));
  } else {
    code =
        framework::CompanyTaxCode(taxCodes_,
                                  nuvtools::SalesTaxCode(referenceDate_, taxMode_, rate, lineKind,
                                                         product.reducedSales, lineClass),
                                  rate, referenceDate_);
  }
  SetText(line, "NDfTaxCode", code);
  // Derived from the final code, whichever way it was obtained. GroupLines splits the tax lines by
  // this value, so a wrong kind would put the line's tax into another group.
  line.SetValue("NDfTaxCodeKbn", Variant(nuvtools::TaxCodeKind(taxCodes_, code)));
  // Holds for copied codes too. SetTaxAmounts writes the same two tax columns, so it has to run
  // before this step.
  if (code == kExemptTaxCode) {
    line.SetValue("NDfTaxRate", Variant(Currency()));
    line.SetValue("NDfUchizei", Variant(Currency()));
    line.SetValue("NDfSotozei", Variant(Currency()));
  }
}

}  // namespace nuvndfregist
