#include "server/shipment/regist/NSykRegistOrderBook.h"

#include <string>

#include "platform/com/SameValue.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "server/framework/ComponentQuery.h"
#include "server/shipment/common/NSykRegistBase.h"
#include "server/shipment/common/ShipmentCall.h"
#include "server/shipment/regist/NSykRegistRows.h"

namespace nuvnsykregist::regist {
namespace {

// The call's rows of order `orderId`, emptied when they were another order's.
OrderRows& Book(const ShipmentCall& call, int32_t orderId) {
  OrderRows& rows = call.base.order();
  if (rows.orderId != orderId) {
    rows = OrderRows();
    rows.orderId = orderId;
  }
  return rows;
}

com::ComPtr<components::ITableQueryFactory> Orders(const ShipmentCall& call) {
  return call.Create<components::ITableQueryFactory>(components::kClsidOrderSlipTableComponent);
}

// Sets the fields of the current row of `from` on the current row of `into` (by name; a field
// `into` lacks is skipped). Both are mostly of the header's layout: each field is looked for at
// its own place first.
void SetRow(ado::Recordset& into, const ado::Recordset& from) {
  // Most fields hold what was written already: only the others are set.
  for (int32_t i = 0; i < from.FieldCount(); ++i) {
    const int32_t at = ado::FieldIndexNear(into, from.Field(i).name, i);
    if (at >= 0 && !com::SameValue(into.ValueRef(at), from.ValueRef(i)))
      into.SetValue(at, from.ValueRef(i));
  }
  into.Update();
}

}  // namespace

ado::Recordset& StoredOrderHeader(const ShipmentCall& call, int32_t orderId) {
  OrderRows& rows = Book(call, orderId);
  if (!rows.header) {
    rows.header = framework::ComponentQuery::Rows(*Orders(call), database::kTableNJuch)
                      .Equal("NJuchDkbn", com::Variant(kOrderReceivedSlip))
                      .Equal("NJuchID", com::Variant(orderId))
                      .Open(call.userContext, 3, 3, 3);
  }
  if (HasRows(*rows.header))
    rows.header->MoveFirst();
  return *rows.header;
}

ado::RecordsetPtr StoredOrderLines(const ShipmentCall& call, int32_t orderId) {
  OrderRows& rows = Book(call, orderId);
  if (!rows.lines) {
    framework::ComponentQuery query =
        framework::ComponentQuery::Rows(*Orders(call), database::kTableNJucd);
    query.Equal("NJucdDkbn", com::Variant(kOrderReceivedSlip))
        .Equal("NJucdNHedID", com::Variant(orderId))
        .SortBy("NJucdEda");
    if (rows.narrowLines) {
      // What the checks, the booking of a shipped quantity (the finished flags, the remainder,
      // the writers' stamps), the backlog and the write-back's key read.
      query.Columns({"NJucdID", "NJucdMkbn", "NJucdSumiFlg", "NJucdSumiFlgType", "NJucdSuryo",
                     "NJucdRuikei", "NJucdHaraiRuikei", "NJucdZan", "NJucdKingaku", "NJucdTanka",
                     "NJucdSketa", "NJucdProgramClass", "NJucdVendorType", "NJucdNSmsmOldID",
                     "NJucdNEmsSoOldID"});
    }
    rows.lines = query.Open(call.userContext, 3, 3, 3);
  }
  if (HasRows(*rows.lines))
    rows.lines->MoveFirst();
  return rows.lines;
}

void ReadNarrowOrderLines(const ShipmentCall& call, int32_t orderId) {
  OrderRows& rows = Book(call, orderId);
  if (!rows.lines)
    rows.narrowLines = true;
}

bool NarrowOrderLines(const ShipmentCall& call) {
  return call.base.order().narrowLines;
}

void ReadWholeOrderLines(const ShipmentCall& call) {
  OrderRows& rows = call.base.order();
  rows.lines = nullptr;
  rows.narrowLines = false;
}

void KeepWrittenHeader(const ShipmentCall& call, const ado::Recordset& header) {
  OrderRows& rows = call.base.order();
  if (rows.header && HasRows(*rows.header)) {
    rows.header->MoveFirst();
    SetRow(*rows.header, header);
  }
}

void ForgetOrderLines(const ShipmentCall& call) {
  OrderRows& rows = call.base.order();
  rows.lines = nullptr;
}

void ForgetOrder(const ShipmentCall& call) {
  call.base.order() = OrderRows();
}

}  // namespace nuvnsykregist::regist
