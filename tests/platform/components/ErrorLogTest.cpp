#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "ComponentsFixture.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/ServiceInterfaces.h"
#include "platform/components/services/ErrorLogWriter.h"
#include "platform/components/services/ServiceStore.h"
#include "platform/database/Session.h"
#include "platform/win/Clock.h"
#include "support/LogSyncWatch.h"

namespace {

using namespace components;

class ErrorLogTest : public nuvo_test::ComponentsFixture {
 protected:
  void SetUp() override {
    ComponentsFixture::SetUp();
    win::SetClock(std::make_shared<win::FakeClock>(win::LocalTime{2024, 4, 1, 9, 5, 7, 42}));
    log_ = Create<IErrorLogWriter>(kClsidErrorLogWriter);
  }
  void TearDown() override {
    win::SetClock(nullptr);
    ComponentsFixture::TearDown();
  }
  static std::string LogText() {
    std::ifstream in(ErrorLogWriter::LogFilePath());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  com::ComPtr<IErrorLogWriter> log_;
};

TEST_F(ErrorLogTest, EachEntryIsABlockOfReadableLinesAndARowOfTheStore) {
  ASSERT_EQ(log_->WriteLog(com::MakeHResult(0x80040201), "NUVOSVR.NUVONDfRegist.1",
                           "IDispatch error #1", "インターフェースの取得に失敗しました。",
                           "呼び出しユーザーID:yamada, コンポーネント名:NuvNDfRegist"),
            com::S_OK)
      << LastError();
  // A description over two lines, with a stray control character and bytes that are no UTF-8.
  ASSERT_EQ(log_->WriteLog(com::E_FAIL, "src", "", "line one\r\nline two\x01", "bad \xff\xfe"),
            com::S_OK);

  const std::string text = LogText();
  EXPECT_EQ(text.find("2024-04-01 09:05:07.042  HRESULT 0x80040201  process "), 0u) << text;
  EXPECT_NE(text.find("\n  Source: NUVOSVR.NUVONDfRegist.1\n"), std::string::npos);
  EXPECT_NE(text.find("\n  System message: IDispatch error #1\n"), std::string::npos);
  EXPECT_NE(text.find("\n  Description: インターフェースの取得に失敗しました。\n"),
            std::string::npos);
  EXPECT_NE(text.find("\n  Context: 呼び出しユーザーID:yamada, コンポーネント名:NuvNDfRegist\n\n"),
            std::string::npos);
  EXPECT_NE(text.find("HRESULT 0x80004005"), std::string::npos);
  EXPECT_NE(text.find("\n  Description: line one\n    line two?\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n  Context: bad ??\n\n"), std::string::npos);
  // Two entries: two blank lines, each ending one.
  size_t blank = 0;
  for (size_t at = text.find("\n\n"); at != std::string::npos; at = text.find("\n\n", at + 2))
    ++blank;
  EXPECT_EQ(blank, 2u);

  auto store = ServiceStore::Open();
  auto rows = store->Prepare(
      "SELECT ErrorLogHResult, ErrorLogDescription FROM ErrorLog ORDER BY ErrorLogID");
  ASSERT_TRUE(rows.Step());
  EXPECT_EQ(static_cast<uint32_t>(rows.Get(0).i4()), 0x80040201u);
  EXPECT_EQ(rows.Get(1).bstr(), "インターフェースの取得に失敗しました。");
  ASSERT_TRUE(rows.Step());
  EXPECT_EQ(rows.Get(1).bstr(), "line one\r\nline two\x01");  // the store keeps the text whole
}

// The log may name the site's accounts and data: nobody outside the site's group reads it, also a
// log an older build left open to all.
TEST_F(ErrorLogTest, TheLogIsClosedToOthers) {
  const std::string path = ErrorLogWriter::LogFilePath();
  for (const bool leftOpen : {false, true}) {
    SCOPED_TRACE(leftOpen ? "left open" : "new");
    if (leftOpen) {
      ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    }
    ASSERT_EQ(log_->WriteLog(com::E_FAIL, "src", "", "text", ""), com::S_OK) << LastError();
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & S_IRWXO, 0u);
    ASSERT_EQ(::stat(std::filesystem::path(path).parent_path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & S_IRWXO, 0u);
  }
}

// A log entry must still be there after a power cut; a lock need not (it names a holder the
// power cut ends too): the entry's commit waits for the disk, the lock's does not.
TEST_F(ErrorLogTest, AnEntryCommitsWaitingForTheDiskWhereALockDoesNot) {
  if (!nuvo_test::TestDatabase().empty())
    GTEST_SKIP() << "on PostgreSQL every commit waits for the disk";
  nuvo_test::LogSyncWatch watch;
  // Kept open, so that the store's log lives through the test: a new log's first commit also
  // flushes its header, whoever commits.
  const auto store = ServiceStore::Open();
  auto locks = Create<IProgramLockService>(kClsidProgramLockService);
  com::Variant holder;
  com::Variant number;
  int16_t answer = 0;
  const auto flushes = [&](const std::function<com::HRESULT()>& call) {
    const int before = watch.syncs();
    EXPECT_EQ(call(), com::S_OK) << LastError();
    return watch.syncs() - before;
  };
  const auto request = [&] { return locks->RequestLock(1, "J6360T", "", holder, number, answer); };
  const auto release = [&] { return locks->ReleaseLock(number.i4()); };
  flushes(request);
  flushes(release);

  EXPECT_EQ(flushes(request), 0);
  EXPECT_EQ(flushes([&] { return log_->WriteLog(com::E_FAIL, "src", "", "A step failed.", ""); }),
            1);
  EXPECT_EQ(flushes(release), 0);
  EXPECT_EQ(flushes(request), 0);
}

}  // namespace
