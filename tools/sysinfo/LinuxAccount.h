// The account the tool runs under: its name (with the host as the domain of a local account),
// whether it may administer the machine (user id 0, or a member of sudo, wheel or admin), its
// groups, and whether it works in a remote (SSH) session.
#pragma once

#include <optional>

#include "tools/sysinfo/ProbeSource.h"

namespace sysdoc::linux_account {

std::optional<LogonAccount> ReadLogonAccount();
std::optional<bool> IsAdministrator();
SessionInfo ReadSession();
std::optional<LocalGroups> ReadLocalGroups();

}  // namespace sysdoc::linux_account
