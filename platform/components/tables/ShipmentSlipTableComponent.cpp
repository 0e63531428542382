/*
 * Hands the two reads of stored shipment slips straight to ShipmentSlipNavigation; the base
 * SlipNavigationMethods calls them, after checking the condition row in the case of a neighbour
 * search.
 */
#include "platform/components/tables/ShipmentSlipTableComponent.h"

#include "platform/components/tables/ShipmentSlipNavigation.h"

namespace components {

ado::RecordsetPtr ShipmentSlipTableComponent::LastSlips(int16_t kind) {
  return ShipmentSlipNavigation::Last(kind);
}

ado::RecordsetPtr ShipmentSlipTableComponent::NeighbourSlips(int16_t kind,
                                                             const ado::Recordset& conditions,
                                                             bool forward) {
  return ShipmentSlipNavigation::Neighbour(kind, conditions, forward);
}

}  // namespace components
