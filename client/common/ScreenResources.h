// A screen plug-in's resource module: its menu and accelerators under the menu id and the tables
// its build made from the layout files. Made once by the screen's Resources() and kept for the
// process: the library is never unloaded while screens are open.
#pragma once

#include "platform/ui/Resources.h"

namespace nuvclient {

struct ScreenResourceParts {
  const char* name;  // the module's, as the host asks for it ("J5240")
  ui::UINT menuId;
  ui::MenuResource menu;
  ui::AcceleratorTable accelerators;  // none added when empty
  void (*addTables)(ui::ResourceModule&);
};

const ui::ResourceModule& MakeScreenResources(ScreenResourceParts parts);

}  // namespace nuvclient
