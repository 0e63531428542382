/*
 * Fills the tax flag and prices of one product row and commits it. Each side first asks for the
 * party's latest line, which is accepted or dropped as a whole, and then takes from it only what
 * the switches ask for; the masters supply the rest. The flag NSmsmKomi ties the steps together:
 * it is written with the price it describes, and later tax steps read it back from the row, so
 * their order matters.
 */
#include "server/sales/read/NDfReadLinePrices.h"

#include <optional>
#include <string>

#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/MasterInterfaces.h"
#include "platform/components/interfaces/SlipInterfaces.h"
#include "server/framework/ComponentQuery.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesRowValues.h"
#include "server/sales/read/NDfReadCall.h"
#include "server/sales/read/NDfReadCostPrice.h"
#include "server/sales/read/NDfReadDigitRules.h"
#include "server/sales/read/NDfReadPriceTax.h"
#include "server/sales/read/NDfReadProductLine.h"
#include "server/sales/read/NDfReadSalesPrice.h"

namespace nuvndfregist {
namespace {

using com::Currency;
using com::Variant;
using nuvtools::AmountValue;

// The sides of the latest lines, and the supplier side of the price and rate masters.
constexpr int16_t kSalesLines = 50;
constexpr int16_t kPurchaseLines = 10;
constexpr int16_t kSupplierSide = 0;
// The slip tax setting under which purchase prices carry no tax.
constexpr int16_t kTaxExempt = 5;

struct LatestLine {
  Currency price;
  Currency cost;
  int16_t flag = 0;
  Variant name;
};

// The party's latest line of the product when it fits; `flag` is the row's tax-included flag,
// which the line may replace.
std::optional<LatestLine> GetLastLinePrice(ProductLine& line, int16_t flag) {
  const ado::Recordset& instruction = line.instruction;
  const ado::Recordset& result = line.result;
  // For a product with tax kind 0 the party's convention does not count. It is taken as 0, and the
  // tests below then compare with the product's own flag.
  const int16_t convention =
      ShortValue(result, "NSmsmTax") != 0 ? ShortValue(instruction, "Kan") : int16_t{0};
  const int16_t side = IsSalesSideKind(line.kind) ? kSalesLines : kPurchaseLines;

  auto slips = CreateComponent<components::ISlipNumberSearch>(
      components::kClsidSalesSlipTableComponent, line.call.errorText);
  ado::RecordsetPtr lines;
  const com::HRESULT read = slips->ReadPartyProductLines(
      line.call.userContext, side, LongValue(instruction, "NTmsmOldID"),
      LongValue(result, "NSmsmOldID"), 0, 1, 3, 3, 1, lines);
  lines = framework::CheckedRows(read, lines);
  if (lines->IsEOF())
    return std::nullopt;
  lines->MoveFirst();
  const ado::Recordset& latest = *lines;
  const int16_t lineKind = ShortValue(latest, "NDfMkbn");
  // A stored price no longer fits once the product's digits, kind or tax kind have changed: one
  // kept with two decimals, for example, does not suit a product that now has none.
  if (ShortValue(latest, "NDfTketa") != ShortValue(result, "NSmsmTketa") ||
      lineKind != ShortValue(result, "NSmsmMkbn") ||
      ShortValue(latest, "NDfTax") != ShortValue(result, "NSmsmTax"))
    return std::nullopt;

  const int16_t slipTax = ShortValue(instruction, "NDfhTax");
  const int16_t lineSlipTax = ShortValue(latest, "NDfhTax");
  // Only crossing the boundary counts. For sales it lies between 0 and the rest, so settings 1 and
  // 2 match but 0 and 1 do not; for purchases it lies between 5 and the rest.
  const bool taxSettingDiffers = side == kSalesLines
                                     ? (lineSlipTax == 0) != (slipTax == 0)
                                     : (lineSlipTax == kTaxExempt) != (slipTax == kTaxExempt);
  if (taxSettingDiffers)
    return std::nullopt;

  const int16_t included = ShortValue(latest, "NDfKomi");
  // The latest line already follows the party's convention, so its flag replaces the row's. With
  // Kan 1 and a line flag of 1, the row becomes tax-included even if its flag was 0.
  if ((convention == 1 && included == 1) || (convention == 2 && included == 0)) {
    flag = included;
  } else if (side == kPurchaseLines && slipTax == kTaxExempt) {
    if (included != 0)
      return std::nullopt;
    flag = 0;
  } else {
    // Convention 1 with a line flag of 0 ends here: 1 is expected, 0 is found, and the line is
    // rejected. A line with tax kind 0 passes whatever its flag, and the row keeps its own.
    const int16_t expected = convention == 1   ? int16_t{1}
                             : convention == 2 ? int16_t{0}
                                               : ShortValue(result, "NSmsmKomi");
    if (included != expected && ShortValue(latest, "NDfTax") != 0)
      return std::nullopt;
  }

  LatestLine fit;
  fit.flag = flag;
  // Line kind 0 is priced per unit; for other kinds the line amount stands as the price.
  fit.price = AmountValue(latest, lineKind == 0 ? "NDfTanka" : "NDfKingaku");
  if (side == kSalesLines)
    fit.cost = AmountValue(latest, lineKind == 0 ? "NDfGentan" : "NDfGenka");
  fit.name = latest.GetValue("NDfMei");
  return fit;
}

PriceTaxTerms TermsOf(const ProductLine& line, std::string_view reducedColumn) {
  return {LongValue(line.instruction, "NDfhYmd1"), ShortValue(line.instruction, "Hasu"),
          ShortValue(line.result, "NSmsmTax"), ShortValue(line.result, "NSmsmTketa"),
          ShortValue(line.result, reducedColumn)};
}

// The highest standard price of the unit-price digits; none for digits other than 0 to 2.
std::optional<Currency> HighestStandardPrice(int16_t digits) {
  switch (digits) {
    case 0:
      return Currency::Int(999999999);
    case 1:
      return Currency::Text("99999999.9");
    case 2:
      return Currency::Text("999999.99");
    default:
      return std::nullopt;
  }
}

void SetStandardPrice(ProductLine& line) {
  Currency standard = AmountValue(line.master, "NSmsmHyo");
  if (ShortValue(line.result, "NSmsmTax") != 0) {
    const PriceTaxTerms terms = TermsOf(line, "NSmsmReducedTaxHan");
    const int16_t masterIncluded = ShortValue(line.master, "NSmsmKomi");
    const int16_t lineIncluded = ShortValue(line.result, "NSmsmKomi");
    // With slip tax 0 an included tax is removed whatever the line's flag says. Otherwise the
    // master's flag is compared with the line's: 1 against 0 removes tax, 0 against 1 adds it, and
    // equal flags leave the price alone.
    if (ShortValue(line.instruction, "NDfhTax") == 0) {
      if (masterIncluded == 1)
        standard = RemoveTaxFromPrice(line.call, terms, standard);
    } else if (lineIncluded == 0 && masterIncluded == 1) {
      standard = RemoveTaxFromPrice(line.call, terms, standard);
    } else if (lineIncluded == 1 && masterIncluded == 0) {
      standard = AddTaxToPrice(line.call, terms, standard);
    }
  }
  const auto highest = HighestStandardPrice(ShortValue(line.result, "NSmsmTketa"));
  // A price out of range becomes zero, not the limit: with two digits, 1,000,000.00 is stored as
  // 0. Digits without a limit skip the check.
  if (highest && (standard > *highest || standard < -*highest))
    standard = Currency();
  line.result.SetValue("NSmsmHyo", Variant(standard));
}

void WriteFlag(ProductLine& line, int16_t flag) {
  line.result.SetValue("NSmsmKomi", Variant(flag));
}

}  // namespace

void SetSalesLinePrices(ProductLine& line) {
  const ado::Recordset& instruction = line.instruction;
  const bool latestName = ShortValue(instruction, "Name") == 0;
  const bool latestPrice = ShortValue(instruction, "Tanka") == 0;
  const bool latestCost = ShortValue(instruction, "Genka") == 0;

  Currency price;
  Currency cost;
  std::optional<LatestLine> latest;
  if (latestName || latestPrice || latestCost)
    latest = GetLastLinePrice(line, ShortValue(line.result, "NSmsmKomi"));
  if (latest) {
    if (latestName)
      line.result.SetValue("ObjectName1", latest->name);
    if (latestPrice) {
      WriteFlag(line, latest->flag);
      price = latest->price;
    } else {
      int16_t flag = ShortValue(line.result, "NSmsmKomi");
      price = GetSalesUnitPrice(line, flag);
      WriteFlag(line, flag);
    }
    cost = latestCost ? latest->cost : GetCostPrice(line);
  } else {
    int16_t flag = ShortValue(line.result, "NSmsmKomi");
    price = GetSalesUnitPrice(line, flag);
    WriteFlag(line, flag);
    cost = GetCostPrice(line);
  }
  // Runs after the flag is written, because the standard price is fitted to the flag now in the
  // row.
  SetStandardPrice(line);
  line.result.SetValue("NSmsmBaika", Variant(price));
  line.result.SetValue("NSmsmGen", Variant(cost));
  line.result.Update();
}

namespace {

// The purchase prices as the slip takes tax: a tax-exempt slip takes them without tax, any
// other as the supplier's convention says (1 with tax, 2 without).
void FitPurchaseTax(ProductLine& line, const PriceTaxTerms& terms, Currency& price,
                    Currency& standard) {
  // This flag describes `price` as it comes in. Each conversion below rewrites it, so that the row
  // does not claim tax the price no longer holds.
  const int16_t flag = ShortValue(line.result, "NSmsmKomi");
  if (ShortValue(line.instruction, "NDfhTax") == kTaxExempt) {
    if (flag == 1) {
      price = RemoveTaxFromPrice(line.call, terms, price);
      standard = RemoveTaxFromPrice(line.call, terms, standard);
      WriteFlag(line, 0);
    }
  } else {
    const int16_t convention =
        terms.taxKind != 0 ? ShortValue(line.instruction, "Kan") : int16_t{0};
    if (convention == 1 && flag == 0) {
      price = AddTaxToPrice(line.call, terms, price);
      WriteFlag(line, 1);
    } else if (convention == 2 && flag == 1) {
      price = RemoveTaxFromPrice(line.call, terms, price);
      WriteFlag(line, 0);
    }
  }
}

}  // namespace

void SetPurchaseLinePrices(ProductLine& line) {
  const ado::Recordset& instruction = line.instruction;
  const int16_t nameSwitch = ShortValue(instruction, "Name");
  const int16_t priceSwitch = ShortValue(instruction, "Tanka");
  const int32_t party = LongValue(instruction, "NTmsmOldID");

  std::optional<LatestLine> latest;
  if (nameSwitch == 0 || priceSwitch == 0)
    latest = GetLastLinePrice(line, ShortValue(line.result, "NSmsmKomi"));

  const auto [prices, rates] = ReadPartyPrices(line, kSupplierSide, party);

  std::optional<Currency> agreed;
  if (!prices->IsEOF()) {
    prices->MoveFirst();
    // A zero in the price master counts as no agreed price; the price then falls back to
    // NSmsmStan, where the group rate can apply.
    const Currency value = AmountValue(*prices, "NPmsTanka");
    if (value != Currency())
      agreed = value;
  }
  const Currency masterPrice = AmountValue(line.master, "NSmsmStan");
  const auto fromMasters = [&] {
    return agreed ? FitPriceDigits(line.result, *agreed) : masterPrice;
  };

  Currency price;
  if (latest) {
    if (nameSwitch == 0)
      line.result.SetValue("ObjectName1", latest->name);
    if (priceSwitch == 0) {
      // Must precede FitPurchaseTax. With Kan 1, a latest price that includes tax would have it
      // added a second time if the row's flag were still 0.
      WriteFlag(line, latest->flag);
      price = latest->price;
    } else {
      price = fromMasters();
    }
  } else {
    price = fromMasters();
  }
  Currency standard = masterPrice;

  const PriceTaxTerms terms = TermsOf(line, "NSmsmReducedTaxShi");
  FitPurchaseTax(line, terms, price, standard);
  line.result.SetValue("NSmsmHyo", Variant(standard));

  // The group rate applies to the master price alone, after its tax has been fitted; a latest or
  // agreed price is left as it is. A rate of 0 changes nothing.
  if ((!latest || priceSwitch == 1) && !agreed && !rates->IsEOF()) {
    rates->MoveFirst();
    const int16_t rate = ShortValue(*rates, "KakeRate");
    if (rate != 0)
      price = ApplyPriceRate(price, rate, ShortValue(line.result, "NSmsmMkbn"), terms.digits);
  }
  line.result.SetValue("NSmsmBaika", Variant(price));
  line.result.SetValue("NSmsmGen", Variant(Currency()));
  line.result.Update();
}

}  // namespace nuvndfregist
