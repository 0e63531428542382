// The client area of the import and export screen: a splitter of one row, the index pane of the
// side's functions in column 0 and the view of the picked function in column 1, and the switch of
// that view when the clerk picks another entry of the pane.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ui/Frame.h"
#include "platform/ui/Splitter.h"

namespace transfer {

class CJX500Doc;

// Lays out the frame's panes for the side (`programId` "JX500" or "PX500"): the pane lists the
// side's view table folder by folder, the view of folder 0, item 0 stands beside it. False when
// the splitter, the pane or the first view cannot be made.
bool LayOutPanes(ui::CFrameWnd& frame, ui::CSplitterWnd& splitter, CJX500Doc& doc,
                 std::string_view programId, ui::CCreateContext* context);

// What the index pane asked (nuvclient::CIndexWnd requests): 1 an item of the current folder,
// 5 a folder (its first item), 6 the input to the view. Picking the entry shown changes nothing.
// Answers 0.
int32_t SwitchFunctionView(CJX500Doc& doc, int32_t request, int32_t value);

// The view of `folder` and `item` of the document's table in place of the one in column 1; the
// document stays. False when the table has no such entry or the view cannot be made.
bool ReplaceRightPane(CJX500Doc& doc, int32_t folder, int32_t item);

}  // namespace transfer
