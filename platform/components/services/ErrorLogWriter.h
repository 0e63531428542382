// The error log: every entry goes to the table ErrorLog of the service store (ServiceStore.h),
// written apart from the failing call so that its rollback keeps the entry, and to the text file
// <NUVO_HOME>/Logs/error.log, UTF-8, one block of lines per entry and a blank line after it:
//
//   2024-04-01 09:00:00.000  HRESULT 0x80040201  process 4711 on HOST
//     Source: NUVOSVR.NUVONDfRegist.1
//     System message: ...
//     Description: ...
//     Context: 呼び出しユーザーID:...
//
// A text that runs over several lines continues on lines indented by four blanks, so a blank
// line always ends an entry; control characters other than line breaks and tabs, and bytes that
// are no UTF-8, are written as '?'. Each block is appended with one write under an exclusive
// file lock, so entries of several processes never interleave.
#pragma once

#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/ServiceInterfaces.h"

namespace components {

class ErrorLogWriter : public com::Object<ErrorLogWriter, IErrorLogWriter> {
 public:
  static constexpr ComponentInfo kInfo{kClsidErrorLogWriter, "ErrorLogWriter"};

  // The log file's path for the current NUVO_HOME.
  static std::string LogFilePath();

  HRESULT WriteLog(HRESULT hr, const std::string& source, const std::string& systemMessage,
                   const std::string& description, const std::string& context) override;
};

}  // namespace components
