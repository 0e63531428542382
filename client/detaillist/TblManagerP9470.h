// The grid of the shipment detail list (P9470, "出荷明細表"): its layout IDR_TABLE_P9470 and the
// captions of its expansion items (11, 12, 13).
#pragma once

#include "client/detaillist/TblManager.h"

namespace j6390 {

class CTblManagerP9470 : public CTblManager {
 public:
  CTblManagerP9470() : CTblManager(nullptr) {}

  bool LoadLayout(const ui::ResourceModule& module) override;
  void SetHeaderCaptions() override;

 protected:
  std::span<const ColumnBit> ColumnBits() const override;
  const char* DateKey() const override { return "SYUKKABI"; }
  const char* AmountKey() const override { return ""; }
  uint32_t CodeNameBit() const override { return 0x4; }
  bool HasSlipClass() const override { return false; }
  const char* PriceKey() const override { return ""; }
};

}  // namespace j6390
