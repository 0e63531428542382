// The screens a site has: which plug-in library serves a program id, and the caption the host's
// menu shows for it. Kept in the registry store, which the host reads to open a screen:
//
//   HKEY_LOCAL_MACHINE\SOFTWARE\Nuv\NUVO\CLIENT\Programs\<program id>
//     "Module"   the plug-in library's absolute path
//     "Caption"  the menu text ("売上伝票")
//
// A program id is 1 to 16 letters and digits and compares case-sensitively (the plug-ins compare
// it so), although registry key names do not.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

struct ScreenProgram {
  std::string programId;
  std::string modulePath;
  std::string caption;
};

// Whether `programId` is a well-formed program id.
bool IsValidProgramId(std::string_view programId);

// Writes the program's entry; a relative module path is made absolute. Throws
// std::invalid_argument for an ill-formed program id or an empty module path, and
// win::RegistryError when the store cannot be written.
void RegisterScreenProgram(const ScreenProgram& program);
// Removes the entry; false when there was none.
bool UnregisterScreenProgram(std::string_view programId);
// The entry of exactly `programId`; nullopt when none (or only one differing in case).
std::optional<ScreenProgram> FindScreenProgram(std::string_view programId);
// Every entry, in stored order.
std::vector<ScreenProgram> ListScreenPrograms();

}  // namespace ui
