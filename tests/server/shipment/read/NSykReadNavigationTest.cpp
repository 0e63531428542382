// Moving between stored shipment slips, the last slip and its date, the slip-number check and
// whether lines may still be deleted, over tables of stored slips; the search texts are matched
// literally (quotes, "%", "_" and the backslash stand for themselves).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ShipmentFixture.h"
#include "platform/ado/Recordset.h"
#include "platform/com/SafeArray.h"
#include "platform/schema/EmptyLayouts.h"
#include "support/QueryPlans.h"

namespace {

using nsyk_test::Column;
using nsyk_test::I2;
using nsyk_test::I4;
using nsyk_test::Text;
using namespace nuvnsykregist;

// Stored slips are queried here through the reader's navigation and check methods. SetUp runs
// before each test and leaves slips 1, 2, 3 and 5 of kind 25, and slip 4 of kind 10 between them.
// Slip() writes a header with one line, and Condition() builds the search row that the previous
// and next calls take. The tests then compare the returned ids, dates and flags with tables of
// cases, so a change to a stored slip shifts the expected numbers in several tests at once.
class ShipmentNavigation : public nsyk_test::ShipmentMastersTest {
 protected:
  void SetUp() override {
    ShipmentMastersTest::SetUp();
    // The base set-up already stores customers, 1001 among them. They go first, so the search
    // texts can meet only the names given below.
    Execute("DELETE FROM NTmsm");
    Customer(1001, {{"NTmsmPersonLastName", Text("100%_商店")}});
    Customer(1002, {{"NTmsmPersonLastName", Text("定価\\販売")}, {"NTmsmShortName", Text("定価")}});
    Customer(1003, {{"NTmsmPersonLastName", Text("100X商店")}});
    Customer(1004, {{"NTmsmShortName", Text("O'Brien")}});
    Product(503, {{"NSmsmScd", Text("PX02")}});
    // P_02 and PX02 differ only where "_" stands. A search for P_02 that took "_" as a wildcard
    // would find slip 3 as well as slip 2.
    Execute("UPDATE NSmsm SET NSmsmScd = 'P_02' WHERE NSmsmOldID = 502");
    Slip(1, 1001, 20240501, 101, "tanaka", 1, 0, 501, "50%off");
    Slip(2, 1002, 20240510, 102, "suzuki", 0, 20240511, 502, "定価");
    Slip(3, 1003, 20240520, 103, "tanaka", 1, 20240521, 503, "50Xoff");
    // Slip 4 shares the table but not the kind. Its id lies between 3 and 5, so a step that
    // ignored the kind would stop at it.
    InsertShipment(4,
                   {{"NSykhDkbn", I2(10)}, {"NSykhLink1OldID", I4(1001)}, {"NSykhDenno", I4(104)}});
    Slip(5, 1004, 20240601, 105, "o'neil", 1, 0, 501, "it's");
  }

  // Stores a slip of the default kind with exactly one line. The one date serves as both slip date
  // and input date, and a checkDate of 0 means not approved.
  static void Slip(int32_t id, int32_t customer, int32_t date, int32_t number, const char* user,
                   int16_t conditionClass, int32_t checkDate, int32_t product, const char* text) {
    InsertShipment(id, {{"NSykhLink1OldID", I4(customer)},
                        {"NSykhYmd1", I4(date)},
                        {"NSykhDenno", I4(number)},
                        {"NSykhInputDate", I4(date)},
                        {"NSykhInputUserID", Text(user)},
                        {"NSykhConditionClass", I2(conditionClass)},
                        {"NSykhCheckDate", I4(checkDate)}});
    InsertShipmentLine(id * 10 + 1, id, 1,
                       {{"NSykdNSmsmOldID", I4(product)}, {"NSykdMei", Text(text)}});
  }

  // A condition row of the layout "NSykhID".
  static ado::RecordsetPtr Condition(const std::vector<Column>& columns) {
    ado::RecordsetPtr row;
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot stand in
    // a function that returns one.
    EXPECT_EQ(nuvschema::MakeEmptyRecordset("NSykhID", row), com::S_OK);
    row->AddNew();
    for (const Column& column : columns)
      row->SetValue(column.first, column.second);
    row->Update();
    return row;
  }
};

// Without an NSykhID, previous gives the largest matching id and next the smallest. With one, they
// give the nearest match on either side, and 0 when there is none: from slip 3 the answers are 2
// and 5. The class conditions use other values than the stored column: 2 selects slips stored with
// condition class 0, and 1 those stored with 1. Names match anywhere in the text, so "off" finds
// both "50%off" and "50Xoff".
TEST_F(ShipmentNavigation, PreviousAndNextFollowTheSearchConditions) {
  const struct {
    const char* name;
    std::vector<Column> condition;
    int32_t previous;
    int32_t next;
  } cases[] = {
      {"no condition", {}, 5, 1},
      {"from slip 3", {{"NSykhID", I4(3)}}, 2, 5},
      {"from the largest id", {{"NSykhID", I4(2147483647)}}, 5, 0},
      {"slip dates", {{"NSykhYmd1F", I4(20240505)}, {"NSykhYmd1T", I4(20240520)}}, 3, 2},
      {"slip numbers from", {{"NSykhDennoF", I4(102)}}, 5, 2},
      {"slip numbers to", {{"NSykhDennoT", I4(102)}}, 2, 1},
      {"input dates", {{"NSykhInputDateF", I4(20240510)}, {"NSykhInputDateT", I4(20240510)}}, 2, 2},
      {"input user", {{"NSykhInputUserID", Text("tanaka")}}, 3, 1},
      {"input user with a quote", {{"NSykhInputUserID", Text("o'neil")}}, 5, 5},
      {"unreflected", {{"NSykhConditionClass", I2(2)}}, 2, 2},
      {"reflected", {{"NSykhConditionClass", I2(1)}}, 5, 1},
      {"approved", {{"NSykhApprovalType", I2(1)}}, 3, 2},
      {"not approved", {{"NSykhApprovalType", I2(2)}}, 5, 1},
      {"customer code", {{"NTmsmTcd", Text("C1002")}}, 2, 2},
      {"customer code with trailing blanks", {{"NTmsmTcd", Text("C1002  ")}}, 2, 2},
      {"customer name with % and _", {{"NSykhTmei", Text("100%_")}}, 1, 1},
      {"customer name %", {{"NSykhTmei", Text("%")}}, 1, 1},
      {"customer name _", {{"NSykhTmei", Text("_")}}, 1, 1},
      {"customer name with a backslash", {{"NSykhTmei", Text("\\")}}, 2, 2},
      {"customer short name with a quote", {{"NSykhTmei", Text("O'Brien")}}, 5, 5},
      {"customer short name", {{"NSykhTmei", Text("定価")}}, 2, 2},
      {"product code with _", {{"NSmsmScd", Text("P_02")}}, 2, 2},
      {"line name with %", {{"NSykdMei", Text("50%")}}, 1, 1},
      {"line name with a quote", {{"NSykdMei", Text("it's")}}, 5, 5},
      {"nothing matches", {{"NSykhTmei", Text("zzz")}}, 0, 0},
      {"conditions together",
       {{"NSykhInputUserID", Text("tanaka")}, {"NSykdMei", Text("off")}, {"NSykhID", I4(3)}},
       1,
       0},
  };
  auto reader = Reader();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ado::RecordsetPtr condition = Condition(c.condition);
    // No slip has the id -1, so a first call that reported success without writing its answer
    // would fail the comparison.
    int32_t id = -1;
    ASSERT_EQ(reader->GetNSykhPrevID(25, condition.get(), &id), com::S_OK) << LastError();
    EXPECT_EQ(id, c.previous);
    ASSERT_EQ(reader->GetNSykhNextID(25, condition.get(), &id), com::S_OK) << LastError();
    EXPECT_EQ(id, c.next);
  }
}

// A kind without slips answers 0 for the last id but -1 for the last date. Kind 10 has slip 4 and
// still answers -1 for the date.
TEST_F(ShipmentNavigation, TheLastSlipAndItsDate) {
  const struct {
    int16_t kind;
    int32_t last;
    int32_t date;
  } cases[] = {{25, 5, 20240601}, {10, 4, -1}, {30, 0, -1}};
  auto reader = Reader();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    int32_t value = 0;
    EXPECT_EQ(reader->GetNSykhLastID(c.kind, &value), com::S_OK);
    EXPECT_EQ(value, c.last);
    EXPECT_EQ(reader->GetNSykhLastYmd(c.kind, &value), com::S_OK);
    EXPECT_EQ(value, c.date);
  }
}

// The same number may exist once per kind: 104 belongs to slip 4, so it is taken for kind 10 and
// free for kind 25.
TEST_F(ShipmentNavigation, ASlipNumberIsTakenWithinItsKind) {
  const struct {
    int16_t kind;
    int32_t number;
    int32_t taken;
  } cases[] = {{25, 103, 1}, {25, 104, 0}, {10, 104, 1}, {25, 999, 0}};
  auto reader = Reader();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.number));
    // Starts at -5, which is neither answer, so a result left unwritten shows up in both rows that
    // expect 0 and rows that expect 1.
    com::Variant result(int32_t{-5});
    EXPECT_EQ(reader->CheckHanyoDenno(c.kind, c.number, &result), com::S_OK);
    EXPECT_EQ(result.vt(), com::VT_I4);
    EXPECT_EQ(result.i4(), c.taken);
  }
}

// A number is found through an index that leads with the kind and the number, never by walking
// every slip of the kind.
TEST_F(ShipmentNavigation, SlipNumberCheckLooksTheNumberUpByItsIndex) {
  if (!nuvo_test::TestDatabase().empty())
    GTEST_SKIP() << "SQLite's plans; the number check bench measures both backends";
  // The recorder has to exist before the check runs, since the plans are taken from the statements
  // it gathered.
  nuvo_test::QueryRecorder recorder;
  auto reader = Reader();
  com::Variant result;
  EXPECT_EQ(reader->CheckHanyoDenno(25, 101, &result), com::S_OK);
  const auto lookups = nuvo_test::PlansOfLookupsBy(session(), recorder.Statements(), "NSykhDenno");
  // Exactly one lookup is required. With none, the loop below would have nothing to test and would
  // pass.
  EXPECT_EQ(lookups.size(), 1u);
  // SQLite's plan text names a column as "column=?" only when the index search uses it as a key. A
  // plan that narrowed by kind alone would not contain the number column in this form.
  for (const nuvo_test::PlannedQuery& lookup : lookups)
    EXPECT_NE(lookup.plan.find("NSykhDenno=?"), std::string::npos) << lookup.sql << "\n"
                                                                   << lookup.plan;
}

TEST_F(ShipmentNavigation, LinesMayBeDeletedUntilASalesLineOrAClosedOrderHoldsThem) {
  Insert("NJuch", {{"NJuchID", I4(30)}, {"NJuchDkbn", I2(80)}, {"NJuchCloseDate", I4(20240601)}});
  Insert("NJuch", {{"NJuchID", I4(31)}, {"NJuchDkbn", I2(80)}, {"NJuchCloseDate", I4(0)}});
  Insert("NJuch", {{"NJuchID", I4(32)}, {"NJuchDkbn", I2(85)}, {"NJuchCloseDate", I4(20240601)}});
  const auto salesLine = [](int32_t id, int16_t kind, int16_t conditionClass, int32_t shipped) {
    Insert("NDf", {{"NDfID", I4(id)},
                   {"NDfDkbn", I2(kind)},
                   {"NDfConditionClass", I2(conditionClass)},
                   {"NDfNSykdID", I4(shipped)}});
  };
  salesLine(1, 50, 0, 11);  // an unreflected sales line made from shipment line 11
  salesLine(2, 50, 1, 21);  // a reflected one, of line 21
  salesLine(3, 50, 2, 31);  // an old version, of line 31
  salesLine(4, 10, 0, 51);  // a purchase line naming 51

  const struct {
    const char* name;
    std::vector<int32_t> ids;
    bool array;
    int32_t order;
    int16_t answer;
  } cases[] = {
      {"no array", {}, false, 30, -1},
      {"an empty array", {}, true, 30, -1},
      {"zeros only", {0, 0}, true, 30, -1},
      {"a line taken into an unreflected sales line", {0, 21, 11}, true, 0, 0},
      {"... whatever the order", {11}, true, 31, 0},
      {"reflected, old and purchase lines do not count", {21, 31, 51}, true, 0, -1},
      {"a closed order", {21}, true, 30, 0},
      {"an open order", {21}, true, 31, -1},
      {"a closed slip of another kind is no order", {21}, true, 32, -1},
  };
  auto reader = Reader();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The array is built for each case, but the case without an array passes a null pointer, which
    // differs from passing an array of length 0.
    com::SafeArray ids(com::VT_I4, static_cast<int32_t>(c.ids.size()));
    for (size_t i = 0; i < c.ids.size(); ++i)
      ids.set(static_cast<int32_t>(i), com::Variant(c.ids[i]));
    // Kind 25 and kind 0 must give the same answer for the same lines and order.
    for (const int16_t kind : {int16_t{25}, int16_t{0}}) {
      // 7 is neither of the two answers, so an output that was never written cannot pass.
      int16_t answer = 7;
      EXPECT_EQ(reader->IsDeleteMeisai(kind, c.order, c.array ? &ids : nullptr, &answer), com::S_OK)
          << LastError();
      EXPECT_EQ(answer, c.answer);
    }
  }
}

}  // namespace
