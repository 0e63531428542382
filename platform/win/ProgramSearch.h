// Finding a program to start, as the shell finds it on PATH.
#pragma once

#include <string>

namespace win {

// The program `name` in the absolute folders of PATH ("/usr/bin:/bin" when PATH is not set); a
// relative entry, such as "." or "", is passed over so that a program planted in the working
// folder is never found. A name with a "/" is taken as it is. "" when not found or not
// executable.
std::string FindProgram(const std::string& name);

}  // namespace win
