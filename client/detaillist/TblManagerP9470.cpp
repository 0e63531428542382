#include "client/detaillist/TblManagerP9470.h"

namespace j6390 {

bool CTblManagerP9470::LoadLayout(const ui::ResourceModule& module) {
  return grid() != nullptr && grid()->LoadTable(&module, "IDR_TABLE_P9470");
}

void CTblManagerP9470::SetHeaderCaptions() {
  SetExpansionCaptions({11, 12, 13});
}

std::span<const CTblManager::ColumnBit> CTblManagerP9470::ColumnBits() const {
  static constexpr ColumnBit kColumns[] = {{"COL_TANI", 0x10}};
  return kColumns;
}

}  // namespace j6390
