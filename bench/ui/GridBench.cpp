// A typed character and a Tab in the detail grid of a slip screen (200 rows of 20 editable
// columns), each measured until the screen shows it (the repaint done), beside Qt's own table
// widget doing the same with its item editor.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHeaderView>
#include <QTableWidget>
#include <QTest>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "SideBySide.h"
#include "client/common/NuvTbl2.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/Resources.h"

namespace {

constexpr int kRows = 200;
constexpr int kColumns = 20;

// Twenty columns of one editable money cell each, with a header row.
std::string TwentyColumnLayout() {
  std::string text =
      "TS_AUTOROWCOUNT | TS_NNFOOT | TS_EDITMODE | TS_ROWCOLORMARBLE\t0\t0\t1\tL\tL\t0\r\n";
  for (int c = 0; c < kColumns; ++c) {
    const std::string n = std::to_string(c);
    text += "HEAD_COL\tCOL" + n + "\t0\t0\t6W\r\n";
    text += "HEAD_CELL\tH" + n +
            "\tstring\t0\tCS_VCENTER | CS_CENTER | CS_3DFRAME | CS_FIXTEXT\t0\t0\t\t0\t0\tC\tL\t"
            "COLOR_TEXT_HEADER\tCOLOR_BACK_HEADER\tCOLOR_3DSHADOW\tCOLOR_TEXT_HEADER\tCOLOR_BACK_"
            "HEADER\t"
            "COLOR_3DSHADOW\t\t\t\t\t列" +
            n + "\t\t\t\r\n";
  }
  for (int c = 0; c < kColumns; ++c) {
    const std::string n = std::to_string(c);
    text += "BODY_COL\tCOL" + n + "\t0\t0\t6W\r\n";
    text += "BODY_CELL\tC" + n +
            "\tmoney\t9\tCS_EDITABLE|CS_VCENTER|CS_RIGHT\tCSEX_LIMITCOUNT_ABS\t" +
            std::to_string(c + 1) + "\t\t0\t0\tC\tL\r\n";
  }
  return text;
}

class Screen {
 public:
  Screen() {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "ui_bench";
    static char* argv[] = {name, nullptr};
    // Kept to the process's end, as the screen is (the windows must not outlive it).
    static ui::Application* app = new ui::Application(argc, argv, "NUVO");
    (void)app;
    // Layout resources are in the Japanese code page, as the screens' are.
    module_.AddText("IDR_BENCH", com::text::ToCp932(TwentyColumnLayout()));
    // One window holds both tables, the grid above Qt's, so that no switch of the active
    // window repaints everything between the runs.
    form_.Create(nullptr, 1, {0, 0, 1280, 1200});
    form_.ShowWindow(ui::SW_SHOW);
    form_.widget()->activateWindow();
    grid_.Create("", 0, {0, 0, 1280, 600}, &form_, 19000);
    if (!grid_.LoadTable(&module_, "IDR_BENCH"))
      throw std::runtime_error("the bench layout does not load: " +
                               com::GetErrorInfo().value_or(com::ErrorInfo{}).description);
    grid_.put_MaxRows(kRows);
    grid_.put_RowCount(kRows);
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kColumns; ++c)
        grid_.SetCellValue(0, "C" + std::to_string(c), r, com::Variant(r * 100 + c));
    grid_.SetFocus();
    grid_.SetCurCell(0, "C0", 0);
    Settle();

    table_ = new QTableWidget(kRows, kColumns, form_.widget());
    table_->setGeometry(0, 600, 1280, 600);
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kColumns; ++c)
        table_->setItem(r, c, new QTableWidgetItem(QString::number(r * 100 + c)));
    table_->setEditTriggers(QAbstractItemView::AllEditTriggers);
    table_->show();
    table_->setCurrentCell(0, 0);
    table_->setFocus();
    Settle();
  }

  // Runs events until the screen has shown what they changed.
  static void Settle() {
    QApplication::sendPostedEvents();
    QApplication::processEvents();
  }
  static QWidget* Focus() { return QApplication::focusWidget(); }

  // The keys go to the grid or to Qt's table (the focus moves only when it is elsewhere).
  void EnterGrid() {
    if (!grid_.widget()->isAncestorOf(Focus()) && Focus() != grid_.widget()) {
      grid_.SetFocus();
      Settle();
    }
  }
  void EnterTable() {
    if (!table_->isAncestorOf(Focus()) && Focus() != table_) {
      table_->setFocus();
      Settle();
    }
  }

  // One digit typed into the current cell and taken back, each shown.
  void TypeInGrid() {
    EnterGrid();
    QTest::keyClick(Focus(), Qt::Key_5);
    Settle();
    QTest::keyClick(Focus(), Qt::Key_Backspace);
    Settle();
  }
  void TypeInTable() {
    EnterTable();
    QTest::keyClick(Focus(), Qt::Key_5);
    Settle();
    QTest::keyClick(Focus(), Qt::Key_Backspace);
    Settle();
  }
  // Tab to the next cell (the row's end goes on to the next row), shown; back to the first
  // row when the last is reached.
  void TabInGrid() {
    EnterGrid();
    int32_t row = 0, area = 0;
    grid_.GetCurCell(&row, &area);
    if (row >= kRows - 1) {
      grid_.SetCurCell(0, "C0", 0);
      Settle();
    }
    QTest::keyClick(Focus(), Qt::Key_Tab);
    Settle();
  }
  void TabInTable() {
    EnterTable();
    if (table_->currentRow() >= kRows - 1) {
      table_->setCurrentCell(0, 0);
      Settle();
    }
    QTest::keyClick(Focus(), Qt::Key_Tab);
    Settle();
  }

 private:
  ui::ResourceModule module_{"bench"};
  ui::CWnd form_;
  nuvclient::CNuvTbl2 grid_;
  QTableWidget* table_ = nullptr;  // owned by the form's widget
};

Screen& TheScreen() {
  static Screen* screen = new Screen;  // kept to the process's end
  return *screen;
}

// Counters as SideBySide gives them; "raw" is Qt's table widget.
void BM_TypedCharacter(benchmark::State& state) {
  Screen& screen = TheScreen();
  nuvo_bench::SideBySide(
      state, [&] { screen.TypeInGrid(); }, [&] { screen.TypeInTable(); }, 10);
}
BENCHMARK(BM_TypedCharacter)->Unit(benchmark::kMillisecond);

void BM_Tab(benchmark::State& state) {
  Screen& screen = TheScreen();
  nuvo_bench::SideBySide(
      state, [&] { screen.TabInGrid(); }, [&] { screen.TabInTable(); }, 10);
}
BENCHMARK(BM_Tab)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
