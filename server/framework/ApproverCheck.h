// Who approves a slip. The approver a client names is only a claim: it must be a user of the
// company (its user master row) and the caller's own account, so that nobody approves, or
// withdraws an approval, in another user's name; the stamp then records the caller. Every slip
// server asks the same rights of the approver and answers a finished approval or closing with
// the same catalogue messages.
#pragma once

#include <cstdint>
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

// The bits of the caller's rights on a program that let it change a slip, approve one, and close
// one (cancel or restore its remainder).
inline constexpr int32_t kMayChange = 1;
inline constexpr int32_t kMayApprove = 2;
inline constexpr int32_t kMayClose = 4;

// The message a finished approval answers with (5893), or its withdrawal (5894).
std::string ApprovalDoneText(bool approve);
// The message a finished closing answers with (6261), or its undoing (6262).
std::string ClosingDoneText(bool close);

}  // namespace framework
