// The masters a shipment slip names, checked at its date: periods are half-open (valid from the
// start date, no longer on the end date), the billing customer and the customer's employee count,
// tax lines and products of kind 4 are not tested; and the customer's fraction setting and the
// quantity digits the order-received side uses.
#include <gtest/gtest.h>

#include <string>

#include "RegistFixture.h"
#include "server/shipment/regist/NSykRegistMasterChecks.h"
#include "server/shipment/regist/NSykRegistRounding.h"

namespace {

using com::HRESULT;
using nsyk_test::Cy;
using nsyk_test::I2;
using nsyk_test::I4;
using nsyk_test::kSlipDate;
using nsyk_test::Text;
using namespace nuvnsykregist;

// Each test walks a table of cases, where a row names the one thing that differs from a slip that
// passes. For the master checks, CheckSlip builds a one-line slip and Check runs the project load
// and CheckMasters on it inside one call. The header test changes shared master rows by SQL, so
// Restore has to run before each of its cases. The line test adds its products once and varies
// only the line. The rounding lookup reads the same customer rows, while the digit conversion
// works on its arguments alone, without a call.
class ShipmentMasterChecks : public nsyk_test::RegistTest {
 protected:
  // CheckMasters over `header` and `lines`, with the slip's projects loaded first.
  bool Check(ado::Recordset& header, ado::Recordset& lines) {
    // Starts as refused, so a call that fails before CheckMasters answers cannot look like a
    // passed check.
    bool valid = false;
    EXPECT_EQ(Run([&](const ShipmentCall& call) {
                call.base.LoadSlipProjects(header, lines, SlipFamily::Shipment);
                valid = regist::CheckMasters(call, header, lines);
              }),
              com::S_OK)
        << LastError();
    return valid;
  }
  // The masters as the fixture made them.
  static void Restore() {
    // Removes the customers that single cases add (2002, 3003). Only 1001 is left, which is why
    // the UPDATE below can do without a WHERE.
    Execute("DELETE FROM NTmsm WHERE NTmsmOldID <> 1001");
    // The billing link must go back to 1001: the billing case points it at 2002, which the line
    // above has just deleted.
    Execute(
        "UPDATE NTmsm SET NTmsmOcdOldID = 1001, NTmsmRealStartDate = 20200101, "
        "NTmsmRealEndDate = 99991231");
    // The UPDATE above does not touch the customer's class and employee periods; putting those
    // back is left to this call.
    CompleteCustomer(1001);
    Execute("UPDATE Employee SET EmployeeSoshikiRealEndDate = 99991231");
    Execute("UPDATE Pj SET PjStartDate = 20240101");
  }
  // A slip of one goods line as the defaults make it, changed by `headerMore` and `lineMore`.
  bool CheckSlip(std::vector<nsyk_test::Column> headerMore,
                 std::vector<nsyk_test::Column> lineMore = {}) {
    const ado::RecordsetPtr header = ClientHeader(std::move(headerMore));
    const ado::RecordsetPtr lines = ClientLines();
    AddLine(*lines, std::move(lineMore));
    return Check(*header, *lines);
  }
};

TEST_F(ShipmentMasterChecks, HeaderMastersHoldFromTheirStartAndNoLongerOnTheirEnd) {
  const std::string day = std::to_string(kSlipDate);
  // Dates are yyyymmdd integers, so this is plain arithmetic and not a calendar step. That is
  // enough here, because the periods are compared as numbers.
  const std::string dayAfter = std::to_string(kSlipDate + 1);
  struct Row {
    const char* name;
    std::string setup;  // SQL run before the check
    std::vector<nsyk_test::Column> header;
    bool valid;
  };
  // With D as the slip date, an end of D refuses, a start of D passes and a start of D + 1
  // refuses. "Ends the day before" therefore stores D itself, the first day that is no longer
  // valid. In the billing case customer 1001 stays fully open and only 2002's first class period
  // ends, so the refusal can come only from following NTmsmOcdOldID. Delivery destination 3003 is
  // inserted with no class or employee periods and still passes, while the unknown 77 does not.
  const Row rows[] = {
      {"all open", "", {}, true},
      {"customer class ends the day before",
       "UPDATE NTmsm SET NTmsmKbnRealEndDate1 = " + day,
       {},
       false},
      {"customer class starts on the slip date",
       "UPDATE NTmsm SET NTmsmKbnRealStartDate3 = " + day,
       {},
       true},
      {"customer class starts the day after",
       "UPDATE NTmsm SET NTmsmKbnRealStartDate2 = " + dayAfter,
       {},
       false},
      {"customer's employee period ends",
       "UPDATE NTmsm SET NTmsmEmpRealEndDate = " + day,
       {},
       false},
      {"customer's employee left the department",
       "UPDATE Employee SET EmployeeSoshikiRealEndDate = " + day,
       {},
       false},
      {"customer version ended", "UPDATE NTmsm SET NTmsmRealEndDate = " + day, {}, false},
      {"unknown customer", "", {{"NSykhLink1OldID", I4(4040)}}, false},
      {"billing customer ended",
       "INSERT INTO NTmsm (NTmsmID, NTmsmOldID, NTmsmOcdOldID, NTmsmRealStartDate, "
       "NTmsmRealEndDate, NTmsmKbnRealStartDate1, NTmsmKbnRealEndDate1, NTmsmKbnRealStartDate2, "
       "NTmsmKbnRealEndDate2, NTmsmKbnRealStartDate3, NTmsmKbnRealEndDate3, "
       "NTmsmEmpRealStartDate, NTmsmEmpRealEndDate, NTmsmEmployeeOldID) VALUES (2002, 2002, "
       "2002, 20200101, 99991231, 20200101, " +
           day +
           ", 20200101, 99991231, 20200101, 99991231, 20200101, 99991231, 1); "
           "UPDATE NTmsm SET NTmsmOcdOldID = 2002 WHERE NTmsmOldID = 1001",
       {},
       false},
      {"unknown employee", "", {{"NSykhTanOldID", I4(77)}}, false},
      {"unknown department", "", {{"NSykhBmnOldID", I4(77)}}, false},
      {"unknown delivery destination", "", {{"NSykhCykOldID", I4(77)}}, false},
      {"delivery destination without periods is not period-tested",
       "INSERT INTO NTmsm (NTmsmID, NTmsmOldID, NTmsmOcdOldID, NTmsmRealStartDate, "
       "NTmsmRealEndDate) VALUES (3003, 3003, 3003, 20200101, 99991231)",
       {{"NSykhCykOldID", I4(3003)}},
       true},
      {"project starting on the slip date",
       "UPDATE Pj SET PjStartDate = " + day,
       {{"NSykhPj2ID", I4(8)}},
       true},
      {"project starting the day after",
       "UPDATE Pj SET PjStartDate = " + dayAfter,
       {{"NSykhPj3ID", I4(8)}},
       false},
      {"unknown project", "", {{"NSykhPj2ID", I4(99)}}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Restored before the case and not after it, so each one starts from open masters. Otherwise
    // the customer version ended by one case would refuse the slips that follow.
    Restore();
    if (!row.setup.empty()) {
      // Runs the setup one statement at a time, cut at "; ". The billing case gives an INSERT and
      // then an UPDATE; a setup without the separator runs whole. A text value containing "; "
      // would be cut in two, so setups must not hold one.
      for (size_t start = 0; start < row.setup.size();) {
        const size_t end = row.setup.find("; ", start);
        // When no separator is left, npos as the length makes substr take everything up to the
        // end.
        Execute(row.setup.substr(start, end == std::string::npos ? end : end - start));
        start = end == std::string::npos ? row.setup.size() : end + 2;
      }
    }
    EXPECT_EQ(CheckSlip(row.header), row.valid);
  }
}

TEST_F(ShipmentMasterChecks, LineMastersAreTestedByKind) {
  const std::string day = std::to_string(kSlipDate);
  // Its class period ended in 2021, so a slip naming it can pass only because of the kind.
  Product(503, {{"NSmsmMkbn", I2(4)}, {"NSmsmKbnRealEndDate1", I4(20210101)}});
  // 504 ends on the slip date and 505 below starts on it, which shows for products the same
  // half-open rule as for customers, each through a different class period.
  Product(504, {{"NSmsmKbnRealEndDate2", I4(kSlipDate)}});
  Product(505, {{"NSmsmKbnRealStartDate3", I4(kSlipDate)}});
  struct Row {
    const char* name;
    std::vector<nsyk_test::Column> line;
    bool valid;
  };
  // The tax line combines a product, a project and a warehouse of the sort that each refuse a
  // goods line in other rows, so it passes only if kind 7 skips all three tests. Product 999
  // passes on a goods line because a product that was not read has no periods to test; a passing
  // check therefore does not prove that the product exists.
  const Row rows[] = {
      {"goods line", {}, true},
      {"product class period ended", {{"NSykdNSmsmOldID", I4(504)}}, false},
      {"product class period starts on the slip date", {{"NSykdNSmsmOldID", I4(505)}}, true},
      {"product of kind 4 passes whatever its periods", {{"NSykdNSmsmOldID", I4(503)}}, true},
      {"a product the reader does not return is not tested", {{"NSykdNSmsmOldID", I4(999)}}, true},
      {"goods line without a valid warehouse", {{"NSykdNEmsSoOldID", I4(999)}}, false},
      {"another kind is not tested for its warehouse",
       {{"NSykdMkbn", I2(1)}, {"NSykdNEmsSoOldID", I4(999)}},
       true},
      {"a tax line is never tested",
       {{"NSykdMkbn", I2(7)},
        {"NSykdNSmsmOldID", I4(504)},
        {"NSykdPj1ID", I4(99)},
        {"NSykdNEmsSoOldID", I4(999)}},
       true},
      {"line project", {{"NSykdPj1ID", I4(8)}}, true},
      {"unknown line project", {{"NSykdPj3ID", I4(99)}}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // No Restore is needed between these cases, since they change the line and leave the master
    // rows as they are.
    EXPECT_EQ(CheckSlip({}, row.line), row.valid);
  }
  // A warehouse whose version ended on the slip date fails a goods line.
  Execute("UPDATE NEms SET NEmsRealEndDate = " + day + " WHERE NEmsOldID = 101");
  EXPECT_FALSE(CheckSlip({}));
}

TEST_F(ShipmentMasterChecks, TheCustomersFractionSettingIsItsBillingCustomers) {
  Customer(2002, {{"NTmsmHasu", I2(1)}});
  Customer(2003, {{"NTmsmHasu", I2(2)}, {"NTmsmOcdOldID", I4(2002)}});
  // Its billing customer 4040 does not exist, so the lookup has nothing to follow.
  Customer(2004, {{"NTmsmHasu", I2(2)}, {"NTmsmOcdOldID", I4(4040)}});
  Execute("UPDATE NTmsm SET NTmsmHasu = 2 WHERE NTmsmOldID = 1001");
  struct Row {
    int32_t customer;
    int32_t date;
    int16_t fraction;
  };
  // 2003 has 2 itself but answers 1, the setting of its billing customer 2002. 2004 falls back to
  // its own 2 because 4040 is missing. An unknown customer answers 0, and so does 1001 in 2019,
  // before its version starts on 20200101; neither is an error.
  const Row rows[] = {{1001, kSlipDate, 2},
                      {2003, kSlipDate, 1},
                      {2004, kSlipDate, 2},
                      {4040, kSlipDate, 0},
                      {1001, 20190101, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.customer);
    // -1 is none of the expected settings, so a lookup that never answers fails even in the rows
    // that expect 0.
    int16_t fraction = -1;
    EXPECT_EQ(Run([&](const ShipmentCall& call) {
                fraction = regist::GetCustomerRounding(call, row.customer, row.date);
              }),
              com::S_OK);
    EXPECT_EQ(fraction, row.fraction);
  }
}

TEST_F(ShipmentMasterChecks, QuantitiesMoveToTheOrderLinesDigits) {
  struct Row {
    const char* quantity;
    int16_t from;
    int16_t to;
    const char* converted;
  };
  // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3, where rounding to the even digit
  // would give 2 and -2. Moving to more digits, as in the last row, leaves the value as it is.
  const Row rows[] = {{"2.5", 1, 0, "3"},      {"-2.5", 1, 0, "-3"},      {"1.25", 2, 1, "1.3"},
                      {"1.235", 3, 2, "1.24"}, {"1.2345", 4, 3, "1.235"}, {"2.5", 1, 2, "2.5"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.quantity);
    // Compared as Currency values and not as text, so trailing zeros make no difference.
    EXPECT_EQ(regist::ConvertQuantityDigits(com::Currency::Text(row.quantity), row.from, row.to),
              com::Currency::Text(row.converted));
  }
}

}  // namespace
