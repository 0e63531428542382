#include "tools/utilities/VersionDialog.h"

#include <algorithm>
#include <cstdlib>

#include "platform/ui/Interaction.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/UiFont.h"
#include "platform/ui/controls/ResourceIcons.h"

namespace nuvver {
namespace {

constexpr const char* kCaption = "ﾊﾞｰｼﾞｮﾝ情報";
constexpr const char* kDefaultFace = "ＭＳ Ｐゴシック";
constexpr const char* kLinkText = "Nuvo ホームページ";
constexpr int32_t kListRows = 6;

std::string Value(const std::map<std::string, std::string>& values, const std::string& key) {
  const auto it = values.find(key);
  return it == values.end() ? std::string() : it->second;
}

}  // namespace

int32_t CVersionDlg::RunModal(const std::string& versionFile, const std::string& iconFile) {
  versionFile_ = versionFile;
  iconFile_ = iconFile;
  return DoModal();
}

void CVersionDlg::OnCreateControls() {
  SetWindowText(kCaption);
  icon_.Create("", ui::SS_LEFT, {}, this, kIcon);
  for (ui::CStatic* text :
       {&appName_, &versionLabel_, &revisionLabel_, &versionValue_, &revisionValue_})
    text->Create("", ui::SS_LEFT | ui::SS_NOPREFIX, {}, this, 0);
  appName_.SetDlgCtrlID(kAppName);
  versionLabel_.SetDlgCtrlID(kVersionLabel);
  revisionLabel_.SetDlgCtrlID(kRevisionLabel);
  versionValue_.SetDlgCtrlID(kVersionValue);
  revisionValue_.SetDlgCtrlID(kRevisionValue);
  // The ids run from 1012 to 1021, just below the list's 1022, so a larger kCopyrightLines would
  // collide with the list.
  for (int32_t k = 0; k < kCopyrightLines; ++k)
    copyright_[k].Create("", ui::SS_LEFT | ui::SS_NOPREFIX, {}, this, kCopyrightFirst + k);
  list_.Create(0, {}, this, kList);
  link_.Create(kLinkText, ui::SS_LEFT | ui::SS_NOPREFIX | ui::SS_NOTIFY, {0, 0, 200, 20}, this,
               kLink);
  ok_.Create("OK", ui::BS_DEFPUSHBUTTON, {}, this, ui::IDOK);
}

bool CVersionDlg::OnInitDialog() {
  ui::CDialog::OnInitDialog();
  copyrightRows_ = 0;
  if (!ReadVersionFile()) {
    // Without a readable file the dialog ends with the same code as the OK button, and the layout
    // and icon steps are skipped.
    EndDialog(ui::IDOK);
    return true;
  }
  FillControls();
  SetFileIcon();
  return true;
}

bool CVersionDlg::OnCommandMessage(ui::WPARAM wParam, ui::LPARAM lParam) {
  // A command message carries the control id in the low word and the notification in the high
  // word; the link sends STN_CLICKED because it has the SS_NOTIFY style.
  if (ui::LOWORD(wParam) == kLink && ui::HIWORD(wParam) == ui::STN_CLICKED) {
    link_.OnClicked();
    return true;
  }
  return ui::CDialog::OnCommandMessage(wParam, lParam);
}

bool CVersionDlg::ReadVersionFile() {
  const std::optional<VersionFile> file = VersionFile::Load(versionFile_);
  if (!file) {
    MessageBox("バージョン情報の取得に失敗しました。", "NuvVer", ui::MB_OK | ui::MB_ICONWARNING);
    return false;
  }
  // The font comes first: it is set on every child, the link included, and the link's underline
  // and measured size are then built on it by ReadOptionSection.
  ReadFontSection(*file);
  ReadVersionSection(*file);
  ReadCopyrightSection(*file);
  ReadListSection(*file);
  ReadOptionSection(*file);
  return true;
}

void CVersionDlg::ReadFontSection(const VersionFile& file) {
  const auto values = file.Values("[FONT]");
  std::string face = kDefaultFace;
  fontSize_ = 14;
  // The defaults hold only when the section yields no values at all. With a [FONT] section that
  // lacks FontSize, atoi("") gives 0, which is raised to 1 here and in FillControls.
  if (!values.empty()) {
    face = Value(values, "FontName");
    fontSize_ = std::atoi(Value(values, "FontSize").c_str());
  }
  // A face that is not installed gives way to the platform's Japanese font.
  if (face.empty() || !ui::FontHoldsText(face, "ﾊﾞｰｼﾞｮﾝ情報"))
    face.clear();
  ui::LOGFONT lf;
  lf.lfHeight = std::max(1, fontSize_);
  lf.lfCharSet = 128;  // SHIFTJIS_CHARSET
  lf.lfFaceName = face;
  font_.CreateFontIndirect(lf);
  SetFont(font_);
  for (ui::CWnd* child : GetChildren())
    child->SetFont(font_);
}

void CVersionDlg::ReadVersionSection(const VersionFile& file) {
  appName_.SetWindowText(Value(file.Values("[APPNAME]"), "AppName"));
  const auto values = file.Values("[VERSION]");
  if (values.empty())
    return;
  if (values.contains("Version")) {
    versionLabel_.SetWindowText("ﾊﾞｰｼﾞｮﾝ");
    versionValue_.SetWindowText(":  " + Value(values, "Version"));
  }
  if (values.contains("Revision")) {
    revisionLabel_.SetWindowText("ﾚﾋﾞｼﾞｮﾝ");
    std::string revision = ":  " + Value(values, "Revision");
    if (values.contains("UpdateVer"))
      revision += "　ｱｯﾌﾟﾃﾞｰﾄ " + Value(values, "UpdateVer");
    revisionValue_.SetWindowText(revision);
  }
}

void CVersionDlg::ReadCopyrightSection(const VersionFile& file) {
  const std::vector<std::string> lines = file.TextLines("[COPYRIGHT]");
  // Only ten copyright lines have a place.
  const int32_t shown = std::min<int32_t>(kCopyrightLines, static_cast<int32_t>(lines.size()));
  for (int32_t k = 0; k < shown; ++k)
    copyright_[k].SetWindowText(lines[static_cast<size_t>(k)]);
  copyrightRows_ = shown + 1;
  for (int32_t k = shown; k < kCopyrightLines; ++k) {
    copyright_[k].SetWindowText("");
    copyright_[k].ShowWindow(ui::SW_HIDE);
  }
}

void CVersionDlg::ReadListSection(const VersionFile& file) {
  // The section's presence decides, not its content, so an empty [LIST] still shows an empty list
  // box and takes its rows.
  listShown_ = file.HasSection("[LIST]");
  for (const std::string& line : file.TextLines("[LIST]"))
    list_.AddString(line);
}

void CVersionDlg::ReadOptionSection(const VersionFile& file) {
  const auto values = file.Values("[OPTION]");
  const std::string flag = Value(values, "URL_FLAG");
  // A missing or empty flag shows the link; otherwise the number counts, so "1" shows it, while
  // "0" and text that is not a number hide it.
  linkShown_ = flag.empty() || std::atoi(flag.c_str()) != 0;
  std::string address = Value(values, "URL_ADDRESS");
  if (address.empty())
    address = kDefaultAddress;
  // Underlined again after the file's font reached every control.
  link_.SetUnderlined(true);
  link_.SetAddress(address);
  link_.PreSubclassWindow();
  // The set-up above measured the old caption, so a caption from the file needs a new fit.
  if (const std::string text = Value(values, "URL_TEXT"); !text.empty()) {
    link_.SetWindowText(text);
    link_.FitToText();
  }
}

void CVersionDlg::FillControls() {
  const int32_t u = std::max(1, fontSize_);
  const int32_t b = u / 2;
  const int32_t c = 3 * u / 2;
  const int32_t rows = copyrightRows_ + (listShown_ ? kListRows : 0) + 6;
  const int32_t w = 76 * b;
  const int32_t h = c * rows;
  SetDialogSize(w, h);
  icon_.MoveWindow(u, u, 2 * u, 2 * u);
  appName_.MoveWindow(5 * u, u, w - 7 * u, c);
  versionLabel_.MoveWindow(5 * u, u + c + b, 5 * u, c);
  revisionLabel_.MoveWindow(5 * u, u + 2 * c + b, 5 * u, c);
  versionValue_.MoveWindow(10 * u, u + c + b, w - 12 * u, c);
  revisionValue_.MoveWindow(10 * u, u + 2 * c + b, w - 12 * u, c);
  for (int32_t k = 0; k < kCopyrightLines; ++k)
    copyright_[k].MoveWindow(5 * u, u + (4 + k) * c + b, w - 7 * u, c);
  // In that example the list starts at 315 - 147 = 168 and is 105 high, which leaves three units
  // below it for the link and the button.
  list_.MoveWindow(u, h - 7 * c, w - 2 * u, 7 * c - 3 * u);
  list_.ShowWindow(listShown_ ? ui::SW_SHOW : ui::SW_HIDE);
  ok_.MoveWindow(w - 15 * u / 2, h - 7 * u / 3, 13 * b, 5 * u / 3);
  link_.MoveWindow(u, h - 2 * u, 13 * u, u);
  // Must follow MoveWindow, whose 13u by u is only provisional: the fit keeps the position and
  // replaces the size with that of the text.
  link_.FitToText();
  link_.ShowWindow(linkShown_ ? ui::SW_SHOW : ui::SW_HIDE);
}

void CVersionDlg::SetFileIcon() {
  icon_.SetIcon(ui::LoadFileIcon(iconFile_));
}

}  // namespace nuvver
