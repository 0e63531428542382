#include "server/shipment/read/NSykReadNavigation.h"

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/SlipInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/tools/NumericValues.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/shipment/common/ShipmentCall.h"

namespace nuvnsykregist::read {
namespace {

using components::IShipmentSlipNavigation;

// NSykhID of the first answered row; 0 without one.
int32_t FirstSlipId(const ado::RecordsetPtr& rows) {
  if (!rows)
    throw framework::ComFailure(com::E_POINTER, std::nullopt);
  if (rows->RecordCount() == 0)
    return 0;
  rows->MoveFirst();
  return nuvtools::LongValue(*rows, "NSykhID");
}

com::ComPtr<IShipmentSlipNavigation> Navigation(const ShipmentCall& call) {
  return call.Create<IShipmentSlipNavigation>(components::kClsidShipmentSlipTableComponent);
}

// The header rows of `kind` with `column` = `value`.
ado::RecordsetPtr HeadersWith(const ShipmentCall& call, int16_t kind, const char* column,
                              int32_t value) {
  const auto slips =
      call.Create<components::ITableQueryFactory>(components::kClsidShipmentSlipTableComponent);
  return framework::ComponentQuery::Rows(*slips, database::kTableNSykh)
      .Equal("NSykhDkbn", com::Variant(kind))
      .Equal(column, com::Variant(value))
      .Open(call.userContext, 3, 3, 1);
}

}  // namespace

int32_t GetLastSlipId(const ShipmentCall& call, int16_t kind) {
  ado::RecordsetPtr rows;
  framework::CheckComResult(Navigation(call)->GetLastSlip(call.userContext, kind, 3, 3, 1, rows));
  return FirstSlipId(rows);
}

int32_t GetPreviousSlipId(const ShipmentCall& call, int16_t kind, ado::Recordset* conditions) {
  ado::RecordsetPtr rows;
  framework::CheckComResult(
      Navigation(call)->GetPreviousSlip(call.userContext, kind, conditions, 3, 3, 1, rows));
  return FirstSlipId(rows);
}

int32_t GetNextSlipId(const ShipmentCall& call, int16_t kind, ado::Recordset* conditions) {
  ado::RecordsetPtr rows;
  framework::CheckComResult(
      Navigation(call)->GetNextSlip(call.userContext, kind, conditions, 3, 3, 1, rows));
  return FirstSlipId(rows);
}

int32_t GetLastSlipDate(const ShipmentCall& call, int16_t kind) {
  const int32_t last = GetLastSlipId(call, kind);
  // Always asked as a shipment slip: a last slip of another kind is not found.
  const ado::RecordsetPtr rows = HeadersWith(call, kShipmentSlip, "NSykhID", last);
  if (rows->RecordCount() == 0)
    return -1;
  rows->MoveFirst();
  return nuvtools::LongValue(*rows, "NSykhYmd1");
}

bool SlipNumberTaken(const ShipmentCall& call, int16_t kind, int32_t number) {
  const ado::RecordsetPtr rows = HeadersWith(call, kind, "NSykhDenno", number);
  return rows->RecordCount() != 0;
}

}  // namespace nuvnsykregist::read
