// Refreshing a slip the screen holds from the masters valid at its date, through the reader's COM
// class (GetLatestNJucMst): the party's usability and what a usable or unusable party gives, the
// fallback employee and department, the direct delivery destination, the projects, and the lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../regist/OrderMasters.h"
#include "platform/com/Currency.h"
#include "platform/schema/EmptyLayouts.h"

namespace {

using njuc_test::Column;
using njuc_test::Cy;
using njuc_test::I2;
using njuc_test::I4;
using njuc_test::kOpen;
using njuc_test::kSlipDate;
using njuc_test::Shown;
using njuc_test::Txt;
using namespace nuvnjucregist;

using Expected = std::vector<std::pair<const char*, const char*>>;

// Tests send a screen header and lines through Refresh and compare the answer field by field.
// SetUp gives the masters values that differ from the sent ones, so a field shows whether it was
// taken from a master or left as the screen had it. Parties and products that are not inserted
// here, such as 1001 or 501, come from the base class.
class OrderRefresh : public njuc_test::OrderMastersTest {
 protected:
  void SetUp() override {
    OrderMastersTest::SetUp();
    // There is no WHERE clause: every customer present so far gets a code and telephone built from
    // its id, such as C1001 and tel1001. This has to run before the Party calls below, otherwise
    // customer 1021 would lose its NTmsmHasu 2 and NTmsmTax 3, and 1030 its code D1030.
    Set("UPDATE NTmsm SET NTmsmTcd = 'C' || NTmsmOldID, NTmsmTel = 'tel' || NTmsmOldID, "
        "NTmsmHasu = 1, NTmsmTax = 2");
    // NRmsmHasu becomes 1 while the screen sends 9, so a supplier slip that still answers 9 shows
    // that the master's value was not taken over.
    Set("UPDATE NRmsm SET NRmsmRcd = 'R' || NRmsmOldID, NRmsmTel = 'tel' || NRmsmOldID, "
        "NRmsmHasu = 1");
    Party("NTmsm", 1020,
          {{"NTmsmOcdOldID", I4(1021)}, {"NTmsmTcd", Txt("C1020")}, {"NTmsmTel", Txt("tel1020")}});
    // The 2 and 3 here are what a slip for customer 1020 must show, since those two fields come
    // from the billing customer.
    Party("NTmsm", 1021, {{"NTmsmTcd", Txt("C1021")}, {"NTmsmHasu", I2(2)}, {"NTmsmTax", I2(3)}});
    // Customer 1022 belongs to employee 8, whose department period ends on the slip date; that is
    // enough to make the customer unusable.
    Party("NTmsm", 1022, {{"NTmsmEmployeeOldID", I4(8)}, {"NTmsmTcd", Txt("C1022")}});
    // The blanks around the name must survive, as a refresh hands on the delivery destination's
    // name untrimmed.
    Party("NTmsm", 1030, {{"NTmsmTcd", Txt("D1030")}, {"NTmsmPersonLastName", Txt(" Sato ")}});
    Party("NRmsm", 2030, {{"NRmsmOcdOldID", I4(2031)}, {"NRmsmRcd", Txt("R2030")}});
    Party("NRmsm", 2031, {{"NRmsmRcd", Txt("R2031")}});
    Set("UPDATE Employee SET EmployeeCode = 'E1', EmployeeLastName = 'Abe', "
        "Employee1stName = 'Jo' WHERE EmployeeOldID = 1");
    Employee(8, "E8", kSlipDate);  // its department period ends on the slip date
    // These are the two employees the person fallback can land on: five zeros for a company code
    // length of 5, and thirteen zeros for a length outside 4 to 12.
    Employee(50, "00000", kOpen);
    Employee(51, "0000000000000", kOpen);
    // SoshikiID and SoshikiOldID differ, so the fallback to department 1 is seen to go by
    // SoshikiOldID.
    Insert("Soshiki", {{"SoshikiID", I4(2)},
                       {"SoshikiOldID", I4(1)},
                       {"SoshikiCode", Txt("S001")},
                       {"SoshikiName", Txt("Head office")},
                       {"SoshikiRealStartDate", I4(20200101)},
                       {"SoshikiRealEndDate", I4(kOpen)}});
    // Holds the code length that decides how many zeros the fallback employee's code has; the
    // person test overwrites it for each case.
    Insert("HHistory", {{"HHistoryClass", I2(1)},
                        {"HHistoryGroupCode", Txt("130")},
                        {"HHistoryCodeLen", I2(5)},
                        {"HHistoryStartDate", I4(20200101)},
                        {"HHistoryEndDate", I4(kOpen)}});
    Insert("Pj", {{"PjID", I4(8)},
                  {"PjCode", Txt("PJ8")},
                  {"PjName", Txt("Bridge")},
                  {"PjStartDate", I4(20200101)},
                  {"PjEndDate", I4(kOpen)}});
    Insert("NEms", {{"NEmsID", I4(100)},
                    {"NEmsDkbn", I2(1)},
                    {"NEmsSkbn", I2(41)},
                    {"NEmsOldID", I4(100)},
                    {"NEmsCode", Txt("0000")},
                    {"NEmsRealStartDate", I4(20200101)},
                    {"NEmsRealEndDate", I4(kOpen)}});
    // Every product gets a code built from its id, such as P501, and 1 in the other four columns.
    // Lines send 5 or 6 where a test must see that the sent value was kept.
    Set("UPDATE NSmsm SET NSmsmScd = 'P' || NSmsmOldID, NSmsmZkbn = 1, NSmsmKomi = 1, "
        "NSmsmReducedTaxHan = 1, NSmsmReducedTaxShi = 1");
    Insert("TaxRate",
           {{"TaxRateID", I4(1)}, {"TaxRateCode", Txt("14")}, {"TaxRateCodeKbn", I2(2)}});
  }

  static void Set(const std::string& sql) { session().Prepare(sql).Execute(); }
  // The employee's own period stays open; departmentEnd alone decides whether the department
  // period covers the slip date.
  static void Employee(int32_t id, const char* code, int32_t departmentEnd) {
    Insert("Employee", {{"EmployeeID", I4(id)},
                        {"EmployeeOldID", I4(id)},
                        {"EmployeeCode", Txt(code)},
                        {"EmployeeRealStartDate", I4(20200101)},
                        {"EmployeeRealEndDate", I4(kOpen)},
                        {"EmployeeSoshikiRealStartDate", I4(20200101)},
                        {"EmployeeSoshikiRealEndDate", I4(departmentEnd)}});
  }

  // A screen header of `kind` (layout "NJuchResult") whose party fields hold "sent" values.
  static std::vector<Column> ScreenHeader(int16_t kind, int32_t party) {
    // The 9s and the SENT texts match no value set in the masters above, so finding one in the
    // answer means the field was left alone. NJuchCykOldID 0 stands for no direct delivery, and 0
    // in a project id for no project.
    return {{"NJuchResult", I4(1)},         {"NJuchID", I4(5)},
            {"NJuchDkbn", I2(kind)},        {"NJuchYmd1", I4(kSlipDate)},
            {"NJuchDenno", I4(42)},         {"NJuchLink1OldID", I4(party)},
            {"NJuchNTmsmTcd", Txt("SENT")}, {"NJuchContactTel", Txt("sent-tel")},
            {"NJuchNTmsmBno", I2(9)},       {"NJuchNTmsmKake", I2(9)},
            {"NJuchNTmsmHasu", I2(9)},      {"NJuchTax", I2(9)},
            {"NJuchNTmsmOcdOldID", I4(9)},  {"NJuchNTmsmOcd", Txt("SENT-OCD")},
            {"NJuchTanOldID", I4(1)},       {"NJuchBmnOldID", I4(101)},
            {"NJuchCykOldID", I4(0)},       {"NJuchNTmsm3Tcd", Txt("sent-3")},
            {"NJuchPj2ID", I4(0)},          {"NJuchPj3ID", I4(0)},
            {"NJuchMark", I2(3)},           {"NJuchMoney1", Cy(12)}};
  }
  static ado::RecordsetPtr Layout(const char* name, const std::vector<std::vector<Column>>& rows) {
    ado::RecordsetPtr out;
    EXPECT_EQ(nuvschema::MakeEmptyRecordset(name, out), com::S_OK);
    for (const auto& row : rows) {
      out->AddNew();
      for (const Column& column : row)
        out->SetValue(column.first, column.second);
      out->Update();
    }
    if (!rows.empty())
      out->MoveFirst();
    return out;
  }

  struct Answer {
    com::HRESULT hr;
    com::Variant header, lines;
  };
  static Answer Refresh(const ado::RecordsetPtr& header, const ado::RecordsetPtr& lines) {
    // Both outputs start as the integer 1, so a test that finds VT_EMPTY knows the method cleared
    // them.
    Answer answer{com::S_OK, com::Variant(int32_t{1}), com::Variant(int32_t{1})};
    answer.hr =
        Reader()->GetLatestNJucMst(header.get(), lines.get(), &answer.header, &answer.lines);
    return answer;
  }
  // The row counts from 0. Each call goes back to the first row and walks forward, so fields can
  // be asked for in any order.
  static std::string Field(const com::Variant& rows, int row, std::string_view field) {
    const ado::RecordsetPtr recordset = ado::Recordset::FromVariant(rows);
    recordset->MoveFirst();
    for (int i = 0; i < row; ++i)
      recordset->MoveNext();
    return Shown(recordset->GetValue(field));
  }
  // One goods line of product 501 in warehouse 101.
  static std::vector<Column> OneLine() {
    // NJucdMkbn 0 makes this a line whose product and warehouse are both looked up; the line test
    // overlays 4 or 7 to switch off one lookup or both.
    return {{"NJucdID", I4(1)},    {"NJucdDkbn", I2(80)},        {"NJucdEda", I2(1)},
            {"NJucdMkbn", I2(0)},  {"NJucdNSmsmOldID", I4(501)}, {"NJucdNEmsSoOldID", I4(101)},
            {"NJucdPj1ID", I4(0)}, {"NJucdPj2ID", I4(0)},        {"NJucdPj3ID", I4(0)}};
  }
};

// Periods include their start date and exclude their end date: 1005 starts on the slip date and
// counts, 1004 ends on it and does not. An unusable party makes the party code come back empty,
// while the telephone, NJuchTax and the other party fields checked keep what was sent.
TEST_F(OrderRefresh, ThePartyIsTakenOnlyWhenItAndItsBillingPartyAreUsable) {
  // A usable customer gets NJuchNTmsmHasu and NJuchTax from its billing customer: 1020 shows the 2
  // and 3 of 1021. A usable supplier leaves NJuchNTmsmBno, NJuchNTmsmKake, NJuchNTmsmHasu and
  // NJuchTax at the sent 9.
  struct Case {
    const char* name;
    int16_t kind;
    int32_t party;
    Expected expected;
  } cases[] = {
      {"usable customer",
       80,
       1001,
       {{"NJuchNTmsmTcd", "C1001"},
        {"NJuchContactTel", "tel1001"},
        {"NJuchNTmsmHasu", "1"},
        {"NJuchTax", "2"},
        {"NJuchNTmsmOcdOldID", "1001"},
        {"NJuchNTmsmOcd", "C1001"}}},
      {"customer billed through another",
       80,
       1020,
       {{"NJuchNTmsmTcd", "C1020"},
        {"NJuchContactTel", "tel1020"},
        {"NJuchNTmsmHasu", "2"},
        {"NJuchTax", "3"},
        {"NJuchNTmsmOcdOldID", "1021"},
        {"NJuchNTmsmOcd", "C1021"}}},
      {"a class period starting on the slip date counts",
       80,
       1005,
       {{"NJuchNTmsmTcd", "C1005"}, {"NJuchContactTel", "tel1005"}}},
      {"a class period ending on the slip date does not",
       80,
       1004,
       {{"NJuchNTmsmTcd", ""},
        {"NJuchContactTel", "sent-tel"},
        {"NJuchNTmsmHasu", "9"},
        {"NJuchTax", "9"},
        {"NJuchNTmsmOcd", "SENT-OCD"},
        {"NJuchLink1OldID", "1004"}}},
      {"staff period ended", 80, 1006, {{"NJuchNTmsmTcd", ""}, {"NJuchTax", "9"}}},
      {"employee's department period ended", 80, 1022, {{"NJuchNTmsmTcd", ""}}},
      {"billing customer without a row: nothing from either",
       80,
       1002,
       {{"NJuchNTmsmTcd", ""}, {"NJuchContactTel", "sent-tel"}, {"NJuchNTmsmOcdOldID", "9"}}},
      {"no customer at all", 80, 9999, {{"NJuchNTmsmTcd", ""}, {"NJuchContactTel", "sent-tel"}}},
      {"usable supplier keeps the codes sent",
       85,
       2001,
       {{"NJuchNTmsmTcd", "R2001"},
        {"NJuchContactTel", "tel2001"},
        {"NJuchNTmsmBno", "9"},
        {"NJuchNTmsmKake", "9"},
        {"NJuchNTmsmHasu", "9"},
        {"NJuchTax", "9"},
        {"NJuchNTmsmOcd", "R2001"}}},
      {"kind 86 is refreshed from the suppliers, paid through another",
       86,
       2030,
       {{"NJuchNTmsmTcd", "R2030"}, {"NJuchNTmsmOcdOldID", "2031"}, {"NJuchNTmsmOcd", "R2031"}}},
      {"supplier whose third class period ends on the slip date",
       85,
       2004,
       {{"NJuchNTmsmTcd", ""}, {"NJuchContactTel", "sent-tel"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Answer answer =
        Refresh(Layout("NJuchResult", {ScreenHeader(c.kind, c.party)}), Layout("NJucdID", {}));
    ASSERT_EQ(answer.hr, com::S_OK) << LastError();
    for (const auto& [field, value] : c.expected)
      EXPECT_EQ(Field(answer.header, 0, field), value) << field;
    // The slip's own entries travel as sent.
    EXPECT_EQ(Field(answer.header, 0, "NJuchResult"), "1");
    EXPECT_EQ(Field(answer.header, 0, "NJuchMark"), "3");
    EXPECT_EQ(Field(answer.header, 0, "NJuchMoney1"), "12");
    EXPECT_EQ(answer.lines.vt(), com::VT_EMPTY);  // no line sent, none given back
  }
}

// An id without a master row is treated differently by field: the person goes to the zero code
// employee, the department to department 1 and a project to 0, while a delivery destination keeps
// its id 9999 and has just its texts emptied.
TEST_F(OrderRefresh, PersonDepartmentDeliveryAndProjectsFallBackAsTheCompanySays) {
  struct Case {
    const char* name;
    std::vector<Column> header;
    // Length 5 gives 00000, which is employee 50. Length 3 is outside 4 to 12 and gives thirteen
    // zeros, employee 51. Length 12 gives twelve zeros, which no employee has, so id 99 stays and
    // the code and name are empty.
    int16_t codeLength;
    Expected expected;
  } cases[] = {
      {"the person in charge at the date",
       {},
       5,
       {{"NJuchTanOldID", "1"}, {"NJuchEmployeeCode", "E1"}, {"NJuchMatch2PersonName", "Abe Jo"}}},
      {"no such person: the zero code of the company's length",
       {{"NJuchTanOldID", I4(99)}},
       5,
       {{"NJuchTanOldID", "50"}, {"NJuchEmployeeCode", "00000"}}},
      {"a length outside 4 to 12: thirteen zeros",
       {{"NJuchTanOldID", I4(99)}},
       3,
       {{"NJuchTanOldID", "51"}, {"NJuchEmployeeCode", "0000000000000"}}},
      {"no employee with the zero code either",
       {{"NJuchTanOldID", I4(99)}},
       12,
       {{"NJuchTanOldID", "99"}, {"NJuchEmployeeCode", ""}, {"NJuchMatch2PersonName", ""}}},
      {"a department without a row gives way to department 1",
       {{"NJuchBmnOldID", I4(999)}},
       5,
       {{"NJuchBmnOldID", "1"}, {"NJuchSoshikiCode", "S001"}, {"NJuchSoshikiName", "Head office"}}},
      {"no direct delivery: the texts sent", {}, 5, {{"NJuchNTmsm3Tcd", "sent-3"}}},
      {"a direct delivery destination without a row",
       {{"NJuchCykOldID", I4(9999)}},
       5,
       {{"NJuchCykOldID", "9999"}, {"NJuchNTmsm3Tcd", ""}, {"NJuchMatch3PersonLastName", ""}}},
      {"a direct delivery destination as the master holds it",
       {{"NJuchCykOldID", I4(1030)}},
       5,
       {{"NJuchNTmsm3Tcd", "D1030"}, {"NJuchMatch3PersonLastName", " Sato "}}},
      {"projects from the cache; an unknown one is none",
       {{"NJuchPj2ID", I4(8)}, {"NJuchPj3ID", I4(77)}},
       5,
       {{"NJuchPj2ID", "8"},
        {"NJuchPj2Code", "PJ8"},
        {"NJuchPj2Name", "Bridge"},
        {"NJuchPj3ID", "0"},
        {"NJuchPj3Code", ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Written anew for every case, as the length of the case before would otherwise still be in
    // force.
    Set("UPDATE HHistory SET HHistoryCodeLen = " + std::to_string(c.codeLength));
    std::vector<Column> header = ScreenHeader(80, 1001);
    Merge(header, c.header);
    const Answer answer = Refresh(Layout("NJuchResult", {header}), Layout("NJucdID", {OneLine()}));
    ASSERT_EQ(answer.hr, com::S_OK) << LastError();
    for (const auto& [field, value] : c.expected)
      EXPECT_EQ(Field(answer.header, 0, field), value) << field;
  }
}

// Product 503 is not valid at the date, so its line loses the code but keeps the sent 5 and 6.
// NJucdMkbn 7 leaves product and warehouse as sent; NJucdMkbn 4 refreshes the product and leaves
// the warehouse code. Tax code 14 turns the sent kind 1 into 2, while the unknown 99 keeps the
// kind it came with.
TEST_F(OrderRefresh, LinesTakeValidProductsAndKeepWhatTheyCameWith) {
  struct Line {
    const char* name;
    std::vector<Column> line;
    Expected expected;
  } lines[] = {
      {"a valid product",
       {{"NJucdNSmsmScd", Txt("OLD")},
        {"NJucdNSmsmZkbn", I2(5)},
        {"NJucdTaxCode", Txt("14")},
        {"NJucdTaxCodeKbn", I2(1)}},
       {{"NJucdNSmsmScd", "P501"},
        {"NJucdNSmsmZkbn", "1"},
        {"NJucdNSmsmReducedTaxShi", "1"},
        {"NJucdNEmsCode", "W1"},
        {"NJucdTaxCodeKbn", "2"}}},
      {"a product whose class period ends on the slip date",
       {{"NJucdNSmsmOldID", I4(503)},
        {"NJucdNSmsmScd", Txt("OLD")},
        {"NJucdNSmsmZkbn", I2(5)},
        {"NJucdNSmsmKomi", I2(6)}},
       {{"NJucdNSmsmScd", ""}, {"NJucdNSmsmZkbn", "5"}, {"NJucdNSmsmKomi", "6"}}},
      {"a product of kind 4 whatever its periods",
       {{"NJucdNSmsmOldID", I4(504)}},
       {{"NJucdNSmsmScd", "P504"}, {"NJucdNSmsmZkbn", "1"}}},
      {"a tax line keeps its product and warehouse",
       {{"NJucdMkbn", I2(7)},
        {"NJucdNSmsmScd", Txt("OLD")},
        {"NJucdNSmsmZkbn", I2(5)},
        {"NJucdNEmsCode", Txt("WX")}},
       {{"NJucdNSmsmScd", "OLD"},
        {"NJucdNSmsmZkbn", "5"},
        {"NJucdNEmsCode", "WX"},
        {"NJucdNSmsmKomi", "0"}}},
      {"a line without tax keeps its warehouse code",
       {{"NJucdMkbn", I2(4)}, {"NJucdNEmsCode", Txt("WY")}},
       {{"NJucdNSmsmScd", "P501"}, {"NJucdNEmsCode", "WY"}}},
      {"a warehouse without a row: the default one",
       {{"NJucdNEmsSoOldID", I4(102)}},
       {{"NJucdNEmsSoOldID", "100"}, {"NJucdNEmsCode", "0000"}}},
      {"a code the master does not know keeps its kind; the entries travel as sent",
       {{"NJucdTaxCode", Txt("99")},
        {"NJucdTaxCodeKbn", I2(2)},
        {"NJucdJHZan", Cy(7)},
        {"NJucdZan", Cy(8)},
        {"NJucdSuryo", Cy(3)},
        {"NJucdPj1ID", I4(8)},
        {"NJucdPj2ID", I4(66)}},
       {{"NJucdTaxCodeKbn", "2"},
        {"NJucdJHZan", "7"},
        {"NJucdZan", "8"},
        {"NJucdSuryo", "3"},
        {"NJucdPj1Code", "PJ8"},
        {"NJucdPj2ID", "0"}}},
  };
  // All cases travel as rows of one slip, so answer row i belongs to lines[i]; the checks rely on
  // the refresh keeping the number and order of the lines.
  std::vector<std::vector<Column>> rows;
  for (const Line& line : lines) {
    std::vector<Column> row = OneLine();
    Merge(row, line.line);
    rows.push_back(std::move(row));
  }
  const Answer answer =
      Refresh(Layout("NJuchResult", {ScreenHeader(80, 1001)}), Layout("NJucdID", rows));
  ASSERT_EQ(answer.hr, com::S_OK) << LastError();
  // Settled before the loop, since Field would step past the last row if lines were missing.
  ASSERT_EQ(ado::Recordset::FromVariant(answer.lines)->RecordCount(),
            static_cast<int32_t>(rows.size()));
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(lines[i].name);
    for (const auto& [field, value] : lines[i].expected)
      EXPECT_EQ(Field(answer.lines, static_cast<int>(i), field), value) << field;
  }
}

// Both rows name customer 1003 and differ in date alone. At the slip date its period is over and
// the code comes back empty; on 20240401 it still runs and gives C1003. One date used for both
// rows would make the two codes equal.
TEST_F(OrderRefresh, EveryHeaderRowIsRefreshedAtItsOwnDate) {
  std::vector<Column> second = ScreenHeader(80, 1003);  // 1003 ends on the slip date
  Merge(second, {{"NJuchYmd1", I4(20240401)}});
  const Answer answer = Refresh(Layout("NJuchResult", {ScreenHeader(80, 1003), second}),
                                Layout("NJucdID", {OneLine()}));
  ASSERT_EQ(answer.hr, com::S_OK) << LastError();
  EXPECT_EQ(ado::Recordset::FromVariant(answer.header)->RecordCount(), 2);
  EXPECT_EQ(Field(answer.header, 0, "NJuchNTmsmTcd"), "");
  EXPECT_EQ(Field(answer.header, 1, "NJuchNTmsmTcd"), "C1003");
}

// A null recordset and one without rows get the same refusal. Both outputs come back empty
// although Refresh filled them with 1 beforehand.
TEST_F(OrderRefresh, ASlipWithoutAHeaderRowIsRefused) {
  for (const bool asNull : {true, false}) {
    SCOPED_TRACE(asNull ? "no recordset" : "no row");
    const ado::RecordsetPtr header = asNull ? nullptr : Layout("NJuchResult", {});
    const Answer answer = Refresh(header, Layout("NJucdID", {OneLine()}));
    EXPECT_EQ(answer.hr, NJUCREG_E_RSCOUNT);
    EXPECT_EQ(LastError(), "レコードセットにレコードがありません。");
    EXPECT_EQ(answer.header.vt(), com::VT_EMPTY);
    EXPECT_EQ(answer.lines.vt(), com::VT_EMPTY);
  }
  // The refusal reaches the caller through the result code and the message; nothing goes to the
  // error log.
  EXPECT_EQ(ErrorLog(), "");
}

}  // namespace
