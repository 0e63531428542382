/*
 * Answers Windows colour indexes from the roles of the application's Qt palette, converted to
 * COLORREF. The palette is fetched at each call and not cached.
 */
#include "platform/ui/SysColors.h"

#include <QApplication>
#include <QPalette>

#include "platform/ui/QtConvert.h"

namespace ui {

COLORREF GetSysColor(int32_t index) {
  const QPalette palette = QApplication::palette();
  // Stays black for an index that no case below handles.
  QColor color(Qt::black);
  switch (index) {
    case COLOR_WINDOW:
      color = palette.color(QPalette::Active, QPalette::Base);
      break;
    case COLOR_WINDOWTEXT:
      color = palette.color(QPalette::Active, QPalette::WindowText);
      break;
    case COLOR_HIGHLIGHT:
      color = palette.color(QPalette::Active, QPalette::Highlight);
      break;
    case COLOR_HIGHLIGHTTEXT:
      color = palette.color(QPalette::Active, QPalette::HighlightedText);
      break;
    case COLOR_BTNFACE:
      // The 3D shades step around this face colour: Light and Midlight are brighter, Dark and
      // Shadow darker, so edges drawn with them look raised or sunken.
      color = palette.color(QPalette::Active, QPalette::Button);
      break;
    case COLOR_BTNSHADOW:
      color = palette.color(QPalette::Active, QPalette::Dark);
      break;
    case COLOR_GRAYTEXT:
      // The one case that reads the Disabled group; the Active group would give the colour of
      // usable text.
      color = palette.color(QPalette::Disabled, QPalette::Text);
      break;
    case COLOR_BTNTEXT:
      color = palette.color(QPalette::Active, QPalette::ButtonText);
      break;
    case COLOR_BTNHIGHLIGHT:
      color = palette.color(QPalette::Active, QPalette::Light);
      break;
    case COLOR_3DDKSHADOW:
      color = palette.color(QPalette::Active, QPalette::Shadow);
      break;
    case COLOR_3DLIGHT:
      color = palette.color(QPalette::Active, QPalette::Midlight);
      break;
    default:
      break;
  }
  return detail::FromQColor(color);
}

}  // namespace ui
