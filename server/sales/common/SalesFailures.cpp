#include "server/sales/common/SalesFailures.h"

#include "server/framework/ErrorText.h"
#include "server/framework/StepFailure.h"

namespace nuvndfregist {

void RaiseStep(framework::ErrorText& errorText, com::HRESULT hr, std::string_view message,
               std::source_location where) {
  throw framework::StepFailure(
      errorText.Set(message, hr, SourceFileName(where), static_cast<int32_t>(where.line())));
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

}  // namespace nuvndfregist
