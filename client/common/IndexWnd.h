// CIndexWnd: the index pane of the maker's NuvIndexPane library, as the import and export screen
// shows it left of its views: folders ("受入対象伝票の種類", "作成対象伝票の種類") with their items
// (the slip types) below each, one a line. The clerk picks with a click, with Enter (Space too),
// or by walking onto an item with the arrow keys, Home (the first item) and End (the last) (the
// keyboard stays in the pane); Tab hands the input to the view beside it.
//
// What the clerk does reaches the notification window as message 33424 (wParam the request,
// lParam its value): 1 an item picked (lParam the item, of the selected folder), 5 a folder
// picked (lParam the folder), 6 the input to the view.
//
// User-interface thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Wnd.h"

namespace nuvclient {

class CIndexWnd : public ui::CWnd {
 public:
  static constexpr ui::UINT kMsgPaneRequest = 33424;
  static constexpr int32_t kItemPicked = 1;
  static constexpr int32_t kFolderPicked = 5;
  static constexpr int32_t kToView = 6;

  CIndexWnd();

  // A child of `parent`; `flags` (3 at the screens' call) is accepted.
  bool Create(uint32_t style, const ui::CRect& rect, ui::CWnd* parent, int32_t id, int32_t flags);

  // Answer the count of folders, or of the folder's items; -1 for an unknown folder.
  int32_t AddFolder(std::string_view name, int32_t folder);
  int32_t InsertItem(int32_t folder, int32_t item, std::string_view name, int32_t image);
  // Selects the folder (its first item line stays unselected); false for an unknown one.
  bool SetSelFolder(int32_t folder);
  // Selects the item of the folder without picking it (the view beside shows it already); false
  // for an unknown one.
  bool SetSelItem(int32_t folder, int32_t item);
  int32_t GetSelFolder() const;
  // The selected item of the selected folder; -1 when a folder line is selected.
  int32_t GetSelItem() const;
  // The window that hears the pane's requests (a view replaced by another names itself).
  void SetNotifyWnd(ui::CWnd* window) { notify_ = window ? window->GetSafeHwnd() : ui::HWND{}; }

  bool PreTranslateMessage(ui::MSG* msg) override;

 protected:
  void OnPaint(ui::CDC& dc) override;

 private:
  struct Line {
    int32_t folder;
    int32_t item;  // -1 for the folder's own line
    std::string text;
  };
  int32_t LineHeight() const;
  void Select(size_t line, bool pick);
  void Walk(size_t line);
  void Notify(int32_t request, int32_t value);
  ui::LRESULT OnKey(ui::WPARAM key, ui::LPARAM);
  ui::LRESULT OnClick(ui::WPARAM, ui::LPARAM point);

  std::vector<Line> lines_;  // folders followed by their items, in order
  size_t selected_ = 0;
  ui::HWND notify_{};
};

}  // namespace nuvclient
