// Stock balances of a slip.
//
// Every call of a slip kind hands the whole slip to the stock component first: that is the stock
// of its goods lines. The order backlog is not moved here: it follows the order's lines through
// framework::OrderBacklog. The arrangement figures come on top, one delta row at a time:
// - kind 85, a purchase order made from an estimate (NJuchNMithID): each goods line adds its
//   quantity to NZmsHzan2.
// - kind 10, a purchase slip by arrangement (NDfhHoho 1) of an estimate (NDfhNMithID), reflected
//   or retired (condition class 1 or 9): each material line of the arrangement is consumed, by
//   its share of what the slip's first line receives (round up to the line's decimals), or, when
//   its planned quantity was changed by hand, all of it by the first purchase slip of the
//   estimate; the consumption goes to the material line's NJucdHaraiRuikei and out of its
//   NZmsZai2.
// - kind 10, reflected, receiving a purchase order made from an estimate: each goods line of its
//   own (one that takes over no order line) adds what it receives to NZmsZai2. A line that takes
//   over an order line counts through it: what it received is the order line's NJucdRuikei, from
//   which the order's arrangement figures follow (NDfRegistArrangementFigures.h), in the order
//   line's warehouse; a receipt beyond what was ordered raises the order line's quantity, so the
//   order holds no more than the estimate needs. Counted here by the slip's quantity against the
//   order line's state at the time, an insert and its delete would disagree as soon as the line
//   changed in between (the insert raising or cutting its quantity).
#include "server/sales/regist/NDfRegistStockBalance.h"

#include <cstdlib>

#include "platform/ado/AppendRow.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/SlipInterfaces.h"
#include "platform/components/interfaces/StockInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/NumericValues.h"
#include "platform/tools/Rounding.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/StepFailure.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesFailures.h"
#include "server/sales/common/SalesRowValues.h"
#include "server/sales/common/SalesSlipKinds.h"
#include "server/sales/regist/NDfRegistCall.h"
#include "server/sales/regist/NDfRegistOrderLinks.h"

namespace nuvndfregist::regist {
namespace {

using com::Currency;
using framework::ComponentQuery;
using nuvtools::AmountValue;

constexpr int16_t kByArrangement = 1;  // NDfhHoho of a purchase slip made by arrangement
constexpr int16_t kRetired = 9;        // condition class of a corrected slip's old version

class DeltaWriter {
 public:
  DeltaWriter(const RegistCall& call, int16_t stockSwitch)
      : call_(call),
        stock_(CreateComponent<components::IStockBalanceDelta>(
            components::kClsidStockBalanceComponent, call.errorText)),
        stockSwitch_(stockSwitch) {}

  // One delta row of a product in a warehouse; answers the component's result.
  com::HRESULT Apply(int32_t product, int32_t warehouse, Currency stock, Currency backlog) {
    ado::RecordsetPtr row;
    if (com::FAILED(nuvschema::MakeEmptyRecordset("NZmsNSmsmOldID", row)) || !row)
      framework::RaiseStep(call_.errorText, NDFREG_E_CREATE_SCHEMA, kCreateSchemaMessage);
    ado::AppendRow(*row, {{"NZmsNSmsmOldID", com::Variant(product)},
                          {"NZmsNEmsSoOldID", com::Variant(warehouse)},
                          {"NZmsZai2", com::Variant(stock)},
                          {"NZmsHzan2", com::Variant(backlog)}});
    row->MoveFirst();
    const com::HRESULT hr = stock_->ApplyDelta(row.get(), 0, stockSwitch_);
    framework::CheckComResult(hr);
    return hr;
  }

 private:
  const RegistCall& call_;
  com::ComPtr<components::IStockBalanceDelta> stock_;
  int16_t stockSwitch_;
};

// Purchase order made from an estimate: its goods lines are the arrangement's backlog.
com::HRESULT PurchaseOrderDeltas(DeltaWriter& deltas, ado::Recordset& header, ado::Recordset& lines,
                                 com::HRESULT result) {
  header.MoveFirst();
  if (LongValue(header, "NJuchNMithID") == 0 || !HasAnyRow(lines))
    return result;
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    if (ShortValue(lines, "NJucdMkbn") != 0)
      continue;
    result = deltas.Apply(LongValue(lines, "NJucdNSmsmOldID"), LongValue(lines, "NJucdNEmsSoOldID"),
                          Currency(), AmountValue(lines, "NJucdSuryo"));
  }
  lines.MoveFirst();
  return result;
}

// The arrangement's material lines consumed by a purchase slip of its estimate.
com::HRESULT ConsumeMaterials(const RegistCall& call, DeltaWriter& deltas, ado::Recordset& header,
                              ado::Recordset& details, int32_t estimateId, int16_t stockSwitch,
                              com::HRESULT result) {
  const auto arrangements = CreateComponent<components::ITableQueryFactory>(
      components::kClsidArrangementTableComponent, call.errorText);
  const ado::RecordsetPtr arrangement =
      ComponentQuery::Rows(*arrangements, database::kTableHanTehai)
          .Equal("HanTehaiID", com::Variant(estimateId))
          .Open(call.userContext, 3, 3, 3);
  if (!HasAnyRow(*arrangement))
    return result;
  arrangement->MoveFirst();
  const Currency arranged = AmountValue(*arrangement, "HanTehaiSuryo");

  const auto orders = CreateComponent<components::IOrderLineQuery>(
      components::kClsidOrderSlipTableComponent, call.errorText);
  components::QueryConditionsPtr query;
  framework::CheckComResult(orders->GetQuery(1, query));
  framework::CheckComResult(query->Equal("NJuchNMithID", com::Variant(estimateId)));
  framework::CheckComResult(query->Equal("NJucdMkbn", com::Variant(int16_t{0})));
  ado::RecordsetPtr materials;
  framework::CheckComResult(orders->Open(query.get(), call.userContext, 3, 3, 3, materials));
  if (!materials || !HasAnyRow(*materials))
    return result;

  details.MoveFirst();
  const Currency received = details.IsEOF() ? Currency() : AmountValue(details, "NDfSuryo");
  header.MoveFirst();
  const int32_t ownOldId = LongValue(header, "NDfhOldID");
  for (materials->MoveFirst(); !materials->IsEOF(); materials->MoveNext()) {
    const Currency perUnit = AmountValue(*materials, "NJucdSuryo3");
    const int decimals = ShortValue(*materials, "NJucdSketa");
    const Currency planned = AmountValue(*materials, "NJucdSuryo2");
    const Currency plan = nuvtools::RoundCurrency(nuvtools::CurrencyMultiply(arranged, perUnit),
                                                  decimals, nuvtools::kRoundUp);
    Currency consumed;
    if (planned != plan) {
      // A planned quantity changed by hand is consumed whole, by the estimate's one purchase slip.
      if (CountEstimateSlips(call, estimateId, ownOldId) != 0)
        continue;
      consumed = planned;
    } else {
      consumed = nuvtools::RoundCurrency(nuvtools::CurrencyMultiply(received, perUnit), decimals,
                                         nuvtools::kRoundUp);
    }
    AddOrderLineHaraiRuikei(call, LongValue(*materials, "NJucdID"),
                            stockSwitch != 0 ? consumed : -consumed, false);
    result = deltas.Apply(LongValue(*materials, "NJucdNSmsmOldID"),
                          LongValue(*materials, "NJucdNEmsSoOldID"), -consumed, Currency());
  }
  return result;
}

// Goods lines of their own of a reflected purchase slip that receives an estimate's purchase order.
com::HRESULT LineDeltas(DeltaWriter& deltas, ado::Recordset& details, com::HRESULT result) {
  if (!HasAnyRow(details))
    return result;
  for (details.MoveFirst(); !details.IsEOF(); details.MoveNext()) {
    if (ShortValue(details, "NDfMkbn") != 0 || ShortValue(details, "NDfKu") != 0 ||
        LongValue(details, "NDfNJucdID") != 0)
      continue;
    result = deltas.Apply(LongValue(details, "NDfNSmsmOldID"), LongValue(details, "NDfNEmsSoOldID"),
                          AmountValue(details, "NDfSuryo"), Currency());
  }
  details.MoveFirst();
  return result;
}

}  // namespace

com::HRESULT UpdateStockBalance(const RegistCall& call, int16_t slipKind, ado::Recordset& header,
                                ado::Recordset& details, std::string_view programClass,
                                int16_t vendorType, int16_t stockSwitch) {
  com::HRESULT result = com::S_OK;
  // The order backlog follows the order's own lines (framework::OrderBacklog, around each road
  // that changes them): rows of an order kind bring only their arrangement figures here.
  if (slipKind != kOrderReceivedSlip && slipKind != kPurchaseOrderSlip) {
    const auto slips = CreateComponent<components::IStockBalanceSlip>(
        components::kClsidStockBalanceComponent, call.errorText);
    result = slips->ApplySlip(slipKind, &header, &details, stockSwitch, std::string(programClass),
                              vendorType, std::string());
    framework::CheckComResult(result);
  }
  if (slipKind == kOrderReceivedSlip)
    return result;
  DeltaWriter deltas(call, stockSwitch);

  if (slipKind == kPurchaseOrderSlip)
    return PurchaseOrderDeltas(deltas, header, details, result);
  if (slipKind != kPurchaseSlip && slipKind != kGoodsIssueSlip)
    return result;

  // A goods issue slip moves no arrangement figure: only purchase slips go on.
  if (slipKind != kPurchaseSlip)
    return result;
  header.MoveFirst();
  const int32_t estimateId = LongValue(header, "NDfhNMithID");
  const int32_t orderId = LongValue(header, "NDfhNJuchID");
  const int16_t method = ShortValue(header, "NDfhHoho");
  const int16_t condition = ShortValue(header, "NDfhConditionClass");
  if (method == kByArrangement && estimateId != 0 && (condition == 1 || condition == kRetired))
    result = ConsumeMaterials(call, deltas, header, details, estimateId, stockSwitch, result);

  Currency unusedQuantity;
  int32_t unusedEstimate = 0;
  if (condition == 1 &&
      FindEstimateLink(call, slipKind, orderId, estimateId, unusedQuantity, unusedEstimate) == 1)
    result = LineDeltas(deltas, details, result);
  header.MoveFirst();
  return result;
}

bool CountsStoredSlip(int16_t slipKind, ado::Recordset& header) {
  if (slipKind != kPurchaseSlip)
    return false;
  header.MoveFirst();
  return ShortValue(header, "NDfhHoho") == kByArrangement && LongValue(header, "NDfhNMithID") != 0;
}

com::HRESULT ApplyArrangementDelta(const RegistCall& call, int32_t product, int32_t warehouse,
                                   Currency stock, Currency backlog, int16_t stockSwitch) {
  DeltaWriter deltas(call, stockSwitch);
  return deltas.Apply(product, warehouse, stock, backlog);
}

int16_t FindEstimateLink(const RegistCall& call, int16_t slipKind, int32_t orderId,
                         int32_t sourceOldId, Currency& quantity, int32_t& estimateId) {
  quantity = Currency();
  if ((slipKind != kPurchaseSlip && slipKind != kGoodsIssueSlip) ||
      (orderId == 0 && sourceOldId == 0))
    return 0;
  if (slipKind == kPurchaseSlip) {
    const auto orders = CreateComponent<components::ITableQueryFactory>(
        components::kClsidOrderSlipTableComponent, call.errorText);
    const int32_t count = ComponentQuery::Count(*orders, database::kTableNJuch)
                              .Equal("NJuchID", com::Variant(orderId))
                              .Equal("NJuchDkbn", com::Variant(kPurchaseOrderSlip))
                              .NotEqual("NJuchNMithID", com::Variant(int32_t{0}))
                              .OpenCount(call.userContext, 3, 3, 3);
    return count != 0 ? 1 : 0;
  }
  const auto slips = CreateComponent<components::ITableQueryFactory>(
      components::kClsidSalesSlipTableComponent, call.errorText);
  const ado::RecordsetPtr source = ComponentQuery::Rows(*slips, database::kTableNDfh)
                                       .Equal("NDfhOldID", com::Variant(sourceOldId))
                                       .Equal("NDfhDkbn", com::Variant(kPurchaseSlip))
                                       .OneOf("NDfhConditionClass", com::Variant(int16_t{1}))
                                       .OneOf("NDfhConditionClass", com::Variant(int16_t{0}))
                                       .Open(call.userContext, 3, 3, 3);
  if (!HasAnyRow(*source))
    return 0;
  source->MoveFirst();
  if (LongValue(*source, "NDfhNMithID") == 0)
    return 0;
  estimateId = LongValue(*source, "NDfhNMithID");
  const ado::RecordsetPtr line = ComponentQuery::Rows(*slips, database::kTableNDf)
                                     .Equal("NDfDkbn", com::Variant(kPurchaseSlip))
                                     .Equal("NDfNHedID", source->GetValue("NDfhID"))
                                     .Equal("NDfMkbn", com::Variant(int16_t{0}))
                                     .Open(call.userContext, 3, 3, 3);
  if (HasAnyRow(*line)) {
    line->MoveFirst();
    quantity = AmountValue(*line, "NDfSuryo");
  }
  return 1;
}

int32_t CountEstimateSlips(const RegistCall& call, int32_t estimateId, int32_t ownOldId) {
  const auto slips = CreateComponent<components::ITableQueryFactory>(
      components::kClsidSalesSlipTableComponent, call.errorText);
  int32_t total = 0;
  for (const int32_t table : {database::kTableNDfh, database::kTableOldNDfh}) {
    total += ComponentQuery::Count(*slips, table)
                 .Equal("NDfhDkbn", com::Variant(kPurchaseSlip))
                 .Equal("NDfhConditionClass", com::Variant(int16_t{1}))
                 .Equal("NDfhNMithID", com::Variant(estimateId))
                 .NotEqual("NDfhOldID", com::Variant(ownOldId))
                 .OpenCount(call.userContext, 3, 3, 1);
  }
  if (ownOldId == 0 && total > 0)
    --total;
  return total;
}

}  // namespace nuvndfregist::regist
