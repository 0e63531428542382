/*
 * Formats approval results into text lines first, then shows them in a modal list under a title
 * and a message. ShowDialog hands the finished strings to the constructor, and OnInitDialog puts
 * them into the controls that OnCreateControls made. The dialog owns its copies, so the caller's
 * array is read only before the window opens.
 */
#include "client/common/NuvARDlg.h"

#include <utility>

#include "platform/tools/DateText.h"

namespace nuvclient {
namespace {

constexpr int32_t kMessageId = 1000;
constexpr int32_t kListId = 1001;
constexpr int32_t kStatusId = 1002;

}  // namespace

std::string CNuvARDlg::LineText(const tagAPPROVALRESULT& result, int16_t dateMode) {
  const char* pattern = dateMode == 1 ? "%N %2n/%2M/%2D" : "%4Y/%2M/%2D";
  std::string number = std::to_string(result.lDenno);
  // Pads on the left to eight characters, so 123 gets five blanks in front; a longer number stays
  // whole.
  if (number.size() < 8)
    number.insert(0, 8 - number.size(), ' ');
  return number + "  " + nuvtools::FormatDate(pattern, result.lDate) + "  " +
         nuvtools::FormatDate(pattern, result.lInputDate) + "  " +
         (result.strMessage.empty() ? std::string("完了") : result.strMessage);
}

int32_t CNuvARDlg::ShowDialog(const ui::CFont& font, const tagAPPROVALRESULT* results,
                              int32_t count, std::string_view title, std::string_view text,
                              int16_t dateMode, int32_t) {
  std::vector<std::string> lines;
  // A null array or a count of zero or less leaves the list empty, and the dialog still opens.
  for (int32_t i = 0; results != nullptr && i < count; ++i)
    lines.push_back(LineText(results[i], dateMode));
  CNuvARDlg dialog(std::move(lines), std::string(title), std::string(text));
  ui::CDlgFontInfo info;
  info.font = font.IsCreated() ? font : ui::GetDefaultGuiFont();
  info.statusId = kStatusId;
  info.enterAsTab = 0;
  dialog.SetDlgFontInfo(info);
  return static_cast<int32_t>(dialog.DoModal());
}

CNuvARDlg::CNuvARDlg(std::vector<std::string> lines, std::string title, std::string text)
    : lines_(std::move(lines)), title_(std::move(title)), text_(std::move(text)) {}

void CNuvARDlg::OnCreateControls() {
  message_.Create(text_, ui::SS_LEFT, {}, this, kMessageId);
  list_.Create(0, {}, this, kListId);
  close_.Create("閉じる", ui::BS_DEFPUSHBUTTON, {}, this, ui::IDOK);
}

bool CNuvARDlg::OnInitDialog() {
  ui::CNUVODialog::OnInitDialog();
  SetWindowText(title_);
  const ui::CSize cell = GetCharCell();
  const int32_t w = cell.cx;
  const int32_t h = cell.cy;
  message_.MoveWindow(w, h, 70 * w, 3 * h);
  // Multiplying before dividing keeps the half cell: with h = 15 the top is 67, while 9 / 2 * h
  // would give 60.
  list_.MoveWindow(w, 9 * h / 2, 70 * w, 14 * h);
  close_.MoveWindow(61 * w, 20 * h, 10 * w, 3 * h / 2);
  SetDialogSize(72 * w, 23 * h);
  for (const std::string& line : lines_)
    list_.AddString(line);
  if (!lines_.empty())
    list_.SetCurSel(0);
  // Enter closes it, Tab reaches the list.
  ui::CWnd::SetTabOrder({&close_, &list_});
  close_.SetFocus();
  return false;
}

}  // namespace nuvclient
