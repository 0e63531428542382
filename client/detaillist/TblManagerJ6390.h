// The grid of the sales detail list (J6390, "売上明細表"): its layout IDR_TABLE_J6390 and the
// captions of its expansion items (11, 12, 13, 21, 22, 23).
#pragma once

#include "client/detaillist/TblManager.h"

namespace j6390 {

class CTblManagerJ6390 : public CTblManager {
 public:
  explicit CTblManagerJ6390(const SlipClassTable* slipClasses) : CTblManager(slipClasses) {}

  bool LoadLayout(const ui::ResourceModule& module) override;
  void SetHeaderCaptions() override;

 protected:
  std::span<const ColumnBit> ColumnBits() const override;
  const char* DateKey() const override { return "URIAGEBI"; }
  const char* AmountKey() const override { return "URIAGE"; }
  uint32_t CodeNameBit() const override { return 0x20; }
};

}  // namespace j6390
