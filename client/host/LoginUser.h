// Who the client session runs for. The user is the account the process runs under, which the
// operating system checked at login; the host takes no user name from its command line, so a
// session cannot claim another clerk's identity.
//
// This is the one place where the host hands the user on: to the screens (the user profile's
// login user) and to the servers the screens call in-process (the caller identity of the
// business objects).
#pragma once

#include <string>

namespace host {

// The account the process runs under.
std::string SessionUser();

// Makes `user` the session's user for the screens and the servers.
void StartSession(const std::string& user);

}  // namespace host
