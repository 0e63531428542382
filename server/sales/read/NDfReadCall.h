// What the steps of one reader call share: the caller's user context (fetched at the start of
// the call and passed to every data component), the object's error text where a refusal stores
// its message, the object itself (for the caller's account name) and the project cache of the
// slip being read. A ReadCall lives for one method call; the object outlives it.
#pragma once

#include <string>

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
};

}  // namespace nuvndfregist
