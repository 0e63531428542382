// CBaseView: the form of the general data import screen: the file name, the execute and log
// buttons, the separator-form radios and the char-code radios, laid out in units of the
// full-width "Ｗ" of the user's font. The execute button runs an import: the check pass in the
// status dialog, its counts in the result dialog, then the transfer pass. The subclasses answer
// which function (slip type and direction) they show and which control groups they lay out.
#pragma once

#include <cstdint>
#include <string>

#include "client/common/ButtonEx.h"
#include "client/common/NuvButtonEx.h"
#include "client/common/NuvFileSet.h"
#include "client/transfer/FileOpener.h"
#include "client/transfer/HanyoSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/FormView.h"
#include "platform/ui/Gdi.h"

namespace transfer {

class CJX500Doc;

class CBaseView : public ui::CFormView {
 public:
  static constexpr ui::UINT kFormId = 101;
  static constexpr ui::UINT kMsgFocusFileName = 2027;

  CBaseView();
  ~CBaseView() override;

  void OnInitialUpdate() override;
  CJX500Doc* GetDocument() const;

  virtual int32_t GetFunctionNo() const { return 100000; }
  // Bits: 1 file row, 2 format group, 4 char-code group.
  virtual int32_t GetLayoutFlags() const { return 3; }

  // The opener of the result dialog's error list and of the log folder.
  void SetFileOpener(FileOpener opener) { opener_ = std::move(opener); }
  // The settings as the controls show them.
  HanyoSettings GatherSettings();
  // The import of the execute button.
  void OnExecute();
  void OnShowLogFolder();

  int32_t cellWidth() const { return cellW_; }
  int32_t cellHeight() const { return cellH_; }
  // Text of the last status line the focus asked for.
  const std::string& statusText() const { return statusText_; }

  nuvclient::CNuvFileSet fileName_;
  nuvclient::CNuvButtonEx execute_;
  nuvclient::CNuvButtonEx log_;
  nuvclient::CButtonEx formats_[4];
  nuvclient::CButtonEx charCodes_[4];

 protected:
  void OnCreateControls() override;

 private:
  int32_t Direction() const;
  void MeasureFont();
  void InitControls();
  void ShowSettings(const HanyoSettings& settings);
  void LayoutControls(int32_t flags);
  static void CheckOnly(nuvclient::CButtonEx (&radios)[4], int32_t index);
  int32_t LayoutRadioGroup(ui::CButton& group, nuvclient::CButtonEx (&radios)[4], int32_t y);
  void RunImport();
  void ShowWarning(const std::string& text, const char* caption);
  void ShowStatusText(int32_t message);
  ui::LRESULT OnButtonFocus(ui::WPARAM wParam, ui::LPARAM lParam);

  ui::CButton formatGroup_;
  ui::CButton charCodeGroup_;
  ui::CFont font_;
  int32_t cellW_ = 0, cellH_ = 0;
  FileOpener opener_;
  std::string statusText_;
};

}  // namespace transfer
