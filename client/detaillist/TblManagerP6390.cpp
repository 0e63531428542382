#include "client/detaillist/TblManagerP6390.h"

namespace j6390 {

bool CTblManagerP6390::LoadLayout(const ui::ResourceModule& module) {
  return grid() != nullptr && grid()->LoadTable(&module, "IDR_TABLE_P6390");
}

void CTblManagerP6390::SetHeaderCaptions() {
  SetExpansionCaptions({11, 12, 13, 31, 32, 33});
}

}  // namespace j6390
