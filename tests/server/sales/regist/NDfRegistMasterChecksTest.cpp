// The master and date checks of the registering class on a table of cases at the edges of the
// masters' validity periods. Every period is [start, end): the end day belongs to the next
// version. The slip date of every case is 2024-05-10 unless the case says otherwise.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NDfRegistFixture.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/schema/EmptyLayouts.h"
#include "server/framework/StepFailure.h"

namespace {

using ndfregist_test::Column;
using ndfregist_test::I2;
using ndfregist_test::I4;
using namespace nuvndfregist;

using ndfregist_test::kOpen;
using ndfregist_test::kSlipDate;
// Lies outside the 0 and 1 that RunCases makes of a check's answer, so a case expecting it fails
// if the check returns at all, whether true or false.
constexpr int kRaises = -1;  // the check raises NDFREG_E_HEAD_INFO

// Runs slip headers against a fixed set of master rows. SetUp stores rows that are valid
// throughout except for the one column each is there to test, and a case picks a row by putting
// its id in the header. A refusal can then be traced to a single rule. When adding a master row,
// bend one column only, or a case may pass for the wrong reason.
class MasterChecks : public ndfregist_test::RegistTest {
 protected:
  void SetUp() override {
    RegistTest::SetUp();
    // Customers: 1001 ordinary; 1002 billed through 1003, which ends on the slip date; 1004 and
    // 1005 whose second class period ends on and the day after the slip date; 1006 whose
    // employee period ends on it; 1007 whose employee's department period ends on it; 1008 a
    // delivery destination that ends on 2024-05-20.
    Customer(1001, {});
    // 1002 is valid in all its own columns. Only the row it is billed through has ended, so a
    // refusal of 1002 shows that the billing customer was looked up as well.
    Customer(1002, {{"NTmsmOcdOldID", I4(1003)}});
    Customer(1003, {{"NTmsmRealEndDate", I4(kSlipDate)}});
    Customer(1004, {{"NTmsmKbnRealEndDate2", I4(kSlipDate)}});
    // Dates are plain yyyymmdd integers, so + 1 turns 20240510 into 20240511. This gives a real
    // day only while the slip date is not the last of its month; the - 1 in the cases likewise
    // needs it not to be the first.
    Customer(1005, {{"NTmsmKbnRealEndDate2", I4(kSlipDate + 1)}});
    Customer(1006, {{"NTmsmEmpRealEndDate", I4(kSlipDate)}});
    // The customer's own employee period stays open here; what has run out is the department
    // period in the row of employee 2. The refusal therefore has to come from following the
    // customer to its employee.
    Customer(1007, {{"NTmsmEmployeeOldID", I4(2)}});
    // Still valid on the slip date, so 1008 passes as a destination until a case sets the second
    // date to 20240520, the first day it no longer covers.
    Customer(1008, {{"NTmsmRealEndDate", I4(20240520)}});
    // Customers without an employee: 1009 with its employee period 0 to 0, 1010 with it NULL,
    // 1011 billed through 1009; 1012 names an employee that does not exist.
    Customer(1009, {{"NTmsmEmployeeOldID", I4(0)},
                    {"NTmsmEmpRealStartDate", I4(0)},
                    {"NTmsmEmpRealEndDate", I4(0)}});
    // NULL has to count as "no employee" just as 0 does in 1009, although a NULL period can't be
    // compared with a date.
    Customer(1010, {{"NTmsmEmployeeOldID", com::Variant::Null()},
                    {"NTmsmEmpRealStartDate", com::Variant::Null()},
                    {"NTmsmEmpRealEndDate", com::Variant::Null()}});
    Customer(1011, {{"NTmsmOcdOldID", I4(1009)}});
    // 98 is neither 0 nor NULL, so it does not count as "no employee": the id has to be found, and
    // no Employee row has it.
    Customer(1012, {{"NTmsmEmployeeOldID", I4(98)}});
    // Suppliers: 2001 ordinary; 2002 paid through 2003, which starts the day after the slip
    // date; 2004 whose third class period ends on the slip date.
    Supplier(2001, {});
    Supplier(2002, {{"NRmsmOcdOldID", I4(2003)}});
    // The start day itself is part of the period, so 2003 becomes valid on 20240511 and is one day
    // too late for a slip of 20240510.
    Supplier(2003, {{"NRmsmRealStartDate", I4(kSlipDate + 1)}});
    // The customers bend their second class period and this supplier its third, so a check that
    // read only the first of the three would be caught on both sides.
    Supplier(2004, {{"NRmsmKbnRealEndDate3", I4(kSlipDate)}});
    // 2005 without an employee.
    Supplier(2005, {{"NRmsmEmployeeOldID", I4(0)},
                    {"NRmsmEmpRealStartDate", I4(0)},
                    {"NRmsmEmpRealEndDate", I4(0)}});
    // Employees: 1 ordinary; 2 whose department period ends on the slip date; 3 who leaves on
    // 2024-05-20.
    Employee(1, {});
    Employee(2, {{"EmployeeSoshikiRealEndDate", I4(kSlipDate)}});
    // The last day employee 3 covers is 20240519. The cases try that day and 20240520 as second
    // dates, on either side of the edge.
    Employee(3, {{"EmployeeRealEndDate", I4(20240520)}});
    // Departments: 101 ordinary; 102 closed on 2024-05-20.
    Insert("Soshiki", {{"SoshikiID", I4(1)},
                       {"SoshikiOldID", I4(101)},
                       {"SoshikiRealStartDate", I4(20200101)},
                       {"SoshikiRealEndDate", I4(kOpen)}});
    Insert("Soshiki", {{"SoshikiID", I4(2)},
                       {"SoshikiOldID", I4(102)},
                       {"SoshikiRealStartDate", I4(20200101)},
                       {"SoshikiRealEndDate", I4(20240520)}});
    // Projects: 1 running; 2 starting the day after the slip date.
    Insert("Pj", {{"PjID", I4(1)}, {"PjStartDate", I4(20240101)}, {"PjEndDate", I4(kOpen)}});
    Insert("Pj", {{"PjID", I4(2)}, {"PjStartDate", I4(kSlipDate + 1)}, {"PjEndDate", I4(kOpen)}});
    // Warehouses 101 and 102, and 103 closed on the slip date.
    for (const auto& [id, end] : {std::pair{101, kOpen}, {102, kOpen}, {103, kSlipDate}}) {
      Insert("NEms", {{"NEmsID", I4(id)},
                      {"NEmsDkbn", I2(1)},
                      {"NEmsSkbn", I2(41)},
                      {"NEmsOldID", I4(id)},
                      {"NEmsRealStartDate", I4(20200101)},
                      {"NEmsRealEndDate", I4(end)}});
    }
    // Shipment slip 7, dated the slip date.
    Insert("NSykh", {{"NSykhID", I4(7)}, {"NSykhDkbn", I2(25)}, {"NSykhYmd1", I4(kSlipDate)}});
  }

  // Stores a customer that passes every check: valid from 20200101 with an open end, billed
  // through itself and looked after by employee 1. `more` holds only the columns in which the row
  // differs.
  static void Customer(int32_t id, std::vector<Column> more) {
    std::vector<Column> columns = {{"NTmsmID", I4(id)},
                                   {"NTmsmOldID", I4(id)},
                                   {"NTmsmOcdOldID", I4(id)},
                                   {"NTmsmEmployeeOldID", I4(1)},
                                   {"NTmsmHasu", I2(0)},
                                   {"NTmsmRealStartDate", I4(20200101)},
                                   {"NTmsmRealEndDate", I4(kOpen)}};
    for (int i = 1; i <= 3; ++i) {
      columns.emplace_back(kKbnStart[i - 1], I4(20200101));
      columns.emplace_back(kKbnEnd[i - 1], I4(kOpen));
    }
    columns.emplace_back("NTmsmEmpRealStartDate", I4(20200101));
    columns.emplace_back("NTmsmEmpRealEndDate", I4(kOpen));
    // Merged after the class and employee periods have been added, because the overrides name
    // those columns too, such as NTmsmKbnRealEndDate2.
    Merge(columns, std::move(more));
    Insert("NTmsm", columns);
  }
  // The supplier counterpart of Customer: paid through itself, employee 1, all periods open,
  // changed by `more`.
  static void Supplier(int32_t id, std::vector<Column> more) {
    std::vector<Column> columns = {{"NRmsmID", I4(id)},
                                   {"NRmsmOldID", I4(id)},
                                   {"NRmsmOcdOldID", I4(id)},
                                   {"NRmsmEmployeeOldID", I4(1)},
                                   {"NRmsmHasu", I2(0)},
                                   {"NRmsmRealStartDate", I4(20200101)},
                                   {"NRmsmRealEndDate", I4(kOpen)},
                                   {"NRmsmEmpRealStartDate", I4(20200101)},
                                   {"NRmsmEmpRealEndDate", I4(kOpen)}};
    for (int i = 1; i <= 3; ++i) {
      columns.emplace_back(kSupplierKbnStart[i - 1], I4(20200101));
      columns.emplace_back(kSupplierKbnEnd[i - 1], I4(kOpen));
    }
    Merge(columns, std::move(more));
    Insert("NRmsm", columns);
  }
  static void Employee(int32_t id, std::vector<Column> more) {
    std::vector<Column> columns = {{"EmployeeID", I4(id)},
                                   {"EmployeeOldID", I4(id)},
                                   {"EmployeeRealStartDate", I4(20200101)},
                                   {"EmployeeRealEndDate", I4(kOpen)},
                                   {"EmployeeSoshikiRealStartDate", I4(20200101)},
                                   {"EmployeeSoshikiRealEndDate", I4(kOpen)}};
    Merge(columns, std::move(more));
    Insert("Employee", columns);
  }

  // A one-row slip header: a sales slip of customer 1001, employee 1, department 101, dated the
  // slip date, changed by `more`.
  static ado::RecordsetPtr Header(std::vector<Column> more) {
    // The zeros stand for references the slip does not have: no destination, shipment, project or
    // second date. The party is a customer, so a purchase case has to replace NDfhLink1OldID along
    // with NDfhDkbn.
    std::vector<Column> columns = {
        {"NDfhDkbn", I2(50)},      {"NDfhDenku", I2(0)},         {"NDfhYmd1", I4(kSlipDate)},
        {"NDfhYmd3", I4(0)},       {"NDfhLink1OldID", I4(1001)}, {"NDfhTanOldID", I4(1)},
        {"NDfhBmnOldID", I4(101)}, {"NDfhCykOldID", I4(0)},      {"NDfhNSykhID", I4(0)},
        {"NDfhPj2ID", I4(0)},      {"NDfhPj3ID", I4(0)},         {"NDfhNMithID", I4(0)},
        {"NDfhNJuchID", I4(0)}};
    Merge(columns, std::move(more));
    ado::RecordsetPtr header;
    EXPECT_EQ(nuvschema::MakeNDfhRecordset(header), com::S_OK);
    header->AddNew();
    for (const Column& column : columns)
      header->SetValue(column.first, column.second);
    header->Update();
    return header;
  }

  // One line of a table: `header` lists the columns that differ from the slip Header builds, and
  // an empty list means the ordinary sales slip.
  struct Case {
    const char* name;
    std::vector<Column> header;
    int expected;  // 1 valid, 0 not valid, kRaises
  };

  // Runs `check` on each case's header (after loading its projects, as the saving roads do).
  template <class Check>
  void RunCases(const std::vector<Case>& cases, Check check) {
    // One services object serves the whole table, so whatever it keeps from one header is still
    // there when the next case starts.
    auto services = Services();
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      ado::RecordsetPtr header = Header(c.header);
      try {
        // Has to come before the check and be repeated for each header; otherwise the project
        // cases would be judged without their own projects. It sits inside the try, so a failure
        // raised here is compared with the expectation too.
        services->CheckSlipProjects(header.get(), nullptr, 0, 0);
        EXPECT_EQ(check(*services, *header) ? 1 : 0, c.expected);
      } catch (const framework::StepFailure& failure) {
        // A case that expects 0 or 1 fails here when something raises, so a refusal by exception
        // can't pass for a plain "not valid".
        EXPECT_EQ(c.expected, kRaises);
        EXPECT_EQ(failure.hr(), NDFREG_E_HEAD_INFO);
      }
    }
  }

  // Entry i - 1 of the start and end arrays together names class period i, so the two must stay in
  // the same order.
  static constexpr const char* kKbnStart[] = {"NTmsmKbnRealStartDate1", "NTmsmKbnRealStartDate2",
                                              "NTmsmKbnRealStartDate3"};
  static constexpr const char* kKbnEnd[] = {"NTmsmKbnRealEndDate1", "NTmsmKbnRealEndDate2",
                                            "NTmsmKbnRealEndDate3"};
  static constexpr const char* kSupplierKbnStart[] = {
      "NRmsmKbnRealStartDate1", "NRmsmKbnRealStartDate2", "NRmsmKbnRealStartDate3"};
  static constexpr const char* kSupplierKbnEnd[] = {"NRmsmKbnRealEndDate1", "NRmsmKbnRealEndDate2",
                                                    "NRmsmKbnRealEndDate3"};
};

// Most edges are tried from both sides: the class period ending on 20240510 is refused (1004), the
// one ending on 20240511 accepted (1005). With a second date of 20240511 that same 1005 is
// refused, since both dates must fall inside the period. The class 7 case carries four bad
// references at once and still passes, which shows that none of them is looked at.
TEST_F(MasterChecks, CustomerSideSlips) {
  const std::vector<Case> cases = {
      {"ordinary sales slip", {}, 1},
      {"unknown customer", {{"NDfhLink1OldID", I4(1999)}}, 0},
      {"billing customer ends on the slip date", {{"NDfhLink1OldID", I4(1002)}}, 0},
      {"kind 30 does not look at the billing customer",
       {{"NDfhDkbn", I2(30)}, {"NDfhLink1OldID", I4(1002)}},
       1},
      {"kind 60 neither", {{"NDfhDkbn", I2(60)}, {"NDfhLink1OldID", I4(1002)}}, 1},
      {"class period ends on the slip date", {{"NDfhLink1OldID", I4(1004)}}, 0},
      {"class period ends the day after", {{"NDfhLink1OldID", I4(1005)}}, 1},
      {"customer's employee period ends on it", {{"NDfhLink1OldID", I4(1006)}}, 0},
      {"customer's employee's department ends on it", {{"NDfhLink1OldID", I4(1007)}}, 0},
      {"customer without an employee", {{"NDfhLink1OldID", I4(1009)}}, 1},
      {"customer without an employee, its columns NULL", {{"NDfhLink1OldID", I4(1010)}}, 1},
      {"billed through a customer without an employee", {{"NDfhLink1OldID", I4(1011)}}, 1},
      {"customer without an employee, at a second date",
       {{"NDfhLink1OldID", I4(1009)}, {"NDfhYmd3", I4(20240519)}},
       1},
      {"customer without an employee, kind 60",
       {{"NDfhDkbn", I2(60)}, {"NDfhLink1OldID", I4(1010)}},
       1},
      {"customer naming an employee that does not exist", {{"NDfhLink1OldID", I4(1012)}}, 0},
      {"unknown employee", {{"NDfhTanOldID", I4(99)}}, 0},
      {"unknown department", {{"NDfhBmnOldID", I4(999)}}, 0},
      {"class 7 needs only its customer",
       {{"NDfhDenku", I2(7)},
        {"NDfhTanOldID", I4(99)},
        {"NDfhBmnOldID", I4(999)},
        {"NDfhCykOldID", I4(1999)},
        {"NDfhPj2ID", I4(2)}},
       1},
      {"class 7 still needs a valid customer",
       {{"NDfhDenku", I2(7)}, {"NDfhLink1OldID", I4(1004)}},
       0},
      {"delivery destination", {{"NDfhCykOldID", I4(1008)}}, 1},
      {"unknown delivery destination", {{"NDfhCykOldID", I4(1999)}}, 0},
      {"running project", {{"NDfhPj2ID", I4(1)}, {"NDfhPj3ID", I4(1)}}, 1},
      {"project starting after the slip date", {{"NDfhPj3ID", I4(2)}}, 0},
      {"unknown project", {{"NDfhPj2ID", I4(99)}}, 0},
      // A second date differing from the slip date must hold for the partners too.
      {"second date equal to the slip date",
       {{"NDfhYmd3", I4(kSlipDate)}, {"NDfhTanOldID", I4(3)}},
       1},
      {"second date after the employee left",
       {{"NDfhYmd3", I4(20240520)}, {"NDfhTanOldID", I4(3)}},
       0},
      {"second date the day before he left",
       {{"NDfhYmd3", I4(20240519)}, {"NDfhTanOldID", I4(3)}},
       1},
      {"second date after the department closed",
       {{"NDfhYmd3", I4(20240520)}, {"NDfhBmnOldID", I4(102)}},
       0},
      {"second date after the destination ended",
       {{"NDfhYmd3", I4(20240520)}, {"NDfhCykOldID", I4(1008)}},
       0},
      {"second date outside the customer's class period",
       {{"NDfhYmd3", I4(kSlipDate + 1)}, {"NDfhLink1OldID", I4(1005)}},
       0},
      {"kind 30 has no second date",
       {{"NDfhDkbn", I2(30)}, {"NDfhYmd3", I4(20240520)}, {"NDfhTanOldID", I4(3)}},
       1},
      {"dated on its shipment", {{"NDfhNSykhID", I4(7)}}, 1},
      {"dated before its shipment",
       {{"NDfhNSykhID", I4(7)}, {"NDfhYmd1", I4(kSlipDate - 1)}},
       kRaises},
      {"shipment that is gone", {{"NDfhNSykhID", I4(8)}}, 1},
      {"kind 30 has no shipment rule",
       {{"NDfhDkbn", I2(30)}, {"NDfhNSykhID", I4(7)}, {"NDfhYmd1", I4(kSlipDate - 1)}},
       1},
  };
  RunCases(cases, [](ndfregist_test::RegistSteps& s, ado::Recordset& h) {
    return s.CheckCustomerHeader(h);
  });
}

// Kinds 10 and 20 differ over the payee: 2002, whose payee starts a day late, is refused for kind
// 10 and accepted for kind 20.
TEST_F(MasterChecks, SupplierSideSlips) {
  const std::vector<Case> cases = {
      {"ordinary purchase slip", {{"NDfhDkbn", I2(10)}, {"NDfhLink1OldID", I4(2001)}}, 1},
      {"unknown supplier", {{"NDfhDkbn", I2(10)}, {"NDfhLink1OldID", I4(2999)}}, 0},
      {"supplier without an employee", {{"NDfhDkbn", I2(10)}, {"NDfhLink1OldID", I4(2005)}}, 1},
      {"payee not yet valid", {{"NDfhDkbn", I2(10)}, {"NDfhLink1OldID", I4(2002)}}, 0},
      {"kind 20 does not look at the payee",
       {{"NDfhDkbn", I2(20)}, {"NDfhLink1OldID", I4(2002)}},
       1},
      {"class period ends on the slip date",
       {{"NDfhDkbn", I2(10)}, {"NDfhLink1OldID", I4(2004)}},
       0},
      {"unknown department",
       {{"NDfhDkbn", I2(10)}, {"NDfhLink1OldID", I4(2001)}, {"NDfhBmnOldID", I4(999)}},
       0},
      {"class 7 needs only its supplier",
       {{"NDfhDkbn", I2(20)},
        {"NDfhDenku", I2(7)},
        {"NDfhLink1OldID", I4(2001)},
        {"NDfhTanOldID", I4(99)}},
       1},
      {"project starting after the slip date",
       {{"NDfhDkbn", I2(10)}, {"NDfhLink1OldID", I4(2001)}, {"NDfhPj2ID", I4(2)}},
       0},
  };
  RunCases(cases, [](ndfregist_test::RegistSteps& s, ado::Recordset& h) {
    return s.CheckSupplierHeader(h);
  });
}

// In a slip of kind 70 the header's NDfhNMithID holds the issuing warehouse and NDfhNJuchID the
// receiving one, which the column names do not tell. Warehouse 103 ends on 20240510, so it is
// refused on that day and accepted on 20240509.
TEST_F(MasterChecks, TransferSlipWarehouses) {
  const std::vector<Case> cases = {
      {"both warehouses",
       {{"NDfhDkbn", I2(70)}, {"NDfhNMithID", I4(101)}, {"NDfhNJuchID", I4(102)}},
       1},
      {"receiving warehouse unknown",
       {{"NDfhDkbn", I2(70)}, {"NDfhNMithID", I4(101)}, {"NDfhNJuchID", I4(999)}},
       0},
      {"issuing warehouse unknown",
       {{"NDfhDkbn", I2(70)}, {"NDfhNMithID", I4(999)}, {"NDfhNJuchID", I4(101)}},
       0},
      {"warehouse closed on the slip date",
       {{"NDfhDkbn", I2(70)}, {"NDfhNMithID", I4(101)}, {"NDfhNJuchID", I4(103)}},
       0},
      {"the day before it closed",
       {{"NDfhDkbn", I2(70)},
        {"NDfhYmd1", I4(kSlipDate - 1)},
        {"NDfhNMithID", I4(103)},
        {"NDfhNJuchID", I4(101)}},
       1},
  };
  RunCases(cases,
           [](ndfregist_test::RegistSteps& s, ado::Recordset& h) { return s.CheckWarehouse(h); });
}

// A journal date is open only when it is later than the closing date: with 20240430 closed,
// 20240430 itself is refused and 20240501 accepted.
TEST_F(MasterChecks, JournalClosingDate) {
  struct Row {
    // 0 means nothing has been closed yet, so even 20000101 is open.
    int32_t closed;
    int32_t date;
    bool open;
  };
  const Row rows[] = {{0, 20000101, true},
                      {20240430, 20240430, false},
                      {20240430, 20240501, true},
                      {20240430, 20240429, false}};
  // Shared by all rows, so the closing date has to be read afresh each time: an answer still
  // resting on the first row's 0 would call 20240430 open in the second.
  auto services = Services();
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.closed) + " / " + std::to_string(row.date));
    // Clears the previous row's closing date, so that the check finds just the one inserted next.
    session().Execute("DELETE FROM CompLast");
    InsertCompany(row.closed);
    EXPECT_EQ(services->CheckJournalCloseDate(row.date), row.open);
  }
}

TEST_F(MasterChecks, MasterComponentThatCannotBeCreatedIsRefused) {
  // In force until the test ends, and set before the services are made, so the department master
  // can't be created at any point from here on.
  com::ClassOverride missing(components::kClsidDepartmentMasterComponent,
                             [](const com::IID&, void** out) {
                               *out = nullptr;
                               return com::REGDB_E_CLASSNOTREG;
                             });
  auto services = Services();
  // The ordinary slip, which passes when all masters are there, so the missing component is the
  // only reason left for a refusal.
  ado::RecordsetPtr header = Header({});
  try {
    services->CheckCustomerHeader(*header);
    // Reached when the check returns either answer: a master that can't be created must raise, not
    // turn into "not valid".
    FAIL() << "checked without its department master";
  } catch (const framework::StepFailure& failure) {
    EXPECT_EQ(failure.hr(), NDFREG_E_CREATE_IF);
  }
}

}  // namespace
