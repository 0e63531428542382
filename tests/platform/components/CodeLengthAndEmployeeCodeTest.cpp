// The code-length settings (master query 70) and the employee reader's lookup by code, which
// the sales slip refresh uses to find the default employee.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ComponentsFixture.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/MasterInterfaces.h"
#include "platform/components/interfaces/MasterQueryNumbers.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"
#include "platform/sample/SampleCompany.h"

namespace {

using namespace components;
using com::Variant;
namespace sample = components::sample;

// Loads the sample company for each test; the employee test relies on its people and departments.
class CodeLengthTest : public nuvo_test::ComponentsFixture {
 protected:
  void SetUp() override {
    ComponentsFixture::SetUp();
    LoadSampleCompany(session());
  }
};

TEST_F(CodeLengthTest, SettingsAreFoundByClassAndGroup) {
  session().Execute("DELETE FROM HHistory");  // the sample's own lengths aside
  // Only one of the four rows fits the query below. Class 2 and group 140 fall out by key, and the
  // two versions of class 1, group 130 meet at 20240101, so the date has to choose between them.
  session()
      .Prepare(
          "INSERT INTO HHistory (HHistoryClass, HHistoryGroupCode, HHistoryCodeLen, "
          "HHistoryFillZero, HHistoryStartDate, HHistoryEndDate) "
          "VALUES (1, '130', 5, 1, 20000101, 20240101), (1, '130', 6, 1, 20240101, 99999999), "
          "(1, '140', 8, 0, 20000101, 99999999), (2, '130', 10, 0, 20000101, 99999999)")
      .Execute();
  auto history = Create<IMasterQuery>(kClsidCodeHistoryComponent);
  QueryConditionsPtr query;
  ASSERT_EQ(history->GetQuery(kQueryCodeLengths, query), com::S_OK);
  // Both keys are needed: without the class the length 10 of class 2 would match as well, and
  // without the group the length 8 of group 140.
  ASSERT_EQ(query->AddKey("HHistoryClass", Variant(int16_t{1})), com::S_OK);
  ASSERT_EQ(query->AddKey("HHistoryGroupCode", Variant("130")), com::S_OK);
  // The version in force at the date.
  ASSERT_EQ(query->SetReferenceDate(20240215), com::S_OK);
  ado::RecordsetPtr rows;
  ASSERT_EQ(history->Open(query.get(), "", 3, 3, 1, rows), com::S_OK);
  ASSERT_EQ(rows->RecordCount(), 1);
  rows->MoveFirst();
  EXPECT_EQ(rows->GetValue("HHistoryCodeLen").ToI4(), 6);
}

TEST_F(CodeLengthTest, EmployeeIsFoundByCodeAtADate) {
  auto employees = Create<IEmployeeReader>(kClsidEmployeeReaderComponent);
  struct Row {
    std::string code;
    int32_t date;
    std::vector<int32_t> departments;
  };
  // Employee 0002 changes department on 20240401, so two neighbouring days give different answers.
  // A date before the employee's records and an unknown code both give an empty list.
  const Row rows[] = {
      {"0002", 20240331, {sample::kDepartmentSales}},
      {"0002", 20240401, {sample::kDepartmentPurchase}},
      {"0002", 20190331, {}},
      {"0009", 20240401, {}},
      {"0002' OR '1'='1", 20240401, {}},  // a code is only compared
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.code + " " + std::to_string(row.date));
    ado::RecordsetPtr found;
    // Finding nobody is no failure: the call still answers S_OK, with a recordset that has no
    // rows.
    ASSERT_EQ(employees->ReadEmployee(IEmployeeReader::kByCode, 0, row.code, row.date, found),
              com::S_OK);
    std::vector<int32_t> departments;
    // An empty result has no first record to move to.
    if (found->RecordCount() > 0) {
      for (found->MoveFirst(); !found->IsEOF(); found->MoveNext())
        departments.push_back(found->GetValue("EmployeeSoshikiOldID").ToI4());
    }
    // Comparing whole lists also catches a second department returned for the same date.
    EXPECT_EQ(departments, row.departments);
  }
}

}  // namespace
