// A splitter window: a frame's client area split into panes, in one column of rows or one row of
// columns, each pane a view that the frame owns.
#pragma once

#include <vector>

#include "platform/ui/RuntimeClass.h"
#include "platform/ui/Wnd.h"

namespace ui {

class CView;

class CSplitterWnd : public CWnd {
 public:
  CSplitterWnd() = default;

  // `rows` × `cols` panes (one of them 1) in `parent` (a frame, whose client it becomes).
  bool CreateStatic(CWnd* parent, int32_t rows, int32_t cols, uint32_t style = 0,
                    UINT id = AFX_IDW_PANE_FIRST);
  // Makes pane (row, col) a view of `viewClass` for the context's document.
  bool CreateView(int32_t row, int32_t col, const ViewClass& viewClass, CSize initialSize,
                  CCreateContext* context);
  // Makes pane (row, col) a plain window (a child of the splitter, owned by the caller), such as
  // an index pane beside the views.
  bool SetPaneWindow(int32_t row, int32_t col, CWnd* window);
  // Destroys the view of a pane (to put another there); the document stays.
  bool DeleteView(int32_t row, int32_t col);
  void SetRowInfo(int32_t row, int32_t ideal, int32_t minimum);
  void SetColumnInfo(int32_t col, int32_t ideal, int32_t minimum);
  void RecalcLayout();

  CWnd* GetPane(int32_t row, int32_t col) const;
  void SetActivePane(int32_t row, int32_t col);
  int32_t GetRowCount() const { return rows_; }
  int32_t GetColumnCount() const { return cols_; }
  UINT IdFromRowCol(int32_t row, int32_t col) const {
    return AFX_IDW_PANE_FIRST + static_cast<UINT>(row * 16 + col);
  }

 private:
  int32_t Index(int32_t row, int32_t col) const;

  int32_t rows_ = 0;
  int32_t cols_ = 0;
  std::vector<CWnd*> panes_;  // views owned by the frame, plain windows by their caller
  std::vector<int32_t> ideal_;
  std::vector<int32_t> minimum_;
};

}  // namespace ui
