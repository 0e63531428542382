#include "client/slipkit/DestinationCode.h"

#include "client/common/Utility.h"
#include "client/slipkit/Components.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/RegistrationInterfaces.h"
#include "platform/tools/DateText.h"

namespace slipkit {

bool DestinationCodeFree(const std::string& code, int32_t date) {
  auto registration =
      CreateComponent<components::IMasterRegistration>(components::kClsidMasterRegistration);
  com::Variant next;
  int16_t free = 0;
  com::ThrowIfFailedWithInfo(registration->CheckCodePeriod(code, date, &next, &free));
  return free != 0 || (next.vt() == com::VT_I4 && next.ToI4() <= date);
}

std::string DestinationCodeInUseText(int32_t date) {
  std::string message = nuvclient::CUtility::LoadMessageText(737);
  if (const size_t at = message.find("%s"); at != std::string::npos)
    message.replace(at, 2, nuvtools::FormatDate("%Y年%M月%D日", date));
  return message;
}

}  // namespace slipkit
