/*
 * Checks the estimate number when its field is left and brings the slip into line with it.
 * CheckEstimateNumber sorts out cleared and unchanged numbers, then takes the id already picked or
 * asks ChooseEstimate for one, and TakeOver has the document build the slip from it. Refusals run
 * through Refuse, which refills the field from the slip's header; the header's number must
 * therefore stay the old one until a take-over has succeeded.
 */
#include "client/order/EstimateEntry.h"

#include <string>

#include "client/common/TypedFigures.h"
#include "client/order/FormControls.h"
#include "client/order/OrderSlip.h"
#include "client/order/ScreenMode.h"
#include "client/order/SlipDisplay.h"
#include "client/order/TotalsDisplay.h"
#include "client/order/ViewState.h"
#include "client/slipkit/Components.h"
#include "client/slipkit/ScreenMessages.h"
#include "platform/com/ErrorInfo.h"
#include "platform/components/interfaces/ScreenInterfaces.h"
#include "platform/ui/Wnd.h"

namespace j5240 {
namespace {

constexpr int16_t kEstimateKind = 90;
constexpr int32_t kListEstimates = 1, kByNumber = 1;

// A number of 0 means no estimate and shows as an empty field.
std::string Shown(int32_t number) {
  return number != 0 ? std::to_string(number) : std::string();
}

}  // namespace

void EstimateEntry::ClearEstimate() {
  c_.display.ResetDetailGrid();
  c_.totals.ShowTotals();
  c_.form.SetDlgItemText(ctl::kLineCount, std::to_string(c_.slip.CountUsedLines()));
}

// A given text goes before a message number, and with neither the refusal is silent. The result is
// false in every case, so callers can return it directly.
bool EstimateEntry::Refuse(int32_t message, bool information, const char* text) {
  c_.form.SetDlgItemText(ctl::kEstimate, Shown(c_.slip.working().header.NJuchNMithDenno));
  const uint32_t type = information ? slipkit::kInformationBox : slipkit::kWarningBox;
  if (text != nullptr)
    c_.messages.ShowText(text, type);
  else if (message != 0)
    c_.messages.ShowMessage(message, type);
  c_.state.inputItem = kItemEstimate;
  return false;
}

bool EstimateEntry::CheckEstimateNumber() {
  OrderSlipHeader& header = c_.slip.working().header;
  const std::string text = c_.form.GetDlgItemText(ctl::kEstimate);
  // Text that cannot be read as a number becomes 0 and is handled like a cleared field.
  const int32_t number = nuvclient::ParseTypedNumber(text).value_or(0);
  if (text.empty() || number == 0) {
    // Remembered before the header is zeroed, so that leaving an already empty field does not
    // reset the detail grid.
    const bool hadEstimate = header.NJuchNMithDenno != 0;
    header.NJuchNMithDenno = 0;
    header.NJuchNMithID = 0;
    c_.state.chosenEstimateId = 0;
    c_.form.SetDlgItemText(ctl::kEstimate, "");
    if (hadEstimate)
      ClearEstimate();
    return true;
  }
  const int32_t picked = c_.state.chosenEstimateId;
  // A pick counts once; left standing, it would be applied to a number typed later.
  c_.state.chosenEstimateId = 0;
  // With 120 and id 7 in the header, typing 120 again changes nothing, but picking id 9 under the
  // same number goes on to a take-over.
  if (number == header.NJuchNMithDenno && (picked == 0 || picked == header.NJuchNMithID))
    return true;
  int32_t id = picked;
  if (id == 0) {
    id = ChooseEstimate(number);
    if (id <= 0)
      return false;
  }
  const int32_t previousId = header.NJuchNMithID;
  // The take-over callback gets no id as an argument and finds it in the header, so it is set
  // first and put back on refusal.
  header.NJuchNMithID = id;
  if (TakeOver(number))
    return true;
  header.NJuchNMithID = previousId;
  return false;
}

int32_t EstimateEntry::ChooseEstimate(int32_t number) {
  try {
    auto list =
        slipkit::CreateComponent<components::IPendingSlipList>(components::kClsidPendingSlipList);
    int32_t found = 1;
    com::ThrowIfFailedWithInfo(list->FindSlips(c_.mode.programIdUtf8(), kListEstimates, kByNumber,
                                               c_.slip.working().header.NJuchLink1OldID, number,
                                               &found));
    // An answer of 1 means nothing was found, and it is also the value set before the call.
    if (found == 1) {
      Refuse(kNoEstimate);
      return 0;
    }
    ui::CWnd* button = c_.form.GetDlgItem(ctl::kEstimateRef);
    int32_t selection = 0, shown = 0;
    // No owner: the id answered here is taken over; a pick sent to the form as well would be
    // taken over a second time.
    com::ThrowIfFailedWithInfo(
        list->ShowSlipList(0, ui::ToWParam(button != nullptr ? button->GetSafeHwnd() : ui::HWND{}),
                           &selection, &shown));
    if (shown != 1) {
      c_.state.inputItem = kItemEstimate;
      return -1;
    }
    // The list's own -1 means the estimate is used up; it is turned into 0 here, because -1 from
    // this method stands for a closed list.
    if (selection == -1) {
      Refuse(kEstimateUsed, true);
      return 0;
    }
    // The list was shown with the estimate of the number in it: no choice is the clerk's cancel,
    // which needs no word and keeps the number typed.
    if (selection == 0) {
      c_.state.inputItem = kItemEstimate;
      return -1;
    }
    return selection;
  } catch (const com::ComError& error) {
    c_.messages.ShowComError(error);
    // The error has been shown already, so this restores the field without a second box.
    Refuse(0);
    return 0;
  }
}

bool EstimateEntry::TakeOver(int32_t number) {
  switch (c_.takeOverEstimate(kEstimateKind, 0)) {
    case 0:
      break;
    case 3:
      return Refuse(kNotBuildable);
    case 4:
      // Answer 4 restores the field without a message.
      return Refuse(0);
    case 5:
      return Refuse(kNotRead);
    case 6:
      return Refuse(0, true, kNotReflectedText);
    case 7:
      return Refuse(kEstimateUsed, true);
    default:
      return Refuse(kNoEstimate);
  }
  c_.slip.working().header.NJuchNMithDenno = number;
  c_.form.SetDlgItemText(ctl::kEstimate, std::to_string(number));
  if (c_.showTakenOver)
    c_.showTakenOver();
  return true;
}

}  // namespace j5240
