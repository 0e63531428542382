#include "platform/components/tables/ShipmentSlipTableComponent.h"

#include "platform/components/tables/ShipmentSlipNavigation.h"

namespace components {

HRESULT ShipmentSlipTableComponent::GetLastSlip(const std::string& /*userContext*/, int16_t kind,
                                                int32_t /*cursor*/, int32_t /*lock*/,
                                                int32_t /*options*/, ado::RecordsetPtr& rows) {
  rows = nullptr;
  return ComponentCall::Run(kInfo, IShipmentSlipNavigation::kIid, [&] {
    rows = ShipmentSlipNavigation::Last(kind);
    return com::S_OK;
  });
}

HRESULT ShipmentSlipTableComponent::GetPreviousSlip(const std::string& /*userContext*/,
                                                    int16_t kind, ado::Recordset* conditions,
                                                    int32_t /*cursor*/, int32_t /*lock*/,
                                                    int32_t /*options*/, ado::RecordsetPtr& rows) {
  return Neighbour(kind, conditions, false, rows);
}

HRESULT ShipmentSlipTableComponent::GetNextSlip(const std::string& /*userContext*/, int16_t kind,
                                                ado::Recordset* conditions, int32_t /*cursor*/,
                                                int32_t /*lock*/, int32_t /*options*/,
                                                ado::RecordsetPtr& rows) {
  return Neighbour(kind, conditions, true, rows);
}

HRESULT ShipmentSlipTableComponent::Neighbour(int16_t kind, ado::Recordset* conditions,
                                              bool forward, ado::RecordsetPtr& rows) {
  rows = nullptr;
  return ComponentCall::Run(kInfo, IShipmentSlipNavigation::kIid, [&] {
    if (conditions == nullptr || conditions->IsBOF() || conditions->IsEOF())
      ThrowFailure(com::E_POINTER, "No navigation condition row");
    rows = ShipmentSlipNavigation::Neighbour(kind, *conditions, forward);
    return com::S_OK;
  });
}

}  // namespace components
