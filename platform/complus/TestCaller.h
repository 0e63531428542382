// For tests and benchmarks only: the account that business calls see as their caller, in place of
// the process's operating-system account (ObjectContext::CallerAccountName). Product code never
// includes this header.
#pragma once

#include <optional>
#include <string>

namespace complus::testing {

// Every call that starts from now on has `name` as its caller; nullopt goes back to the process's
// own account.
void SetCallerAccountName(std::optional<std::string> name);

}  // namespace complus::testing
