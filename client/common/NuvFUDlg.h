// CNuvFUDlg: the sticky-note dialog of the maker's library: the note of a detail line (フセン),
// at most 30 characters, set, removed or left as it was.
//
//   CNuvFUDlg dialog(hasNote);   1 when the line has a note now
//   dialog.SetFusen(text);       the note shown
//   dialog.ShowDialog(font)      1 the note is set (GetFusen the text), 333 removed, 2 cancelled
//
// Setting an empty note removes the note a line had (333), and sets none on a line without one
// (2). User-interface thread.
#pragma once

#include <cstdint>
#include <string>

#include "platform/com/Variant.h"
#include "platform/ui/Button.h"
#include "platform/ui/Edit.h"
#include "platform/ui/NuvoDialog.h"
#include "platform/ui/Static.h"

namespace nuvclient {

class CNuvFUDlg : public ui::CNUVODialog {
 public:
  static constexpr int32_t kSet = 1;
  static constexpr int32_t kCancelled = 2;
  static constexpr int32_t kRemoved = 333;
  static constexpr int32_t kMaxChars = 30;

  explicit CNuvFUDlg(int32_t hasNote);

  void SetFusen(const com::Variant& text);
  // Modal; `font` the view's (the default GUI font when not created).
  int32_t ShowDialog(const ui::CFont& font);
  com::Variant GetFusen() const { return com::Variant(text_); }

 protected:
  void OnCreateControls() override;
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void Remove();

  bool hasNote_;
  std::string text_;
  int32_t answer_ = kCancelled;
  ui::CStatic caption_;
  ui::CEdit edit_;
  ui::CButton set_;
  ui::CButton remove_;
  ui::CButton cancel_;
};

}  // namespace nuvclient
