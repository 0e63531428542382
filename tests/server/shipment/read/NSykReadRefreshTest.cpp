// Refreshing a shipment slip the screen holds from the masters valid at its date, through the
// reader's COM class (GetLatestNSykMst): masters changed after the slip date, whether the customer
// is current, the default employee and department, the delivery destination and projects, and
// the lines with their products, warehouses, tax code kinds and tax rows.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "../regist/RegistFixture.h"

namespace {

using com::HRESULT;
using nsyk_test::Column;
using nsyk_test::Cy;
using nsyk_test::I2;
using nsyk_test::I4;
using nsyk_test::kOpen;
using nsyk_test::kSlipDate;
using nsyk_test::Shown;
using nsyk_test::Text;

// A header and lines are built as a screen would send them, passed to GetLatestNSykMst and
// compared with what comes back. The sent values differ from the master values, so each answer
// shows whether a field was replaced, kept or cleared. SetUp prepares the masters, SentHeader()
// and the line helpers make the input, and Refresh() unpacks both output variants. Where a master
// is not valid at the slip date, some fields keep what was sent, some fall back to a default row,
// and a missing default makes the whole call fail. The tests change the masters first and refresh
// afterwards.
class ShipmentRefresh : public nsyk_test::RegistTest {
 protected:
  void SetUp() override {
    RegistTest::SetUp();
    // This update has no WHERE, so it must run before the customers below are added. Run later, it
    // would overwrite the rounding, closing day and tax method by which 1020 and 1021 are told
    // apart.
    Execute(
        "UPDATE NTmsm SET NTmsmPersonLastName = '佐藤', NTmsmAdoj = ' 東京都 ', NTmsmTav = '港区',"
        " NTmsmAddress = '芝1-2 ', NTmsmBuilding = '芝ビル', NTmsmHasu = 1, NTmsmSmb = 20, "
        "NTmsmTax = 2");
    // Customer 1020 is billed through 1021, and their rounding and tax values differ, which shows
    // whose values reach the header.
    Customer(1020, {{"NTmsmOcdOldID", I4(1021)}, {"NTmsmHasu", I2(1)}, {"NTmsmTax", I2(2)}});
    Customer(1021, {{"NTmsmHasu", I2(2)}, {"NTmsmSmb", I2(31)}, {"NTmsmTax", I2(3)}});
    Customer(1030, {{"NTmsmPersonLastName", Text("配送")}, {"NTmsmPerson1stName", Text("先")}});
    for (const int32_t id : {1020, 1021})
      CompleteCustomer(id);
    // The default employee is found by a code made of zeros, as long as the code length setting
    // says. Employee 50 answers for a length of 4, employee 51 for 13 zeros.
    Employee(50, "0000");
    Employee(51, "0000000000000");
    // This is the default department. Its SoshikiID is 2 and its SoshikiOldID 1, so an answer of 1
    // proves that the old id is the one looked up and returned.
    Insert("Soshiki", {{"SoshikiID", I4(2)},
                       {"SoshikiOldID", I4(1)},
                       {"SoshikiCode", Text("S001")},
                       {"SoshikiName", Text("本社")},
                       {"SoshikiRealStartDate", I4(20200101)},
                       {"SoshikiRealEndDate", I4(kOpen)}});
    CodeLength(4);
  }

  static void Employee(int32_t id, const char* code) {
    Insert("Employee", {{"EmployeeID", I4(id)},
                        {"EmployeeOldID", I4(id)},
                        {"EmployeeCode", Text(code)},
                        {"EmployeeLastName", Text("既定")},
                        {"Employee1stName", Text(code)},
                        {"EmployeeRealStartDate", I4(20200101)},
                        {"EmployeeRealEndDate", I4(kOpen)},
                        {"EmployeeSoshikiRealStartDate", I4(20200101)},
                        {"EmployeeSoshikiRealEndDate", I4(kOpen)}});
  }
  // The employee code length from 2020; 0 removes the setting.
  static void CodeLength(int16_t length) {
    // Clearing the table first leaves one setting at most, so a test can call this again with
    // another length.
    Execute("DELETE FROM HHistory");
    if (length == 0)
      return;
    Insert("HHistory", {{"HHistoryClass", I2(1)},
                        {"HHistoryGroupCode", Text("130")},
                        {"HHistoryCodeLen", I2(length)},
                        {"HHistoryStartDate", I4(20200101)},
                        {"HHistoryEndDate", I4(kOpen)}});
  }

  // A header as the screen holds it, its customer columns holding "sent" values.
  static ado::RecordsetPtr SentHeader(std::vector<Column> more = {}) {
    // The texts starting with "sent" and the 9s occur in no master row used here. Finding one in
    // the answer means that the refresh left the field alone.
    std::vector<Column> columns = {{"NSykhResult", I4(0)},
                                   {"NSykhID", I4(5)},
                                   {"NSykhDenno", I4(42)},
                                   {"NSykhNTmsmTcd", Text("SENT")},
                                   {"NSykhContactTel", Text("sent-tel")},
                                   {"NSykhContactAddress1", Text("sent-address")},
                                   {"NSykhNTmsmHasu", I2(9)},
                                   {"NSykhNTmsmSmb", I2(9)},
                                   {"NSykhTax", I2(9)},
                                   {"NSykhNTmsmOcdOldID", I4(9)},
                                   {"NSykhNTmsmOcd", Text("SENT-OCD")},
                                   {"NSykhNTmsm3Tcd", Text("sent-3")},
                                   {"NSykhMark", I4(1)},
                                   {"NSykhKingaku1", Cy("1234")},
                                   {"NSykhMotoDenpYmd", I4(20240401)},
                                   {"NSykhMoney1", Cy("12")}};
    // Columns in "more" replace those of the same name, which lets a case change one id and keep
    // the rest of the header.
    Merge(columns, std::move(more));
    return ClientHeader(std::move(columns));
  }

  // Holds the result code, the raw variants and the recordsets taken from them. The recordsets
  // stay null after a failure, so a test has to assert the result code before it calls H().
  struct Answer {
    HRESULT hr = com::S_OK;
    com::Variant headerVariant, linesVariant;
    ado::RecordsetPtr header, lines;
    // Reads the row the cursor stands on. Refresh() leaves it on the first row, and a test with
    // several header rows moves it on itself.
    std::string H(std::string_view field) const { return Shown(header->GetValue(field)); }
    // The header's fields, joined by "|".
    std::string H(const std::vector<std::string_view>& fields) const {
      std::string out;
      for (size_t i = 0; i < fields.size(); ++i)
        out += (i == 0 ? "" : "|") + H(fields[i]);
      return out;
    }
  };
  static Answer Refresh(ado::Recordset* header, ado::Recordset* lines) {
    Answer answer;
    answer.hr =
        Reader()->GetLatestNSykMst(header, lines, &answer.headerVariant, &answer.linesVariant);
    if (com::SUCCEEDED(answer.hr)) {
      answer.header = ado::Recordset::FromVariant(answer.headerVariant);
      answer.header->MoveFirst();
      // An empty variant is a valid answer for a slip without lines, so "lines" then stays null
      // although the call succeeded.
      if (!answer.linesVariant.IsEmpty())
        answer.lines = ado::Recordset::FromVariant(answer.linesVariant);
    }
    return answer;
  }
  static Answer RefreshHeader(std::vector<Column> more = {}) {
    const ado::RecordsetPtr header = SentHeader(std::move(more));
    const ado::RecordsetPtr lines = ClientLines();
    return Refresh(header.get(), lines.get());
  }
};

const std::vector<std::string_view> kCustomerFields = {
    "NSykhNTmsmTcd", "NSykhContactTel",    "NSykhNTmsmHasu", "NSykhNTmsmSmb",
    "NSykhTax",      "NSykhNTmsmOcdOldID", "NSykhNTmsmOcd"};

// The masters are looked up per header row, not once for the call. The old row of customer 1001
// ends on 20240601, the day the new one starts, so the slip of 20240510 gets C1001 and tax method
// 2 while the slip of 20240610 gets C1001-NEW and 3.
TEST_F(ShipmentRefresh, EachHeaderRowTakesTheMastersOfItsOwnDate) {
  // Customer 1001 changed its code, telephone and tax method from 2024-06-01.
  Execute(
      "UPDATE NTmsm SET NTmsmRealEndDate = 20240601, NTmsmTel = 'old-tel' WHERE NTmsmID = 1001");
  // The new row has its own NTmsmID, 1101, but keeps the old id 1001. The header refers to the old
  // id, which is how both rows count as one customer.
  Customer(1001, {{"NTmsmID", I4(1101)},
                  {"NTmsmTcd", Text("C1001-NEW")},
                  {"NTmsmTel", Text("new-tel")},
                  {"NTmsmTax", I2(3)},
                  {"NTmsmRealStartDate", I4(20240601)}});
  CompleteCustomer(1001);
  const ado::RecordsetPtr header = SentHeader();
  AddRow(*header, {{"NSykhYmd1", I4(20240610)},
                   {"NSykhLink1OldID", I4(1001)},
                   {"NSykhTanOldID", I4(1)},
                   {"NSykhBmnOldID", I4(101)},
                   {"NSykhCykOldID", I4(0)}});
  const ado::RecordsetPtr lines = ClientLines();
  const Answer answer = Refresh(header.get(), lines.get());
  ASSERT_EQ(answer.hr, com::S_OK) << LastError();
  ASSERT_EQ(answer.header->RecordCount(), 2);
  EXPECT_EQ(answer.H({"NSykhYmd1", "NSykhNTmsmTcd", "NSykhContactTel", "NSykhTax"}),
            "20240510|C1001|old-tel|2");
  answer.header->MoveNext();
  EXPECT_EQ(answer.H({"NSykhYmd1", "NSykhNTmsmTcd", "NSykhContactTel", "NSykhTax"}),
            "20240610|C1001-NEW|new-tel|3");
}

// A customer without a billing customer is shown as its own: 1001 and C1001 fill the billing
// fields. The telephone is blank in the master, and that blank replaces "sent-tel", so an empty
// master value is not a reason to keep the sent one.
TEST_F(ShipmentRefresh, ACurrentCustomerAndTheSlipsOwnValues) {
  const Answer answer = RefreshHeader();
  ASSERT_EQ(answer.hr, com::S_OK) << LastError();
  // The address parts are trimmed and joined into one field, while the building goes into
  // NSykhContactTav.
  EXPECT_EQ(answer.H(kCustomerFields), "C1001||1|20|2|1001|C1001");
  EXPECT_EQ(answer.H({"NSykhMatchPersonLastName", "NSykhContactAddress1", "NSykhContactTav"}),
            "佐藤|東京都港区芝1-2|芝ビル");
  // The slip's own values travel unchanged; the mark is cleared.
  EXPECT_EQ(answer.H({"NSykhResult", "NSykhID", "NSykhDenno", "NSykhLink1OldID", "NSykhKingaku1",
                      "NSykhMoney1", "NSykhMotoDenpYmd", "NSykhMark"}),
            "0|5|42|1001|1234|12|20240401|0");
  EXPECT_EQ(answer.H({"NSykhTanOldID", "NSykhEmployeeCode", "NSykhMatch2PersonName",
                      "NSykhBmnOldID", "NSykhSoshikiCode", "NSykhSoshikiName"}),
            "1|E1|山田 太郎|101|S101|営業部");
}

// A period includes its start date and excludes its end date: ending on 20240510 makes the
// customer not current for a slip of that day, starting on it does not. All three class periods,
// the staff period, the employee and the employee's department must hold, and the billing customer
// must be current too. Failing any of them is no error; the call still succeeds.
TEST_F(ShipmentRefresh, WhetherTheCustomerIsCurrent) {
  struct Case {
    const char* name;
    // Two updates set NTmsmOldID to itself. They change nothing and only give the loop a statement
    // to run where the case depends on the customer id alone.
    const char* change;  // an UPDATE of the masters, undone after the case
    int32_t customer;
    const char* expected;  // kCustomerFields
  };
  // The first field is empty: the customer code is cleared, while the telephone, rounding, closing
  // day, tax method and billing fields stay as they were sent. A cleared code is thus the visible
  // sign of a customer that is not current.
  const char* const sent = "|sent-tel|9|9|9|9|SENT-OCD";
  const Case cases[] = {
      {"class period 2 ended the day before", "UPDATE NTmsm SET NTmsmKbnRealEndDate2 = 20240510",
       1001, sent},
      {"class period 1 ends on the slip date", "UPDATE NTmsm SET NTmsmKbnRealEndDate1 = 20240510",
       1001, sent},
      {"class period 3 starts on the slip date",
       "UPDATE NTmsm SET NTmsmKbnRealStartDate3 = 20240510", 1001, "C1001||1|20|2|1001|C1001"},
      {"staff period ended", "UPDATE NTmsm SET NTmsmEmpRealEndDate = 20240510", 1001, sent},
      {"its employee is gone", "UPDATE NTmsm SET NTmsmEmployeeOldID = 77", 1001, sent},
      {"its employee's department period ended",
       "UPDATE Employee SET EmployeeSoshikiRealEndDate = 20240510", 1001, sent},
      {"no customer of that id", "UPDATE NTmsm SET NTmsmOldID = NTmsmOldID", 4040, sent},
      {"billed through a current customer", "UPDATE NTmsm SET NTmsmOldID = NTmsmOldID", 1020,
       "C1020||2|31|3|1021|C1021"},
      {"billed through a customer no longer current",
       "UPDATE NTmsm SET NTmsmKbnRealEndDate3 = 20240501 WHERE NTmsmOldID = 1021", 1020, sent},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Execute(c.change);
    const Answer answer = RefreshHeader({{"NSykhLink1OldID", I4(c.customer)}});
    ASSERT_EQ(answer.hr, com::S_OK) << LastError();
    EXPECT_EQ(answer.H(kCustomerFields), c.expected);
    // The customer id survives in each case, even for 4040, which has no master row.
    EXPECT_EQ(answer.H("NSykhLink1OldID"), std::to_string(c.customer));
    // Puts the customers' periods and employee back, so that one case's change cannot make the
    // next one fail. The employee's department period lives in another table and is restored
    // separately below.
    for (const int32_t id : {1001, 1020, 1021})
      CompleteCustomer(id);
    Execute(
        "UPDATE Employee SET EmployeeSoshikiRealStartDate = 20200101, "
        "EmployeeSoshikiRealEndDate = 99991231");
  }
}

// An employee or department that is not valid is replaced by the default, and its id changes along
// with its code. A length of 4 leads to "0000" and employee 50, a length of 12 to twelve zeros
// that nobody has, and a length of 15 to the thirteen zeros of employee 51. The length setting is
// read only when the default is needed, so its absence does no harm while employee 1 is current.
TEST_F(ShipmentRefresh, TheDefaultEmployeeAndDepartment) {
  struct Case {
    const char* name;
    int16_t codeLength;  // 0: no setting
    int32_t employee, department;
    const char* expected;  // TanOldID|EmployeeCode|BmnOldID|SoshikiCode, or the failure's text
  };
  const Case cases[] = {
      {"both current", 4, 1, 101, "1|E1|101|S101"},
      {"employee gone, codes of 4", 4, 99, 101, "50|0000|101|S101"},
      {"employee gone, codes of 12 without such an employee", 12, 99, 101,
       "伝票日付に有効な担当者がマスターにありません。(担当者コード:000000000000, "
       "伝票日付:20240510)"},
      {"employee gone, length unknown", 15, 99, 101, "51|0000000000000|101|S101"},
      {"employee gone, no code length", 0, 99, 101,
       "伝票日付に有効な担当者コードの桁数がマスターにありません。(伝票日付:20240510)"},
      {"no code length needed while the employee is current", 0, 1, 101, "1|E1|101|S101"},
      {"department gone", 4, 1, 999, "1|E1|1|S001"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CodeLength(c.codeLength);
    const Answer answer =
        RefreshHeader({{"NSykhTanOldID", I4(c.employee)}, {"NSykhBmnOldID", I4(c.department)}});
    // Failure cases keep their message in the same column as the others keep their field values. A
    // failure where values were expected, or the reverse, therefore cannot match.
    if (answer.hr == nuvnsykregist::NSYKREG_E_MST_NOT_EXIST) {
      EXPECT_EQ(LastError(), c.expected);
      continue;
    }
    ASSERT_EQ(answer.hr, com::S_OK) << LastError();
    EXPECT_EQ(answer.H({"NSykhTanOldID", "NSykhEmployeeCode", "NSykhBmnOldID", "NSykhSoshikiCode"}),
              c.expected);
  }
  // Without department 1 a department that is gone cannot be replaced.
  CodeLength(4);
  Execute("DELETE FROM Soshiki WHERE SoshikiOldID = 1");
  // The message names department 1, the default that was looked for, and not the 999 of the slip.
  const Answer noDefault = RefreshHeader({{"NSykhBmnOldID", I4(999)}});
  EXPECT_EQ(noDefault.hr, nuvnsykregist::NSYKREG_E_MST_NOT_EXIST);
  EXPECT_EQ(LastError(),
            "伝票日付に有効な部門がマスターにありません。(部門OldID:1, 伝票日付:20240510)");
  // A failed refresh hands back neither the header nor the lines, so the caller never sees half a
  // slip.
  EXPECT_TRUE(noDefault.headerVariant.IsEmpty() && noDefault.linesVariant.IsEmpty());
}

// Destination 0 means none was chosen: the sent code stays and the name is NULL. Destination 4040
// has no master row, so its id stays but code and name become empty. Projects behave differently,
// as an unknown id such as 77 or -3 is itself reset to 0.
TEST_F(ShipmentRefresh, DeliveryDestinationAndProjects) {
  struct Case {
    int32_t destination, project2, project3;
    const char* expected;  // destination code, its person; projects 2 and 3
  };
  const Case cases[] = {
      {0, 0, 8, "0|sent-3|NULL|0|||8|PJ8|橋梁"},
      {1030, 77, 0, "1030|C1030|配送|0|||0||"},
      {4040, -3, 8, "4040|||0|||8|PJ8|橋梁"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.destination);
    const Answer answer = RefreshHeader({{"NSykhCykOldID", I4(c.destination)},
                                         {"NSykhPj2ID", I4(c.project2)},
                                         {"NSykhPj3ID", I4(c.project3)}});
    ASSERT_EQ(answer.hr, com::S_OK) << LastError();
    EXPECT_EQ(
        answer.H({"NSykhCykOldID", "NSykhNTmsm3Tcd", "NSykhMatch3PersonLastName", "NSykhPj2ID",
                  "NSykhPj2Code", "NSykhPj2Name", "NSykhPj3ID", "NSykhPj3Code", "NSykhPj3Name"}),
        c.expected);
  }
}

TEST_F(ShipmentRefresh, LinesTakeTheirMastersAndKeepTheirOwnValues) {
  // Product 502 left class period 3 on the slip date; 503 is of kind 4 with periods long over;
  // 501 is no longer sold at the reduced rate.
  Execute("UPDATE NSmsm SET NSmsmKbnRealEndDate3 = 20240510 WHERE NSmsmOldID = 502");
  Product(503, {{"NSmsmScd", Text("P503")},
                {"NSmsmMkbn", I2(4)},
                {"NSmsmKbnRealEndDate1", I4(20210101)},
                {"NSmsmKbnRealEndDate2", I4(20210101)},
                {"NSmsmKbnRealEndDate3", I4(20210101)}});
  const ado::RecordsetPtr header = SentHeader();
  const ado::RecordsetPtr lines = ClientLines();
  const std::vector<Column> sentFlags = {{"NSykdNSmsmScd", Text("sent")},
                                         {"NSykdNSmsmZkbn", I2(7)},
                                         {"NSykdNSmsmKomi", I2(7)},
                                         {"NSykdNSmsmReducedTaxHan", I2(7)},
                                         {"NSykdNSmsmReducedTaxShi", I2(7)},
                                         {"NSykdNEmsCode", Text("sentW")},
                                         {"NSykdTaxCodeKbn", I2(7)},
                                         {"NSykdTanka", Cy("999")},
                                         {"NSykdKingaku", Cy("999")},
                                         {"NSykdSotozei", Cy("77")},
                                         {"NSykdPj1ID", I4(8)},
                                         {"NSykdPj2ID", I4(77)}};
  // Each line starts from its own copy of the sent values, and "more" then adds or replaces
  // columns, so no line inherits changes from the one before.
  const auto line = [&](std::vector<Column> more) {
    std::vector<Column> columns = sentFlags;
    Merge(columns, std::move(more));
    AddLine(*lines, std::move(columns));
  };
  line({{"NSykdEda", I2(0)}});
  line({{"NSykdEda", I2(1)}, {"NSykdNSmsmOldID", I4(502)}});
  line({{"NSykdEda", I2(2)}, {"NSykdNSmsmOldID", I4(503)}, {"NSykdTaxCode", Text("99")}});
  line({{"NSykdEda", I2(3)}, {"NSykdNEmsSoOldID", I4(555)}});
  line({{"NSykdEda", I2(4)}, {"NSykdMkbn", I2(1)}, {"NSykdNEmsSoOldID", I4(555)}});
  // A line of kind 7 with product 0 keeps its sent code and stock kind, while the other product
  // flags become 0. Its tax code is still looked up, which turns the sent 7 into 1.
  line({{"NSykdEda", I2(10001)},
        {"NSykdMkbn", I2(7)},
        {"NSykdNSmsmOldID", I4(0)},
        {"NSykdTaxCode", Text("13")}});
  lines->MoveFirst();
  lines->MoveNext();  // the caller's cursor, which the refresh leaves where it is
  const Answer answer = Refresh(header.get(), lines.get());
  ASSERT_EQ(answer.hr, com::S_OK) << LastError();
  EXPECT_EQ(lines->AbsolutePosition(), 2);
  ASSERT_TRUE(answer.lines);
  std::vector<std::string> shown;
  for (answer.lines->MoveFirst(); !answer.lines->IsEOF(); answer.lines->MoveNext()) {
    std::string text;
    for (const char* field :
         {"NSykdEda", "NSykdMkbn", "NSykdNSmsmScd", "NSykdNSmsmZkbn", "NSykdNSmsmKomi",
          "NSykdNSmsmReducedTaxHan", "NSykdNEmsSoOldID", "NSykdNEmsCode", "NSykdTaxCodeKbn",
          "NSykdPj1Code", "NSykdPj2ID", "NSykdTanka", "NSykdKingaku", "NSykdSotozei"})
      text += (text.empty() ? "" : " ") + Shown(answer.lines->GetValue(field));
    shown.push_back(text);
  }
  // Unit price, amount and tax stay at 999, 999 and 77 in each row. The refresh renews what comes
  // from the masters and does not recalculate money.
  EXPECT_EQ(shown, (std::vector<std::string>{"0 0 P501 1 1 0 101 W1 2 PJ8 0 999 999 77",
                                             "1 0  7 7 7 101 W1 2 PJ8 0 999 999 77",
                                             "2 0 P503 0 0 0 101 W1 7 PJ8 0 999 999 77",
                                             "3 0 P501 1 1 0 100 0000 2 PJ8 0 999 999 77",
                                             "4 1 P501 1 1 0 555 sentW 2 PJ8 0 999 999 77",
                                             "10001 7 sent 7 0 0 101 sentW 1 PJ8 0 999 999 77"}));
}

// Lines are optional and the header is not: without lines the call succeeds with an empty line
// variant, without a header it is refused. The default warehouse is needed only once a goods line
// has lost its own.
TEST_F(ShipmentRefresh, SlipsWithoutLinesOrHeaderAndMissingDefaultWarehouse) {
  const ado::RecordsetPtr header = SentHeader();
  // No line recordset, or an empty one: the header alone.
  for (const bool withLines : {false, true}) {
    const ado::RecordsetPtr lines = ClientLines();
    const Answer answer = Refresh(header.get(), withLines ? lines.get() : nullptr);
    ASSERT_EQ(answer.hr, com::S_OK) << LastError();
    EXPECT_EQ(answer.H("NSykhNTmsmTcd"), "C1001");
    EXPECT_TRUE(answer.linesVariant.IsEmpty());
  }
  const ado::RecordsetPtr noRows = ClientLines();
  const Answer noHeader = Refresh(nullptr, noRows.get());
  EXPECT_EQ(noHeader.hr, nuvnsykregist::NSYKREG_E_RSCOUNT);
  EXPECT_EQ(LastError(), "レコードセットにレコードがありません。");
  com::Variant h;
  // Both output pointers are required, even when no lines are passed in and none could come back.
  EXPECT_EQ(Reader()->GetLatestNSykMst(header.get(), nullptr, &h, nullptr), com::E_POINTER);
  // A goods line whose warehouse is gone, and no default warehouse at the slip date.
  Execute("DELETE FROM NEms WHERE NEmsOldID = 100");
  const ado::RecordsetPtr lines = ClientLines();
  AddLine(*lines, {{"NSykdNEmsSoOldID", I4(555)}});
  const Answer noWarehouse = Refresh(header.get(), lines.get());
  EXPECT_EQ(noWarehouse.hr, nuvnsykregist::NSYKREG_E_MST_NOT_EXIST);
  EXPECT_EQ(LastError(),
            "伝票日付に有効な倉庫がマスターにありません。(倉庫コード:0000, 伝票日付:20240510)");
}

}  // namespace
