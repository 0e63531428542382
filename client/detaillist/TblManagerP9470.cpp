#include "client/detaillist/TblManagerP9470.h"

namespace j6390 {

bool CTblManagerP9470::LoadLayout(const ui::ResourceModule& module) {
  return grid() != nullptr && grid()->LoadTable(&module, "IDR_TABLE_P9470");
}

void CTblManagerP9470::SetHeaderCaptions() {
  SetExpansionCaptions({11, 12, 13});
}

}  // namespace j6390
