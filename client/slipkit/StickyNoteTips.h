// The sticky notes of the detail lines as the mouse finds them: a line with a note shows its
// mark in the "FUSEN" cell, and the note itself as a tooltip while the mouse rests on the mark.
// The view hands its mouse messages over before they are delivered; the screen tells which
// lines have a note and what it says.
//
// User-interface thread.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/com/Variant.h"
#include "platform/ui/ToolTipCtrl.h"
#include "platform/ui/Types.h"

namespace nuvclient {
class CNuvTbl2;
}

namespace slipkit {

class StickyNoteTips {
 public:
  static constexpr int32_t kNoRow = 200;
  // The note of line `row` when it has one.
  using NoteOf = std::function<std::optional<std::string>(int32_t row)>;

  StickyNoteTips(NoteOf noteOf, nuvclient::CNuvTbl2& grid)
      : noteOf_(std::move(noteOf)), grid_(grid) {}

  // The tooltip, made on `owner` (the view) as the form starts.
  void Create(ui::CWnd* owner);
  // The value of a line's "FUSEN" cell while it has a note: the note mark icon.
  static com::Variant MarkIcon();
  // The line whose note mark is under the mouse of `msg`; kNoRow when there is none. The mark of
  // the line whose list price cell is being edited does not count.
  int32_t FindFusenAt(const ui::MSG& msg) const;
  // A mouse message: over a note mark, its note shows; elsewhere a shown note hides.
  void Relay(const ui::MSG& msg);
  const ui::CToolTipCtrl& tip() const { return tip_; }

 private:
  NoteOf noteOf_;
  nuvclient::CNuvTbl2& grid_;
  ui::CToolTipCtrl tip_;
};

}  // namespace slipkit
