/*
 * Turns the clerk's stored tab stops and defaults into the answers the shipment screen asks for.
 */
#include "client/shipment/InputItemSettings.h"

namespace j9460 {

InputItemSettings InputItemSettings::Load() {
  InputItemSettings s;
  nuvclient::CInputItemDlg::LoadConfig(nuvclient::CInputItemDlg::ShipmentTable(), s.tabStops_,
                                       s.defaults_);
  return s;
}

bool InputItemSettings::Stops(int32_t key) const {
  return key >= 0 && key < nuvclient::CInputItemDlg::kTabStops &&
         tabStops_[static_cast<size_t>(key)] == 1;
}

std::bitset<64> InputItemSettings::CellStops() const {
  std::bitset<64> stops;
  // The bit index is the key itself; bits from kTabStops upwards stay 0.
  for (int32_t k = 0; k < nuvclient::CInputItemDlg::kTabStops; ++k)
    stops[static_cast<size_t>(k)] = Stops(k);
  return stops;
}

int32_t InputItemSettings::GridLayout(bool project1) const {
  // Key 22 on and project 1 in use give 4 lines, neither gives 2.
  return 2 + (Stops(22) ? 1 : 0) + (project1 ? 1 : 0);
}

int16_t InputItemSettings::CostSource(int16_t current) const {
  const int32_t v = defaults_[4];
  return v >= 0 && v <= 3 ? static_cast<int16_t>(v) : current;
}

}  // namespace j9460
