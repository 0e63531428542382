// The shipment form as a clerk meets it by keys alone, on the host's window: a slip without an
// order typed line by line, Alt+E on a new slip and while browsing, a stored slip paged to from
// the customer field, and an approved slip that the form shows as one it cannot change. The
// focused control is checked after the keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <string>

#include "client/shipment/EditMode.h"
#include "client/shipment/FormControls.h"
#include "client/shipment/HeaderEntryState.h"
#include "client/shipment/HeaderParts.h"
#include "client/shipment/J9460Doc.h"
#include "client/shipment/J9460View.h"
#include "client/shipment/SlipRegistration.h"
#include "platform/ui/Frame.h"
#include "tests/client/shipment/ShipmentEntryFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ModalSteps.h"

namespace {

using nuvo_test::ProcessEvents;
namespace sample = components::sample;

constexpr int32_t kShipDate = 1005;
constexpr int32_t kCodeEditor = 1067;
constexpr int32_t kNumberEditor = 1066;
constexpr int32_t kEndSearch = 1001;

class J9460FreeSlipKeys : public shipment_test::ShipmentEntryFixture {
 protected:
  void SetUp() override {
    ShipmentEntryFixture::SetUp();
    // The sample company's codes are four characters: the screen reads them as it opens.
    InsertFourCharacterCodes();
    view_ = Open();
    ASSERT_NE(view_, nullptr);
    doc_ = view_->GetDocument();
    grid_ = &view_->controls().gridDetail;
    ASSERT_EQ(FocusedId(), kShipDate);
  }
  void TearDown() override {
    // What a case typed is not kept: the screen closes without asking.
    doc_->slip().SaveSlip();
    ShipmentEntryFixture::TearDown();
  }

  // From the ship date: Tab to the customer, its code typed and taken with Return.
  void TypeCustomer(const char* code) {
    Key(Qt::Key_Tab);
    ASSERT_EQ(FocusedId(), kCodeEditor);
    Type(code);
    Key(Qt::Key_Return);
    ASSERT_EQ(view_->header().state().curItem, j9460::kItemEstimateNumber)
        << testing::PrintToString(TakeBoxes());
  }
  // Return through the header's items into the detail grid.
  void ReturnIntoGrid() {
    for (int i = 0; i < 20 && !FocusInGrid(); ++i)
      Key(Qt::Key_Return);
    ASSERT_TRUE(FocusInGrid()) << FocusedId();
  }
  ui::CWnd& Control(int32_t id) const { return *view_->GetDlgItem(id); }
};

TEST_F(J9460FreeSlipKeys, AFreeSlipTakesTheProductTypedOnItsFirstLine) {
  TypeCustomer("C001");
  ReturnIntoGrid();
  // No order: the line starts at its product code, which takes what is typed.
  EXPECT_EQ(CurrentCell(), "SCODE@0");
  Type("P006");
  Key(Qt::Key_Return);
  EXPECT_TRUE(FocusInGrid());
  EXPECT_EQ(Line(0).NSykdNSmsmOldID, sample::kProductNotebook)
      << testing::PrintToString(TakeBoxes());
  EXPECT_EQ(Cell("SCODE"), "P006");
  EXPECT_EQ(Cell("HINMEI"), Line(0).NSykdMei.Utf8());
  EXPECT_NE(Cell("HINMEI"), "");
  EXPECT_NE(CurrentCell(), "SCODE@1") << "the line was not passed over";
}

TEST_F(J9460FreeSlipKeys, AltEOnANewSlipThrowsNothingAwayAndEndsABrowse) {
  StoredShipment();
  TypeCustomer("C001");
  ui::CWnd& endSearch = Control(kEndSearch);
  EXPECT_FALSE(endSearch.IsWindowEnabled());
  Key(Qt::Key_E, Qt::AltModifier);
  // The 編集 menu's key opens the menu, whatever the hidden button says.
  if (QWidget* popup = QApplication::activePopupWidget()) {
    QTest::keyClick(popup, Qt::Key_Escape);
    ProcessEvents();
  }
  EXPECT_EQ(view_->controls().editCustomer.GetWindowText(), "C001");
  EXPECT_EQ(doc_->Slip().header.NSykhLink1OldID, sample::kCustomerTokyo);
  EXPECT_FALSE(view_->state().storedSlip);

  // Browsing a stored slip: the button lies on the form and Alt+E ends the browse.
  doc_->slip().SaveSlip();
  nuvo_test::MenuCommand(Qt::Key_O, Qt::Key_B);
  ASSERT_TRUE(view_->state().storedSlip) << testing::PrintToString(TakeBoxes());
  EXPECT_TRUE(endSearch.IsWindowEnabled());
  ui::CRect place;
  endSearch.GetWindowRect(&place);
  view_->ScreenToClient(&place);
  EXPECT_GT(place.left, 0);
  EXPECT_GE(place.top, 0);
  EXPECT_FALSE(view_->controls().btnOrderRef.IsWindowEnabled());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
  ProcessEvents();
  if (QWidget* popup = QApplication::activePopupWidget()) {
    QTest::keyClick(popup, Qt::Key_Escape);
    ProcessEvents();
  }
  EXPECT_FALSE(view_->state().storedSlip);
  EXPECT_EQ(view_->controls().editCustomer.GetWindowText(), "");
  EXPECT_FALSE(endSearch.IsWindowEnabled());
  EXPECT_TRUE(view_->controls().btnOrderRef.IsWindowEnabled());
  EXPECT_EQ(FocusedId(), kShipDate);
}

TEST_F(J9460FreeSlipKeys, PagingFromTheCustomerFieldShowsTheStoredCustomer) {
  StoredShipment();
  Key(Qt::Key_Tab);
  ASSERT_EQ(FocusedId(), kCodeEditor);
  nuvo_test::MenuCommand(Qt::Key_O, Qt::Key_B);
  ASSERT_TRUE(view_->state().storedSlip) << testing::PrintToString(TakeBoxes());
  EXPECT_EQ(view_->controls().editCustomer.GetWindowText(), "C001");
  EXPECT_EQ(FocusedId(), kShipDate);
  // The next Return walks on without a word of a missing customer.
  Key(Qt::Key_Return);
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{});
  EXPECT_EQ(view_->controls().editCustomer.GetWindowText(), "C001");
  EXPECT_EQ(doc_->Slip().header.NSykhLink1OldID, sample::kCustomerTokyo);
}

TEST_F(J9460FreeSlipKeys, AnApprovedSlipIsShownAsOneThatCannotChange) {
  const int32_t id = StoredShipment();
  Execute(
      "UPDATE NSykh SET NSykhCheckDate = 20240601, NSykhCheckUserID = 'suzuki' "
      "WHERE NSykhID = " +
      std::to_string(id));
  nuvo_test::MenuCommand(Qt::Key_O, Qt::Key_B);
  ASSERT_TRUE(view_->state().storedSlip) << testing::PrintToString(TakeBoxes());
  ASSERT_EQ(doc_->Slip().header.NSykhID, id);
  EXPECT_TRUE(view_->state().readOnly);
  for (const int32_t button : {1010, 1021, 1026, 1033, 1045, 1002, 1003})
    EXPECT_FALSE(Control(button).IsWindowEnabled()) << button;
  EXPECT_FALSE(Control(kShipDate).IsWindowEnabled());
  EXPECT_FALSE(view_->controls().comboTax.IsWindowEnabled());
  EXPECT_EQ(view_->GetTopLevelFrame()->GetPaneText(1), "承認済み               　   ");
  EXPECT_EQ(view_->GetTopLevelFrame()->GetPaneText(0), "") << "no item's guidance";
  // The input waits on the end of the browse, which lies where the clerk sees it.
  EXPECT_EQ(FocusedId(), kEndSearch);
  EXPECT_TRUE(Control(kEndSearch).IsWindowEnabled());
  // Return there ends the browse: the form is empty and editable again.
  Key(Qt::Key_Return);
  EXPECT_FALSE(view_->state().storedSlip);
  EXPECT_FALSE(view_->state().readOnly);
  EXPECT_TRUE(Control(1002).IsWindowEnabled());
  EXPECT_TRUE(Control(kShipDate).IsWindowEnabled());
  EXPECT_EQ(view_->GetTopLevelFrame()->GetPaneText(1), "");
  EXPECT_EQ(FocusedId(), kShipDate);
  EXPECT_EQ(Value("SELECT COUNT(*) FROM NSykh").ToI4(), 1);
  ExpectBooksAddUp();
}

TEST_F(J9460FreeSlipKeys, AChangedSlipPagesOnToItsOrdersOtherSlipAsOneToChange) {
  const auto [orderId, orderNumber] = StoredNotebookOrder();
  const int32_t first = StoredShipmentOf(orderId, orderNumber, 4);
  const int32_t second = StoredShipmentOf(orderId, orderNumber, 3);
  nuvo_test::MenuCommand(Qt::Key_O, Qt::Key_B);
  ASSERT_EQ(doc_->Slip().header.NSykhID, second) << testing::PrintToString(TakeBoxes());
  ASSERT_FALSE(view_->state().readOnly);
  TabIntoGridTo("SURYO@0");
  Erase();
  Type("2");
  Key(Qt::Key_Return);
  ASSERT_EQ(Line(0).NSykdSuryo, com::Currency::Int(2)) << testing::PrintToString(TakeBoxes());
  TakeBoxes();
  // Registered by the worker; the form pages on to the order's older slip at once.
  answers.answers = {ui::IDYES};
  Key(Qt::Key_S, Qt::AltModifier);
  ASSERT_EQ(doc_->Slip().header.NSykhID, first) << testing::PrintToString(TakeBoxes());
  // The change is told by its slip's number, over the guidance of the slip paged to.
  EXPECT_EQ(
      view_->GetTopLevelFrame()->GetPaneText(0),
      "先ほどの伝票は、伝票番号[" +
          Value("SELECT NSykhDenno FROM NSykh WHERE NSykhID = " + std::to_string(second)).ToText() +
          "]で更新しました");
  EXPECT_EQ(doc_->editMode, j9460::kEditable);
  EXPECT_FALSE(view_->state().readOnly);
  EXPECT_TRUE(Control(1002).IsWindowEnabled());
  EXPECT_EQ(view_->GetTopLevelFrame()->GetPaneText(1), "");
  EXPECT_EQ(
      Value("SELECT NSykdSuryo FROM NSykd WHERE NSykdNHedID = " + std::to_string(second)).ToText(),
      "2");
  doc_->StopRegistrationWorker();
  ExpectBooksAddUp();
}

TEST_F(J9460FreeSlipKeys, EscInThePendingOrdersListSaysNothingAndGivesTheNumberBack) {
  StoredNotebookOrder();
  TypeCustomer("C001");
  Key(Qt::Key_Tab);
  ASSERT_EQ(view_->header().state().curItem, j9460::kItemOrderNumber);
  bool shown = false;
  {
    nuvo_test::ModalSteps steps({[&shown](QWidget* dialog) {
      shown = true;
      QWidget* focus = QApplication::focusWidget();
      QTest::keyClick(focus != nullptr ? focus : dialog, Qt::Key_Escape);
      ProcessEvents();
    }});
    Key(Qt::Key_F8);
  }
  EXPECT_TRUE(shown);
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{});
  EXPECT_EQ(FocusedId(), kNumberEditor);
  EXPECT_EQ(doc_->Slip().header.NSykhNJuchID, 0);
}

TEST_F(J9460FreeSlipKeys, AnOrderShippedWholeFromThePendingListLeavesTheFormOnItsShipDate) {
  const auto [orderId, orderNumber] = StoredNotebookOrder();
  TypeCustomer("C001");
  Key(Qt::Key_Tab);
  ASSERT_EQ(view_->header().state().curItem, j9460::kItemOrderNumber);
  Type(std::to_string(orderNumber));
  answers.answers = {ui::IDYES};
  {
    nuvo_test::ModalSteps steps({[](QWidget*) { Key(Qt::Key_Return); },
                                 [](QWidget*) {
                                   // 全点出荷・自動
                                   for (int i = 0; i < 8 && FocusedId() != 19106; ++i)
                                     Key(Qt::Key_Tab);
                                   ASSERT_EQ(FocusedId(), 19106);
                                   Key(Qt::Key_Space);
                                 }});
    Key(Qt::Key_Return);
  }
  doc_->registration().WaitForQueuedSlips();
  ASSERT_EQ(Value("SELECT NSykhNJuchID FROM NSykh").ToI4(), orderId)
      << testing::PrintToString(TakeBoxes());
  EXPECT_EQ(view_->controls().editCustomer.GetWindowText(), "");
  EXPECT_EQ(FocusedId(), kShipDate);
  EXPECT_EQ(view_->header().state().curItem, j9460::kItemShipDate);
  ExpectBooksAddUp();
}

// A slip another process holds is shown as one that cannot change, and says why; once it is let
// go, the slip paged to again can be changed.
TEST_F(J9460FreeSlipKeys, ASlipHeldByAnotherIsShownReadOnlyUntilItIsLetGo) {
  const int32_t id = StoredShipment();
  {
    nuvo_test::ChildProcess holder(NUVO_LOCK_HOLDER_PATH,
                                   {"record", "NSykh", std::to_string(id), "J9460", "OTHERPC"});
    ASSERT_EQ(holder.ReadLine().rfind("held ", 0), 0u);
    nuvo_test::MenuCommand(Qt::Key_O, Qt::Key_B);
    ASSERT_EQ(doc_->Slip().header.NSykhID, id) << testing::PrintToString(TakeBoxes());
    EXPECT_EQ(doc_->editMode, j9460::kHeldByAnother);
    EXPECT_TRUE(view_->state().readOnly);
    EXPECT_FALSE(Control(1002).IsWindowEnabled());
    EXPECT_FALSE(Control(1010).IsWindowEnabled());
    EXPECT_EQ(view_->GetTopLevelFrame()->GetPaneText(1), "他の処理が使用中です　　");
    EXPECT_EQ(FocusedId(), kEndSearch);
    Key(Qt::Key_Return);
    EXPECT_FALSE(view_->state().storedSlip);
  }
  nuvo_test::MenuCommand(Qt::Key_O, Qt::Key_B);
  ASSERT_EQ(doc_->Slip().header.NSykhID, id) << testing::PrintToString(TakeBoxes());
  EXPECT_EQ(doc_->editMode, j9460::kEditable);
  EXPECT_FALSE(view_->state().readOnly);
  EXPECT_TRUE(Control(1002).IsWindowEnabled());
  EXPECT_EQ(view_->GetTopLevelFrame()->GetPaneText(1), "");
  EXPECT_EQ(FocusedId(), kShipDate);
}

// Alt+R and Alt+S press their buttons, which take the keyboard; a question answered No gives it
// back to the item that had the input, with what was typed there.
TEST_F(J9460FreeSlipKeys, ANoToTheResetOrRegisterQuestionGivesTheKeyboardBack) {
  TypeCustomer("C001");
  ASSERT_EQ(FocusedId(), kNumberEditor);
  Type("12");
  answers.answers = {ui::IDNO};
  Key(Qt::Key_R, Qt::AltModifier);
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{"入力中の内容は失われます。よろしいですか？"});
  EXPECT_EQ(FocusedId(), kNumberEditor);
  EXPECT_EQ(view_->controls().editHelper1.GetWindowText(), "12");
  EXPECT_EQ(view_->controls().editCustomer.GetWindowText(), "C001");
  Erase();
  ReturnIntoGrid();
  Type("P001");
  Key(Qt::Key_Return);
  for (int i = 0; i < 8 && CurrentCell() != "SURYO@0"; ++i)
    Key(Qt::Key_Return);
  Type("3");
  Key(Qt::Key_Return);
  const std::string cell = CurrentCell();
  TakeBoxes();
  answers.answers = {ui::IDNO};
  Key(Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{"伝票を登録します。よろしいですか？"});
  EXPECT_TRUE(FocusInGrid());
  EXPECT_EQ(CurrentCell(), cell);
  EXPECT_EQ(Value("SELECT COUNT(*) FROM NSykh").ToI4(), 0);
}

}  // namespace
