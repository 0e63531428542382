/*
 * Works out a customer's unit price from the party's price and rate rows, the product master and
 * the tax convention of the slip. GetSalesUnitPrice picks a base price, converts its tax and last
 * hands it to ApplyPriceRate, so a rate and its rounding act on the converted price. An agreed
 * price goes through the tax step too but skips the rate.
 */
#include "server/sales/read/NDfReadSalesPrice.h"

#include <string_view>

#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/MasterInterfaces.h"
#include "platform/tools/CurrencyMath.h"
#include "schemagen/columns/masters.h"
#include "server/framework/ComponentQuery.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesRowValues.h"
#include "server/sales/read/NDfReadCall.h"
#include "server/sales/read/NDfReadDigitRules.h"
#include "server/sales/read/NDfReadPriceTax.h"
#include "server/sales/read/NDfReadProductLine.h"

namespace nuvndfregist {
namespace {

using com::Currency;
using nuvtools::AmountValue;

// The side code of the customers in the price and rate masters.
constexpr int16_t kCustomerSide = 2;

// The scale of a price of `digits` decimals in whole units of its last decimal.
int64_t ScaleOf(int16_t digits) {
  // Digits other than 1 and 2 scale by 1, so a rated price is then rounded to whole units.
  return digits == 1 ? 10 : digits == 2 ? 100 : 1;
}

// The scaled price at which a rated price becomes 0.
Currency RateLimit(int16_t digits, int16_t productKind) {
  // The limits are compared with the scaled price: at digits 1 the 10,000,000 counts tenths and so
  // means 1,000,000.0.
  if (digits == 0)
    return Currency::Int(productKind == 0 ? 1000000000 : 10000000000);
  if (digits == 1)
    return Currency::Int(10000000);
  return Currency::Int(100000000);
}

// amount ÷ 100 in whole units, halves away from zero, rounded once from the exact quotient.
Currency WholePercent(Currency amount) {
  // Dividing the raw value by 100 and the currency scale together leaves a single rounding.
  // Division truncates towards zero and the rest keeps the sign of the amount, hence a test for
  // either side: 12,350 gives 123 rest 50 and becomes 124, while -12,350 becomes -124.
  constexpr int64_t kDivisor = 100 * Currency::kScale;
  int64_t units = amount.raw() / kDivisor;
  const int64_t rest = amount.raw() % kDivisor;
  if (rest * 2 >= kDivisor)
    ++units;
  else if (rest * 2 <= -kDivisor)
    --units;
  return Currency::Int(units);
}

// The base price of a price rank, and whether it takes the purchase-side reduced flag.
Currency RankPrice(const ado::Recordset& master, int16_t rank) {
  if (rank == 0)
    return AmountValue(master, "NSmsmHyo");
  if (rank >= 1 && rank <= 5)
    return AmountValue(master, nuvschema::columns::kNSmsmPriceRanks[rank - 1]);
  if (rank == 6)
    return AmountValue(master, "NSmsmGen");
  // An unknown rank prices at 0, which stands unless a group rate later puts the standard price in
  // its place.
  return Currency();
}

}  // namespace

PartyPrices ReadPartyPrices(ProductLine& line, int16_t side, int32_t party) {
  // The price key comes from the result row and the rate group from the master row, so NSmsmOldID
  // must already be in the result.
  auto priceMaster = CreateComponent<components::IPriceMasterReader>(
      components::kClsidPriceMasterComponent, line.call.errorText);
  ado::RecordsetPtr prices;
  const com::HRESULT pricesRead = priceMaster->ReadPrices(
      side, party, LongValue(line.result, "NSmsmOldID"), line.referenceDate, prices);
  prices = framework::CheckedRows(pricesRead, prices);
  auto rateMaster = CreateComponent<components::IRateMasterReader>(
      components::kClsidRateMasterComponent, line.call.errorText);
  ado::RecordsetPtr rates;
  const com::HRESULT ratesRead = rateMaster->ReadRates(
      side, party, LongValue(line.master, "NSmsmKakeGroupOldID"), line.referenceDate, "", rates);
  rates = framework::CheckedRows(ratesRead, rates);
  return {prices, rates};
}

// The tax kind, the price digits and the product kind are read from the result row, which must be
// filled with them before this call.
Currency GetSalesUnitPrice(ProductLine& line, int16_t& flag) {
  const ado::Recordset& instruction = line.instruction;
  const int32_t party = LongValue(instruction, "NTmsmOldID");
  int16_t reduced = ShortValue(line.master, "NSmsmReducedTaxHan");

  const auto [prices, rates] = ReadPartyPrices(line, kCustomerSide, party);

  Currency price;
  bool fromPriceMaster = false;
  bool groupRate = false;
  int16_t rate = 0;
  if (!prices->IsEOF()) {
    prices->MoveFirst();
    const Currency agreed = AmountValue(*prices, "NPmsTanka");
    // An agreed price of 0 counts as no agreement, so rank and rate decide as if the row were
    // absent.
    if (agreed != Currency()) {
      fromPriceMaster = true;
      price = FitPriceDigits(line.result, agreed);
    }
  }
  if (!fromPriceMaster) {
    const int16_t rank = ShortValue(instruction, "Bno");
    price = RankPrice(line.master, rank);
    if (rank == 6)
      reduced = ShortValue(line.master, "NSmsmReducedTaxShi");
    if (!rates->IsEOF()) {
      rates->MoveFirst();
      rate = ShortValue(*rates, "KakeRate");
      groupRate = rate != 0;
    }
    if (groupRate)
      price = AmountValue(line.master, "NSmsmHyo");
  }

  const int16_t taxKind = ShortValue(line.result, "NSmsmTax");
  const PriceTaxTerms terms{LongValue(instruction, "NDfhYmd1"), ShortValue(instruction, "Hasu"),
                            taxKind, ShortValue(line.result, "NSmsmTketa"), reduced};
  // On this branch the caller's flag stays as it came in, even when tax is taken out of the price.
  if (ShortValue(instruction, "NDfhTax") == 0) {
    if (ShortValue(line.master, "NSmsmKomi") == 1)
      price = RemoveTaxFromPrice(line.call, terms, price);
  } else {
    const int16_t convention = taxKind == 0 ? 0 : ShortValue(instruction, "Kan");
    // The flag tells which convention the price is in now. Converting only when it differs, and
    // then switching it, keeps tax from being added or removed twice.
    if (convention == 1 && flag == 0) {
      price = AddTaxToPrice(line.call, terms, price);
      flag = 1;
    } else if (convention == 2 && flag == 1) {
      price = RemoveTaxFromPrice(line.call, terms, price);
      flag = 0;
    }
  }

  if (!fromPriceMaster) {
    price = ApplyPriceRate(price, groupRate ? rate : ShortValue(instruction, "Kake"),
                           ShortValue(line.result, "NSmsmMkbn"), terms.digits);
  }
  return price;
}

// Example at digits 1: 123.4 with rate 85 scales to 1,234, is rated to 104,890, rounds to 1,049
// whole tenths and returns 104.9.
Currency ApplyPriceRate(Currency price, int16_t rate, int16_t productKind, int16_t digits) {
  // Without a rate the price goes back as it came, neither rounded nor held against the limit.
  if (rate == 0)
    return price;
  // A price too large to scale or to rate lies beyond every limit: it becomes 0.
  Currency scaled;
  Currency rated;
  if (com::FAILED(nuvtools::TryCurrencyMultiply(price, Currency::Int(ScaleOf(digits)), scaled)) ||
      com::FAILED(nuvtools::TryCurrencyMultiply(scaled, Currency::Int(rate), rated)))
    return Currency();
  const Currency whole = WholePercent(rated);
  if (whole >= RateLimit(digits, productKind))
    return Currency();
  return whole / Currency::Int(ScaleOf(digits));
}

}  // namespace nuvndfregist
