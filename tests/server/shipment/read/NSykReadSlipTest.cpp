// Reading one stored shipment slip (GetNDenpyo through the reader's COM class): the header record
// with the masters valid at the slip date, the detail lines with their product, warehouse, tax
// code and project snapshots, the rights and state words, the earliest linked sales date, and
// slips whose masters are gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ShipmentFixture.h"
#include "platform/ado/Recordset.h"

namespace {

using com::HRESULT;
using nsyk_test::Cy;
using nsyk_test::I2;
using nsyk_test::I4;
using nsyk_test::kOpen;
using nsyk_test::Shown;
using nsyk_test::Text;
using namespace nuvnsykregist;

// One slip is stored, then read back through GetNDenpyo with its header, lines, rights word, state
// word and earliest sales date. SlipAnswer keeps the five outputs together, and Read() fills it,
// opening the recordsets only after a success. StoreSlip() and StoreLines() write slip 1 and its
// four lines, some of whose ids point to masters that do not exist, so the fallbacks are exercised
// along with the ordinary values. Customers, the order and the caller's rights come from SetUp and
// must be in place before the read. H() and L() return fields as text for comparison with the
// tables.
struct SlipAnswer {
  HRESULT hr = com::S_OK;
  com::Variant earliest, rights, state, headerValue, linesValue;
  ado::RecordsetPtr header, lines;

  std::string H(std::string_view field) const { return Shown(header->GetValue(field)); }
  // Lines are counted from 0 in the order the reader returned them. The walk restarts at the first
  // row on each call, so calls do not depend on each other, but there is no bounds check: the
  // index must lie below the record count.
  std::string L(int line, std::string_view field) const {
    lines->MoveFirst();
    for (int i = 0; i < line; ++i)
      lines->MoveNext();
    return Shown(lines->GetValue(field));
  }
};

class ShipmentSlipRead : public nsyk_test::ShipmentMastersTest {
 protected:
  void SetUp() override {
    ShipmentMastersTest::SetUp();
    // The caller's rights are bits: 1 to change, 2 to approve and 4 to close, so 7 grants them
    // all.
    Grant(7);
    // The base set-up has its own customer 1001. Without this delete two rows would be valid for
    // the same slip date.
    Execute("DELETE FROM NTmsm WHERE NTmsmOldID = 1001");
    // Address parts carry surrounding blanks that must be gone from the joined address. The
    // rounding 1 and closing day 20 differ from those of billing customer 1002, whose 2 and 31 the
    // header has to show.
    Customer(1001, {{"NTmsmPersonLastName", Text("伊藤商店")},
                    {"NTmsmPerson1stName", Text("本店")},
                    {"NTmsmZipCode", Text("100-0001")},
                    {"NTmsmAdoj", Text(" 東京都 ")},
                    {"NTmsmTav", Text("千代田区\xE3\x80\x80")},
                    {"NTmsmAddress", Text("  1-1")},
                    {"NTmsmBuilding", Text("タワー3F")},
                    {"NTmsmTel", Text("03-1111")},
                    {"NTmsmFax", Text("03-2222")},
                    {"NTmsmEMail", Text("ito@example.jp")},
                    {"NTmsmKeisyo", Text("様")},
                    {"NTmsmBno", I2(2)},
                    {"NTmsmKake", I2(3)},
                    {"NTmsmKan", I2(4)},
                    {"NTmsmHasu", I2(1)},
                    {"NTmsmSmb", I2(20)},
                    {"NTmsmKancyo", I2(5)},
                    {"NTmsmNJisya", I2(1)},
                    {"NTmsmNYosi2", I2(2)},
                    {"NTmsmOcdOldID", I4(1002)}});
    Customer(1002, {{"NTmsmHasu", I2(2)}, {"NTmsmSmb", I2(31)}});
    // The blanks in this name are kept. Trimming applies to the address parts, not to the name of
    // the delivery destination.
    Customer(1003, {{"NTmsmPersonLastName", Text(" 佐藤 ")}, {"NTmsmPerson1stName", Text("健 ")}});
    // Only the order gets a row. The slip also names estimate 9, which is not stored, so the order
    // number reads 555 and the estimate number 0.
    Insert("NJuch", {{"NJuchID", I4(30)}, {"NJuchDkbn", I2(80)}, {"NJuchDenno", I4(555)}});
  }

  // Slip 1 as the header table below describes it.
  static void StoreSlip(std::vector<nsyk_test::Column> more = {}) {
    std::vector<nsyk_test::Column> columns = {{"NSykhDenno", I4(7)},
                                              {"NSykhDenpEndDateFlg", I4(0)},
                                              {"NSykhDeleteFlg", I2(0)},
                                              {"NSykhLink1OldID", I4(1001)},
                                              {"NSykhTanmei", Text("山田")},
                                              {"NSykhTanOldID", I4(1)},
                                              {"NSykhBmnOldID", I4(101)},
                                              {"NSykhCykOldID", I4(1003)},
                                              {"NSykhNJuchID", I4(30)},
                                              {"NSykhNMithID", I4(9)},
                                              {"NSykhPj2ID", I4(8)},
                                              {"NSykhPj3ID", I4(77)},
                                              {"NSykhTekmei", Text("摘要")},
                                              {"NSykhKingaku1", Cy("1000")},
                                              {"NSykhKingaku2", Cy("100")},
                                              {"NSykhTax", I2(1)},
                                              {"NSykhBunrui", Text("B")},
                                              {"NSykhFusenFlag", I2(0)},
                                              {"NSykhInputDate", I4(20240509)},
                                              {"NSykhInputUserID", Text("tanaka")},
                                              {"NSykhProgramClass", Text("J9460")},
                                              {"NSykhInt1", I4(5)},
                                              {"NSykhMoney1", Cy("1.5")},
                                              {"NSykhChar1", Text("x")},
                                              {"NSykhVendorType", I2(999)}};
    nsyk_test::ShipmentTest::Merge(columns, std::move(more));
    InsertShipment(1, columns);
  }
  // Its lines, stored out of order: a goods line, a goods line whose product and warehouse are
  // gone, a line of kind 1 whose warehouse is gone, and a tax line.
  static void StoreLines() {
    InsertShipmentLine(12, 1, 2, {{"NSykdNSmsmOldID", I4(999)}, {"NSykdNEmsSoOldID", I4(555)}});
    InsertShipmentLine(11, 1, 1,
                       {{"NSykdNSmsmOldID", I4(501)},
                        {"NSykdNEmsSoOldID", I4(101)},
                        {"NSykdTaxCode", Text("14")},
                        {"NSykdPj1ID", I4(8)},
                        {"NSykdPj3ID", I4(77)},
                        {"NSykdMei", Text("品名")},
                        {"NSykdSuryo", Cy("3")},
                        {"NSykdTanka", Cy("100")},
                        {"NSykdKingaku", Cy("300")},
                        {"NsykdSiji", I2(0)}});
    InsertShipmentLine(
        13, 1, 3,
        {{"NSykdMkbn", I2(1)}, {"NSykdNSmsmOldID", I4(502)}, {"NSykdNEmsSoOldID", I4(555)}});
    InsertShipmentLine(
        14, 1, 10001,
        {{"NSykdMkbn", I2(7)}, {"NSykdNSmsmOldID", I4(502)}, {"NSykdTaxCode", Text("13")}});
  }

  // A failure leaves both recordsets null, so the result code must be asserted before H() or L()
  // is used.
  static SlipAnswer Read(int32_t id, int16_t kind = 25) {
    SlipAnswer answer;
    answer.hr = Reader()->GetNDenpyo(id, kind, &answer.earliest, &answer.rights, &answer.state,
                                     &answer.headerValue, &answer.linesValue);
    if (com::SUCCEEDED(answer.hr)) {
      answer.header = ado::Recordset::FromVariant(answer.headerValue);
      answer.lines = ado::Recordset::FromVariant(answer.linesValue);
    }
    return answer;
  }
};

// Most values come straight from the slip or from the master row valid on 20240510. The billing
// fields are the exception: rounding, closing day, id and code are those of customer 1002, while
// the bill number, payment and contact fields remain those of 1001.
TEST_F(ShipmentSlipRead, TheHeaderRecordMirrorsTheMastersValidAtTheSlipDate) {
  StoreSlip();
  StoreLines();
  const SlipAnswer slip = Read(1);
  ASSERT_EQ(slip.hr, com::S_OK) << LastError();
  ASSERT_EQ(slip.header->RecordCount(), 1);
  const struct {
    const char* column;
    const char* value;
  } expected[] = {
      {"NSykhResult", "0"},
      {"NSykhID", "1"},
      {"NSykhDkbn", "25"},
      {"NSykhYmd1", "20240510"},
      {"NSykhDenno", "7"},
      {"NSykhLink1OldID", "1001"},
      {"NSykhNTmsmTcd", "C1001"},
      {"NSykhMatchPersonLastName", "伊藤商店"},
      {"NSykhMatchPerson1stName", "本店"},
      {"NSykhContactZipCode", "100-0001"},
      {"NSykhContactAddress1", "東京都千代田区1-1"},
      {"NSykhContactTav", "タワー3F"},
      {"NSykhContactTel", "03-1111"},
      {"NSykhContactFax", "03-2222"},
      {"NSykhContactEMail", "ito@example.jp"},
      {"NSykhNTmsmKeisyo", "様"},
      {"NSykhNTmsmBno", "2"},
      {"NSykhNTmsmKake", "3"},
      {"NSykhNTmsmKan", "4"},
      {"NSykhNTmsmKancyo", "5"},
      {"NSykhNTmsmNJisya", "1"},
      {"NSykhNTmsmNYosi2", "2"},
      // Billed through customer 1002: its rounding, closing day, id and code.
      {"NSykhNTmsmHasu", "2"},
      {"NSykhNTmsmSmb", "31"},
      {"NSykhNTmsmOcdOldID", "1002"},
      {"NSykhNTmsmOcd", "C1002"},
      {"NSykhNMithID", "9"},
      {"NSykhNMithDenno", "0"},  // the estimate is gone
      {"NSykhNJuchID", "30"},
      {"NSykhNJuchDenno", "555"},
      {"NSykhTanmei", "山田"},
      {"NSykhTanOldID", "1"},
      {"NSykhEmployeeCode", "E1"},
      {"NSykhMatch2PersonName", "山田 太郎"},
      {"NSykhBmnOldID", "101"},
      {"NSykhSoshikiCode", "S101"},
      {"NSykhSoshikiName", "営業部"},
      {"NSykhCykOldID", "1003"},
      {"NSykhNTmsm3Tcd", "C1003"},
      {"NSykhMatch3PersonLastName", " 佐藤 "},
      {"NSykhMatch3Person1stName", "健 "},
      {"NSykhTekmei", "摘要"},
      {"NSykhKingaku1", "1000"},
      {"NSykhKingaku2", "100"},
      {"NSykhTax", "1"},
      {"NSykhBunrui", "B"},
      {"NSykhInputDate", "20240509"},
      {"NSykhInputUserID", "tanaka"},
      {"NSykhConditionClass", "1"},
      {"NSykhProgramClass", "J9460"},
      {"NSykhMark", "0"},
      {"NSykhPj2ID", "8"},
      {"NSykhPj2Code", "PJ8"},
      {"NSykhPj2Name", "橋梁"},
      {"NSykhPj3ID", "0"},  // no such project
      {"NSykhPj3Code", ""},
      {"NSykhPj3Name", ""},
      {"NSykhInt1", "5"},
      {"NSykhMoney1", "1.5"},
      {"NSykhChar1", "x"},
      {"NSykhVendorType", "999"},
      {"NSykhCheckDate", "0"},
      {"NSykhCheckUserID", ""},
      {"NSykhCloseUserID", ""},
      {"NSykhMotoDenpYmd", "NULL"},
  };
  for (const auto& e : expected) {
    SCOPED_TRACE(e.column);
    EXPECT_EQ(slip.H(e.column), e.value);
  }
}

// Unlike a refresh, a stored line has no sent values to keep, so a missing product gives an empty
// code and zeros. The goods line with unknown warehouse 555 moves to the default, 100 with code
// 0000. The line of kind 1 keeps 555 and gets an empty code.
TEST_F(ShipmentSlipRead, TheLinesComeInLineOrderWithTheirMasterSnapshots) {
  StoreSlip();
  StoreLines();
  const SlipAnswer slip = Read(1);
  ASSERT_EQ(slip.hr, com::S_OK) << LastError();
  // Fatal on purpose of order: L() walks as far as index 3 below and would run past the end of a
  // shorter recordset.
  ASSERT_EQ(slip.lines->RecordCount(), 4);
  const struct {
    int line;
    const char* column;
    const char* value;
  } expected[] = {
      {0, "NSykdID", "11"},
      {0, "NsykdDkbn", "25"},
      {0, "NSykdNHedID", "1"},
      {0, "NSykdEda", "1"},
      {0, "NSykdNSmsmScd", "P501"},
      {0, "NSykdNSmsmZkbn", "1"},
      {0, "NSykdNSmsmKomi", "1"},
      {0, "NSykdNSmsmReducedTaxHan", "0"},
      {0, "NSykdNEmsSoOldID", "101"},
      {0, "NSykdNEmsCode", "W1"},
      {0, "NSykdMei", "品名"},
      {0, "NSykdSuryo", "3"},
      {0, "NSykdTanka", "100"},
      {0, "NSykdKingaku", "300"},
      {0, "NsykdSiji", "0"},
      {0, "NSykdPj1ID", "8"},
      {0, "NSykdPj1Code", "PJ8"},
      {0, "NSykdPj1Name", "橋梁"},
      {0, "NSykdPj2ID", "0"},
      {0, "NSykdPj2Code", ""},
      {0, "NSykdPj3ID", "0"},  // no such project
      {0, "NSykdPj3Name", ""},
      {0, "NSykdTaxCode", "14"},
      {0, "NSykdTaxCodeKbn", "2"},  // from the tax code master, not as stored
      // A goods line whose product and warehouse have no row at the slip date.
      {1, "NSykdID", "12"},
      {1, "NSykdNSmsmOldID", "999"},
      {1, "NSykdNSmsmScd", ""},
      {1, "NSykdNSmsmZkbn", "0"},
      {1, "NSykdNSmsmKomi", "0"},
      {1, "NSykdNEmsSoOldID", "100"},
      {1, "NSykdNEmsCode", "0000"},
      {1, "NSykdTaxCodeKbn", "0"},
      // A line of kind 1: no warehouse code, its own warehouse id kept.
      {2, "NSykdID", "13"},
      {2, "NSykdNSmsmScd", "P502"},
      {2, "NSykdNSmsmZkbn", "2"},
      {2, "NSykdNEmsSoOldID", "555"},
      {2, "NSykdNEmsCode", ""},
      // A tax line: its product's stock kind shown as 0, the other kinds as they are.
      {3, "NSykdID", "14"},
      {3, "NSykdEda", "10001"},
      {3, "NSykdNSmsmScd", "P502"},
      {3, "NSykdNSmsmZkbn", "0"},
      {3, "NSykdNSmsmReducedTaxHan", "1"},
      {3, "NSykdNEmsCode", ""},
      {3, "NSykdTaxCodeKbn", "1"},
  };
  // The trace joins line index and column, since the same column is checked on several lines.
  for (const auto& e : expected) {
    SCOPED_TRACE(std::to_string(e.line) + " " + e.column);
    EXPECT_EQ(slip.L(e.line, e.column), e.value);
  }
}

// The rights word loses 2 when the caller may not change the slip or it has no lines, and loses 4
// without the approval right; 1 stays in each case here. A missing close right shows only in the
// state word. State bits: 0x01 no lines, 0x02 no change right, 0x08 approved, 0x10 no approval
// right, 0x20 closed, 0x40 no close right. 0x10 gives way to 0x08 on an approved slip, and 0x40 to
// 0x20 on a closed one.
TEST_F(ShipmentSlipRead, RightsAndStateFollowTheSlipAndTheCallersRights) {
  const struct {
    const char* name;
    int32_t granted;
    const char* approver;
    const char* closer;
    bool lines;
    int32_t rights;
    int32_t state;
  } cases[] = {
      {"every right", 7, "", "", true, 7, 0x00},
      {"no close right on an open slip", 3, "", "", true, 7, 0x40},
      {"no approval right", 5, "", "", true, 3, 0x10},
      {"no change right", 6, "", "", true, 5, 0x02},
      {"no right at all", 0, "", "", true, 1, 0x02 | 0x10 | 0x40},
      {"approved, no approval right", 5, "boss", "", true, 3, 0x08},
      {"closed, no close right", 3, "", "boss", true, 7, 0x20},
      {"approved and closed", 7, "boss", "boss", true, 7, 0x08 | 0x20},
      {"an approver of blanks is none", 7, "  ", "", true, 7, 0x00},
      {"no line", 7, "", "", false, 5, 0x01},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case stores slip 1 with the same ids again, so both tables are emptied first. Lines
    // left over would also spoil the case that expects none.
    Execute("DELETE FROM NSykh");
    Execute("DELETE FROM NSykd");
    Grant(c.granted);
    // An approver or closer counts by name. Two blanks are no name, so such a slip has state 0
    // like an unapproved one.
    StoreSlip({{"NSykhCheckUserID", Text(c.approver)}, {"NSykhCloseUserID", Text(c.closer)}});
    if (c.lines)
      StoreLines();
    const SlipAnswer slip = Read(1);
    ASSERT_EQ(slip.hr, com::S_OK) << LastError();
    EXPECT_EQ(slip.rights.vt(), com::VT_I4);
    EXPECT_EQ(slip.rights.i4(), c.rights);
    EXPECT_EQ(slip.state.i4(), c.state);
    // A slip without lines is still a success with one header row, and its line recordset is
    // present but empty, so RecordCount can be asked.
    EXPECT_EQ(slip.header->RecordCount(), 1);
    EXPECT_EQ(slip.lines->RecordCount(), c.lines ? 4 : 0);
  }
}

// The answer is the smallest date among sales slips of kind 50 that name this slip and have
// condition class 0 or 1, taken over NDfh and OldNDfh together. It is 0 when there is none.
TEST_F(ShipmentSlipRead, TheEarliestSalesDateIsThatOfTheSalesSlipsMadeFromIt) {
  StoreSlip();
  StoreLines();
  EXPECT_EQ(Read(1).earliest.i4(), 0);
  // Not counted: a slip of condition class 2, one of another kind, one made from another slip.
  Insert("NDfh", {{"NDfhID", I4(1)},
                  {"NDfhDkbn", I2(50)},
                  {"NDfhNSykhID", I4(1)},
                  {"NDfhConditionClass", I2(2)},
                  {"NDfhYmd1", I4(20240501)}});
  Insert("NDfh", {{"NDfhID", I4(2)},
                  {"NDfhDkbn", I2(10)},
                  {"NDfhNSykhID", I4(1)},
                  {"NDfhConditionClass", I2(1)},
                  {"NDfhYmd1", I4(20240502)}});
  Insert("NDfh", {{"NDfhID", I4(3)},
                  {"NDfhDkbn", I2(50)},
                  {"NDfhNSykhID", I4(2)},
                  {"NDfhConditionClass", I2(1)},
                  {"NDfhYmd1", I4(20240503)}});
  // The three rows above are dated 20240501 to 20240503, before the ones that count. If a later
  // change let one of them through, its date would win and the test would fail.
  EXPECT_EQ(Read(1).earliest.i4(), 0);
  // Counted: the current and the past tables, unreflected or reflected.
  Insert("NDfh", {{"NDfhID", I4(4)},
                  {"NDfhDkbn", I2(50)},
                  {"NDfhNSykhID", I4(1)},
                  {"NDfhConditionClass", I2(0)},
                  {"NDfhYmd1", I4(20240605)}});
  EXPECT_EQ(Read(1).earliest.i4(), 20240605);
  // The past table holds 20240601 and the current one 20240605. The answer has to move to the
  // earlier date, which shows that the two tables are compared and not read one in place of the
  // other.
  Insert("OldNDfh", {{"NDfhID", I4(5)},
                     {"NDfhDkbn", I2(50)},
                     {"NDfhNSykhID", I4(1)},
                     {"NDfhConditionClass", I2(1)},
                     {"NDfhYmd1", I4(20240601)}});
  const SlipAnswer slip = Read(1);
  EXPECT_EQ(slip.earliest.vt(), com::VT_I4);
  EXPECT_EQ(slip.earliest.i4(), 20240601);
}

// A missing customer, employee, department or destination is not refused on reading, in contrast
// to a missing default warehouse. Ids stored on the slip, such as 1009, stay visible.
TEST_F(ShipmentSlipRead, ASlipWhoseMastersAreGoneStillOpens) {
  // Customer, person in charge, department and delivery destination without a row at the slip
  // date: empty names and zeros, and the slip opens as any other.
  StoreSlip({{"NSykhLink1OldID", I4(1009)},
             {"NSykhTanOldID", I4(9)},
             {"NSykhBmnOldID", I4(909)},
             {"NSykhCykOldID", I4(1010)}});
  StoreLines();
  SlipAnswer slip = Read(1);
  ASSERT_EQ(slip.hr, com::S_OK) << LastError();
  for (const char* text :
       {"NSykhNTmsmTcd", "NSykhMatchPersonLastName", "NSykhContactAddress1", "NSykhNTmsmKeisyo",
        "NSykhNTmsmOcd", "NSykhEmployeeCode", "NSykhMatch2PersonName", "NSykhSoshikiCode",
        "NSykhSoshikiName", "NSykhNTmsm3Tcd", "NSykhMatch3PersonLastName"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(slip.H(text), "");
  }
  for (const char* number : {"NSykhNTmsmBno", "NSykhNTmsmHasu", "NSykhNTmsmSmb",
                             "NSykhNTmsmOcdOldID", "NSykhNTmsmNYosi2"}) {
    SCOPED_TRACE(number);
    EXPECT_EQ(slip.H(number), "0");
  }
  EXPECT_EQ(slip.H("NSykhLink1OldID"), "1009");
  // Rights and state are the same as for a complete slip, because missing masters do not restrict
  // what the caller may do.
  EXPECT_EQ(slip.rights.i4(), 7);
  EXPECT_EQ(slip.state.i4(), 0);
  EXPECT_EQ(slip.lines->RecordCount(), 4);

  // A billing customer gone by the slip date leaves the customer's own values.
  Execute("DELETE FROM NSykh");
  // Billing customer 1005 is never stored, so 1004 stands in for itself with rounding 1 and
  // closing day 10.
  Customer(1004, {{"NTmsmOcdOldID", I4(1005)}, {"NTmsmHasu", I2(1)}, {"NTmsmSmb", I2(10)}});
  StoreSlip({{"NSykhLink1OldID", I4(1004)}});
  slip = Read(1);
  ASSERT_EQ(slip.hr, com::S_OK) << LastError();
  EXPECT_EQ(slip.H("NSykhNTmsmOcdOldID"), "1004");
  EXPECT_EQ(slip.H("NSykhNTmsmOcd"), "C1004");
  EXPECT_EQ(slip.H("NSykhNTmsmHasu"), "1");
  EXPECT_EQ(slip.H("NSykhNTmsmSmb"), "10");
}

TEST_F(ShipmentSlipRead, ADefaultWarehouseMissingAtTheSlipDateIsAClearRefusal) {
  StoreSlip();
  StoreLines();
  // The end date is exclusive, so ending on 20240510 already makes the warehouse invalid for a
  // slip of that day.
  Execute("UPDATE NEms SET NEmsRealEndDate = 20240510 WHERE NEmsCode = '0000'");
  const SlipAnswer slip = Read(1);
  EXPECT_EQ(slip.hr, NSYKREG_E_MST_NOT_EXIST);
  EXPECT_EQ(LastError(),
            "伝票日付に有効な倉庫がマスターにありません。(倉庫コード:0000, 伝票日付:20240510)");
  // The outputs stay empty after a refusal, the rights word included, so nothing of the slip
  // reaches the caller.
  EXPECT_TRUE(slip.headerValue.IsEmpty());
  EXPECT_TRUE(slip.rights.IsEmpty());
  // A refusal for missing master data is an expected answer and leaves no entry in the error log.
  EXPECT_EQ(ErrorLog(), "");
}

// A slip is found by id and kind together: id 2 does not exist, and id 1 exists as kind 25 but not
// as kind 26. Both end in the same refusal, which tells the user that the slip was already changed
// or deleted.
TEST_F(ShipmentSlipRead, ASlipThatIsNotStoredIsARefusal) {
  StoreSlip();
  StoreLines();
  for (const auto& [id, kind] : {std::pair{2, int16_t{25}}, std::pair{1, int16_t{26}}}) {
    SCOPED_TRACE(id);
    const SlipAnswer slip = Read(id, kind);
    EXPECT_EQ(slip.hr, NSYKREG_E_HEAD_INFO);
    EXPECT_EQ(LastError(), "対象の伝票は既に修正・削除されています。");
  }
  EXPECT_EQ(ErrorLog(), "");
}

// No slip is stored in this test, so a read would end in the refusal for a missing slip. Getting
// E_POINTER instead shows that the pointers are checked first.
TEST_F(ShipmentSlipRead, ANullOutPointerIsRefusedBeforeAnythingIsRead) {
  com::Variant a, b, c, d;
  EXPECT_EQ(Reader()->GetNDenpyo(1, 25, &a, &b, &c, &d, nullptr), com::E_POINTER);
}

}  // namespace
