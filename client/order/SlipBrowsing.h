// The order form's commands that put another slip on it or make the shown slip new: previous
// and next slip, the slip search with its condition dialog, the end of the search, reset,
// refresh from the masters, slip copy, and the host's request to open one slip. The slip itself
// is read and held by the document; the form shows it through the context's callbacks.
//
// States: a new slip is being typed (storedSlipShown false), or a stored slip found by a search,
// by paging or for the host is on the form (true). Every road that would drop typed input asks
// first (message 1820); the record lock follows the slip shown.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "client/order/SlipSearchCondition.h"
#include "client/slipkit/FormTypes.h"
#include "platform/ui/HostContract.h"
#include "platform/ui/Types.h"

namespace j5240 {

class CJ5240Doc;

// Command ids of the slip roads.
inline constexpr ui::UINT kCmdRefresh = 32772;
inline constexpr ui::UINT kCmdReset = 32776;
inline constexpr ui::UINT kCmdFindSlip = 32779;
inline constexpr ui::UINT kCmdPrevSlip = 32780;
inline constexpr ui::UINT kCmdNextSlip = 32781;
inline constexpr ui::UINT kCmdCopySlip = 32785;
// Message 1749: no slip meets the search's conditions.
inline constexpr int32_t kMsgNothingFound = 1749;

class SlipBrowsing {
 public:
  struct Context {
    CJ5240Doc& doc;
    ui::CWnd& form;  // owns the search dialog and the boxes
    // The form shows the document's slip whole (header, lines, totals, edit state); `locked`
    // when it may not be changed.
    std::function<void(bool locked)> showLoadedSlip;
    // The form emptied for a new slip; the document's slip is cleared here first.
    std::function<void()> resetForNewSlip;
    // The document's slip, just made a new one from the stored slip shown, on the form whole:
    // numbered as the site numbers a new slip.
    std::function<void()> showCopiedSlip;
    // The input after a slip came onto the form: to the end-of-search control when the slip
    // is stored or may not be changed, else to the slip date.
    std::function<void(bool toEndOfSearch)> focusAfterLoad;
    // The controls only a stored slip has (the end-of-search button).
    std::function<void(bool shown)> showStoredSlipControls;
    // The item being typed taken into the slip before a command reads it.
    std::function<void()> commitInput;
    // The keyboard back to the item the clerk left for a command that went no further.
    std::function<void()> returnToItem;
    // The form's slip date (the search dialog's reference date).
    std::function<int32_t()> slipDate;
    // The refresh from the masters re-made the form's code settings.
    std::function<void()> reloadSettings;
    // Message 1225 to the host: the screen may be closed.
    std::function<void()> askHostToClose;
    // A word to the clerk on the form that needs no answer (what was just done).
    std::function<void(const std::string&)> showNotice;
    // The status bar's hint and state panes emptied: what they said was of the slip left.
    std::function<void()> clearStatus;
  };

  explicit SlipBrowsing(Context context) : c_(std::move(context)) {}

  // Binds the commands through the form's binder.
  void BindCommands(const std::function<void(ui::UINT, std::function<void()>)>& bind);

  void OnPrevSlip() { Browse(true); }
  void OnNextSlip() { Browse(false); }
  void OnRefresh();
  void OnCopySlip();
  // The search command: on a stored slip it ends the search; else the dialog, then the newest
  // slip that meets its conditions.
  void OnSlipSearch();
  void OnEndSearch();
  void OnReset();
  // After stored slip `id` was registered or deleted: the slip beside it in the direction last
  // paged, as if paging from it; when there is none (its message shown) the search ends and the
  // form takes a new slip. `done` (what happened to slip `id`) heads that message, or is the
  // notice beside the slip moved to.
  void MoveToNeighbour(int32_t id, const std::string& done = {});
  // Loads the newest slip that meets `condition`: 1 loaded, 0 none (message 1749) or failed.
  int LoadSearchResult(const SlipSearchCondition& condition);
  // Message 1230 from the host: open slip `values[0]` for the caller. 1 loaded; else message 475
  // and the host asked to close the screen.
  int OnOpenSlipRequest(const ui::HostCallerRecord* caller, const ui::HostRequestRecord* request);
  // The condition dialog: its answer for the document's next search, or false when cancelled.
  // A seam for the key scripts: the real dialog by default.
  std::function<bool(SlipSearchCondition&)> runSearchDialog;

  bool storedSlipShown() const { return storedSlipShown_; }
  bool openedByHost() const { return openedByHost_; }
  const std::u16string& hostCaller() const { return hostCaller_; }
  int32_t hostValue() const { return hostValue_; }
  const SlipSearchCondition& searchConditions() const { return searchConditions_; }
  // The slip on the form may not be changed: another process holds it, it is approved, the
  // clerk lacks the right, or it came from outside.
  bool locked() const;
  // Whether typed input may be dropped (asks 1820 when there is any): paging, reset, closing.
  bool MayLeave() const;

 private:
  void Browse(bool previous);
  bool RunSearchDialog(SlipSearchCondition& condition);
  void ShowLoaded();
  void ReleaseLock(bool okOnly);
  int32_t Warn(int32_t message) const;

  Context c_;
  bool storedSlipShown_ = false;
  bool openedByHost_ = false;
  int lastDirection_ = 0;
  SlipSearchCondition searchConditions_;
  std::u16string hostCaller_;
  int32_t hostValue_ = 0;
};

}  // namespace j5240
