// The slip commands of the sales slip form: registering the slip on the form, approving it or
// withdrawing its approval, deleting it, finding stored slips and leaving the search, resetting
// the form, paging to the previous and the next stored slip and copying the one shown. The
// document does the server work; these decide what the clerk is asked, which form state changes
// and what the form shows afterwards.
//
// The steps other parts of the form own (the header checks before registration, the credit
// limit, showing a loaded slip's header, entering an item) are reached through the hooks below;
// each has a plain default.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "client/sales/SlipSearchCondition.h"
#include "client/slipkit/FormTypes.h"
#include "platform/ui/Types.h"

namespace slipkit {
class ApprovalStamp;
}
namespace j6360 {

class CellCommit;
class CellGuidance;
class FormLock;
class HeaderEditors;
class HeaderNavigation;
class InputOrder;
class LineArithmetic;
class LinkedSlips;
class MasterCodes;
class SlipTotals;
struct HeaderState;
struct FormFlags;

class CJ6360Doc;
class CSearchDlg;

class FormCommands {
 public:
  // What the part uses of the form: the window, the state it reads and the parts and view
  // functions it calls (the view binds them; a part made later is reached through its owner).
  struct Context {
    // The form window: its controls, messages and frame.
    ui::CWnd& form;
    // The detail grid.
    nuvclient::CNuvTbl2* grid;
    // The layout unit, "Ｗ" in the form font.
    const int32_t& cellW;
    const int32_t& cellH;
    // The clerk's item order.
    InputOrder& order;
    // The form's flags.
    FormFlags& flags;
    const std::unique_ptr<HeaderState>& headerState;
    const std::unique_ptr<HeaderNavigation>& headerNavigation;
    const std::unique_ptr<HeaderEditors>& headerEditors;
    const std::unique_ptr<FormLock>& formLock;
    const std::unique_ptr<MasterCodes>& masterCodes;
    const std::unique_ptr<LineArithmetic>& arithmetic;
    const std::unique_ptr<CellCommit>& cellCommit;
    const std::unique_ptr<SlipTotals>& totals;
    const std::unique_ptr<CellGuidance>& cellGuidance;
    const std::unique_ptr<LinkedSlips>& linkedSlips;
    // The date controls and the slip take `date`.
    std::function<void(int32_t date)> showDefaultDates;
    // The document's rows into the grid (-1: all) and the totals below it.
    std::function<void(int32_t row)> showRows;
    std::function<void()> showTotals;
    // The host asked to close the screen.
    std::function<void()> askHostToClose;
  };

  FormCommands(Context context, CJ6360Doc& doc);
  ~FormCommands();

  // The clerk's input settings of the registration (NUVO.CFG [NInpConfig]), read again after
  // the settings dialog.
  void ReadInputSettings();
  // Registration (command 32771, button 19021).
  void OnFileRegist();
  void RegisterFromForm();
  void ResetToNewSlip();
  void AfterRegist();
  // Approval (32802).
  void OnApprove();
  // Delete (32782), find (32783), the search-end button 19072, reset (32779, button 19041).
  void OnDeleteSlip();
  void OnFindSlip();
  // The search-end button: a changed stored slip goes only when the clerk says so.
  void OnEndSearch();
  // Another screen of the host is to open slip `slipId` (kMsgLetGoOfSlip): shown here unchanged,
  // the slip and its locks are let go and a new slip is shown; shown changed, or for the program
  // that handed it over, it is kept.
  ui::LRESULT LetGoOfSlip(int32_t slipId);
  void EndSearch();
  void ResetForm();
  // The host's close request (the close box, ファイル → 閉じる, the host's exit): input typed
  // and not registered goes only when the clerk says so (the question before input is
  // dropped), and a slip still waiting to be registered keeps the screen unless the clerk waits
  // for it; true when the screen may close.
  bool MayClose();
  // Paging (32780, 32781) and copying (32796).
  void OnPrevDenp();
  void OnNextDenp();
  void OnCopyDenp();
  // The first slip meeting `condition`: 1 when the server named one, 0 when none (message
  // 1749) or after a reported failure.
  int LoadFoundSlip(const SlipSearchCondition& condition);

  // The slip read again with the masters valid at its sales date and shown, the grid kept at
  // its first visible row: 1, or 0 after a failure the document showed (the form as it was).
  int RefreshForSalesDate();

  // The stamp; made and placed with the form.
  slipkit::ApprovalStamp& stamp() { return *stamp_; }
  void PlaceStamp();
  // The form shows the slip the document holds: rows, totals, dates, number, lock and stamp.
  void ShowLoadedSlip();

  // State the commands keep.
  int16_t moveDirection = 0;  // 0 previous (also after a search), 1 next
  bool moveEnded = false;
  bool copiedSlip = false;
  bool cancelRegister = false;
  int32_t defaultDate = 0;
  SlipSearchCondition searchCond;

  // Hooks. checkHeader: the header up to the customer and the current item (false stops the
  // command); checkCreditLimit: false when the clerk went back; showSlip: the loaded slip on
  // the form (header, rows, totals, lock); enterItem: the input goes to header item 0;
  // prepareSearch: the dialog's settings besides the condition (code lengths, dates).
  std::function<bool()> checkHeader;
  std::function<bool()> checkCreditLimit;
  std::function<void()> showSlip;
  std::function<void()> enterItem;
  std::function<void(CSearchDlg&)> prepareSearch;
  // The search-end button and the linked slips' list buttons for a stored slip shown (`saved`)
  // or a new one; a screen opened for another program's slip offers neither, nor numbers slips
  // itself.
  void ArrangeSearchButtons(bool saved);
  // startNewSlip: where the input starts on a new slip (else enterItem); proposeNumber: the
  // next slip number into the copy's empty number field; copied: after a copy is shown.
  std::function<void()> startNewSlip;
  std::function<void()> proposeNumber;
  std::function<void()> copied;

 private:
  bool Move(bool previous);
  bool AskDropInput();
  void GiveBackLocks(bool warningIcon);
  void ClearForm();
  void ReloadShown();
  void ForgetEntryState();
  void ClearHint();
  void BackToCurrentItem();
  void MoveOnAfterStoredSlip(int32_t keptOldId);
  void InputAfterLoad();
  bool MayChange() const;
  void WriteDates();
  bool AskRegistConfirmation();
  void ApproveShownSlip();
  void WithdrawApproval();
  bool CallApprove(bool approve);
  int32_t Ask(int32_t message) const;
  void Warn(int32_t message) const;
  int32_t DateOf(int32_t id) const;

  Context c_;
  CJ6360Doc& doc_;
  std::unique_ptr<slipkit::ApprovalStamp> stamp_;
  bool syncInp_ = false;
};

}  // namespace j6360
