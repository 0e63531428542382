#include "server/framework/ErrorText.h"

#include "platform/com/Text.h"
#include "server/framework/ServerSettings.h"
#include "server/framework/StepFailure.h"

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

void RaiseStep(ErrorText& errorText, com::HRESULT hr, std::string_view message,
               std::source_location where) {
  throw StepFailure(
      errorText.Set(message, hr, SourceFileName(where), static_cast<int32_t>(where.line())));
}

void RaiseStepFrom(ErrorText& errorText, com::HRESULT hr, std::string_view message,
                   std::string_view sourceFile, std::source_location where) {
  throw StepFailure(errorText.Set(message, hr, sourceFile, static_cast<int32_t>(where.line())));
}

std::string SourceFileName(const std::source_location& where) {
  const std::string_view path = where.file_name();
  // The build names sources by absolute path; the message names them as the tree does.
  const size_t tree = path.rfind("server/");
  if (tree != std::string_view::npos)
    return std::string(path.substr(tree));
  const size_t slash = path.find_last_of("/\\");
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace framework
