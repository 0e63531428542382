/*
 * Stores each screen as a registry subkey named by its program id, with the module path and
 * caption as values. Lookups list the subkeys and compare ids exactly instead of opening a key by
 * name, because key names ignore case. Registration collects its deletions and both values in one
 * batch and commits it last.
 */
#include "platform/ui/ScreenPrograms.h"

#include <filesystem>

#include "platform/win/Registry.h"

namespace ui {
namespace {

constexpr char kProgramsKey[] = "SOFTWARE\\Nuv\\NUVO\\CLIENT\\Programs";
constexpr auto kRoot = win::RegistryRoot::LocalMachine;

std::string KeyOf(std::string_view programId) {
  // append, not +: GCC 12 takes the moved sum for an overrun (-Warray-bounds).
  return std::string(kProgramsKey).append("\\").append(programId);
}

ScreenProgram Read(const std::string& programId) {
  const std::string key = KeyOf(programId);
  // A missing value reads as an empty string, so a damaged entry is still found and listed.
  return ScreenProgram{programId, win::Registry::GetString(kRoot, key, "Module").value_or(""),
                       win::Registry::GetString(kRoot, key, "Caption").value_or("")};
}

// Folds ASCII letters only, whatever the locale, which covers every character a valid id can have:
// "ab1" equals "AB1".
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size())
    return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
    if (upper(a[i]) != upper(b[i]))
      return false;
  }
  return true;
}

}  // namespace

// Letters and digits only also means that an id holds no backslash and KeyOf stays exactly one
// level below the programs key.
bool IsValidProgramId(std::string_view programId) {
  if (programId.empty() || programId.size() > 16)
    return false;
  for (const char c : programId) {
    const bool alnum = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (!alnum)
      return false;
  }
  return true;
}

void RegisterScreenProgram(const ScreenProgram& program) {
  if (!IsValidProgramId(program.programId))
    throw std::invalid_argument("not a program id: \"" + program.programId + "\"");
  if (program.modulePath.empty())
    throw std::invalid_argument("no module for program " + program.programId);
  // A relative path resolves against the current directory of the registering process. Normalizing
  // works on the text alone, so "a/../b.so" loses its detour without the file having to exist.
  const std::string path = std::filesystem::absolute(program.modulePath).lexically_normal();
  win::RegistryBatch batch;
  // Key names compare without case: an entry whose id differs only in case goes, so that the
  // stored id is the one registered now.
  for (const std::string& existing : win::Registry::SubKeys(kRoot, kProgramsKey)) {
    if (existing != program.programId && EqualsIgnoringCase(existing, program.programId))
      batch.DeleteKey(kRoot, KeyOf(existing));
  }
  batch.SetString(kRoot, KeyOf(program.programId), "Module", path);
  batch.SetString(kRoot, KeyOf(program.programId), "Caption", program.caption);
  batch.Commit();
}

bool UnregisterScreenProgram(std::string_view programId) {
  // The exact lookup comes first: as key names ignore case, deleting "ab1" directly could take the
  // entry of "AB1".
  if (!FindScreenProgram(programId))
    return false;
  return win::Registry::DeleteKey(kRoot, KeyOf(programId));
}

std::optional<ScreenProgram> FindScreenProgram(std::string_view programId) {
  if (!IsValidProgramId(programId))
    return std::nullopt;
  for (const std::string& existing : win::Registry::SubKeys(kRoot, kProgramsKey)) {
    if (existing == programId)
      return Read(existing);
  }
  return std::nullopt;
}

std::vector<ScreenProgram> ListScreenPrograms() {
  std::vector<ScreenProgram> programs;
  for (const std::string& id : win::Registry::SubKeys(kRoot, kProgramsKey))
    programs.push_back(Read(id));
  return programs;
}

}  // namespace ui
