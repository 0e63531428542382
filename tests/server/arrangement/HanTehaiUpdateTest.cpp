// Changing an arrangement slip through the front: the header row rewritten, the purchase orders
// of removed lines and of lines whose required quantity became 0 deleted, the others rewritten;
// every refusal leaves every table as it was, and an update followed by its inverse leaves them
// as before.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ArrangementFixture.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/database/TableNumbers.h"
#include "support/RacingLocks.h"
#include "support/RacingReads.h"

namespace {

using namespace hantehai_test;
using namespace nuvhantehai;
using com::HRESULT;

class ArrangementUpdate : public ArrangementTest {
 protected:
  void SetUp() override {
    ArrangementTest::SetUp();
    SetServerDword("TranRetryNum", 1);
    id_ = InsertThroughFront(StandardSlip());
    ASSERT_EQ(id_, 1);
  }

  // The stored slip as the screen reads it, changed by `change`.
  ClientSlip Changed(const std::function<void(ClientSlip&)>& change) const {
    const ReadSlip read = ReadBack(id_);
    EXPECT_EQ(read.hr, com::S_OK);
    ClientSlip slip = ForUpdate(read);
    change(slip);
    slip.header->MoveFirst();
    slip.lines->MoveFirst();
    return slip;
  }
  HRESULT Send(const ClientSlip& slip) const {
    return Wrap()->UpdateDenpyo(id_, kKind, slip.header.get(), slip.lines.get(), kProgram, 0, "");
  }
  // The stored slip as the screen reads it, changed by `change`, sent back.
  HRESULT Update(const std::function<void(ClientSlip&)>& change) { return Send(Changed(change)); }
  // Sets `column` of the line-th line (from 1).
  static void SetLine(ClientSlip& slip, int line, std::string_view column,
                      const com::Variant& value) {
    slip.lines->SetAbsolutePosition(line);
    slip.lines->SetValue(column, value);
    slip.lines->Update();
  }
  static void SetHeader(ClientSlip& slip, std::string_view column, const com::Variant& value) {
    slip.header->MoveFirst();
    slip.header->SetValue(column, value);
    slip.header->Update();
  }
  static std::string OrderLine(int32_t order, const std::string& column) {
    return Shown(
        Value("SELECT " + column + " FROM NJucd WHERE NJucdNHedID = " + std::to_string(order)));
  }

  int32_t id_ = 0;
};

TEST_F(ArrangementUpdate, RewritesTheOrdersAndItsInverseLeavesEveryTableAsBefore) {
  const auto inserted = Snapshot();
  ASSERT_EQ(Update([](ClientSlip& slip) {
              SetLine(slip, 1, "HanTehaidSuryo", Cy("12"));
              SetLine(slip, 1, "HanTehaidSuryo2", Cy("18"));
              SetHeader(slip, "HanTehaiChar1", Text("変更"));
            }),
            com::S_OK)
      << LastError();
  EXPECT_EQ(OrderLine(1, "NJucdSuryo"), "12");
  EXPECT_EQ(OrderLine(1, "NJucdSuryo2"), "18");
  EXPECT_EQ(OrderLine(1, "NJucdKingaku"), "1206");
  EXPECT_EQ(OrderLine(1, "NJucdBiko"), "No.00000001");
  EXPECT_EQ(Shown(Value("SELECT NJuchKingaku1 FROM NJuch WHERE NJuchID = 1")), "1206");
  EXPECT_EQ(Shown(Value("SELECT HanTehaiChar1 FROM HanTehai")), "変更");
  EXPECT_EQ(Count("NJuch"), 2);

  ASSERT_EQ(Update([](ClientSlip& slip) {
              SetLine(slip, 1, "HanTehaidSuryo", Cy("15"));
              SetLine(slip, 1, "HanTehaidSuryo2", Cy("20"));
              SetHeader(slip, "HanTehaiChar1", Text(""));
            }),
            com::S_OK)
      << LastError();
  EXPECT_EQ(Snapshot(), inserted);
}

TEST_F(ArrangementUpdate, OrdersOfRemovedLinesAndOfLinesNoLongerRequiredAreDeleted) {
  const struct {
    const char* name;
    std::function<void(ClientSlip&)> change;
  } cases[] = {
      {"line removed",
       [](ClientSlip& slip) {
         slip.lines->SetAbsolutePosition(2);
         slip.lines->Delete();
       }},
      {"required quantity set to 0",
       [](ClientSlip& slip) { SetLine(slip, 2, "HanTehaidSuryo2", Cy("0")); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(Count("NJuch"), 2);
    ASSERT_EQ(Update(c.change), com::S_OK) << LastError();
    // The ordered line's order stays; the line from stock has none left, nor its order line.
    EXPECT_EQ(Count("NJuch"), 1);
    EXPECT_EQ(Count("NJuch", "NJuchDenno = 7001"), 1);
    EXPECT_EQ(Count("NJucd"), 1);
    // The next case starts from a fresh slip again.
    ASSERT_EQ(Wrap()->DeleteDenpyo(id_, kKind, kProgram, 0, "", 0), com::S_OK);
    id_ = InsertThroughFront(StandardSlip());
  }
}

TEST_F(ArrangementUpdate, AnOrderKeepsItsOwnDateUnlessTheSlipsDateMoves) {
  // The second order was moved on its own to a day of its own.
  Execute("UPDATE NJuch SET NJuchYmd1 = 20240512 WHERE NJuchID = 2");
  ASSERT_EQ(Update([](ClientSlip& slip) { SetHeader(slip, "HanTehaiYmd2", I4(20240601)); }),
            com::S_OK)
      << LastError();
  EXPECT_EQ(Rows("NJuch", "NJuchID")[0].substr(0, 20), "1|85|0|3|20240510|20");
  EXPECT_EQ(Value("SELECT NJuchYmd1 FROM NJuch WHERE NJuchID = 2").ToI4(), 20240512);

  ASSERT_EQ(Update([](ClientSlip& slip) { SetHeader(slip, "HanTehaiYmd1", I4(20240515)); }),
            com::S_OK)
      << LastError();
  EXPECT_EQ(Count("NJuch", "NJuchYmd1 = 20240515"), 2);
  EXPECT_EQ(Value("SELECT HanTehaiYmd1 FROM HanTehai").ToI4(), 20240515);
}

TEST_F(ArrangementUpdate, ANewOrderLineTakesTheTaxRateOfItsOwnOrdersDate) {
  // The orders lie on both sides of the rate change of 2019-10-01; each line's product is
  // changed, so each order line is made anew, at its own order's date.
  Execute("UPDATE CompLast SET CompLastStartDate = 20190401");
  Execute("UPDATE NJuch SET NJuchYmd1 = 20190930 WHERE NJuchID = 1");
  Execute("UPDATE NJuch SET NJuchYmd1 = 20191001 WHERE NJuchID = 2");
  ASSERT_EQ(Update([](ClientSlip& slip) {
              SetLine(slip, 1, "HanTehaidNSmsmOldID", I4(601));
              SetLine(slip, 2, "HanTehaidNSmsmOldID", I4(601));
            }),
            com::S_OK)
      << LastError();
  EXPECT_EQ(OrderLine(1, "NJucdTaxRate"), "0.08");
  EXPECT_EQ(OrderLine(2, "NJucdTaxRate"), "0.1");
  EXPECT_EQ(OrderLine(1, "NJucdNSmsmOldID"), "601");
}

TEST_F(ArrangementUpdate, RefusalsLeaveEveryTableAsItWas) {
  booksSetByHand_ = true;  // orders approved and received by hand
  Insert("Employee", {{"EmployeeID", I4(2)},
                      {"EmployeeOldID", I4(2)},
                      {"EmployeeRealStartDate", I4(20200101)},
                      {"EmployeeRealEndDate", I4(kOpen)}});
  Insert("Soshiki", {{"SoshikiID", I4(2)},
                     {"SoshikiOldID", I4(102)},
                     {"SoshikiRealStartDate", I4(20200101)},
                     {"SoshikiRealEndDate", I4(kOpen)}});
  // A second slip, whose order the first slip's lines must not name.
  ASSERT_EQ(InsertThroughFront(StandardSlip()), 2);
  const struct {
    const char* name;
    std::function<void(ClientSlip&)> change;
    HRESULT hr;
    const char* text;
    std::function<void()> prepare = nullptr;
  } cases[] = {
      {"number changed", [](ClientSlip& s) { SetHeader(s, "HanTehaiDenno", I4(9)); },
       HANTEHAI_E_HEAD_INFO, "更新時に手配番号の変更はできません。"},
      {"quantity to make changed", [](ClientSlip& s) { SetHeader(s, "HanTehaiSuryo", Cy("11")); },
       HANTEHAI_E_HEAD_INFO, "更新時に製作数の変更はできません。"},
      {"person in charge changed", [](ClientSlip& s) { SetHeader(s, "HanTehaiTanOldID", I4(2)); },
       HANTEHAI_E_HEAD_INFO, "更新時に担当者の変更はできません。"},
      {"department changed", [](ClientSlip& s) { SetHeader(s, "HanTehaiBmnOldID", I4(102)); },
       HANTEHAI_E_HEAD_INFO, "更新時に部門の変更はできません。"},
      {"ordered without an order number",
       [](ClientSlip& s) { SetLine(s, 1, "HanTehaidDenno", I4(0)); }, HANTEHAI_E_DITL_INFO,
       "注文番号が入力されていません。"},
      {"a line without an order", [](ClientSlip& s) { Append(*s.lines, Line("3", "3", 7002)); },
       HANTEHAI_E_DITL_INFO, "注文伝票の登録・更新に失敗しました。"},
      {"another slip's order", [](ClientSlip& s) { SetLine(s, 2, "HanTehaidNJuchID", I4(4)); },
       HANTEHAI_E_DITL_INFO, "注文伝票の登録・更新に失敗しました。"},
      {"one order named twice", [](ClientSlip& s) { SetLine(s, 2, "HanTehaidNJuchID", I4(1)); },
       HANTEHAI_E_DITL_INFO, "注文伝票の登録・更新に失敗しました。"},
      {"an order approved", [](ClientSlip&) {}, HANTEHAI_E_DITL_INFO,
       "一括発注伝票で承認されているものがあるので更新できません。",
       [] { Execute("UPDATE NJuch SET NJuchCheckDate = 20240515 WHERE NJuchID = 2"); }},
      {"below what was received", [](ClientSlip& s) { SetLine(s, 1, "HanTehaidSuryo", Cy("7")); },
       HANTEHAI_E_DITL_INFO, "数量を入荷累計よりも少なくできません。",
       [] {
         Execute("UPDATE NJuch SET NJuchCheckDate = 0");
         Execute("UPDATE NJucd SET NJucdRuikei = 80000 WHERE NJucdNHedID = 1");
       }},
      {"the slip deleted meanwhile", [](ClientSlip&) {}, HANTEHAI_E_RSCOUNT,
       "一括手配情報の取得に失敗しました。",
       [] { Execute("DELETE FROM HanTehai WHERE HanTehaiID = 1"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ReadSlip read = ReadBack(id_);
    ASSERT_EQ(read.hr, com::S_OK);
    if (c.prepare)
      c.prepare();
    const auto before = Snapshot();
    ClientSlip slip = ForUpdate(read);
    c.change(slip);
    slip.header->MoveFirst();
    slip.lines->MoveFirst();
    EXPECT_EQ(
        Wrap()->UpdateDenpyo(id_, kKind, slip.header.get(), slip.lines.get(), kProgram, 0, ""),
        c.hr);
    EXPECT_EQ(LastError(), c.text);
    EXPECT_EQ(Snapshot(), before);
  }
}

TEST_F(ArrangementUpdate, AnOrderAtWhatWasReceivedIsRewritten) {
  booksSetByHand_ = true;  // received by hand
  Execute("UPDATE NJucd SET NJucdRuikei = 80000 WHERE NJucdNHedID = 1");
  ASSERT_EQ(Update([](ClientSlip& s) { SetLine(s, 1, "HanTehaidSuryo", Cy("8")); }), com::S_OK)
      << LastError();
  EXPECT_EQ(OrderLine(1, "NJucdSuryo"), "8");
  EXPECT_EQ(OrderLine(1, "NJucdRuikei"), "8");
}

TEST_F(ArrangementUpdate, AStoredOrdersTextsOfTheirColumnsFullWidthAreKept) {
  // Texts the order slip screen may store at their columns' full width, which a rewritten order
  // keeps as they are.
  const struct {
    const char* table;
    const char* column;
    size_t width;
  } cases[] = {
      {"NJuch", "NJuchTanmei", 30}, {"NJuch", "NJuchTekmei", 38},      {"NJuch", "NJuchChar1", 65},
      {"NJucd", "NJucdBiko", 24},   {"NJucd", "NJucdFusenString", 32},
  };
  for (const auto& c : cases) {
    const std::string key = std::string(c.table) == "NJuch" ? "NJuchID" : "NJucdNHedID";
    Execute(std::string("UPDATE ") + c.table + " SET " + c.column + " = '" +
            std::string(c.width, 'x') + "' WHERE " + key + " = 1");
  }
  ASSERT_EQ(Update([](ClientSlip&) {}), com::S_OK) << LastError();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.column);
    const std::string key = std::string(c.table) == "NJuch" ? "NJuchID" : "NJucdNHedID";
    EXPECT_EQ(Shown(Value(std::string("SELECT ") + c.column + " FROM " + c.table + " WHERE " + key +
                          " = 1")),
              std::string(c.width, 'x'));
  }
}

// An update raced by another call committed while it asks for its program lock (which may give
// its transaction up): the slip deleted or changed meanwhile is not written back, its purchase
// orders are not made again, and the books add up (the fixture's tear-down checks them).
TEST_F(ArrangementUpdate, ACallCommittedWhileAnUpdateAsksForItsProgramLockIsNotUndone) {
  const auto change = [](ClientSlip& slip) { SetLine(slip, 1, "HanTehaidSuryo", Cy("12")); };
  const struct {
    const char* name;
    std::function<HRESULT()> competitor;
    int32_t slips;  // arrangement slips stored after both
    bool updated;   // the update went through
  } cases[] = {
      {"raced by the slip's delete",
       [this] { return Wrap()->DeleteDenpyo(id_, kKind, kProgram, 0, "", 0); }, 0, false},
      {"raced by another update", [&] { return Update(change); }, 1, true},
  };
  nuvo_test::LockRace locks;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    locks.Disarm();
    if (Count("HanTehai") == 0)
      id_ = InsertThroughFront(StandardSlip());
    const ClientSlip slip = Changed(change);
    std::optional<HRESULT> competed;
    locks.Arm([&] { competed = c.competitor(); });
    const HRESULT hr = Send(slip);
    EXPECT_TRUE(locks.Asked());
    locks.Disarm();
    if (competed) {
      EXPECT_EQ(com::SUCCEEDED(hr), c.updated) << std::hex << hr;
      EXPECT_EQ(*competed, com::S_OK) << LastError();
    }
    EXPECT_EQ(Count("HanTehai"), c.slips);
    EXPECT_EQ(BookDifferences(), "");
  }
}

// A delete raced by an update that drops one of the slip's purchase orders, committed after the
// delete has begun to read and before it reads the slip to delete it (the delete asks for no
// program lock): the delete takes the slip as it then stands and deletes it with every purchase
// order it still has, none left behind and none asked for twice.
TEST_F(ArrangementUpdate, ADeleteRacedByAnUpdateDroppingAnOrderDeletesTheSlipAsItStands) {
  nuvo_test::ReadRace reads(components::kClsidArrangementTableComponent, database::kTableHanTehai);
  ASSERT_EQ(Count("NJuch"), 2);
  const ClientSlip dropped =
      Changed([](ClientSlip& slip) { SetLine(slip, 2, "HanTehaidSuryo2", Cy("0")); });
  std::optional<HRESULT> competed;
  reads.Arm([&] { competed = Send(dropped); });
  const HRESULT hr = Wrap()->DeleteDenpyo(id_, kKind, kProgram, 0, "", 0);
  EXPECT_TRUE(reads.Asked());
  reads.Disarm();
  EXPECT_EQ(hr, com::S_OK) << LastError();
  if (competed) {
    EXPECT_EQ(*competed, com::S_OK);
  }
  EXPECT_EQ(Count("HanTehai"), 0);
  EXPECT_EQ(Count("NJuch"), 0);
  EXPECT_EQ(Count("NJucd"), 0);
}

}  // namespace
