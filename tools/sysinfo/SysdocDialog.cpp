/*
 * Lays out the dialog, runs the whole collection inside the Start handler and passes the finished
 * file to the viewer. The dialog is itself the collector's progress display, so the collector
 * calls back into it while OnOK is still running. Because OnOK does not return between steps, each
 * new text is painted at once with UpdateWindow. The layout depends on the font, which must be
 * measured before any rectangle is computed.
 */
#include "tools/sysinfo/SysdocDialog.h"

#include <algorithm>

#include "platform/ui/Dc.h"
#include "platform/ui/Interaction.h"
#include "tools/sysinfo/ProbeSource.h"
#include "tools/sysinfo/ReportText.h"
#include "tools/sysinfo/ReportViewer.h"
#include "tools/sysinfo/SysdocTexts.h"

namespace sysdoc {
namespace {

// The dialog's size and font, in dialog units and points.
constexpr int32_t kWidthDlu = 236;
constexpr int32_t kHeightDlu = 105;
constexpr int32_t kFontTenths = 110;

}  // namespace

SysdocDialog::SysdocDialog(ProbeSource& probes, ReportViewer& viewer, const TextTable& texts,
                           std::string reportPath)
    : ui::CDialog(kIdd),
      probes_(probes),
      viewer_(viewer),
      texts_(texts),
      reportPath_(std::move(reportPath)) {}

// A horizontal unit is a quarter of the average character width, a vertical one an eighth of the
// height. With the bases 7 and 15, (179, 7, 50, 14) gives left 313, top 13, right 400 and bottom
// 39. Position and size are rounded down separately, so controls of equal units keep equal pixel
// sizes.
ui::CRect SysdocDialog::DialogRect(int32_t x, int32_t y, int32_t width, int32_t height) const {
  const int32_t left = x * baseX_ / 4;
  const int32_t top = y * baseY_ / 8;
  return {left, top, left + width * baseX_ / 4, top + height * baseY_ / 8};
}

void SysdocDialog::OnCreateControls() {
  // The original's face is not installed here; the platform's Japanese font stands in.
  font_.CreatePointFont(kFontTenths, "");
  SetFont(font_);
  ui::CRect aboutRect;
  {
    ui::CClientDC dc(this);
    dc.SelectObject(font_);
    const ui::CSize alphabet =
        dc.GetTextExtent("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // The average width of the 52 letters, rounded to the nearest pixel: an extent of 390 gives
    // 390 / 26 = 15, then (15 + 1) / 2 = 8. The lower bound of 1 keeps the rectangles from
    // collapsing when nothing could be measured.
    baseX_ = std::max(1, (alphabet.cx / 26 + 1) / 2);
    baseY_ = std::max(1, alphabet.cy);
    // The about button's Japanese caption is wider than its 72 units in the stand-in font: the
    // button grows to the left, keeping its right edge in line with the other buttons.
    aboutRect = DialogRect(157, 86, 72, 14);
    // The two extra average characters leave room around the caption; the button is never narrower
    // than its 72 units.
    const int32_t needed = dc.GetTextExtent(texts_.Get(145)).cx + 2 * baseX_;
    aboutRect.left = std::min(aboutRect.left, aboutRect.right - needed);
  }
  const ui::CRect whole = DialogRect(0, 0, kWidthDlu, kHeightDlu);
  SetDialogSize(whole.Width(), whole.Height());
  options_.Create(texts_.Get(144), ui::BS_GROUPBOX, DialogRect(7, 71, 133, 27), this, -1);
  description_.Create(texts_.Get(37), ui::SS_LEFT | ui::SS_NOPREFIX | ui::SS_EDITCONTROL,
                      DialogRect(7, 7, 168, 53), this, kDescription);
  progress_.Create("", ui::SS_LEFT | ui::SS_NOPREFIX | ui::SS_EDITCONTROL,
                   DialogRect(7, 43, 168, 19), this, kProgress);
  start_.Create(texts_.Get(142), ui::BS_DEFPUSHBUTTON, DialogRect(179, 7, 50, 14), this, ui::IDOK);
  close_.Create(texts_.Get(38), ui::BS_PUSHBUTTON, DialogRect(179, 28, 50, 14), this, ui::IDCANCEL);
  about_.Create(texts_.Get(145), ui::BS_PUSHBUTTON, aboutRect, this, kAboutButton);
  databaseOption_.Create(texts_.Get(117), ui::BS_AUTOCHECKBOX, DialogRect(11, 83, 103, 9), this,
                         kDatabaseOption);
  for (ui::CWnd* control : std::initializer_list<ui::CWnd*>{
           &options_, &description_, &progress_, &start_, &close_, &about_, &databaseOption_})
    control->SetFont(font_);
}

bool SysdocDialog::OnInitDialog() {
  ui::CDialog::OnInitDialog();
  SetWindowText(texts_.Get(1));
  databaseOption_.SetCheck(ui::BST_CHECKED);
  // The progress line takes units 43 to 62 from the top and the description 7 to 60, so they
  // overlap; it is shown only while collecting.
  progress_.ShowWindow(ui::SW_HIDE);
  return true;
}

bool SysdocDialog::OnCommandMessage(ui::WPARAM wParam, ui::LPARAM lParam) {
  // Only a click on the about button is taken here; its other notifications and the other
  // controls' commands go to the base class.
  if (ui::LOWORD(wParam) == kAboutButton && ui::HIWORD(wParam) == ui::BN_CLICKED) {
    OnAbout();
    return true;
  }
  return ui::CDialog::OnCommandMessage(wParam, lParam);
}

void SysdocDialog::OnAbout() {
  MessageBox(texts_.Get(76), texts_.Get(146), ui::MB_OK);
}

void SysdocDialog::EnableControls(bool enable) {
  for (ui::CWnd* control :
       std::initializer_list<ui::CWnd*>{&start_, &close_, &about_, &databaseOption_})
    control->EnableWindow(enable);
}

void SysdocDialog::OnOK() {
  progress_.ShowWindow(ui::SW_SHOW);
  // Start is disabled along with the rest so that no second run begins on the same report path
  // while this one is working.
  EnableControls(false);
  const bool connect = databaseOption_.GetCheck() == ui::BST_CHECKED;
  if (CollectReport(connect))
    OpenReport();
  // Reached after a failed collection too, so the controls come back either way. The base handler
  // is not called, and Start can be used again.
  progress_.ShowWindow(ui::SW_HIDE);
  description_.SetWindowText(texts_.Get(61));
  EnableControls(true);
  start_.SetWindowText(texts_.Get(143));
}

bool SysdocDialog::CollectReport(bool connect) {
  // The collector lives for this one call and holds references to the dialog and its probes, so no
  // state of one run passes to the next through it.
  ReportCollector collector(probes_, texts_, *this);
  if (collector.Collect(reportPath_, connect))
    return true;
  MessageBox(texts_.Get(2), texts_.Get(1), ui::MB_OK | ui::MB_ICONERROR);
  return false;
}

void SysdocDialog::OpenReport() {
  // A viewer that fails costs only a warning: the report is already written, and the message is
  // given its path so that the user can open it by hand.
  if (!viewer_.Open(reportPath_)) {
    MessageBox(Substitute(texts_.Get(62), {reportPath_}), texts_.Get(1),
               ui::MB_OK | ui::MB_ICONWARNING);
  }
}

void SysdocDialog::SetDescription(const std::string& text) {
  description_.SetWindowText(text);
  description_.UpdateWindow();
}

void SysdocDialog::SetProgress(const std::string& text) {
  progress_.SetWindowText(text);
  progress_.UpdateWindow();
}

void SysdocDialog::BeginWait() {
  ui::CurrentInteraction().BeginWaitCursor();
}

void SysdocDialog::EndWait() {
  ui::CurrentInteraction().EndWaitCursor();
}

}  // namespace sysdoc
