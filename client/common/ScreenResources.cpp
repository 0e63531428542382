#include "client/common/ScreenResources.h"

#include <utility>

namespace nuvclient {

const ui::ResourceModule& MakeScreenResources(ScreenResourceParts parts) {
  auto* module = new ui::ResourceModule(parts.name);
  module->AddMenu(parts.menuId, std::move(parts.menu));
  if (!parts.accelerators.empty())
    module->AddAccelerators(parts.menuId, std::move(parts.accelerators));
  parts.addTables(*module);
  return *module;
}

}  // namespace nuvclient
