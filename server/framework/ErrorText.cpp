#include "server/framework/ErrorText.h"

#include "platform/com/Text.h"
#include "server/framework/ServerSettings.h"

namespace framework {
namespace {

// A registry that cannot be read must not hide the failure being described: the text is then
// stored plain.
bool DebugMessageOn() {
  try {
    return ReadServerDword("DebugMessage", 0) != 0;
  } catch (const com::ComError&) {
    return false;
  }
}

}  // namespace

com::HRESULT ErrorText::Set(std::optional<std::string_view> message, com::HRESULT hr,
                            std::string_view sourceFile, int32_t line) {
  if (!message)
    return hr;
  std::string text(*message);
  if (DebugMessageOn()) {
    // "%s  file = %s line = %d", built by parts: the message is never a format.
    text += "  file = ";
    text += sourceFile;
    text += " line = ";
    text += std::to_string(line);
  }
  text_ = com::text::Left(text, kMaxLength);
  return hr;
}

std::string ErrorText::Description() const {
  return text_ ? *text_ : std::string(kUnknownError);
}

}  // namespace framework
