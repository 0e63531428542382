// The version dialog (template 129): a product's icon, name, version and revision, up to ten
// copyright lines, an optional list and a link to the maker's site, filled from the product's
// version text file (VersionFile.h). Sizes and places follow the file's font size u (b = u / 2,
// c = 3u / 2, in pixels): the client area is 76b wide and c times (copyright rows + list rows + 6)
// high, the copyright rows being the lines plus one and the list rows 6 when the list is shown.
#pragma once

#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Static.h"
#include "tools/utilities/HyperLink.h"
#include "tools/utilities/VersionFile.h"

namespace nuvver {

class CVersionDlg : public ui::CDialog {
 public:
  enum : int32_t {
    kIdd = 129,
    kIcon = 1002,
    kAppName = 1008,
    kVersionLabel = 1009,
    kRevisionLabel = 1010,
    kCopyrightFirst = 1012,
    kList = 1022,
    kLink = 1023,
    kVersionValue = 1024,
    kRevisionValue = 1025,
  };
  static constexpr int32_t kCopyrightLines = 10;
  static constexpr const char* kDefaultAddress = "https://nuvo.example.jp/";

  explicit CVersionDlg(ui::CWnd* parent = nullptr) : ui::CDialog(kIdd, parent) {}

  // Shows the dialog modally for these files; its end code.
  int32_t RunModal(const std::string& versionFile, const std::string& iconFile);

  bool OnInitDialog() override;

  bool IsListShown() const { return listShown_; }
  bool IsLinkShown() const { return linkShown_; }

 protected:
  void OnCreateControls() override;
  bool OnCommandMessage(ui::WPARAM wParam, ui::LPARAM lParam) override;

 private:
  bool ReadVersionFile();
  void ReadFontSection(const VersionFile& file);
  void ReadVersionSection(const VersionFile& file);
  void ReadCopyrightSection(const VersionFile& file);
  void ReadListSection(const VersionFile& file);
  void ReadOptionSection(const VersionFile& file);
  void FillControls();
  void SetFileIcon();

  std::string versionFile_;
  std::string iconFile_;
  int32_t fontSize_ = 14;
  ui::CFont font_;
  int32_t copyrightRows_ = 0;
  bool listShown_ = false;
  bool linkShown_ = true;
  ui::CStatic icon_;
  ui::CStatic appName_;
  ui::CStatic versionLabel_;
  ui::CStatic revisionLabel_;
  ui::CStatic versionValue_;
  ui::CStatic revisionValue_;
  ui::CStatic copyright_[kCopyrightLines];
  ui::CListBox list_;
  CHyperLink link_;
  ui::CButton ok_;
};

}  // namespace nuvver
