// The log of slips whose background registration failed. The clerk has moved on to the next
// slip by then, so the entry is the only copy of the slip: the time, the error text and the
// slip as text lines, appended to a UTF-16LE file under the user's documents folder.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "client/sales/SalesSlipRecords.h"
#include "client/sales/SlipText.h"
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

// Appends an entry to the log at `path`, creating its folder when missing and starting a new
// file with the byte-order mark. False when the file could not be written whole.
bool AppendFailureLog(const std::string& path, std::u16string_view entry);

}  // namespace j6360
