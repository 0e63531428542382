#include "platform/ui/Static.h"

#include <QLabel>

#include "platform/ui/WindowWidget.h"

namespace ui {
namespace {

class StaticWidget : public detail::WindowWidget<QLabel> {
 public:
  StaticWidget(CWnd* owner, QWidget* parent, bool notify)
      : WindowWidget<QLabel>(owner, parent), notify_(notify) {}

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override {
    WindowWidget<QLabel>::mouseReleaseEvent(e);
    if (notify_ && owner_ != nullptr && e->button() == Qt::LeftButton)
      owner_->GetParent()->SendMessage(
          WM_COMMAND, MAKEWPARAM(static_cast<uint16_t>(owner_->GetDlgCtrlID()), STN_CLICKED),
          ToLParam(owner_->GetSafeHwnd()));
  }

 private:
  bool notify_;
};

}  // namespace

bool CStatic::Create(std::string_view text, uint32_t style, const CRect& rect, CWnd* parent,
                     int32_t id) {
  if (widget() != nullptr)
    return false;
  auto* label = new StaticWidget(this, parent ? parent->widget() : nullptr,
                                 (style & SS_NOTIFY) != 0 && parent != nullptr);
  label->setTextFormat(Qt::PlainText);
  if (style & SS_NOPREFIX)
    label->setProperty("nuvoNoPrefix", true);
  if ((style & 0x3) == SS_CENTER) {
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  } else if ((style & 0x3) == SS_RIGHT) {
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  } else {
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  }
  if (style & SS_SUNKEN)
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  AttachWidget(label, parent, id);
  SetWindowText(text);
  if (!rect.IsRectEmpty())
    MoveWindow(rect);
  if (parent != nullptr)
    label->show();
  return true;
}

}  // namespace ui
