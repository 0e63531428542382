// The order document's own operations on a real site: the boxes of its refusals, a slip cleared
// with the lock it held, all lines cleared for an estimate, and its text formatters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/order/FieldText.h"
#include "client/order/J5240Doc.h"
#include "client/order/TaxTables.h"
#include "client/slipkit/RecordLocks.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/Currency.h"
#include "platform/components/interfaces/ScreenInterfaces.h"
#include "platform/tools/Dates.h"
#include "tests/client/order/OrderFormFixture.h"

namespace {

using com::Currency;

class OrderDocumentTest : public order_test::OrderFormFixture {
 protected:
  void SetUp() override {
    OrderFormFixture::SetUp();
    if (!HasFatalFailure())
      OpenBoth();
  }
};

TEST_F(OrderDocumentTest, RefusalsAreShownWithTheScreensCaption) {
  j5240::OrderSlipBlock& block = purchase_->working();
  block.header.NJuchKamoku = 3;
  // The first quantity may not exceed the second, nor differ from it in sign: 6 against 5 is too
  // many, -1 against 5 changes the sign, and 5 against 5 passes without a box. That leaves two
  // boxes, in the order of the calls.
  EXPECT_EQ(purchase_->CheckBulkOrderQuantity(Currency::Int(6), Currency::Int(5)), 0);
  EXPECT_EQ(purchase_->CheckBulkOrderQuantity(Currency::Int(-1), Currency::Int(5)), 0);
  EXPECT_EQ(purchase_->CheckBulkOrderQuantity(Currency::Int(5), Currency::Int(5)), 1);
  ASSERT_EQ(answers.boxes.size(), 2u);
  EXPECT_EQ(answers.boxes[0].text, "一括発注伝票は必要数以上の発注はできません。");
  EXPECT_EQ(answers.boxes[1].text, "一括発注明細の数量の符号は変えられません。");
  EXPECT_EQ(answers.boxes[0].caption, "発注伝票");
  EXPECT_EQ(answers.boxes[0].type & ui::MB_ICONMASK, ui::MB_ICONINFORMATION);
  answers.boxes.clear();

  // A full slip takes no line in and drops none.
  block.lines[199].NJucdSuryo = Currency::Int(1);
  block.lines[199].NJucdMei.AssignUtf8("最後の行");
  EXPECT_FALSE(purchase_->InsertLine(nullptr, 0));
  EXPECT_EQ(block.lines[199].NJucdMei.Utf8(), "最後の行");
  ASSERT_EQ(answers.boxes.size(), 1u);
  EXPECT_EQ(answers.boxes[0].text, j5240::OrderSlip::kSlipFullText);
}

TEST_F(OrderDocumentTest, ClearingTheSlipGivesBackItsLockAndKeepsTheTaxCodes) {
  const slipkit::LockAnswer held = slipkit::RecordLocks("J5240", "PC1").Lock("NJuch", 7);
  ASSERT_TRUE(held.locked);
  // The lock is taken outside the document and handed over, so that ClearSlip has one to give
  // back.
  order_->HoldRecordLock(held.number);
  j5240::OrderSlipBlock& block = order_->working();
  block.header.NJuchDenno = 12;
  block.lines[0].NJucdSuryo = Currency::Int(3);
  // Marked as used so that the count of 0 after clearing is a real change.
  order_->slip().SetLineUsed(0);
  order_->ClearSlip();
  EXPECT_EQ(order_->heldRecordLock(), 0);
  // A second machine asks for the same record. It gets the lock only if ClearSlip released it, not
  // if the document merely forgot its number.
  const slipkit::RecordLocks other("J5240", "PC2");
  const slipkit::LockAnswer again = other.Lock("NJuch", 7);
  EXPECT_TRUE(again.locked);
  other.Unlock(again.number);
  EXPECT_EQ(block.header.NJuchDenno, 0);
  EXPECT_EQ(block.header.NJuchInputUserID.Utf8(), "yamada");
  EXPECT_EQ(order_->slip().usedCount(), 0);
  // -1 stands for a line with no remembered tax setting.
  EXPECT_EQ(order_->slip().GetLineTaxInclusion(0), -1);
  // Guards the next check, which needs a first entry. Tax entries count from 1 and tax lines from
  // 0, so taxLines[0] goes with entry(1).
  ASSERT_GT(order_->tax().count(), 0);
  EXPECT_EQ(block.taxLines[0].NJucdTaxRate, order_->tax().entry(1).rate);
  EXPECT_TRUE(answers.boxes.empty());
}

TEST_F(OrderDocumentTest, ClearingAllLinesKeepsTheHeader) {
  j5240::OrderSlipBlock& block = order_->working();
  block.header.NJuchNMithID = 4;
  block.lines[5].NJucdSuryo = Currency::Int(2);
  // 0 is not the order's slip kind, so the 80 checked below must have been written by the
  // clearing.
  block.lines[5].NJucdDkbn = 0;
  block.taxLines[0].NJucdSotozei = Currency::Int(80);
  order_->slip().SetLineUsed(5);
  order_->ClearAllLines();
  EXPECT_EQ(block.header.NJuchNMithID, 4);
  EXPECT_EQ(block.lines[5].NJucdSuryo, Currency());
  // A cleared line is not blank: it gets its slip kind, program class and input date again, and
  // the tax line below gets its kind and rate back while its amount goes to zero.
  EXPECT_EQ(block.lines[5].NJucdDkbn, 80);
  EXPECT_EQ(block.lines[5].NJucdProgramClass.view(), u"J5240");
  EXPECT_EQ(block.lines[5].NJucdInputDate, nuvtools::Today());
  EXPECT_EQ(block.taxLines[0].NJucdSotozei, Currency());
  EXPECT_EQ(block.taxLines[0].NJucdMkbn, 7);
  EXPECT_EQ(block.taxLines[0].NJucdTaxRate, order_->tax().entry(1).rate);
  EXPECT_EQ(order_->slip().usedCount(), 0);
  EXPECT_EQ(order_->slip().usedFlag(5), 0);
}

TEST_F(OrderDocumentTest, TextsAreFormattedForTheForm) {
  EXPECT_EQ(j5240::CJ5240Doc::FormatNumberText("1234567", 16), "1,234,567");
  // Zero is shown as empty text, in numbers and in codes alike. Codes are padded with zeros to
  // their width, so "12" at 4 becomes "0012", but "A1" is left alone as it is not a number.
  EXPECT_EQ(j5240::CJ5240Doc::FormatNumberText("0", 16), "");
  EXPECT_EQ(j5240::FormatCodeText("12", 4), "0012");
  EXPECT_EQ(j5240::FormatCodeText("0", 1), "");
  EXPECT_EQ(j5240::FormatCodeText("A1", 4), "A1");
  // Both the full-width space in front and the ordinary one behind are removed.
  EXPECT_EQ(j5240::CJ5240Doc::NormalizeFieldText("　営業部 "), "営業部");
  EXPECT_EQ(j5240::CJ5240Doc::IsAllZeroText(u"000"), 1);
  // Empty text counts as all zeros.
  EXPECT_EQ(j5240::CJ5240Doc::IsAllZeroText(u""), 1);
  EXPECT_EQ(j5240::CJ5240Doc::IsAllZeroText(u"010"), 0);
}

// The input settings component, recording the switches it is asked to offer.
class RecordingInputConfig : public com::Object<RecordingInputConfig, components::IInputConfig> {
 public:
  // Keeps a reference to the caller's list, which must outlive this object; the flags can then be
  // read after the component is gone.
  explicit RecordingInputConfig(std::vector<int32_t>& asked) : asked_(asked) {}
  com::HRESULT ShowDialog(int32_t flags, int32_t* result) override {
    asked_.push_back(flags);
    *result = ui::IDOK;
    return com::S_OK;
  }

 private:
  std::vector<int32_t>& asked_;
};

TEST_F(OrderDocumentTest, TheInputSettingsOfferTheModesSwitchesAndTheProjectClassesInUse) {
  std::vector<int32_t> asked;
  {
    com::ClassOverride recording(
        components::kClsidInputConfig, [&](const com::IID& iid, void** out) {
          // A new object is made for each request, and QueryInterface gives the caller its own
          // reference to it.
          return com::MakeObject<RecordingInputConfig>(asked)->QueryInterface(iid, out);
        });
    EXPECT_EQ(order_->OpenInputConfig(), 1);
    EXPECT_EQ(purchase_->OpenInputConfig(), 1);
  }
  // The sample company uses its three project classes from its first day.
  EXPECT_EQ(asked, (std::vector<int32_t>{0x1FF90F7 | 0x70000000, 0xFF8F07 | 0x70000000}));
  EXPECT_TRUE(answers.boxes.empty());
  {
    com::ClassOverride failing(components::kClsidInputConfig,
                               [](const com::IID&, void**) { return com::E_FAIL; });
    // A component that cannot be made gives 0 and one box, where an accepted dialog gives 1.
    EXPECT_EQ(order_->OpenInputConfig(), 0);
  }
  ASSERT_EQ(answers.boxes.size(), 1u);
  EXPECT_EQ(answers.boxes[0].caption, "受注伝票");
}

}  // namespace
