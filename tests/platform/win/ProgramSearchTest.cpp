/*
 * Checks how a program name is looked up along PATH and when PATH is bypassed. The fixture lays
 * out three files called tool, one of them not executable, and ScopedPath sets PATH around each
 * lookup.
 */
#include "platform/win/ProgramSearch.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "support/TempHome.h"

namespace {

namespace fs = std::filesystem;

// PATH set for one test, the old value put back afterwards.
class ScopedPath {
 public:
  explicit ScopedPath(const std::string& value) {
    // The old value is copied before setenv, which may invalidate the pointer from getenv. An
    // unset PATH leaves previous_ empty, so the destructor can tell it from a PATH set to "".
    if (const char* old = std::getenv("PATH"))
      previous_ = old;
    setenv("PATH", value.c_str(), 1);
  }
  ~ScopedPath() {
    if (previous_)
      setenv("PATH", previous_->c_str(), 1);
    else
      unsetenv("PATH");
  }
  ScopedPath(const ScopedPath&) = delete;
  ScopedPath& operator=(const ScopedPath&) = delete;

 private:
  std::optional<std::string> previous_;
};

void MakeFile(const fs::path& path, fs::perms perms) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << "#!/bin/sh\n";
  fs::permissions(path, perms);
}

class ProgramSearch : public ::testing::Test {
 protected:
  ProgramSearch() {
    MakeFile(fs::path(home_.path()) / "bin" / "tool", fs::perms::owner_all);
    MakeFile(fs::path(home_.path()) / "plain" / "tool",
             fs::perms::owner_read | fs::perms::owner_write);
    MakeFile(fs::path(home_.path()) / "tool", fs::perms::owner_all);
  }
  std::string Folder(const char* name) const { return (fs::path(home_.path()) / name).string(); }

  nuvo_test::TempHome home_;
};

TEST_F(ProgramSearch, TakesTheFirstAbsoluteFolderThatHoldsAnExecutable) {
  const ScopedPath path(Folder("plain") + ":" + Folder("missing") + ":" + Folder("bin"));
  EXPECT_EQ(win::FindProgram("tool"), Folder("bin") + "/tool");
  EXPECT_EQ(win::FindProgram("no-such-tool"), "");
}

TEST_F(ProgramSearch, PassesOverRelativeFolders) {
  // The working folder holds a program of the name: neither "." nor an empty entry finds it.
  const fs::path before = fs::current_path();
  // The working folder belongs to the whole process, so it is put back below for later tests.
  fs::current_path(fs::path(home_.path()));
  {
    // The entries are ".", an empty one and "bin"; from this working folder each would lead to an
    // executable tool.
    const ScopedPath path(".::bin");
    EXPECT_EQ(win::FindProgram("tool"), "");
  }
  fs::current_path(before);
}

TEST_F(ProgramSearch, TakesANameWithASlashAsItIs) {
  const ScopedPath path(Folder("bin"));
  EXPECT_EQ(win::FindProgram(Folder("tool")), Folder("tool"));
  // A name with a slash must still be executable.
  EXPECT_EQ(win::FindProgram(Folder("plain") + "/tool"), "");
}

}  // namespace
