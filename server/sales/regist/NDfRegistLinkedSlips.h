// The order-received (or purchase order) and shipment slips a sales-side slip is linked to, read
// through their table components as the saving roads' steps read them: inside the calling
// method's business call, as rows to be updated (cursor, lock and options 3). Each answers a
// recordset, never null (empty when nothing matches); a failing component is a COM error.
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"
#include "platform/com/ComPtr.h"
#include "platform/com/Guid.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "server/sales/regist/NDfRegistFwd.h"

namespace nuvndfregist::regist {

// A slip table component's query factory and record writer, which the linked-slip steps read and
// write the slip's rows through.
struct SlipTables {
  com::ComPtr<components::ITableQueryFactory> query;
  com::ComPtr<components::IRecordWriter> writer;
};
// Both of `component` (NDFREG_E_CREATE_IF when either cannot be created).
SlipTables OpenSlipTables(const RegistCall& call, const com::CLSID& component);

// The lines (NJucd) of order `orderId` of kind `orderKind`, by line number.
ado::RecordsetPtr ReadOrderLines(const RegistCall& call, components::ITableQueryFactory& orders,
                                 int16_t orderKind, int32_t orderId);
// The header (NSykh) of shipment slip `shipmentId`: zero or one row.
ado::RecordsetPtr ReadShipmentHeader(const RegistCall& call,
                                     components::ITableQueryFactory& shipments, int32_t shipmentId);
// The lines (NSykd) of shipment slip `shipmentId`, by line number.
ado::RecordsetPtr ReadShipmentLines(const RegistCall& call,
                                    components::ITableQueryFactory& shipments, int32_t shipmentId);

}  // namespace nuvndfregist::regist
