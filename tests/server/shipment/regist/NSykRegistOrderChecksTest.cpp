// The checks of a shipment slip against the order-received slip it ships from: the remaining
// quantity of an approved order and the ordered quantity of an unreflected shipment, compared by
// absolute values; a component that fails on the way is its own failure, never the refusal; and
// the stock component's call.
#include <gtest/gtest.h>

#include <string>

#include "RegistFixture.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/tables/OrderSlipTableComponent.h"
#include "server/shipment/regist/NSykRegistOrderChecks.h"
#include "server/shipment/regist/NSykRegistStock.h"

namespace {

using com::HRESULT;
using nsyk_test::Cy;
using nsyk_test::I2;
using nsyk_test::I4;
using nsyk_test::Shown;
using nsyk_test::Text;
using namespace nuvnsykregist;

// Compares shipments with a stored order through two checks that can share one read of the order's
// lines: CheckOrderRemain hands the lines out and CheckUnreflectedOrderQty accepts them. Orders go
// into the tables directly, while the shipment exists only as client recordsets built by Shipment.
// Most cases expect the call itself to succeed and look at the check's answer. The failure test
// swaps in a table component whose reads fail, and there the call must fail and no answer may come
// back. The last test covers UpdateStock, whose cases build on each other's stock.
class ShipmentOrderChecks : public nsyk_test::RegistTest {
 protected:
  // Order 900 (kind 80), approved unless `checkDate` is 0.
  static void InsertOrder(int32_t checkDate) {
    Insert("NJuch", {{"NJuchID", I4(900)},
                     {"NJuchDkbn", I2(80)},
                     {"NJuchYmd1", I4(20240501)},
                     {"NJuchCheckDate", I4(checkDate)}});
  }
  static void InsertOrderLine(int32_t id, const char* ordered, const char* bySales,
                              const char* byShipments) {
    Insert("NJucd", {{"NJucdID", I4(id)},
                     {"NJucdNHedID", I4(900)},
                     {"NJucdDkbn", I2(80)},
                     {"NJucdEda", I2(static_cast<int16_t>(id % 100))},
                     {"NJucdMkbn", I2(0)},
                     {"NJucdSuryo", Cy(ordered)},
                     {"NJucdRuikei", Cy(bySales)},
                     {"NJucdHaraiRuikei", Cy(byShipments)}});
  }
  // A shipment from order 900 with one line of `quantity` shipping order line `orderLine`.
  static void Shipment(ado::RecordsetPtr& header, ado::RecordsetPtr& lines, const char* quantity,
                       int32_t orderLine, std::vector<nsyk_test::Column> headerMore = {},
                       int16_t siji = 1) {
    std::vector<nsyk_test::Column> columns = {{"NSykhNJuchID", I4(900)}};
    // Values given by the case win over the default, which lets a case replace order 900 with 0 to
    // ship from no order.
    Merge(columns, std::move(headerMore));
    header = ClientHeader(columns);
    lines = ClientLines();
    AddLine(
        *lines,
        {{"NSykdSuryo", Cy(quantity)}, {"NSykdNJucdID", I4(orderLine)}, {"NsykdSiji", I2(siji)}});
  }
};

TEST_F(ShipmentOrderChecks, NoLineShipsMoreThanAnApprovedOrderHasOpen) {
  InsertOrder(20240502);
  InsertOrderLine(901, "10", "4", "2");    // 4 open
  InsertOrderLine(902, "-10", "-4", "0");  // 6 open, a return
  struct Row {
    const char* name;
    const char* quantity;
    int32_t orderLine;
    bool zeroShipped;
    std::vector<nsyk_test::Column> header;
    bool passes;
  };
  // Sizes are compared without their sign, so -5 exceeds 4 open and -7 exceeds 6, while an equal
  // size passes. With zeroShipped the same 10 passes, which it could not if the 4 already sold
  // were still taken off. Lines that match no order line pass with any quantity, because there is
  // nothing to compare them with.
  const Row rows[] = {
      {"10 against 4 open", "10", 901, false, {}, false},
      {"the same on update", "10", 901, true, {}, true},
      {"4 against 4 open", "4", 901, false, {}, true},
      {"5 against 4 open", "5", 901, false, {}, false},
      {"a negative line compares by its size", "-5", 901, false, {}, false},
      {"negative open quantities too", "-6", 902, false, {}, true},
      {"... and beyond them", "-7", 902, false, {}, false},
      {"an order line the order lacks", "99", 999, false, {}, true},
      {"a line without an order line", "99", 0, false, {}, true},
      {"an approved shipment", "10", 901, false, {{"NSykhCheckDate", I4(20240601)}}, true},
      {"a shipment from no order", "10", 901, false, {{"NSykhNJuchID", I4(0)}}, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ado::RecordsetPtr header, lines, orderLines;
    Shipment(header, lines, row.quantity, row.orderLine, row.header);
    // Starts as the opposite of what is expected, so a call that never reaches the assignment
    // cannot pass by chance.
    bool passes = !row.passes;
    EXPECT_EQ(Run([&](const ShipmentCall& call) {
                passes =
                    regist::CheckOrderRemain(call, *header, *lines, row.zeroShipped, &orderLines);
              }),
              com::S_OK);
    EXPECT_EQ(passes, row.passes);
  }
}

TEST_F(ShipmentOrderChecks, AnOrderNotApprovedOrWithoutLinesIsNotCompared) {
  ado::RecordsetPtr header, lines, orderLines;
  Shipment(header, lines, "10", 901);
  for (const int32_t checkDate : {0, 20240502}) {
    SCOPED_TRACE(checkDate);
    // Both rounds insert order 900, so the earlier one has to go first.
    Execute("DELETE FROM NJuch");
    InsertOrder(checkDate);  // approved but without lines in the second round
    bool passes = false;
    EXPECT_EQ(Run([&](const ShipmentCall& call) {
                passes = regist::CheckOrderRemain(call, *header, *lines, false, &orderLines);
              }),
              com::S_OK);
    EXPECT_TRUE(passes);
    // A pass does not promise any lines. The pointer stays null when nothing was compared, and a
    // following check must then read the lines itself.
    EXPECT_FALSE(orderLines);
  }
  // With lines, a passing check hands them back for the next check.
  InsertOrderLine(901, "10", "0", "0");
  // The order is still the approved one from the second round, so adding its line is all it takes:
  // 10 shipped against 10 open passes.
  EXPECT_EQ(Run([&](const ShipmentCall& call) {
              EXPECT_TRUE(regist::CheckOrderRemain(call, *header, *lines, false, &orderLines));
            }),
            com::S_OK);
  ASSERT_TRUE(orderLines);
  EXPECT_EQ(orderLines->RecordCount(), 1);
  EXPECT_EQ(Shown(orderLines->GetValue("NJucdID")), "901");
}

TEST_F(ShipmentOrderChecks, AnUnreflectedShipmentShipsNoMoreThanWasOrdered) {
  InsertOrder(0);
  // Sales and shipments together already cover all 10, so nothing is open. A check that looked at
  // the remainder would refuse even the 10 that has to pass here.
  InsertOrderLine(901, "10", "9", "1");
  struct Row {
    const char* name;
    const char* quantity;
    int16_t condition;
    int16_t siji;
    bool givenLines;
    bool passes;
  };
  // Only the ordered 10 counts as the limit, again by size, so 11 and -11 are refused and 10
  // passes. The 11 goes through when the shipment's condition is 1 or the line's instruction is 3,
  // which shows that each of these alone skips the comparison.
  const Row rows[] = {
      {"11 against 10 ordered", "11", 0, 1, false, false},
      {"the same with the lines read before", "11", 0, 1, true, false},
      {"10 against 10 ordered (what is delivered does not count)", "10", 0, 1, false, true},
      {"-11 against 10", "-11", 0, 1, false, false},
      {"a reflected shipment", "11", 1, 1, false, true},
      {"a line of instruction 3 is not compared", "11", 0, 3, false, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ado::RecordsetPtr header, lines;
    Shipment(header, lines, row.quantity, 901, {{"NSykhConditionClass", I2(row.condition)}},
             row.siji);
    bool passes = !row.passes;
    EXPECT_EQ(Run([&](const ShipmentCall& call) {
                ado::RecordsetPtr read;
                // Gets the lines the way a caller would, from a CheckOrderRemain that ran before.
                // That check hands lines out only for an approved order, so the order is approved
                // for a moment. The slip it is given has no lines, so it cannot refuse, and its
                // answer is ignored.
                if (row.givenLines) {
                  ado::RecordsetPtr approvedHeader = ClientHeader({{"NSykhNJuchID", I4(900)}});
                  Execute("UPDATE NJuch SET NJuchCheckDate = 1");
                  regist::CheckOrderRemain(call, *approvedHeader, *ClientLines(), false, &read);
                }
                // `read` is null unless the case asked for lines read before; the check then
                // fetches the order lines on its own, and both ways must give the same answer.
                passes = regist::CheckUnreflectedOrderQty(call, *header, *lines, read.get());
              }),
              com::S_OK);
    EXPECT_EQ(passes, row.passes);
    // Takes back the approval that the case with given lines sets, so the next one starts from an
    // unapproved order again.
    Execute("UPDATE NJuch SET NJuchCheckDate = 0");
  }
}

// The order slip table component, whose every query fails as a broken connection would.
class FailingOrders : public com::Object<FailingOrders, components::ITableQueryFactory> {
 public:
  // Made from its type and not through the class id, so the override that puts this object in the
  // component's place does not lead back to itself.
  FailingOrders() : real_(com::MakeObject<components::OrderSlipTableComponent>()) {}
  // Building a query still works, as does the count query below, so the failure comes only when
  // the query is opened.
  HRESULT GetRowQuery(int32_t table, components::QueryConditionsPtr& query) override {
    return real_->GetRowQuery(table, query);
  }
  HRESULT GetCountQuery(int32_t table, components::QueryConditionsPtr& query) override {
    return real_->GetCountQuery(table, query);
  }
  HRESULT Open(components::IQueryConditions*, const std::string&, int32_t, int32_t, int32_t,
               ado::RecordsetPtr&) override {
    // The error text has to be set before the failing code is returned, because it is what the
    // test later looks for in LastError and in the log. It says that the connection was lost.
    com::SetErrorInfo(com::ErrorInfo{components::kClsidOrderSlipTableComponent,
                                     "OrderSlipTableComponent", "接続が切れました。"});
    return com::E_FAIL;
  }

 private:
  com::ComPtr<components::OrderSlipTableComponent> real_;
};

TEST_F(ShipmentOrderChecks, AFailingReadIsItsOwnFailureNeverTheQuantityRefusal) {
  InsertOrder(20240502);
  InsertOrderLine(901, "10", "0", "0");
  const auto failing = com::MakeObject<FailingOrders>();
  // While `broken` lives, whoever asks for this class id gets the one failing object. The override
  // lasts to the end of the test and so covers both checks.
  com::ClassOverride broken(
      components::kClsidOrderSlipTableComponent,
      [&](const com::IID& iid, void** out) { return failing->QueryInterface(iid, out); });
  ado::RecordsetPtr header, lines;
  // Chosen so that both checks get as far as reading: the order is approved for the first, and
  // condition 0 makes the second compare. A quantity of 1 against 10 would pass both, so a refusal
  // could not come from the numbers.
  Shipment(header, lines, "1", 901, {{"NSykhConditionClass", I2(0)}});
  struct Row {
    const char* name;
    bool remain;
  };
  for (const Row row : {Row{"remaining check", true}, Row{"unreflected check", false}}) {
    SCOPED_TRACE(row.name);
    const HRESULT hr = Run([&](const ShipmentCall& call) {
      const bool passes = row.remain
                              ? regist::CheckOrderRemain(call, *header, *lines, false, nullptr)
                              : regist::CheckUnreflectedOrderQty(call, *header, *lines, nullptr);
      // Reached only if the check returns. A failed read has to leave it as an error, since either
      // answer would be wrong: true lets an unchecked slip through and false blames the quantity.
      ADD_FAILURE() << "the check answered " << passes;
    });
    EXPECT_EQ(hr, com::E_FAIL);
    EXPECT_EQ(LastError(), "接続が切れました。");
  }
  const std::string log = ErrorLog();
  EXPECT_NE(log.find("接続が切れました。"), std::string::npos) << log;
  // The log must hold the component's own text and nothing about 受注 (the order received), so the
  // lost connection was not reported as a quantity refusal.
  EXPECT_EQ(log.find("受注"), std::string::npos) << log;
}

TEST_F(ShipmentOrderChecks, TheStockComponentTakesTheSlipInOrBackOut) {
  // Stock is kept per product and warehouse, and this row is the pair that the default line names.
  Insert("NZms",
         {{"NZmsNSmsmOldID", I4(501)}, {"NZmsNEmsSoOldID", I4(101)}, {"NZmsZai", Cy("10")}});
  ado::RecordsetPtr header = ClientHeader({{"NSykhID", I4(5)}});
  ado::RecordsetPtr lines = ClientLines();
  AddLine(*lines, {{"NSykdSuryo", Cy("3")}});
  const auto stock = [] {
    return Shown(Value("SELECT NZmsZai FROM NZms WHERE NZmsNSmsmOldID = 501"));
  };
  struct Row {
    int32_t mode;
    HRESULT hr;
    const char* stock;
  };
  // The cases share one stock row, so their order matters: mode -1 takes 3 out and leaves 7, mode
  // 0 puts them back to 10, and mode 5 is refused and must leave the 10 alone.
  const Row rows[] = {{-1, com::S_OK, "7"}, {0, com::S_OK, "10"}, {5, com::E_INVALIDARG, "10"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.mode);
    HRESULT answer = com::E_UNEXPECTED;
    EXPECT_EQ(Run([&](const ShipmentCall& call) {
                answer = regist::UpdateStock(call, {25, "J9460", 0, row.mode}, *header, *lines);
              }),
              row.hr);
    // With the bad mode it is the call itself that fails, so UpdateStock's own answer is compared
    // only where success is expected.
    if (com::SUCCEEDED(row.hr)) {
      EXPECT_EQ(answer, row.hr);
    }
    EXPECT_EQ(stock(), row.stock);
  }
}

}  // namespace
