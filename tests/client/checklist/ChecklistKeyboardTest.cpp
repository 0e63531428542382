// The checklist by keys alone: the condition dialog at the start, then the list walked with the
// arrows and the panes switched with Tab and F6, the focused widget checked after every step.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <string>

#include "tests/client/checklist/ChecklistFixture.h"

namespace {

using checklist_test::ChecklistFixture;

// Drives one checklist screen with simulated key presses and checks which widget owns the keyboard
// and which row is current. Press sends a key to whatever holds the focus, so each step starts
// where the last one left it and the steps can't be reordered. Inside then tells whether the focus
// lies anywhere within a given list, field or pane. The slips and conditions are stored before the
// screen is opened on them.
class ChecklistKeyboardTest : public ChecklistFixture {
 protected:
  static void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr) << "the keyboard has no owner";
    QTest::keyClick(focused, static_cast<Qt::Key>(key), modifiers);
    // Effects of a key may be queued rather than finished inside keyClick, so events are run
    // several times before the caller looks at the focus.
    for (int i = 0; i < 5; ++i)
      nuvo_test::ProcessEvents();
  }
  // Climbs from the widget through its parents, since the keyboard may sit in a child of the
  // window's own widget. A null widget, meaning no focus, gives false.
  static bool Inside(QWidget* widget, ui::CWnd& window) {
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
      if (w == window.widget())
        return true;
    }
    return false;
  }
};

TEST_F(ChecklistKeyboardTest, TheDialogAndTheListAreWorkedByKeys) {
  // One slip on each of three dates inside the stored period gives the list rows 0 to 2.
  for (const int32_t date : {20240513, 20240514, 20240515})
    ASSERT_NE(RegisterSlip(50, date), 0);
  StoreConditions("J6361", 20240501, 20240531);

  j6361::CJ6361View* view = Open("J6361", [](QWidget* modal) {
    auto edits = modal->findChildren<QLineEdit*>();
    ASSERT_GE(edits.size(), 2);
    EXPECT_EQ(QApplication::focusWidget(), edits[0]) << "the first field";
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), edits[1]) << "Tab to the next field";
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), edits[0]) << "Shift+Tab back";
    Picture(modal, "keys-conditions.png");
    // Qualified because the class's own Press takes a key and hides this one. It comes last, as OK
    // ends the dialog.
    nuvo_test::Press("OK")(modal);
  });
  ASSERT_NE(view, nullptr);
  j6361::CJ6361Doc* doc = view->GetDocument();
  j6361::CDownView* slipPane = SlipPaneOf(view);
  ASSERT_EQ(view->grid().get_RowCount(), 3);
  EXPECT_TRUE(Inside(QApplication::focusWidget(), view->grid())) << "the list has the keyboard";
  EXPECT_EQ(view->currentRow(), 0);
  const int32_t first = doc->RowSlipId(0);
  EXPECT_EQ(doc->slip().header.NDfhID, first);

  Press(Qt::Key_Down);
  EXPECT_EQ(view->currentRow(), 1);
  EXPECT_EQ(doc->slip().header.NDfhID, doc->RowSlipId(1));
  EXPECT_TRUE(Inside(QApplication::focusWidget(), view->grid()));
  Press(Qt::Key_Down);
  EXPECT_EQ(view->currentRow(), 2);
  Press(Qt::Key_Down);
  EXPECT_EQ(view->currentRow(), 2) << "the last row stays the last";
  EXPECT_EQ(view->grid().get_RowCount(), 3) << "no empty row is added below the list";
  Press(Qt::Key_Up);
  EXPECT_EQ(view->currentRow(), 1);
  Press(Qt::Key_Return);
  EXPECT_TRUE(Inside(QApplication::focusWidget(), view->grid())) << "Enter stays in the list";
  Picture(mainFrame_->widget(), "keys-list.png");

  Press(Qt::Key_Tab);
  EXPECT_TRUE(Inside(QApplication::focusWidget(), slipPane->periodFrom()))
      << "Tab goes to the slip pane's period";
  Press(Qt::Key_Tab);
  EXPECT_TRUE(Inside(QApplication::focusWidget(), *slipPane)) << "Tab within the slip pane";
  Press(Qt::Key_F6);
  EXPECT_TRUE(Inside(QApplication::focusWidget(), view->grid())) << "F6 back to the list";
  EXPECT_EQ(view->currentRow(), 1) << "the list's row is kept";
  // F6 enters the slip pane at the start of the period, the same field Tab reached from the list.
  Press(Qt::Key_F6);
  EXPECT_TRUE(Inside(QApplication::focusWidget(), slipPane->periodFrom())) << "F6 to the slip";
  // A message box raised along the way fails the test with its text.
  for (const std::string& box : TakeBoxes())
    ADD_FAILURE() << box;
}

}  // namespace
