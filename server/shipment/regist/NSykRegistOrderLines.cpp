#include "server/shipment/regist/NSykRegistOrderLines.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/ado/AppendRow.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/database/TableNumbers.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/CurrencyMath.h"
#include "server/framework/BOHanCommon.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/FieldTables.h"
#include "server/shipment/common/NSykRegistBase.h"
#include "server/shipment/common/ShipmentCall.h"
#include "server/shipment/regist/NSykRegistOrderSlip.h"
#include "server/shipment/regist/NSykRegistRounding.h"
#include "server/shipment/regist/NSykRegistRows.h"

namespace nuvnsykregist::regist {

OrderLines::OrderLines(const ShipmentCall& call, int32_t orderId, bool openOnly)
    : call_(call),
      writer_(call.Create<components::IRecordWriter>(components::kClsidOrderSlipTableComponent)) {
  const auto tables =
      call.Create<components::ITableQueryFactory>(components::kClsidOrderSlipTableComponent);
  auto query = framework::ComponentQuery::Rows(*tables, database::kTableNJucd)
                   .Equal("NJucdDkbn", com::Variant(kOrderReceivedSlip))
                   .Equal("NJucdNHedID", com::Variant(orderId));
  if (openOnly)
    query.Equal("NJucdSumiFlg", com::Variant(int16_t{0}));
  const ado::RecordsetPtr read = query.SortBy("NJucdEda").Open(call.userContext, 3, 3, 3);
  if (!HasRows(*read))
    return;
  for (read->MoveFirst(); !read->IsEOF(); read->MoveNext()) {
    const int32_t id = Long(*read, "NJucdID");
    ids_.push_back(id);
    rows_.emplace(id, RowCopy(call, nuvschema::MakeNJucdRecordset, *read));
  }
}

ado::Recordset& OrderLines::Working(int32_t lineId) {
  auto found = working_.find(lineId);
  if (found == working_.end())
    found =
        working_.emplace(lineId, RowCopy(call_, nuvschema::MakeNJucdRecordset, *rows_.at(lineId)))
            .first;
  return *found->second;
}

void OrderLines::WriteBack(int32_t lineId, std::string_view programClass, int16_t vendorType) {
  ado::Recordset& line = Working(lineId);
  line.SetValue("NJucdProgramClass", com::Variant(std::string(programClass)));
  line.SetValue("NJucdVendorType", com::Variant(vendorType));
  line.Update();
  // The row as read takes the changes it is written with, so it stays the stored row: a later
  // write-back of the line writes only what changed since.
  framework::CBOHanCommon::SetFieldsByTable(call_.userContext, database::kTableNJucd,
                                            &framework::GetNJucdFieldTable, writer_.get(),
                                            rows_.at(lineId).get(), &line);
}

void OrderLines::Delete(int32_t lineId) {
  const ado::RecordsetPtr key = EmptyLayout(call_, nuvschema::MakeNJucdRecordset);
  key->AddNew();
  key->SetValue("NJucdID", com::Variant(lineId));
  key->Update();
  framework::CheckComResult(
      writer_->DeleteRecords(call_.userContext, database::kTableNJucd, key.get()));
}

namespace {

framework::ImageCaller Caller(const ShipmentCall& call) {
  return {call.userContext, call.base.errorText(), NSYKREG_E_CREATE_IF};
}

}  // namespace

OrderFollow::OrderFollow(const ShipmentCall& call, int32_t orderId)
    : call_(call),
      orderId_(orderId),
      backlog_(call.userContext, call.base.errorText(), NSYKREG_E_CREATE_IF),
      images_(Caller(call), orderId) {
  backlog_.Read(orderId);
}

void OrderFollow::Keep(int32_t shipmentId) {
  images_.Keep(framework::kShipmentImageColumn, shipmentId);
}

com::HRESULT OrderFollow::MoveBacklog(std::string_view programClass, int16_t vendorType) {
  return backlog_.Move(orderId_, programClass, vendorType);
}

bool RestoreOrderImages(const ShipmentCall& call, int32_t shipmentId) {
  return framework::RestoreOrderLineImages(
      Caller(call), framework::kShipmentImageColumn, shipmentId,
      [&](const ado::Recordset& line) { return CalcOrderRemainder(call, line); });
}

ado::RecordsetPtr ReadShipmentLines(const ShipmentCall& call, int32_t shipmentId) {
  const auto tables =
      call.Create<components::ITableQueryFactory>(components::kClsidShipmentSlipTableComponent);
  return framework::ComponentQuery::Rows(*tables, database::kTableNSykd)
      .Equal("NSykdNHedID", com::Variant(shipmentId))
      .SortBy("NSykdEda")
      .Open(call.userContext, 3, 3, 3);
}

ado::RecordsetPtr ReadOrderHeader(const ShipmentCall& call, int32_t orderId) {
  const auto tables =
      call.Create<components::ITableQueryFactory>(components::kClsidOrderSlipTableComponent);
  ado::RecordsetPtr header = framework::ComponentQuery::Rows(*tables, database::kTableNJuch)
                                 .Equal("NJuchDkbn", com::Variant(kOrderReceivedSlip))
                                 .Equal("NJuchID", com::Variant(orderId))
                                 .Open(call.userContext, 3, 3, 3);
  if (HasRows(*header))
    header->MoveFirst();
  return header;
}

void FinishOrderLine(ado::Recordset& line) {
  const bool sold = Money(line, "NJucdRuikei") != com::Currency();
  line.SetValue("NJucdSumiFlg", com::Variant(int16_t{1}));
  line.SetValue("NJucdSumiFlgType", com::Variant(static_cast<int16_t>(sold ? 2 : 25)));
  line.Update();
}

com::Currency OpenQuantity(const ado::Recordset& line) {
  return nuvtools::CurrencySubtract(
      nuvtools::CurrencySubtract(Money(line, "NJucdSuryo"), Money(line, "NJucdRuikei")),
      Money(line, "NJucdHaraiRuikei"));
}

void ReopenOrderLine(ado::Recordset& line) {
  line.SetValue("NJucdSumiFlg", com::Variant(int16_t{0}));
  line.SetValue("NJucdSumiFlgType", com::Variant(int16_t{0}));
  line.Update();
}

void AppendChange(ado::Recordset& changes, ado::Recordset& line, com::Currency moved) {
  // Every value is read before the row is added. Both rows have the order line's layout, so each
  // column is looked for at its own place first rather than by name.
  std::vector<std::pair<int32_t, com::Variant>> values;
  values.reserve(static_cast<size_t>(changes.FieldCount()));
  for (int32_t i = 0; i < changes.FieldCount(); ++i) {
    const int32_t source = ado::FieldIndexNear(line, changes.Field(i).name, i);
    if (source >= 0)
      values.emplace_back(i, line.GetValue(source));
  }
  ado::AppendRow(changes, [&](ado::Recordset& row) {
    for (const auto& [index, value] : values)
      row.SetValue(index, value);
  });
  changes.SetValue("NJucdSuryo", com::Variant(moved));
  changes.Update();
}

com::Currency InOrderDigits(const ado::Recordset& shipmentLine, com::Currency quantity,
                            const ado::Recordset& orderLine) {
  return ConvertQuantityDigits(quantity, Short(shipmentLine, "NSykdSketa"),
                               Short(orderLine, "NJucdSketa"));
}

}  // namespace nuvnsykregist::regist
