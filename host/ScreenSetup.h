// The screen plug-ins of the system as a site is set up: each library serves the program ids
// below, which the client host's menu shows with their captions. Registering a screen library
// writes its program ids into the registry store (platform/ui/ScreenPrograms.h); the library is
// not loaded.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace host {

struct ScreenProgramEntry {
  const char* programId;
  const char* caption;
};

struct ScreenLibraryEntry {
  const char* library;  // the deliverable's target name
  std::vector<ScreenProgramEntry> programs;
};

// Every screen plug-in of the system.
const std::vector<ScreenLibraryEntry>& ScreenLibraries();
// Whether the deliverable `name` is a screen plug-in.
bool IsScreenLibrary(std::string_view name);
// Registers the program ids of screen library `name` found at `path`. Throws
// std::invalid_argument for a name that is not a screen library, win::RegistryError when the
// store cannot be written.
void RegisterScreenLibrary(std::string_view name, const std::string& path);

}  // namespace host
