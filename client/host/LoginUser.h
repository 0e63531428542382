// Who the client session runs for. The user is the account the process runs under, which the
// operating system checked at login; the host takes no user name from its command line, so a
// session cannot claim another clerk's identity.
//
// This is the one place where the host hands the user on to the screens (the user profile's
// login user); the servers the screens call in-process take the same account as their caller on
// their own.
#pragma once

#include <string>

namespace host {

// The account the process runs under.
std::string SessionUser();

// Makes `user` the session's user for the screens.
void StartSession(const std::string& user);

}  // namespace host
