// Who a component's call runs for, and the one rule that admits a caller: only the company's
// users (IUserIdentityLookup::GetUserContext) read or write its slips.
#pragma once

#include <string>

namespace components {

// The account the call runs for: the business call's caller inside one, else the process's
// account.
std::string CallerAccount();

// The caller's account when it is a user of the company; otherwise throws com::ComError with the
// lookup's code (E_ACCESSDENIED) and text, as every business call refuses it.
std::string RequireUserCaller();

}  // namespace components
