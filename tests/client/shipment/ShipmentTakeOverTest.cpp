// A shipment slip taken over from an order-received slip registered through the order server,
// or from an estimate: the lines still to ship, each linked to its order line; the order held
// for this screen until the shipment is registered; and every refusal leaving the slip on
// screen exactly as it was.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/common/AreaProfile.h"
#include "client/shipment/J9460Doc.h"
#include "client/shipment/J9460View.h"
#include "client/shipment/OrderTakeOver.h"
#include "client/slipkit/RecordLocks.h"
#include "host/BookCheck.h"
#include "host/SampleSlips.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/database/Database.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/TableWriter.h"
#include "platform/sample/SampleCompany.h"
#include "platform/win/Profile.h"
#include "server/order/NuvNJucRegistInterfaces.h"
#include "server/shipment/NuvNSykRegistInterfaces.h"
#include "support/ChildProcess.h"
#include "tests/client/shipment/ShipmentFormFixture.h"
#include "tests/support/SourceSlipRows.h"

namespace {

using com::Currency;
using com::Variant;
using j9460::OrderTakeOver;
using nuvo_test::Columns;
namespace sample = components::sample;

using nuvo_test::InsertRow;

// Both sides of a slip held by value: what the clerk sees and the state it is compared with for
// changes. The document goes on writing to its own blocks during a takeover, so a reference here
// would compare a block with itself and could not fail.
struct ShipmentSlipBlockCopy {
  j9460::ShipmentSlipBlock working;
  j9460::ShipmentSlipBlock saved;
};

// The tests follow one path: register a source slip, type a header naming it, call TakeOverOrder,
// then look at the slip, the order lock and the result code. Kind 80 takes the order named in
// NSykhNJuchID, kind 90 the estimate named in NSykhNMithID. An order taken over stays locked under
// orderLockId, so a test has to let it go by a reset, a registration or an explicit unlock.
class ShipmentTakeOver : public shipment_test::ShipmentFormFixture {
 protected:
  // An estimate of two packs of tissue.
  // An estimate numbered 501, 502, ... (a number is stored once).
  static int32_t Estimate(int16_t conditionClass, int16_t account) {
    // Kept for the life of the process and raised before use, so the first estimate is 501 and no
    // two tests in one run share a number.
    static int32_t number = 500;
    return nuvo_test::InsertEstimate({.date = 20240510,
                                      .number = ++number,
                                      .conditionClass = conditionClass,
                                      .account = account});
  }

  // The slip the clerk has typed so far: its date, the customer, clerk and department brought
  // in from the masters, a memo, and the source it names.
  static void Typed(j9460::CJ9460Doc& doc, int32_t orderId, int32_t estimateId) {
    // Cases that share one document start from an empty slip, so lines of an earlier takeover
    // cannot pass for those of the next.
    doc.ClearSlip();
    auto& header = doc.Slip().header;
    header.NSykhYmd1 = 20240520;
    header.NSykhLink1OldID = sample::kCustomerTokyo;
    header.NSykhTanOldID = sample::kEmployeeYamada;
    header.NSykhBmnOldID = sample::kDepartmentSales;
    header.NSykhConditionClass = 1;
    // The ids above must be set before this reload. A failure here returns from this helper only,
    // and the calling test goes on.
    ASSERT_TRUE(doc.ReloadSlip());
    header.NSykhTekmei.AssignUtf8("入力中");
    header.NSykhNJuchID = orderId;
    header.NSykhNMithID = estimateId;
  }

  // Each difference is a failure of its own that does not stop the loop, so one run lists them
  // all; an empty result passes.
  void ExpectBooksAddUp() {
    for (const host::BookDifference& d : host::CheckBooks(session()))
      ADD_FAILURE() << d.area << " " << d.key << ": " << d.recomputed << " != " << d.stored;
  }

  // The screen opened and a new registered order taken over into its slip; null (with a
  // failure) when either did not happen.
  j9460::CJ9460View* OpenWithOrderTakenOver() {
    // ASSERT macros need a void function, so this one records its failure with ADD_FAILURE and
    // returns null; callers check the pointer before using it.
    const int32_t orderId = RegisteredOrder();
    j9460::CJ9460View* view = Open();
    if (view == nullptr)
      return nullptr;
    j9460::CJ9460Doc* doc = view->GetDocument();
    Typed(*doc, orderId, 0);
    if (doc->TakeOverOrder(80, 0) != OrderTakeOver::kTakenOver) {
      ADD_FAILURE() << "not taken over: " << LastError();
      return nullptr;
    }
    return view;
  }
};

TEST_F(ShipmentTakeOver, TheResetOfTheFormLetsTheOrderTakenOverGo) {
  j9460::CJ9460View* view = OpenWithOrderTakenOver();
  ASSERT_NE(view, nullptr);
  j9460::CJ9460Doc* doc = view->GetDocument();
  // Read before the reset, which sets the link in the header to 0; the id is still needed to try
  // the lock afterwards.
  const int32_t orderId = doc->Slip().header.NSykhNJuchID;
  ASSERT_NE(doc->orderLockId, 0);
  view->ResetForm();
  EXPECT_EQ(doc->orderLockId, 0);
  EXPECT_EQ(doc->Slip().header.NSykhNJuchID, 0);
  // The same screen name under another machine name counts as a different holder, so its lock
  // succeeds only once the form has let go.
  const slipkit::RecordLocks other("J9460", "PC2");
  const slipkit::LockAnswer after = other.Lock("NJuch", orderId);
  EXPECT_TRUE(after.locked);
  other.Unlock(after.number);
  EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(ShipmentTakeOver, TheOrdersOpenLinesAreTakenOverAndTheOrderHeldUntilRegistered) {
  const int32_t orderId = RegisteredOrder();
  j9460::CJ9460Doc* doc = OpenDocument();
  ASSERT_NE(doc, nullptr);
  Typed(*doc, orderId, 0);
  ASSERT_EQ(doc->TakeOverOrder(80, 0), OrderTakeOver::kTakenOver) << LastError();
  // The lines brought in count as the slip's starting state, not as typing, so a takeover alone
  // leaves nothing to save.
  EXPECT_FALSE(doc->IsModified());
  EXPECT_EQ(doc->Slip().header.NSykhNJuchID, orderId);
  EXPECT_EQ(doc->Slip().header.NSykhID, 0);
  // The expected link is read from the order's own line of kind 0 in the table, so the check does
  // not rest on what the takeover itself reported.
  const int32_t orderLine =
      Value("SELECT NJucdID FROM NJucd WHERE NJucdNHedID = " + std::to_string(orderId) +
            " AND NJucdMkbn = 0")
          .ToI4();
  EXPECT_EQ(doc->Slip().lines[0].NSykdNJucdID, orderLine);
  EXPECT_EQ(doc->Slip().lines[0].NSykdNSmsmOldID, sample::kProductNotebook);
  // The order has one line to ship, so the second line must stay empty.
  EXPECT_EQ(doc->Slip().lines[1].NSykdNSmsmOldID, 0);
  // Held for this screen: another holder is refused until the shipment is registered.
  ASSERT_NE(doc->orderLockId, 0);
  const slipkit::RecordLocks other("J9460", "PC2");
  EXPECT_FALSE(other.Lock("NJuch", orderId).locked);
  doc->Slip().lines[0].NsykdSiji = 1;
  doc->Slip().lines[0].NSykdSuryo = Currency::Int(10);
  EXPECT_GT(doc->QueueRegistration(true), 0) << testing::PrintToString(TakeBoxes());
  // Nothing in the test unlocks the order: the registration does, clears the id, and the other
  // holder then gets the lock it was refused above.
  EXPECT_EQ(doc->orderLockId, 0);
  const slipkit::LockAnswer after = other.Lock("NJuch", orderId);
  EXPECT_TRUE(after.locked);
  other.Unlock(after.number);
  ExpectBooksAddUp();
}

// The clerk's arrival default (the input items' "入荷") decides the arrival mark of the lines an
// order brings: "作成する" (0) marks the goods lines, "作成不要" (1) marks none.
TEST_F(ShipmentTakeOver, TheArrivalDefaultDecidesTheMarksOfTheLinesTakenOver) {
  // The setting and the mark run opposite ways: stored "0" gives mark 1, stored "1" gives mark 0.
  for (const auto& [stored, mark] : {std::pair{"0", int16_t{1}}, std::pair{"1", int16_t{0}}}) {
    SCOPED_TRACE(std::string("DEFAULTVAL05=") + stored);
    // Written before the screen is opened in each round, so the opening and the takeover both find
    // the value under test.
    win::WritePrivateProfileString("J9460", "DEFAULTVAL05", stored, nuvclient::LastUsedAreaFile());
    j9460::CJ9460View* view = OpenWithOrderTakenOver();
    ASSERT_NE(view, nullptr);
    j9460::CJ9460Doc* doc = view->GetDocument();
    // Without this check the round expecting mark 0 would also pass on an empty line.
    ASSERT_EQ(doc->Slip().lines[0].NSykdNSmsmOldID, sample::kProductNotebook);
    EXPECT_EQ(doc->Slip().lines[0].NSykdMark, mark);
    view->ResetForm();
  }
}

// The order's lock is a lock between processes: a second process cannot take an order this
// screen has taken over, and an order a second process holds is not taken over here, the slip
// left as it was.
TEST_F(ShipmentTakeOver, AnOrderIsHeldAgainstASecondProcessBothWays) {
  const int32_t orderId = RegisteredOrder();
  // Starts a child that tries to lock the order and gives back its first line, which begins with
  // "held " when it got the lock. The child lives only for the call.
  const auto otherProcessLocks = [&](int32_t id) {
    nuvo_test::ChildProcess other(NUVO_LOCK_HOLDER_PATH,
                                  {"record", "NJuch", std::to_string(id), "J9460", "OTHERPC"});
    return other.ReadLine();
  };
  j9460::CJ9460Doc* doc = OpenDocument();
  ASSERT_NE(doc, nullptr);
  Typed(*doc, orderId, 0);
  ASSERT_EQ(doc->TakeOverOrder(80, 0), OrderTakeOver::kTakenOver) << LastError();
  // rfind with position 0 tests for a prefix: npos means the line does not begin with "held ", so
  // the child was refused.
  EXPECT_EQ(otherProcessLocks(orderId).rfind("held ", 0), std::string::npos);
  doc->ClearSlip();
  // The order has to be free before the next child starts, or that child would be refused instead
  // of becoming the holder.
  ASSERT_TRUE(doc->ReleaseOrderLock());

  // Declared in the test's own scope so that the child is still there while the takeover below is
  // tried.
  nuvo_test::ChildProcess holder(NUVO_LOCK_HOLDER_PATH,
                                 {"record", "NJuch", std::to_string(orderId), "J9460", "OTHERPC"});
  // Reading the line also waits for the child to report, so the takeover cannot run before the
  // lock is taken.
  ASSERT_EQ(holder.ReadLine().rfind("held ", 0), 0u);
  Typed(*doc, orderId, 0);
  const auto before = doc->Slip().header;
  EXPECT_EQ(doc->TakeOverOrder(80, 0), OrderTakeOver::kOrderLocked);
  EXPECT_EQ(doc->Slip().header.NSykhNJuchID, before.NSykhNJuchID);
  EXPECT_EQ(doc->Slip().lines[0].NSykdNSmsmOldID, 0);
  EXPECT_EQ(doc->orderLockId, 0);
  TakeBoxes();
}

// Each case types a slip, brings about one fault and compares the result code and the whole state.
// The same orderId is refused twice, for a bad date and for a missing front, and is still taken
// over in the last case, so those refusals cannot have left it locked.
TEST_F(ShipmentTakeOver, EveryRefusalLeavesTheSlipAsItWas) {
  const int32_t orderId = RegisteredOrder();
  const int32_t unreflected = RegisteredOrder();
  // Condition class 0 is what makes this order count as not reflected; the first estimate argument
  // does the same below.
  Execute("UPDATE NJuch SET NJuchConditionClass = 0 WHERE NJuchID = " +
          std::to_string(unreflected));
  const int32_t heldOrder = RegisteredOrder();
  const int32_t estimate = Estimate(1, 0);
  const int32_t unreflectedEstimate = Estimate(0, 0);
  const int32_t otherAccount = Estimate(1, 1);
  const slipkit::RecordLocks other("J9460", "PC2");
  const slipkit::LockAnswer held = other.Lock("NJuch", heldOrder);
  ASSERT_TRUE(held.locked);
  // Faults that the ids in a row cannot express: BadDate spoils the slip's date, NoFront makes the
  // server class impossible to create.
  enum class Fault { None, NoFront, BadDate };
  const struct {
    const char* name;
    int16_t kind;
    int32_t order;
    int32_t estimate;
    Fault fault;
    OrderTakeOver::Result expected;
  } cases[] = {
      {"no such order", 80, 987654, 0, Fault::None, OrderTakeOver::kNothingToBuild},
      {"refused by the server", 80, orderId, 0, Fault::BadDate, OrderTakeOver::kRefused},
      {"held by another", 80, heldOrder, 0, Fault::None, OrderTakeOver::kOrderLocked},
      {"server error", 80, orderId, 0, Fault::NoFront, OrderTakeOver::kServerError},
      {"estimate not reflected", 90, 0, unreflectedEstimate, Fault::None,
       OrderTakeOver::kEstimateUnreflected},
      {"order not reflected", 80, unreflected, 0, Fault::None, OrderTakeOver::kOrderUnreflected},
      {"estimate of another account", 90, 0, otherAccount, Fault::None,
       OrderTakeOver::kEstimateNotShipped},
      {"estimate", 90, 0, estimate, Fault::None, OrderTakeOver::kTakenOver},
      {"order", 80, orderId, 0, Fault::None, OrderTakeOver::kTakenOver},
  };
  j9460::CJ9460Doc* doc = OpenDocument();
  ASSERT_NE(doc, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Typed(*doc, c.order, c.estimate);
    if (c.fault == Fault::BadDate)
      doc->Slip().header.NSykhYmd1 = 99999999;
    // A half-typed line, so that a refusal which had already cleared or filled the lines would
    // show up in the comparison.
    doc->Slip().lines[0].NSykdMei.AssignUtf8("入力中の行");
    // Set to a known state so that the lock and approval checks below speak of this case alone.
    doc->orderLockId = 0;
    doc->orderApproved = false;
    // Taken after all typing and after the date is spoiled; an earlier copy would differ from the
    // slip even when the takeover changed nothing.
    const ShipmentSlipBlockCopy before{doc->Slip(), doc->slip().saved()};
    // Lives until the end of the round, so the class can be created again in the next case.
    std::unique_ptr<com::ClassOverride> noFront;
    if (c.fault == Fault::NoFront)
      noFront =
          std::make_unique<com::ClassOverride>(nuvnsykregist::kClsidNUVONSykRegistWrap,
                                               [](const com::IID&, void**) { return com::E_FAIL; });
    EXPECT_EQ(doc->TakeOverOrder(c.kind, 0), c.expected) << LastError();
    if (c.expected != OrderTakeOver::kTakenOver) {
      EXPECT_TRUE(doc->Slip() == before.working);
      EXPECT_TRUE(doc->slip().saved() == before.saved);
      EXPECT_EQ(doc->orderLockId, 0);
      EXPECT_FALSE(doc->orderApproved);
    } else {
      EXPECT_NE(doc->Slip().lines[0].NSykdNSmsmOldID, 0);
      EXPECT_FALSE(doc->IsModified());
      // Only an order is locked: kind 80 must leave a lock number, kind 90 must leave 0.
      EXPECT_EQ(doc->orderLockId != 0, c.kind == 80);
    }
    if (doc->orderLockId != 0) {
      j9460::fronts::UnlockSlipRecords(0, doc->orderLockId);
      doc->orderLockId = 0;
    }
  }
  other.Unlock(held.number);
  // Refused or not, TakeOverOrder reports by its result and raises no message box of its own.
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{});
}

// Approval needs both values: date 20240516 with an empty approver is not approved, nor is
// 'suzuki' with date 0.
TEST_F(ShipmentTakeOver, AnOrderIsApprovedWithItsDateAndItsApprover) {
  const int32_t orderId = RegisteredOrder();
  // The order of the rows matters: each update stays in the table for the rows after it, so "not
  // approved" comes before the first one. The row with no front has both values set, so its false
  // can come only from the front.
  const struct {
    const char* name;
    int32_t order;
    const char* set;
    bool noFront;
    bool approved;
  } cases[] = {
      {"no order", 0, nullptr, false, false},
      {"not approved", orderId, nullptr, false, false},
      {"date and approver", orderId, "NJuchCheckDate = 20240516, NJuchCheckUserID = 'suzuki'",
       false, true},
      {"a date without approver", orderId, "NJuchCheckDate = 20240516, NJuchCheckUserID = ''",
       false, false},
      {"an approver without date", orderId, "NJuchCheckDate = 0, NJuchCheckUserID = 'suzuki'",
       false, false},
      {"a front that cannot be made", orderId,
       "NJuchCheckDate = 20240516, NJuchCheckUserID = 'suzuki'", true, false},
      {"no such order", 987654, nullptr, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.set != nullptr)
      Execute(std::string("UPDATE NJuch SET ") + c.set +
              " WHERE NJuchID = " + std::to_string(orderId));
    std::unique_ptr<com::ClassOverride> noFront;
    if (c.noFront)
      noFront =
          std::make_unique<com::ClassOverride>(nuvnjucregist::kClsidNUVONJucRegistWrap,
                                               [](const com::IID&, void**) { return com::E_FAIL; });
    EXPECT_EQ(OrderTakeOver::CheckOrderApproval(c.order), c.approved);
  }
  // An approved order taken over sets the flag; a refusal after it puts it back.
  j9460::CJ9460Doc* doc = OpenDocument();
  ASSERT_NE(doc, nullptr);
  // Sets the approval again for every order, so this part does not depend on which row of the
  // table ran last.
  Execute("UPDATE NJuch SET NJuchCheckDate = 20240516, NJuchCheckUserID = 'suzuki'");
  const slipkit::RecordLocks other("J9460", "PC2");
  const slipkit::LockAnswer held = other.Lock("NJuch", orderId);
  Typed(*doc, orderId, 0);
  // The order is approved but held by PC2, so the flag must end as false although the approval
  // itself would pass.
  EXPECT_EQ(doc->TakeOverOrder(80, 0), OrderTakeOver::kOrderLocked);
  EXPECT_FALSE(doc->orderApproved);
  other.Unlock(held.number);
  // The slip is not typed again: the refusal left the order id in the header, so the same call now
  // succeeds.
  EXPECT_EQ(doc->TakeOverOrder(80, 0), OrderTakeOver::kTakenOver);
  EXPECT_TRUE(doc->orderApproved);
  // The exchange zeroes the document's number before the unlock runs, so the document does not
  // keep a lock number that is already released.
  j9460::fronts::UnlockSlipRecords(0, std::exchange(doc->orderLockId, 0));
}

}  // namespace
