/*
 * Gives a form's child controls the user's screen font and measures one full-width character in a
 * font.
 */
#include "client/slipkit/ScreenFont.h"

#include "platform/ui/Dc.h"
#include "platform/ui/UserProfile.h"
#include "platform/ui/Wnd.h"

namespace slipkit {

ui::CFont ApplyScreenFont(ui::CWnd& form) {
  ui::CFont font(ui::UserProfile::ScreenFont());
  for (ui::CWnd* control : form.GetChildren())
    control->SetFont(font, false);
  return font;
}

CharacterCell MeasureCell(ui::CWnd& window, const ui::CFont& font) {
  ui::CClientDC dc(&window);
  const ui::CFont old = dc.SelectObject(font);
  const ui::CSize cell = dc.GetTextExtent("Ｗ");
  // The previous font goes back in before dc is destroyed, so font is no longer selected there.
  dc.SelectObject(old);
  return {cell.cx, cell.cy};
}

}  // namespace slipkit
