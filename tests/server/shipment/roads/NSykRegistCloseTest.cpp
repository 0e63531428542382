// Cancelling the in-transit remainder of shipment slips and restoring it: the lines, header,
// order lines and stock after each, the round trip, the refusals in the business result, and
// the disposal slips named on restore.
#include <gtest/gtest.h>

#include <string>

#include "RoadsFixture.h"
#include "platform/resource/MessageCatalogue.h"
#include "server/sales/NDfRegistInterface.h"
#include "support/SiteUser.h"

namespace {

using com::HRESULT;
using nsyk_test::Changes;
using nsyk_test::Cy;
using nsyk_test::I2;
using nsyk_test::I4;
using nsyk_test::kSlipDate;
using nsyk_test::LastError;
using nsyk_test::Snapshot;
using nsyk_test::Text;
using namespace nuvnsykregist;

// Every test starts from one registered shipment of 4 out of an order line of 10, kept in id_.
// Close runs the cancellation or the restore, and State gathers what either of them may move.
class ShipmentClose : public nsyk_test::RoadsTest {
 protected:
  void SetUp() override {
    RoadsTest::SetUp();
    nuvo_test::AddSiteUser("suzuki");
    Grant(7);
    InsertOrder();
    InsertOrderLine(901, 0);
    ado::RecordsetPtr header, lines;
    // The line's 400 and its tax of 40 make up the 440 in transit that the header and the line
    // show until the cancellation.
    ShipFromOrder(header, lines, "4", 901, 2,
                  {{"NSykdKingaku", Cy("400")}, {"NSykdSotozei", Cy("40")}});
    HRESULT hr = com::E_FAIL;
    id_ = InsertSlip(*header, *lines, &hr);
    // An ASSERT that fails in SetUp keeps the test body from running, so no test works with an id
    // of 0.
    ASSERT_TRUE(com::SUCCEEDED(hr)) << LastError();
  }
  // "hr|HResult|Message" of the cancellation (or restore).
  std::string Close(bool cancel, int32_t date = kSlipDate, const char* user = "tanaka",
                    bool disposal = false) {
    com::IDispatch* result = nullptr;
    com::Variant disposalHeader;
    // The disposal date 20240520 is fixed here and differs from the cancellation date, so a test
    // can tell which of the two a written slip carries.
    const HRESULT hr = Regist()->CloseDenpyo("", 25, cancel ? -1 : 0, id_, date, disposal ? -1 : 0,
                                             1001, 20240520, 0, com::Variant::Date(0.0), user, "PC",
                                             kProgram, 0, &disposalHeader, &result);
    std::string answer = std::to_string(hr);
    // Without a result the call itself failed, and the answer is only the code and the last error.
    if (result == nullptr)
      return answer + "|" + LastError();
    const ado::RecordsetPtr rows = ado::RecordsetPtr::Attach(static_cast<ado::Recordset*>(result));
    rows->MoveFirst();
    return answer + "|" + rows->GetValue("HResult").ToText() + "|" +
           rows->GetValue("Message").ToText();
  }
  static std::string Done(bool cancel) {
    return "0|0|" + nvoresource::MessageText(cancel ? 6261 : 6262);
  }
  // The rows are the shipment's header, its goods line, the order line and the stock. The header
  // is read without an id, which works because a test holds a single shipment.
  std::string State() const {
    return Query(
               "SELECT NSykhDenpEndDateFlg, NSykhCloseUserID, NSykhKingaku4, NSykhDeleteFlg "
               "FROM NSykh") +
           Query(
               "SELECT NSykdRuikei2, NSykdOtiFlg, NSykdSumiFlg, NSykdSekisouGaku FROM NSykd "
               "WHERE NSykdMkbn = 0") +
           Query("SELECT NJucdHaraiRuikei, NJucdSumiFlg FROM NJucd WHERE NJucdID = 901") +
           Query("SELECT NZmsZai, NZmsJzan FROM NZms");
  }
  int32_t id_ = 0;
};

TEST_F(ShipmentClose, ACancellationGivesTheRemainderBackAndARestoreBooksItAgain) {
  const std::string shipped = State();
  EXPECT_EQ(shipped, "0||440|0\n0|0|0|440\n4|0\n-4|6\n");
  const nuvo_test::TableSnapshot before = Snapshot();
  EXPECT_EQ(Close(true), Done(true));
  // The remainder of 4 goes back everywhere: the line counts 4 as settled with nothing in transit,
  // the order line's delivered quantity falls from 4 to 0, and the stock returns from "-4|6" to
  // "0|10".
  EXPECT_EQ(State(), "20240510|tanaka|0|0\n4|1|1|0\n0|0\n0|10\n");
  EXPECT_EQ(BookDifferences(), "");
  // A second cancellation has to be refused, or the same 4 would be given back twice. The second
  // restore below is refused for the same reason.
  EXPECT_EQ(Close(true), "0|-2147220989|伝票は既に積送残取消処理されています。");
  EXPECT_EQ(Close(false), Done(false));
  EXPECT_EQ(State(), shipped);
  // State covers selected columns only; this compares every table, so a trace left elsewhere by
  // the round trip would show too.
  EXPECT_EQ(Changes(before), "");
  EXPECT_EQ(BookDifferences(), "");
  EXPECT_EQ(Close(false), "0|-2147220989|伝票は既に積送残取消処理解除されています。");
}

TEST_F(ShipmentClose, RefusalsAnswerInTheBusinessResultAndChangeNothing) {
  const nuvo_test::TableSnapshot before = Snapshot();
  EXPECT_EQ(Close(true, kSlipDate - 1),
            "0|-2147220989|積送残取消日が出荷日より前に指定されています。");
  // 20240231 is also a smaller number than the slip date, yet the answer is that the date is
  // invalid: the calendar check comes before the comparison with the shipping date.
  EXPECT_EQ(Close(true, 20240231), "0|-2147220989|積送残取消日が不正です。");
  EXPECT_EQ(Close(true, kSlipDate, "suzuki"),
            "0|-2147220983|伝票を積送残取消処理(積送残取消処理解除)する権限がありません。");
  EXPECT_EQ(Close(true, kSlipDate, "nobody"), "-2147220985|ユーザーの取得に失敗しました。");
  Insert("NDfh", {{"NDfhID", I4(700)},
                  {"NDfhDkbn", I2(50)},
                  {"NDfhDenno", I4(31)},
                  {"NDfhNSykhID", I4(id_)},
                  {"NDfhConditionClass", I2(0)}});
  // A new snapshot is needed because the sales slip just inserted is a change of its own. Once it
  // is deleted, the tables must match the first snapshot again.
  const nuvo_test::TableSnapshot sold = Snapshot();
  EXPECT_EQ(Close(true),
            "0|-2147220989|この販売出荷伝票を基に未反映売上伝票が作成されているので積送残取消処理"
            "はできません。\n売上伝票番号:31");
  EXPECT_EQ(Changes(sold), "");
  Execute("DELETE FROM NDfh");
  EXPECT_EQ(Changes(before), "");
  // This stays last because it alters the shipment itself, after which neither snapshot would
  // match.
  Execute("UPDATE NSykh SET NSykhConditionClass = 0");
  EXPECT_EQ(Close(true),
            "0|-2147220989|未反映販売出荷伝票は積送残取消処理を行うことができません。");
}

// A disposal slip is recognised by NDfhDkbn 30 and NDfhHoho 2, with the shipment's id in
// NDfhNJuchID. Up to three numbers are listed in full; a fourth is replaced by dots.
TEST_F(ShipmentClose, ARestoreNamesTheDisposalSlipsMadeFromTheShipment) {
  ASSERT_EQ(Close(true), Done(true));
  struct Row {
    std::vector<int> numbers;
    std::string text;
  };
  const Row rows[] = {
      {{41},
       "取消解除を行いました。取消時に作成された出荷伝票(番号41)を必要に応じて削除してください。"},
      {{41, 42},
       "取消解除を行いました。取消時に作成された出荷伝票(番号41,42)"
       "を必要に応じて削除してください。"},
      {{41, 42, 43, 44},
       "取消解除を行いました。取消時に作成された出荷伝票(番号41,42,43,...)を必要に応じて削除してく"
       "ださい。"},
  };
  for (const Row& row : rows) {
    Execute("DELETE FROM NDfh");
    int32_t id = 800;
    for (int number : row.numbers)
      Insert("NDfh", {{"NDfhID", I4(id++)},
                      {"NDfhDkbn", I2(30)},
                      {"NDfhHoho", I2(2)},
                      {"NDfhDenno", I4(number)},
                      {"NDfhNJuchID", I4(id_)},
                      {"NDfhConditionClass", I2(1)}});
    // The code is positive, so it reports success with a notice: the restore has been done, and
    // the user is told which slips may need deleting.
    EXPECT_EQ(Close(false), "0|262670|" + row.text);
    // The shipment is cancelled again so that the next row has something to restore.
    ASSERT_EQ(Close(true), Done(true));
  }
}

}  // namespace

namespace {

TEST_F(ShipmentClose, ACancellationWithDisposalWritesTheRemainderOff) {
  EXPECT_EQ(Close(true, kSlipDate, "tanaka", true), Done(true));
  // The disposal slip carries 400, the goods amount without the 40 of tax, and the disposal date
  // rather than the cancellation date.
  EXPECT_EQ(Query("SELECT NDfhDkbn, NDfhHoho, NDfhNJuchID, NDfhYmd1, NDfhKingaku1 FROM NDfh"),
            "30|2|" + std::to_string(id_) + "|20240520|400\n");
  EXPECT_EQ(Query("SELECT NDfSuryo, NDfKingaku, NDfNSmsmOldID, NDfNEmsSoOldID FROM NDf"),
            "4|400|501|101\n");
  // With the remainder written off, the shipment is marked as deleted but its row stays, which is
  // what lets the restore below bring it back.
  EXPECT_EQ(Query("SELECT NSykhDeleteFlg FROM NSykh"), "1\n");
  // The order the disposal slip names by the shipment's id is no order of its.
  EXPECT_EQ(BookDifferences(), "");
  // The restore leaves the disposal slip and names it.
  const std::string number = Query("SELECT NDfhDenno FROM NDfh");
  EXPECT_EQ(Close(false), "0|262670|取消解除を行いました。取消時に作成された出荷伝票(番号" +
                              number.substr(0, number.size() - 1) +
                              ")を必要に応じて削除してください。");
  EXPECT_EQ(Query("SELECT NSykhDeleteFlg, NSykhDenpEndDateFlg FROM NSykh"), "0|0\n");
  EXPECT_EQ(Query("SELECT COUNT(*) FROM NDfh"), "1\n");
  EXPECT_EQ(BookDifferences(), "");
}

}  // namespace

namespace {

// The disposal slip names the shipment where sales slips name their order: an order whose id
// happens to be the shipment's is none of its business, on insert and on deletion.
TEST_F(ShipmentClose, ADisposalSlipLeavesAnOrderOfTheShipmentsIdAlone) {
  // The order takes over the shipment's id, and its lines follow, so that the id in the disposal
  // slip's NDfhNJuchID now matches a real order.
  Execute("UPDATE NJuch SET NJuchID = " + std::to_string(id_) + ", NJuchCloseDate = 20240515");
  Execute("UPDATE NJucd SET NJucdNHedID = " + std::to_string(id_));
  // The shipment is cut loose from the order first; otherwise the cancellation could change the
  // order through the shipment's own link, and the comparison would say nothing about the disposal
  // slip.
  Execute("UPDATE NSykh SET NSykhNJuchID = 0");
  const std::string order = Query("SELECT * FROM NJuch") + Query("SELECT * FROM NJucd");
  ASSERT_EQ(Close(true, kSlipDate, "tanaka", true), Done(true));
  EXPECT_EQ(Query("SELECT * FROM NJuch") + Query("SELECT * FROM NJucd"), order);
  const int32_t disposal = std::stoi(Query("SELECT NDfhID FROM NDfh"));
  const auto sales = Make<nuvndfregist::INUVONDfRegist>(nuvndfregist::kProgIdNUVONDfRegist);
  // Deleting is the second moment at which the id could be taken for an order's. The 30 is the
  // NDfhDkbn the disposal slip was written with.
  ASSERT_EQ(sales->DeleteNDenpyo(disposal, 0, 30, 1, kProgram, 0, "", -1), com::S_OK)
      << LastError();
  EXPECT_EQ(Query("SELECT * FROM NJuch") + Query("SELECT * FROM NJucd"), order);
}

}  // namespace
