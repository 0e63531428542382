// How the order form shows the state its slip allows: read only with the edit state's text, the
// lock after a handed-over slip was registered, the freeze while a slip is registered, the
// search-end button, the automatic-numbering label and the note of the number just given, the
// header emptied, the top buttons and dates set up, and the approval stamp.
#pragma once

#include <cstdint>
#include <string>

#include <optional>

#include "platform/ui/Gdi.h"

namespace ui {
class CDC;
class CWnd;
}  // namespace ui

namespace j5240 {

class OrderSlip;
class OrderLookups;
struct CompanyDates;
struct ViewState;

// The text pane 1 shows for an edit state ("" for the states that need none).
std::string EditStateText(int16_t editState);

class DisplayStates {
 public:
  DisplayStates(ui::CWnd& form, ViewState& state, OrderSlip& slip, OrderLookups& lookups,
                const CompanyDates& companyDates)
      : form_(form), s_(state), slip_(slip), lookups_(lookups), companyDates_(companyDates) {}

  void SetReadOnly(bool readOnly);
  // A handed-over slip was registered: nothing of the form can be changed but the search end.
  void LockForm();
  // The input controls frozen (true) while a slip is registered in the foreground, and back.
  void FreezeForRegistration(bool frozen);
  void SetSearchMode(bool searching);
  // "自 動  " in the slip number while the server numbers the slip; `setting` is the mode's
  // numbering setting (0 automatic, 1 manual, others change nothing).
  void ShowNumberingMode(int16_t setting);
  void ShowPreviousSlipNumber(int32_t number);
  // `text` in the note under the top buttons until the next item is entered.
  void ShowNotice(const std::string& text);
  void ShowOrderType();
  void ClearHeaderControls();
  void HideOverlayEdits();
  void SetupTopButtons();
  void SetupDateControls();
  void SetDefaultDates(int32_t initialSlipDate);
  void ApplyCaptionColours();
  void DrawApprovalStamp(bool approved, int32_t date, const std::string& approver);
  // The colours a header field asks for: grey text on a read-only slip, on a project not valid
  // at the slip date and on the server's slip number, the window's face otherwise. Other
  // controls keep their own (nullopt).
  std::optional<ui::CBrush> CtlColor(ui::CDC& dc, const ui::CWnd& control) const;
  // The text last shown in the status bar's pane 1.
  const std::string& statusText() const { return status_; }
  // `text` in the status bar's pane (0 the hint of the item, 1 the slip's state).
  void SetPane(int32_t pane, const std::string& text);

 private:
  void Enable(int32_t id, bool on);
  int32_t EarliestDate() const;
  void RecolourFields();

  ui::CWnd& form_;
  ViewState& s_;
  OrderSlip& slip_;
  OrderLookups& lookups_;
  const CompanyDates& companyDates_;
  std::string status_;
};

}  // namespace j5240
