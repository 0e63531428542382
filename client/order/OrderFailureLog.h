// The order screen's log of slips whose registration failed: the kit's log (slipkit/FailureLog.h)
// in "J5240.log" or "P5240.log", the slip written as the header line and the lines' copy text,
// from the first line up to the first without a product.
#pragma once

#include <string>
#include <string_view>

#include "client/order/OrderRegistration.h"
#include "client/slipkit/FailureLog.h"
#include "platform/win/Clock.h"

namespace j5240 {

// "J5240.log" (order received) or "P5240.log" (purchase order).
std::string FailureLogName(bool orderReceived);
// <documents>/Nuv/NUVO/<FailureLogName>.
std::string FailureLogPath(bool orderReceived);

// One entry for the queued slip `item`.
std::u16string FailureLogEntry(const win::LocalTime& now, std::string_view errorText,
                               const RegistrationQueueItem& item, std::u16string_view programId,
                               const TextMode& mode);

using slipkit::AppendFailureLog;

}  // namespace j5240
