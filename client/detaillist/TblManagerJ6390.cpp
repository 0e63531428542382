#include "client/detaillist/TblManagerJ6390.h"

namespace j6390 {

bool CTblManagerJ6390::LoadLayout(const ui::ResourceModule& module) {
  return grid() != nullptr && grid()->LoadTable(&module, "IDR_TABLE_J6390");
}

void CTblManagerJ6390::SetHeaderCaptions() {
  SetExpansionCaptions({11, 12, 13, 21, 22, 23});
}

}  // namespace j6390
