// Approving shipment slips and withdrawing approvals: under approval mode 1 the slip becomes
// reflected and books its order lines and stock, the withdrawal takes them out again; under mode
// 0 only the stamp moves; refusals answer in the business result and change nothing; nobody
// approves in another user's name.
#include <gtest/gtest.h>

#include <string>

#include "RoadsFixture.h"
#include "platform/resource/MessageCatalogue.h"
#include "support/SiteUser.h"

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

class ShipmentApproval : public nsyk_test::RoadsTest {
 protected:
  void SetUp() override {
    RoadsTest::SetUp();
    nuvo_test::AddSiteUser("suzuki");
    nuvo_test::AddSiteUser("sato");
    Grant(7);  // tanaka and sato; suzuki has no right
    // Sato gets the same rights as tanaka so that a refusal in sato's name can only come from the
    // name not being the caller's, while suzuki's comes from the absent right.
    Insert("UserAuthority", {{"UserAuthorityUserID", Text("sato")},
                             {"UserAuthorityProgram", I4(14)},
                             {"UserAuthorityRights", I4(7)}});
    InsertOrder();
    InsertOrderLine(901, 0);
  }
  static void Mode(int mode) {
    Execute("UPDATE CompLast SET CompLastDenApproveModeSyukka = " + std::to_string(mode));
  }
  int32_t Ship(const char* quantity, int16_t instruction = 2) {
    // The instruction decides what approval later does to the order line: 2 leaves the ordered
    // quantity at 10 when 4 are shipped, 3 brings it down to the 4 and finishes the line.
    ado::RecordsetPtr header, lines;
    ShipFromOrder(header, lines, quantity, 901, instruction);
    HRESULT hr = com::E_FAIL;
    const int32_t id = InsertSlip(*header, *lines, &hr);
    EXPECT_TRUE(com::SUCCEEDED(hr)) << LastError();
    return id;
  }
  // "hr|HResult|Message" of the approval (or withdrawal) in `user`'s name.
  static std::string Approve(int32_t id, bool approve, const char* user = "tanaka",
                             double updateTime = 0.0) {
    // Flags travel as -1 and 0. The default time of 0.0 goes through on a slip just stored, while
    // a time that does not match the slip, such as 45000.5, is refused as out of date.
    com::IDispatch* result = nullptr;
    const HRESULT hr =
        Regist()->ApproveDenpyo("", 25, approve ? -1 : 0, id, com::Variant::Date(updateTime), user,
                                "PC", kProgram, 0, &result);
    std::string answer = std::to_string(hr);
    // A call that fails outright hands back no result, so its answer has two fields, the code and
    // the last error. A business refusal has three and starts with 0, because the call itself
    // succeeded.
    if (result == nullptr)
      return answer + "|" + LastError();
    // Attach takes over the reference the call handed out, so the recordset is released when this
    // function returns.
    const ado::RecordsetPtr rows = ado::RecordsetPtr::Attach(static_cast<ado::Recordset*>(result));
    rows->MoveFirst();
    return answer + "|" + rows->GetValue("HResult").ToText() + "|" +
           rows->GetValue("Message").ToText();
  }
  static std::string Done(bool approve) {
    return "0|0|" + nvoresource::MessageText(approve ? 5893 : 5894);
  }
  // One row each for the slip, its order line and the stock. Booking 4 of 10 turns "0|0" into
  // "4|0" on the order line and "0|10" into "-4|6" in the stock.
  static std::string State(int32_t id) {
    return Query(
               "SELECT NSykhConditionClass, NSykhCheckDate, NSykhCheckUserID FROM NSykh WHERE "
               "NSykhID = " +
               std::to_string(id)) +
           Query("SELECT NJucdHaraiRuikei, NJucdSumiFlg FROM NJucd WHERE NJucdID = 901") +
           Query("SELECT NZmsZai, NZmsJzan FROM NZms");
  }
};

TEST_F(ShipmentApproval, UnderModeOneApprovalBooksTheSlipAndTheWithdrawalTakesItOut) {
  Mode(1);
  // The snapshot is taken after the mode is set, as every table is compared at the end and the
  // changed setting would otherwise show up as a difference.
  const nuvo_test::TableSnapshot before = Snapshot();
  const int32_t id = Ship("4");
  EXPECT_EQ(State(id), "0|0|\n0|0\n0|10\n");
  EXPECT_EQ(Approve(id, true), Done(true));
  EXPECT_EQ(State(id), "1|20240601|tanaka\n4|0\n-4|6\n");
  EXPECT_EQ(BookDifferences(), "");
  // The withdrawal has to come before the deletion: DeleteSlip refuses an approved slip unless the
  // caller waives that check.
  EXPECT_EQ(Approve(id, false), Done(false));
  EXPECT_EQ(State(id), "0|0|\n0|0\n0|10\n");
  EXPECT_EQ(BookDifferences(), "");
  ASSERT_EQ(DeleteSlip(id), com::S_OK) << LastError();
  EXPECT_EQ(Changes(before), "");
}

TEST_F(ShipmentApproval, UnderModeZeroOnlyTheStampMoves) {
  // No mode is set, so the slip is reflected and booked as soon as it is inserted. Approval then
  // adds only date and user, and the withdrawal clears them to 0 and empty while the condition
  // class stays 1.
  const int32_t id = Ship("4");
  const std::string booked = "1|0|\n4|0\n-4|6\n";
  EXPECT_EQ(State(id), booked);
  EXPECT_EQ(Approve(id, true), Done(true));
  EXPECT_EQ(State(id), "1|20240601|tanaka\n4|0\n-4|6\n");
  EXPECT_EQ(Approve(id, false), Done(false));
  EXPECT_EQ(State(id), booked);
  EXPECT_EQ(BookDifferences(), "");
}

TEST_F(ShipmentApproval, RefusalsAnswerInTheBusinessResultAndChangeNothing) {
  Mode(1);
  const int32_t id = Ship("4");
  const nuvo_test::TableSnapshot stored = Snapshot();
  const std::string noRight = "0|-2147220983|伝票を承認(承認解除)する権限がありません。";
  EXPECT_EQ(Approve(id, true, "suzuki"), noRight);  // no right
  EXPECT_EQ(Approve(id, true, "sato"), noRight);    // another user's name
  // The slip was never approved, so there is nothing to withdraw.
  EXPECT_EQ(Approve(id, false), "0|-2147220989|伝票は既に承認解除されています。");
  EXPECT_EQ(Approve(id, true, "tanaka", 45000.5),
            "0|-2147220989|伝票の状態が最新ではないので承認(承認解除)できません。\n"
            "最新の伝票を取得しなおしてください。");
  // An unknown user fails the call itself, unlike the refusals above, so no business result comes
  // back.
  EXPECT_EQ(Approve(id, true, "nobody"), "-2147220985|ユーザーの取得に失敗しました。");
  // A slip id that does not exist is answered like a slip changed by somebody else.
  EXPECT_EQ(Approve(999, true), "0|-2147220989|" + std::string(kTextSlipChanged));
  EXPECT_EQ(Changes(stored), "");
}

TEST_F(ShipmentApproval, AWithdrawalUnderModeOneKeepsASlipThatSalesSlipsWereMadeFrom) {
  Mode(1);
  const int32_t id = Ship("4");
  ASSERT_EQ(Approve(id, true), Done(true));
  // Four slips are needed to see the list cut: three numbers are named and the mark after them
  // stands for the fourth. That one is unreflected, so it counts as well as the reflected ones.
  for (int number : {11, 12, 13, 14})
    Insert("NDfh", {{"NDfhID", I4(700 + number)},
                    {"NDfhDkbn", I2(50)},
                    {"NDfhDenno", I4(number)},
                    {"NDfhNSykhID", I4(id)},
                    {"NDfhConditionClass", I2(number == 14 ? 0 : 1)}});
  const nuvo_test::TableSnapshot stored = Snapshot();
  EXPECT_EQ(Approve(id, false),
            "0|-2147220989|売上伝票が作成されている伝票を未反映伝票へ変更する承認解除はできません。"
            "\n売上伝票番号:11,12,13,…");
  EXPECT_EQ(Changes(stored), "");
}

TEST_F(ShipmentApproval, AnApprovedOrderKeepsItsQuantities) {
  Mode(1);
  const int32_t id = Ship("4", 3);  // the order quantity would follow what was delivered
  // The order is approved only after the slip is stored. Under mode 1 the insert has booked
  // nothing yet, so the clash with the order first appears when the slip is approved.
  Execute("UPDATE NJuch SET NJuchCheckDate = 20240502");
  const nuvo_test::TableSnapshot stored = Snapshot();
  EXPECT_EQ(Approve(id, true),
            "0|-2147220988|承認済み受注伝票において販売出荷伝票から明細の更新・削除はできません。");
  EXPECT_EQ(Changes(stored), "");
  // Clearing the date lets the very same approval through, which shows the order's own approval
  // was the only obstacle.
  Execute("UPDATE NJuch SET NJuchCheckDate = 0");
  EXPECT_EQ(Approve(id, true), Done(true));
  EXPECT_EQ(
      Query("SELECT NJucdSuryo, NJucdHaraiRuikei, NJucdSumiFlg FROM NJucd WHERE NJucdID = 901"),
      "4|4|1\n");
  EXPECT_EQ(BookDifferences(), "");
}

}  // namespace
