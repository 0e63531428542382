// Who approves a slip. The approver a client names is only a claim: it must be a user of the
// company (its user master row) and the caller's own account, so that nobody approves, or
// withdraws an approval, in another user's name; the stamp then records the caller.
#pragma once

#include <string>
#include <string_view>

namespace components {
class ISystemUser;
}

namespace framework {

// The user master's SysUserID equal to `userId`, trimmed; "" when there is none. The id is only
// compared, so quotes or wildcards in it match nothing but themselves. A failing user master
// read throws its com::ComError.
std::string FindSystemUser(components::ISystemUser& users, std::string_view userId);

// Whether `approver` (a SysUserID as FindSystemUser answers it) is the caller's account
// `callerName`, both trimmed.
bool IsCallersAccount(std::string_view approver, std::string_view callerName);

}  // namespace framework
