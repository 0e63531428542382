// CAddressLookupDlg: the address lookup window of the partner page: the addresses the postal-code
// lookup found for a code or an address text, one line each (code, prefecture and city); the
// clerk chooses one with Enter, a double click or OK, or none with Escape or cancel.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/NuvoDialog.h"
#include "platform/ui/Static.h"

namespace nuvclient {

struct PostalAddress {
  std::string code;  // seven digits
  std::string prefecture, prefectureKana, city, cityKana;
};

class CAddressLookupDlg : public ui::CNUVODialog {
 public:
  CAddressLookupDlg(ui::CWnd* parent, std::string searched, std::vector<PostalAddress> found);

  // After IDOK: the address chosen.
  const PostalAddress& Chosen() const { return chosen_; }

  // Enter chooses the address the list stands on.
  bool PreTranslateMessage(ui::MSG* msg) override;

 protected:
  void OnCreateControls() override;
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  std::string searched_;
  std::vector<PostalAddress> found_;
  PostalAddress chosen_;
  ui::CStatic caption_;
  ui::CListBox list_;
  ui::CButton ok_;
  ui::CButton cancel_;
};

// "1040061" as "104-0061"; other texts as they are.
std::string FormatPostalCode(const std::string& digits);

}  // namespace nuvclient
