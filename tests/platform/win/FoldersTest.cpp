/*
 * Checks that the folder functions resolve inside the temporary home and create what they name,
 * and that joined paths and the computer name keep their form.
 */
#include "platform/win/Folders.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/TempHome.h"

namespace {

TEST(Folders, LiveInNuvoHomeAndAreCreated) {
  nuvo_test::TempHome home;
  // With the home gone, the folders found below can only have been made by the calls in between.
  std::filesystem::remove_all(home.path());
  EXPECT_EQ(win::NuvoHome(), home.path());
  EXPECT_EQ(win::DocumentsFolder(), home.file("Documents"));
  EXPECT_EQ(win::TempFolder(), home.file("Temp"));
  EXPECT_TRUE(std::filesystem::is_directory(home.file("Documents")));
  EXPECT_TRUE(std::filesystem::is_directory(home.file("Temp")));
}

TEST(Folders, JoinPathPutsOneSlashBetween) {
  struct Row {
    const char* a;
    const char* b;
    const char* joined;
  };
  // Slashes at the joint collapse into one, and an empty side adds none.
  const Row rows[] = {
      {"/home/x", "NUVO.CFG", "/home/x/NUVO.CFG"},
      {"/home/x/", "/NUVO.CFG", "/home/x/NUVO.CFG"},
      {"", "NUVO.CFG", "NUVO.CFG"},
      {"/home/x", "", "/home/x"},
      {"/", "tmp", "/tmp"},
      {"rel//", "a/b", "rel/a/b"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.a) + " + " + row.b);
    EXPECT_EQ(win::JoinPath(row.a, row.b), row.joined);
  }
}

TEST(Folders, ComputerNameIsUpperCaseAndShort) {
  std::string name = win::ComputerName();
  EXPECT_FALSE(name.empty());
  // Fifteen characters is the limit of a NetBIOS name; the dot searched for next rules out a
  // domain suffix.
  EXPECT_LE(name.size(), 15u);
  EXPECT_EQ(name.find_first_of("abcdefghijklmnopqrstuvwxyz."), std::string::npos);
  EXPECT_FALSE(win::LoginAccountName().empty());
}

}  // namespace
