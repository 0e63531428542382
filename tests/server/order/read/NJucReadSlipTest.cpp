// Reading one stored order slip through the reader's COM class (GetNDenpyo): the rights and state
// words, the header record with the masters valid at the slip date, the detail lines with their
// product, warehouse, tax code and project snapshots, and a registered slip read back whole.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../regist/OrderMasters.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/Currency.h"
#include "platform/components/interfaces/ComponentIds.h"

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

// Holds what one GetNDenpyo call gave: the result, the raw output variants and, after a success,
// the two recordsets opened from them. After a failure header and lines stay null, so hr has to be
// checked before H or L is used.
struct SlipAnswer {
  com::HRESULT hr = com::S_OK;
  com::Variant rights, state, headerValue, linesValue;
  ado::RecordsetPtr header, lines;

  // Reads the row the header stands on, which Read makes the first; a slip without a header has no
  // such row.
  std::string H(std::string_view field) const { return Shown(header->GetValue(field)); }
  // Rewinds before walking to the zero-based line, so calls do not depend on one another.
  std::string L(int line, std::string_view field) const {
    lines->MoveFirst();
    for (int i = 0; i < line; ++i)
      lines->MoveNext();
    return Shown(lines->GetValue(field));
  }
};

// Most tests store a slip with InsertOrder and StoredLine, read it through the COM class and
// compare; one stores through the writer instead. SetUp gives the masters recognisable values,
// with stray blanks where trimming matters and with periods that end around the slip date where
// validity matters.
class OrderSlipRead : public njuc_test::OrderMastersTest {
 protected:
  void SetUp() override {
    OrderMastersTest::SetUp();
    // Program 11 holds the rights for kind 80 and program 20 those for kind 85. Rights 3 is the
    // change and the approval grant together, so slips are read with full rights unless a test
    // grants less.
    Grant(11, 3);
    Grant(20, 3);
    // Customer 1010, billed through 1011, renamed after the slip date; 1012 a direct delivery
    // destination. Supplier 2010 paid through 2011.
    Party("NTmsm", 1010,
          {{"NTmsmTcd", Txt("C1010")},
           {"NTmsmRealEndDate", I4(20240601)},
           {"NTmsmOcdOldID", I4(1011)},
           {"NTmsmPersonLastName", Txt("Ito")},
           {"NTmsmPerson1stName", Txt("Aki")},
           {"NTmsmZipCode", Txt("100-0001")},
           {"NTmsmAdoj", Txt(" Tokyo ")},
           {"NTmsmTav", Txt("Chiyoda  ")},
           {"NTmsmAddress", Txt("  1-1")},
           {"NTmsmBuilding", Txt("Tower 3F")},
           {"NTmsmTel", Txt("03-1111")},
           {"NTmsmFax", Txt("03-2222")},
           {"NTmsmEMail", Txt("ito@example.jp")},
           {"NTmsmKeisyo", Txt("様")},
           {"NTmsmBno", I2(2)},
           {"NTmsmKake", I2(3)},
           {"NTmsmKan", I2(4)},
           {"NTmsmHasu", I2(1)},
           {"NTmsmTax", I2(2)}});
    // The second version of customer 1010 has its own row id, shares the party id and starts on
    // the day the first one ends. An end date is not part of the period, so the two do not
    // overlap. A lookup that ignored the slip date could pick C1010NEW.
    Party("NTmsm", 1010,
          {{"NTmsmID", I4(1110)},
           {"NTmsmTcd", Txt("C1010NEW")},
           {"NTmsmRealStartDate", I4(20240601)},
           {"NTmsmOcdOldID", I4(1011)}});
    // NTmsmHasu is 2 here and 1 at customer 1010, so the header shows which row supplied it.
    // NTmsmTax 3 must not appear there, because a slip that is read keeps its stored NJuchTax.
    Party("NTmsm", 1011, {{"NTmsmTcd", Txt("C1011")}, {"NTmsmHasu", I2(2)}, {"NTmsmTax", I2(3)}});
    // The blanks tell the two kinds apart: a customer slip hands on " Sato " as held, a purchase
    // order trims it to "Sato".
    Party("NTmsm", 1012,
          {{"NTmsmTcd", Txt("D1012")},
           {"NTmsmPersonLastName", Txt(" Sato ")},
           {"NTmsmPerson1stName", Txt("Ken ")}});
    // NRmsmHasu 1 must give way to the 2 of supplier 2011, while NRmsmKan 5 is taken from this
    // row.
    Party("NRmsm", 2010,
          {{"NRmsmRcd", Txt("R2010")},
           {"NRmsmOcdOldID", I4(2011)},
           {"NRmsmHasu", I2(1)},
           {"NRmsmKan", I2(5)},
           {"NRmsmPersonLastName", Txt("Mori")}});
    Party("NRmsm", 2011, {{"NRmsmRcd", Txt("R2011")}, {"NRmsmHasu", I2(2)}});
    // The blanks around the last name must go before the names are joined: the header shows
    // "Yamada Taro".
    Insert("Employee", {{"EmployeeID", I4(7)},
                        {"EmployeeOldID", I4(7)},
                        {"EmployeeCode", Txt("E7")},
                        {"EmployeeLastName", Txt(" Yamada ")},
                        {"Employee1stName", Txt("Taro")},
                        {"EmployeeRealStartDate", I4(20200101)},
                        {"EmployeeRealEndDate", I4(kOpen)}});
    Insert("Soshiki", {{"SoshikiID", I4(107)},
                       {"SoshikiOldID", I4(107)},
                       {"SoshikiCode", Txt("S107")},
                       {"SoshikiName", Txt("Sales")},
                       {"SoshikiRealStartDate", I4(20200101)},
                       {"SoshikiRealEndDate", I4(kOpen)}});
    Insert("NMith", {{"NMithID", I4(9)}, {"NMithDkbn", I2(10)}, {"NMithDenno", I4(555)}});
    Insert("Pj", {{"PjID", I4(8)},
                  {"PjCode", Txt("PJ8")},
                  {"PjName", Txt("Bridge")},
                  {"PjStartDate", I4(20240101)},
                  {"PjEndDate", I4(kOpen)}});
    // The default warehouse and a warehouse that closed before the slip date.
    Insert("NEms", {{"NEmsID", I4(100)},
                    {"NEmsDkbn", I2(1)},
                    {"NEmsSkbn", I2(41)},
                    {"NEmsOldID", I4(100)},
                    {"NEmsCode", Txt("0000")},
                    {"NEmsRealStartDate", I4(20200101)},
                    {"NEmsRealEndDate", I4(kOpen)}});
    Insert("NEms", {{"NEmsID", I4(102)},
                    {"NEmsDkbn", I2(1)},
                    {"NEmsSkbn", I2(41)},
                    {"NEmsOldID", I4(102)},
                    {"NEmsCode", Txt("W2")},
                    {"NEmsRealStartDate", I4(20200101)},
                    {"NEmsRealEndDate", I4(20240101)}});
    session()
        .Prepare(
            "UPDATE NSmsm SET NSmsmScd = 'P501', NSmsmZkbn = 1, NSmsmKomi = 1, "
            "NSmsmReducedTaxHan = 1, NSmsmReducedTaxShi = 0 WHERE NSmsmOldID = 501")
        .Execute();
    // The tax code master: a standard and a reduced code of the new scheme, one of the old.
    TaxCode(1, "14", 2);
    TaxCode(2, "15", 2);
    TaxCode(3, "13", 1);
  }

  static void Grant(int32_t program, int32_t rights) {
    // The program's rows go first, whichever user they belong to, so a single row decides when a
    // test grants again. Rights 0 is stored as a row too.
    session()
        .Prepare("DELETE FROM UserAuthority WHERE UserAuthorityProgram = " +
                 std::to_string(program))
        .Execute();
    Insert("UserAuthority", {{"UserAuthorityUserID", Txt("tanaka")},
                             {"UserAuthorityProgram", I4(program)},
                             {"UserAuthorityRights", I4(rights)}});
  }
  static void TaxCode(int32_t id, const char* code, int16_t kind) {
    Insert("TaxRate",
           {{"TaxRateID", I4(id)}, {"TaxRateCode", Txt(code)}, {"TaxRateCodeKbn", I2(kind)}});
  }
  // Writes the row straight into NJucd, without the writer. The defaults describe a goods line of
  // product 501 in warehouse 101 with NJucdSuryo 2; the columns in more are laid over them.
  static void StoredLine(int32_t id, int32_t slip, int16_t kind, int16_t number,
                         std::vector<Column> more) {
    std::vector<Column> columns = {
        {"NJucdID", I4(id)},           {"NJucdNHedID", I4(slip)},      {"NJucdDkbn", I2(kind)},
        {"NJucdEda", I2(number)},      {"NJucdMkbn", I2(0)},           {"NJucdNSmsmOldID", I4(501)},
        {"NJucdNEmsSoOldID", I4(101)}, {"NJucdConditionClass", I2(0)}, {"NJucdSuryo", Cy(2)}};
    Merge(columns, std::move(more));
    Insert("NJucd", columns);
  }

  static SlipAnswer Read(int32_t id, int16_t kind) {
    SlipAnswer answer;
    answer.hr = Reader()->GetNDenpyo(id, kind, &answer.rights, &answer.state, &answer.headerValue,
                                     &answer.linesValue);
    if (com::SUCCEEDED(answer.hr)) {
      answer.header = ado::Recordset::FromVariant(answer.headerValue);
      answer.lines = ado::Recordset::FromVariant(answer.linesValue);
      // Reading a slip that does not exist still succeeds and gives a header recordset without
      // rows, which has no first row to move to.
      if (answer.header->RecordCount() > 0)
        answer.header->MoveFirst();
    }
    return answer;
  }
};

// Rights add up: 1 in every case, 2 with the change grant (1) and 4 with the approval grant (2).
// Grant 3 gives 1 + 2 + 4 = 7, grant 2 gives 5 and grant 0 gives 1. A slip without lines loses the
// 2, so grant 3 gives 5 there.
TEST_F(OrderSlipRead, RightsAndStateFollowTheCallersRightsAndTheSlip) {
  InsertOrder(1, 80, {{"NJuchLink1OldID", I4(1001)}});
  StoredLine(11, 1, 80, 1, {});
  // The filled NJuchCheckUserID makes this slip count as approved and the close date makes it
  // closed; slip 1 counts as neither.
  InsertOrder(2, 80, {{"NJuchCheckUserID", Txt(" suzuki ")}, {"NJuchCloseDate", I4(20240520)}});
  StoredLine(21, 2, 80, 1, {});
  InsertOrder(3, 80);  // a header without lines
  InsertOrder(5, 85, {{"NJuchLink1OldID", I4(2001)}});
  StoredLine(51, 5, 85, 1, {});
  struct Case {
    const char* name;
    int32_t id;
    int16_t kind;
    int32_t granted;  // for the kind's rights program
    int32_t rights;
    // The state adds flags: 1 for a slip without header or lines, 2 without the change right, 8 or
    // 16 without the approval right depending on whether the slip is approved, and 32 for a closed
    // one. Approved and closed without that right gives 8 + 32 = 40; no right at all on an open,
    // unapproved slip gives 2 + 16 = 18.
    int32_t state;
  } cases[] = {
      {"every right", 1, 80, 3, 7, 0},
      {"no approval right, not approved", 1, 80, 1, 3, 16},
      {"no approval right, approved and closed", 2, 80, 1, 3, 8 | 32},
      {"no change right", 1, 80, 2, 5, 2},
      {"no right at all", 1, 80, 0, 1, 2 | 16},
      {"closed, every right", 2, 80, 3, 7, 32},
      {"a header without lines", 3, 80, 3, 5, 1},
      {"a header without lines, no approval right", 3, 80, 1, 1, 1 | 16},
      {"a missing header reads as a deleted slip", 4, 80, 3, 5, 1},
      {"a purchase order asks its own program", 5, 85, 1, 3, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Grant(c.kind == 80 ? 11 : 20, c.granted);
    const SlipAnswer slip = Read(c.id, c.kind);
    ASSERT_EQ(slip.hr, com::S_OK) << LastError();
    EXPECT_EQ(slip.rights.vt(), com::VT_I4);
    EXPECT_EQ(slip.rights.i4(), c.rights);
    EXPECT_EQ(slip.state.i4(), c.state);
    // Slip 4 was not stored; it reads as an empty header recordset with state 1 and not as an
    // error.
    EXPECT_EQ(slip.header->RecordCount(), c.id == 4 ? 0 : 1);
  }
  EXPECT_EQ(ErrorLog(), "");
}

TEST_F(OrderSlipRead, CustomerHeaderTakesTheMastersValidOnTheSlipDate) {
  // The stored NJuchTax 1 differs from the customer's 2 and the billing customer's 3, so it can be
  // told from both. Project 77 does not exist and must read as 0.
  InsertOrder(1, 80,
              {{"NJuchLink1OldID", I4(1010)},
               {"NJuchNMithID", I4(9)},
               {"NJuchTanOldID", I4(7)},
               {"NJuchBmnOldID", I4(107)},
               {"NJuchCykOldID", I4(1012)},
               {"NJuchPj2ID", I4(8)},
               {"NJuchPj3ID", I4(77)},
               {"NJuchTax", I2(1)},
               {"NJuchMoney2", Cy(5)},
               {"NJuchChar3", Txt("note")}});
  StoredLine(11, 1, 80, 1, {});
  const SlipAnswer slip = Read(1, 80);
  ASSERT_EQ(slip.hr, com::S_OK) << LastError();
  // NJuchContactAddress1 joins three columns, each trimmed: " Tokyo ", "Chiyoda  " and "  1-1"
  // become "TokyoChiyoda1-1". The building goes to NJuchContactTav and is not part of that
  // address.
  const std::vector<std::pair<const char*, const char*>> expected = {
      {"NJuchResult", "0"},
      {"NJuchNTmsmTcd", "C1010"},  // the version of the slip date, not the later one
      {"NJuchMatchPersonLastName", "Ito"},
      {"NJuchContactAddress1", "TokyoChiyoda1-1"},
      {"NJuchContactTav", "Tower 3F"},
      {"NJuchContactEMail", "ito@example.jp"},
      {"NJuchNTmsmKeisyo", "様"},
      {"NJuchNTmsmBno", "2"},
      {"NJuchNTmsmKake", "3"},
      {"NJuchNTmsmKan", "4"},
      {"NJuchNTmsmHasu", "2"},  // the billing customer's
      {"NJuchNTmsmOcdOldID", "1011"},
      {"NJuchNTmsmOcd", "C1011"},
      {"NJuchTax", "1"},  // as stored
      {"NJuchNMithDenno", "555"},
      {"NJuchEmployeeCode", "E7"},
      {"NJuchMatch2PersonName", "Yamada Taro"},
      {"NJuchSoshikiCode", "S107"},
      {"NJuchSoshikiName", "Sales"},
      {"NJuchNTmsm3Tcd", "D1012"},
      {"NJuchMatch3PersonLastName", " Sato "},  // as the master holds it
      {"NJuchPj2ID", "8"},
      {"NJuchPj2Code", "PJ8"},
      {"NJuchPj2Name", "Bridge"},
      {"NJuchPj3ID", "0"},  // not a project
      {"NJuchPj3Code", ""},
      {"NJuchMark", "0"},
      {"NJuchMoney2", "5"},
      {"NJuchChar3", "note"},
  };
  for (const auto& [field, value] : expected)
    EXPECT_EQ(slip.H(field), value) << field;
}

// Reading keeps what a refresh replaces: employee 99 and department 999 keep their ids with empty
// texts and do not move to a fallback. A billing customer without a row leaves the customer
// usable, with itself as NJuchNTmsmOcdOldID, where a refresh takes nothing from either.
TEST_F(OrderSlipRead, PartyFallbacksOfACustomerSlip) {
  struct Case {
    const char* name;
    std::vector<Column> header;
    std::vector<std::pair<const char*, const char*>> expected;
  } cases[] = {
      {"billing customer without a row at the date keeps the customer's own",
       {{"NJuchLink1OldID", I4(1002)}},
       {{"NJuchNTmsmOcdOldID", "1002"}, {"NJuchNTmsmHasu", "0"}}},
      {"no customer row at the date: empty party fields",
       {{"NJuchLink1OldID", I4(9999)}},
       {{"NJuchNTmsmTcd", ""}, {"NJuchNTmsmOcdOldID", "0"}, {"NJuchLink1OldID", "9999"}}},
      {"estimate gone, no employee, no department, no direct delivery",
       {{"NJuchNMithID", I4(8)},
        {"NJuchTanOldID", I4(99)},
        {"NJuchBmnOldID", I4(999)},
        {"NJuchCykOldID", I4(0)}},
       {{"NJuchNMithID", "8"},
        {"NJuchNMithDenno", "0"},
        {"NJuchTanOldID", "99"},
        {"NJuchEmployeeCode", ""},
        {"NJuchMatch2PersonName", ""},
        {"NJuchBmnOldID", "999"},
        {"NJuchSoshikiCode", ""},
        {"NJuchNTmsm3Tcd", ""},
        {"NJuchMatch3Person1stName", ""}}},
  };
  int32_t id = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ++id;
    InsertOrder(id, 80, c.header);
    // Each slip gets a line, as one without lines would read as deleted.
    StoredLine(id * 10, id, 80, 1, {});
    const SlipAnswer slip = Read(id, 80);
    ASSERT_EQ(slip.hr, com::S_OK) << LastError();
    for (const auto& [field, value] : c.expected)
      EXPECT_EQ(slip.H(field), value) << field;
  }
}

// Although estimate 9 exists with number 555, a purchase order shows NJuchNMithDenno 0 and keeps
// the estimate id as stored. NJuchNTmsmBno and NJuchNTmsmKake are 0, while NJuchNTmsmHasu 2 comes
// from supplier 2011, through whom 2010 is paid.
TEST_F(OrderSlipRead, SupplierHeaderKeepsNoCustomerCodesAndTrimsTheDeliveryTexts) {
  InsertOrder(
      1, 85, {{"NJuchLink1OldID", I4(2010)}, {"NJuchNMithID", I4(9)}, {"NJuchCykOldID", I4(1012)}});
  // Code 14 has kind 2 in the master, so the 0 expected at the end shows that a purchase order
  // does not take it over.
  StoredLine(11, 1, 85, 1, {{"NJucdTaxCode", Txt("14")}});
  const SlipAnswer slip = Read(1, 85);
  ASSERT_EQ(slip.hr, com::S_OK) << LastError();
  const std::vector<std::pair<const char*, const char*>> expected = {
      {"NJuchNTmsmTcd", "R2010"},
      {"NJuchMatchPersonLastName", "Mori"},
      {"NJuchNTmsmBno", "0"},
      {"NJuchNTmsmKake", "0"},
      {"NJuchNTmsmKan", "5"},
      {"NJuchNTmsmHasu", "2"},
      {"NJuchNTmsmOcdOldID", "2011"},
      {"NJuchNTmsmOcd", "R2011"},
      {"NJuchNMithID", "9"},
      {"NJuchNMithDenno", "0"},
      {"NJuchNTmsm3Tcd", "D1012"},
      {"NJuchMatch3PersonLastName", "Sato"},
      {"NJuchMatch3Person1stName", "Ken"}};
  for (const auto& [field, value] : expected)
    EXPECT_EQ(slip.H(field), value) << field;
  // A purchase order's lines carry no tax code kind.
  EXPECT_EQ(slip.L(0, "NJucdTaxCodeKbn"), "0");
}

// A tax line (NJucdMkbn 7) takes the product's code but shows NJucdNSmsmZkbn 0 and no warehouse
// code. A line without tax (4) keeps the closed warehouse 102 and shows no code, where a goods
// line moves to the default 100. The tax code kind is looked up by code: 15 gives 2, 13 gives 1,
// and 00, which SetUp does not add, gives 0.
TEST_F(OrderSlipRead, LinesTakeTheirMastersAtTheSlipDate) {
  InsertOrder(1, 80, {{"NJuchLink1OldID", I4(1001)}, {"NJuchPj2ID", I4(1)}});
  struct Line {
    const char* name;
    std::vector<Column> stored;
    std::vector<std::pair<const char*, const char*>> expected;
  } lines[] = {
      {"goods line of a valid product",
       {{"NJucdTaxCode", Txt("15")}, {"NJucdPj1ID", I4(8)}, {"NJucdPj3ID", I4(1)}},
       {{"NJucdNSmsmScd", "P501"},
        {"NJucdNSmsmZkbn", "1"},
        {"NJucdNSmsmKomi", "1"},
        {"NJucdNSmsmReducedTaxHan", "1"},
        {"NJucdNEmsCode", "W1"},
        {"NJucdNEmsSoOldID", "101"},
        {"NJucdTaxCodeKbn", "2"},
        {"NJucdJHZan", "0"},
        {"NJucdSuryo", "2"},
        {"NJucdPj1ID", "8"},
        {"NJucdPj1Code", "PJ8"},
        {"NJucdPj2ID", "0"},
        {"NJucdPj3Name", ""}}},  // project 1 has no name
      {"tax line: stock kind 0, no warehouse code",
       {{"NJucdMkbn", I2(7)}, {"NJucdTaxCode", Txt("13")}},
       {{"NJucdNSmsmScd", "P501"},
        {"NJucdNSmsmZkbn", "0"},
        {"NJucdNSmsmKomi", "1"},
        {"NJucdNEmsCode", ""},
        {"NJucdNEmsSoOldID", "101"},
        {"NJucdTaxCodeKbn", "1"}}},
      {"product without a row at the date",
       {{"NJucdNSmsmOldID", I4(999)}, {"NJucdMei", Txt("free text")}},
       {{"NJucdNSmsmScd", ""},
        {"NJucdNSmsmZkbn", "0"},
        {"NJucdNSmsmReducedTaxHan", "0"},
        {"NJucdMei", "free text"}}},
      {"warehouse closed before the slip date gives way to the default",
       {{"NJucdNEmsSoOldID", I4(102)}},
       {{"NJucdNEmsSoOldID", "100"}, {"NJucdNEmsCode", "0000"}}},
      {"a line without tax keeps its warehouse id and shows no code",
       {{"NJucdMkbn", I2(4)}, {"NJucdNEmsSoOldID", I4(102)}, {"NJucdTaxCode", Txt("00")}},
       {{"NJucdNEmsSoOldID", "102"}, {"NJucdNEmsCode", ""}, {"NJucdTaxCodeKbn", "0"}}},
  };
  int16_t number = 0;
  for (const Line& line : lines) {
    ++number;
    // Line numbers 1 to 5 get the ids 99 down to 95, so lines sorted by id would come out
    // backwards and fail the NJucdEda check.
    StoredLine(100 - number, 1, 80, number, line.stored);  // ids against the line order
  }
  const SlipAnswer slip = Read(1, 80);
  ASSERT_EQ(slip.hr, com::S_OK) << LastError();
  ASSERT_EQ(slip.lines->RecordCount(), number);
  for (int i = 0; i < number; ++i) {
    SCOPED_TRACE(lines[i].name);
    EXPECT_EQ(slip.L(i, "NJucdEda"), std::to_string(i + 1));
    for (const auto& [field, value] : lines[i].expected)
      EXPECT_EQ(slip.L(i, field), value) << field;
  }
}

// Stores a slip of each kind through the writer, reads it back and compares it with the table rows
// themselves. Working from SELECT * means that a column added to both the table and the layout is
// compared without a change here.
TEST_F(OrderSlipRead, EveryColumnTheWriterStoresReadsBack) {
  struct Kind {
    int16_t kind;
    int32_t party;
  } kinds[] = {{80, 1001}, {85, 2001}};
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.kind);
    const ado::RecordsetPtr header = ClientHeader(k.kind, {{"NJuchYmd2", I4(20240520)},
                                                           {"NJuchDenku", I2(3)},
                                                           {"NJuchKamoku", I2(1)},
                                                           {"NJuchTanmei", Txt("order memo")},
                                                           {"NJuchTekmei", Txt("remark")},
                                                           {"NJuchPj2ID", I4(1)},
                                                           {"NJuchPj3ID", I4(1)},
                                                           {"NJuchInt1", I4(11)},
                                                           {"NJuchInt5", I4(15)},
                                                           {"NJuchMoney1", Cy(21)},
                                                           {"NJuchMoney5", Cy(25)},
                                                           {"NJuchChar1", Txt("c1")},
                                                           {"NJuchChar3", Txt("c3")},
                                                           {"NJuchFusenFlag", I2(1)}});
    const ado::RecordsetPtr lines = ClientLines(
        k.kind, {{{"NJucdSuryo", Cy(3)},
                  {"NJucdTanka", Cy(100)},
                  {"NJucdKingaku", Cy(300)},
                  {"NJucdMei", Txt("bolt")},
                  {"NJucdKikaku", Txt("M8")},
                  {"NJucdTani", Txt("pc")},
                  {"NJucdBiko", Txt("line note")},
                  {"NJucdPj1ID", I4(1)},
                  {"NJucdSItem2", Cy(4)},
                  {"NJucdUItem3", Cy(6)},
                  {"NJucdInt3", I4(33)},
                  {"NJucdMoney4", Cy(44)},
                  {"NJucdChar2", Txt("x")},
                  {"NJucdFusenString", Txt("sticky")}},
                 {{"NJucdSuryo", Cy(1)}, {"NJucdTanka", Cy(50)}, {"NJucdKingaku", Cy(50)}}});
    com::IDispatch* stored = nullptr;
    ASSERT_EQ(
        Regist()->InsertNDenpyo(k.kind, header.get(), lines.get(), 0, "J5240", 0, "", &stored),
        com::S_OK)
        << LastError();
    // The writer hands back the stored header; the new slip's id is taken from it and serves both
    // the read and the two queries.
    const ado::RecordsetPtr storedHeader(static_cast<ado::Recordset*>(stored));
    storedHeader->MoveFirst();
    const int32_t id = storedHeader->GetValue("NJuchID").ToI4();

    const SlipAnswer slip = Read(id, k.kind);
    ASSERT_EQ(slip.hr, com::S_OK) << LastError();
    EXPECT_EQ(slip.rights.i4(), 7);

    // Every column of the stored header reads back as stored.
    {
      database::Statement row =
          session().Prepare("SELECT * FROM NJuch WHERE NJuchID = " + std::to_string(id));
      ASSERT_TRUE(row.Step());
      int compared = 0;
      for (int i = 0; i < row.ColumnCount(); ++i) {
        const std::string name = row.ColumnName(i);
        // Table columns that the reader's layout lacks cannot be compared and are passed over.
        if (slip.header->FieldIndex(name) < 0)
          continue;
        ++compared;
        EXPECT_EQ(slip.H(name), Shown(row.Get(i))) << name;
      }
      // Without a lower bound the loop would pass even if few or no column names matched the
      // layout. Dropping columns from the table or the layout may call for a lower number.
      EXPECT_GE(compared, 46);
    }
    // Every column of the stored lines, in line order, but the second remainder (always 0) and
    // the tax code kind (taken from the master again).
    {
      // L counts lines in the reader's order, which is by NJucdEda, so the query must sort the
      // same way.
      database::Statement rows = session().Prepare(
          "SELECT * FROM NJucd WHERE NJucdNHedID = " + std::to_string(id) + " ORDER BY NJucdEda");
      const std::set<std::string> derived = {"NJucdJHZan", "NJucdTaxCodeKbn"};
      int line = 0;
      while (rows.Step()) {
        SCOPED_TRACE(line);
        for (int i = 0; i < rows.ColumnCount(); ++i) {
          const std::string name = rows.ColumnName(i);
          if (slip.lines->FieldIndex(name) < 0 || derived.contains(name))
            continue;
          EXPECT_EQ(slip.L(line, name), Shown(rows.Get(i))) << name;
        }
        EXPECT_EQ(slip.L(line, "NJucdNSmsmScd"), "P501");
        EXPECT_EQ(slip.L(line, "NJucdNEmsCode"), "W1");
        ++line;
      }
      // Makes sure the loop saw both lines; with no rows it would have checked nothing.
      EXPECT_EQ(line, 2);
    }
  }
}

// One component that cannot be created fails the whole read, although slip 1 itself is complete.
// The reader answers with its own NJUCREG_E_CREATE_IF and not with the REGDB_E_CLASSNOTREG it met.
TEST_F(OrderSlipRead, AMasterThatCannotBeCreatedRefusesAndHandsNothingOut) {
  InsertOrder(1, 80, {{"NJuchLink1OldID", I4(1001)}});
  StoredLine(11, 1, 80, 1, {});
  com::ClassOverride noCustomers(components::kClsidCustomerLookupComponent,
                                 [](const com::IID&, void** made) {
                                   *made = nullptr;
                                   return com::REGDB_E_CLASSNOTREG;
                                 });
  // Starting rights at 9 shows that a failed call clears it and does not merely leave it unset.
  com::Variant rights(int32_t{9}), state, header, lines;
  EXPECT_EQ(Reader()->GetNDenpyo(1, 80, &rights, &state, &header, &lines), NJUCREG_E_CREATE_IF);
  const auto info = com::GetErrorInfo();
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->description, "インターフェースの取得に失敗しました。");
  EXPECT_EQ(info->guid, kClsidNUVONJucRead);
  EXPECT_EQ(info->source, "NUVOSVR.NUVONJucRead.1");
  for (const com::Variant* out : {&rights, &state, &header, &lines})
    EXPECT_EQ(out->vt(), com::VT_EMPTY);
  EXPECT_EQ(ErrorLog(), "");
}

}  // namespace
