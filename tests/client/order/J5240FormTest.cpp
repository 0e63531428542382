// The order form as the client host opens it, in both modes: its layout, the detail layouts,
// the commands it offers in each state of its slip, what it shows for that state, and what it
// tells the host.
#include <gtest/gtest.h>

#include <QFontMetrics>

#include <string>
#include <vector>

#include "client/common/NuvTbl2.h"
#include "client/common/Utility.h"
#include "client/common/ValueText.h"
#include "client/order/CommandStates.h"
#include "client/order/DisplayStates.h"
#include "client/order/FormLayout.h"
#include "client/order/GridTables.h"
#include "client/order/HostLink.h"
#include "client/order/J5240Doc.h"
#include "client/order/J5240View.h"
#include "platform/ui/Frame.h"
#include "platform/ui/HostContract.h"
#include "platform/ui/MdiFrame.h"
#include "tests/client/order/OrderViewFixture.h"
#include "tests/support/GridCellText.h"

namespace {

using nuvo_test::ProcessEvents;

class J5240FormTest : public order_test::OrderViewFixture {
 protected:
  static bool Visible(j5240::CJ5240View& view, int32_t id) {
    ui::CWnd* control = view.GetDlgItem(id);
    return control != nullptr && control->IsWindowVisible();
  }
  static std::string Text(j5240::CJ5240View& view, int32_t id) { return view.GetDlgItemText(id); }
  static std::string Cell(nuvclient::CNuvTbl2& grid, const char* key, int32_t row) {
    return nuvclient::ValueText(grid.GetCellValue(0, key, row));
  }
};

TEST_F(J5240FormTest, EachModeOpensWithItsLayoutAndItsLinesNumbered) {
  struct Mode {
    const char* id;
    const char* date;
    const char* number;
    const char* partner;
    const char* detail;
    bool totals;
  } modes[] = {{"J5240", "受　注　日", "受注番号", "得意先コード", "IDR_TABLE3P", true},
               {"P5240", "発　注　日", "注文番号", "仕入先コード", "IDR_TABLE3PS", false}};
  for (const Mode& m : modes) {
    SCOPED_TRACE(m.id);
    j5240::CJ5240View* view = OpenForm(m.id);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_EQ(Text(*view, 19000), m.date);
    EXPECT_EQ(Text(*view, 19002), m.number);
    EXPECT_EQ(Text(*view, 19004), m.partner);
    // The sample company gives each line a project: its row of its own.
    EXPECT_EQ(view->gridTables().loaded(), m.detail);
    // The estimate number, the totals past the amount and the tax row are the order's only.
    for (const int32_t id : {19007, 19009, 19057, 19034, 19035, 19043, 19050, 19051, 19052})
      EXPECT_EQ(Visible(*view, id), m.totals) << id;
    EXPECT_EQ(Text(*view, 19032), m.totals ? " 金額合計" : "　　金額合計");
    // A new slip: the slip number numbered by the server, the notice empty.
    EXPECT_EQ(Text(*view, 19055), "自 動  ");
    EXPECT_EQ(Text(*view, 19213), "");
    nuvclient::CNuvTbl2& grid = *view->detailGrid();
    EXPECT_EQ(grid.get_RowCount(), 200);
    EXPECT_EQ(Cell(grid, "GYONO", 0), "1");
    EXPECT_EQ(Cell(grid, "GYONO", 199), "200");
    // Every caption of the middle block shows whole, the projects' long names too.
    for (const int32_t caption : {19016, 19020, 19021, 19065, 19024}) {
      QWidget* widget = view->GetDlgItem(caption)->widget();
      const QFontMetrics metrics(widget->font());
      EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(Text(*view, caption))),
                widget->width())
          << caption;
    }
    // The input starts in the slip date.
    EXPECT_EQ(FocusedId(*view), 19001);
    EXPECT_EQ(view->state().inputItem, 0);
    SavePicture(*mainFrame_->widget(), std::string(m.id) + "-empty.png");
  }
  // The middle block sits 6h/7 higher in purchase-order mode.
  auto* order = dynamic_cast<j5240::CJ5240View*>(frames_[0]->GetActiveView());
  auto* purchase = dynamic_cast<j5240::CJ5240View*>(frames_[1]->GetActiveView());
  ui::CRect a, b;
  order->GetDlgItem(19059)->GetWindowRect(&a);
  purchase->GetDlgItem(19059)->GetWindowRect(&b);
  const int32_t h = order->state().ch;
  EXPECT_EQ(a.top - b.top, (6 * h) / 7);
}

// Each of the sixteen detail layouts loads with the cells its lines are shown in, 200 rows
// numbered from 1, and the product code typed into row 0 shown whole in its cell.
TEST_F(J5240FormTest, EveryDetailLayoutLoadsItsCellsAndShowsATypedCodeWhole) {
  const char* common[] = {"GYONO",      "MASTER",        "SHUKKA",   "SCODE",  "SOUKO",
                          "IRISU",      "HAKOSU",        "HINMEI",   "KIKAKU", "COLOR",
                          "SIZE",       "PROJECT",       "RUI",      "SURYO",  "TANI",
                          "BAITANKA",   "GENTANKA-KARA", "GENTANKA", "TANKA",  "BAIKA",
                          "GENKA-KARA", "GENKA",         "URIAGE",   "SITEM1", "SITEM2",
                          "SITEM3",     "UITEM1",        "UITEM2",   "UITEM3", "RIEKIRITSU-KARA",
                          "RIEKIRITSU", "ARARI-KARA",    "ARARI",    "FUSEN",  "HKAKAKU",
                          "BIKOU_DSP",  "BIKOU",         "HACHU",    "ZEI",    "DUMMY"};
  const struct {
    int32_t rows;
    bool project;
    const char* order;
    const char* purchase;
    const char* purchaseRate;
  } layouts[] = {{2, false, "IDR_TABLE2", "IDR_TABLE2S", "ZEIRISTU"},
                 {3, false, "IDR_TABLE3", "IDR_TABLE3S", "ZEIRITSU"},
                 {3, true, "IDR_TABLE3P", "IDR_TABLE3PS", "ZEIRISTU"},
                 {4, true, "IDR_TABLE4P", "IDR_TABLE4PS", "ZEIRITSU"}};
  for (const char* id : {"J5240", "P5240"}) {
    j5240::CJ5240View* view = OpenForm(id);
    ASSERT_NE(view, nullptr);
    const bool purchase = std::string(id) == "P5240";
    nuvclient::CNuvTbl2& grid = *view->detailGrid();
    for (const auto& l : layouts) {
      for (const bool extended : {false, true}) {
        const std::string name =
            std::string(purchase ? l.purchase : l.order) + (extended ? "E" : "");
        SCOPED_TRACE(name);
        EXPECT_EQ(j5240::GridTables::TableName(l.rows, l.project, purchase, extended), name);
        ASSERT_TRUE(view->gridTables().Choose(l.rows, l.project, purchase, extended, "案件"));
        EXPECT_EQ(view->gridTables().loaded(), name);
        EXPECT_EQ(grid.get_RowCount(), 200);
        EXPECT_EQ(Cell(grid, "GYONO", 0), "1");
        EXPECT_EQ(Cell(grid, "GYONO", 199), "200");
        std::vector<std::string> keys(std::begin(common), std::end(common));
        if (purchase) {
          keys.insert(keys.end(), {"D_ZEI", l.purchaseRate});
        } else {
          keys.insert(keys.end(), {"ZEIKUBUN", "ZEIDUMMY", "ZEIDUMMY2"});
        }
        for (const std::string& key : keys) {
          int32_t left = 0, top = 0, right = 0, bottom = 0;
          EXPECT_NO_THROW(grid.GetCellRect(0, key, 0, &left, &top, &right, &bottom)) << key;
        }
        // The widest code the layout takes, typed as a clerk types it.
        view->GetParentFrame()->SetFocus();
        grid.SetFocus();
        grid.SetCurCell(0, "SCODE", 0);
        ProcessEvents();
        const std::string code = "WM0123456789W";
        for (const char c : code)
          QTest::keyClick(QApplication::focusWidget(), c);
        ProcessEvents();
        int32_t left = 0, top = 0, right = 0, bottom = 0;
        grid.GetCellTextRect(0, "SCODE", 0, &left, &top, &right, &bottom);
        const QFontMetrics metrics(grid.widget()->font());
        EXPECT_GE(right - left, metrics.horizontalAdvance(QString::fromStdString(code))) << name;
        // The project layouts show the longest class name over the project cell and the longest
        // code a project class takes in it whole.
        if (l.project) {
          for (const nuvo_test::CellText& c : nuvo_test::kLongestProjectTexts)
            EXPECT_LE(nuvo_test::TextOverrun(grid, c, 0), 0) << name << " " << c.key;
        }
        SavePicture(*frames_.back()->widget(), name + ".png");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        ProcessEvents();
      }
    }
  }
  EXPECT_TRUE(TakeBoxes().empty());
}

// The command rules as one table: each command over the slip's edit states, the search mode and
// the locked form, in both modes, read through the frame's update-command calls.
TEST_F(J5240FormTest, EachCommandIsOfferedByItsRuleInEveryStateOfTheSlip) {
  // States: 0 new, 1 stored, 2 in use, 3 changed elsewhere, 5 approved, 6 and 7 no right,
  // 8 from outside, 9 cancelled, a search's slip, a handed-over slip registered (locked).
  struct Scenario {
    const char* name;
    int16_t editState;
    bool loaded;
    bool readOnly;
    bool searching;
    bool locked;
  } scenarios[] = {
      {"new", 0, false, false, false, false},      {"stored", 1, true, false, false, false},
      {"in use", 2, true, true, false, false},     {"changed", 3, true, true, false, false},
      {"approved", 5, true, true, false, false},   {"no right", 6, true, true, false, false},
      {"no right 7", 7, true, true, false, false}, {"outside", 8, true, true, false, false},
      {"cancelled", 9, true, true, false, false},  {"search", 1, true, false, true, false},
      {"locked", 1, true, false, false, true}};
  // One character a scenario, in the order above: 1 enabled, 0 disabled.
  const struct {
    ui::UINT id;
    const char* order;
    const char* purchase;
  } rules[] = {{32771, "11000000010", "11000000010"}, {32772, "11111111110", "11111111110"},
               {32773, "11111111111", "11111111111"}, {32774, "11000000010", "11000000010"},
               {32775, "11000000010", "11000000010"}, {32776, "11000000010", "11000000010"},
               {32777, "11111111110", "11111111110"}, {32779, "11111111110", "11111111110"},
               {32780, "11111111110", "11111111110"}, {32781, "11111111110", "11111111110"},
               {32783, "01001000111", "01001000111"}, {32784, "01000000010", "01000000010"},
               {32785, "01111111110", "01111111110"}, {32786, "11000000010", "11000000010"},
               {32788, "00000000000", "00000000000"}, {32789, "00000000000", "00000000000"},
               {32790, "00000000000", "00000000000"}, {32791, "00000000000", "00000000000"},
               {32792, "11111111110", "11111111110"}, {32796, "11111111110", "11111111110"},
               {32797, "00000000000", "00000000000"}, {32800, "10000000000", "10000000000"},
               {57606, "00000000000", "11111111111"}, {57634, "11111111111", "11111111111"},
               {57637, "11000000010", "11000000010"}};
  for (const char* id : {"J5240", "P5240"}) {
    j5240::CJ5240View* view = OpenForm(id);
    ASSERT_NE(view, nullptr);
    ui::CMDIChildWnd* frame = frames_.back();
    j5240::CJ5240Doc& doc = *view->GetDocument();
    const bool purchase = std::string(id) == "P5240";
    // Every command given a handler, as the steps that bring them do.
    for (const auto& rule : rules)
      view->BindCommand(rule.id, [] {});
    for (size_t k = 0; k < std::size(scenarios); ++k) {
      const Scenario& sc = scenarios[k];
      j5240::ViewState& s = view->state();
      s.readOnly = sc.readOnly;
      s.slipLoaded = sc.loaded;
      s.searching = sc.searching;
      s.inputLocked = sc.locked;
      s.slipHandedOver = sc.locked;
      s.approveRight = true;
      s.unapproveRight = false;
      s.inputItem = 0;
      doc.SetEditState(sc.editState);
      doc.working().header.NJuchLink1OldID = sc.editState == 0 ? 0 : 5;
      doc.working().header.NJuchConditionClass = 1;
      for (const auto& rule : rules) {
        const bool want = (purchase ? rule.purchase : rule.order)[k] == '1';
        EXPECT_EQ(frame->QueryCommandState(rule.id).enabled, want)
            << id << " " << sc.name << " " << rule.id;
      }
    }
  }
}

// The commands that follow the current cell: enabled on a line of the column's kind, disabled
// in other columns, left as they were where the column fits but the line does not.
TEST_F(J5240FormTest, TheCellCommandsFollowTheColumnAndTheLinesKind) {
  j5240::CJ5240View* view = OpenForm("J5240");
  ASSERT_NE(view, nullptr);
  ui::CMDIChildWnd* frame = frames_.back();
  j5240::CJ5240Doc& doc = *view->GetDocument();
  for (const ui::UINT id : {32788u, 32789u, 32790u, 32791u, 32797u, 32800u})
    view->BindCommand(id, [] {});
  // Per command: 1 enabled, 0 disabled, - unchanged; in the order 32788 32789 32790 32791 32797.
  const struct {
    const char* key;
    bool used;
    int16_t kind;
    const char* want;
  } cases[] = {
      {"URIAGE", false, 0, "0----"}, {"SURYO", false, 0, "10000"},   {"URIAGE", true, 3, "01---"},
      {"TANKA", true, 0, "00111"},   {"GENTANKA", true, 0, "00110"}, {"URIAGE", true, 1, "0-111"},
      {"GENKA", true, 1, "00110"},   {"GENKA", true, 2, "00--0"},    {"HAKOSU", true, 1, "00000"}};
  nuvclient::CNuvTbl2& grid = *view->detailGrid();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " kind " + std::to_string(c.kind) + (c.used ? " used" : ""));
    j5240::OrderSlipLine& line = doc.working().lines[0];
    line.NJucdMkbn = c.kind;
    line.NJucdSuryo = c.used ? com::Currency::Int(1) : com::Currency();
    doc.slip().CountUsedLines();
    grid.SetCurCell(0, c.key, 0);
    view->state().inputItem = j5240::GridTables::ItemOfColumn(c.key);
    const ui::UINT ids[] = {32788, 32789, 32790, 32791, 32797};
    for (size_t i = 0; i < std::size(ids); ++i) {
      const auto state = frame->QueryCommandState(ids[i]);
      if (c.want[i] == '-')
        EXPECT_TRUE(state.unchanged) << ids[i];
      else
        EXPECT_EQ(state.enabled, c.want[i] == '1') << ids[i];
    }
  }
  // Withdrawing an approval is the approver's: the clerk with that right on an approved slip.
  view->state().approveRight = false;
  view->state().unapproveRight = true;
  doc.SetEditState(5);
  for (const int16_t condition : {0, 1, 2}) {
    doc.working().header.NJuchConditionClass = condition;
    EXPECT_EQ(frame->QueryCommandState(32800).enabled, condition != 2) << condition;
  }
}

// A command is offered through the handler bound to it, and a purchase-order command never in
// order-received mode.
TEST_F(J5240FormTest, ACommandIsOfferedThroughItsHandler) {
  j5240::CJ5240View* view = OpenForm("J5240");
  ASSERT_NE(view, nullptr);
  ui::CMDIChildWnd* frame = frames_.back();
  // The purchase-order print has its handler, never offered in order-received mode.
  EXPECT_FALSE(frame->QueryCommandState(32798).enabled);
  // The slip roads the document side gives, the register command and the form's own small
  // commands are offered.
  for (const ui::UINT id : {32771u, 32772u, 32773u, 32776u, 32779u, 32780u, 32792u})
    EXPECT_TRUE(frame->QueryCommandState(id).enabled) << id;
  int runs = 0;
  view->BindCommand(32792, [&] { ++runs; });
  EXPECT_TRUE(frame->QueryCommandState(32792).enabled);
  EXPECT_TRUE(frame->ExecuteCommand(32792));
  EXPECT_EQ(runs, 1);
}

}  // namespace
