#include "server/shipment/regist/NSykRegistOrderSlip.h"

#include <span>
#include <string>

#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/Rounding.h"
#include "platform/tools/RowColumn.h"
#include "server/framework/BOHanCommon.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/FieldTables.h"
#include "server/framework/FractionRounding.h"
#include "server/framework/OrderTotals.h"
#include "server/shipment/common/NSykCalcBaika.h"
#include "server/shipment/common/NSykRegistBase.h"
#include "server/shipment/common/ShipmentCall.h"
#include "server/shipment/regist/NSykRegistOrderBook.h"
#include "server/shipment/regist/NSykRegistOrderLineColumns.h"
#include "server/shipment/regist/NSykRegistRounding.h"
#include "server/shipment/regist/NSykRegistRows.h"

namespace nuvnsykregist::regist {
namespace {

using com::Currency;
using nuvtools::CurrencyAdd;
using nuvtools::CurrencySubtract;

const Currency kTotalCap = Currency::Int(CCalcBaika::kMaxAmount);

Currency Whole(Currency value, int16_t fractionSetting) {
  return framework::RoundByFraction(value, 0, fractionSetting);
}

// The tax split of the line's new amount (steps of the order line's recomputation).
void SplitTax(ado::Recordset& line, const ado::Recordset& orderHeader, int16_t customerFraction) {
  const int16_t included = Short(line, "NJucdKomi");
  const Currency tax = CCalcBaika::CalcTax(
      Short(line, "NJucdTax"), included, Money(line, "NJucdKingaku"), Money(line, "NJucdTaxRate"));
  const Currency rounded = Whole(tax, customerFraction);
  Currency outside, inside, remainder;
  if (included != 0) {
    inside = rounded;
  } else if (Short(orderHeader, "NJuchTax") != 0) {
    outside = rounded;
    remainder = CurrencySubtract(tax, rounded);
  }
  line.SetValue("NJucdSotozei", com::Variant(outside));
  line.SetValue("NJucdUchizei", com::Variant(inside));
  line.SetValue("NJucdHasu", com::Variant(remainder));
}

Currency GrossProfit(const ado::Recordset& line, const ado::Recordset& orderHeader,
                     int16_t customerFraction) {
  const int16_t lineKind = Short(line, "NJucdMkbn");
  Currency cost = Money(line, "NJucdGenka");
  const int16_t taxKind = Short(line, "NJucdTax");
  if (Short(orderHeader, "NJuchTax") != 0 && (lineKind == 0 || lineKind == 1) && taxKind != 0 &&
      Short(line, "NJucdKomi") == 1) {
    cost = CCalcBaika::CalcRoundedTax(customerFraction, taxKind, Short(line, "NJucdTketa"),
                                      Money(line, "NJucdTaxRateShi"), cost);
  }
  const Currency net = CurrencySubtract(Money(line, "NJucdKingaku"), Money(line, "NJucdUchizei"));
  if (lineKind == 0 || lineKind == 1)
    return CurrencySubtract(net, cost);
  return lineKind == 3 ? net : Currency();
}

}  // namespace

Currency CalcOrderRemainder(const ShipmentCall& call, const ado::Recordset& line) {
  return CalcOrderRemainder(call, line, OrderLineColumns::Found(line));
}

Currency CalcOrderRemainder(const ShipmentCall& call, const ado::Recordset& line,
                            const OrderLineColumns::Found& c) {
  // The line's values fetched once: the road works this out for every line it moves.
  const std::span<const com::Variant> values = line.RowValues();
  const Currency byShipment = c.shipped.Amount(line, values);
  const Currency bySales = c.sold.Amount(line, values);
  const bool done = c.finished.Short(line, values) != 0;
  const Currency amount = c.amount.Amount(line, values);
  if (CurrencyAdd(byShipment, bySales) == Currency())
    return done ? Currency() : amount;
  if (done)
    return Currency();
  const Currency ordered = c.ordered.Amount(line, values);
  const Currency open = CurrencySubtract(CurrencySubtract(ordered, bySales), byShipment);
  const int16_t fraction = call.base.GetCompanyRounding();
  const Currency unitPrice = c.unitPrice.Amount(line, values);
  if (unitPrice != Currency())
    return nuvtools::AmountOfQuantity(open, unitPrice, fraction);
  // Nothing to prorate by: the line keeps its amount.
  if (ordered == Currency())
    return amount;
  return Whole(nuvtools::CurrencyDivide(nuvtools::CurrencyMultiply(amount, open), ordered),
               fraction);
}

void RecalcOrderAmounts(const ShipmentCall& call, Currency oldQuantity, int32_t referenceDate,
                        const ado::Recordset& orderHeader, ado::Recordset& line) {
  const Currency quantity = Money(line, "NJucdSuryo");
  // CalcAmount keeps the old value when the old quantity is 0: nothing to prorate by.
  const auto amountOf = [&](std::string_view unit, std::string_view column) {
    return call.base.CalcAmount(kOrderReceivedSlip, quantity, Money(line, unit), oldQuantity,
                                Money(line, column));
  };
  line.SetValue("NJucdKingaku", com::Variant(amountOf("NJucdTanka", "NJucdKingaku")));
  line.SetValue("NJucdGenka", com::Variant(amountOf("NJucdGentan", "NJucdGenka")));
  line.SetValue("NJucdBaika", com::Variant(amountOf("NJucdBaitan", "NJucdBaika")));
  const int16_t customerFraction =
      GetCustomerRounding(call, Long(orderHeader, "NJuchLink1OldID"), referenceDate);
  SplitTax(line, orderHeader, customerFraction);
  line.SetValue("NJucdArari", com::Variant(GrossProfit(line, orderHeader, customerFraction)));
  line.Update();
}

void RecalcOrderTotals(const ShipmentCall& /*call*/, ado::Recordset& orderHeader,
                       ado::Recordset& orderLines) {
  // The order's header totals are what its lines give, as every server writing an order keeps
  // them (framework/OrderTotals.h): worked out from the lines' amounts and rates instead, they
  // would disagree with the order's tax lines, and a shipment's delete would not give the header
  // back what it was.
  framework::OrderTotals totals = framework::SumOrderTotals(orderHeader, orderLines);
  const Currency total = CurrencyAdd(totals.amount, totals.tax);
  if (total > kTotalCap || total < -kTotalCap) {
    // Past what the header can carry: the limit, with the sign of the total (a return stays a
    // return), and no tax.
    totals = {total < Currency() ? -kTotalCap : kTotalCap, Currency(), Currency()};
  }
  framework::WriteOrderTotals(orderHeader, totals);
}

void UpdateOrderSlip(const ShipmentCall& call, std::string_view programClass, int16_t vendorType,
                     bool recomputeTotals, int32_t orderId, ado::Recordset& headerOut) {
  const auto writer =
      call.Create<components::IRecordWriter>(components::kClsidOrderSlipTableComponent);
  ado::Recordset& header = StoredOrderHeader(call, orderId);
  if (header.IsBOF() || header.IsEOF())
    return;
  AppendCopy(headerOut, header);
  const ado::RecordsetPtr lines = StoredOrderLines(call, orderId);
  if (!HasRows(*lines)) {
    const ado::RecordsetPtr key = EmptyLayout(call, nuvschema::MakeNJuchRecordset);
    key->AddNew();
    key->SetValue("NJuchID", com::Variant(orderId));
    key->Update();
    framework::CheckComResult(
        writer->DeleteRecords(call.userContext, database::kTableNJuch, key.get()));
    ForgetOrder(call);
    return;
  }
  bool allDone = true;
  const nuvtools::RowColumn kind(*lines, "NJucdMkbn");
  const nuvtools::RowColumn finished(*lines, "NJucdSumiFlg");
  for (lines->MoveFirst(); !lines->IsEOF() && allDone; lines->MoveNext()) {
    if (kind.Short(*lines) != kTaxLine && finished.Short(*lines) == 0)
      allDone = false;
  }
  headerOut.SetValue("NJuchDenku", com::Variant(static_cast<int16_t>(allDone ? 1 : 0)));
  headerOut.SetValue("NJuchProgramClass", com::Variant(std::string(programClass)));
  headerOut.SetValue("NJuchVendorType", com::Variant(vendorType));
  headerOut.Update();
  if (recomputeTotals)
    RecalcOrderTotals(call, headerOut, *lines);
  // The header as the road leaves it is on its own row of headerOut, in the header's layout:
  // the field table takes it from there.
  const ado::RecordsetPtr asRead = RowCopy(call, nuvschema::MakeNJuchRecordset, header);
  framework::CBOHanCommon::SetFieldsByTable(call.userContext, database::kTableNJuch,
                                            &framework::GetNJuchFieldTable, writer.get(),
                                            asRead.get(), &headerOut);
  asRead->MoveFirst();
  KeepWrittenHeader(call, *asRead);
}

}  // namespace nuvnsykregist::regist
