/*
 * Turns mouse messages into a tooltip over the grid's note marks. Relay asks FindFusenAt for the
 * row under the mouse, then adds, updates or hides the text in one tooltip control, which Create
 * must have made first; until then Relay does nothing.
 */
#include "client/slipkit/StickyNoteTips.h"

#include <string>

#include "client/common/NuvTbl2.h"
#include "platform/ui/controls/ResourceIcons.h"

namespace slipkit {
namespace {

constexpr int32_t kMarkIcon = 142;

}  // namespace

void StickyNoteTips::Create(ui::CWnd* owner) {
  tip_.Create(owner, ui::TTS_NOPREFIX);
}

com::Variant StickyNoteTips::MarkIcon() {
  return com::Variant(static_cast<int32_t>(ui::LoadResourceIcon(kMarkIcon)));
}

int32_t StickyNoteTips::FindFusenAt(const ui::MSG& msg) const {
  ui::CWnd* window = ui::CWnd::FromHandle(msg.hwnd);
  if (window == nullptr)
    return kNoRow;
  // The point is relative to the message's own window, which need not be the grid, so it goes
  // through screen coordinates.
  ui::CPoint point{ui::GET_X_LPARAM(msg.lParam), ui::GET_Y_LPARAM(msg.lParam)};
  window->ClientToScreen(&point);
  grid_.ScreenToClient(&point);
  int32_t currentRow = -1;
  const std::string currentKey = grid_.GetCurCell(&currentRow, nullptr);
  // kNoRow (200) is also the row limit: rows 0 to 199 are searched, so 200 cannot be a real hit.
  for (int32_t row = 0; row < kNoRow; ++row) {
    if (!noteOf_(row))
      continue;
    if (currentKey == "HKAKAKU" && currentRow == row)
      continue;
    ui::CRect cell;
    if (grid_.GetCellRect(0, "FUSEN", row, &cell.left, &cell.top, &cell.right, &cell.bottom) &&
        cell.PtInRect(point))
      return row;
  }
  return kNoRow;
}

void StickyNoteTips::Relay(const ui::MSG& msg) {
  if (!tip_.IsCreated())
    return;
  const int32_t row = FindFusenAt(msg);
  if (row == kNoRow) {
    tip_.Pop();
    return;
  }
  const std::string note = noteOf_(row).value_or(std::string());
  const std::string shown = tip_.GetText(&grid_);
  if (shown.empty())
    tip_.AddTool(&grid_, note);
  else if (shown != note)
    tip_.UpdateTipText(note, &grid_);
  tip_.RelayEvent(&msg);
}

}  // namespace slipkit
