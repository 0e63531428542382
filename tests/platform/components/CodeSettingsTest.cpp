/*
 * Checks the company component's lookup of code settings by class, group and date, and its lookup
 * of the organisation code length. The fixture stores a few dated settings, and a table of cases
 * asks for dates on and around their limits.
 */
#include <gtest/gtest.h>

#include <string>

#include "ComponentsFixture.h"
#include "platform/components/interfaces/CompanyInterfaces.h"
#include "platform/components/interfaces/ComponentIds.h"

namespace {

using namespace components;

class CodeSettingsTest : public nuvo_test::ComponentsFixture {
 protected:
  void SetUp() override {
    ComponentsFixture::SetUp();
    // Class 1, group 100 has two versions that share 20240401, as the end of one and the start of
    // the other.
    session().Execute(
        "INSERT INTO HHistory (HHistoryClass, HHistoryGroupCode, HHistoryCodeLen, "
        "HHistoryFillZero, HHistoryStartDate, HHistoryEndDate) VALUES "
        "(1, '100', 6, 1, 20190101, 20240401), (1, '100', 8, 0, 20240401, 29991231), "
        "(2, '100', 10, 1, 20190101, 29991231), (1, '130', 5, 0, 20190101, 29991231)");
    session().Execute("INSERT INTO SHistory (SHistorySoshikiCodeLen) VALUES (4)");
    company_ = Create<ICompanyData>(kClsidCompanyDataComponent);
  }
  com::ComPtr<ICompanyData> company_;
};

TEST_F(CodeSettingsTest, TheCodeSettingsOfAClassAndGroupAreThoseValidAtTheDate) {
  const struct {
    int32_t klass;
    std::string group;
    int32_t date;
    int32_t length;  // -1: no setting
    // The end date is exclusive: 20240331 still gives length 6, while 20240401 gives 8 and not
    // both rows. 20181231 is the day before the first version starts, so it finds nothing.
    int32_t fill;
  } cases[] = {
      {1, "100", 20240331, 6, 1},
      {1, "100", 20240401, 8, 0},
      {2, "100", 20240401, 10, 1},
      {1, "130", 20240401, 5, 0},
      {2, "130", 20240401, -1, 0},
      {1, "100", 20181231, -1, 0},
      {1, "100' OR '1'='1", 20240401, -1, 0},  // a group is only compared
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.group + " " + std::to_string(c.klass) + " " + std::to_string(c.date));
    ado::RecordsetPtr rows;
    ASSERT_EQ(company_->GetCodeSettings(0, c.klass, c.group, c.date, rows), com::S_OK)
        << LastError();
    // A missing setting is an S_OK answer with no rows, so fill is not compared for these cases.
    if (c.length < 0) {
      EXPECT_TRUE(rows->IsEOF());
      continue;
    }
    ASSERT_EQ(rows->RecordCount(), 1);
    rows->MoveFirst();
    EXPECT_EQ(rows->GetValue("HHistoryCodeLen").ToI4(), c.length);
    EXPECT_EQ(rows->GetValue("HHistoryFillZero").ToI4(), c.fill);
  }
  ado::RecordsetPtr rows;
  ASSERT_EQ(company_->GetSoshikiSettings(20240401, rows), com::S_OK);
  ASSERT_EQ(rows->RecordCount(), 1);
  rows->MoveFirst();
  EXPECT_EQ(rows->GetValue("SHistorySoshikiCodeLen").ToI4(), 4);
}

}  // namespace
