// The folders the system writes to. Everything lives under NUVO_HOME (environment variable;
// default ~/.nuvo), so that each test can run in a fresh temporary home.
#pragma once

#include <string>

namespace win {

// <NUVO_HOME>, created when missing. Read from the environment on every call, so a test that
// sets NUVO_HOME gets its own.
std::string NuvoHome();
// The same path, without creating it: for readers, to whom a missing folder is an empty one.
std::string NuvoHomePath();
// The user's "Documents" folder: <NUVO_HOME>/Documents (created when missing, as a folder the
// site's clerks share: SiteFiles.h).
std::string DocumentsFolder();
// The temporary folder: <NUVO_HOME>/Temp (created as Documents), as GetTempPath. Other clerks
// of a group's site may write it: a file made there is made new (O_EXCL), never through a link.
std::string TempFolder();
// The machine's common application data folder, shared by every user of the site:
// <NUVO_HOME>/ProgramData (not created: readers find a missing folder empty).
std::string CommonAppDataFolder();
// Joins two path parts with one '/'.
std::string JoinPath(const std::string& a, const std::string& b);

// The computer name (the host name, upper-cased as Windows shows it; at most 15 characters).
std::string ComputerName();
// The account name of the process's user (login name), as GetUserName.
std::string LoginAccountName();

}  // namespace win
