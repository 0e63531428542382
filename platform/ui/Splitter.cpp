/*
 * Lays out panes in a single row or column over a QSplitter. CreateStatic must come first, as it
 * makes the widget and sizes the arrays for panes, ideal sizes and minimums, which share one
 * index. Views are made and deleted through the parent frame, while ready-made windows are placed
 * directly. Row and column sizes are only recorded when set and reach the widget in RecalcLayout.
 */
#include "platform/ui/Splitter.h"

#include <QSplitter>

#include "platform/ui/Frame.h"
#include "platform/ui/View.h"
#include "platform/ui/WindowWidget.h"

namespace ui {

// With one dimension fixed at 1, the result is also the position along the splitter: row 2 of a 3
// by 1 splitter gives 2 * 1 + 0 = 2. Callers must test for -1 before indexing the arrays.
int32_t CSplitterWnd::Index(int32_t row, int32_t col) const {
  if (row < 0 || col < 0 || row >= rows_ || col >= cols_)
    return -1;
  return row * cols_ + col;
}

bool CSplitterWnd::CreateStatic(CWnd* parent, int32_t rows, int32_t cols, uint32_t, UINT id) {
  // A QSplitter divides in one direction only, so 2 by 2 is refused; 1 by 1 passes and counts as
  // horizontal.
  if (widget() != nullptr || rows < 1 || cols < 1 || (rows > 1 && cols > 1))
    return false;
  auto* splitter = new detail::WindowWidget<QSplitter>(
      this, rows > 1 ? Qt::Vertical : Qt::Horizontal, parent ? parent->widget() : nullptr);
  splitter->setChildrenCollapsible(true);
  AttachWidget(splitter, parent, static_cast<int32_t>(id));
  rows_ = rows;
  cols_ = cols;
  panes_.assign(static_cast<size_t>(rows * cols), nullptr);
  ideal_.assign(panes_.size(), 0);
  minimum_.assign(panes_.size(), 0);
  if (auto* frame = dynamic_cast<CFrameWnd*>(parent))
    frame->SetClientWindow(this);
  splitter->show();
  return true;
}

bool CSplitterWnd::CreateView(int32_t row, int32_t col, const ViewClass& viewClass, CSize,
                              CCreateContext* context) {
  const int32_t index = Index(row, col);
  CFrameWnd* frame = GetParentFrame();
  // An occupied pane is refused, so its view has to be deleted before another can take the place.
  if (index < 0 || frame == nullptr || panes_[static_cast<size_t>(index)] != nullptr)
    return false;
  CView* view = frame->CreateView(viewClass, context, IdFromRowCol(row, col), this);
  if (view == nullptr)
    return false;
  auto* splitter = static_cast<QSplitter*>(widget());
  splitter->insertWidget(index, view->widget());
  panes_[static_cast<size_t>(index)] = view;
  return true;
}

bool CSplitterWnd::SetPaneWindow(int32_t row, int32_t col, CWnd* window) {
  const int32_t index = Index(row, col);
  if (index < 0 || window == nullptr || window->widget() == nullptr ||
      panes_[static_cast<size_t>(index)] != nullptr)
    return false;
  static_cast<QSplitter*>(widget())->insertWidget(index, window->widget());
  panes_[static_cast<size_t>(index)] = window;
  return true;
}

bool CSplitterWnd::DeleteView(int32_t row, int32_t col) {
  const int32_t index = Index(row, col);
  CFrameWnd* frame = GetParentFrame();
  if (index < 0 || frame == nullptr)
    return false;
  // A window placed by SetPaneWindow that is not a view fails this cast and stays in its pane.
  auto* view = dynamic_cast<CView*>(panes_[static_cast<size_t>(index)]);
  if (view == nullptr)
    return false;
  // Cleared before the frame deletes the view, so the pane array never holds a pointer to a
  // deleted view and the pane can be filled again.
  panes_[static_cast<size_t>(index)] = nullptr;
  return frame->DeleteView(view);
}

// Rows have sizes of their own only in a one-column splitter; otherwise the call is ignored. The
// values wait for the next RecalcLayout.
void CSplitterWnd::SetRowInfo(int32_t row, int32_t ideal, int32_t minimum) {
  if (cols_ != 1 || row < 0 || row >= rows_)
    return;
  ideal_[static_cast<size_t>(row)] = ideal;
  minimum_[static_cast<size_t>(row)] = minimum;
}

void CSplitterWnd::SetColumnInfo(int32_t col, int32_t ideal, int32_t minimum) {
  if (rows_ != 1 || col < 0 || col >= cols_)
    return;
  ideal_[static_cast<size_t>(col)] = ideal;
  minimum_[static_cast<size_t>(col)] = minimum;
}

void CSplitterWnd::RecalcLayout() {
  auto* splitter = static_cast<QSplitter*>(widget());
  if (splitter == nullptr)
    return;
  QList<int> sizes;
  const int total = rows_ > 1 ? splitter->height() : splitter->width();
  int used = 0;
  for (size_t i = 0; i < panes_.size(); ++i) {
    // The last pane takes what the ideal sizes of the others leave, now and whenever the frame
    // changes size. A splitter not laid out yet has no width: a pane given none there would
    // stay collapsed, so every pane keeps at least one pixel and none collapses.
    const bool last = i + 1 == panes_.size();
    // In a splitter 800 wide with a first ideal of 200, the last pane gets 800 - 200 = 600. At
    // width 0 the difference is -200 and the pane gets 1.
    const int size = last ? std::max(1, total - used) : ideal_[i];
    sizes.push_back(size);
    used += size;
    splitter->setCollapsible(static_cast<int>(i), false);
    splitter->setStretchFactor(static_cast<int>(i), last ? 1 : 0);
    // The minimum is set on the pane's own widget, so a pane filled after this call gets it at the
    // next RecalcLayout.
    if (panes_[i] != nullptr && panes_[i]->widget() != nullptr) {
      if (rows_ > 1) {
        panes_[i]->widget()->setMinimumHeight(minimum_[i]);
      } else {
        panes_[i]->widget()->setMinimumWidth(minimum_[i]);
      }
    }
  }
  splitter->setSizes(sizes);
}

CWnd* CSplitterWnd::GetPane(int32_t row, int32_t col) const {
  const int32_t index = Index(row, col);
  return index < 0 ? nullptr : panes_[static_cast<size_t>(index)];
}

void CSplitterWnd::SetActivePane(int32_t row, int32_t col) {
  CWnd* pane = GetPane(row, col);
  CFrameWnd* frame = GetParentFrame();
  // Only views can be active in a frame: an empty pane or a plain window leaves the active view as
  // it was.
  if (auto* view = dynamic_cast<CView*>(pane); view && frame)
    frame->SetActiveView(view);
}

}  // namespace ui
