// The currency arithmetic on the order-received and shipment rows linked to a sales slip: what
// an order line still has outstanding (NJucdZan), what a shipment line still has in transit
// (NSykdSekisouGaku), an order line's amounts after its quantity changed, and an order header's
// totals. The operations read and update the current row they are given; they write no table.
//
// Rounding: round(x, d, s) is the tools library's rounding of x to d places by the mode of
// fraction setting s (framework::CCalcBaika::GetRoundMode); an amount of a quantity at a unit
// price is nuvtools::AmountOfQuantity under the setting itself.
//
// An amount in proportion to a quantity (amount × quantity ÷ reference quantity) is left
// unscaled when the reference quantity is 0: a line that carries an amount without a quantity
// keeps its amount, and no division by zero stops a registration. A new line amount so taken
// over still follows its quantity's sign (CalcLineAmount).
#include "server/sales/regist/NDfRegistLineAmounts.h"

#include <algorithm>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/Currency.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/NumericValues.h"
#include "platform/tools/Rounding.h"
#include "server/framework/CalcBaika.h"
#include "server/framework/FractionRounding.h"
#include "server/framework/OrderTotals.h"
#include "server/framework/PartnerSide.h"
#include "server/sales/common/SalesSlipKinds.h"
#include "server/sales/regist/NDfRegistCall.h"
#include "server/sales/regist/NDfRegistRounding.h"

namespace nuvndfregist::regist {
namespace {

using com::Currency;
using framework::CCalcBaika;
using framework::RoundByFraction;
using nuvtools::AmountValue;
using nuvtools::ShortValue;

// amount × quantity ÷ divisor; the amount itself when the divisor is 0.
Currency InProportion(Currency amount, Currency quantity, Currency divisor) {
  if (divisor == Currency())
    return amount;
  return nuvtools::CurrencyDivide(nuvtools::CurrencyMultiply(amount, quantity), divisor);
}

const Currency kAmountCap = Currency::Int(kMaxAmount);

}  // namespace

Currency CalcOrderLine(const RegistCall& call, const ado::Recordset& orderLine) {
  const int16_t orderKind = ShortValue(orderLine, "NJucdDkbn");
  const Currency sold = AmountValue(orderLine, "NJucdRuikei");
  const Currency shippedUnsold = AmountValue(orderLine, "NJucdHaraiRuikei");
  // An order received also counts what was shipped and not yet sold.
  const Currency delivered = orderKind == kOrderReceivedSlip ? shippedUnsold + sold : sold;
  if (delivered == Currency() || ShortValue(orderLine, "NJucdMkbn") != 0)
    return ShortValue(orderLine, "NJucdSumiFlg") == 0 ? AmountValue(orderLine, "NJucdKingaku")
                                                      : Currency();

  const Currency quantity = AmountValue(orderLine, "NJucdSuryo");
  const Currency remaining = quantity - delivered;
  const int16_t setting = GetCompanyRounding(call, orderKind);
  const Currency unitPrice = AmountValue(orderLine, "NJucdTanka");
  if (unitPrice == Currency())
    return RoundByFraction(
        InProportion(AmountValue(orderLine, "NJucdKingaku"), remaining, quantity), 0, setting);
  return nuvtools::AmountOfQuantity(remaining, unitPrice, setting);
}

Currency CalcShipmentLine(const RegistCall& call, const ado::Recordset& shipmentLine) {
  const Currency delivered =
      AmountValue(shipmentLine, "NSykdRuikei2") + AmountValue(shipmentLine, "NSykdRuikei");
  const Currency outerTax = AmountValue(shipmentLine, "NSykdSotozei");
  const Currency amount = AmountValue(shipmentLine, "NSykdKingaku");
  if (delivered == Currency() || ShortValue(shipmentLine, "NSykdMkbn") != 0)
    return ShortValue(shipmentLine, "NSykdSumiFlg") == 0 ? outerTax + amount : Currency();

  const Currency quantity = AmountValue(shipmentLine, "NSykdSuryo");
  const Currency remaining = quantity - delivered;
  const int16_t setting = GetCompanyRounding(call, ShortValue(shipmentLine, "NsykdDkbn"));
  const Currency taxPart = RoundByFraction(InProportion(outerTax, remaining, quantity), 0, setting);
  const Currency unitPrice = AmountValue(shipmentLine, "NSykdTanka");
  const Currency goodsPart =
      unitPrice == Currency()
          ? RoundByFraction(InProportion(amount, remaining, quantity), 0, setting)
          : nuvtools::AmountOfQuantity(remaining, unitPrice, setting);
  return goodsPart + taxPart;
}

Currency CalcLineAmount(const RegistCall& call, int16_t slipKind, Currency quantity,
                        Currency unitPrice, Currency referenceQuantity, Currency referenceAmount) {
  const int16_t setting = GetCompanyRounding(call, slipKind);
  Currency amount;
  if (unitPrice != Currency()) {
    amount = nuvtools::AmountOfQuantity(quantity, unitPrice, setting);
  } else if (referenceQuantity != Currency()) {
    amount = InProportion(referenceAmount, quantity, referenceQuantity);
  } else {
    // Nothing to scale by: the reference amount as it is, but in the quantity's direction, so
    // that a return line is never booked as a sale.
    const Currency size = referenceAmount < Currency() ? -referenceAmount : referenceAmount;
    amount = quantity < Currency() ? -size : quantity > Currency() ? size : referenceAmount;
  }
  return std::clamp(RoundByFraction(amount, 0, setting), -kAmountCap, kAmountCap);
}

void RecalcOrderAmounts(const RegistCall& call, int16_t slipKind, Currency referenceQuantity,
                        int32_t referenceDate, ado::Recordset& orderHeader,
                        ado::Recordset& orderLine) {
  const Currency quantity = AmountValue(orderLine, "NJucdSuryo");
  const auto rescale = [&](std::string_view priceColumn, std::string_view amountColumn) {
    orderLine.SetValue(
        amountColumn,
        com::Variant(CalcLineAmount(call, slipKind, quantity, AmountValue(orderLine, priceColumn),
                                    referenceQuantity, AmountValue(orderLine, amountColumn))));
  };
  rescale("NJucdTanka", "NJucdKingaku");
  if (slipKind != kOrderReceivedSlip) {
    orderLine.Update();
    return;
  }
  rescale("NJucdGentan", "NJucdGenka");
  rescale("NJucdBaitan", "NJucdBaika");

  const int16_t setting =
      GetPartnerRounding(call, framework::kCustomerSide,
                         nuvtools::LongValue(orderHeader, "NJuchLink1OldID"), referenceDate);
  const int16_t taxKind = ShortValue(orderLine, "NJucdTax");
  const int16_t included = ShortValue(orderLine, "NJucdKomi");
  const int16_t slipTax = ShortValue(orderHeader, "NJuchTax");
  const Currency amount = AmountValue(orderLine, "NJucdKingaku");
  const Currency tax =
      CCalcBaika::CalcTax(taxKind, included, amount, AmountValue(orderLine, "NJucdTaxRate"));
  const Currency roundedTax = RoundByFraction(tax, 0, setting);

  Currency outer, inner, remainder;
  if (included != 0) {
    inner = roundedTax;
  } else if (slipTax != 0) {
    outer = roundedTax;
    remainder = tax - roundedTax;
  }
  orderLine.SetValue("NJucdSotozei", com::Variant(outer));
  orderLine.SetValue("NJucdUchizei", com::Variant(inner));
  orderLine.SetValue("NJucdHasu", com::Variant(remainder));

  // The profit of a tax-inclusive line is taken against its cost without the purchase tax.
  const int16_t lineKind = ShortValue(orderLine, "NJucdMkbn");
  Currency cost = AmountValue(orderLine, "NJucdGenka");
  if (slipTax != 0 && (lineKind == 0 || lineKind == 1) && taxKind != 0 && included == 1) {
    const int decimals = framework::PriceDecimals(ShortValue(orderLine, "NJucdTketa"));
    cost -= RoundByFraction(
        CCalcBaika::CalcTax(taxKind, 1, cost, AmountValue(orderLine, "NJucdTaxRateShi")), decimals,
        setting);
  }
  Currency profit;
  if (lineKind == 0 || lineKind == 1) {
    profit = amount - inner - cost;
  } else if (lineKind == 3) {
    profit = amount - inner;
  }
  orderLine.SetValue("NJucdArari", com::Variant(profit));
  orderLine.Update();
}

void CalcOrderTotals(ado::Recordset& orderHeader, ado::Recordset& orderLines) {
  framework::OrderTotals totals = framework::SumOrderTotals(orderHeader, orderLines);
  const Currency total = totals.amount + totals.tax;
  if (total > kAmountCap || total < -kAmountCap) {
    // Out of range: the totals show the limit, keeping their sign (a large return must not read
    // as a large sale).
    totals = {total < Currency() ? -kAmountCap : kAmountCap, Currency(), Currency()};
  }
  framework::WriteOrderTotals(orderHeader, totals);
  orderLines.MoveFirst();
}

}  // namespace nuvndfregist::regist
