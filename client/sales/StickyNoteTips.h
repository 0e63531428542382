// The sticky notes of the detail lines as the mouse finds them: a line with a note shows its
// mark in the "FUSEN" cell, and the note itself as a tooltip while the mouse rests on the mark.
// The view hands its mouse messages over before they are delivered.
//
// User-interface thread.
#pragma once

#include <cstdint>

#include "platform/com/Variant.h"
#include "platform/ui/ToolTipCtrl.h"
#include "platform/ui/Types.h"

namespace nuvclient {
class CNuvTbl2;
}

namespace j6360 {

class CJ6360Doc;

class StickyNoteTips {
 public:
  static constexpr int32_t kNoRow = 200;

  StickyNoteTips(CJ6360Doc& doc, nuvclient::CNuvTbl2& grid) : doc_(doc), grid_(grid) {}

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
  CJ6360Doc& doc_;
  nuvclient::CNuvTbl2& grid_;
  ui::CToolTipCtrl tip_;
};

}  // namespace j6360
