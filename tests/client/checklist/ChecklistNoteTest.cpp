// Sticky notes of the shown slip's detail lines, by keys: a note set through the sticky-note
// dialog is written and shows as the line's mark, the list's "あり" and a tooltip over the mark;
// removed again, the mark and "あり" go.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <string>

#include "tests/client/checklist/ChecklistFixture.h"

namespace {

using checklist_test::ChecklistFixture;
using nuvo_test::ModalSteps;

// Counts and cancels every modal window that opens while it lives: where none may open.
class NoModalWindows {
 public:
  NoModalWindows() {
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        ++opened;
        dialog->reject();
      }
    });
    timer_.start();
  }
  int opened = 0;

 private:
  QTimer timer_;
};

class ChecklistNoteTest : public ChecklistFixture {
 protected:
  static std::string StoredNoteOfLine(int32_t id, int32_t line) {
    return Value(
               "SELECT CAST(NDfFusenFlag AS TEXT) || ':' || COALESCE(NDfFusenString, '') FROM "
               "NDf WHERE NDfNHedID = " +
               std::to_string(id) + " AND NDfMkbn <> 7 ORDER BY NDfEda LIMIT 1 OFFSET " +
               std::to_string(line))
        .ToText();
  }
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

// With no line picked, the command waits for one: the next line the clerk clicks in the slip pane
// gets the note (the grid raises its pick on a click; moving by keys makes a line current for the
// pane's own command instead). A second command stops the waiting.
TEST_F(ChecklistNoteTest, TheCommandWaitsForALineToBePicked) {
  const int32_t id = RegisterSlip(50, 20240513, 0, 3);
  ASSERT_NE(id, 0);
  StoreConditions("J6361", 20240501, 20240531);
  j6361::CJ6361View* view = Open("J6361");
  ASSERT_NE(view, nullptr);
  j6361::CDownView* pane = SlipPaneOf(view);
  ASSERT_EQ(pane->detailGrid().get_RowCount(), 3);
  // Room for every line of the slip pane.
  mainFrame_->widget()->resize(1200, 900);
  frames_[0]->widget()->parentWidget()->setGeometry(0, 0, 1180, 860);
  nuvo_test::ProcessEvents();
  const auto clickLine = [&](int32_t row) {
    ui::CRect cell;
    ASSERT_TRUE(pane->detailGrid().GetCellRect(0, "FUSEN", row, &cell.left, &cell.top, &cell.right,
                                               &cell.bottom));
    QTest::mouseClick(pane->detailGrid().widget(), Qt::LeftButton, Qt::NoModifier,
                      QPoint((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2));
    nuvo_test::ProcessEvents();
  };
  const auto backToList = [&] {
    pane->detailGrid().ClearSelection();
    ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_F6));
    ASSERT_TRUE(InList(view)) << "F6 from the clicked lines goes back to the list";
  };
  pane->detailGrid().ClearSelection();
  nuvo_test::ProcessEvents();
  ASSERT_TRUE(InList(view));

  // Asked twice: the second stops the waiting, and a click opens nothing; F6 from the clicked
  // lines goes back to the list.
  {
    NoModalWindows none;
    ASSERT_NO_FATAL_FAILURE(Menu("フセン"));
    EXPECT_TRUE(pane->noteMode()) << "the command waits";
    ASSERT_NO_FATAL_FAILURE(Menu("フセン"));
    EXPECT_FALSE(pane->noteMode());
    EXPECT_TRUE(InList(view));
    ASSERT_NO_FATAL_FAILURE(clickLine(1));
    EXPECT_EQ(none.opened, 0);
  }
  ASSERT_NO_FATAL_FAILURE(backToList());

  // Asked once: nothing opens until line 1 is clicked, which gets the note.
  {
    NoModalWindows none;
    ASSERT_NO_FATAL_FAILURE(Menu("フセン"));
    EXPECT_EQ(none.opened, 0);
  }
  EXPECT_TRUE(pane->noteMode());
  EXPECT_TRUE(InList(view));
  {
    ModalSteps steps({[&](QWidget*) {
      auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
      ASSERT_NE(edit, nullptr) << "the note's field has the keys";
      QTest::keyClicks(edit, QString::fromUtf8("Picked"));
      QTest::keyClick(edit, Qt::Key_Return);
      nuvo_test::ProcessEvents();
    }});
    ASSERT_NO_FATAL_FAILURE(clickLine(1));
    for (int i = 0; i < 20 && steps.titles.empty(); ++i)
      nuvo_test::ProcessEvents();
    EXPECT_EQ(steps.titles, std::vector<std::string>{"フセン"});
  }
  EXPECT_FALSE(pane->noteMode());
  EXPECT_TRUE(TakeBoxes().empty());
  for (int32_t line = 0; line < 3; ++line) {
    SCOPED_TRACE(line);
    EXPECT_EQ(StoredNoteOfLine(id, line), line == 1 ? "1:Picked" : "0:");
  }
  EXPECT_EQ(Cell(view, "FUSEN", 0), "あり");
  EXPECT_EQ(HoverOverMark(pane, 1), "Picked");
  QWidget* focus = QApplication::focusWidget();
  EXPECT_TRUE(focus != nullptr && (focus == pane->detailGrid().widget() ||
                                   pane->detailGrid().widget()->isAncestorOf(focus)))
      << "the keyboard back in the lines";
  EXPECT_TRUE(host::CheckBooks(session()).empty());
}

}  // namespace

namespace {

// The arrows pick a line in the slip pane as a click does: the sticky-note command then opens on
// it. Up and Down in the period's dates move between the fields and leave the dates as they were.
// A unit test of the slip pane's arrows: the test sets the current cell and the focus itself;
// the clerk suite's ChecklistRoad reaches the lines by keys.
TEST_F(ChecklistNoteTest, TheArrowsPickALineAndMoveBetweenTheDates) {
  const int32_t id = RegisterSlip(50, 20240513, 0, 2);
  ASSERT_NE(id, 0);
  StoreConditions("J6361", 20240501, 20240531);
  j6361::CJ6361View* view = Open("J6361");
  ASSERT_NE(view, nullptr);
  j6361::CDownView* pane = SlipPaneOf(view);
  nuvclient::CNuvTbl2& lines = pane->detailGrid();
  ASSERT_GE(lines.get_RowCount(), 2);
  ASSERT_TRUE(lines.SetCurCell(0, "SCODE", 0));
  lines.SetFocus();
  nuvo_test::ProcessEvents();
  ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Down));
  int32_t c1 = -1, c2 = -1, first = -1, last = -1;
  lines.GetSelectRange(&c1, &c2, &first, &last);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(last, 1);
  {
    ModalSteps steps({[](QWidget*) {
      auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
      ASSERT_NE(edit, nullptr);
      QTest::keyClicks(edit, QString::fromUtf8("Second"));
      QTest::keyClick(edit, Qt::Key_Return);
      nuvo_test::ProcessEvents();
    }});
    ASSERT_NO_FATAL_FAILURE(Menu("フセン"));
    EXPECT_EQ(steps.titles, std::vector<std::string>{"フセン"});
  }
  EXPECT_EQ(StoredNoteOfLine(id, 1), "1:Second");
  EXPECT_EQ(StoredNoteOfLine(id, 0), "0:");

  pane->periodFrom().SetFocus();
  nuvo_test::ProcessEvents();
  const j6361::ConditionRanges before = pane->GetConditions();
  ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Down));
  EXPECT_TRUE(pane->periodTo().widget()->hasFocus() ||
              pane->periodTo().widget()->isAncestorOf(QApplication::focusWidget()));
  ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Up));
  EXPECT_TRUE(pane->periodFrom().widget()->hasFocus() ||
              pane->periodFrom().widget()->isAncestorOf(QApplication::focusWidget()));
  EXPECT_TRUE(pane->GetConditions() == before) << "no date changed";
  EXPECT_TRUE(host::CheckBooks(session()).empty());
}

}  // namespace
