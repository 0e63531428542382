// CInputChokDlg: the modal dialog "直送先の登録" in which a clerk registers a direct-delivery
// destination whose code a slip names but no customer has: the code and the update reference
// date, a corporation/individual selector and three pages (partner, contact person, sales
// information) under one focus order of its own (ChokFocusOrder.h). Register checks what was
// typed (CChokInfo), asks about a code used before, and has the master registration component
// write the customer with its partner and contact rows; the dialog then ends with IDOK. Any
// other end is IDCANCEL: nothing was registered.
//
// The opener constructs it, gives it the font information (dialog 19051, the default GUI font),
// the caption of its screen, the code and the slip date as reference date, and runs DoModal.
// The pages' grids are laid out by the opener's TABLE resources (IDR_TBL_MATCH,
// IDR_TBL_ADDRESS, IDR_TBL_MATCHEMP). User-interface thread.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "client/common/BevelLine.h"
#include "client/common/ChokFocusOrder.h"
#include "client/common/ChokInfo.h"
#include "client/common/FillTabCtrl.h"
#include "client/common/NuvButtonEx.h"
#include "client/common/NuvEdit.h"
#include "client/common/NuvTbl2.h"
#include "platform/com/ComPtr.h"
#include "platform/com/HResult.h"
#include "platform/components/interfaces/RegistrationInterfaces.h"
#include "platform/components/interfaces/ScreenInterfaces.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/NuvoDialog.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Static.h"

namespace nuvclient {

class CMatchDlg;
class CMatchEmpDlg;
class CSalesDlg;

class CInputChokDlg : public ui::CNUVODialog {
 public:
  static constexpr ui::UINT kTemplateId = 19051;

  CInputChokDlg(ui::CWnd* parent, const ui::ResourceModule* resources);
  ~CInputChokDlg() override;

  void SetCaption(std::string_view caption) { caption_ = caption; }
  void SetCode(std::string_view code) { code_ = code; }
  void SetReferenceDate(int32_t yyyymmdd) { referenceDate_ = yyyymmdd; }
  // The opener's display of a COM error; without one the dialog shows it in its own box.
  void SetComErrorHandler(std::function<void(const com::ComError&)> handler) {
    comErrorHandler_ = std::move(handler);
  }

  // The register command: true when the rows were stored and the dialog ends (IDOK); false
  // when the dialog stays open (a check failed, the clerk declined, a failure was shown) or
  // ends as cancelled (the code is taken for the period).
  bool OnRegister();

  // The focus order: moves from `from` by `step` (+1, -1; 2 moves on from the postal code
  // without its lookup), and to the first stop of a page when the clerk switches tabs.
  void MoveFocus(int32_t from, int32_t step);
  // Right and Left move between the dialog's fields, never inside one (Shift reverses them):
  // true when `key` was one of them and the focus moved.
  bool StepOnArrow(uint32_t key, bool shift);
  void FocusFirstOfPage(int32_t page);
  void ShowPage(int32_t page);
  // -1 the selector, 34 and 35 the two buttons.
  void SetFocusToItem(int32_t item);

  // What the pages call.
  int32_t FocusPosition() const { return focusPosition_; }
  // A field of a page got the focus: its position and its status text.
  void FocusReported(int32_t position, int32_t statusTextId);
  void ShowStatusText(int32_t textId);
  int32_t ReferenceDate() const { return referenceDate_; }
  int16_t Personality() const { return personalityIndex_ == 1 ? 2 : 1; }
  const std::string& HonorificDefault() const { return honorificDefault_; }
  int32_t TabStop(size_t index) const { return focus_.tabStops.at(index); }
  void SetTabStop(size_t index, int32_t value) { focus_.tabStops.at(index) = value; }
  const ui::ResourceModule* Resources() const { return resources_; }
  ui::CFont DialogFont() const;
  int16_t ReadingMode() const { return readingMode_; }
  void LockPartner();
  void Cancel();
  // The reading of a typed name into its empty reading cell (a cell holding text keeps it).
  void FillReading(CNuvTbl2& grid, std::string_view readingCell, bool close);
  // `text` cut to the cell's limit.
  void SetCellText(CNuvTbl2& grid, std::string_view cell, const std::string& text);
  void SetCellEditable(CNuvTbl2& grid, std::string_view cell, bool editable);
  std::string ConvertReadingForDisplay(const std::string& text) const;
  std::string ConvertReadingForStorage(const std::string& text) const;
  // The partner master's reader (0) and the honorifics' (1), made on first need; null after a
  // failure was shown.
  components::IMasterReader* Reader(int32_t which);
  // Opens `reader`'s reference window; false after a message.
  bool OpenReference(components::IMasterReader& reader, ui::CWnd& button, ui::CWnd& page,
                     int32_t fieldKind, const std::string& keyText);
  void ShowComError(com::HRESULT hr, const std::string& description);

  // The state the focus order runs on (tests).
  const ChokFocusSettings& FocusSettings() const { return focus_; }
  bool IsInitialized() const { return initialized_; }
  CMatchDlg* MatchPage() const { return matchPage_.get(); }
  CMatchEmpDlg* MatchEmpPage() const { return matchEmpPage_.get(); }
  CSalesDlg* SalesPage() const { return salesPage_.get(); }
  ui::CComboBox& Selector() { return selector_; }
  CNuvButtonEx& RegisterButton() { return registerButton_; }
  CNuvButtonEx& CancelButton() { return cancelButton_; }
  CFillTabCtrl& Tabs() { return tabs_; }

  bool PreTranslateMessage(ui::MSG* msg) override;

 protected:
  void OnCreateControls() override;
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void ReadSettings();
  bool StartPages();
  void LayOut();
  void SetUpCodeField();
  void OnSelectorChanged();
  void OnSelectorFocus();
  void OnTabChanged();
  bool HandleKey(const ui::MSG& msg);
  void Refuse(const std::string& message, int32_t controlId);
  CChokInfo GatherRecord();
  // The start date of the code's new usage period; none when the clerk declined.
  std::optional<int32_t> SettleStartDate(components::IMasterRegistration& registration,
                                         const CChokInfo& info);
  int32_t NewCodeStartDate();
  bool StoreRows(components::IMasterRegistration& registration, const CChokInfo& info,
                 int32_t startDate);
  void RefreshReferences();
  void ParkGridOf(int32_t position);

  const ui::ResourceModule* resources_;
  CBevelLine topLine_;
  CBevelLine bottomLine_;
  CFillTabCtrl tabs_;
  ui::CComboBox selector_;
  CNuvButtonEx cancelButton_;
  CNuvButtonEx registerButton_;
  CNuvEdit codeField_;
  ui::CStatic dateText_;
  ui::CStatic note_;
  ui::CStatic codeLabel_;
  ui::CStatic selectorLabel_;
  int32_t personalityIndex_ = 1;
  std::unique_ptr<CMatchDlg> matchPage_;
  std::unique_ptr<CMatchEmpDlg> matchEmpPage_;
  std::unique_ptr<CSalesDlg> salesPage_;
  bool initialized_ = false;
  com::ComPtr<components::IBasicInfo> basicInfo_;
  components::MasterReaderPtr partnerReader_;
  components::MasterReaderPtr honorificReader_;
  std::string caption_;
  std::string code_;
  int32_t referenceDate_ = 0;
  std::string honorificDefault_;
  bool showIcons_ = false;
  int16_t readingMode_ = 0;
  std::function<void(const com::ComError&)> comErrorHandler_;
  ChokFocusSettings focus_;
  int32_t focusPosition_ = chokfocus::kSelector;
  std::string computerName_;
};

}  // namespace nuvclient
