// The sticky notes of a slip screen's detail lines as the mouse finds them: a line with a note
// shows its mark in the "FUSEN" cell, and the note itself as a tooltip while the mouse rests on
// the mark. The view hands its mouse messages over before they are delivered.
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
  // The note of line `row` when it has one (its flag set), else nullopt.
  using NoteOf = std::function<std::optional<std::string>(int32_t row)>;

  StickyNoteTips(nuvclient::CNuvTbl2& grid, int32_t lines, NoteOf noteOf)
      : grid_(grid), lines_(lines), noteOf_(std::move(noteOf)) {}

  // The tooltip, made on `owner` (the view) as the form starts.
  void Create(ui::CWnd* owner);
  // The value of a line's "FUSEN" cell while it has a note: the note mark icon.
  static com::Variant MarkIcon();
  // The line whose note mark is under the mouse of `msg`; noRow() when there is none. The mark
  // of the line whose list price cell is being edited does not count.
  int32_t FindFusenAt(const ui::MSG& msg) const;
  int32_t noRow() const { return lines_; }
  // A mouse message: over a note mark, its note shows; elsewhere a shown note hides.
  void Relay(const ui::MSG& msg);
  const ui::CToolTipCtrl& tip() const { return tip_; }

 private:
  nuvclient::CNuvTbl2& grid_;
  int32_t lines_;
  NoteOf noteOf_;
  ui::CToolTipCtrl tip_;
};

}  // namespace slipkit
