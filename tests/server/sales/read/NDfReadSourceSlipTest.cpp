// What a slip made from an order or shipment slip still allows: deleting lines (not once the
// order slip is closed or the shipment slip ended) and whether the source slip still exists.
#include <gtest/gtest.h>

#include "NDfReadFixture.h"

namespace {

using namespace ndfread_test;
using namespace nuvndfregist;

// Each test stores its own order slips in NJuch and shipment slips in NSykh, then passes the ids
// from InsertRow to a newly created reader. The answers therefore come from stored rows, and a
// case is described fully by the slip kind and the ids given.
class SourceSlipCheck : public NDfReadTest {
 protected:
  // A closeDate of 0 leaves the order open; a yyyymmdd number closes it. The kind is a parameter
  // because orders received (80) and purchase orders (85) share this one table and are told apart
  // by NJuchDkbn.
  static int32_t Order(int16_t kind, int32_t closeDate) {
    return InsertRow("NJuch", {{"NJuchDkbn", S(kind)},
                               {"NJuchYmd1", L(20240201)},
                               {"NJuchCloseDate", L(closeDate)},
                               {"NJuchConditionClass", S(1)}});
  }
  static int32_t Shipment(int32_t endFlag) {
    return InsertRow("NSykh", {{"NSykhDkbn", S(25)},
                               {"NSykhYmd1", L(20240201)},
                               {"NSykhDenpEndDateFlg", L(endFlag)},
                               {"NSykhConditionClass", S(1)}});
  }

  // The answer starts at 7, which is neither kTrue nor kFalse, so a call that returns S_OK without
  // writing its result fails the comparison.
  static int16_t MayDelete(int16_t kind, int32_t order, int32_t shipment) {
    int16_t answer = 7;
    EXPECT_EQ(CreateReader()->IsDeleteMeisai(kind, order, shipment, &answer), com::S_OK);
    return answer;
  }
  static int16_t Exists(int16_t kind, int32_t id) {
    int16_t answer = 7;
    EXPECT_EQ(CreateReader()->IsExistMotoDenp(kind, id, &answer), com::S_OK);
    return answer;
  }
};

// The reader's true is -1, not 1, and the answers are compared as exact numbers.
constexpr int16_t kTrue = -1;
constexpr int16_t kFalse = 0;

TEST_F(SourceSlipCheck, LinesMayBeDeletedUntilTheSourceIsClosedOrEnded) {
  const int32_t openOrder = Order(80, 0);
  const int32_t closedOrder = Order(80, 20240301);
  const int32_t openPurchaseOrder = Order(85, 0);
  const int32_t closedPurchaseOrder = Order(85, 20240301);
  const int32_t openShipment = Shipment(0);
  const int32_t endedShipment = Shipment(20240305);
  // The end flag is a date number with a lower bound: 18680908 counts as ended and 18680907 does
  // not. The two neighbouring values pin the comparison on both sides.
  const int32_t endedOnTheFirstDay = Shipment(18680908);
  const int32_t beforeTheFirstDay = Shipment(18680907);
  struct Row {
    const char* name;
    int16_t kind;
    int32_t order, shipment;
    int16_t answer;
  };
  // Kind 50 asks the orders of kind 80 first and then the shipment, kind 10 asks the orders of
  // kind 85 alone, and kind 30 asks neither. An id that finds no slip of the wanted kind does not
  // block: closedPurchaseOrder under kind 50 gives kTrue although that row is closed. Adding 100
  // to an id relies on the test inserting just a few rows.
  const Row rows[] = {
      {"no source slip", 50, 0, 0, kTrue},
      {"open order, open shipment", 50, openOrder, openShipment, kTrue},
      {"closed order", 50, closedOrder, 0, kFalse},
      {"closed order decides before the shipment", 50, closedOrder, openShipment, kFalse},
      {"ended shipment", 50, openOrder, endedShipment, kFalse},
      {"ended on the first day that counts", 50, 0, endedOnTheFirstDay, kFalse},
      {"an end flag before that day", 50, 0, beforeTheFirstDay, kTrue},
      {"a sales slip's order is an order received", 50, closedPurchaseOrder, 0, kTrue},
      {"purchase: closed purchase order", 10, closedPurchaseOrder, 0, kFalse},
      {"purchase: open purchase order", 10, openPurchaseOrder, 0, kTrue},
      {"purchase: the shipment is not consulted", 10, 0, endedShipment, kTrue},
      {"another kind may always delete", 30, closedOrder, endedShipment, kTrue},
      {"an order slip that no longer exists", 50, closedOrder + 100, 0, kTrue},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(MayDelete(row.kind, row.order, row.shipment), row.answer);
  }
}

TEST_F(SourceSlipCheck, SourceSlipIsLookedForAmongItsKind) {
  const int32_t order = Order(80, 0);
  // Both this order and the shipment below are already closed or ended, which shows that existence
  // does not depend on the state that stops line deletion.
  const int32_t purchaseOrder = Order(85, 20240301);
  const int32_t shipment = Shipment(20240305);
  const int32_t orderOfKind90 = Order(90, 0);
  struct Row {
    const char* name;
    int16_t kind;
    int32_t id;
    int16_t answer;
  };
  // Orders and shipments are numbered in separate tables, so an order and a shipment can have the
  // same id. If both were 1, asking for 1 among the shipments would rightly find one, so that row
  // asks for 101 instead.
  const Row rows[] = {
      {"order received", 80, order, kTrue},
      {"closed purchase order still exists", 85, purchaseOrder, kTrue},
      {"order id under another kind", 85, order, kFalse},
      {"shipment", 25, shipment, kTrue},
      {"order id among the shipments", 25, order == shipment ? order + 100 : order, kFalse},
      {"id 0", 80, 0, kFalse},
      {"gone", 80, order + 100, kFalse},
      {"every kind but the shipment's among the order slips, 90 too", 90, orderOfKind90, kTrue},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Exists(row.kind, row.id), row.answer);
  }
}

TEST_F(SourceSlipCheck, AComponentThatCannotBeCreatedRefusesTheCheck) {
  const int32_t order = Order(80, 0);
  // The override lasts until the end of the test, so the final check with order id 0 also runs
  // without the component and passes because nothing tries to create it.
  com::ClassOverride unavailable(components::kClsidOrderSlipTableComponent,
                                 [](const com::IID&, void** out) {
                                   *out = nullptr;
                                   return com::REGDB_E_CLASSNOTREG;
                                 });
  // Starting from 7 shows that the reader resets the answer to 0 even when it returns an error, so
  // a caller that overlooks the result code reads false, not a leftover value.
  int16_t answer = 7;
  EXPECT_EQ(CreateReader()->IsDeleteMeisai(50, order, 0, &answer), NDFREG_E_CREATE_IF);
  EXPECT_EQ(answer, 0);
  // Without an order id the order slips are not needed.
  EXPECT_EQ(MayDelete(50, 0, 0), kTrue);
}

}  // namespace
