// The commands on the shipment slip as a whole: register, delete, copy into a new slip, the
// previous and next stored slip, end of browsing, refresh from the masters, reset, the copy of
// the clerk's previous slip's lines and the sticky-note placing mode. Each refused check ends the
// command with nothing sent and the slip on screen as it was; after a new slip is registered the
// form is empty for the next one at once, the focus on the shipment date.
#pragma once

#include <cstdint>
#include <functional>

#include "client/shipment/SearchCondition.h"
#include "platform/ui/Types.h"

namespace j9460 {

class CJ9460Doc;
class CSearchDlg;
class SlipServices;
struct FormControls;
struct FormState;

class SlipCommands {
 public:
  struct Context {
    CJ9460Doc& doc;
    SlipServices& services;
    FormControls& controls;
    FormState& state;
    // The form after the document loaded a slip, and emptied for a new slip.
    std::function<void()> showLoadedSlip;
    std::function<void()> resetForNewSlip;
    std::function<bool()> syncRegist;
    // The host told that the screen may close (called mode).
    std::function<void()> postMayClose;
    // The search dialog given the form's code formats before it opens.
    std::function<void(CSearchDlg&)> prepareSearch;
    // The customer's transaction limit: false stops the registration.
    std::function<bool()> checkCreditLimit;
    // Stored slips are browsed (the end-of-search button usable), or a new slip is entered.
    std::function<void(bool browsing)> showBrowseMode;
    // The keyboard back on the item or cell that has the input (a button's key took it).
    std::function<void()> returnToInput;
  };

  explicit SlipCommands(Context context) : c_(std::move(context)) {}
  using Binder = std::function<void(ui::UINT id, std::function<void()> handler)>;
  // Gives each command of this part its handler.
  void BindCommands(const Binder& bind);

  void OnRegister();
  void OnDeleteSlip();
  void OnCopySlip();
  void OnPrevSlip() { Page(true); }
  void OnNextSlip() { Page(false); }
  // The search dialog, then the newest slip its conditions find; while browsing, the end of it.
  void OnSearchSlip();
  void OnEndSearch();
  // The end-of-search button: a changed stored slip goes only when the clerk says so.
  void OnEndSearchButton();
  void OnRefresh();
  void OnReset();
  void OnCopyPrevDetails();
  void OnNoteMode() { noteMode_ = !noteMode_; }

  bool noteMode() const { return noteMode_; }
  const ShipmentSearchCondition& searchCondition() const { return searchCondition_; }
  // 0: the last paging went to the previous slip, 1: to the next.
  int32_t navDirection() const { return navDirection_; }

  // The line checks of the register command: the message of the first line that fails (its row
  // in `row`), 0 when every line passes.
  int32_t CheckLineProductCodes(int32_t& row) const;
  int32_t CheckLineValues(int32_t& row) const;
  // The header's totals equal the sums of the lines.
  bool CheckSlipTotals() const;

 private:
  bool PrepareLines();
  bool TotalsAgree();
  void Page(bool previous);
  bool LoadFoundSlip(const ShipmentSearchCondition& condition);
  // After a stored slip was registered or deleted: on to the neighbour in the direction of the
  // last paging, the browsing ended when there is none.
  void PageOn(int32_t slipId);
  // The focus after a slip was loaded: the end-of-search button for a slip that cannot change.
  void FocusLoadedSlip();
  // The ship date; on a slip that cannot change, the first control it lets the clerk use.
  void FocusFirstItem();
  void FocusReadOnly();
  void Browse(bool browsing);
  void ReturnToInput();
  // A registration in called mode holds the form until the host closes it.
  void FreezeForm(bool frozen);
  void FocusLine(int32_t row);
  int32_t Warn(int32_t message) const;
  bool AskDropInput() const;

  Context c_;
  int32_t navDirection_ = 0;
  bool navEnded_ = false;
  bool noteMode_ = false;
  ShipmentSearchCondition searchCondition_;
};

}  // namespace j9460
