// What the steps of one registering call share: the caller's user context (the one the method's
// frame asked for, passed to every data component), the object's error text where a refusal
// stores its message, the object itself (for the user context asked afresh and the original
// caller) and what the class keeps between calls (RegistCaches, NDfRegistCaches.h: the project
// cache the master checks read, the master and order line caches, the tax code table). Steps call
// each other directly, handing the call on. A RegistCall lives for one method call of CNDfRegist
// and refers to the object, which outlives it.
#pragma once

#include <string>

#include "server/sales/NDfRegistResults.h"

namespace framework {
class CBOCommon;
class ErrorText;
}  // namespace framework

namespace nuvndfregist {

struct RegistCaches;

struct RegistCall {
  const std::string& userContext;
  framework::ErrorText& errorText;
  const framework::CBOCommon& object;
  RegistCaches& caches;
  // The refusal of a layout the schema library cannot make (framework::EmptyLayout).
  static constexpr com::HRESULT kCreateSchemaRefusal = NDFREG_E_CREATE_SCHEMA;
};

}  // namespace nuvndfregist
