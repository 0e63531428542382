/*
 * Wraps a QProgressBar that itself holds the range and position; the object adds only the step.
 * Relative moves and steps end in SetPos, which clamps to the range. Before Create the bar lookup
 * gives null, so positions read as 0 and changes to them are dropped.
 */
#include "platform/ui/ProgressCtrl.h"

#include <QProgressBar>

#include <algorithm>

#include "platform/ui/WindowWidget.h"

namespace ui {
namespace {

QProgressBar* Bar(const CWnd& w) {
  return qobject_cast<QProgressBar*>(w.widget());
}

}  // namespace

bool CProgressCtrl::Create(uint32_t style, const CRect& rect, CWnd* parent, int32_t id) {
  if (widget() != nullptr)
    return false;
  auto* bar = new detail::WindowWidget<QProgressBar>(this, parent ? parent->widget() : nullptr);
  bar->setRange(0, 100);
  bar->setValue(0);
  bar->setTextVisible(false);
  bar->setFocusPolicy(Qt::NoFocus);
  AttachWidget(bar, parent, id);
  SetStyle(style);
  PlaceCreated(rect, parent);
  return true;
}

void CProgressCtrl::SetRange32(int32_t lower, int32_t upper) {
  // An upper bound below the lower one collapses the range to the lower bound: 50 to 20 becomes 50
  // to 50.
  if (QProgressBar* bar = Bar(*this))
    bar->setRange(lower, std::max(lower, upper));
}

void CProgressCtrl::GetRange(int32_t& lower, int32_t& upper) const {
  const QProgressBar* bar = Bar(*this);
  lower = bar ? bar->minimum() : 0;
  upper = bar ? bar->maximum() : 0;
}

int32_t CProgressCtrl::SetPos(int32_t position) {
  QProgressBar* bar = Bar(*this);
  if (bar == nullptr)
    return 0;
  // Qt resets the bar to one below its minimum when a new range excludes the value; callers see
  // the minimum instead.
  const int32_t before = bar->value() < bar->minimum() ? bar->minimum() : bar->value();
  bar->setValue(std::clamp(position, bar->minimum(), bar->maximum()));
  return before;
}

int32_t CProgressCtrl::GetPos() const {
  const QProgressBar* bar = Bar(*this);
  if (bar == nullptr)
    return 0;
  return bar->value() < bar->minimum() ? bar->minimum() : bar->value();
}

int32_t CProgressCtrl::OffsetPos(int32_t delta) {
  return SetPos(GetPos() + delta);
}

int32_t CProgressCtrl::SetStep(int32_t step) {
  return std::exchange(step_, step);
}

int32_t CProgressCtrl::StepIt() {
  QProgressBar* bar = Bar(*this);
  if (bar == nullptr)
    return 0;
  int32_t next = GetPos() + step_;
  // With range 0 to 100 and step 10, 95 leads to 105 and wraps to 5, while 90 leads to exactly 100
  // and stays there.
  if (next > bar->maximum())
    next = bar->minimum() + (next - bar->maximum());
  return SetPos(next);
}

}  // namespace ui
