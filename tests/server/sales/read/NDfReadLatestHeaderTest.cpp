// GetLatestNDfMst, the header: which refresh a slip kind takes, the two answers, and the party,
// person in charge, department, destination and warehouses as the masters hold them on the
// slip's dates.
#include <gtest/gtest.h>

#include "NDfReadLatestFixture.h"

namespace {

using namespace ndfread_test;
using namespace nuvndfregist;

using LatestSlip = LatestMastersTest;
using LatestCustomer = LatestMastersTest;
using LatestSupplier = LatestMastersTest;
using LatestStaff = LatestMastersTest;
using LatestCompletion = LatestMastersTest;

// An employee of the test's own, valid from 2019-04-01 on.
void AddEmployee(int32_t oldId, std::string_view code, std::string_view last,
                 std::string_view first, int32_t from = 20190401, int32_t to = 99991231) {
  // The same `from` and `to` go into the employee's own period and the department assignment's, so
  // the two begin and end together. A test that shortens the period makes the employee invalid as
  // a whole.
  NDfReadTest::InsertRow("Employee", {{"EmployeeOldID", L(oldId)},
                                      {"EmployeeCode", T(code)},
                                      {"EmployeeLastName", T(last)},
                                      {"Employee1stName", T(first)},
                                      {"EmployeeSoshikiOldID", L(sample::kDepartmentSales)},
                                      {"EmployeeSoshikiRealStartDate", L(from)},
                                      {"EmployeeSoshikiRealEndDate", L(to)},
                                      {"EmployeeRealStartDate", L(from)},
                                      {"EmployeeRealEndDate", L(to)}});
}

// Checks the shape of the answer rather than its details: both out values are recordsets, the row
// counts match what was sent, and one looked-up code in each shows that the refresh took place.
TEST_F(LatestSlip, AnswersTheHeaderAndTheLinesAsNewRecordsets) {
  auto header = ClientHeader(50, 20240215, sample::kCustomerTokyo);
  auto lines = ClientLines();
  for (int32_t product : {sample::kProductJuice, sample::kProductTea, sample::kProductPen})
    AddClientLine(*lines, 50, product);
  const Latest back = Refresh(header, lines);
  ASSERT_EQ(back.hr, com::S_OK) << back.Describe();
  ASSERT_EQ(back.header.vt(), com::VT_DISPATCH);
  ASSERT_EQ(back.lines.vt(), com::VT_DISPATCH);
  // Compares the pointers: the answer must be another object, since the caller's header is checked
  // for its typed values afterwards.
  EXPECT_NE(back.Header().get(), header.get());
  EXPECT_EQ(back.Header()->RecordCount(), 1);
  EXPECT_EQ(back.Lines()->RecordCount(), 3);
  EXPECT_EQ(back.H("NDfhNTmsmTcd"), T("C001"));
  // Index 2 is the third line, at recordset position 3, so this also shows that the lines come
  // back in the order they were sent.
  EXPECT_EQ(back.Line(2, "NDfNSmsmScd"), T("P005"));
  // The client's recordsets are read, not written.
  header->MoveFirst();
  EXPECT_EQ(header->GetValue("NDfhNTmsmTcd"), T(kTypedPartyCode));

  // Without lines only the header comes back.
  const Latest headerOnly = RefreshHeader(header);
  ASSERT_EQ(headerOnly.hr, com::S_OK) << headerOnly.Describe();
  EXPECT_EQ(headerOnly.header.vt(), com::VT_DISPATCH);
  EXPECT_TRUE(headerOnly.lines.IsEmpty());
}

TEST_F(LatestSlip, EachHeaderRowIsRefreshedOnItsOwnDate) {
  // Tokyo's name changes on 2024-04-01.
  auto header = ClientHeader(50, 20240331, sample::kCustomerTokyo);
  // ClientHeader builds one row, so the second is made as a recordset of its own and copied over.
  // CopyRow reads the current row, hence the MoveFirst before it, and leaves the new row pending
  // until Update.
  auto second = ClientHeader(50, 20240401, sample::kCustomerTokyo);
  second->MoveFirst();
  CopyRow(*second, *header);
  header->Update();
  const Latest back = RefreshHeader(header);
  ASSERT_EQ(back.hr, com::S_OK) << back.Describe();
  ado::RecordsetPtr rows = back.Header();
  ASSERT_EQ(rows->RecordCount(), 2);
  rows->MoveFirst();
  EXPECT_EQ(rows->GetValue("NDfhMatchPersonLastName"), T("株式会社東京商店"));
  rows->MoveNext();
  EXPECT_EQ(rows->GetValue("NDfhYmd1"), L(20240401));
  EXPECT_EQ(rows->GetValue("NDfhMatchPersonLastName"), T("株式会社東京商店 本店"));
}

// Tells the refreshes apart by two columns. Kinds 10 to 60 other than 40 replace the party code
// and show employee 0002; kinds 70 and 40 leave the typed X999 and show warehouse 0001 in the
// employee column.
TEST_F(LatestSlip, SlipKindChoosesTheRefresh) {
  // The completion refresh shows warehouses where the others show the person in charge.
  struct Row {
    int16_t kind;
    int32_t partner;
    const char* partyCode;
    const char* employeeCode;
  };
  const Row rows[] = {
      {10, sample::kSupplierHokkaido, "S001", "0002"},
      {20, sample::kSupplierHokkaido, "S001", "0002"},
      {30, sample::kCustomerTokyo, "C001", "0002"},
      {50, sample::kCustomerTokyo, "C001", "0002"},
      {60, sample::kCustomerTokyo, "C001", "0002"},
      {70, 0, "X999", "0001"},
      {40, 0, "X999", "0001"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.kind);
    // The employee is set for each kind, the warehouse only where the partner is 0. A completion
    // slip that showed the person in charge by mistake would answer 0002 in place of 0001.
    auto header =
        ClientHeader(row.kind, 20240215, row.partner,
                     {{"NDfhTanOldID", L(sample::kEmployeeSuzuki)},
                      {"NDfhNMithID", L(row.partner == 0 ? sample::kWarehouseOsaka : 0)}});
    const Latest back = RefreshHeader(header);
    ASSERT_EQ(back.hr, com::S_OK) << back.Describe();
    EXPECT_EQ(back.H("NDfhNTmsmTcd"), T(row.partyCode));
    EXPECT_EQ(back.H("NDfhEmployeeCode"), T(row.employeeCode));
  }
}

TEST_F(LatestSlip, MissingOrWrongArgumentsFailAndLeaveNoAnswer) {
  auto header = ClientHeader(50, 20240215, sample::kCustomerTokyo);
  auto lines = ClientLines();
  AddClientLine(*lines, 50, sample::kProductJuice);
  const int64_t logged = ErrorLogCount();
  for (const auto& [name, h, l] : {std::tuple<const char*, com::IDispatch*, com::IDispatch*>{
                                       "no header", nullptr, lines.get()},
                                   {"no lines", header.get(), nullptr}}) {
    SCOPED_TRACE(name);
    // Raw pointers are passed because one of them is null; the overload taking RecordsetPtr is for
    // complete slips.
    const Latest back = Refresh(h, l);
    EXPECT_EQ(back.hr, com::E_POINTER);
    // Refresh fills both out values with a stale text before the call, so an empty value proves
    // that the method cleared it on the way to failing.
    EXPECT_TRUE(back.header.IsEmpty());
    EXPECT_TRUE(back.lines.IsEmpty());
  }
  // Null arguments are logged, one entry per call. The business refusal in
  // SalesSlipBeforeItsShipmentIsRefused, by contrast, leaves the count as it was.
  EXPECT_EQ(ErrorLogCount(), logged + 2);
  EXPECT_EQ(LastLogContext(),
            "呼び出しユーザーID:admin, コンポーネント名:NuvNDfRead, メソッド名:GetLatestNDfMst");
  // An empty header is no slip: the recordset's failure, and still no answer.
  const Latest empty =
      Refresh(database::SchemaCatalogue::Instance().EmptyRecordset("NDfhResult"), lines);
  // Only failure as such is required, since the code comes from the recordset and not from this
  // method.
  EXPECT_TRUE(com::FAILED(empty.hr));
  EXPECT_TRUE(empty.header.IsEmpty());
  EXPECT_TRUE(empty.lines.IsEmpty());
}

// The classification period includes its first day and excludes its last. A customer outside it is
// not an error: the call succeeds, empties the party code and leaves the other party columns
// alone.
TEST_F(LatestCustomer, CustomerIsTakenOnlyWhileItsMasterSupportsTheSlip) {
  // Tokyo's classification 2 starts on 2024-02-15; Osaka's ends on it, so Nagoya, billed through
  // Osaka, fails on a sales slip; Fukuoka's person in charge has no employee row.
  Execute("UPDATE NTmsm SET NTmsmKbnRealStartDate2 = 20240215 WHERE NTmsmOldID = ?",
          {L(sample::kCustomerTokyo)});
  Execute("UPDATE NTmsm SET NTmsmKbnRealEndDate2 = 20240215 WHERE NTmsmOldID = ?",
          {L(sample::kCustomerOsaka)});
  // Employee 99 does not exist. Together with the later date 20240701, on which Fukuoka does have
  // a row, this isolates the check of the customer's own person in charge.
  Execute("UPDATE NTmsm SET NTmsmEmployeeOldID = 99 WHERE NTmsmOldID = ?",
          {L(sample::kCustomerFukuoka)});
  struct Row {
    const char* name;
    int16_t kind;
    int32_t date;
    int32_t customer;
    const char* code;  // empty: not current
    int32_t billing;   // NDfhNTmsmOcdOldID when current
  };
  // With a start of 20240215, Tokyo holds on that day and fails on the 14th. With an end of
  // 20240215, Osaka fails on that day and holds on the 14th. Nagoya follows Osaka on kind 50, but
  // on kind 30 it is taken on the 15th and is its own billing customer.
  const Row rows[] = {
      {"period starts on the date", 50, 20240215, sample::kCustomerTokyo, "C001",
       sample::kCustomerTokyo},
      {"period starts after the date", 50, 20240214, sample::kCustomerTokyo, "", 0},
      {"period ends on the date", 60, 20240215, sample::kCustomerOsaka, "", 0},
      {"period ends after the date", 60, 20240214, sample::kCustomerOsaka, "C002",
       sample::kCustomerOsaka},
      {"billing customer fails", 50, 20240215, sample::kCustomerNagoya, "", 0},
      {"billing customer holds", 50, 20240214, sample::kCustomerNagoya, "C003",
       sample::kCustomerOsaka},
      {"kind 30 does not ask the billing customer", 30, 20240215, sample::kCustomerNagoya, "C003",
       sample::kCustomerNagoya},
      {"no row on the date", 50, 20240315, sample::kCustomerFukuoka, "", 0},
      {"person in charge without a row", 50, 20240701, sample::kCustomerFukuoka, "", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Latest back = RefreshHeader(ClientHeader(row.kind, row.date, row.customer));
    ASSERT_EQ(back.hr, com::S_OK) << back.Describe();
    // The empty code is the only sign that the customer was not taken, because the result is S_OK
    // in both cases and the old name is still there.
    EXPECT_EQ(back.H("NDfhNTmsmTcd"), T(row.code));
    if (*row.code == '\0') {
      // Every other party column keeps what the client sent.
      EXPECT_EQ(back.H("NDfhMatchPersonLastName"), T(kTypedName));
      EXPECT_EQ(back.H("NDfhContactAddress1"), T("入力住所"));
      EXPECT_EQ(back.H("NDfhNTmsmSmb"), S(9));
      EXPECT_EQ(back.H("NDfhNTmsmOcdOldID"), L(9));
      EXPECT_EQ(back.H("NDfhNTmsmDeliveryDays"), L(9));
    } else {
      EXPECT_NE(back.H("NDfhMatchPersonLastName"), T(kTypedName));
      EXPECT_EQ(back.H("NDfhNTmsmOcdOldID"), L(row.billing));
      EXPECT_EQ(back.H("NDfhNTmsmKeisyo"), T("御中"));
    }
  }
}

TEST_F(LatestCustomer, ArrivalDateMustAlsoBeCoveredOnASalesSlip) {
  // Tokyo's first version ends on 2024-04-01, where its second begins.
  struct Row {
    int16_t kind;
    int32_t arrival;
    const char* code;
  };
  // The slip date is fixed at 20240331, a day on which the first version is valid, so only the
  // arrival date can decide. 20240401 equals the version's end and counts as outside. An arrival
  // of 0 means none and is skipped.
  const Row rows[] = {
      {50, 0, "C001"},         // no arrival date
      {50, 20240331, "C001"},  // the slip date itself
      {50, 20240330, "C001"},  // within the version
      {50, 20240401, ""},      // the version's end: outside
      {60, 20240401, "C001"},  // only sales slips look at the arrival date
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.kind) + " " + std::to_string(row.arrival));
    const Latest back = RefreshHeader(
        ClientHeader(row.kind, 20240331, sample::kCustomerTokyo, {{"NDfhYmd3", L(row.arrival)}}));
    ASSERT_EQ(back.hr, com::S_OK) << back.Describe();
    EXPECT_EQ(back.H("NDfhNTmsmTcd"), T(row.code));
    // The arrival date is handed back unchanged even when it is what disqualifies the customer.
    EXPECT_EQ(back.H("NDfhYmd3"), L(row.arrival));
  }
}

TEST_F(LatestCustomer, SalesSlipBeforeItsShipmentIsRefused) {
  const int32_t shipment = InsertRow(
      "NSykh", {{"NSykhDkbn", S(25)}, {"NSykhDenno", L(9001)}, {"NSykhYmd1", L(20240220)}});
  struct Row {
    int16_t kind;
    int32_t date;
    int32_t shipment;
    com::HRESULT hr;
  };
  // Against a shipment of 20240220, a sale on the 19th is refused, and on the 20th or 21st
  // accepted. The last two rows use the refused date again but pass: one names a shipment that
  // does not exist, the other is not a sales slip.
  const Row rows[] = {
      {50, 20240219, shipment, NDFREG_E_HEAD_INFO}, {50, 20240220, shipment, com::S_OK},
      {50, 20240221, shipment, com::S_OK},          {50, 20240219, shipment + 100, com::S_OK},
      {60, 20240219, shipment, com::S_OK},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.kind) + " " + std::to_string(row.date));
    const int64_t logged = ErrorLogCount();
    const Latest back = RefreshHeader(ClientHeader(row.kind, row.date, sample::kCustomerTokyo,
                                                   {{"NDfhNSykhID", L(row.shipment)}}));
    EXPECT_EQ(back.hr, row.hr) << back.Describe();
    // The message, the empty header and the unchanged log are checked for the refused row only;
    // the accepted rows need just the result code.
    if (row.hr == NDFREG_E_HEAD_INFO) {
      EXPECT_EQ(back.Describe(), "売上日が出荷日よりも前に指定されています。");
      EXPECT_TRUE(back.header.IsEmpty());
      EXPECT_EQ(ErrorLogCount(), logged);  // the class's own refusal is not logged
    }
  }
}

// Three outcomes: no destination leaves the typed columns, a valid one replaces them, and an
// invalid one resets the id to 0 and empties code and name. GetNDenpyo differs in the last case,
// where it keeps the id.
TEST_F(LatestCustomer, DestinationIsRefreshedClearedOrKept) {
  struct Row {
    const char* name;
    int32_t destination;
    int32_t arrival;
    int32_t id;
    const char* code;
    Variant days;
  };
  // Tokyo is valid on the slip date 20240331 but its version ends on 20240401, the arrival date,
  // so it is cleared. The destination is thus held to both dates, like the customer itself.
  const Row rows[] = {
      {"none: as typed", 0, 0, 0, "X003", L(9)},
      {"valid", sample::kCustomerOsaka, 0, sample::kCustomerOsaka, "C002", L(0)},
      {"no row on the date", sample::kCustomerFukuoka, 0, 0, "", L(0)},
      {"ended before the arrival date", sample::kCustomerTokyo, 20240401, 0, "", L(0)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Latest back = RefreshHeader(
        ClientHeader(50, 20240331, sample::kCustomerOsaka,
                     {{"NDfhCykOldID", L(row.destination)}, {"NDfhYmd3", L(row.arrival)}}));
    ASSERT_EQ(back.hr, com::S_OK) << back.Describe();
    EXPECT_EQ(back.H("NDfhCykOldID"), L(row.id));
    EXPECT_EQ(back.H("NDfhNTmsm3Tcd"), T(row.code));
    if (row.destination == 0) {
      EXPECT_EQ(back.H("NDfhMatch3PersonLastName"), T("入力届先"));
    } else if (*row.code == '\0') {
      EXPECT_EQ(back.H("NDfhMatch3PersonLastName"), T(""));
    }
    // A code starting with C marks a destination that was found. Its delivery days are not
    // compared, so `days` counts only for the kept (9) and the cleared (0) rows.
    if (*row.code != 'C') {
      EXPECT_EQ(back.H("NDfhNTmsm3DeliveryDays"), row.days);
    }
  }
}

TEST_F(LatestCustomer, ProjectsAndCopiedColumns) {
  // Mixes columns that are looked up with columns that are only carried over. NDfhMoney1 and
  // NDfhChar2 have no master behind them and must come back exactly as sent, whereas the project's
  // code and name are replaced.
  const Latest back = RefreshHeader(ClientHeader(50, 20240215, sample::kCustomerTokyo,
                                                 {{"NDfhPj2ID", L(sample::kProjectNewShop)},
                                                  {"NDfhPj3ID", Variant::Null()},
                                                  {"NDfhMoney1", M("12.5")},
                                                  {"NDfhChar2", T("自由")},
                                                  {"NDfhNSykhID", L(0)}}));
  ASSERT_EQ(back.hr, com::S_OK) << back.Describe();
  EXPECT_EQ(back.H("NDfhPj2ID"), L(sample::kProjectNewShop));
  EXPECT_EQ(back.H("NDfhPj2Code"), T("PJ-001"));
  EXPECT_EQ(back.H("NDfhPj2Name"), T("新店舗開設"));
  // A NULL id names no project.
  EXPECT_EQ(back.H("NDfhPj3ID"), L(0));
  EXPECT_EQ(back.H("NDfhPj3Code"), T(""));
  EXPECT_EQ(back.H("NDfhMoney1"), M("12.5"));
  EXPECT_EQ(back.H("NDfhChar2"), T("自由"));
  EXPECT_EQ(back.H("NDfhKingaku1"), M("1000"));
  EXPECT_EQ(back.H("NDfhTekmei"), T("摘要"));
  // ClientHeader typed a 9 here, so the 0 is written by the refresh and is not left over.
  EXPECT_EQ(back.H("NDfhNSstTo"), L(0));  // Tokyo has no statement
}

// The fallback for an unknown employee is the one whose code consists of zeros, as many as the
// code-length setting says. A length of 4 looks for 0000; a length of 3 or no setting looks for 13
// zeros. An unknown department falls back to code 101.
TEST_F(LatestStaff, PersonInChargeAndDepartmentFallBackToTheDefaults) {
  // Zero codes of 4, 13, 5 and 6 digits are provided and none of 7, so the length in a row selects
  // which default is found, if one is found.
  AddEmployee(50, "0000", "本社", "");
  AddEmployee(51, "0000000000000", "既定", "担当");
  AddEmployee(52, "00000", " 山田 ", " 一郎 ");
  // Valid on the slip date 20240215 but ended before the arrival date 20240402 of the last row, so
  // this default fails on the arrival date alone.
  AddEmployee(53, "000000", "臨時", "者", 20190401, 20240301);
  struct Row {
    const char* name;
    int32_t codeLength;  // 0: no settings row
    int32_t employee;
    int32_t department;
    int32_t arrival;
    Variant tanOldId;
    Variant employeeCode;
    Variant personName;
    Variant bmnOldId;
    Variant departmentCode;
  };
  const Variant none = Variant::Null();
  // When no default fits, the id sent is kept and code and name become Null, not empty text. An
  // empty first name still leaves the separating space, hence "本社 ". In the last row the employee
  // fails on the arrival date, but the department, 201, is kept.
  const Row rows[] = {
      {"valid", 4, sample::kEmployeeSuzuki, sample::kDepartmentPurchase, 0,
       L(sample::kEmployeeSuzuki), T("0002"), T("鈴木 花子"), L(sample::kDepartmentPurchase),
       T("201")},
      {"default of four zeros", 4, 99, 99, 0, L(50), T("0000"), T("本社 "),
       L(sample::kDepartmentSales), T("101")},
      {"a length of 3 gives 13 zeros", 3, 99, 99, 0, L(51), T("0000000000000"), T("既定 担当"),
       L(sample::kDepartmentSales), T("101")},
      {"no settings give 13 zeros", 0, 99, 99, 0, L(51), T("0000000000000"), T("既定 担当"),
       L(sample::kDepartmentSales), T("101")},
      {"names trimmed", 5, 99, sample::kDepartmentSales, 0, L(52), T("00000"), T("山田 一郎"),
       L(sample::kDepartmentSales), T("101")},
      {"no default employee", 7, 99, sample::kDepartmentSales, 0, L(99), none, none,
       L(sample::kDepartmentSales), T("101")},
      {"arrival date outside the employee and the default", 6, sample::kEmployeeSuzuki,
       sample::kDepartmentPurchase, 20240402, L(sample::kEmployeeSuzuki), none, none,
       L(sample::kDepartmentPurchase), T("201")},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The rows share one database, so the setting of the previous row has to go first; otherwise
    // the rows without a settings row would still find a length.
    Execute("DELETE FROM HHistory");
    if (row.codeLength != 0) {
      InsertRow("HHistory", {{"HHistoryClass", S(1)},
                             {"HHistoryGroupCode", T("130")},
                             {"HHistoryCodeLen", S(static_cast<int16_t>(row.codeLength))},
                             {"HHistoryStartDate", L(20000101)},
                             {"HHistoryEndDate", L(99999999)}});
      // Another group is not the employees'.
      InsertRow("HHistory", {{"HHistoryClass", S(1)},
                             {"HHistoryGroupCode", T("140")},
                             {"HHistoryCodeLen", S(5)},
                             {"HHistoryStartDate", L(20000101)},
                             {"HHistoryEndDate", L(99999999)}});
    }
    // Suzuki's version of the slip date ends on 2024-04-01, the default "000000" on 2024-03-01.
    const Latest back = RefreshHeader(ClientHeader(50, 20240215, sample::kCustomerTokyo,
                                                   {{"NDfhTanOldID", L(row.employee)},
                                                    {"NDfhBmnOldID", L(row.department)},
                                                    {"NDfhYmd3", L(row.arrival)}}));
    ASSERT_EQ(back.hr, com::S_OK) << back.Describe();
    // The id tells the cases apart: 50, 51 or 52 is a default that was taken, while 99 or Suzuki's
    // own id beside a Null code means nothing was found.
    EXPECT_EQ(back.H("NDfhTanOldID"), row.tanOldId);
    EXPECT_EQ(back.H("NDfhEmployeeCode"), row.employeeCode);
    EXPECT_EQ(back.H("NDfhMatch2PersonName"), row.personName);
    EXPECT_EQ(back.H("NDfhBmnOldID"), row.bmnOldId);
    EXPECT_EQ(back.H("NDfhSoshikiCode"), row.departmentCode);
  }
}

// Party and destination are settled independently. The order supplies the destination on a
// purchase even when the supplier itself has no row.
TEST_F(LatestSupplier, SupplierAndPayeeAndTheOrdersDestination) {
  // Kobe is paid through Kyushu; a purchase's order names Osaka as its destination.
  const int32_t order = InsertRow("NJuch", {{"NJuchDkbn", S(85)},
                                            {"NJuchDenno", L(7001)},
                                            {"NJuchYmd1", L(20240110)},
                                            {"NJuchCykOldID", L(sample::kCustomerOsaka)}});
  struct Row {
    const char* name;
    int16_t kind;
    int32_t supplier;
    int32_t order;
    const char* code;
    int32_t payee;
    const char* destination;
  };
  // Kobe is paid through Kyushu on a purchase but keeps itself on a payment, which also leaves the
  // typed destination X003. Supplier 2999 has no row: its code is emptied, the payee stays at the
  // typed 9, and C002 still arrives from the order.
  const Row rows[] = {
      {"purchase paid through another", 10, sample::kSupplierKobe, order, "S003",
       sample::kSupplierKyushu, "C002"},
      {"payment keeps its own", 20, sample::kSupplierKobe, order, "S003", sample::kSupplierKobe,
       "X003"},
      {"purchase without an order", 10, sample::kSupplierHokkaido, 0, "S001",
       sample::kSupplierHokkaido, "X003"},
      {"no supplier row", 10, 2999, order, "", 9, "C002"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Latest back = RefreshHeader(ClientHeader(
        row.kind, 20240215, row.supplier,
        {{"NDfhNJuchID", L(row.order)}, {"NDfhYunyu", S(3)}, {"NDfhYmd3", L(20240501)}}));
    ASSERT_EQ(back.hr, com::S_OK) << back.Describe();
    EXPECT_EQ(back.H("NDfhNTmsmTcd"), T(row.code));
    EXPECT_EQ(back.H("NDfhNTmsmOcdOldID"), L(row.payee));
    EXPECT_EQ(back.H("NDfhNTmsm3Tcd"), T(row.destination));
    // Terms a supplier has not stay as the client sent them.
    for (const char* column :
         {"NDfhNTmsmBno", "NDfhNTmsmKake", "NDfhNTmsmKancyo", "NDfhNTmsmNJisya", "NDfhNTmsmNYosi"})
      EXPECT_EQ(back.H(column), S(9)) << column;
    EXPECT_EQ(back.H("NDfhNTmsmDeliveryDays"), L(9));
    // Holds for the rows with C002 as well: on a supplier slip the destination's code is replaced,
    // but its delivery days are not.
    EXPECT_EQ(back.H("NDfhNTmsm3DeliveryDays"), L(9));
    EXPECT_EQ(back.H("NDfhYunyu"), S(3));
  }
}

// A warehouse that is not valid on the slip date is replaced by the default one, id included.
// GetNDenpyo treats this case differently and shows no code.
TEST_F(LatestCompletion, WarehousesAreRefreshedOrReplacedByTheDefault) {
  // A warehouse closed at the end of 2023.
  InsertRow("NEms", {{"NEmsDkbn", S(1)},
                     {"NEmsSkbn", S(41)},
                     {"NEmsOldID", L(103)},
                     {"NEmsCode", T("0009")},
                     {"NEmsMei", T("旧倉庫")},
                     {"NEmsRealStartDate", L(20190401)},
                     {"NEmsRealEndDate", L(20240101)}});
  // Kinds 70 and 40 must behave alike. The casts keep the elements int16_t, the type ClientHeader
  // takes for the kind.
  for (int16_t kind : {int16_t{70}, int16_t{40}}) {
    SCOPED_TRACE(kind);
    // Warehouse 103 ended on 20240101, before the slip date, so the main warehouse takes its
    // place. Osaka is valid and stays, which shows that the two warehouses are judged separately.
    const Latest back = RefreshHeader(ClientHeader(kind, 20240215, 0,
                                                   {{"NDfhNMithID", L(103)},
                                                    {"NDfhNJuchID", L(sample::kWarehouseOsaka)},
                                                    {"NDfhPj2ID", L(sample::kProjectNewShop)},
                                                    {"NDfhPj3ID", L(sample::kProjectInternal)}}));
    ASSERT_EQ(back.hr, com::S_OK) << back.Describe();
    EXPECT_EQ(back.H("NDfhNMithID"), L(sample::kWarehouseMain));
    EXPECT_EQ(back.H("NDfhEmployeeCode"), T("0000"));
    EXPECT_EQ(back.H("NDfhMatch2PersonName"), T("本社倉庫"));
    EXPECT_EQ(back.H("NDfhNJuchID"), L(sample::kWarehouseOsaka));
    EXPECT_EQ(back.H("NDfhSoshikiCode"), T("0001"));
    EXPECT_EQ(back.H("NDfhSoshikiName"), T("大阪倉庫"));
    // Both projects exist in the master and are cleared all the same, because a completion slip
    // carries none.
    for (const char* column : {"NDfhPj2ID", "NDfhPj3ID"})
      EXPECT_EQ(back.H(column), L(0)) << column;
    EXPECT_EQ(back.H("NDfhPj2Code"), T(""));
    // The party columns stay as the client sent them.
    EXPECT_EQ(back.H("NDfhNTmsmTcd"), T(kTypedPartyCode));
    EXPECT_EQ(back.H("NDfhNSstTo"), L(9));
  }
}

TEST_F(LatestCompletion, AComponentThatCannotBeCreatedRefusesTheCall) {
  struct Row {
    const char* name;
    int16_t kind;
    com::CLSID clsid;
  };
  // The kind in each row is the one whose refresh reaches the component: 70 for warehouses, 10 for
  // suppliers, 50 for the rest. The products row is reached only because the slip also has a line.
  const Row rows[] = {
      {"warehouses", 70, components::kClsidWarehouseMasterComponent},
      {"customers", 50, components::kClsidCustomerLookupComponent},
      {"suppliers", 10, components::kClsidSupplierLookupComponent},
      {"period check", 50, components::kClsidEmployeeReaderComponent},
      {"code-length settings", 50, components::kClsidCodeHistoryComponent},
      {"products", 50, components::kClsidProductMasterComponent},
  };
  auto lines = ClientLines();
  AddClientLine(*lines, 50, sample::kProductJuice);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Declared inside the loop body, so it lives for one row and its call only. Moved out of the
    // loop, it could no longer take the class id of the current row.
    Unavailable unavailable(row.clsid);
    // Employee 99 has no row, so the refresh has to look for the default employee, and that search
    // is what needs the code-length settings.
    const Latest back = Refresh(
        ClientHeader(row.kind, 20240215, sample::kCustomerTokyo, {{"NDfhTanOldID", L(99)}}), lines);
    EXPECT_EQ(back.hr, NDFREG_E_CREATE_IF);
    EXPECT_EQ(back.Describe(), "インターフェースの取得に失敗しました。");
    // The header is withheld even in the products row, where the failure concerns the lines: the
    // caller gets both answers or neither.
    EXPECT_TRUE(back.header.IsEmpty());
    EXPECT_TRUE(back.lines.IsEmpty());
  }
}

}  // namespace
