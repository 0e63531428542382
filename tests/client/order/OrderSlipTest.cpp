// The order slip in memory: a reset block, its saved copy and the modified test, lines inserted
// and deleted with their server line numbers, the used-line rule and the bulk-order refusals.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "client/order/OrderSlip.h"
#include "platform/com/Text.h"
#include "platform/tools/Dates.h"

namespace {

using com::Currency;
using j5240::OrderSlip;
using j5240::OrderSlipBlock;
using j5240::OrderSlipLine;

// Works on a slip alone, with no screen or database, so each test starts from the same reset and
// saved block.
class OrderSlipTest : public ::testing::Test {
 protected:
  // The order matters: the reset stamps the identity into the header and lines, so it must be set
  // first, and saving last makes the stamped block the one IsModified compares with. A null block
  // means the slip's working block.
  OrderSlipTest() {
    slip.SetIdentity({80, u"J5240", u"yamada"});
    slip.ResetSlipBlock(nullptr);
    slip.SaveSlip();
  }
  // Line n a product line of server line number `eda` and quantity `quantity`.
  void FillLine(int n, int16_t eda, int64_t quantity) {
    // `n` counts from 0 while `eda` is the server's number, so the two can differ. The id, 1000 +
    // `eda`, lets a test recognise a line after it has moved.
    OrderSlipLine& line = *slip.GetLineRecord(n);
    line.NJucdID = 1000 + eda;
    line.NJucdEda = eda;
    line.NJucdSuryo = Currency::Int(quantity);
    line.NJucdMei.AssignUtf8("品" + std::to_string(eda));
    // Must come last, because the flag is worked out from the kind and quantity the line has at
    // this moment.
    slip.SetLineUsed(n);
  }

  OrderSlip slip;
};

TEST_F(OrderSlipTest, AResetBlockCarriesTheScreenAndItsSavedCopyIsUnmodified) {
  const OrderSlipBlock& block = slip.working();
  EXPECT_EQ(block.header.NJuchDkbn, 80);
  EXPECT_EQ(block.header.NJuchInputDate, nuvtools::Today());
  EXPECT_EQ(block.header.NJuchInputUserID.Utf8(), "yamada");
  EXPECT_EQ(block.header.NJuchProgramClass.view(), u"J5240");
  EXPECT_EQ(block.lines[0].NJucdProgramClass.view(), u"J5240");
  EXPECT_EQ(block.lines[199].NJucdInputDate, nuvtools::Today());
  for (const OrderSlipLine& summary : block.taxLines) {
    EXPECT_EQ(summary.NJucdMkbn, 7);
    EXPECT_EQ(summary.NJucdDkbn, 80);
  }
  EXPECT_EQ(slip.IsModified(), 0);
  slip.GetLineRecord(7)->NJucdTanka = Currency::Int(5);
  EXPECT_EQ(slip.IsModified(), 1);
  // Putting the old value back makes the slip unmodified again: the test compares contents with
  // the saved copy and keeps no mark that something was once touched.
  slip.GetLineRecord(7)->NJucdTanka = Currency();
  EXPECT_EQ(slip.IsModified(), 0);
  // A used flag is no part of the slip.
  slip.GetLineRecord(3)->NJucdMkbn = 3;
  // The flag is set while the kind is 3 and is not worked out again when the kind returns to 0.
  // The block then equals its saved copy while the flag still differs.
  slip.SetLineUsed(3);
  slip.GetLineRecord(3)->NJucdMkbn = 0;
  EXPECT_EQ(slip.usedFlag(3), 1);
  EXPECT_EQ(slip.IsModified(), 0);
}

TEST_F(OrderSlipTest, ALongTextOverwrittenByAShortOneAndRestoredIsNoChange) {
  const std::u16string longMemo(38, u'長');
  slip.working().header.NJuchTekmei.Assign(longMemo);
  slip.GetLineRecord(0)->NJucdChar3.Assign(std::u16string(256, u'x'));
  slip.SaveSlip();
  slip.working().header.NJuchTekmei.Assign(u"短");
  slip.GetLineRecord(0)->NJucdChar3.Assign(u"y");
  EXPECT_EQ(slip.IsModified(), 1);
  // Nothing of the long text is left behind the short one.
  auto fresh = std::make_unique<OrderSlipBlock>();
  fresh->header.NJuchTekmei.Assign(u"短");
  // Compares the whole field byte by byte, including the room after the text, so remains of the 38
  // long characters would be found even where the texts read the same.
  EXPECT_EQ(std::memcmp(&fresh->header.NJuchTekmei, &slip.working().header.NJuchTekmei,
                        sizeof fresh->header.NJuchTekmei),
            0);
  slip.working().header.NJuchTekmei.Assign(longMemo);
  slip.GetLineRecord(0)->NJucdChar3.Assign(std::u16string(256, u'x'));
  EXPECT_EQ(slip.IsModified(), 0);
}

TEST_F(OrderSlipTest, AMasterTextLongerThanItsRoomIsCutAtACharacterBoundary) {
  // The honorific holds 6 units: a pair that would straddle the end is left out whole.
  const std::string honorific = "御中御中御𠀋";
  // Five single units and a pair make seven. Cutting at six would split the pair, so five units
  // remain.
  slip.working().header.NJuchNTmsmKeisyo.AssignUtf8(honorific);
  EXPECT_EQ(slip.working().header.NJuchNTmsmKeisyo.Utf8(), "御中御中御");
  // Here the pair lies inside the room: 1 + 2 + 3 = 6 units fit exactly, and only the last
  // character is lost.
  slip.working().header.NJuchNTmsmKeisyo.AssignUtf8("様𠀋様様様様");
  EXPECT_EQ(slip.working().header.NJuchNTmsmKeisyo.Utf8(), "様𠀋様様様");
  slip.GetLineRecord(0)->NJucdMei.AssignUtf8(std::string(60, 'A'));
  EXPECT_EQ(slip.GetLineRecord(0)->NJucdMei.size(), 40u);
}

TEST_F(OrderSlipTest, ALineIsInUseByItsKindOrItsQuantity) {
  // Each case also gets a name and an amount of 100, and the first shows that neither makes a line
  // used. A negative quantity does, since anything but zero counts.
  const struct {
    const char* what;
    int16_t kind;
    int64_t quantity;
    int32_t used;
  } cases[] = {{"named, no quantity", 0, 0, 0},
               {"a quantity", 0, 2, 1},
               {"a special line without quantity", 3, 0, 1},
               {"a returned quantity", 0, -1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    OrderSlipLine& line = *slip.GetLineRecord(10);
    line.NJucdMei.AssignUtf8("品名");
    line.NJucdKingaku = Currency::Int(100);
    line.NJucdMkbn = c.kind;
    line.NJucdSuryo = Currency::Int(c.quantity);
    EXPECT_EQ(slip.SetLineUsed(10), c.used);
    EXPECT_EQ(slip.usedFlag(10), c.used);
    EXPECT_EQ(slip.CountUsedLines(), c.used);
  }
}

TEST_F(OrderSlipTest, InsertAndDeleteMoveTheLinesWithTheirLineNumbers) {
  FillLine(0, 1, 5);
  FillLine(1, 2, 6);
  FillLine(2, 3, 7);
  // The tax inclusion is kept beside the block, per line, and has to move with the lines just as
  // the used flags do.
  slip.SetCurrentTaxInclusion(1);
  slip.StoreLineTaxInclusion(1);
  ASSERT_EQ(slip.CountUsedLines(), 3);

  ASSERT_TRUE(slip.InsertLine(nullptr, 1));
  const OrderSlipBlock& block = slip.working();
  EXPECT_EQ(block.lines[0].NJucdEda, 1);
  EXPECT_EQ(block.lines[1].NJucdEda, 0);
  EXPECT_EQ(block.lines[1].NJucdDkbn, 80);
  EXPECT_EQ(block.lines[1].NJucdInputDate, nuvtools::Today());
  EXPECT_EQ(block.lines[2].NJucdEda, 2);
  EXPECT_EQ(block.lines[2].NJucdID, 1002);
  EXPECT_EQ(block.lines[3].NJucdEda, 3);
  EXPECT_EQ(slip.usedFlag(1), 0);
  EXPECT_EQ(slip.usedFlag(2), 1);
  // -1 means that nothing has been stored for the line, which keeps it apart from a stored 0.
  EXPECT_EQ(slip.GetLineTaxInclusion(1), -1);
  EXPECT_EQ(slip.GetLineTaxInclusion(2), 1);
  // The count is the caller's to make again.
  EXPECT_EQ(slip.usedCount(), 3);
  EXPECT_EQ(slip.CountUsedLines(), 3);

  slip.DeleteLine(nullptr, 1);
  EXPECT_EQ(block.lines[1].NJucdEda, 2);
  EXPECT_EQ(block.lines[2].NJucdEda, 3);
  EXPECT_EQ(block.lines[199].NJucdEda, 0);
  EXPECT_EQ(block.lines[199].NJucdDkbn, 80);
  EXPECT_EQ(slip.GetLineTaxInclusion(1), 1);
  EXPECT_EQ(slip.CountUsedLines(), 3);

  // The last line alone: only it is cleared.
  slip.GetLineRecord(199)->NJucdMei.AssignUtf8("最終行");
  ASSERT_TRUE(slip.InsertLine(nullptr, 199));
  EXPECT_TRUE(block.lines[199].NJucdMei.empty());
  slip.GetLineRecord(199)->NJucdMei.AssignUtf8("最終行");
  slip.DeleteLine(nullptr, 199);
  EXPECT_TRUE(block.lines[199].NJucdMei.empty());
  EXPECT_EQ(block.lines[2].NJucdEda, 3);
  EXPECT_EQ(slip.CountUsedLines(), 3);
}

TEST_F(OrderSlipTest, AFullSlipRefusesAnInsertAndDropsNoLine) {
  FillLine(0, 1, 5);
  // With the last line in use, any insert would push it off the end, however many empty lines lie
  // between.
  FillLine(199, 200, 9);
  // Held on the heap because a block is large: one 256-unit text in each of 200 lines alone takes
  // 102,400 bytes.
  auto before = std::make_unique<OrderSlipBlock>(slip.working());
  EXPECT_FALSE(slip.InsertLine(nullptr, 0));
  EXPECT_TRUE(slip.working() == *before);
  EXPECT_EQ(slip.usedFlag(199), 1);
  // A scratch block is held to the same rule, and the working block stays as it was.
  auto scratch = std::make_unique<OrderSlipBlock>(slip.working());
  EXPECT_FALSE(slip.InsertLine(scratch.get(), 5));
  // Only the scratch block's last line is emptied; the working block's stays used and so does its
  // flag. The insert now succeeds, so the rule looks at the block it is given and not at the
  // flags.
  scratch->lines[199] = OrderSlipLine{};
  EXPECT_TRUE(slip.InsertLine(scratch.get(), 0));
  EXPECT_EQ(scratch->lines[1].NJucdEda, 1);
  EXPECT_TRUE(slip.working() == *before);
}

TEST_F(OrderSlipTest, ALineNumberOutsideTheSlipIsRefused) {
  // Valid line numbers are 0 to 199. A wrong one throws, so callers need not test the returned
  // record for null.
  EXPECT_THROW(slip.GetLineRecord(200), std::out_of_range);
  EXPECT_THROW(slip.InsertLine(nullptr, -1), std::out_of_range);
  EXPECT_THROW(slip.DeleteLine(nullptr, 200), std::out_of_range);
}

TEST_F(OrderSlipTest, ABulkOrderKeepsTheSignAndStaysWithinTheRequiredQuantity) {
  // The rule applies to order class 3; classes 0 and 1 pass whatever the numbers. The size is
  // compared without the sign, so -6 exceeds -5. A new quantity of 0 is accepted, but with nothing
  // required even 5 is too much.
  const struct {
    int16_t orderClass;
    int64_t newQuantity;
    int64_t required;
    const char* refusal;
  } cases[] = {
      {3, 5, -5, OrderSlip::kBulkSignText},
      {3, -5, 5, OrderSlip::kBulkSignText},
      {3, 0, 5, nullptr},
      {3, 5, 5, nullptr},
      {3, 6, 5, OrderSlip::kBulkRequiredText},
      {3, -6, -5, OrderSlip::kBulkRequiredText},
      {3, 5, 0, OrderSlip::kBulkRequiredText},
      {0, 6, -5, nullptr},
      {1, 600, 5, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.orderClass) + ": " + std::to_string(c.newQuantity) + " of " +
                 std::to_string(c.required));
    slip.working().header.NJuchKamoku = c.orderClass;
    // Null means the quantity is allowed; otherwise the answer is the text to show.
    const char* refusal =
        slip.BulkOrderRefusal(Currency::Int(c.newQuantity), Currency::Int(c.required));
    if (c.refusal == nullptr)
      EXPECT_EQ(refusal, nullptr);
    else
      EXPECT_STREQ(refusal, c.refusal);
  }
}

TEST_F(OrderSlipTest, ClearingTheHeaderKeepsTheSlipsOwnFields) {
  // The reference stays good because ClearHeader empties the header in place.
  auto& h = slip.working().header;
  h.NJuchNTmsmTcd.AssignUtf8("000001");
  h.NJuchYmd1 = 20240515;
  h.NJuchDenno = 12;
  h.NJuchLink1OldID = 4;
  h.NJuchContactTel.AssignUtf8("03-0000-0000");
  h.NJuchNTmsmHasu = 2;
  h.NJuchTax = 3;
  h.NJuchKingaku2 = Currency::Int(80);
  FillLine(0, 1, 5);
  slip.ClearHeader();
  EXPECT_EQ(h.NJuchNTmsmTcd.Utf8(), "000001");
  EXPECT_EQ(h.NJuchYmd1, 20240515);
  EXPECT_EQ(h.NJuchDenno, 12);
  // The party's id is cleared although its code, checked above, is kept, so after this call the
  // two no longer go together.
  EXPECT_EQ(h.NJuchLink1OldID, 0);
  EXPECT_TRUE(h.NJuchContactTel.empty());
  EXPECT_EQ(h.NJuchNTmsmHasu, 0);
  EXPECT_EQ(h.NJuchTax, 0);
  EXPECT_EQ(h.NJuchKingaku2, Currency());
  // The lines are left alone; only the header is emptied.
  EXPECT_EQ(slip.GetLineRecord(0)->NJucdEda, 1);
}

}  // namespace
