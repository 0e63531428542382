/*
 * Loads the sample company into the fixture's database and into one without tables, and checks by
 * row counts that a second load adds nothing and that loading creates a missing schema.
 */
#include <gtest/gtest.h>

#include "ComponentsFixture.h"
#include "platform/sample/SampleCompany.h"

namespace {

class SampleCompanyTest : public nuvo_test::ComponentsFixture {};

TEST_F(SampleCompanyTest, LoadsOnceIntoAFreshDatabase) {
  components::LoadSampleCompany(session());
  const struct {
    const char* table;
    int64_t rows;
  } expected[] = {{"CompLast", 1},     {"CompTerm", 3}, {"MyComp", 1},  {"NTaxRate", 3},
                  {"TaxRate", 5},      {"NDen", 14},    {"Soshiki", 3}, {"Employee", 5},
                  {"SEEntry", 4},      {"NEms", 9},     {"NTmsm", 5},   {"NRmsm", 4},
                  {"NSmsm", 9},        {"Pj", 3},       {"Account", 5}, {"SysUser", 3},
                  {"UserAuthority", 4}};
  // Both rounds are held to the same counts, so a load that inserted again would show, for example
  // as 10 rows in NTmsm instead of 5.
  for (int round = 0; round < 2; ++round) {
    if (round == 1)
      components::LoadSampleCompany(session());  // a second setup changes nothing
    for (const auto& e : expected) {
      SCOPED_TRACE(::testing::Message() << "round " << round << " " << e.table);
      EXPECT_EQ(Count(e.table), e.rows);
    }
  }
  // Every history master's versions hold from their start to the day before their end.
  EXPECT_EQ(Count("NTmsm", "NTmsmRealStartDate >= NTmsmRealEndDate"), 0);
  EXPECT_EQ(Count("NSmsm", "NSmsmRealEndDate <> NSmsmEndDate"), 0);
}

TEST_F(SampleCompanyTest, CreatesTheSchemaWhenItIsMissing) {
  // Declared before the database, so it is also destroyed after it.
  nuvo_test::TempHome empty;  // a database without tables
  auto fresh = database::Database::Open();
  components::LoadSampleCompany(*fresh);
  auto rows = fresh->Prepare("SELECT COUNT(*) FROM NTmsm");
  ASSERT_TRUE(rows.Step());
  EXPECT_EQ(rows.Get(0).i4(), 5);
}

}  // namespace
