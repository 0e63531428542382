// The log of slips whose background registration failed, for any slip screen. The clerk has
// moved on to the next slip by then, so the entry is the only copy of the slip: the time, the
// error text and the slip as text lines, appended to a UTF-16LE file under the user's documents
// folder. One entry:
//
//   [日付時間]
//   yyyy/mm/dd  hh:mm:ss<tab>
//   [エラー内容]
//   <the error's text>
//   [伝票内容]
//   <the slip's text: the header line, then the lines the screen dumps>
//   <an empty line>
//
// every line ended by CR LF.
#pragma once

#include <string>
#include <string_view>

#include "platform/win/Clock.h"

namespace slipkit {

// <documents>/Nuv/NUVO/<fileName> ("J6360.log", "J5240.log" ...).
std::string FailureLogPath(std::string_view fileName);

// One entry: the time, the error text and `slipText` (the screen's header and line texts, each
// line ended by CR LF), then an empty line.
std::u16string FailureLogEntry(const win::LocalTime& now, std::string_view errorText,
                               std::u16string_view slipText);

// UTF-8 text lines ended by LF as the log's lines (ended by CR LF); text that is not UTF-8 is
// shown as its bytes in hex.
std::u16string FailureLogLines(std::string_view lines);

// Appends an entry to the log at `path`, starting a new file with the byte-order mark; with
// `createFolder`, its folder is made when missing. False when the file could not be written whole.
bool AppendFailureLog(const std::string& path, std::u16string_view entry, bool createFolder = true);

}  // namespace slipkit
