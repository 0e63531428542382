#include "client/detaillist/TblManagerP6390.h"

namespace j6390 {

bool CTblManagerP6390::LoadLayout(const ui::ResourceModule& module) {
  return grid() != nullptr && grid()->LoadTable(&module, "IDR_TABLE_P6390");
}

void CTblManagerP6390::SetHeaderCaptions() {
  SetExpansionCaptions({11, 12, 13, 31, 32, 33});
}

std::span<const CTblManager::ColumnBit> CTblManagerP6390::ColumnBits() const {
  static constexpr ColumnBit kColumns[] = {{"COL_DENKU", 0x1},      {"COL_TANI", 0x400},
                                           {"COL_SITEM1", 0x8000},  {"COL_SITEM2", 0x10000},
                                           {"COL_SITEM3", 0x20000}, {"COL_UITEM1", 0x40000},
                                           {"COL_UITEM2", 0x80000}, {"COL_UITEM3", 0x100000}};
  return kColumns;
}

}  // namespace j6390
