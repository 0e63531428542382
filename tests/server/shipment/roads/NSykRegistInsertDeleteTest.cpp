// Insert and delete of shipment slips through the registering class on a real database: the rows
// they store, the order lines they book and give back, the refusals, and the round trip that
// leaves every table as it was and the books adding up.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "RoadsFixture.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/complus/RequestKey.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/ServiceInterfaces.h"
#include "platform/database/Database.h"
#include "platform/database/Session.h"
#include "platform/database/Transaction.h"
#include "support/ChildProcess.h"
#include "support/RacingLocks.h"

namespace {

using com::HRESULT;
using nsyk_test::Changes;
using nsyk_test::Cy;
using nsyk_test::I2;
using nsyk_test::I4;
using nsyk_test::LastError;
using nsyk_test::Snapshot;
using nsyk_test::Text;
using namespace nuvnsykregist;

class ShipmentInsertDelete : public nsyk_test::RoadsTest {};

TEST_F(ShipmentInsertDelete, ASlipWithoutOrderIsStoredAndItsDeletionLeavesEveryTableAsBefore) {
  const nuvo_test::TableSnapshot before = Snapshot();
  ado::RecordsetPtr header = ClientHeader();
  ado::RecordsetPtr lines = ClientLines();
  AddLine(*lines, {{"NSykdSuryo", Cy("3")}, {"NSykdTanka", Cy("100")}});
  HRESULT hr = com::E_FAIL;
  const int32_t id = InsertSlip(*header, *lines, &hr);
  ASSERT_TRUE(com::SUCCEEDED(hr)) << LastError();
  ASSERT_NE(id, 0);
  EXPECT_EQ(Query("SELECT NSykhDenno, NSykhConditionClass, NSykhLink1OldID, NSykhInputUserID "
                  "FROM NSykh"),
            "1|1|1001|tanaka\n");
  EXPECT_EQ(Query("SELECT NSykdEda, NSykdMkbn, NSykdSuryo, NSykdNHedID FROM NSykd WHERE "
                  "NSykdMkbn = 0"),
            "0|0|3|" + std::to_string(id) + "\n");
  EXPECT_EQ(nsyk_test::RoadsTest::BookDifferences(), "");
  ASSERT_EQ(DeleteSlip(id), com::S_OK) << LastError();
  EXPECT_EQ(Changes(before), "");
}

// A slip its caller named by a registration key is stored once, the key beside the slip's id:
// the same key again is refused with nothing written; a call without a key stores what it is
// sent, as before.
TEST_F(ShipmentInsertDelete, ASlipWhoseKeyIsStoredAlreadyIsRefusedAndNoKeyStoresAsBefore) {
  const auto insert = [](HRESULT* hr) {
    ado::RecordsetPtr header = ClientHeader();
    ado::RecordsetPtr lines = ClientLines();
    AddLine(*lines, {{"NSykdSuryo", Cy("3")}, {"NSykdTanka", Cy("100")}});
    return InsertSlip(*header, *lines, hr);
  };
  HRESULT hr = com::E_FAIL;
  {
    const complus::RequestKey key("{5A1D9C3E-7F2B-4C8D-9E06-1B3A5C7D9F20}");
    const int32_t id = insert(&hr);
    ASSERT_NE(id, 0) << LastError();
    EXPECT_EQ(Query("SELECT RegistKeySlipID FROM RegistKey"), std::to_string(id) + "\n");
    EXPECT_EQ(insert(&hr), 0);
    EXPECT_EQ(hr, NSYKREG_E_REPETITION_KEY);
    EXPECT_EQ(LastError(), "この伝票は登録済みです。");
  }
  EXPECT_EQ(Query("SELECT COUNT(*) FROM NSykh"), "1\n");
  EXPECT_EQ(Query("SELECT COUNT(*) FROM RegistKey"), "1\n");
  ASSERT_NE(insert(&hr), 0) << LastError();
  EXPECT_EQ(Query("SELECT COUNT(*) FROM NSykh"), "2\n");
  EXPECT_EQ(Query("SELECT COUNT(*) FROM RegistKey"), "1\n");
  EXPECT_EQ(nsyk_test::RoadsTest::BookDifferences(), "");
}

// A new slip is numbered once written (on PostgreSQL with the commit, so the series row is held
// for the commit only): the header handed back carries the number stored, the series holds it,
// and the next slip takes the next one.
TEST_F(ShipmentInsertDelete, TheNumberHandedBackIsTheOneStoredAndTheNextSlipTakesTheNext) {
  int32_t previous = 0;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ado::RecordsetPtr header = ClientHeader({{"NSykhDenno", I4(0)}});
    ado::RecordsetPtr lines = ClientLines();
    AddLine(*lines, {{"NSykdSuryo", Cy("1")}, {"NSykdTanka", Cy("100")}});
    com::IDispatch* out = nullptr;
    ASSERT_EQ(Regist()->InsertNDenpyo(25, header.get(), lines.get(), 0, kProgram, 0, "", &out),
              com::S_OK)
        << LastError();
    ASSERT_NE(out, nullptr);
    const ado::RecordsetPtr written = ado::RecordsetPtr::Attach(static_cast<ado::Recordset*>(out));
    written->MoveFirst();
    const int32_t number = written->GetValue("NSykhDenno").ToI4();
    EXPECT_GT(number, 0);
    if (round > 0) {
      EXPECT_EQ(number, previous + 1);
    }
    const std::string id = std::to_string(written->GetValue("NSykhID").ToI4());
    EXPECT_EQ(Query("SELECT NSykhDenno FROM NSykh WHERE NSykhID = " + id),
              std::to_string(number) + "\n");
    EXPECT_EQ(Query("SELECT NDenNumber FROM NDen WHERE NDenDkbn = 25"),
              std::to_string(number) + "\n");
    previous = number;
  }
  EXPECT_EQ(nsyk_test::RoadsTest::BookDifferences(), "");
}

// What one shipment line's instruction does to its order line of 10 (nothing delivered yet).
struct BookingCase {
  const char* name;
  int16_t instruction;
  const char* shipped;
  std::vector<nsyk_test::Column> orderLine;  // changes to the order line
  std::vector<nsyk_test::Column> line;       // changes to the shipment line
  const char* expected;  // NJucdSuryo|NJucdHaraiRuikei|NJucdSumiFlg|NJucdSumiFlgType|NJucdZan
};

TEST_F(ShipmentInsertDelete, EachInstructionBooksTheOrderLineAndTheDeletionGivesItBack) {
  const BookingCase cases[] = {
      {"2 ships part: the line stays open", 2, "4", {}, {}, "10|4|0|0|600"},
      {"2 ships the rest: finished", 2, "10", {}, {}, "10|10|1|25|0"},
      {"2 ships more: the order grows", 2, "12", {}, {}, "12|12|1|25|0"},
      {"1 ships part: the order shrinks to it", 1, "7", {}, {}, "7|7|1|25|0"},
      {"3 finishes at the converted quantity", 3, "7", {}, {}, "7|7|1|25|0"},
      {"0 books nothing", 0, "4", {}, {}, "10|0|0|0|1000"},
      {"2 of a line with one decimal: converted to the order's whole units",
       2,
       "2.5",
       {},
       {{"NSykdSketa", I2(1)}},
       "10|3|0|0|700"},
  };
  for (const BookingCase& c : cases) {
    SCOPED_TRACE(c.name);
    Execute("DELETE FROM NJuch");
    Execute("DELETE FROM NJucd");
    StockRow();
    InsertOrder();
    InsertOrderLine(901, 0, c.orderLine);
    // A second line the slip ships too, so that the first is not left out of it.
    const nuvo_test::TableSnapshot before = Snapshot();
    ado::RecordsetPtr header, lines;
    ShipFromOrder(header, lines, c.shipped, 901, c.instruction, c.line);
    if (c.instruction == 0)
      AddLine(*lines, {{"NSykdSuryo", Cy("1")}});  // a line of its own, so the slip is written
    HRESULT hr = com::E_FAIL;
    const int32_t id = InsertSlip(*header, *lines, &hr);
    ASSERT_TRUE(com::SUCCEEDED(hr)) << LastError();
    EXPECT_EQ(Query("SELECT NJucdSuryo, NJucdHaraiRuikei, NJucdSumiFlg, NJucdSumiFlgType, "
                    "NJucdZan FROM NJucd WHERE NJucdID = 901"),
              std::string(c.expected) + "\n");
    EXPECT_EQ(BookDifferences(), "");
    ASSERT_EQ(DeleteSlip(id), com::S_OK) << LastError();
    // Whatever the instruction did to the order line, the delete puts it back.
    EXPECT_EQ(Changes(before), "");
    EXPECT_EQ(Query("SELECT NJucdHaraiRuikei, NJucdSumiFlg FROM NJucd WHERE NJucdID = 901"),
              "0|0\n");
    EXPECT_EQ(BookDifferences(), "");
  }
}

TEST_F(ShipmentInsertDelete, OpenOrderLinesLeftOutOfTheSlipAreClosedOrDeleted) {
  InsertOrder();
  InsertOrderLine(901, 0);
  InsertOrderLine(902, 1);                                   // nothing delivered: deleted
  InsertOrderLine(903, 2, {{"NJucdHaraiRuikei", Cy("4")}});  // part delivered: closed at 4
  InsertOrderLine(904, 3);
  ado::RecordsetPtr header, lines;
  ShipFromOrder(header, lines, "4", 901, 2);
  AddLine(*lines, {{"NSykdSuryo", Cy("10")}, {"NSykdNJucdID", I4(904)}, {"NsykdSiji", I2(2)}});
  HRESULT hr = com::E_FAIL;
  InsertSlip(*header, *lines, &hr);
  ASSERT_TRUE(com::SUCCEEDED(hr)) << LastError();
  EXPECT_EQ(Query("SELECT NJucdID, NJucdEda, NJucdSuryo, NJucdHaraiRuikei, NJucdSumiFlg FROM "
                  "NJucd WHERE NJucdMkbn = 0 ORDER BY NJucdEda"),
            "901|0|10|4|0\n903|1|4|4|1\n904|2|10|10|1\n");
  EXPECT_EQ(Query("SELECT NJuchDenku FROM NJuch"), "0\n");
}

TEST_F(ShipmentInsertDelete, RefusalsChangeNothing) {
  InsertOrder({{"NJuchCheckDate", I4(20240502)}});
  InsertOrderLine(901, 0);
  const nuvo_test::TableSnapshot before = Snapshot();
  struct Refusal {
    const char* name;
    int16_t instruction;
    const char* shipped;
    HRESULT code;
    std::string text;
  };
  const Refusal refusals[] = {
      {"no line is written", 0, "4", NSYKREG_E_RSCOUNT, "登録する明細がありません。"},
      {"more than an approved order has open", 2, "12", NSYKREG_E_DITL_INFO,
       std::string(kTextOverOrderRemainder)},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.name);
    ado::RecordsetPtr header, lines;
    ShipFromOrder(header, lines, r.shipped, 901, r.instruction);
    HRESULT hr = com::S_OK;
    EXPECT_EQ(InsertSlip(*header, *lines, &hr), 0);
    EXPECT_EQ(hr, r.code);
    EXPECT_EQ(LastError(), r.text);
    EXPECT_EQ(Changes(before), "");
  }
}

TEST_F(ShipmentInsertDelete, DeletionRefusesWhileUnreflectedSalesSlipsUseTheShipment) {
  InsertShipment(50);
  struct Row {
    std::vector<int> numbers;
    std::string listed;
  };
  const Row rows[] = {
      {{105, 101, 102}, "101,102,105"},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, "1,2,3,4,5,6,7,8,9,10…"},
  };
  for (const Row& row : rows) {
    Execute("DELETE FROM NDfh");
    int32_t id = 700;
    for (int number : row.numbers)
      Insert("NDfh", {{"NDfhID", I4(id++)},
                      {"NDfhDkbn", I2(50)},
                      {"NDfhDenno", I4(number)},
                      {"NDfhNSykhID", I4(50)},
                      {"NDfhConditionClass", I2(0)}});
    Insert("NDfh", {{"NDfhID", I4(id)},  // a reflected one does not keep it
                    {"NDfhDkbn", I2(50)},
                    {"NDfhDenno", I4(999)},
                    {"NDfhNSykhID", I4(50)},
                    {"NDfhConditionClass", I2(1)}});
    EXPECT_EQ(DeleteSlip(50), NSYKREG_E_RSCOUNT);
    EXPECT_EQ(LastError(),
              "未反映売上伝票で参照されている販売出荷伝票の削除はできません。\n売上伝票番号" +
                  row.listed);
  }
  EXPECT_EQ(Query("SELECT COUNT(*) FROM NSykh"), "1\n");
}

// Unreflected sales slips are named before any live one; live ones of the current table and of
// the archive are named together, the current table's first, ten at most over both.
TEST_F(ShipmentInsertDelete, DeletionNamesUnreflectedSalesSlipsFirstAndLiveOnesOfBothTables) {
  InsertShipment(50);
  struct Slip {
    const char* table;
    int number;
    int16_t conditionClass;
  };
  struct Row {
    const char* name;
    std::vector<Slip> slips;
    std::string text;
  };
  const std::string unreflected =
      "未反映売上伝票で参照されている販売出荷伝票の削除はできません。\n売上伝票番号";
  const std::string live = "売上伝票で参照されている販売出荷伝票の削除はできません。\n売上伝票番号";
  const Row rows[] = {
      {"unreflected before live",
       {{"NDfh", 7, 1}, {"NDfh", 9, 0}, {"OldNDfh", 3, 1}},
       unreflected + "9"},
      {"live of both tables", {{"OldNDfh", 3, 1}, {"NDfh", 9, 1}, {"NDfh", 8, 1}}, live + "8,9,3"},
      {"archive only", {{"OldNDfh", 4, 1}, {"OldNDfh", 2, 1}}, live + "2,4"},
      {"ten over both tables",
       {{"NDfh", 1, 1},
        {"NDfh", 2, 1},
        {"NDfh", 3, 1},
        {"NDfh", 4, 1},
        {"NDfh", 5, 1},
        {"NDfh", 6, 1},
        {"OldNDfh", 7, 1},
        {"OldNDfh", 8, 1},
        {"OldNDfh", 9, 1},
        {"OldNDfh", 10, 1},
        {"OldNDfh", 11, 1}},
       live + "1,2,3,4,5,6,7,8,9,10…"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Execute("DELETE FROM NDfh");
    Execute("DELETE FROM OldNDfh");
    int32_t id = 700;
    for (const Slip& slip : row.slips)
      Insert(slip.table, {{"NDfhID", I4(id++)},
                          {"NDfhDkbn", I2(50)},
                          {"NDfhDenno", I4(slip.number)},
                          {"NDfhNSykhID", I4(50)},
                          {"NDfhConditionClass", I2(slip.conditionClass)}});
    EXPECT_EQ(DeleteSlip(50), NSYKREG_E_RSCOUNT);
    EXPECT_EQ(LastError(), row.text);
  }
  EXPECT_EQ(Query("SELECT COUNT(*) FROM NSykh"), "1\n");
}

TEST_F(ShipmentInsertDelete, DeletionOfAnApprovedOrClosedSlipOnlyWhenTheCallerWaivesIt) {
  InsertShipment(51, {{"NSykhCheckDate", I4(20240520)},
                      {"NSykhLink1OldID", I4(1001)},
                      {"NSykhTanOldID", I4(1)},
                      {"NSykhBmnOldID", I4(101)}});
  InsertShipment(52, {{"NSykhDenpEndDateFlg", I4(20240520)},
                      {"NSykhLink1OldID", I4(1001)},
                      {"NSykhTanOldID", I4(1)},
                      {"NSykhBmnOldID", I4(101)}});
  EXPECT_EQ(DeleteSlip(51), NSYKREG_E_HEAD_INFO);
  EXPECT_EQ(LastError(), kTextSlipApproved);
  EXPECT_EQ(DeleteSlip(52), NSYKREG_E_HEAD_INFO);
  EXPECT_EQ(LastError(), kTextInTransitCancelled);
  EXPECT_EQ(DeleteSlip(53), NSYKREG_E_HEAD_INFO);
  EXPECT_EQ(LastError(), kTextSlipChanged);
  EXPECT_EQ(DeleteSlip(51, true), com::S_OK) << LastError();
  EXPECT_EQ(DeleteSlip(52, false, true), com::S_OK) << LastError();
  EXPECT_EQ(Query("SELECT COUNT(*) FROM NSykh"), "0\n");
}

TEST_F(ShipmentInsertDelete, AStickyNoteIsWrittenOnItsLineOnly) {
  InsertShipment(60);
  InsertShipmentLine(
      61, 60, 0,
      {{"NSykdFusenFlag", I2(0)}, {"NSykdFusenString", Text("")}, {"NSykdSuryo", Cy("2")}});
  InsertShipmentLine(62, 60, 1, {{"NSykdFusenFlag", I2(0)}, {"NSykdFusenString", Text("")}});
  ASSERT_EQ(Regist()->UpdateNFusen(60, 25, 1, 1, "至急", "J9461", 0, ""), com::S_OK) << LastError();
  EXPECT_EQ(Query("SELECT NSykdID, NSykdFusenFlag, NSykdFusenString, NSykdProgramClass, "
                  "NSykdSuryo FROM NSykd ORDER BY NSykdID"),
            "61|0||NULL|2\n62|1|至急|J9461|NULL\n");
  EXPECT_EQ(Regist()->UpdateNFusen(60, 25, 5, 1, "x", "J9461", 0, ""), NSYKREG_E_HEAD_INFO);
  EXPECT_EQ(LastError(), kTextSlipChanged);
}

}  // namespace

namespace {

// Two processes ship one at a time against the same line of an approved order: together they
// never ship more than it has open, and the order line counts exactly what was shipped.
TEST_F(ShipmentInsertDelete, TwoProcessesNeverShipMoreThanTheOrderHasOpen) {
  InsertOrder({{"NJuchCheckDate", I4(20240502)}});
  InsertOrderLine(901, 0);
  constexpr int kEach = 8;  // 16 tries against 10 open
  std::vector<std::unique_ptr<nuvo_test::ChildProcess>> children;
  for (int i = 0; i < 2; ++i) {
    children.push_back(std::make_unique<nuvo_test::ChildProcess>(
        NSYK_TEST_CHILD_PATH,
        std::vector<std::string>{"ship", "tanaka", std::to_string(kEach), "901"}));
  }
  for (auto& child : children)
    ASSERT_EQ(child->ReadLine(), "ready");
  for (auto& child : children)
    child->WriteLine("go");
  int shipped = 0;
  for (auto& child : children) {
    for (std::string line = child->ReadLine(); line != "done"; line = child->ReadLine()) {
      if (line == "ok")
        ++shipped;
      else
        EXPECT_EQ(line, "refused " + std::to_string(NSYKREG_E_DITL_INFO));
    }
    EXPECT_EQ(child->Finish(), 0);
  }
  EXPECT_EQ(shipped, 10);
  EXPECT_EQ(Query("SELECT NJucdHaraiRuikei, NJucdSumiFlg FROM NJucd WHERE NJucdID = 901"),
            "10|1\n");
  EXPECT_EQ(Query("SELECT COUNT(*) FROM NSykh"), "10\n");
  EXPECT_EQ(BookDifferences(), "");
}

}  // namespace

namespace {

// A road's call on shipment `id` of order 900, and its business answer.
using RoadCall = std::function<HRESULT(int32_t id)>;

// A road's answer: the result's HResult where the road answers in one.
HRESULT Answer(HRESULT hr, com::IDispatch* result) {
  if (result == nullptr)
    return hr;
  const ado::RecordsetPtr rows = ado::RecordsetPtr::Attach(static_cast<ado::Recordset*>(result));
  rows->MoveFirst();
  return com::FAILED(hr) ? hr : rows->GetValue("HResult").ToI4();
}

// A road's call raced by another call on the same slip, committed while the first asks for its
// first program lock; whether both go through (else one of the two is refused), or either may.
struct RaceCase {
  const char* name;
  int16_t approvalMode;
  RoadCall call;
  RoadCall competitor;
  enum { One, Both, Either } through;
};

// A road's call on a shipment of order 900 raced by another call on the same slip committed
// while the first asks for its first program lock (the delete's is the order's, taken before it
// reads the slip): the two never both take the slip's quantities back or book them, a refused
// call changes nothing, and the books add up.
TEST_F(ShipmentInsertDelete, ACallCommittedWhileAnotherAsksForItsFirstProgramLockIsNotUndoneTwice) {
  Grant(7);
  const RoadCall del = [](int32_t id) { return DeleteSlip(id); };
  const RoadCall update = [](int32_t id) {
    ado::RecordsetPtr header, lines;
    UpdatedCopy(id, header, lines, "6", 901);
    return UpdateSlip(id, *header, *lines);
  };
  const RoadCall ship = [](int32_t) {
    ado::RecordsetPtr header, lines;
    ShipFromOrder(header, lines, "3", 901, 2);
    HRESULT hr = com::E_FAIL;
    InsertSlip(*header, *lines, &hr);
    return hr;
  };
  const RoadCall approve = [](int32_t id) {
    com::IDispatch* result = nullptr;
    const HRESULT hr = Regist()->ApproveDenpyo("", 25, -1, id, com::Variant::Date(0.0), "tanaka",
                                               "PC", kProgram, 0, &result);
    return Answer(hr, result);
  };
  const RoadCall cancel = [](int32_t id) {
    com::IDispatch* result = nullptr;
    com::Variant disposal;
    const HRESULT hr = Regist()->CloseDenpyo("", 25, -1, id, nsyk_test::kSlipDate, 0, 1001,
                                             20240520, 0, com::Variant::Date(0.0), "tanaka", "PC",
                                             kProgram, 0, &disposal, &result);
    return Answer(hr, result);
  };
  const RaceCase cases[] = {
      {"a delete raced by another delete", 0, del, del, RaceCase::One},
      {"a delete raced by an update shipping more", 0, del, update, RaceCase::Both},
      {"an update raced by a delete", 0, update, del, RaceCase::One},
      {"an approval booking the order raced by a delete", 1, approve, del, RaceCase::One},
      {"a new shipment raced by another", 0, ship, ship, RaceCase::Both},
      {"a new shipment raced by a delete", 0, ship, del, RaceCase::Both},
      {"a delete raced by a new shipment", 0, del, ship, RaceCase::Both},
      {"a cancellation raced by a delete", 0, cancel, del, RaceCase::One},
      {"a cancellation raced by an update", 0, cancel, update, RaceCase::Either},
  };
  nuvo_test::LockRace locks;
  for (const RaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    Execute("UPDATE CompLast SET CompLastDenApproveModeSyukka = " + std::to_string(c.approvalMode));
    Execute("DELETE FROM NSykh");
    Execute("DELETE FROM NSykd");
    Execute("DELETE FROM NJuch");
    Execute("DELETE FROM NJucd");
    StockRow();
    InsertOrder();
    InsertOrderLine(901, 0);
    locks.Disarm();  // the insert asks for the lock too: no race there
    ado::RecordsetPtr header, lines;
    ShipFromOrder(header, lines, "4", 901, 2);
    HRESULT hr = com::E_FAIL;
    const int32_t id = InsertSlip(*header, *lines, &hr);
    ASSERT_TRUE(com::SUCCEEDED(hr)) << LastError();
    std::optional<HRESULT> competed;  // none when nothing could come between
    locks.Arm([&] { competed = c.competitor(id); });
    const HRESULT deleted = c.call(id);
    EXPECT_TRUE(locks.Asked());
    if (competed && c.through != RaceCase::Either) {
      EXPECT_EQ(com::SUCCEEDED(deleted) + com::SUCCEEDED(*competed),
                c.through == RaceCase::Both ? 2 : 1)
          << std::hex << deleted << " " << *competed << " " << LastError();
    } else if (!competed) {
      EXPECT_EQ(deleted, com::S_OK) << LastError();
    }
    EXPECT_EQ(BookDifferences(), "");
  }
}

// The delete reads whether the slip ships from an order before it asks for the order's lock: a
// plain read, which waits for no other writer. It asks for the lock while another session holds
// the database's write lock (which that session lets go once the lock is asked for, or after five
// seconds whatever comes), and the delete still gives the order back and keeps the books.
TEST_F(ShipmentInsertDelete, TheDeleteAsksForTheOrdersLockWhileAnotherWriterHoldsTheDatabase) {
  Grant(7);
  StockRow();
  InsertOrder();
  InsertOrderLine(901, 0);
  ado::RecordsetPtr header, lines;
  ShipFromOrder(header, lines, "4", 901, 2);
  HRESULT hr = com::E_FAIL;
  const int32_t id = InsertSlip(*header, *lines, &hr);
  ASSERT_TRUE(com::SUCCEEDED(hr)) << LastError();

  std::atomic<bool> writerHolds = false;
  std::atomic<bool> asked = false;
  std::atomic<bool> askedWhileWriterHeld = false;
  std::thread writer([&] {
    {
      const std::shared_ptr<database::Session> session = database::Database::ThreadSession();
      database::Transaction transaction(*session);
      session->Prepare("UPDATE MyComp SET MyCompName9 = MyCompName9").Execute();
      writerHolds = true;
      const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
      while (!asked && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      writerHolds = false;
      transaction.Rollback();
    }
    database::Database::CloseThreadSession();
  });
  while (!writerHolds)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  nuvo_test::LockRace locks;
  locks.Arm([&] {
    askedWhileWriterHeld = writerHolds.load();
    asked = true;
  });
  const HRESULT deleted = DeleteSlip(id);
  asked = true;
  writer.join();
  EXPECT_EQ(deleted, com::S_OK) << LastError();
  EXPECT_TRUE(askedWhileWriterHeld);
  EXPECT_EQ(Query("SELECT COUNT(*) FROM NSykh"), "0\n");
  EXPECT_EQ(BookDifferences(), "");
}

// The tax-included adjustment a slip is stored with, on insert and update, follows its customer's
// tax method and fraction setting, or its billing customer's where that one bills itself and is
// of a kind that lends them; a customer of kind 2 lends none. Under the company's rule 1 a
// customer's method 1 is the slip's own; the line's 1,050 at 10 % includes 95.4545...
TEST_F(ShipmentInsertDelete, TheTaxIncludedAdjustmentFollowsTheCustomerOrItsBillingCustomer) {
  Customer(2002, {});
  CompleteCustomer(2002);
  Execute("UPDATE CompLast SET CompLastUriageUchizeiTax = 1");
  struct Case {
    const char* name;
    const char* customer;  // 1001's columns
    const char* billing;   // 2002's
    const char* adjustment;
  };
  const Case cases[] = {
      {"its own, rounded up", "NTmsmTax = 1, NTmsmHasu = 1", "NTmsmTax = 0", "96|-0.5455\n"},
      {"its own, rounded down", "NTmsmTax = 1, NTmsmHasu = 0", "NTmsmTax = 0", "95|0.4545\n"},
      {"no method of its own", "NTmsmTax = 0, NTmsmHasu = 1", "NTmsmTax = 1", ""},
      {"the billing customer's", "NTmsmTax = 0, NTmsmHasu = 0, NTmsmOcdOldID = 2002",
       "NTmsmTax = 1, NTmsmHasu = 1", "96|-0.5455\n"},
      {"a billing customer of kind 2 lends nothing",
       "NTmsmTax = 1, NTmsmHasu = 1, NTmsmOcdOldID = 2002", "NTmsmTax = 1, NTmsmMkbn = 2",
       "96|-0.5455\n"},
      {"a billing customer billed elsewhere lends nothing",
       "NTmsmTax = 1, NTmsmHasu = 1, NTmsmOcdOldID = 2002",
       "NTmsmTax = 1, NTmsmHasu = 0, NTmsmOcdOldID = 1001", "96|-0.5455\n"},
      {"a customer of kind 2 lends nothing", "NTmsmTax = 1, NTmsmHasu = 1, NTmsmMkbn = 2",
       "NTmsmTax = 1", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Execute(
        "UPDATE NTmsm SET NTmsmTax = 0, NTmsmHasu = 0, NTmsmMkbn = 0, NTmsmOcdOldID = "
        "NTmsmOldID");
    Execute(std::string("UPDATE NTmsm SET ") + c.customer + " WHERE NTmsmOldID = 1001");
    Execute(std::string("UPDATE NTmsm SET ") + c.billing + " WHERE NTmsmOldID = 2002");
    const std::vector<nsyk_test::Column> line = {
        {"NSykdKomi", I2(1)},         {"NSykdSuryo", Cy("1")},    {"NSykdTanka", Cy("1050")},
        {"NSykdKingaku", Cy("1050")}, {"NSykdUchizei", Cy("95")}, {"NSykdArari", Cy("955")}};
    ado::RecordsetPtr header = ClientHeader();
    ado::RecordsetPtr lines = ClientLines();
    AddLine(*lines, line);
    HRESULT hr = com::E_FAIL;
    const int32_t id = InsertSlip(*header, *lines, &hr);
    ASSERT_TRUE(com::SUCCEEDED(hr)) << LastError();
    const std::string adjustment =
        "SELECT NSykdUchizei, NSykdHasu FROM NSykd WHERE NSykdMkbn = 7 AND NSykdKomi = 1";
    EXPECT_EQ(Query(adjustment), c.adjustment);
    header = ClientHeader({{"NSykhID", I4(id)}, {"NSykhUpdateTime", com::Variant::Date(0.0)}});
    lines = ClientLines();
    std::vector<nsyk_test::Column> stored = line;
    stored.emplace_back("NSykdID",
                        I4(std::stoi(Query("SELECT NSykdID FROM NSykd WHERE NSykdMkbn = 0"))));
    AddLine(*lines, stored);
    ASSERT_EQ(UpdateSlip(id, *header, *lines), com::S_OK) << LastError();
    EXPECT_EQ(Query(adjustment), c.adjustment);
    EXPECT_EQ(BookDifferences(), "");
    ASSERT_EQ(DeleteSlip(id), com::S_OK) << LastError();
  }
}

}  // namespace
