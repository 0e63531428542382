// The unique indexes that keep a typed slip number once among the live slips: what they refuse
// and what they let through (replaced and deleted versions, slips without a number, keys the
// number checks tell apart), on either backend; and a database that already holds such
// duplicates still opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/database/DatabaseError.h"
#include "platform/database/Dialect.h"
#include "platform/database/SchemaCatalogue.h"
#include "tests/platform/database/DatabaseFixture.h"

namespace {

class LiveNumberIndexTest : public nuvo_test::DatabaseFixture {
 protected:
  // True when the row went in, false when a unique index refused it as a duplicate.
  bool Stored(const std::string& table, const std::string& columns, const std::string& values) {
    try {
      session().Execute("INSERT INTO " + table + " (" + columns + ") VALUES (" + values + ")");
      return true;
    } catch (const database::DatabaseError& e) {
      EXPECT_EQ(e.kind(), database::DatabaseErrorKind::Duplicate) << e.what();
      EXPECT_EQ(e.hr(), database::DB_E_DUPLICATE);
      return false;
    }
  }
};

constexpr char kSalesColumns[] =
    "NDfhDkbn, NDfhDenku, NDfhDenno, NDfhLink1OldID, NDfhYmd1, NDfhKamoku, NDfhConditionClass";

struct Case {
  std::string what;
  std::string table;
  std::string columns;
  std::string first;
  std::string second;
  bool secondStored;
};

TEST_F(LiveNumberIndexTest, ASecondLiveSlipOfTheSameKeyIsRefusedAndEveryOtherRowStored) {
  const std::string orders = "NJuchDkbn, NJuchDenno, NJuchNMithID";
  const std::string shipments = "NSykhDkbn, NSykhDenno";
  const std::string estimates = "NMithDkbn, NMithDenno, NMithConditionClass";
  const std::vector<Case> cases = {
      {"sales, same key", "NDfh", kSalesColumns, "50, 0, 7, 3, 20240515, 0, 1",
       "50, 0, 7, 3, 20240515, 0, 1", false},
      {"sales, unreflected then reflected", "NDfh", kSalesColumns, "50, 0, 7, 3, 20240515, 0, 0",
       "50, 0, 7, 3, 20240515, 0, 1", false},
      {"sales, the replaced version", "NDfh", kSalesColumns, "50, 0, 7, 3, 20240515, 0, 9",
       "50, 0, 7, 3, 20240515, 0, 1", true},
      {"sales, a deleted slip", "NDfh", kSalesColumns, "50, 0, 7, 3, 20240515, 0, 10",
       "50, 0, 7, 3, 20240515, 0, 1", true},
      {"sales, another customer", "NDfh", kSalesColumns, "50, 0, 7, 3, 20240515, 0, 1",
       "50, 0, 7, 4, 20240515, 0, 1", true},
      {"sales, another day", "NDfh", kSalesColumns, "50, 0, 7, 3, 20240515, 0, 1",
       "50, 0, 7, 3, 20240516, 0, 1", true},
      {"sales, no number yet", "NDfh", kSalesColumns, "50, 0, 0, 3, 20240515, 0, 1",
       "50, 0, 0, 3, 20240515, 0, 1", true},
      {"tax adjustment", "NDfh", kSalesColumns, "50, 7, 7, 3, 20240515, 0, 1",
       "50, 7, 7, 3, 20240515, 0, 1", true},
      {"provisional delivery, another customer", "NDfh", kSalesColumns,
       "50, 5, 7, 3, 20240515, 0, 1", "50, 5, 7, 4, 20240601, 0, 1", false},
      {"purchase of its own series, another supplier", "NDfh", kSalesColumns,
       "10, 6, 7, 3, 20240515, 0, 1", "10, 6, 7, 4, 20240601, 0, 0", false},
      {"payment, another account", "NDfh", kSalesColumns, "20, 0, 7, 3, 20240515, 1, 1",
       "20, 0, 7, 3, 20240515, 2, 1", true},
      {"transfer", "NDfh", kSalesColumns, "70, 0, 7, 0, 20240515, 0, 1",
       "70, 0, 7, 0, 20240515, 0, 1", true},
      {"order received", "NJuch", orders, "80, 7, 0", "80, 7, 0", false},
      {"order received, no number", "NJuch", orders, "80, 0, 0", "80, 0, 0", true},
      {"purchase order", "NJuch", orders, "85, 7, 0", "85, 7, 0", false},
      {"purchase orders of an arrangement", "NJuch", orders, "85, 7, 5", "85, 7, 5", true},
      {"sales shipment", "NSykh", shipments, "25, 7", "25, 7", false},
      {"quotation", "NMith", estimates, "90, 7, 1", "90, 7, 0", false},
      {"quotation, a deleted one", "NMith", estimates, "90, 7, 9", "90, 7, 1", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    session().Execute("DELETE FROM " + c.table);
    ASSERT_TRUE(Stored(c.table, c.columns, c.first));
    EXPECT_EQ(Stored(c.table, c.columns, c.second), c.secondStored);
    EXPECT_EQ(CommittedRows(c.table), c.secondStored ? 2 : 1);
  }
}

TEST_F(LiveNumberIndexTest, ADatabaseAlreadyHoldingDuplicatesOpensWithoutTheIndex) {
  session().Execute("DROP INDEX " + session().dialect().QuoteIdentifier("NDfh_LiveNumber"));
  ASSERT_TRUE(Stored("NDfh", kSalesColumns, "50, 0, 7, 3, 20240515, 0, 1"));
  ASSERT_TRUE(Stored("NDfh", kSalesColumns, "50, 0, 7, 3, 20240515, 0, 1"));
  EXPECT_NO_THROW(database::SchemaCatalogue::Instance().CreateSchema(session()));
  EXPECT_EQ(CommittedRows("NDfh"), 2);
  // The other indexes were made all the same.
  EXPECT_FALSE(Stored("NJuch", "NJuchDkbn, NJuchDenno, NJuchNMithID", "80, 7, 0") &&
               Stored("NJuch", "NJuchDkbn, NJuchDenno, NJuchNMithID", "80, 7, 0"));
}

}  // namespace
