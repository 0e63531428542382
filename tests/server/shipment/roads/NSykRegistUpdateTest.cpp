// Update of shipment slips through the registering class: the order lines follow each change of
// quantity and link, the rows keep their ids, and stale or refused updates change nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "RoadsFixture.h"
#include "server/shipment/regist/NSykRegistRoads.h"

namespace {

using com::HRESULT;
using nsyk_test::Changes;
using nsyk_test::Cy;
using nsyk_test::I2;
using nsyk_test::I4;
using nsyk_test::LastError;
using nsyk_test::Snapshot;
using namespace nuvnsykregist;

class ShipmentUpdate : public nsyk_test::RoadsTest {
 protected:
  void SetUp() override {
    RoadsTest::SetUp();
    InsertOrder();
    InsertOrderLine(901, 0);
    InsertOrderLine(902, 1);
    before_ = Snapshot();
    ado::RecordsetPtr header, lines;
    ShipFromOrder(header, lines, "4", 901, 2);
    AddLine(*lines, {{"NSykdSuryo", Cy("0")}, {"NSykdNJucdID", I4(902)}, {"NsykdSiji", I2(2)}});
    HRESULT hr = com::E_FAIL;
    id_ = InsertSlip(*header, *lines, &hr);
    // A fatal failure here makes gtest skip the test body, so no test runs on an id_ that was
    // never stored.
    ASSERT_TRUE(com::SUCCEEDED(hr)) << LastError();
    // The second line only kept order line 902 in the slip; the copies below ship one line.
    Execute("DELETE FROM NSykd WHERE NSykdNJucdID = 902");
  }
  // Gives one text row a goods line, "id|quantity|shipped|done flag|done type|open amount"; the
  // tax lines are left out by NJucdMkbn = 0.
  std::string OrderLines() const {
    return Query(
        "SELECT NJucdID, NJucdSuryo, NJucdHaraiRuikei, NJucdSumiFlg, NJucdSumiFlgType, NJucdZan "
        "FROM NJucd WHERE NJucdMkbn = 0 ORDER BY NJucdID");
  }
  nuvo_test::TableSnapshot before_;
  int32_t id_ = 0;
};

TEST_F(ShipmentUpdate, TheOrderLinesFollowEachChangeAndTheDeletionRestoresThem) {
  struct Step {
    const char* name;
    const char* quantity;
    int32_t orderLine;
    const char* lines;
  };
  // Each step starts from what the one before left. The open amount is the unshipped quantity at
  // 100: 6 of 10 leaves 4 * 100 = 400, 2 of 10 leaves 800. Shipping 13 raises the ordered 10 to
  // 13, so nothing stays open and the line is done.
  const Step steps[] = {
      {"4 becomes 6: 2 more shipped", "6", 901, "901|10|6|0|0|400\n902|10|0|0|0|1000\n"},
      {"6 becomes 10: finished", "10", 901, "901|10|10|1|25|0\n902|10|0|0|0|1000\n"},
      {"10 becomes 2: open again", "2", 901, "901|10|2|0|0|800\n902|10|0|0|0|1000\n"},
      {"the link moves: booked on the new line", "2", 902, "901|10|0|0|0|1000\n902|10|2|0|0|800\n"},
      {"13 on an open order: the order line grows", "13", 902,
       "901|10|0|0|0|1000\n902|13|13|1|25|0\n"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    ado::RecordsetPtr header, lines;
    // Built anew in each round, because the round before saved the slip and a copy older than the
    // stored slip is refused.
    UpdatedCopy(id_, header, lines, step.quantity, step.orderLine);
    ASSERT_TRUE(com::SUCCEEDED(UpdateSlip(id_, *header, *lines))) << LastError();
    EXPECT_EQ(OrderLines(), step.lines);
    EXPECT_EQ(BookDifferences(), "");
  }
  ASSERT_EQ(DeleteSlip(id_), com::S_OK) << LastError();
  // The order line that grew gets its quantity back: the update booked the growth on the whole
  // lines, whose images the deletion puts back.
  EXPECT_EQ(Query("SELECT NJucdID, NJucdSuryo, NJucdHaraiRuikei, NJucdSumiFlg FROM NJucd WHERE "
                  "NJucdMkbn = 0 ORDER BY NJucdID"),
            "901|10|0|0\n902|10|0|0\n");
  EXPECT_EQ(BookDifferences(), "");
}

TEST_F(ShipmentUpdate, EveryLineKeepsItsRowAndAnUnchangedUpdateLeavesTheOrder) {
  // Taken while 4 are shipped; both updates below send 4 again, so this text must still hold at
  // the end.
  const std::string order = OrderLines();
  // The line of 400 carrying its 10 %, whose tax the tax line carries.
  const std::vector<nsyk_test::Column> taxed = {{"NSykdTax", I2(1)},
                                                {"NSykdKingaku", Cy("400")},
                                                {"NSykdSotozei", Cy("40")},
                                                {"NSykdArari", Cy("400")}};
  ado::RecordsetPtr header, lines;
  UpdatedCopy(id_, header, lines, "4", 901);
  lines->MoveFirst();
  for (const auto& [column, value] : taxed)
    lines->SetValue(column, value);
  lines->Update();
  AddTaxLine(*lines, "0.1", "14", "40");
  ASSERT_TRUE(com::SUCCEEDED(UpdateSlip(id_, *header, *lines))) << LastError();
  // Read after the first update, since that one adds the tax row; only the second update has to
  // leave the ids alone.
  const std::string ids =
      Query("SELECT NSykdID, NSykdMkbn, NSykdSuryo, NSykdSotozei FROM NSykd ORDER BY NSykdID");
  const std::string tax = Query("SELECT NSykdID FROM NSykd WHERE NSykdMkbn = 7");
  // std::stoi below throws on an empty text; on a found row it reads the id and stops at the line
  // end.
  ASSERT_FALSE(tax.empty());
  // The copy lists the tax line first: each line still rewrites its own row.
  UpdatedCopy(id_, header, lines, "4", 901);
  ado::RecordsetPtr reordered = ClientLines();
  AddTaxLine(*reordered, "0.1", "14", "40", {{"NSykdID", I4(std::stoi(tax))}});
  lines->MoveFirst();
  // The goods row's id comes from the fresh copy, whose lines serve for nothing else; the lines
  // sent are those of the reordered set.
  std::vector<nsyk_test::Column> line = {{"NSykdID", lines->GetValue("NSykdID")},
                                         {"NSykdSuryo", Cy("4")},
                                         {"NSykdNJucdID", I4(901)},
                                         {"NSykdTanka", Cy("100")}};
  line.insert(line.end(), taxed.begin(), taxed.end());
  AddLine(*reordered, line);
  ASSERT_TRUE(com::SUCCEEDED(UpdateSlip(id_, *header, *reordered))) << LastError();
  // The row kind stands beside each id, so a goods line written over the tax row would show even
  // with the same set of ids.
  EXPECT_EQ(
      Query("SELECT NSykdID, NSykdMkbn, NSykdSuryo, NSykdSotozei FROM NSykd ORDER BY NSykdID"),
      ids);
  EXPECT_EQ(OrderLines(), order);
  EXPECT_EQ(BookDifferences(), "");
}

TEST_F(ShipmentUpdate, StaleApprovedOrSoldSlipsAreRefusedAndNothingChanges) {
  const nuvo_test::TableSnapshot stored = Snapshot();
  struct Refusal {
    const char* name;
    // Runs just before its own case and is not undone afterwards.
    std::function<void()> arrange;
    double updateTime;
    HRESULT code;
    std::string text;
  };
  // The approval set by the second case would still stand in the third, so the third clears
  // NSykhCheckDate before it adds the sale.
  const Refusal refusals[] = {
      {"a copy older than the stored slip", [] {}, 45000.5, NSYKREG_E_HEAD_INFO,
       std::string(nuvnsykregist::regist::kTextStaleCopy)},
      {"an approved slip",
       [this] {
         Execute("UPDATE NSykh SET NSykhCheckDate = 20240520 WHERE NSykhID = " +
                 std::to_string(id_));
       },
       0.0, NSYKREG_E_HEAD_INFO, std::string(kTextSlipApproved)},
      {"a sale dated before the new shipment date",
       [this] {
         Execute("UPDATE NSykh SET NSykhCheckDate = 0");
         Insert("NDfh", {{"NDfhID", I4(700)},
                         {"NDfhDkbn", I2(50)},
                         {"NDfhYmd1", I4(20240505)},
                         {"NDfhNSykhID", I4(id_)},
                         {"NDfhConditionClass", I2(1)}});
       },
       0.0, NSYKREG_E_HEAD_INFO, std::string(kTextSalesBeforeShipment)},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.name);
    r.arrange();
    // Taken after arrange, so that the case's own writes do not count as changes.
    const nuvo_test::TableSnapshot now = Snapshot();
    ado::RecordsetPtr header, lines;
    // Asks for 6 where 4 are stored, a real change, so a refusal that came after part of the
    // booking would show in the tables.
    UpdatedCopy(id_, header, lines, "6", 901, r.updateTime);
    EXPECT_EQ(UpdateSlip(id_, *header, *lines), r.code);
    // The three cases share one code; only the text tells which check refused the update.
    EXPECT_EQ(LastError(), r.text);
    EXPECT_EQ(Changes(now), "");
  }
}

}  // namespace
