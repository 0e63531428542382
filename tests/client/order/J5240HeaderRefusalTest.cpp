// Header codes refused as a clerk types them, in both modes: each names its message, puts the
// slip's own code back and keeps the input in the field; a bulk-order slip keeps its department.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client/order/HeaderCodeEntry.h"
#include "client/order/J5240Doc.h"
#include "client/order/J5240View.h"
#include "tests/client/order/OrderViewFixture.h"

namespace {

using nuvo_test::ProcessEvents;

class J5240HeaderRefusalTest : public order_test::OrderFormTest {
 protected:
  void SetUp() override {
    OrderFormTest::SetUp();
    ASSERT_EQ(FocusedId(*view_), 19001);
  }
  void TypeOver(const std::string& text) {
    Key(Qt::Key_A, Qt::ControlModifier);
    nuvo_test::TypeText(QApplication::focusWidget(), text);
    ProcessEvents();
    Key(Qt::Key_Return);
  }
  // Enter from the slip date until the input reaches header item `item`.
  void EnterTo(int32_t item) {
    for (int i = 0; i < 12 && view_->state().inputItem != item; ++i)
      Key(Qt::Key_Return);
    ASSERT_EQ(view_->state().inputItem, item);
  }
};

TEST_P(J5240HeaderRefusalTest, ARefusedCodeComesBackWithTheInputInItsField) {
  // An unknown partner.
  EnterTo(2);
  TypeOver(orderReceived() ? "C999" : "S999");
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{
                             j5240::CJ5240Doc::GetMessageText(orderReceived() ? 1772 : 1773)});
  EXPECT_EQ(view_->state().inputItem, 2);
  EXPECT_EQ(FocusedId(*view_), 19053);
  EXPECT_EQ(doc_->working().header.NJuchLink1OldID, 0);

  TypeOver(orderReceived() ? "C001" : "S001");
  TakeBoxes();
  const std::string department = doc_->working().header.NJuchSoshikiCode.Utf8();
  // An unknown department.
  EnterTo(7);
  TypeOver("999");
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{j5240::CJ5240Doc::GetMessageText(1794)});
  EXPECT_EQ(view_->state().inputItem, 7);
  EXPECT_EQ(view_->GetDlgItemText(19060), department);
  EXPECT_EQ(doc_->working().header.NJuchSoshikiCode.Utf8(), department);

  // A bulk-order slip keeps the department of the orders it gathers: the stored one comes
  // back and the input goes on.
  doc_->working().header.NJuchKamoku = 3;
  TypeOver("100");
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{j5240::HeaderCodeEntry::kBulkOrderDepartment});
  EXPECT_EQ(view_->GetDlgItemText(19060), department);
  EXPECT_EQ(doc_->working().header.NJuchSoshikiCode.Utf8(), department);
  EXPECT_NE(view_->state().inputItem, 7);
}

INSTANTIATE_TEST_SUITE_P(BothModes, J5240HeaderRefusalTest, ::testing::Values("J5240", "P5240"));

}  // namespace
