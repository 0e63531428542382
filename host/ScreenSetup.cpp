/*
 * Keeps one table of screen libraries with their program ids and captions, built on first use,
 * which the name test and the registration both walk. SetUpSite registers a screen library only
 * after the name passes the test, so a new library must be added to the table first.
 */
#include "host/ScreenSetup.h"

#include <stdexcept>

#include "platform/ui/ScreenPrograms.h"

namespace host {

const std::vector<ScreenLibraryEntry>& ScreenLibraries() {
  static const std::vector<ScreenLibraryEntry> libraries = {
      {"J6360", {{"J6360", "売上伝票"}}},
      {"J5240", {{"J5240", "受注伝票"}, {"P5240", "発注伝票"}}},
      {"J9460", {{"J9460", "販売出荷伝票"}}},
      {"J6361",
       {{"J6361", "売上伝票チェックリスト"},
        {"P6361", "仕入伝票チェックリスト"},
        {"P9461", "出荷伝票チェックリスト"}}},
      {"J6390", {{"J6390", "売上明細表"}, {"P6390", "仕入明細表"}, {"P9470", "出荷明細表"}}},
      {"JX500",
       {{"JX500", "汎用データの受入・作成（販売）"}, {"PX500", "汎用データの受入・作成（仕入）"}}},
  };
  return libraries;
}

bool IsScreenLibrary(std::string_view name) {
  for (const ScreenLibraryEntry& entry : ScreenLibraries()) {
    if (name == entry.library)
      return true;
  }
  return false;
}

void RegisterScreenLibrary(std::string_view name, const std::string& path) {
  for (const ScreenLibraryEntry& entry : ScreenLibraries()) {
    if (name != entry.library)
      continue;
    // Each program id gets the same path: J5240 registers J5240 and P5240, though P5240 is no
    // library name itself.
    for (const ScreenProgramEntry& program : entry.programs)
      ui::RegisterScreenProgram({program.programId, path, program.caption});
    return;
  }
  throw std::invalid_argument("not a screen library: " + std::string(name));
}

}  // namespace host
