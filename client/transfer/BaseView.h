// CBaseView: the form of the general data import and export screen: the file name, the execute
// and log buttons, the separator-form radios, the char-code radios of an import and the condition
// block of an export (dates, slip numbers, department, employee, partner and product code ranges
// with their master references), laid out in units of the full-width "Ｗ" of the user's font.
// The execute button runs an import (the check pass in the status dialog, its counts in the result
// dialog, then the transfer pass) or an export (the slip-type object's RunExport). The subclasses
// answer which function (slip type and direction) they show, which control groups they lay out,
// the export's partner kind and slip kind.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <thread>

#include "client/common/ButtonEx.h"
#include "client/common/NUVOMaster2.h"
#include "client/common/NuvButton.h"
#include "client/common/NuvButtonEx.h"
#include "client/common/NuvDateTimeCtrl.h"
#include "client/common/NuvEdit.h"
#include "client/common/NuvFileSet.h"
#include "client/common/NuvNumSet.h"
#include "client/transfer/FileOpener.h"
#include "client/transfer/HanyoSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/FormView.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Static.h"

namespace transfer {

class CJX500Doc;

class CBaseView : public ui::CFormView {
 public:
  static constexpr ui::UINT kFormId = 101;
  static constexpr ui::UINT kMsgFocusFileName = 2027;

  CBaseView();
  ~CBaseView() override;

  void OnInitialUpdate() override;
  // F6, and Shift+Tab from the file name, hand the keyboard to the index pane; Alt with a
  // caption's letter moves to that caption's field (or presses its button), before the frame's
  // menus see the key.
  bool PreTranslateMessage(ui::MSG* msg) override;
  CJX500Doc* GetDocument() const;

  virtual int32_t GetFunctionNo() const { return 100000; }
  // Bits: 1 file row, 2 format group, 4 char-code group, 16 conditions with product rows,
  // 32 conditions without product rows.
  virtual int32_t GetLayoutFlags() const { return 3; }
  // The partner of the export conditions: 1 customer, 2 supplier, 3 shipping destination (in the
  // customer master).
  virtual int32_t GetPartnerKind() const { return 100000; }
  // The slip kind an export view writes into the settings.
  virtual int32_t GetExportSlipKind() const { return 0; }
  // 1 import, 2 export, 100000 neither.
  int32_t Direction() const;

  // The opener of the result dialog's error list and of the log folder.
  void SetFileOpener(FileOpener opener) { opener_ = std::move(opener); }
  // The settings as the controls show them. On a hosted site an export goes into the user's
  // output folder; a user id or folder that would lead outside it leaves the file name empty (the
  // run then refuses it).
  HanyoSettings GatherSettings();
  // The import or the export of the execute button.
  void OnExecute();
  void OnShowLogFolder();
  // The host's close request: 0 the screen may close; 1 it stays (an export is writing, or an
  // import's check pass runs: the clerk is asked, and on Yes the screen tells the host when the
  // output has ended or the pass has stopped).
  ui::LRESULT OnQueryClose();
  // The window told that the screen may close (the host frame unless a test names another).
  void SetCloseTarget(ui::CWnd* target) { closeTarget_ = target; }
  // Waits for the thread that tells the host the screen may close.
  void JoinCloseWait();

  int32_t cellWidth() const { return cellW_; }
  int32_t cellHeight() const { return cellH_; }
  // Text of the last status line the focus asked for.
  const std::string& statusText() const { return statusText_; }

  nuvclient::CNuvFileSet fileName_;
  nuvclient::CNuvButtonEx execute_;
  nuvclient::CNuvButtonEx log_;
  nuvclient::CButtonEx formats_[4];
  nuvclient::CButtonEx charCodes_[4];
  // The conditions of an export.
  nuvclient::CNuvDateTimeCtrl dateFrom_, dateTo_;
  nuvclient::CNuvNumSet slipNumbers_;
  // Department, employee, partner and product, from and to.
  enum CodePair : int32_t { kDepartment = 0, kEmployee = 1, kPartner = 2, kProduct = 3 };
  nuvclient::CNuvEdit codes_[4][2];
  nuvclient::CNuvButton lookups_[4][2];
  ui::CStatic labels_[6];

 protected:
  void OnCreateControls() override;

 private:
  void MeasureFont();
  void InitControls();
  void ShowSettings(const HanyoSettings& settings);
  void LayoutControls(int32_t flags);
  static void CheckOnly(nuvclient::CButtonEx (&radios)[4], int32_t index);
  // The field of the caption whose mnemonic is `letter` (an upper-case letter), or the button;
  // null when no shown caption has it.
  ui::CWnd* MnemonicTarget(uint32_t letter);
  void FocusIndexPane();
  int32_t LayoutRadioGroup(ui::CButton& group, nuvclient::CButtonEx (&radios)[4], int32_t y);
  void ExecuteRun();
  void RunImport();
  void RunExport();
  void InitExportControls(const HanyoSettings& settings);
  int32_t LayoutConditions(int32_t flags, int32_t y);
  std::string HostedExportPath() const;
  // The code fields' lengths and digit rule at the date; true when one of them changed.
  bool UpdateCodeAttributes(int32_t date);
  void OnDateLostFocus();
  void OnCodeLostFocus(int32_t pair, int32_t side);
  void OnSlipNumberLeft(int32_t part);
  void SwapIfReversed(int32_t pair);
  bool IsFocusOutsidePair(std::initializer_list<const ui::CWnd*> pair) const;
  void OnOpenRef();
  bool OnUpdateOpenRef() const;
  void OnLookupClicked(int32_t pair, int32_t side);
  ui::LRESULT OnLookupResult(ui::WPARAM wParam, ui::LPARAM lParam);
  ui::LRESULT OnLookupClosed(ui::WPARAM wParam, ui::LPARAM lParam);
  ui::LRESULT OnPaneRequest(ui::WPARAM wParam, ui::LPARAM lParam);
  void WaitPrintThread();
  // Tells the host that the screen may close now.
  void TellHostMayClose();
  // The pair and side of a code field or lookup button window; false for another window.
  bool FindCodeWindow(const ui::CWnd* window, int32_t& pair, int32_t& side, bool& button) const;
  void ShowWarning(const std::string& text, const char* caption);
  void ShowStatusText(int32_t message);
  ui::LRESULT OnButtonFocus(ui::WPARAM wParam, ui::LPARAM lParam);

  ui::CButton formatGroup_;
  ui::CButton charCodeGroup_;
  ui::CButton conditionsGroup_;
  ui::CStatic tildes_[5];
  // 0 idle, 1 a run (import or export) goes on, 2 it goes on and a pane request waits.
  int16_t runState_ = 0;
  int32_t pendingKind_ = 0, pendingItem_ = 0;
  ui::CWnd* lastFocus_ = nullptr;
  ui::CWnd* closeTarget_ = nullptr;
  // The master references of the four code pairs, made on first use.
  std::unique_ptr<nuvclient::CNUVOMaster2> masters_[4];
  std::thread closeWait_;
  // Stops the import's check pass while it runs (empty otherwise).
  std::function<void()> stopRun_;
  // The clerk agreed to close the screen while a run went on: it closes once the run is over.
  bool closeAfterRun_ = false;
  ui::CFont font_;
  int32_t cellW_ = 0, cellH_ = 0;
  FileOpener opener_;
  std::string statusText_;
};

}  // namespace transfer
