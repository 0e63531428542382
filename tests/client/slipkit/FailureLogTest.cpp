// The failure log of any screen: the entry's sections around the screen's slip text, and a new
// file that starts with the byte-order mark while a second entry is appended behind the first.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "client/slipkit/FailureLog.h"
#include "tests/support/TempHome.h"

namespace {

TEST(FailureLog, AnEntryFramesTheSlipTextWithTheTimeAndTheError) {
  const win::LocalTime now{2024, 5, 7, 9, 3, 4, 0};
  EXPECT_EQ(slipkit::FailureLogEntry(now, "エラー", u"J5240\t1\t\r\n"),
            u"[日付時間]\r\n2024/05/07  09:03:04\t\r\n[エラー内容]\r\nエラー\r\n[伝票内容]\r\n"
            u"J5240\t1\t\r\n\r\n");
}

TEST(FailureLog, ANewFileStartsWithTheMarkAndEntriesFollowEachOther) {
  nuvo_test::TempHome home;
  const std::filesystem::path folder = std::filesystem::path(home.path()) / "Nuv" / "NUVO";
  const std::string path = (folder / "J5240.log").string();
  EXPECT_FALSE(slipkit::AppendFailureLog(path, u"a", false));
  ASSERT_TRUE(slipkit::AppendFailureLog(path, u"a"));
  ASSERT_TRUE(slipkit::AppendFailureLog(path, u"b", false));
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes, std::string("\xFF\xFE"
                               "a\0b\0",
                               6));
}

// The log holds whole slips with their costs: it is the site's alone, and a link planted at its
// name (to a file of the planter's, or anywhere) is never followed.
TEST(FailureLog, IsPrivateAndNeverWrittenThroughALink) {
  nuvo_test::TempHome home;
  const mode_t oldMask = ::umask(022);
  const std::string path = home.file("J6360.log");
  ASSERT_TRUE(slipkit::AppendFailureLog(path, u"a"));
  EXPECT_EQ(std::filesystem::status(path).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  ::umask(oldMask);

  const std::string target = home.file("planted.txt");
  std::ofstream(target) << "theirs";
  const std::string linked = home.file("J9460.log");
  std::filesystem::create_symlink(target, linked);
  EXPECT_FALSE(slipkit::AppendFailureLog(linked, u"a"));
  std::ifstream in(target);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "theirs");
}

}  // namespace
