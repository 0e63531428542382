// The message a failing business step leaves for its method's COM error information. A step
// stores its message (Set) and throws StepFailure with the code; the method frame publishes the
// stored text as the description. The text belongs to one method call: the frame clears it
// before the body runs, so a failure that stored nothing reads "Unknown Error".
#pragma once

#include <cstdint>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>

#include "platform/com/HResult.h"

namespace framework {

class ErrorText {
 public:
  // At most this many UTF-16 units are kept; a longer text is cut.
  static constexpr size_t kMaxLength = 1023;
  static constexpr std::string_view kUnknownError = "Unknown Error";

  // Stores `message` and returns hr unchanged, for the caller to throw. With the registry value
  // DebugMessage (SOFTWARE\Nuv\NUVO\SERVER, default 0) not 0, the stored text is
  // "<message>  file = <sourceFile> line = <line>". A null message stores nothing.
  com::HRESULT Set(std::optional<std::string_view> message, com::HRESULT hr,
                   std::string_view sourceFile, int32_t line);

  void Clear() { text_.reset(); }
  const std::optional<std::string>& text() const { return text_; }
  // The stored text, or "Unknown Error" when none is stored.
  std::string Description() const;

 private:
  std::optional<std::string> text_;
};

// The one way a step refuses: stores `message` in `errorText` (naming the raising line's file and
// line under DebugMessage) and throws StepFailure(hr).
[[noreturn]] void RaiseStep(ErrorText& errorText, com::HRESULT hr, std::string_view message,
                            std::source_location where = std::source_location::current());

// RaiseStep for a module whose messages name one file of its own (`sourceFile`) whichever step
// raised; the line is the raising line.
[[noreturn]] void RaiseStepFrom(ErrorText& errorText, com::HRESULT hr, std::string_view message,
                                std::string_view sourceFile,
                                std::source_location where = std::source_location::current());

// The file of a source position as the messages name it: from its "server/" folder on
// ("server/sales/read/NDfReadLines.cpp"), or its plain name when the path has no such folder.
std::string SourceFileName(const std::source_location& where);

}  // namespace framework
