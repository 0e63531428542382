// Arrival dates on the sales checklist, by keys: the date typed into the dialog and taken with
// F5, a refused date corrected to the first date every rule lets through, a company where no date
// passes (the dialog says why and closes), and a bulk run over marked rows; the rules as a table.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QWidget>

#include <string>
#include <vector>

#include "client/checklist/ArrivalDateRules.h"
#include "client/checklist/SetTyakunibi.h"
#include "client/checklist/SlipApproval.h"
#include "client/common/Utility.h"
#include "tests/client/checklist/ChecklistFixture.h"

namespace {

using checklist_test::ChecklistFixture;
using j6361::ArrivalDateLimits;
using nuvo_test::ModalSteps;

// The sample company: entry from 2019-04-01, sales closed up to 2024-05-10 here, the latest term
// ending 2026-03-31.
constexpr ArrivalDateLimits kLimits{20190401, 20190401, 20240510, 20260331, true};

TEST(ChecklistArrivalDateRules, EachDateAgainstTheCompanysDates) {
  struct Case {
    const char* name;
    int32_t date;
    ArrivalDateLimits limits;
    int32_t message;
    int32_t corrected;
    bool nothingPasses;
  };
  const Case cases[] = {
      {"after the closing", 20240511, kLimits, 0, 0, false},
      {"the term's last day", 20260331, kLimits, 0, 0, false},
      {"before D1", 20190301, kLimits, 1822, 20240511, false},
      {"before D2",
       20190501,
       {20190401, 20200101, 20240510, 20260331, true},
       1846,
       20240511,
       false},
      {"after the term end", 20260401, kLimits, 1823, 20260331, false},
      // Corrected past the closing date, where the larger of D1 and D3 would be refused again.
      {"on the closing date", 20240510, kLimits, 4987, 20240511, false},
      {"D1 above the closing",
       20240101,
       {20240601, 20190401, 20240510, 20260331, true},
       1822,
       20240601,
       false},
      {"closed to the term end",
       20240601,
       {20190401, 20190401, 20260331, 20260331, true},
       0,
       0,
       true},
      {"terms not read", 20240601, {20190401, 20190401, 20240510, 0, false}, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const j6361::ArrivalDateCheck check = j6361::CheckArrivalDate(c.date, c.limits);
    EXPECT_EQ(check.accepted, c.message == 0 && !c.nothingPasses);
    EXPECT_EQ(check.message, c.message);
    EXPECT_EQ(check.corrected, c.corrected);
    EXPECT_EQ(check.nothingPasses, c.nothingPasses);
    if (c.nothingPasses) {
      EXPECT_FALSE(check.text.empty());
    }
  }
}

class ChecklistArrivalDateTest : public ChecklistFixture {
 protected:
  void SetUp() override {
    ChecklistFixture::SetUp();
    Execute("UPDATE CompLast SET CompLastDenCloseDateUri = 20240510");
  }
  // A sales slip whose customer's goods are dated on arrival, with no arrival date yet.
  int32_t ArrivalSlip(int32_t date) {
    const int32_t id = RegisterSlip(50, date);
    Execute("UPDATE NDfh SET NDfhKijun = 1, NDfhYmd3 = 0 WHERE NDfhID = ?", {com::Variant(id)});
    return id;
  }
  // The bulk result dialog: its lines kept in `lines`, then closed with Enter.
  static std::function<void(QWidget*)> ReadResults(std::vector<std::string>& lines) {
    return [&lines](QWidget* dialog) {
      auto* list = dialog->findChild<QListWidget*>();
      ASSERT_NE(list, nullptr);
      for (int i = 0; i < list->count(); ++i)
        lines.push_back(list->item(i)->text().toStdString());
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      nuvo_test::ProcessEvents();
    };
  }
  static int32_t StoredArrival(int32_t id) {
    return Value("SELECT NDfhYmd3 FROM NDfh WHERE NDfhID = " + std::to_string(id)).ToI4();
  }
  // The dialog: `typed` into the date, then F5 once or twice (a refused date is corrected and
  // the dialog stays for the second).
  static std::function<void(QWidget*)> TypeDate(const std::string& typed, int presses) {
    return [typed, presses](QWidget* dialog) {
      QWidget* focus = QApplication::focusWidget();
      ASSERT_NE(focus, nullptr);
      EXPECT_TRUE(dialog->isAncestorOf(focus)) << "the date control has the keys";
      Picture(dialog, "checklist-arrival-date.png");
      QTest::keyClicks(focus, QString::fromStdString(typed));
      for (int i = 0; i < presses; ++i) {
        QWidget* now = QApplication::focusWidget();
        QTest::keyClick(now != nullptr ? now : dialog, Qt::Key_F5);
        nuvo_test::ProcessEvents();
      }
    };
  }
};

TEST_F(ChecklistArrivalDateTest, OneSlipAtATimeByKeys) {
  struct Case {
    const char* name;
    const char* typed;
    int presses;
    int32_t stored;
    std::vector<int32_t> warnings;
  };
  const Case cases[] = {
      {"accepted", "20240601", 1, 20240601, {}},
      {"before the earliest date", "20190301", 2, 20240511, {1822}},
      {"on the closing date", "20240510", 2, 20240511, {4987}},
      {"after the term end", "20270101", 2, 20260331, {1823}},
  };
  std::vector<int32_t> ids;
  for (size_t i = 0; i < std::size(cases); ++i)
    ids.push_back(ArrivalSlip(20240511));
  StoreConditions("J6361", 20240501, 20240531);
  j6361::CJ6361View* view = Open("J6361");
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->grid().get_RowCount(), static_cast<int32_t>(ids.size()));
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    if (i > 0) {
      ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Down));
    }
    ASSERT_EQ(view->currentRow(), static_cast<int32_t>(i));
    ASSERT_TRUE(InList(view));
    {
      ModalSteps steps({TypeDate(c.typed, c.presses)});
      ASSERT_NO_FATAL_FAILURE(Menu("着荷日の設定"));
      EXPECT_EQ(steps.titles, std::vector<std::string>{"着荷日の設定"});
    }
    const std::vector<std::string> boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), c.warnings.size());
    for (size_t k = 0; k < boxes.size(); ++k)
      EXPECT_NE(boxes[k].find(nuvclient::CUtility::LoadMessageText(c.warnings[k])),
                std::string::npos)
          << boxes[k];
    EXPECT_EQ(StoredArrival(ids[i]), c.stored);
    EXPECT_EQ(Cell(view, "MITYAKU", static_cast<int32_t>(i)),
              view->GetDocument()->GetRowTexts(static_cast<int32_t>(i), false)->arrival);
    EXPECT_FALSE(Cell(view, "MITYAKU", static_cast<int32_t>(i)).empty());
    EXPECT_TRUE(InList(view)) << "the keyboard back in the list";
  }
  EXPECT_TRUE(host::CheckBooks(session()).empty());
}

TEST_F(ChecklistArrivalDateTest, NoDateCanPassTheDialogClosesAndNothingIsWritten) {
  const int32_t id = ArrivalSlip(20240513);
  Execute("UPDATE CompLast SET CompLastDenCloseDateUri = 20260331");
  StoreConditions("J6361", 20240501, 20240531);
  j6361::CJ6361View* view = Open("J6361");
  ASSERT_NE(view, nullptr);
  {
    ModalSteps steps({TypeDate("20240601", 1)});
    ASSERT_NO_FATAL_FAILURE(Menu("着荷日の設定"));
  }
  const std::vector<std::string> boxes = TakeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find(j6361::kNoDateText), std::string::npos) << boxes[0];
  EXPECT_EQ(StoredArrival(id), 0);
  EXPECT_EQ(Cell(view, "MITYAKU", 0), "");
  EXPECT_TRUE(InList(view));
}

TEST_F(ChecklistArrivalDateTest, TheMarkedRowsInOneRun) {
  std::vector<int32_t> ids = {ArrivalSlip(20240513), ArrivalSlip(20240514), ArrivalSlip(20240515)};
  StoreConditions("J6361", 20240501, 20240531);
  j6361::CJ6361View* view = Open("J6361");
  ASSERT_NE(view, nullptr);
  // The first two rows marked (as a click and a shift-click mark them).
  view->grid().SelectRange(-1, -1, 0, 1);
  nuvo_test::ProcessEvents();
  ASSERT_EQ(view->grid().GetSelectCount(), 2);
  std::vector<std::string> lines;
  {
    ModalSteps steps({TypeDate("20240601", 1), ReadResults(lines)});
    ASSERT_NO_FATAL_FAILURE(Menu("着荷日の設定"));
    EXPECT_EQ(steps.titles, (std::vector<std::string>{"着荷日の設定", "着荷日の設定"}));
  }
  TakeBoxes();
  EXPECT_EQ(lines.size(), 2u);
  EXPECT_EQ(StoredArrival(ids[0]), 20240601);
  EXPECT_EQ(StoredArrival(ids[1]), 20240601);
  EXPECT_EQ(StoredArrival(ids[2]), 0) << "an unmarked row is left";
  EXPECT_FALSE(Cell(view, "MITYAKU", 0).empty());
  EXPECT_FALSE(Cell(view, "MITYAKU", 1).empty());
  EXPECT_EQ(Cell(view, "MITYAKU", 2), "");
  // The offscreen platform leaves the main window inactive after two modal windows in a row,
  // where a desktop hands it back.
  mainFrame_->widget()->activateWindow();
  nuvo_test::ProcessEvents();
  EXPECT_TRUE(InList(view));
  EXPECT_TRUE(host::CheckBooks(session()).empty());
}

// A slip whose department is no longer in force on its date (so the slip as read names no
// department code): alone, the date is refused with the department's text and nothing is written;
// in a bulk run it is listed with that text and the other marked slip is written. The focus is back
// in the list after each.
TEST_F(ChecklistArrivalDateTest, ASlipOfALockedDepartmentIsRefused) {
  const int32_t locked = ArrivalSlip(20240513);
  const int32_t open = ArrivalSlip(20240514);
  StoreConditions("J6361", 20240501, 20240531);
  j6361::CJ6361View* view = Open("J6361");
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->grid().get_RowCount(), 2);
  std::string code = view->GetDocument()->slip().header.NDfhSoshikiCode.Utf8();
  code.erase(code.find_last_not_of(' ') + 1);
  ASSERT_FALSE(code.empty()) << "the sample slip names its department";
  // The department's current version starts the day after the first slip, its former one
  // ended before it.
  Execute(
      "UPDATE Soshiki SET SoshikiStartDate = 20240514, SoshikiRealStartDate = 20240514 WHERE "
      "SoshikiCode = ? AND SoshikiStartDate = 20240401",
      {com::Variant(code)});
  ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Down));
  ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Up));
  ASSERT_EQ(view->GetDocument()->slip().header.NDfhID, locked);
  ASSERT_TRUE(InList(view));
  {
    ModalSteps steps({TypeDate("20240601", 1)});
    ASSERT_NO_FATAL_FAILURE(Menu("着荷日の設定"));
  }
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{j6361::kDepartmentLockedText});
  EXPECT_EQ(StoredArrival(locked), 0);
  EXPECT_EQ(Cell(view, "MITYAKU", 0), "");
  EXPECT_TRUE(InList(view));

  view->grid().SelectRange(-1, -1, 0, 1);
  nuvo_test::ProcessEvents();
  std::vector<std::string> lines;
  {
    ModalSteps steps({TypeDate("20240601", 1), ReadResults(lines)});
    ASSERT_NO_FATAL_FAILURE(Menu("着荷日の設定"));
  }
  EXPECT_TRUE(TakeBoxes().empty());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find(j6361::kDepartmentLockedText), std::string::npos) << lines[0];
  EXPECT_EQ(lines[1].find(j6361::kDepartmentLockedText), std::string::npos) << lines[1];
  EXPECT_EQ(StoredArrival(open), 20240601);
  EXPECT_EQ(StoredArrival(locked), 0);
  EXPECT_EQ(Cell(view, "MITYAKU", 0), "");
  EXPECT_FALSE(Cell(view, "MITYAKU", 1).empty());
  mainFrame_->widget()->activateWindow();
  nuvo_test::ProcessEvents();
  EXPECT_TRUE(InList(view));
  EXPECT_TRUE(host::CheckBooks(session()).empty());
}

}  // namespace
