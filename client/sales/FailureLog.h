// The sales slip screen's log of slips whose background registration failed: the kit's log
// (slipkit/FailureLog.h) in the file "J6360.log", the slip written as the copy command writes it.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "client/sales/SalesSlipRecords.h"
#include "client/sales/SlipText.h"
#include "client/slipkit/FailureLog.h"
#include "platform/win/Clock.h"

namespace j6360 {

// <documents>/Nuv/NUVO/J6360.log
std::string FailureLogPath();

// One entry: the time, the error text, the header line and the lines of the rows that hold a
// product, from the first row up to the first without one; then an empty line. `codes` holds
// the document's codes per row (200 of them).
std::u16string FailureLogEntry(const win::LocalTime& now, std::string_view errorText,
                               const SalesSlip& slip, std::span<const RowCodes> codes,
                               bool showCosts);

using slipkit::AppendFailureLog;

}  // namespace j6360
