// Inserting and deleting sales-side slips through the registering class as a client calls it, on
// the sample company with the monthly totals server registered: every slip kind written with its
// effects and taken back whole by its delete, the refusals of both roads, and a failure at any
// step of either leaving the database exactly as it was.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SlipSavingFixture.h"
#include "server/sales/regist/NDfRegistDelete.h"

namespace {

using namespace ndfregist_test;

// Drives whole slips through the insert and delete methods and judges them by text dumps of the
// database taken before and after: Stock and Totals for the effects, Snapshot for a full round
// trip, Tables for calls that must change nothing. The recordset an insert hands back is the key
// to the rest of a test, since its id finds the stored rows and Delete takes it as its argument.
// Refusals are provoked by bad slips or by closing dates set in CompLast, and failures by
// FailingFrom, which makes the creation of a chosen component fail.
TEST_F(SlipInsertDelete, InsertThenDeleteOfEveryKindLeavesEveryTableAsBefore) {
  for (const KindCase& c : Kinds()) {
    SCOPED_TRACE(c.name);
    // The first round makes the stock and monthly rows the slip touches, which stay (at zero)
    // as such rows do; from then on a round leaves every table as it found it.
    for (int round = 0; round < 2; ++round) {
      SCOPED_TRACE(round);
      const std::string before = Snapshot();
      const std::string stock = Stock();
      const std::string totals = Totals();
      const int32_t liveSlips = LiveSlips();
      const ado::RecordsetPtr written = Insert(c.kind, c.make());
      ASSERT_TRUE(written);
      // One insert can make more than one live slip, so the expected growth is given per kind.
      EXPECT_EQ(LiveSlips(), liveSlips + c.slipsMade);
      const std::string id = std::to_string(written->GetValue("NDfhID").ToI4());
      EXPECT_EQ(Value("SELECT NDfhConditionClass FROM NDfh WHERE NDfhID = " + id).ToI4(), 1);
      // The stored count can differ from the number of lines sent: a transfer writes a row of kind
      // 71 and one of kind 72 for each of its lines.
      EXPECT_EQ(Value("SELECT COUNT(*) FROM NDf WHERE NDfNHedID = " + id).ToI4(), c.storedLines);
      // Sales, purchase, payment and deposit slips get their journal slip.
      const bool journal = c.kind == 10 || c.kind == 20 || c.kind == 50 || c.kind == 60;
      const int32_t journalId = written->GetValue("NDfhDfhID").ToI4();
      EXPECT_EQ(journalId != 0, journal);
      if (journal) {
        EXPECT_EQ(
            Value("SELECT DfhConditionClass FROM Dfh WHERE DfhID = " + std::to_string(journalId))
                .ToI4(),
            1);
      }
      // Compares two truth values, so a kind that should leave the stock alone fails as well if it
      // moves it.
      EXPECT_EQ(Stock() != stock, c.movesStock);
      EXPECT_EQ(Totals() != totals, c.movesTotals);

      ASSERT_EQ(Delete(*written, c.kind), com::S_OK) << LastError();
      EXPECT_EQ(Value("SELECT NDfhConditionClass FROM NDfh WHERE NDfhID = " + id).ToI4(), 9);
      EXPECT_EQ(
          Value("SELECT COUNT(*) FROM NDf WHERE NDfNHedID = " + id + " AND NDfConditionClass <> 9")
              .ToI4(),
          0);
      // Holds in the first round too, although that round may have created stock rows. Stock
      // therefore has to pass over rows that stand at zero.
      EXPECT_EQ(Stock(), stock);
      if (round == 1) {
        // The retired slip and its lines are still stored with class 9, so the dumps can match
        // only because Snapshot leaves such rows out.
        EXPECT_EQ(Snapshot(), before);
      }
    }
  }
}

// A slip numbered from its series as the call's last write (on PostgreSQL with the commit):
// the header handed back carries the number stored, and the next slip takes the next number.
TEST_F(SlipInsertDelete, SeriesNumberTakenLastIsTheOneHandedBackAndStored) {
  int32_t previous = 0;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    // Number 0 asks the server to take the next one from the series.
    const ClientSlip slip = Slip(50, sample::kCustomerOsaka, 2, {{"NDfhDenno", L(0)}});
    com::IDispatch* out = nullptr;
    ASSERT_EQ(Regist()->InsertNDenpyo2(50, slip.header.get(), slip.lines.get(), 1, "PC1", "J6360",
                                       0, "", &out),
              com::S_OK)
        << LastError();
    ASSERT_NE(out, nullptr);
    // An interface returned through a COM out parameter carries a reference that the caller must
    // release; Adopt is given the raw pointer so that the smart pointer can hold it from here on.
    const ado::RecordsetPtr written = Adopt(out);
    const int32_t number = written->GetValue("NDfhDenno").ToI4();
    EXPECT_GT(number, 0);
    // The sample's starting number is not assumed: the first round just needs a positive number,
    // and the second must be exactly one higher.
    if (round > 0) {
      EXPECT_EQ(number, previous + 1);
    }
    const std::string id = std::to_string(written->GetValue("NDfhID").ToI4());
    EXPECT_EQ(Value("SELECT NDfhDenno FROM NDfh WHERE NDfhID = " + id).ToI4(), number);
    EXPECT_EQ(Value("SELECT NDenNumber FROM NDen WHERE NDenDkbn = 50").ToI4(), number);
    previous = number;
  }
}

}  // namespace

TEST_F(SlipInsertDelete, RefusedInsertWritesNothingAndHandsNoHeaderBack) {
  // Sets the date after Slip has built the header, so one helper serves the closing date, company
  // start and arrival cases. `more` carries further header columns.
  const auto dated = [](int32_t date, Values more = {}) {
    ClientSlip slip = Slip(50, sample::kCustomerOsaka, 1, more);
    slip.header->SetValue("NDfhYmd1", L(date));
    slip.header->Update();
    return slip;
  };
  const auto noLines = [] {
    ClientSlip slip = Slip(50, sample::kCustomerOsaka);
    slip.lines = NewLines();
    return slip;
  };
  struct Case {
    const char* name;
    std::function<ClientSlip()> make;
    com::HRESULT hr;
    std::string text;
  };
  // Several causes share a result code, so the message text is compared as well. The date cases
  // sit exactly on the limit: with the closing date at 20240510, a slip of 20240510 is already
  // refused, and an arrival on 20240509 is one day too early for a sale on 20240510.
  const std::vector<Case> cases = {
      {"no header row",
       [] {
         return ClientSlip{NewLines(), NewLines()};
       },
       nuvndfregist::NDFREG_E_RSCOUNT, "レコードセットにレコードがありません。"},
      {"no line", noLines, nuvndfregist::NDFREG_E_RSCOUNT,
       "レコードセットにレコードがありません。"},
      {"every line an order line it does not take over",
       [] {
         // The recordset does hold two lines, but both belong to an order and have NDfSiji 0, so
         // none is left to save. The code is the same as for an empty recordset, the text is not.
         return Slip(50, sample::kCustomerOsaka, 2, {{"NDfhNJuchID", L(77)}},
                     {{"NDfNJucdID", L(78)}, {"NDfSiji", S(0)}});
       },
       nuvndfregist::NDFREG_E_RSCOUNT, "登録する明細がありません。"},
      {"on the closing date",
       [&] {
         Execute("UPDATE CompLast SET CompLastDenCloseDateUri = 20240510");
         return dated(20240510);
       },
       nuvndfregist::NDFREG_E_INVALID_DATE, "伝票日付が伝票締切日以前の日付です。"},
      {"before the company's start", [&] { return dated(20231231); },
       nuvndfregist::NDFREG_E_INVALID_DATE, "伝票日付が過去領域を指しています。"},
      {"arriving before it is sold",
       [&] {
         return dated(20240510, {{"NDfhYmd3", L(20240509)}});
       },
       nuvndfregist::NDFREG_E_INVALID_DATE, "売上日より前の着荷日の設定はできません。"},
      {"on the journal closing date",
       [&] {
         Execute("UPDATE CompLast SET CompLastSiwakeCloseDate = 20240510");
         return dated(20240510);
       },
       nuvndfregist::NDFREG_E_INVALID_SIWAKE_DATE, "伝票日付が仕訳締切日以前を指しています。"},
      {"a customer that does not exist", [] { return Slip(50, 999999); },
       nuvndfregist::NDFREG_E_MST_NOT_EXIST, "存在しないマスターが入力されました。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string before = Tables();
    com::HRESULT hr = com::S_OK;
    const ado::RecordsetPtr written = Insert(50, c.make(), &hr);
    EXPECT_EQ(hr, c.hr);
    EXPECT_EQ(LastError(), c.text);
    EXPECT_FALSE(written);
    // Some cases change CompLast inside make(), which runs after `before` was taken. The dates
    // must be back at 0 before the tables are compared, and also so that the next case does not
    // trip over them.
    Execute("UPDATE CompLast SET CompLastDenCloseDateUri = 0, CompLastSiwakeCloseDate = 0");
    EXPECT_EQ(Tables(), before);
  }

  // The method's own arguments: no place for the header, and an object that is no recordset.
  const ClientSlip slip = Slip(50, sample::kCustomerOsaka);
  EXPECT_EQ(
      Regist()->InsertNDenpyo(50, slip.header.get(), slip.lines.get(), 0, "J6360", 0, "", nullptr),
      com::E_POINTER);
  com::IDispatch* out = nullptr;
  com::ComPtr<INUVONDfRegist> regist = Regist();
  // The registering object itself stands in for the lines: it is a valid IDispatch but no
  // recordset, and it is refused with a code of its own class, with no header handed back.
  EXPECT_EQ(regist->InsertNDenpyo(50, slip.header.get(), regist.As<com::IDispatch>().get(), 0,
                                  "J6360", 0, "", &out),
            nuvndfregist::NDFREG_E_RSCOUNT);
  EXPECT_EQ(out, nullptr);
}

TEST_F(SlipInsertDelete, DeleteRefusesWhatItMustNotTakeBackAndChangesNothing) {
  const ado::RecordsetPtr sales = Insert(50, Slip(50, sample::kCustomerOsaka));
  ASSERT_TRUE(sales);
  const int32_t id = sales->GetValue("NDfhID").ToI4();
  const ado::RecordsetPtr approved = Insert(50, Slip(50, sample::kCustomerOsaka));
  ASSERT_TRUE(approved);
  Execute("UPDATE NDfh SET NDfhCheckDate = 20240511, NDfhCheckUserID = 'admin' WHERE NDfhID = ?",
          {approved->GetValue("NDfhID")});
  // A deposit slip made by offsetting a payment: an offset line and no partner of its own.
  const ado::RecordsetPtr offset = Insert(60, Settlement(60, sample::kCustomerOsaka));
  ASSERT_TRUE(offset);
  // An ordinary deposit is turned into the refused kind by giving its lines class 4, without
  // having to save a payment with an offset line first.
  Execute("UPDATE NDf SET NDfKu = 4 WHERE NDfNHedID = ?", {offset->GetValue("NDfhID")});
  const ado::RecordsetPtr deleted = Insert(50, Slip(50, sample::kCustomerOsaka));
  ASSERT_TRUE(deleted);
  ASSERT_EQ(Delete(*deleted, 50), com::S_OK) << LastError();

  struct Case {
    const char* name;
    std::function<com::HRESULT(INUVONDfRegist&)> call;
    com::HRESULT hr;
    std::string text;
  };
  // The last argument of DeleteNDenpyo selects the kind of delete: 0 asks for a physical one and
  // is refused, -1 is the usual one. The second argument is the journal slip's id, and 12345 does
  // not match the one stored for the slip. That mismatch, a wrong kind, an unknown id and a slip
  // already deleted all give the same code and text.
  const std::vector<Case> cases = {
      {"a physical delete",
       [&](INUVONDfRegist& r) { return r.DeleteNDenpyo(id, 0, 50, 1, "J6360", 0, "", 0); },
       nuvndfregist::NDFREG_E_DELETE_PARAM, "伝票をテ－ブルから物理的に削除することはできません。"},
      {"no such slip",
       [&](INUVONDfRegist& r) { return r.DeleteNDenpyo(id + 1000, 0, 50, 1, "J6360", 0, "", -1); },
       nuvndfregist::NDFREG_E_HEAD_INFO, "対象の伝票は既に修正・削除されています。"},
      {"another kind's id",
       [&](INUVONDfRegist& r) { return r.DeleteNDenpyo(id, 0, 10, 1, "J6360", 0, "", -1); },
       nuvndfregist::NDFREG_E_HEAD_INFO, "対象の伝票は既に修正・削除されています。"},
      {"deleted already", [&](INUVONDfRegist&) { return Delete(*deleted, 50); },
       nuvndfregist::NDFREG_E_HEAD_INFO, "対象の伝票は既に修正・削除されています。"},
      {"a journal slip that is not the slip's",
       [&](INUVONDfRegist& r) { return r.DeleteNDenpyo(id, 12345, 50, 1, "J6360", 0, "", -1); },
       nuvndfregist::NDFREG_E_HEAD_INFO, "対象の伝票は既に修正・削除されています。"},
      {"approved", [&](INUVONDfRegist&) { return Delete(*approved, 50); },
       nuvndfregist::NDFREG_E_HEAD_INFO, "承認済みの伝票のため削除、修正はできません。"},
      {"made by offsetting a payment", [&](INUVONDfRegist&) { return Delete(*offset, 60); },
       nuvndfregist::NDFREG_E_DITL_INFO, "支払伝票の相殺で作成された入金伝票の削除はできません。"},
      {"on the journal closing date",
       [&](INUVONDfRegist&) {
         Execute("UPDATE CompLast SET CompLastSiwakeCloseDate = 20240510");
         return Delete(*sales, 50);
       },
       nuvndfregist::NDFREG_E_INVALID_SIWAKE_DATE, "伝票日付が仕訳締切日以前を指しています。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string before = Tables();
    EXPECT_EQ(c.call(*Regist()), c.hr);
    EXPECT_EQ(LastError(), c.text);
    // The closing date case sets this value after `before` was taken, so it has to be undone
    // before the comparison.
    Execute("UPDATE CompLast SET CompLastSiwakeCloseDate = 0");
    EXPECT_EQ(Tables(), before);
  }
  // The slip that the refused calls were aimed at can still be deleted normally, which also shows
  // that they left nothing that blocks it.
  EXPECT_EQ(Delete(*sales, 50), com::S_OK) << "nothing was left behind";
}

TEST_F(SlipInsertDelete, UnreflectedSlipMovesNothingAndItsDeleteRetiresItWithClassTen) {
  // Mode 1 makes a new sales slip wait for approval: it is stored with condition class 0 and
  // touches neither stock nor totals.
  Execute("UPDATE CompLast SET CompLastDenApproveModeUriage = 1");
  const std::string stock = Stock();
  const std::string totals = Totals();
  const ado::RecordsetPtr written = Insert(50, Slip(50, sample::kCustomerOsaka, 2));
  ASSERT_TRUE(written);
  EXPECT_EQ(written->GetValue("NDfhConditionClass").ToI4(), 0);
  EXPECT_EQ(Stock(), stock);
  EXPECT_EQ(Totals(), totals);
  const std::string id = std::to_string(written->GetValue("NDfhID").ToI4());
  // A slip already billed for has its bill's flag moved by the delete.
  Execute("UPDATE NDfh SET NDfhRequestFlg = 1 WHERE NDfhID = " + id);
  ASSERT_EQ(Delete(*written, 50), com::S_OK) << LastError();
  // The delete retires it with 10, where a reflected slip gets 9. The request flag goes from 1 to
  // 3, as in the {2, 50, 0, 1, 3} case of the request flag table.
  EXPECT_EQ(Rows("SELECT NDfhConditionClass, NDfhRequestFlg FROM NDfh WHERE NDfhID = " + id),
            "10|3|\n");
  EXPECT_EQ(Rows("SELECT DISTINCT NDfConditionClass FROM NDf WHERE NDfNHedID = " + id), "10|\n");
  EXPECT_EQ(Stock(), stock);
  EXPECT_EQ(Totals(), totals);
}

TEST_F(SlipInsertDelete, TransferWritesItsIssuingLinesAndMovesBothWarehouses) {
  const ado::RecordsetPtr written = Insert(70, Transfer());
  ASSERT_TRUE(written);
  const std::string id = std::to_string(written->GetValue("NDfhID").ToI4());
  // Each of the two lines moves 3 pieces from warehouse 101 to 102: the 71 rows carry +3 for the
  // receiving side, the 72 rows -3 for the issuing side. Added up this gives the stock of -6 and
  // +6 below.
  EXPECT_EQ(Rows("SELECT NDfDkbn, NDfEda, NDfNEmsSoOldID, NDfSuryo FROM NDf WHERE NDfNHedID = " +
                 id + " ORDER BY NDfDkbn, NDfEda"),
            "71|0|102|3|\n71|1|102|3|\n72|0|101|-3|\n72|1|101|-3|\n");
  EXPECT_EQ(Stock(), "3002|101|-6|\n3002|102|6|\n");
  ASSERT_EQ(Delete(*written, 70), com::S_OK) << LastError();
  EXPECT_EQ(Rows("SELECT DISTINCT NDfConditionClass FROM NDf WHERE NDfNHedID = " + id), "9|\n");
  EXPECT_EQ(Stock(), "");
}

TEST_F(SlipInsertDelete, RequestFlagOfAnUpdatedOrDeletedSlip) {
  struct Case {
    int16_t mode, kind, slipClass, flag, next;
  };
  // In mode 2 flags 1 and 2 of a sales slip become 3, while 0, 4 and 5 stay in the cases listed.
  // In mode 1 flags 1 and 2 become 2 for slip class 0, and a sales slip's 4 falls back to 0. Class
  // 3 sales slips go to 4 from 0 and from 2, but keep 7. Kinds 30 and 70 keep their flag.
  const Case cases[] = {
      {2, 50, 0, 0, 0}, {2, 50, 0, 1, 3}, {2, 50, 0, 2, 3}, {2, 10, 0, 4, 4}, {2, 60, 0, 5, 5},
      {1, 20, 0, 0, 0}, {1, 20, 0, 1, 2}, {1, 50, 0, 2, 2}, {1, 50, 0, 4, 0}, {1, 50, 3, 0, 4},
      {1, 50, 3, 2, 4}, {1, 50, 3, 7, 7}, {2, 30, 0, 1, 1}, {1, 70, 3, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " kind " << c.kind << " class "
                                      << c.slipClass << " flag " << c.flag);
    EXPECT_EQ(nuvndfregist::regist::NextRequestFlag(c.mode, c.kind, c.slipClass, c.flag), c.next);
  }
}

TEST_F(SlipInsertDelete, FailureAtAnyStepOfInsertOrDeleteLeavesTheDatabaseAsItWas) {
  struct Road {
    const char* name;
    int16_t kind;
    std::function<ClientSlip()> make;
  };
  const std::vector<Road> roads = {
      {"sales", 50, [] { return Slip(50, sample::kCustomerOsaka, 2); }},
      {"purchase", 10, [] { return Slip(10, sample::kSupplierHokkaido, 2); }},
      {"transfer", 70, [] { return Transfer(); }},
  };
  for (const Road& road : roads) {
    for (const WritingComponent& writer : Writers()) {
      SCOPED_TRACE(std::string(road.name) + ", " + writer.name);
      // The insert fails at the component's first creation, then at its second ... until it has
      // no later creation to fail at.
      ado::RecordsetPtr written;
      // The loop finds the number of creations by itself. If an insert creates the component
      // twice, it fails with failAt 1 and 2; with 3 the counter stops at 2, the insert succeeds
      // and the loop ends.
      for (int failAt = 1; !written; ++failAt) {
        SCOPED_TRACE(failAt);
        const std::string before = Tables();
        com::HRESULT hr = com::S_OK;
        {
          // The inner block ends the fault injection before the tables are read, so the comparison
          // runs with the component working again.
          FailingFrom failing(writer.module, writer.clsid, failAt);
          written = Insert(road.kind, road.make(), &hr);
          // Fewer creations than failAt means that the planned failure never happened, so the
          // insert must have succeeded.
          if (failing.asked() < failAt) {
            ASSERT_EQ(hr, com::S_OK) << LastError();
            break;
          }
        }
        EXPECT_TRUE(com::FAILED(hr));
        EXPECT_FALSE(written);
        EXPECT_EQ(Tables(), before);
        // Stops a run that would never end if every attempt kept reaching its failing creation.
        ASSERT_LT(failAt, 50);
      }
      ASSERT_TRUE(written);
      // The delete likewise.
      for (int failAt = 1;; ++failAt) {
        SCOPED_TRACE(failAt);
        const std::string before = Tables();
        FailingFrom failing(writer.module, writer.clsid, failAt);
        // The same slip can be tried again because a failed delete must leave it live; the attempt
        // that meets no failure finally retires it, and the next writer starts with a new slip.
        const com::HRESULT hr = Delete(*written, road.kind);
        if (failing.asked() < failAt) {
          ASSERT_EQ(hr, com::S_OK) << LastError();
          break;
        }
        EXPECT_TRUE(com::FAILED(hr));
        EXPECT_EQ(Tables(), before);
        ASSERT_LT(failAt, 50);
      }
    }
  }
}

TEST_F(SlipInsertDelete, PaymentLinesAreWrittenMoneyFirstTaxLast) {
  ClientSlip slip = Slip(20, sample::kSupplierHokkaido, 0);
  // Added in the reverse of the expected order, so the result cannot come out right by simply
  // keeping the client's order.
  for (const int16_t lineClass : {7, 3, 0}) {
    AddLine(*slip.lines, 20, 0,
            {{"NDfKu", S(lineClass)},
             {"NDfSuryo", M("0")},
             {"NDfTanka", M("0")},
             {"NDfKingaku", M("100")},
             {"NDfTaxCode", T("")}});
  }
  const ado::RecordsetPtr written = Insert(20, slip);
  ASSERT_TRUE(written);
  // Sorting by NDfID shows the order in which the lines were written, on the basis that ids are
  // handed out in ascending order.
  EXPECT_EQ(Rows("SELECT NDfKu FROM NDf WHERE NDfNHedID = " +
                 std::to_string(written->GetValue("NDfhID").ToI4()) + " ORDER BY NDfID"),
            "0|\n3|\n7|\n");
}
