/*
 * Keeps folders and their items as one flat list of lines, sorted by folder, in which an item
 * number below 0 marks the folder's own line. Keys and clicks end in Select, which updates the
 * selection and, for a pick, sends a request to the window in notify_. Painting and clicking both
 * derive a line's position from its index times LineHeight. Insertions do not move selected_,
 * which is a position in the list, so a selection is best made after the lines are in place.
 */
#include "client/common/IndexWnd.h"

#include <algorithm>

#include "platform/ui/Dc.h"
#include "platform/ui/SysColors.h"

namespace nuvclient {

CIndexWnd::CIndexWnd() {
  OnMessage(ui::WM_KEYDOWN, &CIndexWnd::OnKey);
  OnMessage(ui::WM_LBUTTONDOWN, &CIndexWnd::OnClick);
}

bool CIndexWnd::Create(uint32_t style, const ui::CRect& rect, ui::CWnd* parent, int32_t id,
                       int32_t) {
  if (!ui::CWnd::Create(parent, id, rect))
    return false;
  ModifyStyle(0, style | ui::WS_TABSTOP);
  return true;
}

int32_t CIndexWnd::AddFolder(std::string_view name, int32_t folder) {
  // The new line goes before the first higher folder, so adding folders 1, 3 and 2 gives 1, 2, 3.
  // The result is the number of folders now held.
  const auto after = std::find_if(lines_.begin(), lines_.end(),
                                  [folder](const Line& l) { return l.folder > folder; });
  lines_.insert(after, Line{folder, -1, std::string(name)});
  Invalidate();
  return static_cast<int32_t>(
      std::count_if(lines_.begin(), lines_.end(), [](const Line& l) { return l.item < 0; }));
}

int32_t CIndexWnd::InsertItem(int32_t folder, int32_t item, std::string_view name, int32_t) {
  const auto head = std::find_if(lines_.begin(), lines_.end(), [folder](const Line& l) {
    return l.folder == folder && l.item < 0;
  });
  // An item needs its folder's line first. Without it nothing is inserted and the result is -1.
  if (head == lines_.end())
    return -1;
  auto at = head + 1;
  // The items of a folder stay in ascending order: 2 goes between 1 and 3. A repeated number goes
  // before the one already there.
  while (at != lines_.end() && at->folder == folder && at->item < item)
    ++at;
  lines_.insert(at, Line{folder, item, std::string(name)});
  Invalidate();
  return static_cast<int32_t>(std::count_if(lines_.begin(), lines_.end(), [folder](const Line& l) {
    return l.folder == folder && l.item >= 0;
  }));
}

bool CIndexWnd::SetSelFolder(int32_t folder) {
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i].folder == folder && lines_[i].item < 0) {
      // A selection made by the program sends no request; only keys and clicks do.
      Select(i, false);
      return true;
    }
  }
  return false;
}

bool CIndexWnd::SetSelItem(int32_t folder, int32_t item) {
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i].folder == folder && lines_[i].item == item) {
      Select(i, false);
      return true;
    }
  }
  return false;
}

int32_t CIndexWnd::GetSelFolder() const {
  return lines_.empty() ? -1 : lines_[selected_].folder;
}

int32_t CIndexWnd::GetSelItem() const {
  // -1 means either that the list is empty or that a folder's own line is selected.
  return lines_.empty() ? -1 : lines_[selected_].item;
}

int32_t CIndexWnd::LineHeight() const {
  ui::CClientDC dc(const_cast<CIndexWnd*>(this));
  dc.SelectObject(GetFont());
  // OnPaint and OnClick must share this height, or a click would pick a different line from the
  // one drawn under it.
  return dc.GetTextExtent("Ｗ").cy + 6;
}

void CIndexWnd::Select(size_t line, bool pick) {
  // This also covers Enter or Space on an empty list, where selected_ points at no line.
  if (line >= lines_.size())
    return;
  // The state is complete before Notify, because SendMessage runs the receiver at once and it may
  // ask for the selection.
  selected_ = line;
  // The window's text is the selected line's, as a reader of the screen finds it.
  SetWindowText(lines_[line].text);
  Invalidate();
  if (!pick)
    return;
  const Line& l = lines_[line];
  if (l.item < 0) {
    Notify(kFolderPicked, l.folder);
  } else {
    Notify(kItemPicked, l.item);
  }
}

void CIndexWnd::Notify(int32_t request, int32_t value) {
  // The view may answer by replacing itself; the pane goes on with its own state only.
  if (ui::CWnd* target = ui::CWnd::FromHandle(notify_))
    target->SendMessage(kMsgPaneRequest, static_cast<ui::WPARAM>(request), value);
}

ui::LRESULT CIndexWnd::OnKey(ui::WPARAM key, ui::LPARAM) {
  switch (key) {
    case ui::VK_UP:
      // The position is unsigned, so 0 is caught before the subtraction could wrap round.
      Walk(selected_ == 0 ? 0 : selected_ - 1);
      break;
    case ui::VK_DOWN:
      Walk(std::min(selected_ + 1, lines_.empty() ? 0 : lines_.size() - 1));
      break;
    case ui::VK_HOME:
    case ui::VK_END:
      // The first or the last item line (a folder's own line is never picked by a walk).
      for (size_t i = 0; i < lines_.size(); ++i) {
        const size_t line = key == ui::VK_HOME ? i : lines_.size() - 1 - i;
        if (lines_[line].item >= 0) {
          Walk(line);
          break;
        }
      }
      break;
    case ui::VK_RETURN:
    case ui::VK_SPACE:
      Select(selected_, true);
      break;
    default:
      break;
  }
  return 0;
}

// An arrow onto an item picks it (the view beside shows it) and the keyboard stays in the pane,
// so the clerk walks the entries; a folder's own line is passed over without picking.
void CIndexWnd::Walk(size_t line) {
  // At either end the arrows give the current line again, so holding a key down does not repeat
  // the pick.
  if (line == selected_ || line >= lines_.size())
    return;
  Select(line, lines_[line].item >= 0);
  // This must follow Select, as the receiver may take the focus while it handles the pick.
  SetFocus();
}

bool CIndexWnd::PreTranslateMessage(ui::MSG* msg) {
  // Tab hands the input to the view; the view takes the focus itself.
  if (msg->message == ui::WM_KEYDOWN && msg->wParam == ui::VK_TAB && msg->hwnd == GetSafeHwnd()) {
    Notify(kToView, 0);
    return true;
  }
  return ui::CWnd::PreTranslateMessage(msg);
}

ui::LRESULT CIndexWnd::OnClick(ui::WPARAM, ui::LPARAM point) {
  SetFocus();
  const int32_t line = ui::GET_Y_LPARAM(point) / std::max(1, LineHeight());
  if (line >= 0 && static_cast<size_t>(line) < lines_.size())
    Select(static_cast<size_t>(line), true);
  return 0;
}

void CIndexWnd::OnPaint(ui::CDC& dc) {
  ui::CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(client, ui::GetSysColor(ui::COLOR_WINDOW));
  dc.SelectObject(GetFont());
  dc.SetBkMode(ui::TRANSPARENT);
  const int32_t h = LineHeight();
  const int32_t indent = dc.GetTextExtent("Ｗ").cx;
  for (size_t i = 0; i < lines_.size(); ++i) {
    const Line& l = lines_[i];
    ui::CRect line{0, static_cast<int32_t>(i) * h, client.right, static_cast<int32_t>(i + 1) * h};
    const bool selected = i == selected_;
    if (selected)
      dc.FillSolidRect(line, ui::GetSysColor(ui::COLOR_HIGHLIGHT));
    dc.SetTextColor(ui::GetSysColor(selected ? ui::COLOR_HIGHLIGHTTEXT : ui::COLOR_WINDOWTEXT));
    ui::CRect text = line;
    // With an indent of 16, a folder starts at 4 and an item at 28.
    text.left += l.item < 0 ? 4 : 4 + indent + indent / 2;
    dc.DrawText((l.item < 0 ? "■ " : "") + l.text, &text,
                ui::DT_LEFT | ui::DT_VCENTER | ui::DT_SINGLELINE | ui::DT_NOPREFIX);
  }
}

}  // namespace nuvclient
