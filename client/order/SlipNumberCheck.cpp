/*
 * Takes a manually typed slip number into the working header, asks the server whether it is taken,
 * and can draw a number for an empty field. Check does the transfer and the question, and
 * CheckRegistrable adds that a number must exist. Check and ProposeNumber leave automatic
 * numbering and stored or handed-over slips alone.
 */
#include "client/order/SlipNumberCheck.h"

#include <charconv>
#include <string>

#include "client/order/FormControls.h"
#include "client/order/OrderServer.h"
#include "client/order/OrderSlip.h"
#include "client/order/ScreenMode.h"
#include "client/order/ViewState.h"
#include "client/slipkit/ScreenMessages.h"
#include "platform/com/ErrorInfo.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wnd.h"

namespace j5240 {

bool SlipNumberCheck::Check() {
  // A stored slip keeps the number it was stored with.
  if (p_.state.autoNumber || p_.state.slipLoaded || p_.state.slipHandedOver)
    return true;
  // The number field's text is the slip's number from here on.
  const std::string text = p_.form.GetDlgItemText(ctl::kSlipNo);
  int32_t number = 0;
  // The whole text must be a number: "12a" parses as 12 but stops early, so it becomes 0, as do an
  // empty, negative or overflowing entry.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || number < 0)
    number = 0;
  // Stored before the server is asked, so a refused number stays in the header.
  p_.slip.working().header.NJuchDenno = number;
  // Passing over an empty number is no refusal; registering without one is (CheckRegistrable).
  if (number <= 0)
    return true;
  try {
    if (OrderServer::NumberTaken(CallerOf(mode_), number)) {
      p_.messages.ShowMessage(kNumberInUse, slipkit::kWarningBox);
      return false;
    }
  } catch (const com::ComError& error) {
    p_.messages.ShowComError(error);
    return false;
  }
  return true;
}

bool SlipNumberCheck::CheckRegistrable() {
  if (!Check())
    return false;
  if (!p_.state.autoNumber && p_.slip.working().header.NJuchDenno <= 0) {
    p_.messages.ShowMessage(kNoNumber, slipkit::kWarningBox);
    return false;
  }
  return true;
}

void SlipNumberCheck::ProposeNumber() {
  if (p_.state.autoNumber || p_.state.slipLoaded || p_.state.slipHandedOver)
    return;
  if (!p_.form.GetDlgItemText(ctl::kSlipNo).empty())
    return;
  OrderSlipHeader& header = p_.slip.working().header;
  try {
    // A number already in the header is reused, which avoids drawing another one.
    if (header.NJuchDenno == 0)
      header.NJuchDenno = OrderServer::DrawNumber(CallerOf(mode_));
  } catch (const com::ComError& error) {
    p_.messages.ShowComError(error);
    return;
  }
  if (header.NJuchDenno > 0)
    p_.form.SetDlgItemText(ctl::kSlipNo, std::to_string(header.NJuchDenno));
}

}  // namespace j5240
