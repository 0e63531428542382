// Moving between stored shipment slips, the register command's checks, the slip services that
// make a stored slip new or copy its lines, and a slip handed over by another program, on a real
// site through the shipment server.
#include <gtest/gtest.h>

#include <string>

#include "client/shipment/HostLink.h"
#include "client/shipment/J9460Doc.h"
#include "client/shipment/SlipServices.h"
#include "client/shipment/TaxRowCodes.h"
#include "client/slipkit/RecordLocks.h"
#include "host/BookCheck.h"
#include "platform/ui/HostContract.h"
#include "tests/client/shipment/ShipmentFormFixture.h"

namespace {

using com::Currency;

// Slips are stored on the site first, then a document or view loads, pages, copies, resets or
// registers them through the shipment server. Loading a slip and determining its edit mode takes
// record locks, whose numbers the document holds; the tests follow these locks through paging,
// copying and refusal, and let go of those still held at the end. Message boxes are collected and
// taken by TakeBoxes, so an empty answer means that nothing was shown. One test needs no site and
// works on a bare ShipmentSlip.
class ShipmentPaging : public shipment_test::ShipmentFormFixture {
 protected:
  // The slips are saved before the base class tears down, while the frames are still there to be
  // walked. A frame without an active view, or with a view of another kind, fails the cast and is
  // passed over.
  void TearDown() override {
    for (ui::CMDIChildWnd* frame : frames_)
      if (auto* view = dynamic_cast<j9460::CJ9460View*>(frame->GetActiveView()))
        view->GetDocument()->slip().SaveSlip();
    ShipmentFormFixture::TearDown();
  }
  // Gives the wording of a message number, so the tests name the number and do not depend on the
  // text.
  static std::string Box(int32_t message) { return j9460::CJ9460Doc::LoadMessageText(message); }
};

TEST_F(ShipmentPaging, PreviousFromANewSlipGivesTheNewestThenStepsBackAndForth) {
  const int32_t older = StoredShipment();
  // Stored second, so this is the slip that paging back from a new slip has to reach first.
  const int32_t newer = StoredShipment();
  j9460::CJ9460Doc* doc = OpenDocument();
  ASSERT_NE(doc, nullptr);
  j9460::SlipServices services(*doc);
  // Starts at a value that is not success, so the 0 below shows that the call itself set it.
  int32_t message = -1;
  ASSERT_TRUE(services.LoadPrevSlip(false, message));
  EXPECT_EQ(message, 0);
  EXPECT_EQ(doc->Slip().header.NSykhID, newer);
  EXPECT_EQ(doc->editMode, j9460::kEditable);
  const int32_t firstLock = doc->editSlipLockId;
  EXPECT_NE(firstLock, 0);
  // With true the step starts from the slip on screen; the false above started from a new slip,
  // which has no place among the stored ones.
  ASSERT_TRUE(services.LoadPrevSlip(true, message));
  EXPECT_EQ(doc->Slip().header.NSykhID, older);
  // The locks of the slip left were released: another screen may take it now.
  const slipkit::RecordLocks other("J9460", "PC2");
  const slipkit::LockAnswer taken = other.Lock("NSykh", newer);
  EXPECT_TRUE(taken.locked);
  // Given back before paging forward, as the document has to take this same slip again in the next
  // step.
  other.Unlock(taken.number);
  ASSERT_TRUE(services.LoadNextSlip(true, message));
  EXPECT_EQ(doc->Slip().header.NSykhID, newer);

  // No slip after the newest, none after a new slip: 1788, the slip on screen unchanged.
  EXPECT_FALSE(services.LoadNextSlip(true, message));
  // The refusal comes back as a number and a false result; no box is shown, which is checked
  // further down.
  EXPECT_EQ(message, 1788);
  EXPECT_EQ(doc->Slip().header.NSykhID, newer);
  doc->ClearSlip();
  EXPECT_FALSE(services.LoadNextSlip(false, message));
  EXPECT_EQ(message, 1788);
  EXPECT_TRUE(TakeBoxes().empty());
  doc->ReleaseEditLocks();
}

TEST_F(ShipmentPaging, TheRegisterChecksInTheirOrder) {
  StoredShipment();
  j9460::CJ9460Doc* doc = OpenDocument();
  ASSERT_NE(doc, nullptr);
  j9460::SlipServices services(*doc);
  std::string text;
  // A new slip with nothing filled in has nothing to register.
  EXPECT_FALSE(services.CheckRegistrable(false, text));
  EXPECT_EQ(text, Box(1816));
  // A line held back (instruction 9) is something to register.
  doc->Slip().lines[0].NsykdSiji = 9;
  // Cleared of the earlier refusal, so that the empty text below belongs to this call.
  text.clear();
  EXPECT_TRUE(services.CheckRegistrable(false, text));
  EXPECT_EQ(text, "");

  int32_t message = 0;
  ASSERT_TRUE(services.LoadPrevSlip(false, message));
  // A stored slip just loaded and not altered is refused with 356; the same call after the change
  // below gives 1805 instead.
  EXPECT_FALSE(services.CheckRegistrable(true, text));
  EXPECT_EQ(text, Box(356));
  doc->Slip().lines[0].NSykdKingaku = Currency::Text("10000000000");
  // The amount was written straight into the line, past the slip's own methods, so the used lines
  // are counted again before the check.
  doc->slip().RecountUsedLines();
  EXPECT_FALSE(services.CheckRegistrable(true, text));
  EXPECT_EQ(text, Box(1805));
  doc->ReleaseEditLocks();
}

TEST_F(ShipmentPaging, ACopiedSlipIsNewWithoutLinksOrLocksAndRegistersAsANewSlip) {
  const int32_t stored = StoredShipment();
  j9460::CJ9460Doc* doc = OpenDocument();
  ASSERT_NE(doc, nullptr);
  j9460::SlipServices services(*doc);
  ASSERT_TRUE(doc->LoadSlipRecordsets(stored));
  doc->DetermineEditMode();
  // These three conditions give CopySlip something to remove; with no lock or order link to begin
  // with, the zeros expected afterwards would prove nothing.
  ASSERT_NE(doc->editSlipLockId, 0);
  ASSERT_NE(doc->Slip().header.NSykhNJuchID, 0);
  ASSERT_NE(doc->Slip().lines[0].NSykdNJucdID, 0);
  services.CopySlip();
  EXPECT_EQ(doc->editMode, 0);
  EXPECT_EQ(doc->editSlipLockId, 0);
  EXPECT_EQ(doc->editOrderLockId, 0);
  const j9460::ShipmentSlipHeader& h = doc->Slip().header;
  EXPECT_EQ(h.NSykhID, 0);
  EXPECT_EQ(h.NSykhDenno, 0);
  EXPECT_EQ(h.NSykhNJuchID, 0);
  EXPECT_EQ(h.NSykhInputUserID.Utf8(), "yamada");
  for (const j9460::ShipmentSlipLine& line : doc->Slip().lines) {
    EXPECT_EQ(line.NSykdNJucdID, 0);
    EXPECT_EQ(line.NSykdID, 0);
  }
  EXPECT_NE(doc->Slip().lines[0].NSykdNSmsmOldID, 0);
  // The copy is a slip of its own: registered beside the stored one, the books still agree.
  std::string text;
  // Emptied on purpose: only if CheckRegistrable fills it again can the comparison after it hold.
  doc->Slip().taxLines[0].NSykdNSmsmOldID = 0;
  ASSERT_TRUE(services.CheckRegistrable(false, text)) << text;
  // The checks give the tax row its product before it goes to the server.
  EXPECT_EQ(doc->Slip().taxLines[0].NSykdNSmsmOldID, doc->Slip().lines[0].NSykdNSmsmOldID);
  // The result must lie above the stored slip's id, so it cannot be that slip written over.
  EXPECT_GT(doc->QueueRegistration(true), stored);
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_TRUE(host::CheckBooks(session()).empty());
}

TEST(ShipmentSlipServices, TaxRowsTakeTheProductOfTheLineCarryingMostOfTheirTax) {
  j9460::ShipmentSlip slip;
  slip.InitSlip(nullptr);
  // Fills a slot and marks it used. The lines share rate 0.1 and class 2, so all of them match the
  // first tax row and differ only in product, tax code and tax.
  const auto line = [&](int i, int32_t product, const char* code, const char* tax) {
    j9460::ShipmentSlipLine& l = slip.line(i);
    l.NSykdNSmsmOldID = product;
    l.NSykdNSmsmScd.AssignUtf8(std::to_string(product));
    l.NSykdSuryo = Currency::Text("1");
    l.NSykdTaxRate = Currency::Text("0.1");
    l.NSykdTaxCodeKbn = 2;
    l.NSykdTaxCode.AssignUtf8(code);
    l.NSykdSotozei = Currency::Text(tax);
    l.NSykdKingaku = Currency::Text("100");
    slip.SetLineUsed(i);
  };
  line(0, 11, "10", "5");
  line(1, 12, "14", "9");
  // Slots 1 and 2 tie at 9, so slot 1 gives product 12 and code 14. Code 10 has 5 + 9 = 14 in
  // total and still loses: single lines are compared, not sums per code.
  line(2, 13, "10", "9");
  j9460::ShipmentSlipLine& row = slip.taxLine(0);
  row.NSykdTaxRate = Currency::Text("0.1");
  row.NSykdTaxCodeKbn = 2;
  // The row's tax is that of its three lines together, 5 + 9 + 9.
  row.NSykdSotozei = Currency::Text("23");
  j9460::ShipmentSlipLine& other = slip.taxLine(1);
  // No line has 0.08, so this row has no match and has to take the fallback.
  other.NSykdTaxRate = Currency::Text("0.08");
  other.NSykdTaxCodeKbn = 2;
  slip.header().NSykhTax = 3;
  j9460::AssignTaxRowCodes(slip, 2, {});
  // The largest tax wins, the lower slot on a tie.
  EXPECT_EQ(row.NSykdNSmsmOldID, 12);
  EXPECT_EQ(row.NSykdTaxCode.Utf8(), "14");
  // A rate no line carries: the first product line and a code made for the rate.
  EXPECT_EQ(other.NSykdNSmsmOldID, 11);
  EXPECT_EQ(other.NSykdTaxCode.Utf8(), "15");
  EXPECT_EQ(other.NSykdTaxCodeKbn, 2);

  const auto ids = j9460::LineIdsOf(slip.working(), 1, 2);
  // Only three lines are filled, yet 200 ids come back, so unused slots are counted as well. A
  // range that does not fit throws and is not cut short.
  EXPECT_EQ(ids.size(), 200u);
  EXPECT_THROW(j9460::LineIdsOf(slip.working(), 5, 200), std::out_of_range);
}

TEST_F(ShipmentPaging, ASlipHandedOverByAnotherProgramIsLoadedInCalledMode) {
  const int32_t stored = StoredShipment();
  j9460::CJ9460View* view = Open();
  ASSERT_NE(view, nullptr);
  ui::HostCallerRecord caller{};
  ui::CopyToField(caller.programId, "J9461");
  caller.value = 7;
  // The request holds only a pointer to this array and its length, so the array has to live until
  // SendMessage has returned.
  const int32_t values[1] = {stored};
  ui::HostRequestRecord request{7, values, 1};
  // The reply tells the calling program the outcome: 1 when the slip was taken over, 0 when it was
  // refused.
  EXPECT_EQ(view->SendMessage(ui::kMsgHostRequest, reinterpret_cast<ui::WPARAM>(&caller),
                              reinterpret_cast<ui::LPARAM>(&request)),
            1);
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_TRUE(view->state().calledMode);
  EXPECT_TRUE(view->state().storedSlip);
  EXPECT_FALSE(view->state().readOnly);
  EXPECT_EQ(view->GetDocument()->caller, "J9461");
  EXPECT_EQ(view->GetDocument()->Slip().header.NSykhID, stored);
  // The slip has to reach the controls too, not just the document behind them.
  EXPECT_EQ(view->controls().editCustomer.GetWindowText(),
            view->GetDocument()->Slip().header.NSykhNTmsmTcd.Utf8());
  view->GetDocument()->ReleaseEditLocks();

  // A slip that cannot be read is refused and the screen asks to be closed.
  j9460::CJ9460View* second = Open();
  ASSERT_NE(second, nullptr);
  // An id that no stored slip has, so the load itself fails.
  const int32_t missing[1] = {987654};
  ui::HostRequestRecord bad{7, missing, 1};
  EXPECT_EQ(second->SendMessage(ui::kMsgHostRequest, reinterpret_cast<ui::WPARAM>(&caller),
                                reinterpret_cast<ui::LPARAM>(&bad)),
            0);
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{Box(475)});
  EXPECT_FALSE(second->state().calledMode);
}

TEST_F(ShipmentPaging, ANewSlipIsDatedAsTheNewestSlipAfterTheResetToo) {
  const int32_t stored = StoredShipment();
  j9460::CJ9460View* view = Open();
  ASSERT_NE(view, nullptr);
  j9460::CJ9460Doc* doc = view->GetDocument();
  auto query =
      session().Prepare("SELECT NSykhYmd1 FROM NSykh WHERE NSykhID = " + std::to_string(stored));
  ASSERT_TRUE(query.Step());
  // Read from the database, so the test does not depend on the date StoredShipment happens to use.
  const int32_t newest = query.Get(0).ToI4();
  EXPECT_EQ(doc->Slip().header.NSykhYmd1, newest);
  // The default is not typed input: closing asks nothing.
  EXPECT_FALSE(doc->IsModified());
  // Moved away from the default first; otherwise the reset could do nothing and the checks would
  // still pass.
  doc->Slip().header.NSykhYmd1 = 20240601;
  view->ResetForm();
  EXPECT_EQ(doc->Slip().header.NSykhYmd1, newest);
  EXPECT_EQ(view->controls().dateShip.get_Date(), newest);
  EXPECT_FALSE(doc->IsModified());
}

TEST_F(ShipmentPaging, TheOrdersApprovalIsAskedAfterALoadAndForgottenByTheReset) {
  const int32_t stored = StoredShipment();
  // The order is approved after its shipment was stored and before the slip is loaded, reached
  // through the order id in the slip's header.
  Execute(
      "UPDATE NJuch SET NJuchCheckDate = 20240516, NJuchCheckUserID = 'suzuki' WHERE NJuchID = "
      "(SELECT NSykhNJuchID FROM NSykh WHERE NSykhID = " +
      std::to_string(stored) + ")");
  j9460::CJ9460View* view = Open();
  ASSERT_NE(view, nullptr);
  j9460::CJ9460Doc* doc = view->GetDocument();
  ASSERT_TRUE(doc->LoadSlipRecordsets(stored));
  doc->DetermineEditMode();
  view->ShowLoadedSlip();
  EXPECT_TRUE(doc->orderApproved);
  EXPECT_EQ(view->loadedShipDate(), doc->Slip().header.NSykhYmd1);
  // Released before the reset, while the document still holds the loaded slip.
  doc->ReleaseEditLocks();
  view->ResetForm();
  EXPECT_FALSE(doc->orderApproved);
  EXPECT_FALSE(view->state().storedSlip);
}

TEST_F(ShipmentPaging, LinesOfOtherProjectsThanTheHeaderAreNotRegisteredAndTheLocksGo) {
  // The classes are added before the document is opened; the check on CodeLen makes sure that it
  // has read them, index 1 being class 2.
  Execute(
      "INSERT INTO PjClass (PjClassCode, PjClassShortName, PjClassCodeLen, PjClassFillZero) "
      "VALUES ('1', '案件', 8, 1), ('2', '工事', 8, 1)");
  const int32_t stored = StoredShipment();
  j9460::CJ9460Doc* doc = OpenDocument();
  ASSERT_NE(doc, nullptr);
  ASSERT_GT(doc->loads().projectClasses()[1].CodeLen, 0);
  ASSERT_TRUE(doc->LoadSlipRecordsets(stored));
  doc->DetermineEditMode();
  ASSERT_NE(doc->editSlipLockId, 0);
  // Reads the slip's update time as text; the same text before and after the refusal shows that
  // the stored header was not rewritten.
  const auto stamp = [&] {
    auto q = session().Prepare("SELECT NSykhUpdateTime FROM NSykh WHERE NSykhID = " +
                               std::to_string(stored));
    EXPECT_TRUE(q.Step());
    return q.Get(0).ToText();
  };
  const std::string before = stamp();
  doc->Slip().lines[0].NSykdPj2ID = 5;
  // The refusal has a result value of its own, so a caller can tell it from the id of a registered
  // slip.
  EXPECT_EQ(doc->QueueRegistration(true), j9460::CJ9460Doc::kProjectRefused);
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{j9460::kProjectMismatchText});
  EXPECT_EQ(stamp(), before);
  EXPECT_EQ(doc->editSlipLockId, 0);
  const slipkit::RecordLocks other("J9460", "PC2");
  // A lock number of 0 only shows that the document forgot its lock; a second station getting the
  // slip shows that it was really released.
  const slipkit::LockAnswer taken = other.Lock("NSykh", stored);
  EXPECT_TRUE(taken.locked);
  other.Unlock(taken.number);

  // A line without a product is never checked.
  doc->Slip().lines[0].NSykdPj2ID = 0;
  doc->Slip().lines[3].NSykdPj3ID = 9;
  EXPECT_TRUE(doc->CheckLineProjects());
}

}  // namespace
