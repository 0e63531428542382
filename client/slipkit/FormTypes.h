// The form window and the detail grid, declared once for the slip screens' part contexts, which
// hold references to them and need no more of either.
#pragma once

namespace nuvclient {
class CNuvTbl2;
}
namespace ui {
class CWnd;
}
