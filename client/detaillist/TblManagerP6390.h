// The grid of the purchase detail list (P6390, "仕入明細表"): its layout IDR_TABLE_P6390 and the
// captions of its expansion items (11, 12, 13, 31, 32, 33).
#pragma once

#include "client/detaillist/TblManager.h"

namespace j6390 {

class CTblManagerP6390 : public CTblManager {
 public:
  explicit CTblManagerP6390(const SlipClassTable* slipClasses) : CTblManager(slipClasses) {}

  bool LoadLayout(const ui::ResourceModule& module) override;
  void SetHeaderCaptions() override;

 protected:
  std::span<const ColumnBit> ColumnBits() const override;
  const char* DateKey() const override { return "SHIIREBI"; }
  const char* AmountKey() const override { return "KINGAKU"; }
  uint32_t CodeNameBit() const override { return 0x10; }
};

}  // namespace j6390
