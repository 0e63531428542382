/*
 * Shows a caption through a QLabel whose look follows the window style. Create makes and attaches
 * the label and stores the style before ApplyStyle reads it back; later style changes and
 * SetDrawsItself go through the same ApplyStyle. Painting forks in the widget: the label draws its
 * text, or the owner is asked to paint.
 */
#include "platform/ui/Static.h"

#include <QEvent>
#include <QLabel>

#include <utility>

#include "platform/ui/WindowWidget.h"
#include "platform/ui/controls/ControlWidgets.h"

namespace ui {
namespace {

class StaticWidget : public detail::CaptionWidget<QLabel> {
 public:
  StaticWidget(CWnd* owner, QWidget* parent, bool notify)
      : CaptionWidget<QLabel>(owner, parent), notify_(notify) {}
  void SetDrawsItself(bool on) {
    drawsItself_ = on;
    update();
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    if (!drawsItself_)
      return CaptionWidget<QLabel>::paintEvent(e);
    if (owner_ != nullptr)
      detail::WindowEvents::Paint(*owner_, *this, *e);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    CaptionWidget<QLabel>::mouseReleaseEvent(e);
    if (notify_ && owner_ != nullptr && e->button() == Qt::LeftButton)
      owner_->GetParent()->SendMessage(
          WM_COMMAND, MAKEWPARAM(static_cast<uint16_t>(owner_->GetDlgCtrlID()), STN_CLICKED),
          ToLParam(owner_->GetSafeHwnd()));
  }

 private:
  bool notify_;
  bool drawsItself_ = false;
};

}  // namespace

bool CStatic::Create(std::string_view text, uint32_t style, const CRect& rect, CWnd* parent,
                     int32_t id) {
  if (widget() != nullptr)
    return false;
  // A click needs a parent to go to, so notification stays off for a parentless label whatever the
  // style says.
  auto* label = new StaticWidget(this, parent ? parent->widget() : nullptr,
                                 (style & SS_NOTIFY) != 0 && parent != nullptr);
  // QLabel guesses the format by default and would render a caption that looks like markup as rich
  // text.
  label->setTextFormat(Qt::PlainText);
  if (style & SS_NOPREFIX)
    label->setProperty("nuvoNoPrefix", true);
  AttachWidget(label, parent, id);
  SetStyle(style);
  ApplyStyle();
  SetWindowText(text);
  PlaceCreated(rect, parent);
  return true;
}

void CStatic::ApplyStyle() {
  auto* label = dynamic_cast<StaticWidget*>(widget());
  if (label == nullptr)
    return;
  const uint32_t style = GetStyle();
  const bool multiLine = (style & SS_EDITCONTROL) != 0;
  const Qt::Alignment vertical = multiLine ? Qt::AlignTop : Qt::AlignVCenter;
  label->setWordWrap(multiLine);
  // Only the low two bits give the alignment. SS_OWNERDRAW (0x000D) also lands on SS_CENTER here
  // (0xD & 3 = 1), which does not show because the label's own painting is then skipped.
  if ((style & 0x3) == SS_CENTER) {
    label->setAlignment(Qt::AlignHCenter | vertical);
  } else if ((style & 0x3) == SS_RIGHT) {
    label->setAlignment(Qt::AlignRight | vertical);
  } else {
    label->setAlignment(Qt::AlignLeft | vertical);
  }
  label->setFrameStyle((style & SS_SUNKEN) ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
  const bool ownerDraw = (style & SS_TYPEMASK) == SS_OWNERDRAW;
  // The widget's flag and the window's must agree, so both are set from the same condition. The
  // member drawsItself_ keeps a subclass's request alive across style changes.
  label->SetDrawsItself(ownerDraw || drawsItself_);
  SetPaintsItself(ownerDraw || drawsItself_);
}

void CStatic::OnStyleChanged(uint32_t) {
  ApplyStyle();
}

// May come before Create: ApplyStyle then finds no label and returns, and Create applies the
// stored flag.
void CStatic::SetDrawsItself(bool on) {
  drawsItself_ = on;
  ApplyStyle();
}

void CStatic::OnPaint(CDC& dc) {
  if ((GetStyle() & SS_TYPEMASK) != SS_OWNERDRAW)
    return;
  CRect client;
  GetClientRect(&client);
  DrawItem(dc, client);
}

void CStatic::DrawItem(CDC&, const CRect&) {}

HICON CStatic::SetIcon(HICON icon) {
  const HICON previous = icon_;
  icon_ = icon;
  if (auto* label = qobject_cast<QLabel*>(widget())) {
    const QIcon image = detail::IconOf(icon);
    if (image.isNull()) {
      // QLabel holds either text or a pixmap, so an empty pixmap leaves the control blank.
      label->setPixmap(QPixmap());
    } else {
      label->setPixmap(image.pixmap(label->size()));
    }
  }
  return previous;
}

}  // namespace ui
