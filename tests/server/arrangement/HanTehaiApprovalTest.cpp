// Deleting and approving arrangement slips through the front: a deletion takes the purchase
// orders with it; an approval stamps the caller on every purchase order and on the slip, its
// withdrawal clears them; every refusal hands its business result to the client and changes
// nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ArrangementFixture.h"

namespace {

using namespace hantehai_test;
using namespace nuvhantehai;
using com::HRESULT;

// Every test here starts from slip 1 with its two purchase orders, put in through the front by
// SetUp. The helpers read the current orders and update time back from the database and hand them
// to the approval call, as a client would.
class ArrangementApproval : public ArrangementTest {
 protected:
  void SetUp() override {
    ArrangementTest::SetUp();
    SetServerDword("TranRetryNum", 1);
    id_ = InsertThroughFront(StandardSlip());
    // The refusal cases name the slip by the literal 1 in Orders(1) and SlipTime(1) but approve
    // id_, so the two must agree. A fatal assertion stops the test before a different id could
    // make those cases fail for the wrong reason.
    ASSERT_EQ(id_, 1);
  }

  // The purchase orders as the client names them: kind, id and update time.
  static ado::RecordsetPtr Orders(int32_t slipId) {
    ado::RecordsetPtr orders = Layout("NJuch");
    database::Statement query = session().Prepare(
        "SELECT NJuchDkbn, NJuchID, NJuchUpdateTime FROM NJuch WHERE NJuchNMithID = " +
        std::to_string(slipId) + " ORDER BY NJuchID");
    while (query.Step()) {
      Append(*orders, {{"NJuchDkbn", query.Get(0)},
                       {"NJuchID", query.Get(1)},
                       {"NJuchUpdateTime", query.Get(2)}});
    }
    // A slip without orders gives an empty recordset, which has no first row to move to. Otherwise
    // the cursor goes back from the last appended row to the first.
    if (orders->RecordCount() > 0)
      orders->MoveFirst();
    return orders;
  }
  // Gives an empty Variant when the slip can't be read back, so a caller that needs a real time
  // must ask while the slip still exists.
  static com::Variant SlipTime(int32_t slipId) {
    const ReadSlip read = ReadBack(slipId);
    return read.header ? read.header->GetValue("HanTehaiUpdateTime") : com::Variant();
  }

  struct Answer {
    HRESULT hr;
    std::string result;  // "<HResult>|<Message>" of the business result, "" without one
  };
  // Approves with the flag -1 and withdraws with 0. The business result is read whatever the
  // HRESULT is, because a refusal returns a failing code and still fills in the result row.
  static Answer Approve(bool approve, int32_t slipId, const com::Variant& time,
                        ado::Recordset* orders, std::string_view user = "tanaka") {
    com::ComPtr<com::IDispatch> result;
    const HRESULT hr = Wrap()->ApproveDenpyo("", kKind, approve ? -1 : 0, slipId, time, orders,
                                             user, "PC1", kProgram, 0, result.put());
    // When the call hands back no recordset, the answer keeps its HRESULT and an empty result
    // text, which no expected "code|message" can match.
    const ado::RecordsetPtr row = ado::Recordset::FromVariant(com::Variant(result));
    if (!row)
      return {hr, ""};
    row->MoveFirst();
    return {hr, Shown(row->GetValue("HResult")) + "|" + Shown(row->GetValue("Message"))};
  }

  int32_t id_ = 0;
};

TEST_F(ArrangementApproval, ApprovalStampsTheCallerEverywhereAndItsWithdrawalUndoesIt) {
  const auto before = Snapshot();
  const Answer approved = Approve(true, id_, SlipTime(id_), Orders(id_).get());
  EXPECT_EQ(approved.hr, com::S_OK);
  EXPECT_EQ(approved.result, "0|承認しました。");
  EXPECT_EQ(Count("HanTehai", "HanTehaiCheckUserID = 'tanaka' AND HanTehaiCheckDate = 20240520"),
            1);
  EXPECT_EQ(Count("NJuch", "NJuchCheckUserID = 'tanaka' AND NJuchCheckDate = 20240520"), 2);
  // An approved slip reads with its orders approved, and may not be changed or deleted.
  EXPECT_EQ(ReadBack(id_).status & 8, 8);
  // The last argument is 0 here, and the approved slip is refused; the same call with -1 deletes
  // an approved slip in the tests further down.
  EXPECT_EQ(Wrap()->DeleteDenpyo(id_, kKind, kProgram, 0, "", 0), HANTEHAI_E_HEAD_INFO);
  EXPECT_EQ(LastError(), "伝票は既に承認されています。");

  // The slip's time and the orders are read again, not reused from the approval, so the withdrawal
  // names the rows as they stand after it.
  const Answer withdrawn = Approve(false, id_, SlipTime(id_), Orders(id_).get());
  EXPECT_EQ(withdrawn.hr, com::S_OK);
  EXPECT_EQ(withdrawn.result, "0|承認を解除しました。");
  EXPECT_EQ(Snapshot(), before);
}

// Zero passes as "no check" only as a number: the refusal cases show that a text in the same place
// is rejected as an invalid update time.
TEST_F(ArrangementApproval, AnUpdateTimeOfZeroSkipsTheFreshnessCheck) {
  EXPECT_EQ(Approve(true, id_, com::Variant(0.0), Orders(id_).get()).hr, com::S_OK);
}

TEST_F(ArrangementApproval, RefusalsAreHandedToTheClientAndChangeNothing) {
  // This user has to exist, so that the case in another user's name gets past the user lookup,
  // which stops "nobody", and is refused for the missing right instead.
  Insert("SysUser", {{"SysUserID", Text("suzuki")}, {"SysUserKey", I4(77)}});
  Insert("UserAuthority", {{"UserAuthorityUserID", Text("suzuki")},
                           {"UserAuthorityProgram", I4(0)},
                           {"UserAuthorityRights", I4(3)}});
  // Taking 1.0 off a date held as a double moves it back one day, which gives a well-formed time
  // that no longer matches the slip.
  const com::Variant stale(SlipTime(id_).ToR8() - 1.0);
  // Only the second order gets a wrong time and the first stays current, so the refusal comes from
  // the second alone. The snapshot comparison then proves that the first order was left unstamped
  // too.
  const auto staleSecondOrder = [] {
    ado::RecordsetPtr orders = Orders(1);
    orders->SetAbsolutePosition(2);
    orders->SetValue("NJuchUpdateTime", com::Variant(1.0));
    orders->Update();
    orders->MoveFirst();
    return orders;
  };
  // The order of the cases matters, because what a prepare step does lasts into the later ones.
  // The right lowered by Grant(27, 1) is restored by Grant(27, 3) in the next case, and the case
  // that empties HanTehai must stay last.
  const struct {
    const char* name;
    bool approve;
    std::function<ado::RecordsetPtr()> orders;
    std::function<com::Variant()> time;
    std::string_view user;
    // The same code appears again in the result text as a signed decimal: 0x80040203 is
    // -2147220989.
    HRESULT hr;
    std::string result;
    std::function<void()> prepare = nullptr;
  } cases[] = {
      {"no orders named", true, [] { return Layout("NJuch"); }, [&] { return SlipTime(1); },
       "tanaka", HANTEHAI_E_APPROVE,
       "-2147220723|資材発注伝票が存在しないので承認(承認解除)できません。"},
      {"an update time that is no time", true, [] { return Orders(1); },
       [] { return Text("2024-05-20"); }, "tanaka", HANTEHAI_E_APPROVE,
       "-2147220723|更新日付情報が不正です。"},
      {"a stale update time", true, [] { return Orders(1); }, [&] { return stale; }, "tanaka",
       HANTEHAI_E_APPROVE,
       "-2147220723|伝票の状態が最新ではないので承認(承認解除)できません。\n"
       "最新の伝票を取得しなおしてください。"},
      {"an order left out", true,
       [] {
         // Deletes the row from the client's recordset only; the database keeps both orders, so
         // the list names one of two.
         ado::RecordsetPtr orders = Orders(1);
         orders->MoveLast();
         orders->Delete();
         orders->MoveFirst();
         return orders;
       },
       [&] { return SlipTime(1); }, "tanaka", HANTEHAI_E_APPROVE,
       "-2147220723|伝票の状態が最新ではないので承認(承認解除)できません。\n"
       "最新の伝票を取得しなおしてください。"},
      {"withdrawing what is not approved", false, [] { return Orders(1); },
       [&] { return SlipTime(1); }, "tanaka", HANTEHAI_E_APPROVE,
       "-2147220723|伝票は既に承認解除されています。"},
      {"an unknown user", true, [] { return Orders(1); }, [&] { return SlipTime(1); }, "nobody",
       HANTEHAI_E_APPROVE, "-2147220723|ユーザーの取得に失敗しました。"},
      {"in another user's name", true, [] { return Orders(1); }, [&] { return SlipTime(1); },
       "suzuki", HANTEHAI_E_APPROVE_RIGHT,
       "-2147220722|伝票を承認(承認解除)する権限がありません。"},
      {"without the approval right", true, [] { return Orders(1); }, [&] { return SlipTime(1); },
       "tanaka", HANTEHAI_E_APPROVE_RIGHT, "-2147220722|伝票を承認(承認解除)する権限がありません。",
       [] { Grant(27, 1); }},
      {"the second order refused", true, staleSecondOrder, [&] { return SlipTime(1); }, "tanaka",
       static_cast<HRESULT>(0x80040203),
       "-2147220989|伝票の状態が最新ではないので承認(承認解除)できません。\n"
       "最新の伝票を取得しなおしてください。(資材注文伝票)",
       [] { Grant(27, 3); }},
      {"a deleted slip", true, [] { return Orders(1); }, [&] { return SlipTime(1); }, "tanaka",
       HANTEHAI_E_APPROVE, "-2147220723|対象の伝票は既に削除されています。",
       [] { Execute("DELETE FROM HanTehai"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Orders and time are fetched before the prepare step, since the deleted slip's time could not
    // be read afterwards.
    const ado::RecordsetPtr orders = c.orders();
    const com::Variant time = c.time();
    if (c.prepare)
      c.prepare();
    // Taken after the prepare step, so that its own changes don't count as changes made by the
    // refused call.
    const auto before = Snapshot();
    const Answer answer = Approve(c.approve, id_, time, orders.get(), c.user);
    EXPECT_EQ(answer.hr, c.hr);
    EXPECT_EQ(answer.result, c.result);
    EXPECT_EQ(Snapshot(), before);
  }
}

// When purchase orders await approval, an arrangement's orders count on the ordered backlog from
// their approval to its withdrawal; every step leaves the books adding up, and the deletion of the
// approved slip takes the backlog back to where it started.
TEST_F(ArrangementApproval, OrdersAwaitingApprovalCountFromTheSlipsApprovalToItsWithdrawal) {
  Execute("UPDATE CompLast SET CompLastDenApproveModeCyumon = 1");
  // The first slip's orders stand on the backlog already (approved at once, as mode 0 was).
  const auto backlog = [] {
    return Value("SELECT NZmsHzan FROM NZms WHERE NZmsNSmsmOldID = 501 AND NZmsNEmsSoOldID = 101")
        .ToCy();
  };
  // Read before the second slip goes in, so the differences below leave out what the first slip
  // already put on the backlog.
  const com::Currency before = backlog();
  const int32_t id = InsertThroughFront(StandardSlip());
  ASSERT_EQ(id, 2);
  EXPECT_EQ(BookDifferences(), "");
  // Each step starts from the state the one before it left. The first does nothing, because the
  // slip was inserted above, and checks that insertion alone adds 0. Approval then adds 15, and
  // withdrawal or deletion brings the difference back to 0.
  const struct {
    const char* step;
    std::function<void()> act;
    const char* added;  // the backlog of product 501 beyond where it started
  } steps[] = {
      {"inserted", [] {}, "0"},
      {"approved",
       [&] { EXPECT_EQ(Approve(true, id, SlipTime(id), Orders(id).get()).hr, com::S_OK); }, "15"},
      {"withdrawn",
       [&] { EXPECT_EQ(Approve(false, id, SlipTime(id), Orders(id).get()).hr, com::S_OK); }, "0"},
      {"approved again",
       [&] { EXPECT_EQ(Approve(true, id, SlipTime(id), Orders(id).get()).hr, com::S_OK); }, "15"},
      {"deleted approved",
       [&] { EXPECT_EQ(Wrap()->DeleteDenpyo(id, kKind, kProgram, 0, "", -1), com::S_OK); }, "0"},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.step);
    s.act();
    EXPECT_EQ(BookDifferences(), "");
    EXPECT_EQ((backlog() - before).ToText(), s.added);
  }
}

TEST_F(ArrangementApproval, DeletionTakesTheOrdersAndAnApprovedSlipOnlyWhenAsked) {
  // The dates are written straight into the tables with no approving user, so the date alone is
  // enough for the slip to count as approved.
  Execute("UPDATE HanTehai SET HanTehaiCheckDate = 20240520");
  Execute("UPDATE NJuch SET NJuchCheckDate = 20240520");
  const auto before = Snapshot();
  EXPECT_EQ(Wrap()->DeleteDenpyo(id_, kKind, kProgram, 0, "", 0), HANTEHAI_E_HEAD_INFO);
  EXPECT_EQ(LastError(), "伝票は既に承認されています。");
  EXPECT_EQ(Snapshot(), before);

  EXPECT_EQ(Wrap()->DeleteDenpyo(id_, kKind, kProgram, 0, "", -1), com::S_OK) << LastError();
  EXPECT_EQ(Count("HanTehai"), 0);
  EXPECT_EQ(Count("NJuch"), 0);
  EXPECT_EQ(Count("NJucd"), 0);

  // Deleting the same slip a second time fails on reading it, with a different code from the
  // refusal of an approved slip.
  EXPECT_EQ(Wrap()->DeleteDenpyo(id_, kKind, kProgram, 0, "", 0), HANTEHAI_E_RSCOUNT);
  EXPECT_EQ(LastError(), "一括手配情報の取得に失敗しました。");
}

}  // namespace
