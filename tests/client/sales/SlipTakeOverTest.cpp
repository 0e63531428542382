// Units (the source numbers and the header set by code; the clerk's own road by keys on X is the
// clerk suite's, tests/clerk):
// Sales slips made from order-received and shipment slips through the real fronts: the result
// codes, the source locked while the slip is on the form (another process finds it held), and a
// stored slip copied into a new one.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "client/sales/J6360Doc.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/TableWriter.h"
#include "platform/sample/SampleCompany.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/UserProfile.h"
#include "tests/client/sales/SalesSiteFixture.h"
#include "tests/client/sales/SourceSlipRows.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/SiteFixture.h"
#include "tests/support/UiTestSupport.h"

namespace {

using com::Currency;
using com::Variant;
using j6360::CJ6360Doc;
namespace sample = components::sample;

// Runs a real sales document against source rows written into the test database, and checks the
// result code, the working slip and the record locks each take-over leaves. A test prepares the
// document, writes the source's id into the matching link field of the header, then asks for the
// take-over by kind: 80 for an order, 25 for a shipment, 90 for an estimate. Locks are judged from
// outside, by a second process that asks for the same row. Message boxes are recorded instead of
// shown, so a test can also prove that a refusal came back as a code alone.
constexpr int32_t kSaleDate = 20240215;

class SlipTakeOverTest : public sales_test::SalesSiteFixture {
 protected:
  using Columns = sales_test::Columns;

  SlipTakeOverTest()
      : SalesSiteFixture({NUVO_COMPONENTS_MODULE_PATH, NUVO_NDFREGIST_MODULE_PATH,
                          NUVO_NMON_MODULE_PATH, NUVO_NJUCREGIST_MODULE_PATH,
                          NUVO_NSYKREGIST_MODULE_PATH}) {}

  // The returned value serves as the new row's id: line rows are linked to their header row with
  // it.
  static int32_t Insert(const std::string& table, const Columns& columns) {
    return sales_test::InsertRow(table, columns);
  }
  // Source lines of `prefix`: `quantity` packs of tissue at 100 at 10 %.
  static Columns Line(const std::string& prefix, int16_t kind, int16_t number, int quantity) {
    return sales_test::SourceLine(prefix, kind, number, quantity);
  }
  // Each source slip takes a number of its own (801, 802, ... and 251, 252, ...): a number is
  // stored once.
  static int32_t Order(int16_t conditionClass, int quantity, bool approved = false) {
    // A function static outlives the fixture object, so the numbers run on from test to test
    // within one process instead of starting at 801 again.
    static int32_t number = 800;
    return sales_test::InsertOrder({.number = ++number,
                                    .conditionClass = conditionClass,
                                    .date = 20240201,
                                    .approved = approved},
                                   quantity);
  }
  // The date is a parameter here, unlike for orders, because a shipment is also judged by its
  // date: tests place it before or after kSaleDate.
  static int32_t Shipment(int16_t conditionClass, int32_t date, int quantity) {
    static int32_t number = 250;
    return sales_test::InsertShipment(
        {.number = ++number, .conditionClass = conditionClass, .date = date}, quantity);
  }

  // Gives each test the same starting slip: cleared, tax tables loaded, and a header naming
  // customer, employee and department. It returns void because ASSERT_TRUE can only be used in
  // such a function. The clearing has to come first, or it would wipe the header filled in below.
  static void Prepare(CJ6360Doc& doc) {
    doc.ClearSlip();
    doc.LoadTaxCodes();
    ASSERT_TRUE(doc.LoadTaxRates());
    auto& header = doc.working().header;
    // 20240215 lies between the two shipment dates used below, 20240210 and 20240301, so one is
    // takeable and the other is too late.
    header.NDfhYmd1 = header.NDfhYmd2 = kSaleDate;
    header.NDfhLink1OldID = sample::kCustomerTokyo;
    header.NDfhNTmsmTcd.AssignUtf8("C001");
    header.NDfhTanOldID = sample::kEmployeeYamada;
    header.NDfhBmnOldID = sample::kDepartmentSales;
    header.NDfhTax = 1;
    doc.SaveSlip();
  }

  // The answer is seen from the other process: "held" means that it got the lock, so the row was
  // free, and "busy" means that somebody, here normally the document, still has it.
  static std::string OtherProcessLocks(const std::string& table, int32_t id) {
    return sales_test::OtherProcessLocks(table, id);
  }

  nuvo_test::RecordingInteraction answers;
  // Built from a reference to the recorder above, so it must stay declared after it: members are
  // destroyed in reverse order, and the scope has to end before the recorder does.
  ui::ScopedInteraction scope{answers};
};

// The quantities 3 and 5 tell the two orders apart in the working slip, and only the first order
// is approved.
TEST_F(SlipTakeOverTest, AnOrderReceivedSlipIsTakenOverAndLockedAndASecondOneMovesTheLock) {
  const int32_t first = Order(1, 3, true);
  const int32_t second = Order(1, 5);
  CJ6360Doc doc;
  Prepare(doc);
  doc.working().header.NDfhNJuchID = first;
  ASSERT_EQ(doc.TakeOverLinkedSlip(80, 0), 0);
  EXPECT_TRUE(doc.OrderSourceApproved());
  EXPECT_EQ(doc.working().header.NDfhNJuchID, first);
  EXPECT_EQ(doc.working().lines[0].NDfNSmsmOldID, sample::kProductTissue);
  EXPECT_EQ(doc.working().lines[0].NDfSuryo, Currency::Int(3));
  EXPECT_EQ(doc.usedRows(), 1);
  // Being filled from a source does not count as an edit by the clerk, so the slip still reads as
  // unmodified.
  EXPECT_EQ(doc.IsModified(), 0);
  EXPECT_GT(doc.GetTakeOverLockId(), 0);
  EXPECT_EQ(OtherProcessLocks("NJuch", first), "busy");

  doc.working().header.NDfhNJuchID = second;
  ASSERT_EQ(doc.TakeOverLinkedSlip(80, 0), 0);
  EXPECT_EQ(doc.working().lines[0].NDfSuryo, Currency::Int(5));
  // Both halves of the move are checked: the new order is locked, and the old one is free again
  // for others. Checking the new one alone would miss a lock left behind on the first order.
  EXPECT_EQ(OtherProcessLocks("NJuch", second), "busy");
  EXPECT_EQ(OtherProcessLocks("NJuch", first), "held");
  EXPECT_TRUE(doc.UnlockRecords());
  EXPECT_EQ(OtherProcessLocks("NJuch", second), "held");
  EXPECT_TRUE(answers.boxes.empty());
}

TEST_F(SlipTakeOverTest, RefusedTakeOversLeaveTheSlipAndItsLockAsTheyWere) {
  // Three quantities, 2, 4 and 6, so that a line wrongly copied from a refused order would show at
  // once.
  const int32_t taken = Order(1, 2);
  const int32_t unreflected = Order(0, 4);
  const int32_t held = Order(1, 6);
  CJ6360Doc doc;
  Prepare(doc);
  doc.working().header.NDfhNJuchID = taken;
  ASSERT_EQ(doc.TakeOverLinkedSlip(80, 0), 0);
  const int32_t lock = doc.GetTakeOverLockId();
  // The copy is made after the successful take-over, so the later comparisons cover the taken
  // lines as well as the header.
  const j6360::SalesSlip before = doc.working();

  doc.working().header.NDfhNJuchID = unreflected;
  // Condition class 0 is refused with 7 for an order; the same class on a shipment gives 9.
  EXPECT_EQ(doc.TakeOverLinkedSlip(80, 0), 7);
  EXPECT_EQ(doc.working().lines[0].NDfSuryo, Currency::Int(2));
  {
    nuvo_test::ChildProcess other(NUVO_LOCK_HOLDER_PATH,
                                  {"record", "NJuch", std::to_string(held), "J6360", "OTHERPC"});
    // Waiting for this line makes sure that the other process really has the lock before the
    // document asks for it. Without the wait the two would race and the result 4 would be a matter
    // of luck.
    ASSERT_EQ(other.ReadLine().rfind("held ", 0), 0u);
    doc.working().header.NDfhNJuchID = held;
    EXPECT_EQ(doc.TakeOverLinkedSlip(80, 0), 4);
  }
  // The test itself changed the link id to ask for the other orders, so it must be put back before
  // the slip can equal the copy.
  doc.working().header.NDfhNJuchID = taken;
  EXPECT_EQ(doc.working(), before);
  // The same id as before means that the first lock was kept all along, not released and taken
  // anew.
  EXPECT_EQ(doc.GetTakeOverLockId(), lock);
  EXPECT_EQ(OtherProcessLocks("NJuch", taken), "busy");
  // An order that does not exist: a failure, not shown, nothing changed.
  doc.working().header.NDfhNJuchID = 999999;
  EXPECT_EQ(doc.TakeOverLinkedSlip(80, 0), 5);
  doc.working().header.NDfhNJuchID = taken;
  EXPECT_EQ(doc.working(), before);
  EXPECT_TRUE(answers.boxes.empty());
  EXPECT_TRUE(doc.UnlockRecords());
}

TEST_F(SlipTakeOverTest, AShipmentSlipIsTakenOverWithItsResultCodes) {
  const int32_t shipped = Shipment(1, 20240210, 7);
  const int32_t unreflected = Shipment(0, 20240210, 1);
  // Dated 20240301, after the sales date 20240215, which gives result 10; the unreflected one is
  // dated in time, so its 9 can only come from its condition class.
  const int32_t later = Shipment(1, 20240301, 1);
  CJ6360Doc doc;
  Prepare(doc);
  doc.working().header.NDfhNSykhID = unreflected;
  EXPECT_EQ(doc.TakeOverLinkedSlip(25, 0), 9);
  doc.working().header.NDfhNSykhID = later;
  EXPECT_EQ(doc.TakeOverLinkedSlip(25, 0), 10);
  // Neither refusal may leave a lock behind.
  EXPECT_EQ(doc.GetShipmentLockId(), 0);
  doc.working().header.NDfhNSykhID = shipped;
  ASSERT_EQ(doc.TakeOverLinkedSlip(25, 0), 0);
  EXPECT_EQ(doc.working().header.NDfhNSykhID, shipped);
  EXPECT_EQ(doc.working().lines[0].NDfSuryo, Currency::Int(7));
  // A shipment's lock is reported by a getter of its own, apart from the one used for orders.
  EXPECT_GT(doc.GetShipmentLockId(), 0);
  EXPECT_EQ(OtherProcessLocks("NSykh", shipped), "busy");
  EXPECT_TRUE(doc.UnlockRecords());
  EXPECT_EQ(OtherProcessLocks("NSykh", shipped), "held");
  EXPECT_TRUE(answers.boxes.empty());
}

}  // namespace

namespace {

TEST_F(SlipTakeOverTest, LinkedSlipsStatesLocksAndWhetherTheSlipMayBeDeleted) {
  const int32_t approved = Order(1, 1, true);
  const int32_t open = Order(1, 1);
  const int32_t closed = Order(1, 1);
  // The order helper does not write a close date, so it is set on the stored row before the
  // document looks at it.
  session().Execute("UPDATE NJuch SET NJuchCloseDate = 20240205 WHERE NJuchID = " +
                    std::to_string(closed));
  const int32_t shipment = Shipment(1, 20240210, 1);
  CJ6360Doc doc;
  Prepare(doc);
  // States: no slip named asks nothing; a slip that cannot be read is reported, never taken as
  // "not approved".
  EXPECT_EQ(doc.CheckOrderSlipState(0), 0);
  EXPECT_EQ(doc.CheckOrderSlipState(approved), 1);
  EXPECT_EQ(doc.CheckOrderSlipState(open), 0);
  EXPECT_EQ(doc.CheckShipmentSlipState(shipment), 0);
  EXPECT_TRUE(answers.boxes.empty());
  EXPECT_EQ(doc.CheckOrderSlipState(999999), -1);
  // The unreadable order is the one state here that shows a box. It is cleared below so that the
  // later checks for no boxes start from nothing.
  EXPECT_EQ(answers.boxes.size(), 1u);
  answers.boxes.clear();

  // Deleting: judged by the order-received slip, else by the shipment and its order.
  struct Case {
    const char* name;
    // The first two ids go into the working header; the third is written into the stored shipment
    // row as the order it came from. 0 means none.
    int32_t order, shipment, shipmentOrder;
    bool deletable;
  };
  // A named order decides alone: with an open order and a shipment of the closed order the slip
  // may be deleted, while the same shipment without an order in the header forbids it. An order
  // that cannot be found does not forbid deleting.
  const Case cases[] = {
      {"no source", 0, 0, 0, true},
      {"an open order", open, 0, 0, true},
      {"a closed order", closed, 0, 0, false},
      {"an order no longer there", 999999, 0, 0, true},
      {"the order decides over the shipment", open, shipment, closed, true},
      {"a shipment from an open order", 0, shipment, open, true},
      {"a shipment from a closed order", 0, shipment, closed, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One shipment row serves all cases, so its order link is rewritten each time, also back to 0
    // where the case names none.
    session().Execute("UPDATE NSykh SET NSykhNJuchID = " + std::to_string(c.shipmentOrder) +
                      " WHERE NSykhID = " + std::to_string(shipment));
    doc.working().header.NDfhNJuchID = c.order;
    doc.working().header.NDfhNSykhID = c.shipment;
    EXPECT_EQ(doc.CanDeleteSlip(), c.deletable);
  }
  // With the order link at 0, the end date is the only thing left that can forbid deleting.
  session().Execute(
      "UPDATE NSykh SET NSykhNJuchID = 0, NSykhDenpEndDateFlg = 20240220"
      " WHERE NSykhID = " +
      std::to_string(shipment));
  doc.working().header.NDfhNJuchID = 0;
  doc.working().header.NDfhNSykhID = shipment;
  EXPECT_FALSE(doc.CanDeleteSlip());
  EXPECT_TRUE(answers.boxes.empty());

  // Locks: a source another process holds is refused and the id held before stays.
  ASSERT_TRUE(doc.LockLinkedOrderSlip(open));
  // Kept to prove below that a refused lock request does not overwrite the id of the lock already
  // owned.
  const int32_t held = doc.orderSlipLockId();
  EXPECT_EQ(OtherProcessLocks("NJuch", open), "busy");
  {
    nuvo_test::ChildProcess other(NUVO_LOCK_HOLDER_PATH,
                                  {"record", "NJuch", std::to_string(approved), "J6360", "PC2"});
    ASSERT_EQ(other.ReadLine().rfind("held ", 0), 0u);
    EXPECT_FALSE(doc.LockLinkedOrderSlip(approved));
    EXPECT_EQ(doc.orderSlipLockId(), held);
  }
  // Now an order and a shipment are locked together, so the single release call has to free both.
  ASSERT_TRUE(doc.LockLinkedShipmentSlip(shipment));
  EXPECT_TRUE(doc.ReleaseLinkedSlipLocks());
  EXPECT_EQ(doc.orderSlipLockId(), 0);
  EXPECT_EQ(doc.shipmentSlipLockId(), 0);
  EXPECT_EQ(OtherProcessLocks("NJuch", open), "held");
  EXPECT_EQ(OtherProcessLocks("NSykh", shipment), "held");
  EXPECT_TRUE(answers.boxes.empty());
}

}  // namespace

namespace {

// Here the shipment and customer come in a request instead of being read from the header's link
// field.
TEST_F(SlipTakeOverTest, AShipmentHandedOverWithItsCustomerIsTakenOverOrRefused) {
  const int32_t shipped = Shipment(1, 20240210, 4);
  CJ6360Doc doc;
  Prepare(doc);
  const j6360::SalesSlip before = doc.working();
  // A customer not there at the date cannot be used.
  CJ6360Doc::ShipmentRequest request{shipped, 20240215, 0, sample::kCustomerFukuoka, u"C004"};
  EXPECT_EQ(doc.TakeOverShipment(request), 11);
  EXPECT_EQ(doc.working(), before);

  // Only the customer changes in the request, so the earlier 11 is down to the customer and not to
  // the shipment or date.
  request.customerOldId = sample::kCustomerTokyo;
  request.customerCode = u"C001";
  ASSERT_EQ(doc.TakeOverShipment(request), 0);
  const auto& header = doc.working().header;
  EXPECT_EQ(header.NDfhNSykhID, shipped);
  EXPECT_EQ(header.NDfhLink1OldID, sample::kCustomerTokyo);
  EXPECT_EQ(header.NDfhNTmsmTcd.Utf8(), "C001");
  EXPECT_EQ(doc.working().lines[0].NDfSuryo, Currency::Int(4));
  EXPECT_EQ(doc.IsModified(), 0);
  EXPECT_EQ(OtherProcessLocks("NSykh", shipped), "busy");
  EXPECT_TRUE(doc.UnlockRecords());
  EXPECT_TRUE(answers.boxes.empty());
}

TEST_F(SlipTakeOverTest, AnEstimateIsTakenOverWithoutALock) {
  // Stored by hand because the shared row helpers cover orders and shipments only.
  const int32_t estimate = Insert("NMith", {{"NMithDkbn", Variant(int16_t{90})},
                                            {"NMithYmd1", Variant(int32_t{20240201})},
                                            {"NMithDenno", Variant(int32_t{501})},
                                            {"NMithTanOldID", Variant(sample::kEmployeeYamada)},
                                            {"NMithBmnOldID", Variant(sample::kDepartmentSales)},
                                            {"NMithTax", Variant(int16_t{1})},
                                            {"NMithConditionClass", Variant(int16_t{1})},
                                            {"NMithPj2ID", Variant(int32_t{0})},
                                            {"NMithPj3ID", Variant(int32_t{0})}});
  Columns line = Line("NMitd", 90, 0, 2);
  // The shared line builder also fills these two columns, which are left out of an estimate line.
  // The link to the header has its own name too: NMitdNMithID, where order and shipment lines use
  // a column ending in NHedID.
  std::erase_if(line, [](const auto& column) {
    return column.first == "NMitdSumiFlg" || column.first == "NMitdRuikei";
  });
  line.emplace_back("NMitdNMithID", Variant(estimate));
  Insert("NMitd", line);
  CJ6360Doc doc;
  Prepare(doc);
  doc.working().header.NDfhNMithID = estimate;
  ASSERT_EQ(doc.TakeOverLinkedSlip(90, 0), 0);
  EXPECT_EQ(doc.working().header.NDfhNMithID, estimate);
  EXPECT_EQ(doc.working().lines[0].NDfSuryo, Currency::Int(2));
  // The take-over succeeded, yet both lock ids are 0: neither the order's nor the shipment's lock
  // was used for the estimate.
  EXPECT_EQ(doc.GetTakeOverLockId(), 0);
  EXPECT_EQ(doc.GetShipmentLockId(), 0);
  EXPECT_TRUE(answers.boxes.empty());
}

}  // namespace

namespace {

// A company that takes a taken-over slip's consumption-tax rates at the source slip's date has
// the document keep that date for the form's tax period; otherwise, and once the form starts a
// new slip, there is none.
TEST_F(SlipTakeOverTest, TheSourcesDateIsTheTaxDateWhenTheCompanyTakesRatesAtIt) {
  // The helper dates orders 20240201 and the shipments here are dated 20240210. Neither equals the
  // sales date 20240215, so a wrong choice of date cannot pass by chance. 0 stands for no date
  // kept.
  const struct {
    const char* name;
    int16_t setting;
    int16_t kind;
    int32_t expected;
  } cases[] = {
      {"order, rates at the source's date", 1, 80, 20240201},
      {"order, rates at the sales date", 0, 80, 0},
      {"shipment, rates at the source's date", 1, 25, 20240210},
      {"shipment, rates at the sales date", 0, 25, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Stored before the document is built, so each case's new document works under its own
    // setting.
    session().Execute("UPDATE CompLast SET CompLastTaxRateBaseDateHan = " +
                      std::to_string(c.setting));
    CJ6360Doc doc;
    Prepare(doc);
    if (c.kind == 80)
      doc.working().header.NDfhNJuchID = Order(1, 3);
    else
      doc.working().header.NDfhNSykhID = Shipment(1, 20240210, 3);
    ASSERT_EQ(doc.TakeOverLinkedSlip(c.kind, 0), 0);
    EXPECT_EQ(doc.TakeOverTaxDate(), c.expected);
    // Gives the source's lock back before the slip is cleared and the next case starts.
    EXPECT_TRUE(doc.UnlockRecords());
    doc.ClearSlip();
    EXPECT_EQ(doc.TakeOverTaxDate(), 0);
  }
  EXPECT_TRUE(answers.boxes.empty());
}

}  // namespace
