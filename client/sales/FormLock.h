// Why a slip on the form may not be changed, and the form locked for it: the status texts, the
// locked and unlocked header controls and grid, the freeze while a slip is registered, and the
// billing state.
#pragma once

#include <cstdint>
#include <string>

#include "client/slipkit/FormTypes.h"

namespace j6360 {

struct FormFlags;

// The status text of a slip: its past state first, else its edit state.
std::string SlipStatusText(int16_t past, int16_t editState);
// The billing state text.
std::string BillingStateText(int16_t state);

class FormLock {
 public:
  FormLock(ui::CWnd& form, FormFlags& flags, nuvclient::CNuvTbl2& grid)
      : form_(form), flags_(flags), grid_(grid) {}

  // `status`: the text for the status bar (empty when unlocking); `arrivalEditable`: the
  // header's arrival-date kind lets the arrival date be changed.
  void SetFormLocked(bool lock, const std::string& status, bool arrivalEditable);
  void FreezeForRegistration();
  // A slip another program asked for that the clerk may no longer change (handed over, or
  // shown locked): the reset, which closes such a screen, is what is left, and has the keyboard.
  void OfferOnlyTheWayOut();
  // The status bar's panes of the form: hints, slip status and billing state, on the frame
  // the form shows in.
  void CreateStatusPanes();
  // The billing state (NDfhRequestFlg) in its pane.
  void ShowBillingState(int16_t state);
  // The text last given to the status bar's slip pane.
  const std::string& statusText() const { return status_; }

 private:
  void ShowArrivalReadOnly();
  void ShowStatus(const std::string& text);

  ui::CWnd& form_;
  FormFlags& flags_;
  nuvclient::CNuvTbl2& grid_;
  std::string status_;
};

}  // namespace j6360
