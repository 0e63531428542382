// The period checks of a customer or supplier row on the reader's own steps, over the sample
// company's masters changed row by row.
#include <string>

#include "NDfReadFixture.h"
#include "platform/components/interfaces/MasterInterfaces.h"
#include "server/framework/PJManager.h"
#include "server/framework/StepFailure.h"
#include "server/sales/NDfRegistResults.h"
#include "server/sales/read/NDfRead.h"
#include "server/sales/read/NDfReadCall.h"
#include "server/sales/read/NDfReadPartnerPeriods.h"

namespace ndfread_test {
namespace {

using nuvndfregist::CheckCustomerPeriods;
using nuvndfregist::CheckSupplierPeriods;

// Holds what the period checks need around them: Call() bundles the error text, the project
// manager and a reader object, while Customer() and Supplier() fetch the partner row to check.
// GoogleTest builds a new fixture for each test, so an error text left by one test is not seen by
// the next.
class PartnerPeriods : public NDfReadTest {
 protected:
  // The steps' call, as a reader method would give it.
  nuvndfregist::ReadCall Call() {
    return nuvndfregist::ReadCall{"", errorText_, projects_, *object_};
  }

  // The row is read through the lookup component at call time, so a test has to run its UPDATE
  // before calling this. MoveFirst hands it back standing on its row.
  static ado::RecordsetPtr Customer(int32_t oldId, int32_t date) {
    com::ComPtr<components::ICustomerLookup> customers;
    EXPECT_EQ(com::CreateInstance(components::kClsidCustomerLookupComponent, customers), com::S_OK);
    ado::RecordsetPtr row;
    EXPECT_EQ(customers->ReadCustomer(oldId, date, row), com::S_OK);
    row->MoveFirst();
    return row;
  }
  static ado::RecordsetPtr Supplier(int32_t oldId, int32_t date) {
    com::ComPtr<components::ISupplierLookup> suppliers;
    EXPECT_EQ(com::CreateInstance(components::kClsidSupplierLookupComponent, suppliers), com::S_OK);
    ado::RecordsetPtr row;
    EXPECT_EQ(suppliers->ReadSupplier(oldId, date, row), com::S_OK);
    row->MoveFirst();
    return row;
  }

 private:
  framework::ErrorText errorText_;
  framework::CPJManager projects_;
  com::ComPtr<nuvndfregist::CNDfRead> object_ = com::MakeObject<nuvndfregist::CNDfRead>();
};

// One column of the sample customer C002 (NTmsm) or of its person in charge's version valid on
// kReadSlipDate (Employee 2), set for one case and put back after it.
struct PeriodCase {
  // Shown by SCOPED_TRACE, so a failure in the loop names its case.
  const char* name;
  std::string_view table;
  std::string_view column;
  int32_t value;
  // Must equal the sample's own value: it is written back as given here, not saved from the
  // database first.
  int32_t original;
  // 1 when each period covers the date, 0 when one does not.
  int32_t expected;
};

// Table and column names cannot be bound as parameters, so they are joined into the text and only
// the value is bound. A table other than NTmsm gets the Employee key.
void SetColumn(std::string_view table, std::string_view column, int32_t value) {
  const std::string key = table == "NTmsm" ? "NTmsmOldID = 1002" : "EmployeeID = 2";
  std::string sql = "UPDATE ";
  sql += table;
  sql += " SET ";
  sql += column;
  sql += " = ? WHERE " + key;
  NDfReadTest::Execute(sql, {L(value)});
}

// A period covers a date when start <= date < end. An end equal to kReadSlipDate therefore gives
// 0, while an end of kReadSlipDate + 1 gives 1. The dates are yyyymmdd integers, so + 1 and - 1
// name the neighbouring day only while kReadSlipDate is not the last or first of a month.
TEST_F(PartnerPeriods, CustomerPeriodsCoverTheDateFromStartToBeforeEnd) {
  constexpr int32_t kOpen = 99991231;
  const PeriodCase cases[] = {
      {"as the sample has it", "NTmsm", "NTmsmTax", 1, 1, 1},
      {"classification 2 starts on the date", "NTmsm", "NTmsmKbnRealStartDate2", kReadSlipDate,
       20190401, 1},
      {"classification 2 ends on the date", "NTmsm", "NTmsmKbnRealEndDate2", kReadSlipDate, kOpen,
       0},
      {"classification 1 starts the day after", "NTmsm", "NTmsmKbnRealStartDate1",
       kReadSlipDate + 1, 20190401, 0},
      {"classification 3 ended the day before", "NTmsm", "NTmsmKbnRealEndDate3", kReadSlipDate - 1,
       kOpen, 0},
      {"person in charge from the date", "NTmsm", "NTmsmEmpRealStartDate", kReadSlipDate, 20190401,
       1},
      {"person in charge until the date", "NTmsm", "NTmsmEmpRealEndDate", kReadSlipDate, kOpen, 0},
      {"person in charge has no employee row", "NTmsm", "NTmsmEmployeeOldID", 99, 2, 0},
      {"department assignment ends on the date", "Employee", "EmployeeSoshikiRealEndDate",
       kReadSlipDate, 20240401, 0},
      {"department assignment ends the day after", "Employee", "EmployeeSoshikiRealEndDate",
       kReadSlipDate + 1, 20240401, 1},
      {"department assignment starts the day after", "Employee", "EmployeeSoshikiRealStartDate",
       kReadSlipDate + 1, 20190401, 0},
  };
  for (const PeriodCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetColumn(c.table, c.column, c.value);
    auto call = Call();
    EXPECT_EQ(
        CheckCustomerPeriods(call, *Customer(sample::kCustomerOsaka, kReadSlipDate), kReadSlipDate),
        c.expected);
    // EXPECT_EQ does not leave the loop, so this runs after a mismatch too. Without it the end
    // date set in the third case would stay, and later cases expecting 1 would get 0.
    SetColumn(c.table, c.column, c.original);
  }
}

TEST_F(PartnerPeriods, SupplierWhosePersonMovesTheNextDayPasses) {
  // Suzuki's sales assignment ends 2024-04-01: on 2024-03-31 it still covers the date.
  Execute("UPDATE NRmsm SET NRmsmEmployeeOldID = 2 WHERE NRmsmOldID = 2001");
  auto call = Call();
  EXPECT_EQ(CheckSupplierPeriods(call, *Supplier(sample::kSupplierHokkaido, 20240331), 20240331),
            1);
  // The person in charge still passes here, so the 0 comes from the supplier's own classification
  // 1: its end equals the date, and 20240331 < 20240331 is false. The row is read again below to
  // carry the new end.
  Execute("UPDATE NRmsm SET NRmsmKbnRealEndDate1 = 20240331 WHERE NRmsmOldID = 2001");
  EXPECT_EQ(CheckSupplierPeriods(call, *Supplier(sample::kSupplierHokkaido, 20240331), 20240331),
            0);
}

TEST_F(PartnerPeriods, TheEmployeeReaderIsCreatedBeforeAnyPeriodIsRead) {
  // A party failing its own periods still needs the reader: the check refuses without it.
  Execute("UPDATE NTmsm SET NTmsmKbnRealEndDate1 = 20190402 WHERE NTmsmOldID = 1002");
  // Read before the employee reader is made unavailable, so the refusal can only come from the
  // check itself.
  ado::RecordsetPtr customer = Customer(sample::kCustomerOsaka, kReadSlipDate);
  Unavailable employees(components::kClsidEmployeeReaderComponent);
  auto call = Call();
  try {
    CheckCustomerPeriods(call, *customer, kReadSlipDate);
    // Reached only when nothing is thrown; an exception of another type passes the handler and
    // fails the test as well.
    ADD_FAILURE() << "no refusal";
  } catch (const framework::StepFailure& failure) {
    EXPECT_EQ(failure.hr(), nuvndfregist::NDFREG_E_CREATE_IF);
    EXPECT_EQ(call.errorText.text(), "インターフェースの取得に失敗しました。");
  }
}

// The row has the layout "NDfhOldID", which lacks the supplier's period columns. That has to
// surface as an exception, since a 0 would read as a supplier outside its periods.
TEST_F(PartnerPeriods, ARowWithoutThePeriodColumnsFailsAsACOMError) {
  ado::RecordsetPtr other = database::SchemaCatalogue::Instance().EmptyRecordset("NDfhOldID");
  other->AddNew();
  other->SetValue("NDfhOldID", L(1));
  other->Update();
  auto call = Call();
  EXPECT_THROW(CheckSupplierPeriods(call, *other, kReadSlipDate), com::ComError);
}

}  // namespace
}  // namespace ndfread_test
