// The grid of the shipment detail list (P9470, "出荷明細表"): the sales grid's rules over its
// own layout IDR_TABLE_P9470, without slip kinds, tax, cost or expansion items; it never
// blanks a cell by detail kind.
#pragma once

#include "client/detaillist/TblManager.h"

namespace j6390 {

class CTblManagerP9470 : public CTblManager {
 public:
  CTblManagerP9470() : CTblManager(nullptr) {}

  bool LoadLayout(const ui::ResourceModule& module) override;
  void SetHeaderCaptions(int16_t nameKind, const std::array<std::string, 3>& projectNames) override;
  std::string GetSlipKindName(int16_t) const override { return {}; }
  void SetRow(int32_t gridRow, const CNDfDetailRow& row, int32_t previousSlipId,
              uint32_t displayFlags, uint32_t secondFlags, int16_t gotoType,
              int16_t nameKind) override;

 protected:
  std::span<const ColumnBit> ColumnBits() const override;
};

}  // namespace j6390
