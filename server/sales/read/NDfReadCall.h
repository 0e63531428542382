// What the steps of one reader call share: the caller's user context (fetched at the start of
// the call and passed to every data component), the object's error text where a refusal stores
// its message, the object itself (for the caller's account name) and the project cache of the
// slip being read. A ReadCall lives for one method call; the object outlives it.
#pragma once

#include <string>

#include "server/sales/NDfRegistResults.h"

namespace framework {
class CBOCommon;
class CPJManager;
class ErrorText;
}  // namespace framework

namespace nuvndfregist {

struct ReadCall {
  std::string userContext;
  framework::ErrorText& errorText;
  framework::CPJManager& projects;
  const framework::CBOCommon& object;
  // The refusal of a layout the schema library cannot make (framework::EmptyLayout).
  static constexpr com::HRESULT kCreateSchemaRefusal = NDFREG_E_CREATE_SCHEMA;
};

}  // namespace nuvndfregist
