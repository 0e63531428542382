// A deleted or replaced slip's quantities taken back out of the order or shipment it was made
// from, under the linked screen's program lock: through the real components and lock.
//
// Stored sales slip 100 (or purchase slip) takes over order line 11 of order 1 (kind 80), or 31
// of purchase order 3 (kind 85), or shipment line 71 of shipment 7 made from order 1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NDfRegistLinkedFixture.h"

namespace {

using ndfregist_test::OrderLineRow;
using ndfregist_test::SlipLine;
using namespace nuvndfregist;

// Each case stores an order line and slip 100, runs the reversal through Reverse, then reads the
// order, shipment and backlog rows back. SetUp stores only the two order headers, so a case adds
// its own lines and, where needed, a shipment. The slip has to be stored before Reverse is called,
// because the call passes only ids and no quantities.
class LinkedReversal : public ndfregist_test::LinkedSlipsTest {
 protected:
  void SetUp() override {
    LinkedSlipsTest::SetUp();
    OrderHeader(1);
    OrderHeader(3, 85);
  }
  // The return value is the code of a thrown refusal, or S_OK when nothing was thrown. What the
  // step itself returned goes to `answer`, which stays untouched on a refusal.
  com::HRESULT Reverse(int16_t slipKind, int32_t order, int32_t shipment,
                       com::HRESULT* answer = nullptr) {
    return Call([&] {
      const com::HRESULT hr =
          services_->LockLinkedPrograms(slipKind, 100, order, shipment, "J6360", 2);
      if (answer != nullptr)
        *answer = hr;
    });
  }
};

TEST_F(LinkedReversal, OrderLinesGiveTheSlipsQuantitiesBack) {
  struct Case {
    const char* name;
    int16_t slipKind;
    int32_t order;
    int32_t shipment;  // the slip's NDfhNSykhID (no such shipment is stored)
    int32_t line;
    const char* backlog;
    std::string before;
    std::string after;
  };
  // Each slip gives back 3 of the 10 sold, so sold falls to 7 and the done flag and its type are
  // cleared. A shipment id that matches no stored shipment, or that sits on a purchase slip, still
  // leads to the order line.
  const std::vector<Case> cases = {
      {"sales slip", 50, 1, 0, 11, "NZmsJzan", "10/10/0/1/50", "10/7/0/0/0"},
      {"sales slip whose shipment no longer exists", 50, 1, 7, 11, "NZmsJzan", "10/10/0/1/50",
       "10/7/0/0/0"},
      {"purchase slip with a shipment id", 10, 3, 7, 31, "NZmsHzan", "10/10/0/1/10", "10/7/0/0/0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    session().Execute("DELETE FROM NJucd");
    session().Execute("DELETE FROM NDfh");
    session().Execute("DELETE FROM NDf");
    session().Execute("DELETE FROM NZms");
    OrderLine({.id = c.line,
               .order = c.order,
               .sold = 10,
               .done = 1,
               .kind = c.order == 1 ? int16_t{80} : int16_t{85}});
    // OrderLine gives every done line type 50, but a line closed by a purchase carries 10.
    session()
        .Prepare("UPDATE NJucd SET NJucdSumiFlgType = ? WHERE NJucdID = ?")
        .Bind(1, ndfregist_test::I2(c.order == 1 ? 50 : 10))
        .Bind(2, ndfregist_test::I4(c.line))
        .Execute();
    StoredSlip(100, c.slipKind, c.order, c.shipment, {{c.line, 3}});
    ASSERT_EQ(Order(c.line), c.before);
    // Starts as a failure, so S_OK below can only come from the step having returned it.
    com::HRESULT answer = com::E_FAIL;
    EXPECT_EQ(Reverse(c.slipKind, c.order, c.shipment, &answer), com::S_OK);
    EXPECT_EQ(answer, com::S_OK);
    EXPECT_EQ(Order(c.line), c.after);
    EXPECT_EQ(Backlog(c.backlog), 3) << "the quantity given back is open on the order again";
    // The 3 reopened units at 100 each; the line was stored with 0 here.
    EXPECT_EQ(OrderAmount(c.line, "NJucdZan"), 300);
  }
}

TEST_F(LinkedReversal, NothingGivenBackMovesNoStock) {
  OrderLine({.id = 11, .sold = 3});
  StoredSlip(100, 50, 1, 0, {{12, 3}});
  EXPECT_EQ(Reverse(50, 1, 0), com::S_OK);
  EXPECT_EQ(Order(11), "10/3/0/0/0");
  EXPECT_EQ(Count("NZms"), 0);
}

TEST_F(LinkedReversal, ShipmentLinesAndTheirOrderTakeTheSaleBack) {
  OrderLine({.id = 11, .sold = 4, .shipped = 6});
  ShipmentHeader(7, 1);
  ShipmentLine(71, 7, 10, 4);
  StoredSlip(100, 50, 1, 7, {{.orderLine = 11, .quantity = 4, .shipmentLine = 71}});
  // Only the shipment screen's lock is taken on this road.
  const auto holder = HeldByAnotherUser("J5240T");
  EXPECT_EQ(Reverse(50, 1, 7), com::S_OK);
  EXPECT_EQ(Shipment(71), "0/0");
  // The 4 move from sold to shipped: 4 - 4 = 0 and 6 + 4 = 10.
  EXPECT_EQ(Order(11), "10/0/10/0/0") << "back to shipped, not yet sold";
  // The program name that Reverse passes is stamped on the shipment header.
  EXPECT_EQ(Value("SELECT NSykhProgramClass FROM NSykh WHERE NSykhID = 7").ToText(), "J6360");
  EXPECT_EQ(Count("NZms"), 0) << "the shipment moved the backlog, not the sale";
  EXPECT_TRUE(Free("J9460T"));
}

TEST_F(LinkedReversal, LinkedScreenLockedByAnotherUserTakesNothingBack) {
  OrderLine({.id = 11, .sold = 4, .shipped = 6});
  ShipmentHeader(7, 1);
  ShipmentLine(71, 7, 10, 4);
  struct Case {
    const char* lock;
    int32_t shipment;
  };
  // Without a shipment the order screen's lock decides; with shipment 7 the shipment screen's lock
  // does.
  for (const Case& c : {Case{"J5240T", 0}, Case{"J9460T", 7}}) {
    SCOPED_TRACE(c.lock);
    session().Execute("DELETE FROM NDfh");
    session().Execute("DELETE FROM NDf");
    StoredSlip(100, 50, 1, c.shipment, {{.orderLine = 11, .quantity = 4, .shipmentLine = 71}});
    {
      const auto holder = HeldByAnotherUser(c.lock);
      EXPECT_EQ(Reverse(50, 1, c.shipment), NDFREG_E_PRG_LOCK);
    }
    EXPECT_EQ(Order(11), "10/4/6/0/0");
    EXPECT_EQ(Shipment(71), "4/0");
    EXPECT_EQ(Count("NZms"), 0);
  }
}

TEST_F(LinkedReversal, CancelledOrderRefusesAndReleasesTheLock) {
  // A close date other than 0 marks order 1 as cancelled.
  session().Execute("UPDATE NJuch SET NJuchCloseDate = 20240510 WHERE NJuchID = 1");
  OrderLine({.id = 11, .sold = 3});
  StoredSlip(100, 50, 1, 0, {{11, 3}});
  EXPECT_EQ(Reverse(50, 1, 0), NDFREG_E_DITL_INFO);
  EXPECT_EQ(Order(11), "10/3/0/0/0");
  // The refusal leaves the call as an exception, so this shows the lock is not left held on that
  // path.
  EXPECT_TRUE(Free("J5240T"));
}

}  // namespace
