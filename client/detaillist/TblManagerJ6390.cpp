#include "client/detaillist/TblManagerJ6390.h"

namespace j6390 {

bool CTblManagerJ6390::LoadLayout(const ui::ResourceModule& module) {
  return grid() != nullptr && grid()->LoadTable(&module, "IDR_TABLE_J6390");
}

void CTblManagerJ6390::SetHeaderCaptions() {
  SetExpansionCaptions({11, 12, 13, 21, 22, 23});
}

std::span<const CTblManager::ColumnBit> CTblManagerJ6390::ColumnBits() const {
  static constexpr ColumnBit kColumns[] = {{"COL_DENKU", 0x1},      {"COL_TANI", 0x80},
                                           {"COL_SITEM1", 0x4000},  {"COL_SITEM2", 0x8000},
                                           {"COL_SITEM3", 0x10000}, {"COL_UITEM1", 0x20000},
                                           {"COL_UITEM2", 0x40000}, {"COL_UITEM3", 0x80000}};
  return kColumns;
}

}  // namespace j6390
