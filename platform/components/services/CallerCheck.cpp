/*
 * Finds the account behind the current call and, on request, lets it through only if the user
 * lookup accepts it.
 */
#include "platform/components/services/CallerCheck.h"

#include "platform/complus/CallScope.h"
#include "platform/complus/ObjectContext.h"
#include "platform/components/ComponentCall.h"
#include "platform/components/services/UserIdentityLookup.h"

namespace components {

std::string CallerAccount() {
  if (const auto caller = complus::CallScope::CurrentCaller())
    return *caller;
  return complus::ObjectContext::CallerAccountName();
}

std::string RequireUserCaller() {
  const std::string account = CallerAccount();
  const auto lookup = com::MakeObject<UserIdentityLookup>();
  std::string userContext;
  // Only the lookup's result code matters here; the context text it fills is dropped.
  ComponentCall::Check(lookup->GetUserContext(account, userContext));
  return account;
}

}  // namespace components
