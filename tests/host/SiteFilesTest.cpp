// A site's files are its owner's and its clerks' group's, never everyone's: setup under the
// usual umask of 022 leaves no entry of the site readable by another account, and an account of
// the clerks' group can work in it. The other accounts are real: as root the test switches a
// child process to them.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "host/SiteSetup.h"
#include "platform/win/SiteFiles.h"
#include "tests/support/TempHome.h"

namespace {

namespace fs = std::filesystem;

class SiteFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldMask_ = ::umask(022);
    modules_ = home_.file("modules");
    fs::create_directories(modules_);
  }
  void TearDown() override { ::umask(oldMask_); }

  // Every folder and file of the site, the site itself first.
  std::vector<std::string> Entries() const {
    std::vector<std::string> entries{home_.path()};
    for (const auto& entry : fs::recursive_directory_iterator(home_.path()))
      entries.push_back(entry.path().string());
    return entries;
  }

  // Runs `open` in a child process switched to the account `uid` with the groups `groups`;
  // whether it could open `path` for reading and writing.
  static bool CanOpenAs(uid_t uid, const std::vector<gid_t>& groups, const std::string& path) {
    const pid_t child = ::fork();
    if (child == 0) {
      const gid_t primary = groups.empty() ? static_cast<gid_t>(uid) : groups.front();
      if (::setgroups(groups.size(), groups.data()) != 0 || ::setgid(primary) != 0 ||
          ::setuid(uid) != 0)
        ::_exit(2);
      const int fd = ::open(path.c_str(), O_RDWR);
      ::_exit(fd >= 0 ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 2) << "could not switch accounts";
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

  nuvo_test::TempHome home_;
  std::string modules_;
  mode_t oldMask_ = 0;
};

TEST_F(SiteFilesTest, SetupLeavesNothingOfTheSiteToOtherAccounts) {
  host::SetUpSite(modules_);
  // The site's own files: its registry (on PostgreSQL with the database's address) and, on
  // SQLite, the database.
  EXPECT_TRUE(fs::exists(home_.file("registry.txt")));
  for (const std::string& path : Entries()) {
    SCOPED_TRACE(path);
    struct stat st {};
    ASSERT_EQ(::lstat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, S_ISDIR(st.st_mode) ? 0700u : 0600u);
  }
}

TEST_F(SiteFilesTest, TheClerksGroupWorksInTheSiteAndNobodyElseReadsIt) {
  // A site set up before kept its files open to everyone: setup tightens them, the error log
  // written meanwhile among them.
  host::SetUpSite(modules_);
  fs::permissions(home_.path(), fs::perms(0755));
  fs::permissions(home_.file("registry.txt"), fs::perms(0644));
  fs::create_directories(home_.file("Logs"));
  std::ofstream(home_.file("Logs/error.log")) << "a slip of the site\n";
  fs::permissions(home_.file("Logs"), fs::perms(0755));
  fs::permissions(home_.file("Logs/error.log"), fs::perms(0644));

  const bool root = ::geteuid() == 0;
  const std::string groupName = root ? "users" : "";
  const gid_t group = root ? win::GroupNamed(groupName) : ::getegid();
  if (root) {
    host::SetUpSite(modules_, groupName);
  } else {
    host::SetUpSite(modules_, ::getgrgid(group)->gr_name);
  }
  for (const std::string& path : Entries()) {
    SCOPED_TRACE(path);
    struct stat st {};
    ASSERT_EQ(::lstat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_gid, group);
    EXPECT_EQ(st.st_mode & 07777, S_ISDIR(st.st_mode) ? 02770u : 0660u);
  }
  // A setup that names no group keeps the one the site has.
  host::SetUpSite(modules_);
  EXPECT_EQ(win::SiteGroup(home_.path()), group);
  if (!root)
    GTEST_SKIP() << "switching to other accounts needs root";
  const uid_t other = 65534;  // nobody
  const std::vector<std::string> files = {home_.file("registry.txt"), home_.file("Logs/error.log"),
                                          home_.file("NUVO.CFG")};
  for (const std::string& file : files) {
    if (file.ends_with("NUVO.CFG") && !fs::exists(file))
      continue;
    SCOPED_TRACE(file);
    EXPECT_TRUE(CanOpenAs(other, {group}, file)) << "a clerk of the group";
    EXPECT_FALSE(CanOpenAs(other, {}, file)) << "an account outside the group";
  }
  if (nuvo_test::TestDatabase().empty()) {
    EXPECT_TRUE(CanOpenAs(other, {group}, home_.file("nuvo.db")));
    EXPECT_FALSE(CanOpenAs(other, {}, home_.file("nuvo.db")));
  }
}

// A folder made before the setup, as mkdir makes it under a umask that leaves its primary group
// some bits (that group may be every account's, "users"), is not a group's site: setup makes it
// the account's own; only `--clerks-group` shares it, and then the folders every clerk writes are
// the group's from the start.
TEST_F(SiteFilesTest, APreMadeFolderIsTheAccountsOwnUnlessSetupIsToldTheGroup) {
  const bool root = ::geteuid() == 0;
  const gid_t group = root ? win::GroupNamed("users") : ::getegid();
  const std::string groupName = ::getgrgid(group)->gr_name;
  for (const mode_t premade : {0755, 0775, 02755, 02775}) {
    SCOPED_TRACE(premade);
    nuvo_test::TempHome home;
    ASSERT_EQ(::chown(home.path().c_str(), static_cast<uid_t>(-1), group), 0);
    ASSERT_EQ(::chmod(home.path().c_str(), premade), 0);
    host::SetUpSite(modules_);
    EXPECT_EQ(win::SiteGroup(home.path()), std::nullopt);
    std::vector<std::string> entries{home.path()};
    for (const auto& entry : fs::recursive_directory_iterator(home.path()))
      entries.push_back(entry.path().string());
    for (const std::string& path : entries) {
      struct stat st {};
      ASSERT_EQ(::lstat(path.c_str(), &st), 0) << path;
      EXPECT_EQ(st.st_mode & 07777, S_ISDIR(st.st_mode) ? 0700u : 0600u) << path;
    }
    host::SetUpSite(modules_, groupName);
    EXPECT_EQ(win::SiteGroup(home.path()), group);
    for (const char* folder :
         {"Journal", "Documents/Nuv/NUVO", "Documents/Nuv/NUVO/Print", "Logs", "locks", "Temp"}) {
      struct stat st {};
      ASSERT_EQ(::stat(home.file(folder).c_str(), &st), 0) << folder;
      EXPECT_EQ(st.st_mode & 07777, 02770u) << folder;
      EXPECT_EQ(st.st_gid, group) << folder;
    }
  }
}

}  // namespace
