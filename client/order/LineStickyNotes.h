// The sticky notes of the detail lines (フセン): the command arms the form, the next grid event
// on a line opens that line's note in the sticky-note dialog, and a note set or removed on a
// line of a stored slip goes to the order server at once. The note shows as a tooltip over its
// mark.
#pragma once

#include <cstdint>

#include "client/slipkit/FormTypes.h"
#include "client/slipkit/StickyNoteTips.h"
#include "platform/ui/Types.h"

namespace ui {
class CWnd;
class CFont;
}  // namespace ui

namespace slipkit {
class ScreenMessages;
}

namespace j5240 {

class OrderSlip;
class LineInput;
struct ViewState;

class LineStickyNotes {
 public:
  static constexpr ui::UINT kCmdSticky = 32783;
  // The note of a stored line could not be written to the server.
  static constexpr int32_t kUpdateFailed = 446;

  LineStickyNotes(OrderSlip& slip, const slipkit::ScreenMessages& messages, LineInput& lineInput,
                  ViewState& state, nuvclient::CNuvTbl2& grid);

  // The tooltip made on the view as the form starts.
  void Create(ui::CWnd* view) { tips_.Create(view); }
  // The command: the next grid event on a line opens its note (a second command disarms).
  void OnStickyCommand();
  // A grid event (the cursor moved, a click) on `row`, -1 for none: an armed form opens the
  // line's note once, whether or not a line was hit.
  void OnGridEvent(int32_t row, const ui::CFont& font);
  // The dialog for line `row`; the note set, removed or left as the clerk says.
  void EditLineStickyNote(int32_t row, const ui::CFont& font);
  // A mouse message for the tooltip.
  void Relay(const ui::MSG& msg) { tips_.Relay(msg); }

 private:
  OrderSlip& slip_;
  const slipkit::ScreenMessages& messages_;
  LineInput& lineInput_;
  ViewState& s_;
  nuvclient::CNuvTbl2& grid_;
  slipkit::StickyNoteTips tips_;
};

}  // namespace j5240
