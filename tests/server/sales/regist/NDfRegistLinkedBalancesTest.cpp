// What a slip saved reflected, or a reflected slip replaced by a new version, does to the order
// received, purchase order or shipment it takes over: through the real order, shipment, slip and
// stock components and the real program lock.
//
// Order 1 (kind 80, not approved), order 2 (kind 80, approved), order 3 (kind 85, not approved):
// each case puts in the lines it needs. Amounts are 100 a unit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NDfRegistLinkedFixture.h"

namespace {

using ndfregist_test::Cy;
using ndfregist_test::I2;
using ndfregist_test::I4;
using ndfregist_test::OrderLineRow;
using ndfregist_test::SlipLine;
using namespace nuvndfregist;

// Takes over, releases and corrects order and shipment lines, then reads the rows back to see what
// was written. Apply calls the step that moves order lines and looks at its stock rows, while Save
// goes through the whole road with a header, the lock and the backlog. The derived fixture adds
// Replace, which compares a stored slip with its new version. Order(11) answers a line as text,
// ordered/sold/shipped/done/type, so one comparison covers its whole state. Orders puts the three
// order headers back, and a test that loops over cases calls it before each one.
class LinkedBalances : public ndfregist_test::LinkedSlipsTest {
 protected:
  void SetUp() override {
    LinkedSlipsTest::SetUp();
    Orders();
  }
  static void Orders() {
    // Empties the orders and the stock balances, so line ids can be used again and the backlog
    // counts from 0 in the next case. Slip rows are not touched: tests that store slips inside a
    // loop delete NDf and NDfh themselves.
    session().Execute("DELETE FROM NJuch");
    session().Execute("DELETE FROM NJucd");
    session().Execute("DELETE FROM NZms");
    OrderHeader(1);
    OrderHeader(2, 80, 20240502);
    OrderHeader(3, 85);
  }
  // ApplyOrderLines as the update road calls it (nothing released); answers its refusal.
  com::HRESULT Apply(int16_t orderKind, int32_t order, const std::vector<SlipLine>& slip,
                     ado::Recordset& stockRows, int32_t& changed, int32_t fromUpdate = 1) {
    // The lines must outlive the call below, which borrows them by reference. The caller owns
    // stockRows and changed and reads them afterwards.
    const auto lines = SlipLines(slip);
    return Call([&] {
      services_->ApplyOrderLines(orderKind, order, "J6360", 2, *lines, stockRows, changed,
                                 fromUpdate);
    });
  }
  // Goes in through the slip's header, which decides between the order road and the shipment road.
  // The default of fromUpdate is the opposite of Apply's: 0 here, so order lines the slip leaves
  // out are released.
  com::HRESULT Save(int16_t slipKind, int32_t order, int32_t shipment,
                    const std::vector<SlipLine>& slip, int32_t fromUpdate = 0) {
    const auto header = SlipHeader(slipKind, order, shipment);
    const auto lines = SlipLines(slip);
    return Call([&] { services_->UpdateLinkedSlips(*header, *lines, "J6360", 2, fromUpdate); });
  }
};

TEST_F(LinkedBalances, InstructionsMoveTheOrderLine) {
  // One order line, one slip line naming it, and what has to be stored afterwards. The third value
  // of the slip line is its instruction: 0 none, 2 partial, 1 whole quantity, 3 correction.
  struct Case {
    const char* name;
    int32_t order;
    OrderLineRow line;  // its id is 11; ordered 10 and 3 sold unless said
    SlipLine slip;
    com::HRESULT result;
    std::string state;  // ordered/sold/shipped/done/type
    std::vector<std::string> stock;
    int32_t changed;
    double amount;  // NJucdKingaku
    double left;    // NJucdZan
  };
  // Ordered 10 with 3 sold leaves 7, the number to measure the quantities below against.
  const OrderLineRow open{.id = 11, .sold = 3};
  // Partial adds to what is sold: 3 + 4 = 7 leaves 3 units, 300. With 9 the total is 12, so the
  // order grows to 12, but the stock row says 7, since no more than that was still expected. Whole
  // quantity closes the line at what was delivered: 3 + 5 = 8 becomes the ordered quantity, and
  // the stock row is again 7 because the undelivered 2 are no longer expected either. In the
  // correction, 3 + 2.6 would be 5.6; a line with 0 decimals ends at 6.
  const std::vector<Case> cases = {
      {"no instruction writes nothing",
       1,
       open,
       {11, 4, 0},
       com::S_OK,
       "10/3/0/0/0",
       {},
       0,
       1000,
       0},
      {"partial within the remainder",
       1,
       open,
       {11, 4, 2},
       com::S_OK,
       "10/7/0/0/0",
       {"11:4"},
       0,
       1000,
       300},
      {"partial reaching the quantity",
       1,
       open,
       {11, 7, 2},
       com::S_OK,
       "10/10/0/1/50",
       {"11:7"},
       1,
       1000,
       0},
      {"partial beyond it grows the order",
       1,
       open,
       {11, 9, 2},
       com::S_OK,
       "12/12/0/1/50",
       {"11:7"},
       1,
       1200,
       0},
      {"partial beyond an approved order",
       2,
       {.id = 11, .order = 2, .sold = 3},
       {11, 9, 2},
       NDFREG_E_DITL_INFO,
       "10/3/0/0/0",
       {},
       0,
       1000,
       0},
      {"partial reaching an approved order",
       2,
       {.id = 11, .order = 2, .sold = 3},
       {11, 7, 2},
       com::S_OK,
       "10/10/0/1/50",
       {"11:7"},
       1,
       1000,
       0},
      {"a return is measured by its size",
       1,
       open,
       {11, -2, 2},
       com::S_OK,
       "10/1/0/0/0",
       {"11:-2"},
       0,
       1000,
       900},
      {"whole quantity short shrinks the order",
       1,
       open,
       {11, 5, 1},
       com::S_OK,
       "8/8/0/1/50",
       {"11:7"},
       1,
       800,
       0},
      {"whole quantity exactly",
       1,
       open,
       {11, 7, 1},
       com::S_OK,
       "10/10/0/1/50",
       {"11:7"},
       0,
       1000,
       0},
      {"correction in the line's decimals",
       1,
       {.id = 11, .sold = 3, .decimals = 0},
       {.orderLine = 11, .quantity = 2.6, .instruction = 3, .decimals = 1, .perCase = 6},
       com::S_OK,
       "6/6/0/1/50",
       {"11:7"},
       1,
       600,
       0},
      // Nothing would count what the line sells, and its delete would take it back.
      {"an order line already finished refuses the take-over",
       1,
       {.id = 11, .ordered = 5, .sold = 5, .done = 1},
       {11, 2, 2},
       NDFREG_E_DITL_INFO,
       "5/5/0/1/50",
       {},
       0,
       500,
       0},
      {"shipped deliveries finish with type 2",
       1,
       {.id = 11, .shipped = 4},
       {11, 6, 2},
       com::S_OK,
       "10/6/4/1/2",
       {"11:6"},
       1,
       1000,
       0},
      {"a purchase order finishes with type 10",
       3,
       {.id = 11, .order = 3, .sold = 3, .kind = 85},
       {11, 7, 2},
       com::S_OK,
       "10/10/0/1/10",
       {"11:7"},
       1,
       1000,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share line id 11, so the previous one has to go before the next is inserted.
    Orders();
    OrderLine(c.line);
    const auto stockRows = EmptyOrderLines();
    int32_t changed = 0;
    // The order kind comes from the line, 85 for the purchase order and 80 otherwise, and must
    // agree with the kind of the header.
    EXPECT_EQ(Apply(c.line.kind, c.order, {c.slip}, *stockRows, changed), c.result);
    EXPECT_EQ(Order(11), c.state);
    EXPECT_EQ(StockRows(*stockRows), c.stock);
    // Not simply a sign that something was written: the partial delivery of 4 and the exact whole
    // quantity both update the line and still leave it at 0.
    EXPECT_EQ(changed, c.changed);
    EXPECT_EQ(OrderAmount(11, "NJucdKingaku"), c.amount);
    // Where nothing is written this is the 0 the line was stored with, not a computed remainder;
    // that is why an untouched line with 7 units open also expects 0.
    EXPECT_EQ(OrderAmount(11, "NJucdZan"), c.left);
    // A stock row goes with a written order line in these cases, so the program class is looked at
    // just there. The refused cases and the one without an instruction leave none.
    if (!c.stock.empty()) {
      EXPECT_EQ(Value("SELECT NJucdProgramClass FROM NJucd WHERE NJucdID = 11").ToText(), "J6360");
    }
  }
}

TEST_F(LinkedBalances, CaseCountFollowsTheNewQuantity) {
  struct Case {
    int16_t perCase;
    int16_t cases;
    double quantity;
    int expected;
  };
  // The count is the new quantity divided by the units per case: 24 / 12 = 2. It becomes 0 when
  // the division leaves a rest (25 / 12), when there are no units per case, and when the result
  // passes 9999, as 10000 / 1 does. A line that had no case count before does not get one.
  const std::vector<Case> cases = {
      {12, 3, 24, 2}, {12, 3, 25, 0},   {0, 3, 24, 0},
      {12, 0, 24, 0}, {1, 1, 10000, 0}, {1, 1, 9999, 9999},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.perCase) + " a case, " + std::to_string(c.quantity));
    Orders();
    // 20000 is above the quantities used, so the ordered quantity shrinks in each case and the
    // count has to be worked out again.
    OrderLine({.id = 11, .ordered = 20000, .perCase = c.perCase, .cases = c.cases});
    const auto stockRows = EmptyOrderLines();
    int32_t changed = 0;
    // The whole quantity delivered short: the ordered quantity becomes what was delivered.
    EXPECT_EQ(Apply(80, 1, {{11, c.quantity, 1}}, *stockRows, changed), com::S_OK);
    EXPECT_EQ(OrderShort(11, "NJucdHako"), c.expected);
  }
}

TEST_F(LinkedBalances, InsertReleasesTheLinesTheSlipLeftOut) {
  // 11 taken over; 12 nothing delivered (deleted); 13 partly sold (cut); 14 partly shipped
  // (cut to what was delivered, kept for the shipment naming it); 15 finished; 19 a tax line.
  OrderLine({.id = 11, .number = 1, .sold = 3});
  OrderLine({.id = 12, .number = 2, .ordered = 4});
  OrderLine({.id = 13, .number = 3, .ordered = 6, .sold = 2});
  OrderLine({.id = 14, .number = 4, .ordered = 5, .shipped = 3});
  OrderLine({.id = 15, .number = 5, .ordered = 1, .sold = 1, .done = 1});
  OrderLine({.id = 19, .number = 10001, .lineKind = 7, .ordered = 0});
  EXPECT_EQ(Save(50, 1, 0, {{11, 2, 2}}), com::S_OK);
  EXPECT_EQ(Order(11), "10/5/0/0/0");
  // Nothing of it was sold or shipped, so there is nothing to keep and the row is deleted.
  EXPECT_EQ(Order(12), "gone");
  EXPECT_EQ(Order(13), "2/2/0/1/0") << "cut to what was sold; its finish type stays";
  EXPECT_EQ(Order(14), "3/0/3/1/0");
  EXPECT_EQ(Order(15), "1/1/0/1/50");
  EXPECT_EQ(Order(19), "gone") << "an order received that changed gets its tax lines anew";
  EXPECT_EQ(OrderShort(11, "NJucdEda"), 0);
  EXPECT_EQ(OrderShort(13, "NJucdEda"), 1);
  EXPECT_EQ(OrderShort(14, "NJucdEda"), 2);
  EXPECT_EQ(OrderShort(15, "NJucdEda"), 3);
  // Cut from 6 to 2 units at 100 each, so the amount follows the new quantity.
  EXPECT_EQ(OrderAmount(13, "NJucdKingaku"), 200);
  // Backlog out: 2 sold, 4 of line 12, 4 of line 13, 2 still open on line 14.
  EXPECT_EQ(Backlog(), -12);
  EXPECT_EQ(Value("SELECT NJuchDenku FROM NJuch WHERE NJuchID = 1").ToI2(), 0);

  // From the update road nothing is released.
  Orders();
  OrderLine({.id = 11, .number = 1, .sold = 3});
  OrderLine({.id = 12, .number = 2, .ordered = 4});
  EXPECT_EQ(Save(50, 1, 0, {{11, 2, 2}}, 1), com::S_OK);
  EXPECT_EQ(Order(12), "4/0/0/0/0");
  EXPECT_EQ(OrderShort(12, "NJucdEda"), 2);
}

TEST_F(LinkedBalances, PurchaseOrderKeepsItsTaxLines) {
  OrderLine({.id = 31, .order = 3, .number = 1, .kind = 85});
  OrderLine({.id = 32, .order = 3, .number = 2, .ordered = 4, .kind = 85});
  OrderLine({.id = 39, .order = 3, .number = 10001, .lineKind = 7, .ordered = 0, .kind = 85});
  // A shipment that really exists and belongs to the order, so the result shows that slip kind 10
  // does not take the shipment road even then.
  ShipmentHeader(7, 3);
  EXPECT_EQ(Save(10, 3, 7, {{31, 10, 2}}), com::S_OK) << "a purchase slip's shipment id is ignored";
  EXPECT_EQ(Order(31), "10/10/0/1/10");
  EXPECT_EQ(Order(32), "gone");
  EXPECT_EQ(Order(39), "0/0/0/0/0");
  EXPECT_EQ(OrderShort(39, "NJucdEda"), 10001);
  EXPECT_EQ(OrderShort(31, "NJucdEda"), 0);
  EXPECT_EQ(Backlog("NZmsHzan"), -14);
  EXPECT_EQ(Value("SELECT NJuchDenku FROM NJuch WHERE NJuchID = 3").ToI2(), 1);
}

TEST_F(LinkedBalances, ReleasingRefusesWhileTheOrderLineIsStillNeeded) {
  struct Case {
    const char* name;
    int32_t order;
    int16_t slipCondition;
    bool usedElsewhere;
    com::HRESULT result;
  };
  const std::vector<Case> cases = {
      {"approved order, reflected slip", 2, 1, false, NDFREG_E_DITL_INFO},
      {"approved order, slip not reflected", 2, 0, false, com::S_OK},
      {"an unreflected sales slip takes the line over", 1, 1, true, NDFREG_E_DITL_INFO},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Orders();
    session().Execute("DELETE FROM NDf");
    OrderLine({.id = 11, .order = c.order, .number = 1, .sold = 3});
    OrderLine({.id = 12, .order = c.order, .number = 2, .ordered = 4});
    if (c.usedElsewhere)
      InsertLine(901, 900, 50, 1, {{"NDfNJucdID", I4(12)}, {"NDfConditionClass", I2(0)}});
    const auto stockRows = EmptyOrderLines();
    int32_t changed = 0;
    SlipLine line{11, 2, 2};
    line.condition = c.slipCondition;
    // The last argument overrides Apply's default of 1, without which nothing would be released
    // and there would be nothing to refuse.
    EXPECT_EQ(Apply(80, c.order, {line}, *stockRows, changed, 0), c.result);
    EXPECT_EQ(Order(12), c.result == com::S_OK ? "gone" : "4/0/0/0/0");
  }
}

TEST_F(LinkedBalances, ChangedOrderGetsItsTaxLinesAgain) {
  // SetUp has already written header 1, so it goes before being inserted again with different
  // settings.
  session().Execute("DELETE FROM NJuch");
  OrderHeader(1, 80, 0, 0, 1);
  // A rate of 10% that covers the order's dates, needed for the tax lines to be computed again.
  Insert("NTaxRate", {{"NTaxRateKbn", I2(3)},
                      {"NTaxRateRate", Cy(0.10)},
                      {"NTaxRateStartDate", I4(20191001)},
                      {"NTaxRateEndDate", I4(99991231)},
                      {"NTaxRateReducedTaxFlg", I2(0)},
                      {"NTaxRateReducedTaxRate", Cy(0)}});
  OrderLine({.id = 11, .number = 1});
  OrderLine({.id = 12, .number = 2, .ordered = 5});
  OrderLine({.id = 19, .number = 10001, .lineKind = 7, .ordered = 0});
  session()
      .Prepare(
          "UPDATE NJucd SET NJucdTax = 1, NJucdTaxRate = ?, NJucdTaxCode = '14', "
          "NJucdSotozei = NJucdKingaku / 10 WHERE NJucdMkbn = 0")
      .Bind(1, Cy(0.1))
      .Execute();
  // 100 + 50, the tax that agrees with the order before the slip. A later value of 130 can
  // therefore not be the old one left standing.
  session()
      .Prepare("UPDATE NJucd SET NJucdSotozei = ? WHERE NJucdID = 19")
      .Bind(1, Cy(150))
      .Execute();
  EXPECT_EQ(Save(50, 1, 0, {{11, 8, 1}, {12, 1, 2}}), com::S_OK);
  EXPECT_EQ(Order(11), "8/8/0/1/50");
  EXPECT_EQ(OrderAmount(11, "NJucdSotozei"), 80);
  EXPECT_EQ(OrderShort(12, "NJucdEda"), 2) << "nothing deleted: the lines keep their numbers";
  EXPECT_EQ(Order(19), "gone");
  EXPECT_EQ(Value("SELECT NJucdSotozei FROM NJucd WHERE NJucdMkbn = 7 AND NJucdEda = 10001")
                .ToCy()
                .ToDouble(),
            130);
  // 800 + 500: the amounts of the product lines without their tax.
  EXPECT_EQ(Value("SELECT NJuchKingaku1 FROM NJuch WHERE NJuchID = 1").ToCy().ToDouble(), 1300)
      << "the header totals follow a changed order";
}

TEST_F(LinkedBalances, ShipmentRoadInvoicesTheShipmentAndItsOrder) {
  OrderLine({.id = 11, .shipped = 10});
  ShipmentHeader(7, 1);
  ShipmentLine(71, 7, 10, 0);
  // The order screen's lock is not the one this road takes.
  const auto holder = HeldByAnotherUser("J5240T");
  EXPECT_EQ(
      Save(50, 1, 7, {{.orderLine = 11, .quantity = 4, .instruction = 2, .shipmentLine = 71}}),
      com::S_OK);
  EXPECT_EQ(Shipment(71), "4/0");
  EXPECT_EQ(Order(11), "10/4/6/1/2") << "sold and shipped reach the ordered quantity";
  EXPECT_TRUE(Free("J9460T"));

  // A shipment that no longer exists: the order road, under the order screen's lock.
  EXPECT_EQ(Save(50, 1, 8, {{11, 1, 2}}), NDFREG_E_PRG_LOCK);
  EXPECT_EQ(Order(11), "10/4/6/1/2");
}

TEST_F(LinkedBalances, LinkedScreenLockedByAnotherUserRefusesBeforeWriting) {
  OrderLine({.id = 11, .sold = 3});
  OrderLine({.id = 31, .order = 3, .sold = 3, .kind = 85});
  ShipmentHeader(7, 1);
  ShipmentLine(71, 7, 10, 0);
  struct Case {
    const char* lock;
    int16_t slipKind;
    int32_t order;
    int32_t shipment;
    SlipLine line;
  };
  // Which lock is taken depends on the road: J5240T for an order received, P5240T for a purchase
  // order, and J9460T when the slip names a shipment.
  const std::vector<Case> cases = {
      {"J5240T", 50, 1, 0, {11, 4, 2}},
      {"P5240T", 10, 3, 0, {31, 4, 2}},
      {"J9460T", 50, 1, 7, {.orderLine = 11, .quantity = 4, .instruction = 2, .shipmentLine = 71}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lock);
    {
      // Lives until the end of this inner block, so the other user's lock is gone when Free is
      // asked below.
      const auto holder = HeldByAnotherUser(c.lock);
      EXPECT_EQ(Save(c.slipKind, c.order, c.shipment, {c.line}), NDFREG_E_PRG_LOCK);
      // Both orders, the shipment and the backlog are compared whatever the case, so a write on
      // the wrong road would show up as well.
      EXPECT_EQ(Order(11), "10/3/0/0/0");
      EXPECT_EQ(Order(31), "10/3/0/0/0");
      EXPECT_EQ(Shipment(71), "0/0");
      EXPECT_EQ(Backlog(), 0);
    }
    EXPECT_TRUE(Free(c.lock)) << "the lock was never taken";
  }
  // A refusal of the balances releases the lock on its way out.
  session().Execute("UPDATE NJuch SET NJuchCheckDate = 20240502 WHERE NJuchID = 1");
  EXPECT_EQ(Save(50, 1, 0, {{11, 9, 2}}), NDFREG_E_DITL_INFO);
  EXPECT_TRUE(Free("J5240T"));
}

// ---- A reflected slip replaced by a new version -----------------------------------------------

class LinkedBalancesOnUpdate : public LinkedBalances {
 protected:
  // Replaces slip 100, whose old lines are read from the database, with the lines given here.
  // StoredSlip has to write that slip first, because the difference between the two versions is
  // what moves the balances.
  com::HRESULT Replace(int16_t slipKind, int32_t order, int32_t shipment,
                       const std::vector<SlipLine>& slip) {
    const auto header = SlipHeader(slipKind, order, shipment);
    const auto lines = SlipLines(slip);
    return Call([&] { services_->UpdateLinkedSlipsOnUpdate(100, *header, *lines, "J6360", 2); });
  }
};

TEST_F(LinkedBalancesOnUpdate, OrderLinesFollowTheDifference) {
  struct Case {
    const char* name;
    int32_t order;
    OrderLineRow line;             // id 11
    std::vector<SlipLine> stored;  // the replaced version
    std::vector<SlipLine> now;     // the new one
    com::HRESULT result;
    std::string state;
    double backlog;
  };
  // The difference new minus old is added to what is sold, and the backlog moves the other way.
  // From 4 to 3 gives 1 back and reopens the finished line; from 4 to 9 takes 5. From 4 to 12
  // takes 8, yet the backlog falls by 6, since 10 - 4 = 6 were still expected and the order grows
  // by the other 2. A removed line counts as lowered to 0. A line missing from the stored version
  // has no difference to take and leaves the order alone.
  const std::vector<Case> cases = {
      {"unchanged after conversion",
       1,
       {.id = 11, .sold = 4},
       {{11, 4}},
       {{.orderLine = 11, .quantity = 4, .decimals = 2}},
       com::S_OK,
       "10/4/0/0/0",
       0},
      {"lowered reopens a finished line",
       1,
       {.id = 11, .ordered = 4, .sold = 4, .done = 1},
       {{11, 4}},
       {{11, 3}},
       com::S_OK,
       "4/3/0/0/0",
       1},
      {"raised within the remainder",
       1,
       {.id = 11, .sold = 4},
       {{11, 4}},
       {{11, 9}},
       com::S_OK,
       "10/9/0/0/0",
       -5},
      {"raised beyond it grows the order",
       1,
       {.id = 11, .sold = 4},
       {{11, 4}},
       {{11, 12}},
       com::S_OK,
       "12/12/0/1/50",
       -6},
      {"raised beyond an approved order",
       2,
       {.id = 11, .order = 2, .sold = 4},
       {{11, 4}},
       {{11, 12}},
       NDFREG_E_DITL_INFO,
       "10/4/0/0/0",
       0},
      {"a removed line gives its quantity back",
       1,
       {.id = 11, .ordered = 4, .sold = 4, .done = 1},
       {{11, 4}},
       {},
       com::S_OK,
       "4/0/0/0/0",
       4},
      {"a line new to the version changes nothing",
       1,
       {.id = 11, .sold = 4},
       {},
       {{11, 3}},
       com::S_OK,
       "10/4/0/0/0",
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Orders();
    // Slip 100 is stored again in every case, so the previous copy and its lines have to go first.
    session().Execute("DELETE FROM NDfh");
    session().Execute("DELETE FROM NDf");
    OrderLine(c.line);
    StoredSlip(100, 50, c.order, 0, c.stored);
    EXPECT_EQ(Replace(50, c.order, 0, c.now), c.result);
    EXPECT_EQ(Order(11), c.state);
    EXPECT_EQ(Backlog(), c.backlog);
  }
}

TEST_F(LinkedBalancesOnUpdate, PurchaseOrderReachingItsQuantityIsRecomputed) {
  OrderLine({.id = 31, .order = 3, .sold = 4, .kind = 85});
  // An amount that does not fit 10 units at 100. Had it been left alone, the 999 would still be
  // there at the end.
  session()
      .Prepare("UPDATE NJucd SET NJucdKingaku = ? WHERE NJucdID = 31")
      .Bind(1, Cy(999))
      .Execute();
  StoredSlip(100, 10, 3, 0, {{31, 4}});
  const auto lines = SlipLines({{31, 10}});
  // Two separate recordsets: one for quantities given back to stock, the other for quantities
  // taken.
  const auto revertRows = EmptyOrderLines();
  const auto applyRows = EmptyOrderLines();
  int32_t changed = 0;
  EXPECT_EQ(Call([&] {
              services_->ApplyOrderLinesOnUpdate(85, 3, 100, "J6360", 2, *lines, *revertRows,
                                                 *applyRows, changed);
            }),
            com::S_OK);
  EXPECT_EQ(Order(31), "10/10/0/1/10");
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(OrderAmount(31, "NJucdKingaku"), 1000) << "the amounts are computed again";
  // The difference 10 - 4, not the slip's full quantity. As the line was only raised, the
  // recordset for returned quantities stays empty.
  EXPECT_EQ(StockRows(*applyRows), std::vector<std::string>{"31:6"});
  EXPECT_TRUE(StockRows(*revertRows).empty());
}

TEST_F(LinkedBalancesOnUpdate, CancelledOrderTakesNoChange) {
  // A close date on the header is what makes the order count as cancelled.
  session().Execute("UPDATE NJuch SET NJuchCloseDate = 20240510 WHERE NJuchID = 1");
  OrderLine({.id = 11, .sold = 4});
  StoredSlip(100, 50, 1, 0, {{11, 4}});
  EXPECT_EQ(Replace(50, 1, 0, {{11, 4}}), com::S_OK) << "unchanged is accepted";
  // Raising the line by 1 and, in the next call, dropping it are both refused, so the direction of
  // the change makes no difference. A difference of 0 is accepted above.
  EXPECT_EQ(Replace(50, 1, 0, {{11, 5}}), NDFREG_E_DITL_INFO);
  EXPECT_EQ(Replace(50, 1, 0, {}), NDFREG_E_DITL_INFO);
  EXPECT_EQ(Order(11), "10/4/0/0/0");
  EXPECT_TRUE(Free("J5240T"));
}

TEST_F(LinkedBalancesOnUpdate, OrderNoLongerStoredChangesNothing) {
  // The slip names order 9, for which there is neither a header nor a line. The missing order is
  // passed over without an error, and the backlog stays at 0.
  StoredSlip(100, 50, 9, 0, {{11, 4}});
  EXPECT_EQ(Replace(50, 9, 0, {{11, 6}}), com::S_OK);
  EXPECT_EQ(Backlog(), 0);
}

TEST_F(LinkedBalancesOnUpdate, ShipmentRoadTakesTheDifference) {
  // 4 sold and 6 shipped agree with the shipment line below, of whose 10 units 4 are already sold.
  OrderLine({.id = 11, .sold = 4, .shipped = 6});
  ShipmentHeader(7, 1);
  ShipmentLine(71, 7, 10, 4);
  StoredSlip(100, 50, 1, 7, {{.orderLine = 11, .quantity = 4, .shipmentLine = 71}});
  // Held through the rest of the test, so the success below shows that replacing a slip with a
  // shipment does not need the order screen's lock either.
  const auto holder = HeldByAnotherUser("J5240T");
  EXPECT_EQ(Replace(50, 1, 7, {{.orderLine = 11, .quantity = 6, .shipmentLine = 71}}), com::S_OK);
  EXPECT_EQ(Shipment(71), "6/0");
  // The 2 extra units move from shipped to sold, 4/6 to 6/4. The sum is 10, but the line stays
  // open with type 0, whereas a new slip on the shipment road finishes such a line with type 2.
  EXPECT_EQ(Order(11), "10/6/4/0/0");
  EXPECT_TRUE(Free("J9460T"));
  // Now the shipment's own lock is held by someone else, so the change to 8 is refused and the
  // shipment line keeps its 6.
  const auto other = HeldByAnotherUser("J9460T");
  EXPECT_EQ(Replace(50, 1, 7, {{.orderLine = 11, .quantity = 8, .shipmentLine = 71}}),
            NDFREG_E_PRG_LOCK);
  EXPECT_EQ(Shipment(71), "6/0");
}

}  // namespace
