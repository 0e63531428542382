/*
 * Computes the tax part of a price from the rate period of its tax kind on a date, then adds it to
 * the price or takes it out. AddTaxToPrice and RemoveTaxFromPrice both go through RoundedTax,
 * which gets the raw tax from TaxOfAmount and rounds it. ReadTaxRateRecord is a separate path for
 * callers that want the rate itself. The two paths fail differently: TaxOfAmount raises when the
 * rate component cannot be created, while ReadTaxRateRecord answers zeros.
 */
#include "server/sales/read/NDfReadPriceTax.h"

#include <optional>
#include <source_location>

#include "platform/com/ErrorInfo.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/tools/CurrencyMath.h"
#include "server/framework/CalcBaika.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/FractionRounding.h"
#include "server/framework/LineTax.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesRowValues.h"
#include "server/sales/read/NDfReadCall.h"

namespace nuvndfregist {
namespace {

using com::Currency;

ado::RecordsetPtr RatePeriod(ReadCall& call, components::ITableQueryFactory& rates, int16_t kind,
                             int32_t date) {
  return framework::ComponentQuery::Rows(rates, database::kTableNTaxRate)
      .Equal("NTaxRateKbn", com::Variant(kind))
      .ReferenceDate(date)
      .Open(call.userContext, 3, 3, 1);
}

// The tax part rounded as a unit price of `digits` decimals.
Currency RoundedTax(ReadCall& call, const PriceTaxTerms& terms, int16_t taxIncluded,
                    Currency price) {
  // Only the tax is rounded, never the price, so a price with more decimals than `digits` keeps
  // them after the conversion.
  const Currency tax =
      TaxOfAmount(call, terms.date, terms.taxKind, taxIncluded, price, terms.reduced);
  const int places = framework::PriceDecimals(terms.digits);
  return framework::RoundByFraction(tax, places, terms.fraction);
}

}  // namespace

TaxRateRecord ReadTaxRateRecord(ReadCall& call, int16_t taxKind, int32_t date) {
  TaxRateRecord record;
  auto rates = framework::CreateComponentOrNull<components::ITableQueryFactory>(
      components::kClsidTaxRatePeriodComponent);
  if (!rates) {
    // Nothing is raised: the lookup goes on with a rate of 0, but the text is kept.
    const auto where = std::source_location::current();
    call.errorText.Set(kCreateInterfaceMessage, NDFREG_E_CREATE_IF, SourceFileName(where),
                       static_cast<int32_t>(where.line()));
    return record;
  }
  try {
    ado::RecordsetPtr rows = RatePeriod(call, *rates, taxKind, date);
    // No period for the kind and date is a normal result: the record goes back with its zeros.
    if (!rows || rows->IsEOF())
      return record;
    rows->MoveFirst();
    // A read that fails midway keeps the fields already set. Until reducedFlag is read it stays 0,
    // so RateFor answers the normal rate.
    record.kind = ShortValue(*rows, "NTaxRateKbn");
    record.rate = nuvtools::AmountValue(*rows, "NTaxRateRate");
    record.startDate = LongValue(*rows, "NTaxRateStartDate");
    record.endDate = LongValue(*rows, "NTaxRateEndDate");
    record.reducedFlag = ShortValue(*rows, "NTaxRateReducedTaxFlg");
    record.reducedRate = nuvtools::AmountValue(*rows, "NTaxRateReducedTaxRate");
  } catch (const com::ComError&) {
    // A failing query leaves the rate as read so far; its error information is dropped.
    com::SetErrorInfo(std::nullopt);
  }
  return record;
}

Currency TaxOfAmount(ReadCall& call, int32_t date, int16_t taxKind, int16_t taxIncluded,
                     Currency amount, int16_t reduced) {
  // Decided before the component is created, so an untaxed or zero amount needs no query and
  // cannot fail here.
  if (amount == Currency() || taxKind == 0)
    return Currency();
  auto rates = CreateComponent<components::ITableQueryFactory>(
      components::kClsidTaxRatePeriodComponent, call.errorText);
  const std::optional<framework::TaxRatePeriod> period =
      framework::ReadTaxRatePeriod(*rates, call.userContext, taxKind, date);
  if (!period)
    return Currency();
  // Both conditions are needed: a product that takes the reduced rate still pays the normal one in
  // a period whose flag is not 1.
  const Currency rate =
      period->reducedFlag == 1 && reduced != 0 ? period->reducedRate : period->rate;
  if (rate == Currency())
    return Currency();
  const Currency onePlusRate = Currency::Int(1) + rate;
  if (taxIncluded == 0)
    return amount * onePlusRate - amount;
  // Multiplying first matters because CURRENCY keeps four decimals. With rate 0.1 and amount 1100,
  // 110 ÷ 1.1 gives 100; dividing the rate first would leave 0.0909 and give 99.99.
  return (amount * rate) / onePlusRate;
}

Currency AddTaxToPrice(ReadCall& call, const PriceTaxTerms& terms, Currency price) {
  return price + RoundedTax(call, terms, 0, price);
}

Currency RemoveTaxFromPrice(ReadCall& call, const PriceTaxTerms& terms, Currency price) {
  return price - RoundedTax(call, terms, 1, price);
}

}  // namespace nuvndfregist
