// What nearly every part of a slip form takes of the split document: the slip store and the
// screen's message boxes. A part's context derives from it and lists only what is its own.
#pragma once

namespace slipkit {

class ScreenMessages;

template <class Store>
struct SlipPieces {
  Store& slip;
  const ScreenMessages& messages;
};

}  // namespace slipkit
