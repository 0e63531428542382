// What nearly every part of a slip form takes of the split document: the slip store and the
// screen's message boxes. A part's context derives from it and lists only what is its own; the
// form window and the detail grid, which most parts take beside them, are declared here once.
#pragma once

namespace nuvclient {
class CNuvTbl2;
}
namespace ui {
class CWnd;
}

namespace slipkit {

class ScreenMessages;

template <class Store>
struct SlipPieces {
  Store& slip;
  const ScreenMessages& messages;
};

}  // namespace slipkit
