// Units (a command sent, a handler called and the cursor put on a cell by code; the clerk's own
// road by keys on X is the clerk suite's, tests/clerk):
// Details of the sales slip form: the sticky notes of the detail lines (the note mark in the line,
// the note as a tooltip while the mouse rests on the mark), the frame's size at the user's font,
// the status bar's panes and the buttons' icons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "client/common/NuvTbl2.h"
#include "client/sales/FormCommands.h"
#include "client/sales/FormFlags.h"
#include "client/sales/FormFrame.h"
#include "client/sales/FormLock.h"
#include "client/sales/HeaderNavigation.h"
#include "client/sales/InputOrder.h"
#include "client/sales/J6360Doc.h"
#include "client/sales/J6360Form.h"
#include "client/sales/LineArithmetic.h"
#include "client/sales/SlipCommands.h"
#include "client/sales/SlipDisplay.h"
#include "client/sales/SlipSearchDlg.h"
#include "client/sales/SlipTotals.h"
#include "client/slipkit/StickyNoteTips.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/components/interfaces/NameListInterfaces.h"
#include "platform/sample/SampleCompany.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/MdiFrame.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/controls/ButtonControl.h"
#include "platform/ui/controls/ResourceIcons.h"
#include "platform/win/Profile.h"
#include "tests/client/sales/SalesFormFixture.h"
#include "tests/support/UiTestSupport.h"

namespace {

using com::Currency;
using nuvo_test::ProcessEvents;
namespace sample = components::sample;

// The main frame is made wide before the form opens; a test may open a second form.
class FormDetailsTest : public sales_test::SalesFormFixture<> {
 protected:
  FormDetailsTest()
      : SalesFormFixture({.windows = sales_test::FormWindows::kAsOpened, .open = false}) {}

  void SetUp() override {
    SalesFormFixture::SetUp();
    if (HasFatalFailure())
      return;
    mainFrame_->widget()->resize(1400, 1000);
    Open();
  }
  void Open() {
    OpenForm();
    if (HasFatalFailure())
      return;
    ASSERT_NE(view_->noteTips(), nullptr);
  }
  bool IconShown(int32_t id) {
    auto* button = dynamic_cast<nuvclient::CNuvButton*>(view_->GetDlgItem(id));
    return button != nullptr && button->get_ShowIcon();
  }

  // Line `n` of tissue; with a note when `note` is not empty.
  void Line(int n, const std::string& note) {
    j6360::SalesSlipLine* line = doc_->GetRowPtr(n);
    line->NDfNSmsmOldID = sample::kProductTissue;
    line->NDfNSmsmScd.AssignUtf8("P004");
    line->NDfMei.AssignUtf8("ティッシュ");
    line->NDfSuryo = Currency::Int(n + 1);
    line->NDfTanka = Currency::Int(300);
    line->NDfKingaku = Currency::Int(300 * (n + 1));
    line->NDfFusenFlag = note.empty() ? 0 : 1;
    line->NDfFusenString.AssignUtf8(note);
    doc_->UpdateRowUsed(n);
  }
  // The mouse at the middle of cell `key` of `row`; the note shown then.
  std::string HoverOver(const char* key, int32_t row) {
    ui::CRect cell;
    EXPECT_TRUE(grid_->GetCellRect(0, key, row, &cell.left, &cell.top, &cell.right, &cell.bottom));
    QTest::mouseMove(grid_->widget(),
                     QPoint((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2));
    ProcessEvents();
    return view_->noteTips()->tip().GetShownText();
  }
};

TEST_F(FormDetailsTest, ALinesNoteShowsAsItsMarkAndAsATipOverTheMark) {
  doc_->ClearSlip();
  Line(0, "納期を確認すること");
  Line(1, "");
  Line(2, "色違いに注意");
  view_->ShowRows(-1);
  const com::Variant mark = slipkit::StickyNoteTips::MarkIcon();
  ASSERT_NE(mark.ToI4(), 0);
  EXPECT_EQ(mark.ToI4(), static_cast<int32_t>(ui::LoadResourceIcon(142)));
  EXPECT_EQ(grid_->GetCellValue(0, "FUSEN", 0).ToI4(), mark.ToI4());
  EXPECT_TRUE(grid_->GetCellValue(0, "FUSEN", 1).IsEmpty());
  EXPECT_EQ(grid_->GetCellValue(0, "FUSEN", 2).ToI4(), mark.ToI4());

  // The note column in view, at the right end of the lines.
  for (QScrollBar* bar : grid_->widget()->findChildren<QScrollBar*>()) {
    if (bar->orientation() == Qt::Horizontal)
      bar->setValue(bar->maximum());
  }
  ProcessEvents();
  struct Case {
    const char* key;
    int32_t row;
    const char* shown;
  };
  const Case moves[] = {
      {"FUSEN", 0, "納期を確認すること"},
      {"FUSEN", 2, "色違いに注意"},  // from one mark to another: the other note
      {"FUSEN", 1, ""},              // a line without a note
      {"HINMEI", 0, ""},             // off the marks
      {"FUSEN", 0, "納期を確認すること"},
  };
  for (const Case& c : moves)
    EXPECT_EQ(HoverOver(c.key, c.row), c.shown) << c.key << " " << c.row;

  const QRect area = view_->widget()->window()->frameGeometry();
  std::filesystem::create_directories(NUVO_TEST_OUTPUT_DIR);
  EXPECT_TRUE(QGuiApplication::primaryScreen()
                  ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                  .save(QString(NUVO_TEST_OUTPUT_DIR) + "/sticky-note-tip.png"));

  // While the line's list price is being entered its mark shows no note.
  ASSERT_TRUE(grid_->SetCurCell(0, "HKAKAKU", 0));
  HoverOver("HINMEI", 1);
  EXPECT_EQ(HoverOver("FUSEN", 0), "");
  EXPECT_EQ(view_->noteTips()->FindFusenAt(
                {grid_->GetSafeHwnd(), ui::WM_MOUSEMOVE, 0, ui::MAKELPARAM(0, 0)}),
            slipkit::StickyNoteTips::kNoRow);
  EXPECT_TRUE(answers.boxes.empty());
}

TEST_F(FormDetailsTest, TheFrameFitsTheFontTheStatusPanesShowTheSlipAndTheButtonsTheirIcons) {
  // 45 letters high with the caption and the edges, at least 76 wide, and grown to the host's
  // whole room when it has more.
  auto* frame = dynamic_cast<ui::CMDIChildWnd*>(frame_);
  ASSERT_NE(frame, nullptr);
  const int32_t w = view_->cellWidth(), h = view_->cellHeight();
  const QSize room = frame->subWindow()->parentWidget()->size();
  EXPECT_EQ(frame->subWindow()->height(),
            std::max(room.height(), 45 * h + ui::GetSystemMetrics(ui::SM_CYCAPTION) +
                                        2 * ui::GetSystemMetrics(ui::SM_CYFRAME)));
  EXPECT_GE(frame->subWindow()->width(), 76 * w + ui::GetSystemMetrics(ui::SM_CXFRAME));
  EXPECT_GE(frame->subWindow()->width(), room.width());

  // The slip status and the billing state in panes of their own.
  ui::CFrameWnd* bar = view_->GetTopLevelFrame();
  EXPECT_EQ(bar->GetPaneText(2), "未請求");
  struct Case {
    int16_t past, editState, requested;
    const char* status;
    const char* billing;
  };
  const Case cases[] = {
      {1, 0, 1, "過去データは訂正できません　", "請求済み"},
      {0, 9, 2, "承認済み               　   ", "請求後更新"},
      {0, 0, 4, "", "請求対象外"},
  };
  for (const Case& c : cases) {
    auto& header = doc_->working().header;
    header.NDfhPast = c.past;
    header.NDfhRequestFlg = c.requested;
    doc_->SetEditState(c.editState);
    view_->commands().showSlip();
    EXPECT_EQ(bar->GetPaneText(1), c.status);
    EXPECT_EQ(bar->GetPaneText(2), c.billing);
  }
  view_->commands().ResetToNewSlip();
  EXPECT_EQ(bar->GetPaneText(1), "");
  EXPECT_EQ(bar->GetPaneText(2), "未請求");

  // Icons: the reference buttons always, the top buttons when the clerk asks for them.
  for (const int32_t id : j6360::FormFrame::kReferenceButtons)
    EXPECT_TRUE(IconShown(id)) << id;
  for (const int32_t id : {19021, 19041, 19072})
    EXPECT_FALSE(IconShown(id)) << id;
  win::WritePrivateProfileString("DESIGN", "ShowIcon", "1", "NUVO.CFG");
  Open();
  for (const int32_t id : {19021, 19041, 19072})
    EXPECT_TRUE(IconShown(id)) << id;
  auto* second = dynamic_cast<ui::CMDIChildWnd*>(frame_);
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(second->subWindow()->grab().save(QString(NUVO_TEST_OUTPUT_DIR) + "/form-icons.png"));
  EXPECT_TRUE(answers.boxes.empty());
}

TEST_F(FormDetailsTest, TheSlipClassesAreNamedBesideTheFieldAndListedInTheHint) {
  com::ComPtr<components::IOutsideList> list;
  ASSERT_EQ(com::CreateInstance(components::kClsidNameList, list), com::S_OK);
  ado::RecordsetPtr rows;
  ASSERT_EQ(list->GetList(4, 0, 11, 0, &rows), com::S_OK);
  EXPECT_EQ(rows->RecordCount(), 0) << "the sample names no purchase slip class";

  EXPECT_EQ(doc_->slipDivisions().Text(), "0：掛売 1：現金 5：仮納品 6：契約");
  struct Case {
    const char* typed;
    const char* name;
  };
  const Case cases[] = {{"5", "仮納品"}, {"1", "現金"}, {"3", ""}, {"0", "掛売"}};
  for (const Case& c : cases) {
    view_->SetDlgItemText(19100, c.typed);
    EXPECT_TRUE(view_->headerNavigation().LeaveSlipClass());
    EXPECT_EQ(view_->GetDlgItemText(19004), c.name) << c.typed;
  }
  view_->inputOrder().curItem = j6360::kItemSlipClass;
  view_->headerNavigation().EnterHeaderField();
  EXPECT_EQ(view_->GetTopLevelFrame()->GetPaneText(0), "0：掛売 1：現金 5：仮納品 6：契約");

  // The search dialog names the class typed when the clerk moves on, by the names the company
  // keeps as it opens: a class named since then too.
  session().Execute(
      "INSERT INTO NameList (NameListKind, NameListCode, NameListName) VALUES (10, 3, '委託')");
  std::string named;
  QTimer::singleShot(0, [&named] {
    ProcessEvents();
    ui::CWnd* focus = ui::CWnd::GetFocus();
    auto* dialog =
        focus != nullptr ? dynamic_cast<j6360::CSearchDlg*>(focus->GetParent()) : nullptr;
    ASSERT_NE(dialog, nullptr);
    nuvo_test::TypeText(QApplication::focusWidget(), "3");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ProcessEvents();
    named = dialog->GetDlgItemText(j6360::CSearchDlg::kDivisionName);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  });
  view_->commands().OnFindSlip();
  EXPECT_EQ(named, "委託");

  // The input items offer the classes as the default class.
  std::vector<std::string> offered;
  QTimer::singleShot(0, [&offered] {
    ProcessEvents();
    ui::CComboBox* classes = nullptr;
    for (ui::CWnd* w = ui::CWnd::GetFocus(); w != nullptr && classes == nullptr; w = w->GetParent())
      classes = dynamic_cast<ui::CComboBox*>(w->GetDlgItem(19115));
    ASSERT_NE(classes, nullptr);
    for (int i = 0; i < classes->GetCount(); ++i)
      offered.push_back(classes->GetLBText(i));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  });
  view_->SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(j6360::kCmdInputItems, 0), 0);
  ProcessEvents();
  EXPECT_EQ(offered, (std::vector<std::string>{"掛売", "現金", "仮納品", "契約"}));
  EXPECT_TRUE(answers.boxes.empty());
}

}  // namespace
