// A save that finds the disk full: the clerk reads the system's text for a full disk under its
// code, and the database is as it was.
#include <gtest/gtest.h>

#include <string>

#include "SlipInsertDeleteFixture.h"
#include "platform/database/DatabaseError.h"

namespace ndfregist_test {
namespace {

class DiskFull : public SlipInsertDelete {};

TEST_F(DiskFull, ASaveThatFillsTheDiskAnswersTheSystemsCodeAndTextAndWritesNothing) {
  if (!nuvo_test::TestDatabase().empty())
    GTEST_SKIP() << "the page limit is SQLite's";
  const std::string before = Snapshot();
  // The database may not grow by a page (SQLite's page limit fails as a full disk does), and the
  // slip's lines need more than the free room of the pages it has.
  const int32_t pages = Value("PRAGMA page_count").ToI4();
  Execute("PRAGMA max_page_count = " + std::to_string(pages));
  com::HRESULT hr = com::S_OK;
  EXPECT_FALSE(Insert(50, Slip(50, sample::kCustomerOsaka, 150), &hr));
  EXPECT_EQ(hr, database::DB_E_DISKFULL);
  EXPECT_EQ(LastError(), "ディスクに十分な空き領域がありません。");
  EXPECT_EQ(Snapshot(), before);
}

}  // namespace
}  // namespace ndfregist_test
