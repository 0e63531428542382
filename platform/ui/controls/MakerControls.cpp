/*
 * Creates a maker's control from its class id and gives the controls a shared way to turn Qt key
 * events into navigation. CreateControl looks the id up in a table of make functions and binds the
 * resulting widget to the window. NavigationKeyOf decides whether a key leaves the field, and
 * ReportNavigationKey puts that decision to the parent window.
 */
#include "platform/ui/controls/MakerControls.h"

#include "platform/ui/MessageQueue.h"
#include "platform/ui/controls/ControlWidgets.h"

namespace ui {
namespace {

struct Factory {
  com::GUID clsid;
  detail::MadeControl (*make)(CWnd* owner, QWidget* parent);
};

// A class id without a row here makes CreateControl return false.
const Factory kFactories[] = {
    {kClsidNuvButton, detail::MakeButtonControl}, {kClsidNuvDateTime, detail::MakeDateControl},
    {kClsidNuvEdit, detail::MakeEditControl},     {kClsidNuvNumSet, detail::MakeNumSetControl},
    {kClsidNuvTbl2, detail::MakeGridControl},     {kClsidNuvFileSet, detail::MakeFileControl},
};

}  // namespace

bool CWnd::CreateControl(const com::GUID& clsid, std::string_view text, uint32_t style,
                         const CRect& rect, CWnd* parent, int32_t id) {
  // A window takes one widget in its life with it; a second call changes nothing.
  if (widget_ != nullptr)
    return false;
  for (const Factory& factory : kFactories) {
    if (factory.clsid != clsid)
      continue;
    const detail::MadeControl made = factory.make(this, parent ? parent->widget() : nullptr);
    AttachWidget(made.widget, parent, id);
    control_ = made.control;
    style_ = style;
    if (!text.empty())
      control_->SetText(text);
    if (style & WS_DISABLED)
      made.widget->setEnabled(false);
    PlaceCreated(rect, parent);
    return true;
  }
  return false;
}

namespace detail {

std::optional<NavigationKey> NavigationKeyOf(const QKeyEvent& event, bool atStart, bool atEnd) {
  const Qt::KeyboardModifiers mods = event.modifiers();
  // Ctrl and Alt combinations never navigate.
  if (mods & (Qt::ControlModifier | Qt::AltModifier))
    return std::nullopt;
  const bool shift = (mods & Qt::ShiftModifier) != 0;
  switch (event.key()) {
    case Qt::Key_Tab:
      return NavigationKey{VK_TAB, shift, !shift};
    case Qt::Key_Backtab:
      // Qt reports Shift+Tab as a key of its own, so shift is set here whatever the modifiers say.
      return NavigationKey{VK_TAB, true, false};
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return NavigationKey{VK_RETURN, shift, !shift};
    case Qt::Key_Up:
      return NavigationKey{VK_UP, shift, false};
    case Qt::Key_Down:
      return NavigationKey{VK_DOWN, shift, true};
    case Qt::Key_Left:
      // Left and Right leave the field only from its ends; elsewhere they stay with the caret.
      if (atStart)
        return NavigationKey{VK_LEFT, shift, false};
      return std::nullopt;
    case Qt::Key_Right:
      if (atEnd)
        return NavigationKey{VK_RIGHT, shift, true};
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

bool ReportNavigationKey(CWnd* control, const NavigationKey& key) {
  if (control == nullptr || control->GetParent() == nullptr)
    return false;
  // Sent, not posted, because the answer is needed at once: nonzero means the parent took the key.
  // Shift is the low word and the key code the high word, so Shift+Tab travels as 0x00090001.
  const LRESULT answer = control->GetParent()->SendMessage(
      NUVM_KEYNAVIGATE, ToWParam(control->GetSafeHwnd()),
      MAKELPARAM(key.shift ? 1 : 0, static_cast<uint16_t>(key.vk)));
  return answer != 0;
}

// The bits add up: Shift with Alt gives 5.
int32_t ShiftStateOf(Qt::KeyboardModifiers modifiers) {
  int32_t state = 0;
  if (modifiers & Qt::ShiftModifier)
    state |= 1;
  if (modifiers & Qt::ControlModifier)
    state |= 2;
  if (modifiers & Qt::AltModifier)
    state |= 4;
  return state;
}

}  // namespace detail
}  // namespace ui
