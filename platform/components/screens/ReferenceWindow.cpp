#include "platform/components/screens/ReferenceWindow.h"

#include <algorithm>

#include "platform/com/Text.h"
#include "platform/components/interfaces/ScreenInterfaces.h"
#include "platform/components/screens/OutputImagePages.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/controls/InputRules.h"

namespace components {
namespace {

constexpr int32_t kSearchId = 1001;
constexpr int32_t kListId = 1002;
constexpr int32_t kPageStep = 10;

// Text as it is searched: UTF-16, full-width letters and digits as their half-width forms,
// ASCII letters in capitals.
std::u16string SearchForm(const std::string& text) {
  std::u16string wide;
  try {
    wide = com::text::ToUtf16(text);
  } catch (const com::text::TextError&) {
    return {};
  }
  ui::input::NarrowFullWidthAscii(wide);
  for (char16_t& c : wide) {
    if (c >= u'a' && c <= u'z')
      c = static_cast<char16_t>(c - u'a' + u'A');
  }
  return wide;
}

}  // namespace

ReferenceWindow::ReferenceWindow(const MasterKind& kind, ado::RecordsetPtr rows,
                                 std::string initialText, ui::HWND owner, ui::HWND requester)
    : kind_(kind),
      rows_(std::move(rows)),
      initialText_(std::move(initialText)),
      owner_(owner),
      requester_(requester) {
  OnControl(ui::EN_CHANGE, kSearchId, [this] { Refill(); });
  OnControl(ui::LBN_DBLCLK, kListId, [this] { Choose(); });
}

bool ReferenceWindow::Open() {
  // Owned by the window that asked, so that a modal dialog asking (a condition form) leaves it
  // the keyboard.
  if (!CreateOwned(0, ui::CWnd::FromHandle(owner_)))
    return false;
  SetWindowText(std::string(kind_.title));
  // Beside the window that asked, where the clerk looks.
  if (ui::CWnd* owner = ui::CWnd::FromHandle(owner_)) {
    ui::CRect at;
    owner->GetWindowRect(&at);
    MoveWindow(at.left + 40, at.top + 40, 420, 360);
  } else {
    MoveWindow(40, 40, 420, 360);
  }
  SetActiveWindow();
  search_.SetFocus();
  return true;
}

void ReferenceWindow::OnCreateControls() {
  searchCaption_.Create("検索(&F):", ui::SS_LEFT, {}, this, 1000);
  search_.Create(ui::ES_LEFT, {}, this, kSearchId);
  list_.Create(0, {}, this, kListId);
  ok_.Create("OK", ui::BS_DEFPUSHBUTTON, {}, this, ui::IDOK);
  cancel_.Create("キャンセル", ui::BS_PUSHBUTTON, {}, this, ui::IDCANCEL);
}

void ReferenceWindow::OnSize(ui::UINT, int32_t cx, int32_t cy) {
  if (!list_.IsWindow())
    return;
  constexpr int32_t kMargin = 8;
  constexpr int32_t kLine = 26;
  searchCaption_.MoveWindow(kMargin, kMargin + 4, 70, kLine - 8);
  search_.MoveWindow(kMargin + 74, kMargin, cx - 2 * kMargin - 74, kLine);
  list_.MoveWindow(kMargin, kMargin + kLine + 6, cx - 2 * kMargin, cy - 3 * kLine - 2 * kMargin);
  cancel_.MoveWindow(cx - kMargin - 100, cy - kMargin - kLine, 100, kLine);
  ok_.MoveWindow(cx - 2 * kMargin - 200, cy - kMargin - kLine, 100, kLine);
}

bool ReferenceWindow::OnInitDialog() {
  search_.SetWindowText(initialText_);
  Refill();
  // The code given stands first and is chosen by Enter at once.
  search_.SetSel(0, -1);
  return true;
}

// Leaves the rows standing on `row`, which the list then reads.
bool ReferenceWindow::Matches(int32_t row, const std::u16string& wanted) const {
  rows_->SetAbsolutePosition(row);
  if (wanted.empty())
    return true;
  const std::u16string code = SearchForm(PrintedText(rows_->GetValue(kind_.codeColumn)));
  if (code.rfind(wanted, 0) == 0)
    return true;
  for (const std::string_view column : {kind_.nameColumn, kind_.readingColumn}) {
    if (column.empty())
      continue;
    if (SearchForm(PrintedText(rows_->GetValue(column))).find(wanted) != std::u16string::npos)
      return true;
  }
  return false;
}

void ReferenceWindow::Refill() {
  if (!list_.IsWindow())
    return;
  const std::u16string wanted = SearchForm(search_.GetWindowText());
  shown_.clear();
  list_.ResetContent();
  const int32_t count = rows_ ? rows_->RecordCount() : 0;
  for (int32_t row = 1; row <= count; ++row) {
    if (!Matches(row, wanted))
      continue;
    shown_.push_back(row);
    const std::string code = PrintedText(rows_->GetValue(kind_.codeColumn));
    const std::string name = PrintedText(rows_->GetValue(kind_.nameColumn));
    list_.AddString(code + "　" + name);
  }
  if (!shown_.empty())
    list_.SetCurSel(0);
}

void ReferenceWindow::Step(int32_t delta) {
  if (shown_.empty())
    return;
  const int32_t last = static_cast<int32_t>(shown_.size()) - 1;
  const int32_t now = std::max(0, list_.GetCurSel());
  list_.SetCurSel(std::clamp(now + delta, 0, last));
}

bool ReferenceWindow::PreTranslateMessage(ui::MSG* msg) {
  // The arrow and page keys in the search field step through the list.
  if (msg->message == ui::WM_KEYDOWN && msg->hwnd == search_.GetSafeHwnd()) {
    switch (msg->wParam) {
      case ui::VK_DOWN:
        Step(1);
        return true;
      case ui::VK_UP:
        Step(-1);
        return true;
      case ui::VK_NEXT:
        Step(kPageStep);
        return true;
      case ui::VK_PRIOR:
        Step(-kPageStep);
        return true;
      default:
        break;
    }
  }
  return ui::CDialog::PreTranslateMessage(msg);
}

void ReferenceWindow::OnOK() {
  Choose();
}

void ReferenceWindow::OnCancel() {
  Dismiss();
}

void ReferenceWindow::Choose() {
  const int32_t index = list_.GetCurSel();
  if (answered_ || index < 0 || index >= static_cast<int32_t>(shown_.size())) {
    ui::MessageBeep();  // nothing listed to choose
    return;
  }
  answered_ = true;
  // The chosen row alone, in the master's layout.
  rows_->SetAbsolutePosition(shown_[static_cast<size_t>(index)]);
  std::vector<ado::FieldInfo> fields;
  for (int32_t f = 0; f < rows_->FieldCount(); ++f)
    fields.push_back(rows_->Field(f));
  ado::RecordsetPtr chosen = ado::MakeRecordset(fields);
  std::vector<com::Variant> values(rows_->RowValues().begin(), rows_->RowValues().end());
  chosen->AppendRow(values);
  chosen->MoveFirst();
  // The owner takes the reference over; an owner gone meanwhile leaves it here to release.
  if (ui::CWnd::FromHandle(owner_) != nullptr) {
    ui::SendMessage(owner_, kMsgReferenceChosen, ui::ToWParam(requester_),
                    reinterpret_cast<ui::LPARAM>(chosen.Detach()));
  }
  DestroyWindow();
  HandFocusBack();
}

void ReferenceWindow::Dismiss() {
  if (!answered_) {
    answered_ = true;
    ui::PostMessage(owner_, kMsgReferenceClosed, ui::ToWParam(requester_), 0);
  }
  if (IsWindow())
    DestroyWindow();
  HandFocusBack();
}

// The owner has moved its input to where the choice leads (or left it where it was); the
// keyboard goes back there, to the window that asked when the owner's focus is gone.
void ReferenceWindow::HandFocusBack() {
  ui::CWnd* requester = ui::CWnd::FromHandle(requester_);
  if (ui::CWnd* back = requester != nullptr ? requester : ui::CWnd::FromHandle(owner_))
    back->TakeFocusBack();
}

}  // namespace components
