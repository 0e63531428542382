// Inside the layer only: the window WM_SETCURSOR is being answered for, which SetCursor acts
// on, and the marks SetCursor leaves on a widget.
#pragma once

#include "platform/ui/Cursor.h"

class QCursor;
class QWidget;

namespace ui {
class CWnd;
}

namespace ui::detail {

// The window asked now; null outside WM_SETCURSOR. User-interface thread.
CWnd* CursorTarget();
void SetCursorTarget(CWnd* window);
// Whether SetCursor put the widget's cursor (and not the window's own).
bool HasSetCursor(const QWidget& widget);
void ClearSetCursor(QWidget& widget);
QCursor CursorOf(HCURSOR cursor);

}  // namespace ui::detail
