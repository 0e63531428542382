// Sticky notes of the shown slip's detail lines, by keys: a note set through the sticky-note
// dialog is written and shows as the line's mark, the list's "あり" and a tooltip over the mark;
// removed again, the mark and "あり" go.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <string>

#include "tests/client/checklist/ChecklistFixture.h"

namespace {

using checklist_test::ChecklistFixture;
using nuvo_test::ModalSteps;

class ChecklistNoteTest : public ChecklistFixture {
 protected:
  static std::string StoredNote(int32_t id) {
    return Value(
               "SELECT CAST(NDfFusenFlag AS TEXT) || ':' || COALESCE(NDfFusenString, '') FROM "
               "NDf WHERE NDfNHedID = " +
               std::to_string(id) + " AND NDfMkbn <> 7 ORDER BY NDfEda LIMIT 1")
        .ToText();
  }
  // The mouse at the middle of the note mark of `row`; the note shown then.
  static std::string HoverOverMark(j6361::CDownView* pane, int32_t row) {
    ui::CRect cell;
    EXPECT_TRUE(pane->detailGrid().GetCellRect(0, "FUSEN", row, &cell.left, &cell.top, &cell.right,
                                               &cell.bottom));
    QTest::mouseMove(pane->detailGrid().widget(),
                     QPoint((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2));
    nuvo_test::ProcessEvents();
    return pane->noteTips()->tip().GetShownText();
  }
};

TEST_F(ChecklistNoteTest, ANoteIsWrittenShownAsATipAndRemoved) {
  const int32_t id = RegisterSlip(50, 20240513);
  ASSERT_NE(id, 0);
  // A line the slip only carries (direction 9 "未") counts as no used line, and its note is
  // written all the same.
  Execute("UPDATE NDf SET NDfSiji = 9 WHERE NDfNHedID = ? AND NDfMkbn <> 7", {com::Variant(id)});
  StoreConditions("J6361", 20240501, 20240531);
  j6361::CJ6361View* view = Open("J6361");
  ASSERT_NE(view, nullptr);
  j6361::CDownView* pane = SlipPaneOf(view);
  ASSERT_EQ(StoredNote(id), "0:");
  ASSERT_EQ(view->GetDocument()->slip().lineFlags[0], 0);
  // The line picked in the slip pane (as a click picks it), the command from the list.
  pane->detailGrid().SelectRange(-1, -1, 0, 0);
  nuvo_test::ProcessEvents();
  ASSERT_TRUE(InList(view));

  {
    ModalSteps steps({[](QWidget* dialog) {
      auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
      ASSERT_NE(edit, nullptr) << "the note's field has the keys";
      QTest::keyClicks(edit, QString::fromUtf8("Call first"));
      Picture(dialog, "checklist-note.png");
      QTest::keyClick(edit, Qt::Key_Return);
      nuvo_test::ProcessEvents();
    }});
    ASSERT_NO_FATAL_FAILURE(Menu("フセン"));
    EXPECT_EQ(steps.titles, std::vector<std::string>{"フセン"});
  }
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_EQ(StoredNote(id), "1:Call first") << "the note of a line without one is written";
  EXPECT_EQ(Cell(view, "FUSEN", 0), "あり");
  EXPECT_FALSE(pane->detailGrid().GetCellValue(0, "FUSEN", 0).IsEmpty());
  EXPECT_EQ(HoverOverMark(pane, 0), "Call first");
  Picture(mainFrame_->widget(), "checklist-note-tip.png");

  // Removed: Tab to はがす and Space.
  pane->detailGrid().SelectRange(-1, -1, 0, 0);
  nuvo_test::ProcessEvents();
  {
    ModalSteps steps({[](QWidget* dialog) {
      for (int i = 0; i < 4 && !FocusedButtonReads("はがす(&D)"); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      ASSERT_TRUE(FocusedButtonReads("はがす(&D)"));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
      nuvo_test::ProcessEvents();
      (void)dialog;
    }});
    ASSERT_NO_FATAL_FAILURE(Menu("フセン"));
  }
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_EQ(StoredNote(id), "0:");
  EXPECT_EQ(Cell(view, "FUSEN", 0), "");
  EXPECT_TRUE(pane->detailGrid().GetCellValue(0, "FUSEN", 0).IsEmpty());
  EXPECT_TRUE(host::CheckBooks(session()).empty());
}

}  // namespace
