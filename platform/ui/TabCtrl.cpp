/*
 * Builds a tab control from a QTabBar laid over a widget that draws the page frame below it.
 * Selection changes arrive through the bar's currentChanged signal and are passed to the parent as
 * TCN_SELCHANGE. The methods that change tabs or selection raise programChange_ around the bar
 * call, which keeps their own changes from being reported. The bar's height feeds the frame, the
 * bar's geometry and AdjustRect alike.
 */
#include "platform/ui/TabCtrl.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

#include "platform/ui/QtConvert.h"
#include "platform/ui/WindowWidget.h"

namespace ui {
namespace {

// The tab row at the top and a framed page area below it.
class TabWidget : public detail::WindowWidget<QWidget> {
 public:
  TabWidget(CWnd* owner, QWidget* parent) : WindowWidget<QWidget>(owner, parent) {
    bar_ = new QTabBar(this);
    bar_->setDrawBase(false);
    bar_->setFocusPolicy(Qt::TabFocus);
    setFocusProxy(bar_);
  }
  QTabBar* bar() const { return bar_; }
  // Zero without tabs, so the frame then takes the whole widget.
  int32_t BarHeight() const { return bar_->count() > 0 ? bar_->sizeHint().height() : 0; }

 protected:
  void paintEvent(QPaintEvent* e) override {
    {
      // The inner block ends this painter before the base event runs, so that further painting of
      // the widget does not meet one still active.
      QPainter painter(this);
      QStyleOptionTabWidgetFrame option;
      option.initFrom(this);
      option.rect = rect().adjusted(0, BarHeight(), 0, 0);
      style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, this);
    }
    WindowWidget<QWidget>::paintEvent(e);
  }
  void resizeEvent(QResizeEvent* e) override {
    bar_->setGeometry(0, 0, width(), BarHeight());
    WindowWidget<QWidget>::resizeEvent(e);
  }

 private:
  QTabBar* bar_;
};

constexpr int32_t kPageMargin = 2;

}  // namespace

bool CTabCtrl::Create(uint32_t style, const CRect& rect, CWnd* parent, int32_t id) {
  if (widget() != nullptr)
    return false;
  auto* tabs = new TabWidget(this, parent ? parent->widget() : nullptr);
  AttachWidget(tabs, parent, id);
  SetStyle(style);
  // With tabs as the context object, the connection ends when the widget is destroyed.
  QObject::connect(tabs->bar(), &QTabBar::currentChanged, tabs, [this, tabs](int) {
    // Only the user's choice is told, as for the screens' tab controls.
    if (!programChange_)
      NotifyParent(TCN_SELCHANGE);
    // Runs for program changes too, since the frame needs repainting whoever changed the tab.
    tabs->update();
  });
  PlaceCreated(rect, parent);
  return true;
}

int32_t CTabCtrl::InsertItem(int32_t index, std::string_view text) {
  auto* tabs = dynamic_cast<TabWidget*>(widget());
  if (tabs == nullptr)
    return -1;
  // The first tab put into an empty bar becomes current at once and emits currentChanged, which
  // must not look like a user's choice.
  programChange_ = true;
  // QTabBar appends when the index is out of range, so the answer can differ from the index asked
  // for.
  const int at = tabs->bar()->insertTab(index, detail::ToQString(text));
  programChange_ = false;
  // Adding a tab does not resize the widget, so resizeEvent would not run; without this the bar
  // would keep the zero height it had while empty.
  tabs->bar()->setGeometry(0, 0, tabs->width(), tabs->BarHeight());
  return at;
}

bool CTabCtrl::DeleteAllItems() {
  auto* tabs = dynamic_cast<TabWidget*>(widget());
  if (tabs == nullptr)
    return false;
  // Removing the current tab moves the selection, so the flag covers the whole loop.
  programChange_ = true;
  while (tabs->bar()->count() > 0)
    tabs->bar()->removeTab(0);
  programChange_ = false;
  return true;
}

int32_t CTabCtrl::GetItemCount() const {
  auto* tabs = dynamic_cast<TabWidget*>(widget());
  return tabs ? tabs->bar()->count() : 0;
}

int32_t CTabCtrl::GetCurSel() const {
  auto* tabs = dynamic_cast<TabWidget*>(widget());
  return tabs ? tabs->bar()->currentIndex() : -1;
}

int32_t CTabCtrl::SetCurSel(int32_t index) {
  auto* tabs = dynamic_cast<TabWidget*>(widget());
  if (tabs == nullptr || index < 0 || index >= tabs->bar()->count())
    return -1;
  const int32_t before = tabs->bar()->currentIndex();
  programChange_ = true;
  tabs->bar()->setCurrentIndex(index);
  programChange_ = false;
  return before;
}

void CTabCtrl::AdjustRect(bool larger, CRect* rect) const {
  auto* tabs = dynamic_cast<TabWidget*>(widget());
  if (rect == nullptr || tabs == nullptr)
    return;
  // With a bar 24 high, top is 26: the window rectangle (0, 0, 200, 100) becomes the page (2, 26,
  // 198, 98), and larger = true turns that back into the first. The result depends on the bar's
  // height, so insert the tabs before asking.
  const int32_t top = tabs->BarHeight() + kPageMargin;
  if (larger) {
    rect->left -= kPageMargin;
    rect->right += kPageMargin;
    rect->top -= top;
    rect->bottom += kPageMargin;
  } else {
    rect->left += kPageMargin;
    rect->right -= kPageMargin;
    rect->top += top;
    rect->bottom -= kPageMargin;
  }
}

}  // namespace ui
