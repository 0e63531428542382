#include "client/order/SlipNumberCheck.h"

#include "client/order/J5240Doc.h"
#include "client/order/OrderServer.h"
#include "client/order/ViewState.h"
#include "platform/com/ErrorInfo.h"
#include "platform/ui/Messages.h"

namespace j5240 {
namespace {

constexpr uint32_t kWarning = ui::MB_OK | ui::MB_ICONEXCLAMATION;

}  // namespace

bool SlipNumberCheck::Check() {
  if (s_.autoNumber)
    return true;
  const int32_t number = doc_.working().header.NJuchDenno;
  // Passing over an empty number is no refusal; registering without one is (CheckRegistrable).
  if (number <= 0)
    return true;
  // A stored slip keeps the number it was stored with.
  if (s_.slipLoaded || s_.slipHandedOver)
    return true;
  try {
    if (OrderServer::NumberTaken(doc_.caller(), number)) {
      doc_.ShowMessage(kNumberInUse, kWarning);
      return false;
    }
  } catch (const com::ComError& error) {
    doc_.ShowComError(error);
    return false;
  }
  return true;
}

bool SlipNumberCheck::CheckRegistrable() {
  if (!s_.autoNumber && doc_.working().header.NJuchDenno <= 0) {
    doc_.ShowMessage(kNoNumber, kWarning);
    return false;
  }
  return Check();
}

}  // namespace j5240
