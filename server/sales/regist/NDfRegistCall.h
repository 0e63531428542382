// What the steps of one registering call share: the caller's user context (the one the method's
// frame asked for, passed to every data component), the object's error text where a refusal
// stores its message, the project cache of the slip being saved (the master checks read what
// CheckSlipProjects loaded) and the object itself (for the user context asked afresh). A
// RegistCall lives for one member call of CNDfRegist and refers to the object, which outlives it.
#pragma once

#include <string>

namespace framework {
class CBOCommon;
class CPJManager;
class ErrorText;
}  // namespace framework

namespace nuvndfregist {

struct RegistCall {
  const std::string& userContext;
  framework::ErrorText& errorText;
  framework::CPJManager& projects;
  const framework::CBOCommon& object;
};

}  // namespace nuvndfregist
