// The statements command of nuvo-host on a freshly set-up site, run as a program as a user runs
// it: the month's billing and payment statements taken back, made, made for a named party,
// printed to a PDF file (each page read back and kept as a picture) and taken back again, the
// books clean after every step; the arguments it does not take refused before anything is done.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "platform/database/Database.h"
#include "tests/host/MainJobRun.h"
#include "tests/support/PluginExports.h"
#include "tests/support/TempHome.h"

namespace {

using nuvo_test::RunShellCommand;

class StatementCommand : public ::testing::Test {
 protected:
  // nuvo-host with `arguments` on the test's site: its exit status and output.
  std::pair<int, std::string> Host(const std::string& arguments) const {
    return RunShellCommand("NUVO_HOME='" + home_.path() + "' '" + NUVO_HOST_PATH + "' " +
                           arguments);
  }
  void ExpectBooksClean(const std::string& after) const {
    const auto [code, out] = Host("check-books");
    EXPECT_EQ(code, 0) << "after " << after << ":\n" << out;
    EXPECT_NE(out.find("books: no difference"), std::string::npos) << "after " << after << out;
  }

  nuvo_test::TempHome home_;
};

TEST_F(StatementCommand, MakesPrintsAndTakesBackAMonthsStatements) {
  {
    const auto [code, out] = Host("setup --modules '" + std::string(NUVO_MODULE_DIR) + "'");
    ASSERT_EQ(code, 0) << out;
  }
  // The day's work of the run command: a sale to C001 on 2024-05-15 among the slips, and May's
  // billing statements registered.
  {
    const auto [code, out] = Host("run");
    ASSERT_EQ(code, 0) << out;
  }
  ExpectBooksClean("the run");
  struct Step {
    const char* arguments;
    std::string printed;  // a line the step prints
  };
  const std::string c001 =
      "  customer C001: carried in 0, received 0, sales 4140, tax 362, sales with tax 4502, new "
      "balance 4502";
  const Step steps[] = {
      {"statements delete billing 20240531",
       "billing statements of 20240501 to 20240531 (closing day 31) taken back\n"},
      {"statements make billing 20240531",
       "billing statements of 20240501 to 20240531 (closing day 31) registered: yes\n" + c001},
      {"statements make payment 20240531",
       "payment statements of 20240501 to 20240531 (closing day 31) registered: yes\n"},
      {"statements make billing 20240531 C001",
       "billing statements of 20240501 to 20240531 (closing day 31, C001) registered: yes\n" +
           c001},
      {"statements print billing 20240531", "billing statements printed: "},
      {"statements delete payment 20240531",
       "payment statements of 20240501 to 20240531 (closing day 31) taken back\n"},
      {"statements delete billing 20240531",
       "billing statements of 20240501 to 20240531 (closing day 31) taken back\n"},
  };
  std::string pdf;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.arguments);
    const auto [code, out] = Host(step.arguments);
    EXPECT_EQ(code, 0) << out;
    const size_t at = out.find(step.printed);
    EXPECT_NE(at, std::string::npos) << out;
    if (at != std::string::npos && step.printed == "billing statements printed: ")
      pdf = out.substr(at + step.printed.size(), out.find('\n', at) - at - step.printed.size());
    ExpectBooksClean(step.arguments);
  }
  // The printed issue: C001's statement of May, on one page.
  ASSERT_FALSE(pdf.empty());
  EXPECT_TRUE(std::filesystem::is_regular_file(pdf)) << pdf;
  EXPECT_EQ(std::filesystem::path(pdf).parent_path(),
            std::filesystem::path(home_.path()) / "Documents" / "Nuv" / "NUVO" / "Print");
  const auto [pages, info] = RunShellCommand("pdfinfo '" + pdf + "'");
  EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
  const auto [read, text] = RunShellCommand("pdftotext -layout '" + pdf + "' -");
  for (const char* shown : {"今回御請求額", "2024年5月31日締切分", "株式会社東京商店 本店",
                            "得意先コード：C001", "4,502"})
    EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
  std::filesystem::create_directories(NUVO_TEST_OUTPUT_DIR);
  RunShellCommand("pdftoppm -png -r 60 '" + pdf + "' '" + std::string(NUVO_TEST_OUTPUT_DIR) +
                  "/statement-command'");
  // Taken back, the period's statements are gone, and its sale stays marked billed.
  EXPECT_EQ(host_test::Value("SELECT COUNT(*) FROM NSst"), "0");
  EXPECT_EQ(host_test::Value("SELECT NDfhRequestFlg FROM NDfh WHERE NDfhDkbn = 50 AND "
                             "NDfhConditionClass = 1 AND NDfhYmd2 = 20240515"),
            "1");
  database::Database::CloseThreadSession();
}

// What the command does not take is refused with what is wrong, before anything is done.
TEST_F(StatementCommand, ArgumentsItDoesNotTakeAreRefused) {
  const struct {
    const char* arguments;
    const char* said;
  } cases[] = {
      {"statements", "statements needs an action, a side and a closing date"},
      {"statements make billing", "statements needs an action, a side and a closing date"},
      {"statements send billing 20240531", "no statements action send"},
      {"statements make sales 20240531", "no statement side sales"},
      {"statements make billing 20240532", "20240532 is no closing date"},
      {"statements make billing 2024-05-31", "2024-05-31 is no closing date"},
      {"statements make billing 20240530 --closing-day 31",
       "20240530 is no closing date of closing day 31"},
      {"statements make billing 20240531 --closing-day 0", "no closing day 0 (1 to 31)"},
      {"statements make billing 20240531 --all", "no statements option --all"},
      {"statements delete billing 20240531 C001", "delete names no party"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    const auto [code, out] = Host(c.arguments);
    EXPECT_EQ(code, 2) << out;
    EXPECT_NE(out.find(c.said), std::string::npos) << out;
    EXPECT_NE(out.find("usage: nuvo-host"), std::string::npos) << out;
  }
}

}  // namespace
