#include "platform/components/tables/SlipNumberUpdate.h"

#include <gtest/gtest.h>

#include <string>

#include "ComponentsFixture.h"
#include "platform/database/Transaction.h"

namespace {

class SlipNumberUpdateTest : public nuvo_test::ComponentsFixture {
 protected:
  // Headers read through an index in this transaction so far.
  double HeadersFetched() {
    return Scalar(
               "SELECT idx_tup_fetch FROM pg_stat_xact_user_tables WHERE relname = 'ndfh' "
               "AND schemaname = current_schema()")
        .ToR8();
  }
};

// The header a number is written on is found by its id in the plan the database keeps for the
// statement. PostgreSQL keeps a generic plan it made while the headers were few and not yet
// counted; walking the kind's index then looked as cheap as the id's key, and every slip of
// the kind was read to number one, while the series row every writer of the kind waits for
// was held.
TEST_F(SlipNumberUpdateTest, TheHeaderIsFoundByItsIdInThePlanTheDatabaseKeeps) {
  constexpr int32_t kHeaders = 40;
  constexpr int16_t kKind = 50;
  for (int32_t id = 1; id <= kHeaders; ++id) {
    database::Statement header = session().Prepare(
        "INSERT INTO NDfh (NDfhID, NDfhDkbn, NDfhDenku, NDfhDenno, NDfhLink1OldID, NDfhYmd1, "
        "NDfhYmd2, NDfhConditionClass, NDfhRequestFlg) VALUES (?1, ?2, 0, 0, 1001, 20240515, "
        "20240515, 1, 0)");
    header.Bind(1, com::Variant(id)).Bind(2, com::Variant(kKind));
    header.Execute();
  }
  const std::string update = components::SlipNumberUpdate(session().dialect(), kKind, 1);
  if (nuvo_test::TestDatabase().empty()) {
    database::Statement plan = session().Prepare("EXPLAIN QUERY PLAN " + update);
    std::string text;
    while (plan.Step())
      text += plan.Get(3).ToText() + "\n";
    EXPECT_NE(text.find("PRIMARY KEY"), std::string::npos) << text;
    return;
  }
  session().Execute("SET plan_cache_mode = force_generic_plan");
  {
    database::Transaction numbering(session());
    const double before = HeadersFetched();
    database::Statement set = session().Prepare(update);
    set.Bind(1, com::Variant(int32_t{7}))
        .Bind(2, com::Variant(kHeaders))
        .Bind(3, com::Variant(kKind));
    set.Execute();
    EXPECT_EQ(session().ChangedRows(), 1);
    EXPECT_EQ(HeadersFetched() - before, 1) << "headers read to find the one numbered";
    numbering.Rollback();
  }
  session().Execute("RESET plan_cache_mode");
}

}  // namespace
