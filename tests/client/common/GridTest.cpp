// The grid wrapper over the grid laid out by the screens' TABLE layouts: layouts that load and
// layouts that are refused, and a clerk editing cells.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QPixmap>
#include <QPoint>
#include <QTest>

#include <filesystem>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/common/NuvTbl2.h"
#include "client/common/ValueText.h"
#include "platform/com/Currency.h"
#include "platform/com/ErrorInfo.h"
#include "platform/ui/Resources.h"
#include "platform/ui/controls/GridLayout.h"
#include "tests/support/UiTestSupport.h"

namespace nuvo_test {
// The declaration stands outside the unnamed namespace below, where it would name a function local
// to this translation unit and the call would not link.
void AddScreenTables(ui::ResourceModule& module);
}

namespace {

using nuvo_test::ProcessEvents;

// The module is built on the first call and kept in a function-local static, so the returned
// reference stays valid while the tests run. The tests share it and get it as const, so one of
// them cannot change the layouts another one loads.
const ui::ResourceModule& ScreenTables() {
  static const auto module = [] {
    auto m = std::make_unique<ui::ResourceModule>("screen");
    nuvo_test::AddScreenTables(*m);
    return m;
  }();
  return *module;
}

// Adds up the cells of the area's columns. Cells that share an id are counted one by one, so two
// DUMMY cells count as two.
size_t CellCount(const ui::GridTableDef& table, ui::GridArea area) {
  size_t n = 0;
  for (const auto& column : table.areas[area])
    n += column.cells.size();
  return n;
}

// Searches the columns of one area only: an id that exists in the header is not found when the
// body is asked for. The match is exact and case sensitive.
bool HasCell(const ui::GridTableDef& table, ui::GridArea area, const std::string& id) {
  for (const auto& column : table.areas[area])
    for (const auto& cell : column.cells)
      if (cell.id == id)
        return true;
  return false;
}

TEST(GridLayouts, EveryScreenLayoutParsesWithItsStyleRowsAndCells) {
  using namespace ui;
  constexpr uint32_t kDetail2 =
      TS_AUTOROWCOUNT | TS_NNFOOT | TS_EDITMODE | TS_ROWCOLORMARBLE | TS_FULLROWSELECT;
  constexpr uint32_t kDetail3 =
      TS_AUTOROWCOUNT | TS_EDITMODE | TS_ROWCOLORMARBLE | TS_NOFOOT | TS_FULLROWSELECT;
  constexpr uint32_t kMatch = TS_EDITMODE | TS_NOFOOT | TS_NOROWFRAME;
  // What is expected of one layout. One body cell and one header cell stand for the whole table,
  // which shows that both areas were read without repeating the layout here.
  struct Row {
    const char* name;
    uint32_t style;
    int32_t bodyLines;  // body row height in lines
    const char* bodyCell;
    const char* headerCell;  // "" for a table without a header
  };
  const Row rows[] = {
      {"IDR_TABLE2", kDetail2, 2, "SCODE", "H_SCODE"},
      {"IDR_TABLE2E", kDetail2, 3, "UITEM3", "H_UITEM3"},
      {"IDR_TABLE3", kDetail3, 3, "KIKAKU", "H_KIKAKU"},
      {"IDR_TABLE3E", kDetail3, 4, "SITEM1", "H_SITEM1"},
      {"IDR_TABLE3P", kDetail2, 3, "PROJECT", "H_PROJECT"},
      {"IDR_TABLE3PE", kDetail2, 4, "PROJECT", "H_PROJECT"},
      {"IDR_TABLE4P", kDetail3, 4, "SIZE", "H_SIZE"},
      {"IDR_TABLE4PE", kDetail3, 5, "COLOR", "H_COLOR"},
      {"IDR_TBL_AITE", TS_NOHEAD | TS_NOFOOT, 6, "SEIKYU", ""},
      {"IDR_TBL_CHOK", TS_NOHEAD | TS_NOFOOT, 2, "NAME2", ""},
      {"IDR_TBL_DISPPRICE", TS_NOFOOT, 1, "URIBI", "HURIBI"},
      {"IDR_TBL_LA", TS_NOHEAD | TS_NOFOOT, 4, "AMOUNT", ""},
      {"IDR_TBL_MATCH", kMatch, 3, "KANA2", "KANA"},
      {"IDR_TBL_ADDRESS", kMatch, 4, "NAME3", "NAME"},
      {"IDR_TBL_MATCHEMP", kMatch, 4, "KANA3", "TITLE"},
      {"IDR_TBL_ZAI", TS_NOHEAD | TS_NOFOOT, 10, "KZAN", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string* text = ScreenTables().FindText(row.name);
    // The pointer is dereferenced on the next line, so a table that is not found has to end the
    // test here. The rows after it are then not checked.
    ASSERT_NE(text, nullptr);
    const GridTableDef table = ParseGridLayout(*text, row.name);
    EXPECT_EQ(table.style, row.style);
    EXPECT_EQ(table.bodyHeight.unit, SizeExpr::Unit::kLineHeight);
    // The arguments are character width, line height and column width. IDR_TABLE2 has two body
    // lines, so 2 * 20 = 40 is expected. Column width 0 is enough, since a height in lines does
    // not use it.
    EXPECT_EQ(table.bodyHeight.Eval(10, 20, 0), row.bodyLines * 20);
    EXPECT_TRUE(HasCell(table, kAreaBody, row.bodyCell));
    // An empty string in the row means that the layout has no header, and then the header area
    // must hold no cell at all, not merely lack a certain one.
    if (*row.headerCell != '\0')
      EXPECT_TRUE(HasCell(table, kAreaHeader, row.headerCell));
    else
      EXPECT_EQ(CellCount(table, kAreaHeader), 0u);
    // The view renames the item captions of the "E" variants after loading.
    if (std::string_view(row.name).starts_with("IDR_TABLE") &&
        std::string_view(row.name).ends_with("E"))
      for (const char* item : {"SITEM1", "SITEM2", "SITEM3", "UITEM1", "UITEM2", "UITEM3"}) {
        // Both the prefix and the final E are needed to choose these tables: IDR_TBL_DISPPRICE
        // ends in E too but has no such captions. The tables chosen are IDR_TABLE2E, IDR_TABLE3E,
        // IDR_TABLE3PE and IDR_TABLE4PE.
        EXPECT_TRUE(HasCell(table, kAreaBody, item)) << item;
        EXPECT_TRUE(HasCell(table, kAreaHeader, std::string("H_") + item)) << item;
      }
  }
  // The stock dialog's table in full: ten label and ten value cells in one 22W column.
  const GridTableDef zai = ParseGridLayout(*ScreenTables().FindText("IDR_TBL_ZAI"), "IDR_TBL_ZAI");
  // Has to stop the test when it fails, because the width check below indexes column 0.
  ASSERT_EQ(zai.areas[kAreaBody].size(), 1u);
  EXPECT_EQ(CellCount(zai, kAreaBody), 20u);
  EXPECT_EQ(zai.areas[kAreaBody][0].width->Eval(10, 20, 0), 220);
}

TEST(GridLayouts, SizeExpressionsOfTheLayouts) {
  struct Row {
    const char* text;
    int32_t pixels;  // with a character 12 wide, a line 20 high, a column 300 wide
  };
  // The multiplication must come before the division, or the fraction is lost. With W = 12, 3/2W
  // is 3 * 12 / 2 = 18, where 3 / 2 in whole numbers first would give 12. In the same way 11/4W is
  // 132 / 4 = 33 and 61/6W is 732 / 6 = 122. The divisor may stand before or after the unit: 11W/2
  // is 132 / 2 = 66.
  const Row rows[] = {{"0", 0},       {"8W", 96},       {"3/2W", 18},  {"11/4W", 33},
                      {"61/6W", 122}, {"61*2/6W", 244}, {"11W/2", 66}, {"9W/2", 54},
                      {"L", 20},      {"10L", 200},     {"0L", 0},     {"C", 300}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    // The second argument says whether C, the width of the column, may be used. It is true here
    // because the last row of the table needs it.
    const auto size = ui::SizeExpr::Parse(row.text, true);
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(size->Eval(12, 20, 300), row.pixels);
  }
  // C is refused where there is no column width to refer to, although the same text parses with
  // true above.
  EXPECT_FALSE(ui::SizeExpr::Parse("C", false).has_value());
  // A zero divisor is refused while parsing, so Eval is not left to divide by it.
  EXPECT_FALSE(ui::SizeExpr::Parse("3/0W", true).has_value());
  // The unit has to follow the number.
  EXPECT_FALSE(ui::SizeExpr::Parse("W8", true).has_value());
}

TEST(GridLayouts, CommentsBlanksAroundBarsAndAMissingLastLineEndAreAccepted) {
  const std::string text =
      "// table\r\n"
      "TS_AUTOROWCOUNT | TS_NNFOOT\t0\t0\t1\tL\tL\t0\t\t\r\n"
      "HEAD_COL\tC0\t0\t0\t\r\n"
      "HEAD_CELL\tH_A\tstring\t0\tCS_FIXTEXT\t0\t0\t\t0\t0\tC\tL\r\n"
      "BODY_COL\tC0\t0\t0\t0\r\n"
      "// between the cells of a column\r\n"
      "BODY_CELL\tA\tstring\t5\tCS_EDITABLE|CS_VCENTER\t0\t1\t\t0\t0\tC\tL\r\n"
      "BODY_CELL\tDUMMY\tstring\t0\t0\t0\t0\t\t0\t0\t1W\tL\r\n"
      "BODY_CELL\tDUMMY\tstring\t0\t0\t0\t0\t\t0\t0\t1W\tL\t\t\t";
  const ui::GridTableDef table = ui::ParseGridLayout(text, "T");
  // The keyword TS_NNFOOT in the text must come out as the TS_NOFOOT flag. The whole style is
  // compared, so a stray extra flag would fail too, and so would a blank beside the bar that
  // became part of a keyword.
  EXPECT_EQ(table.style, ui::TS_AUTOROWCOUNT | ui::TS_NOFOOT);
  // The three are A and both DUMMY cells. DUMMY may therefore be repeated within a column, while
  // an ordinary id that appears twice is refused, as the next test shows. The last DUMMY line also
  // ends in extra tabs and has no line end, and must still be counted.
  EXPECT_EQ(CellCount(table, ui::kAreaBody), 3u);
  EXPECT_EQ(CellCount(table, ui::kAreaHeader), 1u);
}

TEST(GridLayouts, MalformedLayoutsAreRefusedNamingTheLine) {
  const std::string table = "TS_NOHEAD|TS_NOFOOT\t1\t0\t0\t0\tL\t0\r\n";
  const std::string column = "BODY_COL\tC0\t0\t0\t8W\r\n";
  const std::string cell = "BODY_CELL\tA\tstring\t0\t0\t0\t0\t\t0\t0\t8W\tL\r\n";
  struct Row {
    const char* what;
    std::string text;
    // Text the error message must contain. The empty layout has no single faulty line, so its row
    // asks for the word alone.
    const char* line;
  };
  const Row rows[] = {
      {"unknown table keyword", "TS_NOSUCH\t1\t0\t0\t0\tL\t0\r\n", "line 1"},
      {"cell before any column", table + cell, "line 2"},
      {"repeated cell id", table + column + cell + cell, "line 4"},
      {"bad height", table + column + "BODY_CELL\tB\tstring\t0\t0\t0\t0\t\t0\t0\t8W\t2X\r\n",
       "line 3"},
      {"missing fields", table + column + "BODY_CELL\tB\tstring\t0\r\n", "line 3"},
      {"unknown cell type", table + column + "BODY_CELL\tB\tpicture\t0\t0\t0\t0\t\t0\t0\t8W\tL\r\n",
       "line 3"},
      {"unknown style keyword",
       table + column + "BODY_CELL\tB\tstring\t0\tCS_BLINK\t0\t0\t\t0\t0\t8W\tL\r\n", "line 3"},
      {"unknown line kind", table + column + "SIDE_CELL\tB\tstring\r\n", "line 3"},
      {"hit partner that is no cell",
       table + column + "BODY_CELL\tB\tstring\t0\t0\t0\t0\tNONE\t0\t0\t8W\tL\r\n", "line 3"},
      {"empty layout", "// only a comment\r\n", "line"},
      {"column without id", table + "BODY_COL\t\t0\t0\t8W\r\n", "line 2"},
      {"cell without id", table + column + "BODY_CELL\t\tstring\t0\t0\t0\t0\t\t0\t0\t8W\tL\r\n",
       "line 3"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    try {
      ui::ParseGridLayout(row.text, "IDR_BAD");
      // Reached when the parser did not throw. ADD_FAILURE records the failure without leaving the
      // loop, so the other malformed layouts are still tried.
      ADD_FAILURE() << "accepted";
    } catch (const ui::GridLayoutError& e) {
      // The message has to carry both the layout's name and the line, since a layout can only be
      // corrected when both are known. An exception of another type is not caught here and fails
      // the test.
      const std::string message = e.what();
      EXPECT_NE(message.find("IDR_BAD"), std::string::npos) << message;
      EXPECT_NE(message.find(row.line), std::string::npos) << message;
    }
  }
}

// Gives each test a shown form with an empty grid on it. The grid's control id, 19000, is the id
// under which the tests register their handlers in the form's event sink map, so the two must stay
// the same. No layout is loaded yet; a test calls LoadTable first.
class GridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(form.Create(nullptr, 1, {0, 0, 600, 400}));
    form.ShowWindow(ui::SW_SHOW);
    // Key and Type send to QApplication::focusWidget(), which is null while no widget of the
    // application has the focus. The form is therefore activated here, and the ProcessEvents call
    // at the end lets the pending window events be handled before a test starts.
    form.widget()->activateWindow();
    ASSERT_TRUE(grid.Create("", 0, {10, 10, 400, 300}, &form, 19000));
    ProcessEvents();
  }
  // Types as a keyboard does: each key goes to the widget that has the focus by then (the first
  // key opens the cell's editor, the next ones go to it).
  static void Type(const std::string& text) {
    const QString s = QString::fromStdString(text);
    // Goes through the text by UTF-16 unit, which suits the digits typed here, full-width ones
    // included. A character outside the basic plane would be split into two halves.
    for (const QChar c : s) {
      nuvo_test::TypeText(QApplication::focusWidget(), QString(c).toStdString());
      ProcessEvents();
    }
  }
  // Needs a focused widget, so a test calls grid.SetFocus() and ProcessEvents() beforehand. While
  // a cell is being edited the key goes to the editor and not to the grid.
  void Key(Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget(), key);
    ProcessEvents();
  }
  // Declared before the grid because members are destroyed in reverse order: the child grid goes
  // first, while its parent still exists.
  ui::CWnd form;
  nuvclient::CNuvTbl2 grid;
};

TEST_F(GridTest, AClerkEditsACellAndTheFormHearsTheChangeAndTheCommit) {
  ASSERT_TRUE(grid.LoadTable(&ScreenTables(), "IDR_TBL_ZAI"));
  // A freshly loaded layout has no rows, so there is no cell to go to until a row is added.
  grid.put_RowCount(1);
  std::vector<std::string> events;
  // Listens for the click event so that the list compared below can prove its absence: neither the
  // program's SetCurCell nor the Enter key may add a "moved" entry.
  form.GetEventSinkMap().Add<ui::GridEvents::CellMoved>(
      19000, [&](int32_t area, const std::string& key, int32_t row) {
        events.push_back("moved " + key);
        return area == 0 && row == 0;
      });
  // Records the variant types on both sides of the change. An untouched cell is VT_EMPTY, 0, and a
  // money value is VT_CY, 6, which gives the "0->6" expected below.
  form.GetEventSinkMap().Add<ui::GridEvents::CellChanged>(
      19000, [&](int32_t, const std::string& key, int32_t, com::Variant* before,
                 com::Variant* after, int32_t, int32_t) {
        events.push_back("changed " + key + " " + std::to_string(before->vt()) + "->" +
                         std::to_string(after->vt()));
        return true;
      });
  form.GetEventSinkMap().Add<ui::GridEvents::CellEntered>(
      19000, [&](int32_t, const std::string& key, int32_t) {
        events.push_back("entered " + key);
        return true;
      });
  grid.SetFocus();
  ASSERT_TRUE(grid.SetCurCell(0, "ZAI2", 0));
  ProcessEvents();
  Type("12");
  // The layout's own style has no edit mode, as the layout table above shows for IDR_TBL_ZAI, so
  // the typed digits must be dropped.
  EXPECT_EQ(grid.GetCellValue(0, "ZAI2", 0).vt(), com::VT_EMPTY) << "read only outside edit mode";
  // The stock dialog's style while its allocation cells are edited.
  grid.SetAreaAttr(0, com::Variant(int32_t{54}));
  Type("12");
  Key(Qt::Key_Return);
  // Stops the test when the type is wrong, because the next line reads the value as currency. The
  // recorded events are printed to show how far the edit got.
  ASSERT_EQ(grid.GetCellValue(0, "ZAI2", 0).vt(), com::VT_CY) << ::testing::PrintToString(events);
  EXPECT_EQ(grid.GetCellValue(0, "ZAI2", 0).cy(), com::Currency::Int(12));
  // The order matters: the value of the cell being left is reported before the next cell is
  // entered, so a handler for the entry already finds the new value in the grid.
  EXPECT_EQ(events, (std::vector<std::string>{"changed ZAI2 0->6", "entered HZAN2"}))
      << "a key move is no click";
  int32_t row = -1, area = -1;
  EXPECT_EQ(grid.GetCurCell(&row, &area), "HZAN2") << "Enter goes on to the next editable cell";

  // Escape drops an edit: the cell keeps its value.
  Type("345");
  // HZAN2 became the current cell through the Enter above, so it is the cell that took the typing.
  // It never had a value, and after Escape it must be empty again and not hold 345 or 0.
  Key(Qt::Key_Escape);
  EXPECT_EQ(grid.GetCellValue(0, "HZAN2", 0).vt(), com::VT_EMPTY);
  // An unknown cell id is answered with false and not with an exception.
  EXPECT_FALSE(grid.SetCurCell(0, "NOSUCH", 0));
}

TEST_F(GridTest, AClickOnTheCurrentCellIsHeardAsAClickWithoutAMove) {
  ASSERT_TRUE(grid.LoadTable(&ScreenTables(), "IDR_TBL_ZAI"));
  grid.put_RowCount(1);
  // The cell is made current before the handlers are added, so whatever they record comes from the
  // mouse click.
  ASSERT_TRUE(grid.SetCurCell(0, "ZAI2", 0));
  std::vector<std::string> events;
  form.GetEventSinkMap().Add<ui::GridEvents::CellMoved>(
      19000, [&](int32_t, const std::string& key, int32_t) {
        events.push_back("clicked " + key);
        return true;
      });
  form.GetEventSinkMap().Add<ui::GridEvents::BeforeCellMove>(
      19000, [&](int32_t, const std::string& key, int32_t, bool*) {
        events.push_back("moving " + key);
        return true;
      });
  int32_t l = 0, t = 0, r = 0, b = 0;
  ASSERT_TRUE(grid.GetCellRect(0, "ZAI2", 0, &l, &t, &r, &b));
  // The rectangle from GetCellRect is used as it is for the click, so it has to be in the
  // coordinates of the grid's own widget. The centre keeps clear of the borders shared with
  // neighbouring cells.
  QTest::mouseClick(grid.widget(), Qt::LeftButton, {}, QPoint((l + r) / 2, (t + b) / 2));
  ProcessEvents();
  // No "moving" entry may appear: a click on the cell that is already current asks no permission
  // to move, but the form still hears the click.
  EXPECT_EQ(events, std::vector<std::string>{"clicked ZAI2"});
}

// Event 1 is the clerk's click: a key move enters the cell (15) without it, a click on another
// cell raises it before 15, and a click below the last row raises it for no cell.
TEST_F(GridTest, OnlyAClickIsHeardAsAClick) {
  ASSERT_TRUE(grid.LoadTable(&ScreenTables(), "IDR_TBL_ZAI"));
  grid.put_RowCount(1);
  grid.SetFocus();
  ASSERT_TRUE(grid.SetCurCell(0, "ZAI2", 0));
  ProcessEvents();
  std::vector<std::string> events;
  form.GetEventSinkMap().Add<ui::GridEvents::CellMoved>(
      19000, [&](int32_t area, const std::string& key, int32_t row) {
        // Area, key and row are written out separately because a click outside the rows has an
        // empty key and row -1, and the test needs to see all three.
        events.push_back("clicked " + std::to_string(area) + " " + key + " " + std::to_string(row));
        return true;
      });
  form.GetEventSinkMap().Add<ui::GridEvents::CellEntered>(
      19000, [&](int32_t, const std::string& key, int32_t) {
        events.push_back("entered " + key);
        return true;
      });
  const auto click = [&](QPoint at) {
    QTest::mouseClick(grid.widget(), Qt::LeftButton, {}, at);
    ProcessEvents();
  };
  // Always measures row 0. EXPECT is used because ASSERT would need a function that returns
  // nothing; if the cell is not found, the failure is recorded and the point is (0, 0).
  const auto centre = [&](const char* key) {
    int32_t l = 0, t = 0, r = 0, b = 0;
    EXPECT_TRUE(grid.GetCellRect(0, key, 0, &l, &t, &r, &b)) << key;
    return QPoint((l + r) / 2, (t + b) / 2);
  };
  Key(Qt::Key_Tab);
  EXPECT_EQ(events, std::vector<std::string>{"entered HZAN2"});
  events.clear();
  click(centre("ZAI2"));
  // The click is heard first and the entry second. Swapping the two would show a form the entry
  // before the click that caused it.
  EXPECT_EQ(events, (std::vector<std::string>{"clicked 0 ZAI2 0", "entered ZAI2"}));
  events.clear();
  // The only row is short; the grid below it shows no row.
  click(QPoint(centre("ZAI2").x(), grid.widget()->height() - 40));
  // The two blanks are the place of the empty key: area 0, no cell, row -1. No "entered" entry
  // follows, because the current cell has not changed.
  EXPECT_EQ(events, std::vector<std::string>{"clicked 0  -1"});
  int32_t row = -1, area = -1;
  EXPECT_EQ(grid.GetCurCell(&row, &area), "ZAI2") << "no cell was clicked";
}

TEST_F(GridTest, ABeforeMoveHandlerMayRefuseTheCell) {
  ASSERT_TRUE(grid.LoadTable(&ScreenTables(), "IDR_TBL_ZAI"));
  grid.put_RowCount(1);
  ASSERT_TRUE(grid.SetCurCell(0, "ZAI2", 0));
  grid.SetFocus();
  ProcessEvents();
  std::vector<std::string> asked;
  // The handler is given the key of the cell the grid is about to go to, not of the one it leaves,
  // and refuses by setting the flag behind the pointer.
  form.GetEventSinkMap().Add<ui::GridEvents::BeforeCellMove>(
      19000, [&](int32_t, const std::string& key, int32_t, bool* cancel) {
        asked.push_back(key);
        *cancel = true;
        return true;
      });
  Key(Qt::Key_Tab);
  int32_t row = -1, area = -1;
  EXPECT_EQ(grid.GetCurCell(&row, &area), "ZAI2");
  // Exactly one question: after the refusal the grid stays on ZAI2 and does not try the cell after
  // HZAN2.
  EXPECT_EQ(asked, (std::vector<std::string>{"HZAN2"}));
}

TEST_F(GridTest, CellAttributesForAColumnOrOneCellAndTheAreaStyle) {
  ASSERT_TRUE(grid.LoadTable(&ScreenTables(), "IDR_TABLE2"));
  grid.put_MaxRows(200);
  grid.put_RowCount(200);
  // Row -1 sets the attribute for the whole column. The limit is given as text and must come back
  // as the number 9, in the first row as well as the last.
  grid.SetCellAttr(0, "SCODE", ui::kAttrLimit, -1, com::Variant("9"));
  // A row number limits the attribute to that one cell, which is why row 4 is checked for not
  // having the colour.
  grid.SetCellAttr(0, "SCODE", ui::kAttrBackColor1, 3, com::Variant("COLOR_3DFACE"));
  EXPECT_EQ(grid.GetCellAttr(0, "SCODE", ui::kAttrLimit, 0).i4(), 9);
  EXPECT_EQ(grid.GetCellAttr(0, "SCODE", ui::kAttrLimit, 199).i4(), 9);
  EXPECT_EQ(grid.GetCellAttr(0, "SCODE", ui::kAttrBackColor1, 3).bstr(), "COLOR_3DFACE");
  EXPECT_NE(grid.GetCellAttr(0, "SCODE", ui::kAttrBackColor1, 4).bstr(), "COLOR_3DFACE");
  // An unknown colour name is an error the caller hears of, not a silent fall back to some default
  // colour.
  EXPECT_THROW(grid.SetCellAttr(0, "SCODE", ui::kAttrTextColor1, 0, com::Variant("COLOR_NONE")),
               ui::COleDispatchException);
  // Rows count from 0, so with 200 rows the last valid one is 199 and 200 itself must throw.
  EXPECT_THROW((void)grid.GetCellValue(0, "SCODE", 200), ui::COleDispatchException);

  // Area 1 is the header. Its caption is set with row -1 and read back with row 0.
  grid.SetCellAttr(1, "H_SCODE", ui::kAttrFixedText, -1, com::Variant("品番"));
  EXPECT_EQ(grid.GetCellAttr(1, "H_SCODE", ui::kAttrFixedText, 0).bstr(), "品番");
  grid.SetAreaAttr(0, com::Variant(int32_t{325}));
  EXPECT_EQ(grid.GetAreaAttr(0).i4(), 325);
}

// A cost column kept from a clerk without the right draws as an empty cell and never opens; it
// keeps its alignment, so the values line up again once shown.
TEST_F(GridTest, AKeptBackCellDrawsNothingAndDoesNotOpen) {
  ASSERT_TRUE(grid.LoadTable(&ScreenTables(), "IDR_TABLE2"));
  grid.put_RowCount(1);
  grid.widget()->resize(1000, 300);  // the price column in view
  // Reads and writes the style for the whole column, row -1. The attribute travels as a signed
  // 32-bit variant, so both helpers cast and the flags are combined as unsigned.
  const auto style = [&] {
    return static_cast<uint32_t>(grid.GetCellAttr(0, "GENTANKA", ui::kAttrStyle, -1).i4());
  };
  // The style before hiding is kept so that it can be put back unchanged at the end; clearing it
  // to a fixed value would lose the column's alignment.
  const uint32_t shown = style();
  const auto setStyle = [&](uint32_t s) {
    grid.SetCellAttr(0, "GENTANKA", ui::kAttrStyle, -1, com::Variant(static_cast<int32_t>(s)));
  };
  grid.SetCellValue(0, "GENTANKA", 0, com::Variant(com::Currency::Int(90)));
  const QImage withValue = grid.widget()->grab().toImage();
  // Adds the flag to the style instead of replacing it, so the picture differs from the first one
  // by the hiding alone.
  setStyle(shown | ui::CS_NOSHOW);
  const QImage keptBack = grid.widget()->grab().toImage();
  // Takes the value away while the cell is still hidden. Both later pictures have the same style,
  // so any difference between them would show that something of the value is drawn.
  grid.SetCellValue(0, "GENTANKA", 0, com::Variant());
  const QImage empty = grid.widget()->grab().toImage();
  EXPECT_NE(withValue, keptBack);
  EXPECT_EQ(keptBack, empty);

  grid.SetCellValue(0, "GENTANKA", 0, com::Variant(com::Currency::Int(90)));
  grid.SetFocus();
  // The result is not checked: whether or not the hidden cell can become current, typing must not
  // reach its value. The layout is in edit mode, so an ordinary editable cell would open here.
  grid.SetCurCell(0, "GENTANKA", 0);
  ProcessEvents();
  Type("12");
  Key(Qt::Key_Return);
  // The 90 was put back before the typing, so neither the typed 12 nor an empty value from an
  // editor that opened may have replaced it.
  EXPECT_EQ(grid.GetCellValue(0, "GENTANKA", 0).cy(), com::Currency::Int(90));
  const QImage current = grid.widget()->grab().toImage();
  setStyle(shown);
  // Hiding does not destroy the value: with the old style back, the cell draws again.
  EXPECT_NE(grid.widget()->grab().toImage(), current);
}

TEST_F(GridTest, AReloadKeepsTheTopRowWhenTheScreenPutsItBack) {
  ASSERT_TRUE(grid.LoadTable(&ScreenTables(), "IDR_TABLE2"));
  grid.put_MaxRows(200);
  grid.put_RowCount(200);
  // A value in row 5 is the marker for the check after the reload. SCODE exists in both layouts,
  // so a value that survived would be found under the same key.
  grid.SetCellValue(0, "SCODE", 5, com::Variant("4901234567890"));
  grid.put_TopRow(40);
  EXPECT_EQ(grid.get_TopRow(), 40);
  // Read before the load, because loading a layout drops the rows and the scroll position has to
  // be put back by the caller.
  const int32_t top = grid.get_TopRow();
  ASSERT_TRUE(grid.LoadTable(&ScreenTables(), "IDR_TABLE3"));
  EXPECT_EQ(grid.get_RowCount(), 0) << "a layout starts without rows";
  grid.put_RowCount(0);
  grid.put_RowCount(200);
  EXPECT_EQ(grid.GetCellValue(0, "SCODE", 5).vt(), com::VT_EMPTY);
  // The rows must exist before this call, since row 40 cannot be the top of a grid without rows.
  // The maximum row count was not set again after the reload, and the position must still be
  // reached.
  grid.put_TopRow(top);
  EXPECT_EQ(grid.get_TopRow(), 40);
  EXPECT_GT(grid.get_VisibleRows(), 0);

  // The order of the arguments is first and last column, then first and last row, as in
  // GetSelectRange below. Here rows 3 to 7 are selected, and both ends are included.
  EXPECT_TRUE(grid.SelectRange(-1, -1, 3, 7));
  int32_t c1 = 0, c2 = 0, r1 = 0, r2 = 0;
  EXPECT_TRUE(grid.GetSelectRange(&c1, &c2, &r1, &r2));
  EXPECT_EQ(r1, 3);
  EXPECT_EQ(r2, 7);
  // These arguments take the selection away. The call itself succeeds, and GetSelectRange then
  // answers false.
  EXPECT_TRUE(grid.SelectRange(-1, 0, 0, 0));
  EXPECT_FALSE(grid.GetSelectRange(&c1, &c2, &r1, &r2));
}

TEST_F(GridTest, AMissingOrBrokenLayoutIsRefusedAndTheGridKeepsItsOwn) {
  ASSERT_TRUE(grid.LoadTable(&ScreenTables(), "IDR_TBL_LA"));
  // Reads away an error left over from earlier work, so that the one asserted below comes from the
  // refused load.
  com::GetErrorInfo();
  EXPECT_FALSE(grid.LoadTable(&ScreenTables(), "IDR_NOSUCH"));
  ASSERT_TRUE(com::GetErrorInfo().has_value());

  ui::ResourceModule broken("broken");
  // The cell line is both too short and without a column before it. It is the second line of the
  // text, which is the number the error description must carry through LoadTable.
  broken.AddText("IDR_BROKEN", "TS_NOHEAD\t1\t0\t0\t0\tL\t0\r\nBODY_CELL\tA\tstring\r\n");
  EXPECT_FALSE(grid.LoadTable(&broken, "IDR_BROKEN"));
  const auto error = com::GetErrorInfo();
  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->description.find("line 2"), std::string::npos) << error->description;
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  grid.put_RowCount(1);
  // AMOUNT belongs to IDR_TBL_LA, the layout loaded first. A rectangle with a width shows that
  // neither refused load replaced or emptied it.
  EXPECT_TRUE(grid.GetCellRect(0, "AMOUNT", 0, &left, &top, &right, &bottom));
  EXPECT_LT(left, right);
}

TEST_F(GridTest, AKeyHandlerMaySwallowKeysAndRowsAskForTheirDataWhenDrawn) {
  ASSERT_TRUE(grid.LoadTable(&ScreenTables(), "IDR_TABLE2"));
  grid.put_MaxRows(200);
  grid.put_RowCount(200);
  std::vector<int32_t> asked;
  // Fills the line number from within the event the grid raises while it draws. Row numbers start
  // at 0, so row 0 shows 1.
  form.GetEventSinkMap().Add<ui::GridEvents::GetData>(19000, [&](int32_t area, int32_t row) {
    if (area == 0) {
      asked.push_back(row);
      grid.SetCellValue(0, "GYONO", row, com::Variant(row + 1));
    }
    return true;
  });
  form.GetEventSinkMap().Add<ui::GridEvents::KeyDown>(
      19000, [&](int32_t vk, int32_t, int32_t, bool* go) {
        // VK_F1 + 7 is F8. For other keys the flag is left as it came, which lets the grid handle
        // them, as the Down key below shows.
        if (vk == static_cast<int32_t>(ui::VK_F1 + 7))
          *go = false;  // F8 opens the reference search instead
        return true;
      });
  (void)grid.widget()->grab();  // draws the rows in view
  // front() on an empty vector is undefined, so the test has to stop here when no row was asked
  // for.
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked.front(), 0);
  EXPECT_EQ(grid.GetCellValue(0, "GYONO", 0).i4(), 1);

  ASSERT_TRUE(grid.SetCurCell(0, "SCODE", 0));
  grid.SetFocus();
  ProcessEvents();
  Key(Qt::Key_F8);
  int32_t row = -1, area = -1;
  EXPECT_EQ(grid.GetCurCell(&row, &area), "SCODE");
  // The counterpart to the swallowed F8: Down is passed on and moves one row further in the same
  // column.
  Key(Qt::Key_Down);
  EXPECT_EQ(grid.GetCurCell(&row, &area), "SCODE");
  EXPECT_EQ(row, 1);
}

// A screen that empties and fills each row as it is drawn (its values, formats and colours)
// asks for no further drawing: an untouched grid stays idle. Emptying one row leaves the others.
TEST_F(GridTest, ARowFilledWhileItIsDrawnAsksForNoFurtherDrawing) {
  ASSERT_TRUE(grid.LoadTable(&ScreenTables(), "IDR_TABLE2"));
  grid.put_MaxRows(200);
  grid.put_RowCount(200);
  int32_t asked = 0;
  form.GetEventSinkMap().Add<ui::GridEvents::GetData>(19000, [&](int32_t area, int32_t row) {
    if (area == 0) {
      ++asked;
      // The row is emptied before it is filled; the other way round the new line number would be
      // wiped at once.
      grid.ResetRow(0, row);
      grid.SetCellValue(0, "GYONO", row, com::Variant(row + 1));
      grid.SetCellAttr(0, "GYONO", ui::kAttrTextColor1, row, com::Variant(int32_t{0xFF}));
    }
    return true;
  });
  grid.widget()->update();
  for (int i = 0; i < 5; ++i)
    ProcessEvents();
  ASSERT_GT(asked, 0);
  // By now the requested drawing is done. If filling a row marked it for drawing again, each
  // drawing would cause the next one, and the count would go on rising during the 20 rounds below.
  const int32_t drawn = asked;
  for (int i = 0; i < 20; ++i)
    ProcessEvents();
  EXPECT_EQ(asked, drawn) << "the rows were asked for again without a change";

  // No events are processed before the checks, so no drawing can fill row 1 again in between. Rows
  // 0 and 2 must keep their 1 and 3.
  grid.ResetRow(0, 1);
  EXPECT_TRUE(grid.GetCellValue(0, "GYONO", 1).IsEmpty());
  EXPECT_EQ(grid.GetCellValue(0, "GYONO", 0).i4(), 1);
  EXPECT_EQ(grid.GetCellValue(0, "GYONO", 2).i4(), 3);
}

// The key that ends an edit reaches the form after the typed value is in the cell, so that the
// form's key handler judges the value the clerk leaves, not the one before the edit.
TEST_F(GridTest, AKeyThatEndsAnEditIsHeardAfterTheValueIsTaken) {
  ASSERT_TRUE(grid.LoadTable(&ScreenTables(), "IDR_TABLE2"));
  grid.put_MaxRows(200);
  grid.put_RowCount(200);
  std::vector<std::string> seen;
  // Notes the cell's value at the moment the key is heard. If the key came before the commit, the
  // second entry would still be the 7 of the first round and not 12.
  form.GetEventSinkMap().Add<ui::GridEvents::KeyDown>(
      19000, [&](int32_t vk, int32_t, int32_t, bool*) {
        if (vk == static_cast<int32_t>(ui::VK_RETURN) || vk == static_cast<int32_t>(ui::VK_TAB))
          seen.push_back(nuvclient::ValueText(grid.GetCellValue(0, "SURYO", 0)));
        return true;
      });
  grid.SetFocus();
  ASSERT_TRUE(grid.SetCurCell(0, "SURYO", 0));
  ProcessEvents();
  for (const auto& [typed, key] : {std::pair{"7", Qt::Key_Return}, {"12", Qt::Key_Tab}}) {
    // The key of the previous round has moved on to another cell, so the same cell is made current
    // again for the second value.
    ASSERT_TRUE(grid.SetCurCell(0, "SURYO", 0));
    ProcessEvents();
    // The text goes in one piece to the widget that has the focus. That works because the layout
    // is in edit mode and the cell's editor is already open, so no first key is needed to open it.
    nuvo_test::TypeText(QApplication::focusWidget(), typed);
    ProcessEvents();
    Key(key);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"7", "12"}));
}

// Enter through the cells of a new line, typing nothing: no cell takes a value and the form
// hears of no change (a money cell left as it was must not become 0, a code cell "").
TEST_F(GridTest, PassingThroughCellsWithEnterChangesNoValue) {
  ASSERT_TRUE(grid.LoadTable(&ScreenTables(), "IDR_TABLE2"));
  grid.put_MaxRows(200);
  grid.put_RowCount(200);
  std::vector<std::string> changed;
  form.GetEventSinkMap().Add<ui::GridEvents::CellChanged>(
      19000, [&](int32_t, const std::string& key, int32_t, com::Variant*, com::Variant*, int32_t,
                 int32_t) {
        changed.push_back(key);
        return true;
      });
  grid.SetFocus();
  ASSERT_TRUE(grid.SetCurCell(0, "SCODE", 0));
  ProcessEvents();
  for (int i = 0; i < 7; ++i)
    Key(Qt::Key_Return);
  int32_t row = -1, area = -1;
  // Seven presses starting from SCODE end on TANI. This guards the check after it: without it, a
  // grid that ignored Enter would also report no change.
  EXPECT_EQ(grid.GetCurCell(&row, &area), "TANI") << "Enter moved through the line";
  EXPECT_TRUE(changed.empty()) << ::testing::PrintToString(changed);
  for (const char* key : {"SCODE", "SOUKO", "KU", "IRISU", "HAKOSU", "HINMEI", "SURYO"}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(grid.GetCellValue(0, key, 0).vt(), com::VT_EMPTY);
  }
  // What is typed after the moves goes into the cell the moves reached.
  ASSERT_TRUE(grid.SetCurCell(0, "SCODE", 1));
  ProcessEvents();
  Key(Qt::Key_Return);
  Type("12");
  Key(Qt::Key_Return);
  // The warehouse of digits is a code, not a number: 12 is filled up to four places and kept as
  // the text "0012".
  EXPECT_EQ(grid.GetCellValue(0, "SOUKO", 1).bstr(), "0012");
  EXPECT_EQ(grid.GetCellValue(0, "SCODE", 1).vt(), com::VT_EMPTY);
  // The entry for SOUKO is removed, so the counts below concern SURYO alone.
  changed.clear();
  // A value typed and then typed back to what it was is no change either.
  ASSERT_TRUE(grid.SetCurCell(0, "SURYO", 0));
  ProcessEvents();
  Type("5");
  Key(Qt::Key_Return);
  ASSERT_EQ(changed, (std::vector<std::string>{"SURYO"}));
  ASSERT_TRUE(grid.SetCurCell(0, "SURYO", 0));
  ProcessEvents();
  Type("5");
  Key(Qt::Key_Return);
  // The count stays at 1 because the second 5 leaves the value as it was. The change is judged by
  // comparing values, not by whether something was typed.
  EXPECT_EQ(changed.size(), 1u);
  // 5 and not 55: typing into the reopened cell replaces what stood there.
  EXPECT_EQ(grid.GetCellValue(0, "SURYO", 0).cy(), com::Currency::Int(5));
}

// The slip screens show a column's hint and open a code cell's reference when the clerk enters
// the cell (event 15), and their reference command calls method 12, relying on the commit of
// the cell being edited and then the cell's reference request (event 7).
TEST_F(GridTest, EnteringACellIsHeardAndMethod12CommitsThenAsksForTheReference) {
  ASSERT_TRUE(grid.LoadTable(&ScreenTables(), "IDR_TABLE2"));
  grid.put_MaxRows(200);
  grid.put_RowCount(200);
  std::vector<std::string> events;
  form.GetEventSinkMap().Add<ui::GridEvents::CellEntered>(
      19000, [&](int32_t, const std::string& key, int32_t row) {
        events.push_back("entered " + key + " " + std::to_string(row));
        return true;
      });
  form.GetEventSinkMap().Add<ui::GridEvents::CellChanged>(
      19000, [&](int32_t, const std::string& key, int32_t, com::Variant*, com::Variant*, int32_t,
                 int32_t) {
        events.push_back("changed " + key);
        return true;
      });
  form.GetEventSinkMap().Add<ui::GridEvents::CellButton>(
      19000, [&](int32_t, const std::string& key, int32_t row, int32_t) {
        events.push_back("reference " + key + " " + std::to_string(row));
        return true;
      });
  grid.SetFocus();
  ASSERT_TRUE(grid.SetCurCell(0, "SCODE", 0));
  ProcessEvents();
  // Had the program's own SetCurCell raised the event, a screen that opens a reference on entry
  // would open it whenever it positions the grid itself.
  EXPECT_TRUE(events.empty()) << "a program's move is not the clerk's";
  Key(Qt::Key_Return);
  Key(Qt::Key_Down);
  // Enter goes to the next cell of the line, Down to the same cell one line lower.
  EXPECT_EQ(events, (std::vector<std::string>{"entered SOUKO 0", "entered SOUKO 1"}));

  // The reference command on a code cell being typed into.
  events.clear();
  ASSERT_TRUE(grid.SetCurCell(0, "SCODE", 1));
  ProcessEvents();
  Type("49");
  // The change must be heard before the reference request, so that the screen looks up the 49 just
  // typed and not the empty value from before.
  grid.EndEdit();
  ProcessEvents();
  EXPECT_EQ(events, (std::vector<std::string>{"changed SCODE", "reference SCODE 1"}));
  EXPECT_EQ(grid.GetCellValue(0, "SCODE", 1).bstr(), "49");
  // By its other name, on a cell without an open edit; a cell without a button asks nothing.
  events.clear();
  grid.PressCellButton();
  ASSERT_TRUE(grid.SetCurCell(0, "SURYO", 1));
  grid.EndEdit();
  // One entry for two calls: PressCellButton on SCODE asks for the reference, and EndEdit on
  // SURYO, which has no button, adds nothing.
  EXPECT_EQ(events, (std::vector<std::string>{"reference SCODE 1"}));
}

// What a Japanese input method sends for digits: full-width characters, committed at once.
TEST_F(GridTest, FullWidthDigitsTypedIntoAMoneyCellAreTakenAsTheirDigits) {
  ASSERT_TRUE(grid.LoadTable(&ScreenTables(), "IDR_TABLE2"));
  grid.put_MaxRows(200);
  grid.put_RowCount(200);
  grid.SetFocus();
  ASSERT_TRUE(grid.SetCurCell(0, "URIAGE", 0));
  ProcessEvents();
  QWidget* editor = QApplication::focusWidget();
  // In edit mode the current cell opens its editor without a key. The committed text is sent
  // straight to that editor, so it must not be the grid itself.
  ASSERT_NE(editor, grid.widget()) << "the cell's editor is open";
  QInputMethodEvent commit;
  commit.setCommitString(QStringLiteral("１２，３４５"));
  // The event goes to the editor directly and is handled before the call returns, without any key
  // press. A conversion placed in key handling alone would miss this path.
  QApplication::sendEvent(editor, &commit);
  Key(Qt::Key_Return);
  const com::Variant amount = grid.GetCellValue(0, "URIAGE", 0);
  ASSERT_EQ(amount.vt(), com::VT_CY);
  // The full-width comma is taken as a grouping mark and dropped, so the five digits give 12345.
  EXPECT_EQ(amount.cy(), com::Currency::Int(12345));

  // A full-width digit typed as a key on a cell not yet edited opens it with the digit.
  ASSERT_TRUE(grid.SetCurCell(0, "GENKA", 0));
  grid.SetAreaAttr(0, com::Variant(int32_t{325}));  // not in edit mode: a key opens the editor
  grid.SetAreaAttr(0, com::Variant(int32_t{357}));
  ProcessEvents();
  Type("７");
  Key(Qt::Key_Return);
  ASSERT_EQ(grid.GetCellValue(0, "GENKA", 0).vt(), com::VT_CY);
  EXPECT_EQ(grid.GetCellValue(0, "GENKA", 0).cy(), com::Currency::Int(7));
}

// A clerk must read the whole product code and the line numbers of the detail grid.
TEST_F(GridTest, AThirteenDigitCodeAndTheLineNumbersShowWhole) {
  form.MoveWindow(0, 0, 1000, 420);
  // Form and grid are widened together, so that the columns measured below have room; the size
  // from SetUp is much narrower.
  grid.MoveWindow(0, 0, 1000, 400);
  ASSERT_TRUE(grid.LoadTable(&ScreenTables(), "IDR_TABLE2"));
  grid.put_MaxRows(200);
  grid.put_RowCount(200);
  const std::string code = "4901234567890";
  for (int32_t r = 0; r < 6; ++r) {
    grid.SetCellValue(0, "GYONO", r, com::Variant(r + 1));
    grid.SetCellValue(0, "SCODE", r, com::Variant(code));
    grid.SetCellValue(0, "HINMEI", r, com::Variant("テスト商品"));
  }
  grid.SetFocus();
  // Puts the current cell, and with it the editor, in row 0. The loop below starts at row 1 and so
  // measures lines that are drawn in the ordinary way.
  ASSERT_TRUE(grid.SetCurCell(0, "SURYO", 0));
  ProcessEvents();
  const QFontMetrics metrics(grid.widget()->font());
  for (int32_t r = 1; r < 6; ++r) {
    SCOPED_TRACE(r);
    int32_t l = 0, t = 0, right = 0, b = 0;
    // The text rectangle is what remains for the text once the reference button has taken its
    // share. It is compared with the width of the 13 digits in the grid's own font.
    ASSERT_TRUE(grid.GetCellTextRect(0, "SCODE", r, &l, &t, &right, &b));
    EXPECT_GE(right - l, metrics.horizontalAdvance(QString::fromStdString(code)))
        << "the code is cut under the reference button";
    // The line number stands in its own row: the line kind, kept for editing only, takes no
    // room and is never drawn, so the number ends where the next line begins.
    ASSERT_TRUE(grid.GetCellTextRect(0, "GYONO", r, &l, &t, &right, &b));
    int32_t nl = 0, nt = 0, nr = 0, nb = 0;
    // Asks for the line below, up to row 6 when r is 5. That row was given no values but exists,
    // as the grid has 200 rows.
    ASSERT_TRUE(grid.GetCellRect(0, "GYONO", r + 1, &nl, &nt, &nr, &nb));
    EXPECT_LE(b, nt) << "the line number runs under the line below it";
    EXPECT_GE(b - t, metrics.height());
  }
  // Saving a picture does not create its directory. A directory that already exists is no error.
  std::filesystem::create_directories(NUVO_TEST_OUTPUT_DIR);
  EXPECT_TRUE(grid.widget()->grab().save(QString(NUVO_TEST_OUTPUT_DIR) + "/detail-grid.png"));
}

}  // namespace
