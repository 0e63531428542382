// The detail list plug-in as the client host reaches it: its commands, one template per program
// id, the screens of two ids open at once each keeping its own, and the list grid's table manager
// with the company's expansion items (captions, number formats, names cut), pictured.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "client/common/Utility.h"
#include "client/detaillist/CtrlManager.h"
#include "client/detaillist/CtrlManagerP9470.h"
#include "client/detaillist/DetailValues.h"
#include "client/detaillist/J6390Resources.h"
#include "client/detaillist/J6390View.h"
#include "client/detaillist/TblManager.h"
#include "client/host/HostChildFrame.h"
#include "client/host/HostMainFrame.h"
#include "client/host/LoginUser.h"
#include "host/ScreenSetup.h"
#include "host/SiteSetup.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/ErrorInfo.h"
#include "platform/components/interfaces/DetailListInterfaces.h"
#include "platform/components/screens/OutputImagePages.h"
#include "platform/ui/MdiFrame.h"
#include "platform/ui/UserProfile.h"
#include "platform/ui/controls/GridLayout.h"
#include "platform/win/Profile.h"
#include "tests/client/detaillist/DetailListSite.h"
#include "tests/platform/components/screens/FormPrinting.h"
#include "tests/support/PluginExports.h"

namespace {

using com::Variant;
using nuvo_test::RecordingRegistrar;
namespace sample = components::sample;

class Plugin : public nuvo_test::PluginLibrary {
 public:
  Plugin() : PluginLibrary(NUVO_J6390_PATH) {}
};

class J6390ScreenTest : public detaillist_test::DetailListSite {
 protected:
  void SetUp() override {
    DetailListSite::SetUp();
    if (HasFatalFailure())
      return;
    host::RegisterScreenLibrary("J6390", NUVO_J6390_PATH);
    host::StartSession("yamada");
    mainFrame_ = std::make_unique<host::HostMainFrame>();
    ASSERT_TRUE(mainFrame_->Start());
  }
  void TearDown() override {
    mainFrame_.reset();
    nuvo_test::ProcessEvents();
    DetailListSite::TearDown();
  }

  j6390::CJ6390View* Open(const std::string& programId) {
    ui::CMDIChildWnd* frame = mainFrame_->OpenScreen(programId);
    EXPECT_NE(frame, nullptr) << mainFrame_->lastError();
    if (frame == nullptr)
      return nullptr;
    nuvo_test::ProcessEvents();
    frames_.push_back(frame);
    auto* view = dynamic_cast<j6390::CJ6390View*>(frame->GetActiveView());
    // The first batch joined, and its message to the view handled.
    if (view != nullptr && view->GetDocument() != nullptr && view->condition() != nullptr)
      view->GetDocument()->GetRowCount(view->condition()->displayFlags());
    nuvo_test::ProcessEvents();
    return view;
  }

  void Picture(const std::string& name) {
    std::filesystem::create_directories(NUVO_TEST_OUTPUT_DIR);
    const std::string png = std::string(NUVO_TEST_OUTPUT_DIR) + "/" + name + ".png";
    EXPECT_TRUE(mainFrame_->widget()->grab().save(QString::fromStdString(png)));
  }

  std::unique_ptr<host::HostMainFrame> mainFrame_;
  std::vector<ui::CMDIChildWnd*> frames_;
};

TEST_F(J6390ScreenTest, RegistersTheThirteenCommandsInTheirOrder) {
  Plugin plugin;
  ASSERT_TRUE(plugin.loaded()) << dlerror();
  auto attach = plugin.Export<ui::AttachMenuFn>(ui::kAttachMenuExport);
  ASSERT_NE(attach, nullptr);
  RecordingRegistrar registrar;
  EXPECT_EQ(attach(&registrar, 0), 13);
  const std::vector<std::pair<std::u16string, ui::UINT>> expected = {
      {u"ID_FILE_CLOSE", 57602},         {u"ID_FILE_PRINT_SETUP", 57606},
      {u"ID_FILE_PRINT_PREVIEW", 32772}, {u"ID_FILE_PRINT", 32773},
      {u"ID_EDIT_CUT", 57635},           {u"ID_EDIT_PASTE", 57637},
      {u"ID_EDIT_COPY", 57634},          {u"ID_EDIT_SELECTALL", 32774},
      {u"ID_EDIT_MODIFY", 32781},        {u"ID_EDIT_RECALC", 32775},
      {u"ID_EDIT_SIJI", 32776},          {u"ID_DISP_SELECT", 32777},
      {u"ID_HELP_OPEN", 32778}};
  EXPECT_EQ(registrar.commands, expected);
}

TEST_F(J6390ScreenTest, OneTemplateIsKeptPerProgramIdAndOtherIdsMakeNone) {
  Plugin plugin;
  ASSERT_TRUE(plugin.loaded());
  auto create = plugin.Export<ui::CreateDocTemplateFn>(ui::kCreateDocTemplateExport);
  auto client = plugin.Export<ui::CreateClientFn>(ui::kCreateClientExport);
  ASSERT_NE(create, nullptr);
  const ui::FrameClass& frame = host::kChildFrameClass;
  ui::CDocTemplate* sales = create(&frame, u"J6390", 0);
  ASSERT_NE(sales, nullptr);
  EXPECT_EQ(create(&frame, u"J6390", 1), sales);
  ui::CDocTemplate* purchase = create(&frame, u"P6390", 0);
  ui::CDocTemplate* shipment = create(&frame, u"P9470", 0);
  ASSERT_NE(purchase, nullptr);
  ASSERT_NE(shipment, nullptr);
  EXPECT_NE(purchase, sales);
  EXPECT_NE(shipment, purchase);
  EXPECT_EQ(create(&frame, u"J6391", 0), nullptr);
  EXPECT_EQ(create(&frame, u"j6390", 0), nullptr);
  EXPECT_EQ(client(nullptr, nullptr, 0, nullptr), 0);
}

TEST_F(J6390ScreenTest, TwoListsOfDifferentIdsOpenAtOnceKeepTheirOwn) {
  Register({50, sample::kCustomerTokyo, 20240510, 0, {{sample::kProductTea, 101, 2, 100}}});
  Register({30, sample::kCustomerOsaka, 20240511, 0, {{sample::kProductPen, 101, 1, 50}}});
  j6390::CJ6390View* sales = Open("J6390");
  j6390::CJ6390View* shipment = Open("P9470");
  ASSERT_NE(sales, nullptr);
  ASSERT_NE(shipment, nullptr);
  for (const std::string& box : TakeBoxes())
    ADD_FAILURE() << box;
  j6390::CJ6390Doc* salesDoc = sales->GetDocument();
  j6390::CJ6390Doc* shipmentDoc = shipment->GetDocument();
  ASSERT_NE(salesDoc, nullptr);
  ASSERT_NE(shipmentDoc, nullptr);
  EXPECT_EQ(salesDoc->programId(), "J6390");
  EXPECT_EQ(salesDoc->title(), "売上明細表");
  EXPECT_EQ(shipmentDoc->programId(), "P9470");
  EXPECT_EQ(shipmentDoc->title(), "出荷明細表");
  EXPECT_NE(dynamic_cast<j6390::CP9470Doc*>(shipmentDoc), nullptr);
  EXPECT_EQ(dynamic_cast<j6390::CP9470Doc*>(salesDoc), nullptr);
  EXPECT_EQ(sales->programId(), "J6390");
  EXPECT_EQ(shipment->programId(), "P9470");
  EXPECT_EQ(salesDoc->slipClasses()[0].name, "掛売");
  EXPECT_EQ(shipmentDoc->slipClasses()[0].name, "") << "the shipment list reads no slip classes";
  // Each list holds its own slips' rows: heading-less, a line, a slip total, a grand total.
  EXPECT_GT(salesDoc->GetRowCount(sales->condition()->displayFlags()), 0);
  EXPECT_EQ(sales->grid().get_RowCount(),
            salesDoc->GetRowCount(sales->condition()->displayFlags()));
  mainFrame_->widget()->resize(1200, 500);
  for (size_t i = 0; i < frames_.size(); ++i)
    frames_[i]->widget()->parentWidget()->setGeometry(0, static_cast<int>(i) * 240, 1180, 230);
  nuvo_test::ProcessEvents();
  Picture("j6390-two-lists");
}

// A unit test of the view's recalculate and close commands and the host's refresh request,
// sent by their ids; the clerk suite's DetailListRoad reaches the list by keys.
TEST_F(J6390ScreenTest, RecalculatingBuildsTheListAgainAndClosingAsksNothing) {
  Register({50, sample::kCustomerTokyo, 20240510, 0, {{sample::kProductTea, 101, 2, 100}}});
  j6390::CJ6390View* view = Open("J6390");
  ASSERT_NE(view, nullptr);
  j6390::CJ6390Doc* doc = view->GetDocument();
  const int32_t before = doc->GetRowCount(view->condition()->displayFlags());
  Register({50, sample::kCustomerOsaka, 20240511, 0, {{sample::kProductPen, 101, 1, 50}}});
  view->SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(j6390::kCmdRecalculate, 0), 0);
  const int32_t after = doc->GetRowCount(view->condition()->displayFlags());
  // A line, its slip's total and rate row, and a second rate under the grand total.
  EXPECT_EQ(after, before + 4);
  nuvo_test::ProcessEvents();
  EXPECT_EQ(view->grid().get_RowCount(), after);
  // The host's recalculation request, code 7, does the same.
  const int32_t code = 7;
  ui::HostRequestRecord request{7, &code, 1};
  EXPECT_EQ(view->SendMessage(ui::kMsgHostRequest, 0, reinterpret_cast<ui::LPARAM>(&request)), 1);
  view->SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(j6390::kCmdClose, 0), 0);
  nuvo_test::ProcessEvents();
  EXPECT_TRUE(mainFrame_->screens().empty());
  EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(J6390ScreenTest, TheTableManagerShowsTheExpansionItemsWithTheirDecimals) {
  Execute("DELETE FROM HanExpItem");
  const std::vector<std::tuple<int16_t, std::string, int16_t>> items = {
      {11, "重量", 0},       {12, "容積", 1},       {13, "長さ", 2},
      {21, "売上項目一", 3}, {22, "売上項目二", 4}, {23, "とても長い売上の拡張項目名", 5}};
  for (const auto& [code, name, digits] : items) {
    auto insert = session().Prepare(
        "INSERT INTO HanExpItem (HanExpItemSkbn, HanExpItemName, HanExpItemKeta, "
        "HanExpItemOutput) VALUES (?, ?, ?, 1)");
    insert.Bind(1, Variant(code)).Bind(2, Variant(name)).Bind(3, Variant(digits));
    insert.Execute();
  }
  j6390::CJ6390View* view = Open("J6390");
  ASSERT_NE(view, nullptr);
  j6390::CTblManager* manager = view->tableManager();
  ASSERT_NE(manager, nullptr);
  nuvclient::CNuvTbl2& grid = view->grid();
  struct Expected {
    int16_t code;
    const char* cell;
    const char* caption;
    int32_t format;
  };
  const std::vector<Expected> expected = {
      {11, "SITEM1", "重量", 0x208000},       {12, "SITEM2", "容積", 0x210000},
      {13, "SITEM3", "長さ", 0x220000},       {21, "UITEM1", "売上項目一", 0x240000},
      {22, "UITEM2", "売上項目二", 0x280000}, {23, "UITEM3", "とても長い売上の拡張項目", 0x280000}};
  grid.put_RowCount(2);
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.cell);
    EXPECT_EQ(grid.GetCellValue(1, e.cell, 0).ToText(), e.caption);
    EXPECT_EQ(manager->GetExpansionItemName(e.code), e.caption);
    EXPECT_EQ(manager->GetExpansionItemOutput(e.code), 1);
    manager->SetExpansionItemFormat(e.code, 1);
    EXPECT_EQ(grid.GetCellAttr(0, e.cell, ui::kAttrExStyle, 1).ToI4(), e.format);
    EXPECT_EQ(grid.GetCellAttr(0, std::string(e.cell) + "_TOTAL", ui::kAttrExStyle, 1).ToI4(),
              e.format);
  }
  EXPECT_EQ(manager->GetExpansionItemDigits(23), 4) << "five decimals are shown as four";
  EXPECT_EQ(manager->GetExpansionItemName(31), "") << "a purchase item on the sales list";
  EXPECT_EQ(manager->FindSlipKindName(1), "現金");
  EXPECT_EQ(manager->FindSlipKindName(0), "");
  EXPECT_EQ(manager->FindSlipKindName(7), "");
  EXPECT_EQ(manager->FindSlipKindName(42), "");
  mainFrame_->widget()->resize(1200, 300);
  frames_[0]->widget()->parentWidget()->setGeometry(0, 0, 1180, 280);
  nuvo_test::ProcessEvents();
  Picture("j6390-expansion-items");
}

TEST_F(J6390ScreenTest, WithoutExpansionItemsTheGridGoesOnWithEmptyCaptions) {
  Execute("DELETE FROM HanExpItem");
  j6390::CJ6390View* view = Open("P6390");
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->tableManager()->LoadExpansionItems());
  EXPECT_EQ(view->grid().GetCellValue(1, "UITEM1", 0).ToText(), "");
  EXPECT_EQ(j6390::CTblManager::NumberFormat(-1), 0x208000);
}

}  // namespace

namespace {

size_t TabsOf(const std::string& line) {
  return static_cast<size_t>(std::count(line.begin(), line.end(), '\t'));
}

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start)) {
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  EXPECT_EQ(start, text.size()) << "every line ends with CR LF";
  return lines;
}

class J6390ListTest : public J6390ScreenTest, public testing::WithParamInterface<const char*> {};

// Each list shows its slips in the grid as the grid draws them, copies the selection with a
// header of the same columns, and hands a slip line to the host for its entry screen.
// A unit test of the grid's rows and the copy command's text (the command sent by its id; the
// clerk suite's DetailListRoad copies by keys).
TEST_P(J6390ListTest, TheGridShowsTheRowsAndTheCopyHasTheHeadersColumns) {
  const std::string id = GetParam();
  const int16_t kind = id == "J6390" ? 50 : id == "P6390" ? 10 : 30;
  const int32_t partner = id == "P6390" ? sample::kSupplierHokkaido : sample::kCustomerTokyo;
  Register({kind,
            partner,
            20240510,
            0,
            {{sample::kProductTea, 101, 2, 100}, {sample::kProductPen, 101, 3, 50}}});
  Register({kind, partner, 20240512, 0, {{sample::kProductTissue, 101, 1, 300}}});
  j6390::CJ6390View* view = Open(id);
  ASSERT_NE(view, nullptr);
  for (const std::string& box : TakeBoxes())
    ADD_FAILURE() << box;
  mainFrame_->widget()->resize(1200, 500);
  frames_[0]->widget()->parentWidget()->setGeometry(0, 0, 1180, 460);
  nuvo_test::ProcessEvents();
  nuvclient::CNuvTbl2& grid = view->grid();
  const int32_t rows = grid.get_RowCount();
  ASSERT_GT(rows, 3);
  // The rows drawn are filled from the document's cache: the slip lines name their product.
  int32_t lines = 0;
  j6390::CNDfDetailRow cached;
  for (int32_t r = 0; r < rows; ++r) {
    ASSERT_EQ(view->GetDocument()->GetRow(r, cached, view->condition()->displayFlags(), false), 1);
    const std::string shown =
        grid.GetCellValue(0, cached.rowType == 3 ? "NAME" : "DIFFERENT", r).ToText();
    SCOPED_TRACE(testing::Message() << "row " << r << " type " << cached.rowType);
    if (cached.rowType == 3) {
      ++lines;
      EXPECT_TRUE(shown == cached.name || shown == cached.GetCodeNameText(13, 0)) << shown;
      EXPECT_FALSE(shown.empty());
    } else if (cached.rowType == 1 || cached.rowType == 2) {
      EXPECT_EQ(shown, cached.GetLabelText(cached.rowType, view->condition()->GetGotoType(),
                                           view->condition()->GetBetumeisaiType()));
    }
  }
  EXPECT_EQ(lines, 3) << "the three slip lines";
  Picture("j6390-grid-" + id);

  ASSERT_TRUE(grid.SelectRange(-1, -1, 0, rows - 1));
  view->SendMessage(ui::WM_COMMAND, j6390::kCmdCopy, 0);
  const std::vector<std::string> copied = LinesOf(answers.clipboard);
  ASSERT_EQ(copied.size(), static_cast<size_t>(rows) + 1) << answers.clipboard;
  for (size_t i = 1; i < copied.size(); ++i) {
    SCOPED_TRACE(copied[i]);
    if (copied[i].rfind("◇", 0) == 0 || copied[i].rfind("■", 0) == 0 ||
        copied[i].rfind("◆", 0) == 0)
      EXPECT_EQ(TabsOf(copied[i]), 0u);
    else
      EXPECT_EQ(TabsOf(copied[i]), TabsOf(copied[0]));
  }

  // Opening a slip line asks the host for the entry screen of the list.
  int32_t slipRow = -1;
  j6390::CNDfDetailRow row;
  for (int32_t r = 0; r < rows && slipRow < 0; ++r)
    if (view->GetDocument()->GetRow(r, row, view->condition()->displayFlags(), false) == 1 &&
        row.rowType == 3)
      slipRow = r;
  ASSERT_GE(slipRow, 0);
  view->OpenSlip(slipRow);
  const std::string entry = id == "J6390" ? "J6360" : id == "P6390" ? "P6360" : "P9460";
  EXPECT_NE(mainFrame_->lastError().find(entry), std::string::npos) << mainFrame_->lastError();
}

INSTANTIATE_TEST_SUITE_P(Lists, J6390ListTest, testing::Values("J6390", "P6390", "P9470"));

TEST_F(J6390ScreenTest, AListWithoutRowsSaysSoWithMessage897) {
  for (const char* id : {"J6390", "P6390", "P9470"}) {
    SCOPED_TRACE(id);
    j6390::CJ6390View* view = Open(id);
    ASSERT_NE(view, nullptr);
    const std::vector<std::string> boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], j6390::MessageText(897));
    EXPECT_EQ(view->grid().get_RowCount(), 0);
  }
}

}  // namespace

namespace {

bool Within(QWidget* focus, nuvclient::CNuvControl& control) {
  for (QWidget* w = focus; w != nullptr; w = w->parentWidget())
    if (w == control.widget())
      return true;
  return false;
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  QTest::keyClick(focus, key, modifiers);
  nuvo_test::ProcessEvents();
}

// The band and the grid are placed by the character cell of the clerk's screen font, which
// every control of the view shows: a larger font in the profile gives a larger band, its
// controls tall enough for their text, and the grid below it.
TEST_F(J6390ScreenTest, TheBandAndTheGridFollowTheScreenFontOfTheProfile) {
  Register({30, sample::kCustomerTokyo, 20240510, 0, {{sample::kProductTea, 101, 2, 100}}});
  j6390::CJ6390View* normal = Open("J6390");
  ASSERT_NE(normal, nullptr);
  win::WritePrivateProfileString("DESIGN", "FontHeight", "-20", "NUVO.CFG");
  TakeBoxes();
  j6390::CJ6390View* large = Open("P9470");
  ASSERT_NE(large, nullptr);
  frames_[1]->widget()->parentWidget()->setGeometry(0, 0, 1180, 460);
  nuvo_test::ProcessEvents();
  EXPECT_GT(large->charHeight(), normal->charHeight());
  EXPECT_GT(large->charWidth(), normal->charWidth());
  auto* band = dynamic_cast<j6390::CCtrlManagerP9470*>(large->controlManager());
  ASSERT_NE(band, nullptr);
  for (nuvclient::CNuvControl* control : std::initializer_list<nuvclient::CNuvControl*>{
           &band->startDate(), &band->endDate(), &band->slipNumbers()}) {
    SCOPED_TRACE(control->widget()->metaObject()->className());
    EXPECT_EQ(control->widget()->font().pixelSize(), 20) << "the profile's font";
    const QFontMetrics metrics(control->widget()->font());
    EXPECT_GE(control->widget()->height(), metrics.height()) << "the text is not cut";
  }
  EXPECT_NE(large->grid().widget()->font().pixelSize(), 20)
      << "the grid keeps the font its layout's rows and columns were made for";
  // The widest values the band holds, for the picture.
  band->startDate().put_Date(20241231);
  band->endDate().put_Date(20241231);
  band->slipNumbers().put_Value(0, com::Currency::Int(99999999));
  band->slipNumbers().put_Value(1, com::Currency::Int(99999999));
  const QRect grid = large->grid().widget()->geometry();
  EXPECT_EQ(grid.left(), large->charWidth());
  EXPECT_EQ(grid.top(), 6 * large->charHeight()) << "below the band of six lines";
  EXPECT_GE(grid.top(), band->startDate().widget()->geometry().bottom());
  Picture("j6390-large-font-P9470");
}

// A clerk by keys alone: the rows take the focus when they arrive, Shift+Tab goes back to the
// period, a new end date ended by Return lists again, a reversed range puts the focus back on
// the start date, and a period without slips says so and returns there too.
TEST_F(J6390ScreenTest, KeysMoveBetweenThePeriodAndTheGrid) {
  Register({50, sample::kCustomerTokyo, 20240510, 0, {{sample::kProductTea, 101, 2, 100}}});
  Register({50, sample::kCustomerTokyo, 20240520, 0, {{sample::kProductPen, 101, 1, 50}}});
  j6390::CJ6390View* view = Open("J6390");
  ASSERT_NE(view, nullptr);
  j6390::CCtrlManager* band = view->controlManager();
  ASSERT_NE(band, nullptr);
  frames_[0]->widget()->parentWidget()->setGeometry(0, 0, 1180, 460);
  nuvo_test::ProcessEvents();
  const int32_t all = view->grid().get_RowCount();
  ASSERT_GT(all, 0);
  EXPECT_TRUE(Within(QApplication::focusWidget(), view->grid())) << "the rows take the focus";

  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_TRUE(Within(QApplication::focusWidget(), band->endDate()));
  band->startDate().put_Date(20240501);
  nuvo_test::TypeText(QApplication::focusWidget(), "20240515");
  Press(Qt::Key_Return);
  view->GetDocument()->GetRowCount(view->condition()->displayFlags());
  nuvo_test::ProcessEvents();
  EXPECT_EQ(band->endDate().get_Date(), 20240515);
  EXPECT_LT(view->grid().get_RowCount(), all) << "only the first slip is in the period";
  EXPECT_GT(view->grid().get_RowCount(), 0);
  EXPECT_TRUE(Within(QApplication::focusWidget(), view->grid()));

  // A reversed range, as a condition can leave it: the list is not run.
  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_TRUE(Within(QApplication::focusWidget(), band->endDate()));
  band->startDate().put_Date(20240601);
  band->endDate().put_Date(20240502);
  Press(Qt::Key_Tab);
  EXPECT_TRUE(Within(QApplication::focusWidget(), band->startDate()));

  // No slips in the period: message 897 and the focus on the start date.
  band->startDate().put_Date(20240601);
  band->endDate().put_Date(20240630);
  TakeBoxes();
  QWidget* start = QApplication::focusWidget();
  ASSERT_TRUE(Within(start, band->startDate()));
  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  view->GetDocument()->GetRowCount(view->condition()->displayFlags());
  nuvo_test::ProcessEvents();
  const std::vector<std::string> boxes = TakeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], j6390::MessageText(897));
  EXPECT_TRUE(Within(QApplication::focusWidget(), band->startDate()));
  Picture("j6390-keys");
}

}  // namespace

namespace {

using nuvo_test::ProcessEvents;

// Runs `steps` on the modal dialog about to open (a menu's command may open it a few events
// after its key); one the steps leave open is cancelled.
void WhileModal(std::function<void(QWidget*)> steps, int tries = 100) {
  QTimer::singleShot(0, [steps, tries] {
    QPointer<QWidget> modal = QApplication::activeModalWidget();
    if (modal == nullptr && tries > 0) {
      WhileModal(steps, tries - 1);
      return;
    }
    steps(modal);
    if (modal != nullptr && modal->isVisible()) {
      ADD_FAILURE() << "the steps left the dialog open";
      if (auto* dialog = qobject_cast<QDialog*>(modal.data()))
        dialog->reject();
    }
  });
}

class J6390DialogTest : public J6390ScreenTest, public testing::WithParamInterface<const char*> {
 protected:
  j6390::CJ6390View* OpenWithSlips(const std::string& id) {
    const int16_t kind = id == "J6390" ? 50 : id == "P6390" ? 10 : 30;
    const int32_t partner = id == "P6390" ? sample::kSupplierHokkaido : sample::kCustomerTokyo;
    Register({kind, partner, 20240510, 0, {{sample::kProductTea, 101, 2, 100}}});
    Register({kind, partner, 20240520, 0, {{sample::kProductPen, 101, 3, 50}}});
    // The stored display items: the unit column shown.
    nuvclient::CNuvoHSijiIo store(id);
    store.LoadSijiData();
    store.PutSijiItemShort(nuvclient::CNuvoHSijiIo::kDisplay, "sh_item_tani", 1, 1);
    j6390::CJ6390View* view = Open(id);
    if (view != nullptr) {
      frames_[0]->widget()->parentWidget()->setGeometry(0, 0, 1180, 460);
      ProcessEvents();
    }
    return view;
  }
  void Settle(j6390::CJ6390View* view) {
    ProcessEvents();
    view->GetDocument()->GetRowCount(view->condition()->displayFlags());
    ProcessEvents();
  }
  // The unit's switch in the output-item dialog, by its caption.
  static QString UnitBitCaption() { return QStringLiteral("単位"); }
};

// The condition dialog by keys: a new end date typed and confirmed with Return lists the
// shorter period, the title names the list, and the rows have the focus again. The output-item
// dialog hides the unit column and gives the focus back to the grid.
// A unit test of the condition and output-item commands (sent by their ids, the dialogs'
// buttons pressed where they are); the clerk suite's DetailListRoad opens the form by keys.
TEST_P(J6390DialogTest, TheDialogsChangeTheListAndItsColumnsAndGiveTheFocusBack) {
  const std::string id = GetParam();
  j6390::CJ6390View* view = OpenWithSlips(id);
  ASSERT_NE(view, nullptr);
  TakeBoxes();
  const int32_t all = view->grid().get_RowCount();
  ASSERT_GT(all, 0);
  ASSERT_TRUE(Within(QApplication::focusWidget(), view->grid()));
  EXPECT_EQ(view->titleText(), " " + view->condition()->GetTitle());

  bool seen = false;
  WhileModal([&](QWidget* modal) {
    ASSERT_NE(modal, nullptr);
    seen = true;
    for (QLabel* label : modal->findChildren<QLabel*>()) {
      if (label->text() != QStringLiteral("集計期間 終了"))
        continue;
      // The date control of a condition stands beside its caption.
      for (QLineEdit* edit : modal->findChildren<QLineEdit*>()) {
        if (std::abs(edit->geometry().center().y() - label->geometry().center().y()) < 6) {
          edit->setFocus();
          edit->selectAll();
          ProcessEvents();
          nuvo_test::TypeText(edit, "20240515");
        }
      }
    }
    // The list on the screen, not a preview.
    for (QRadioButton* radio : modal->findChildren<QRadioButton*>())
      if (radio->text().startsWith(QStringLiteral("画面")))
        radio->setChecked(true);
    for (QPushButton* button : modal->findChildren<QPushButton*>())
      if (button->text() == "OK") {
        button->setFocus();
        ProcessEvents();
        QTest::keyClick(button, Qt::Key_Return);
        ProcessEvents();
      }
  });
  view->SendMessage(ui::WM_COMMAND, j6390::kCmdConditions, 0);
  Settle(view);
  ASSERT_TRUE(seen);
  EXPECT_EQ(view->controlManager()->endDate().get_Date(), 20240515);
  EXPECT_LT(view->grid().get_RowCount(), all) << "only the first slip is in the period";
  EXPECT_GT(view->grid().get_RowCount(), 0);
  EXPECT_TRUE(Within(QApplication::focusWidget(), view->grid()));

  // The unit column goes; the grid keeps the focus.
  EXPECT_TRUE(view->grid().IsColumnVisible(0, "COL_TANI"));
  WhileModal([&](QWidget* modal) {
    ASSERT_NE(modal, nullptr);
    for (QCheckBox* box : modal->findChildren<QCheckBox*>())
      if (box->text() == UnitBitCaption())
        box->setChecked(false);
    for (QPushButton* button : modal->findChildren<QPushButton*>())
      if (button->text() == "OK")
        QTest::keyClick(button, Qt::Key_Return);
    ProcessEvents();
  });
  view->SendMessage(ui::WM_COMMAND, j6390::kCmdOutputItems, 0);
  ProcessEvents();
  EXPECT_FALSE(view->grid().IsColumnVisible(0, "COL_TANI"));
  EXPECT_TRUE(Within(QApplication::focusWidget(), view->grid()));

  // Cancelled, the dialog changes nothing.
  const int32_t rows = view->grid().get_RowCount();
  WhileModal([&](QWidget* modal) {
    ASSERT_NE(modal, nullptr);
    QTest::keyClick(modal, Qt::Key_Escape);
    ProcessEvents();
  });
  view->SendMessage(ui::WM_COMMAND, j6390::kCmdConditions, 0);
  Settle(view);
  EXPECT_EQ(view->grid().get_RowCount(), rows);
  EXPECT_TRUE(Within(QApplication::focusWidget(), view->grid()));
  Picture("j6390-after-dialogs-" + id);

  // The print chosen in the dialog prints the list; the focus comes back to the grid.
  const std::string pdf = std::string(NUVO_TEST_OUTPUT_DIR) + "/j6390-dialog-print-" + id + ".pdf";
  std::filesystem::remove(pdf);
  ui::PrintSettings settings;
  settings.outputFile = pdf;
  answers.printAnswer = settings;
  WhileModal([&](QWidget* modal) {
    ASSERT_NE(modal, nullptr);
    for (QRadioButton* radio : modal->findChildren<QRadioButton*>())
      if (radio->text().startsWith(QStringLiteral("印刷")))
        radio->setChecked(true);
    for (QPushButton* button : modal->findChildren<QPushButton*>())
      if (button->text() == "OK")
        QTest::keyClick(button, Qt::Key_Return);
    ProcessEvents();
  });
  view->SendMessage(ui::WM_COMMAND, j6390::kCmdConditions, 0);
  ProcessEvents();
  for (const std::string& box : TakeBoxes())
    ADD_FAILURE() << box;
  EXPECT_TRUE(std::filesystem::exists(pdf));
  EXPECT_EQ(view->condition()->GetOutputKind(), 2) << "the clerk's choice is kept";
  EXPECT_TRUE(Within(QApplication::focusWidget(), view->grid()));
}

// Select all takes the rows fetched, not the placeholder of rows still to come; the grid's
// right button asks the host for the list's popup menu.
// A unit test of the select-all command (sent by its id) and the right button's menu request.
TEST_P(J6390DialogTest, SelectAllTakesTheFetchedRowsAndTheRightButtonAsksForTheMenu) {
  const std::string id = GetParam();
  SetBatchSize(2);
  // More rows than the first draws of the grid fetch.
  for (int32_t day = 11; day <= 16; ++day)
    Register({id == "J6390"   ? int16_t{50}
              : id == "P6390" ? int16_t{10}
                              : int16_t{30},
              id == "P6390" ? sample::kSupplierHokkaido : sample::kCustomerOsaka,
              20240500 + day,
              0,
              {{sample::kProductTissue, 101, 1, 300}, {sample::kProductTea, 101, 1, 100}}});
  j6390::CJ6390View* view = OpenWithSlips(id);
  ASSERT_NE(view, nullptr);
  TakeBoxes();
  j6390::CJ6390Doc* doc = view->GetDocument();
  // Undrawn, the grid asks for no more rows: the batch under way is joined and shown, and the
  // grid's last row stands for the rows still to come.
  view->grid().widget()->hide();
  doc->GetRowCount(view->condition()->displayFlags());
  ProcessEvents();
  ASSERT_EQ(doc->IsEndReached(), 0);
  const int32_t shown = view->grid().get_RowCount();
  ASSERT_GT(shown, 1);
  j6390::CNDfDetailRow row;
  ASSERT_EQ(doc->GetRow(shown - 1, row, view->condition()->displayFlags(), false), 0);
  view->SendMessage(ui::WM_COMMAND, j6390::kCmdSelectAll, 0);
  int32_t c1 = 0, c2 = 0, first = 0, last = 0;
  view->grid().GetSelectRange(&c1, &c2, &first, &last);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(last, shown - 2);
  view->grid().widget()->show();
  ProcessEvents();

  // 修正 only on one slip line; copy with a selection; the commands the list has not stay off.
  EXPECT_FALSE(view->QueryCommandState(j6390::kCmdModify).enabled) << "many rows";
  EXPECT_TRUE(view->QueryCommandState(j6390::kCmdCopy).enabled);
  for (int32_t r = 0; r < shown - 1; ++r) {
    ASSERT_EQ(doc->GetRow(r, row, view->condition()->displayFlags(), false), 1);
    SCOPED_TRACE(testing::Message() << "row " << r << " type " << row.rowType);
    ASSERT_TRUE(view->grid().SelectRange(-1, -1, r, r));
    EXPECT_EQ(view->QueryCommandState(j6390::kCmdModify).enabled, row.rowType == 3);
  }
  for (const ui::UINT off : {j6390::kCmdCut, j6390::kCmdPaste, j6390::kCmdSelectAll})
    EXPECT_FALSE(view->QueryCommandState(off).enabled) << off;
  EXPECT_TRUE(view->QueryCommandState(j6390::kCmdPrint).enabled);

  answers.popups.clear();
  // A right click on the first row's name.
  QTest::mouseClick(view->grid().widget(), Qt::RightButton, Qt::NoModifier, QPoint(200, 45));
  ProcessEvents();
  ASSERT_EQ(answers.popups.size(), 1u);
  std::vector<std::string> texts;
  for (const auto& item : answers.popups[0].items)
    texts.push_back(item.separator ? "-" : item.text);
  const std::vector<std::string> expected = {"コピー(&C)",   "修正(&M)", "再集計(&R)",
                                             "条件指示(&J)", "-",        "出力項目の選択(&S)"};
  EXPECT_EQ(texts, expected);
}

// The view hands the focus on to the control the clerk was in: the dialogs opened by the menu's
// keys from the last condition control and closed by Esc give it back there, and so does the
// frame when it hands the view the focus as the screen comes to the front; after the rows
// took the focus, the grid has it again.
TEST_P(J6390DialogTest, TheViewHandsTheFocusToTheControlTheClerkWasIn) {
  const std::string id = GetParam();
  j6390::CJ6390View* view = OpenWithSlips(id);
  ASSERT_NE(view, nullptr);
  TakeBoxes();
  ASSERT_TRUE(Within(QApplication::focusWidget(), view->grid()));
  EXPECT_EQ(view->focusWindow(), &view->grid());
  auto* band = dynamic_cast<j6390::CCtrlManagerP9470*>(view->controlManager());
  nuvclient::CNuvControl& last = band != nullptr
                                     ? static_cast<nuvclient::CNuvControl&>(band->slipNumbers())
                                     : view->controlManager()->endDate();
  EXPECT_EQ(mainFrame_->GetPaneText(0), "") << "no condition's hint over the rows";
  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_TRUE(Within(QApplication::focusWidget(), last));
  EXPECT_EQ(view->focusWindow(), &last);
  EXPECT_EQ(mainFrame_->GetPaneText(0),
            nuvclient::CUtility::LoadHintText(band != nullptr ? 2619 : 2618))
      << "the hint in the host's status bar";
  Picture("j6390-condition-hint-" + id);

  for (const char* item : {"条件指示", "出力項目の選択"}) {
    SCOPED_TRACE(item);
    bool seen = false;
    nuvo_test::MenuByKeys(Qt::Key_O, item, [&] {
      WhileModal([&](QWidget* modal) {
        ASSERT_NE(modal, nullptr);
        seen = true;
        QTest::keyClick(modal, Qt::Key_Escape);
        ProcessEvents();
      });
    });
    Settle(view);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(Within(QApplication::focusWidget(), last));
  }

  // The frame gives the view the focus (the screen brought to the front).
  frames_[0]->SetActiveView(view);
  ProcessEvents();
  EXPECT_TRUE(Within(QApplication::focusWidget(), last));

  // Listed again (再集計), the rows take the focus; the frame's focus goes there too.
  nuvo_test::MenuByKeys(Qt::Key_O, "再集計");
  Settle(view);
  ASSERT_TRUE(Within(QApplication::focusWidget(), view->grid()));
  EXPECT_GT(view->grid().get_RowCount(), 0);
  EXPECT_EQ(mainFrame_->GetPaneText(0), "");
  frames_[0]->SetActiveView(view);
  ProcessEvents();
  EXPECT_TRUE(Within(QApplication::focusWidget(), view->grid()));
}

// A site that stores no period: the list opens on every slip with its start shown (the company's
// earliest date) and the first row current. Searched from the condition form with a start
// typed and no end, the list runs to the last slip; a start after every slip says that no line
// is found, as the list's first opening does.
// A unit test of the condition command's search (sent by its id); the clerk suite's
// DetailListRoad searches from the form by keys.
TEST_P(J6390DialogTest, AFormSearchWithoutAnEndListsToTheLastSlip) {
  const std::string id = GetParam();
  j6390::CJ6390View* view = OpenWithSlips(id);
  ASSERT_NE(view, nullptr);
  TakeBoxes();
  j6390::CCtrlManager& band = *view->controlManager();
  const int32_t all = view->grid().get_RowCount();
  ASSERT_GT(all, 0);
  EXPECT_GT(band.startDate().get_Date(), 0) << "the start the list was made from";
  EXPECT_EQ(band.endDate().get_Date(), 0) << "no end";
  int32_t row = -1, area = -1;
  EXPECT_FALSE(view->grid().GetCurCell(&row, &area).empty());
  EXPECT_EQ(row, 0);

  const auto search = [&](const std::string& start) {
    bool seen = false;
    WhileModal([&](QWidget* modal) {
      ASSERT_NE(modal, nullptr);
      seen = true;
      // The period's start is typed; its end stays blank.
      for (QLabel* label : modal->findChildren<QLabel*>()) {
        if (!label->text().startsWith(QStringLiteral("集計期間")) ||
            !label->text().endsWith(QStringLiteral("開始")))
          continue;
        for (QLineEdit* edit : modal->findChildren<QLineEdit*>()) {
          if (std::abs(edit->geometry().center().y() - label->geometry().center().y()) < 6) {
            edit->setFocus();
            edit->selectAll();
            ProcessEvents();
            nuvo_test::TypeText(edit, start);
          }
        }
      }
      for (QRadioButton* radio : modal->findChildren<QRadioButton*>())
        if (radio->text().startsWith(QStringLiteral("画面")))
          radio->setChecked(true);
      for (QPushButton* button : modal->findChildren<QPushButton*>())
        if (button->text() == "OK") {
          button->setFocus();
          ProcessEvents();
          QTest::keyClick(button, Qt::Key_Return);
          ProcessEvents();
        }
    });
    view->SendMessage(ui::WM_COMMAND, j6390::kCmdConditions, 0);
    Settle(view);
    EXPECT_TRUE(seen);
  };
  search("20240501");
  EXPECT_EQ(band.startDate().get_Date(), 20240501);
  EXPECT_EQ(view->grid().get_RowCount(), all) << "both slips, the second after the first";
  EXPECT_TRUE(Within(QApplication::focusWidget(), view->grid()));
  EXPECT_TRUE(TakeBoxes().empty());

  search("20250101");
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{j6390::MessageText(897)});
  EXPECT_EQ(view->grid().get_RowCount(), 0);
  EXPECT_TRUE(Within(QApplication::focusWidget(), band.startDate()));
}

INSTANTIATE_TEST_SUITE_P(Lists, J6390DialogTest, testing::Values("J6390", "P6390", "P9470"));

}  // namespace

namespace {

class J6390PrintTest : public J6390ScreenTest, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    J6390ScreenTest::SetUp();
    if (HasFatalFailure())
      return;
    // The site's forms folder, filled as setup fills it from the forms the build ships.
    host::InstallPrintForms(
        std::filesystem::path(NUVO_SCREENCOMPONENTS_MODULE_PATH).parent_path().string());
  }
};

// A print of each list writes a PDF of its rows and totals by the list's own form and says
// where it went; the preview draws the same pages; every box of the form shows its field whole.
// A unit test of the print and preview commands (sent by their ids); the clerk suite's
// DetailListRoad prints by keys.
TEST_P(J6390PrintTest, APrintListsTheRowsAndTotalsByTheListsForm) {
  const std::string id = GetParam();
  const int16_t kind = id == "J6390" ? 50 : id == "P6390" ? 10 : 30;
  const int32_t partner = id == "P6390" ? sample::kSupplierHokkaido : sample::kCustomerTokyo;
  Register({kind,
            partner,
            20240510,
            0,
            {{sample::kProductTea, 101, 2, 100}, {sample::kProductPen, 101, 3, 50}}});
  Register({kind, partner, 20240520, 0, {{sample::kProductTissue, 101, 1, 300}}});
  // Grouped by the partner: headings, lines, slip and group totals and the grand total.
  nuvclient::CNuvoHSijiIo store(id);
  store.LoadSijiData();
  store.PutSijiItemShort(nuvclient::CNuvoHSijiIo::kSearch, "sh_goto_type", 1, 1);
  j6390::CJ6390View* view = Open(id);
  ASSERT_NE(view, nullptr);
  TakeBoxes();
  // The list of May, as the clerk ran it.
  view->controlManager()->startDate().put_Date(20240501);
  view->controlManager()->endDate().put_Date(20240531);
  ASSERT_TRUE(view->ExecuteTotal(true));
  view->GetDocument()->GetRowCount(view->condition()->displayFlags());
  ProcessEvents();
  mainFrame_->widget()->resize(1200, 500);
  frames_[0]->widget()->parentWidget()->setGeometry(0, 0, 1180, 460);
  ProcessEvents();
  Picture("j6390-grouped-" + id);
  j6390::DetailListPrint* print = view->print();
  ASSERT_NE(print, nullptr);
  const int32_t format = print->GetFormatId(2);
  EXPECT_EQ(format, id == "J6390" ? 3021 : id == "P6390" ? 7401 : 8721);
  EXPECT_EQ(print->GetFormatId(5), format + (id == "J6390" ? 20 : 30));
  EXPECT_EQ(print->GetFormatId(7), 0);

  const std::string pdf = std::string(NUVO_TEST_OUTPUT_DIR) + "/j6390-print-" + id + ".pdf";
  std::filesystem::create_directories(NUVO_TEST_OUTPUT_DIR);
  std::filesystem::remove(pdf);
  ui::PrintSettings settings;
  settings.outputFile = pdf;
  settings.landscape = true;
  answers.printAnswer = settings;
  view->SendMessage(ui::WM_COMMAND, j6390::kCmdPrint, 0);
  ProcessEvents();
  for (const std::string& box : TakeBoxes())
    ADD_FAILURE() << box;
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_FALSE(print->Busy());
  EXPECT_EQ(print->LastFile(), pdf) << "the clerk is told where the print went";
  const std::string text = nuvo_test::PdfText(pdf);
  // Every slip line's product and the totals of the list are printed.
  j6390::CJ6390Doc* doc = view->GetDocument();
  j6390::CNDfDetailRow row;
  const int32_t rows = doc->GetRowCount(view->condition()->displayFlags());
  int32_t totals = 0, headings = 0;
  for (int32_t r = 0; r < rows; ++r) {
    ASSERT_EQ(doc->GetRow(r, row, view->condition()->displayFlags(), false), 1);
    SCOPED_TRACE(testing::Message() << "row " << r << " type " << row.rowType);
    if (row.rowType == 3) {
      EXPECT_NE(text.find(row.name), std::string::npos) << row.name;
    }
    if (row.rowType == 1)
      ++headings;
    if (row.rowType == 7) {
      ++totals;
      EXPECT_NE(text.find(components::PrintedText(com::Variant(row.amount))), std::string::npos);
    }
  }
  EXPECT_EQ(totals, 1) << "the grand total";
  EXPECT_GT(headings, 0);
  EXPECT_NE(text.find(doc->title()), std::string::npos);
  EXPECT_NE(text.find("2024/05/01 〜 2024/05/31"), std::string::npos);
  // The rate rows the list shows are printed too (the shipment list has none).
  EXPECT_EQ(text.find("税率") != std::string::npos, id != "P9470");
  forms_test::SavePictures(pdf, "j6390-print-" + id, 1, 1);

  // The preview draws the same pages, page by page, into the file it shows.
  const std::string preview = std::string(NUVO_TEST_OUTPUT_DIR) + "/j6390-preview-" + id + ".pdf";
  std::filesystem::remove(preview);
  settings.outputFile = preview;
  settings.openWhenDone = true;  // as the print dialog answers a preview
  answers.printAnswer = settings;
  answers.opened.clear();
  view->SendMessage(ui::WM_COMMAND, j6390::kCmdPreview, 0);
  ProcessEvents();
  for (const std::string& box : TakeBoxes())
    ADD_FAILURE() << box;
  ASSERT_EQ(answers.opened.size(), 1u);
  EXPECT_EQ(answers.opened[0], preview);
  EXPECT_FALSE(print->Busy()) << "the preview let its image go";
  const std::string shown = nuvo_test::PdfText(preview);
  for (int32_t r = 0; r < rows; ++r) {
    ASSERT_EQ(doc->GetRow(r, row, view->condition()->displayFlags(), false), 1);
    if (row.rowType == 3) {
      EXPECT_NE(shown.find(row.name), std::string::npos) << row.name;
    }
  }
  EXPECT_EQ(nuvo_test::PdfPageCount(preview), 1);

  // The pages of the image drawn by the list's form: each box shows its whole field.
  components::OutputImagePtr image;
  ASSERT_EQ(com::CreateInstance(components::kClsidDetailListOutput, image), com::S_OK);
  ado::RecordsetPtr main, display;
  view->condition()->GetRecordset(main, j6390::CCondition::kMain);
  view->condition()->GetRecordset(display, j6390::CCondition::kDisplay);
  ASSERT_EQ(image->SetOutputType(static_cast<components::OutputTypeEnum>(id == "J6390"   ? 1003
                                                                         : id == "P6390" ? 1004
                                                                                         : 1005)),
            com::S_OK);
  ado::RecordsetPtr formatRows;
  ASSERT_EQ(image->GetFormatInfo(format, 0, &formatRows), com::S_OK);
  ASSERT_EQ(image->SetMaxBodyCount(format, 30), com::S_OK);
  ASSERT_EQ(image->SetConditionInfo(0, main.get()), com::S_OK);
  ASSERT_EQ(image->SetConditionInfo(2, display.get()), com::S_OK);
  ASSERT_EQ(image->GenerateOutputImage(), com::S_OK);
  const std::vector<components::PrintedPage> pages = forms_test::ReadPages(*image);
  ASSERT_EQ(pages.size(), 1u);
  ASSERT_EQ(pages[0].header.size(), 1u);
  EXPECT_EQ(pages[0].header[0].second, "2024/05/01 〜 2024/05/31");
  const forms_test::PrintedRun run = forms_test::PrintPages(
      pages, id, std::string(NUVO_TEST_OUTPUT_DIR) + "/j6390-form-" + id + ".pdf", doc->title());
  for (const std::string& fault : forms_test::BoxFaults(run))
    ADD_FAILURE() << fault;
  int32_t names = 0;
  for (const components::DrawnBox& box : run.boxes) {
    if (box.source == "NDfDtName") {
      ++names;
      EXPECT_EQ(box.drawn, box.value);
    }
  }
  EXPECT_GE(names, 4) << "three lines and the totals name themselves";
}

INSTANTIATE_TEST_SUITE_P(Lists, J6390PrintTest, testing::Values("J6390", "P6390", "P9470"));

}  // namespace

namespace {

// With the product shown as code and name, a slip line reads its own product's code and name
// (never the slip's partner); a slip total is named by its partner, the grand total as such.
TEST_F(J6390ScreenTest, EachRowIsNamedByItsOwnKey) {
  Register({50, sample::kCustomerTokyo, 20240510, 0, {{sample::kProductTea, 101, 2, 100}}});
  nuvclient::CNuvoHSijiIo store("J6390");
  store.LoadSijiData();
  store.PutSijiItemShort(nuvclient::CNuvoHSijiIo::kDisplay, "sh_item_shohin", 1, 1);
  store.PutSijiItemShort(nuvclient::CNuvoHSijiIo::kDisplay, "sh_item_summary", 1, 1);
  j6390::CJ6390View* view = Open("J6390");
  ASSERT_NE(view, nullptr);
  TakeBoxes();
  j6390::CJ6390Doc* doc = view->GetDocument();
  const uint32_t flags = view->condition()->displayFlags();
  ASSERT_NE(flags & 0x20, 0u);
  std::map<int32_t, j6390::CNDfDetailRow> byType;
  for (int32_t r = 0; r < doc->GetRowCount(flags); ++r) {
    j6390::CNDfDetailRow row;
    ASSERT_EQ(doc->GetRow(r, row, flags, false), 1);
    byType.emplace(row.rowType, row);
    if (row.rowType == 3) {
      std::string padded = row.code;
      padded.resize(std::max<size_t>(13, padded.size()), ' ');
      EXPECT_EQ(view->grid().GetCellValue(0, "NAME", r).ToText(), "(" + padded + ")" + row.name);
    }
  }
  ASSERT_EQ(byType.count(3), 1u);
  ASSERT_EQ(byType.count(4), 1u);
  ASSERT_EQ(byType.count(7), 1u);
  EXPECT_FALSE(byType[3].name.empty());
  EXPECT_EQ(byType[3].longName1, byType[3].name) << "the product's own name";
  EXPECT_FALSE(byType[4].name.empty()) << "the slip's partner";
  EXPECT_NE(byType[4].name, byType[3].name);
  EXPECT_EQ(byType[7].name, "総合計");
}

}  // namespace

namespace {

class J6390KeysTest : public J6390ScreenTest {
 protected:
  void Settle(j6390::CJ6390View* view) {
    view->GetDocument()->GetRowCount(view->condition()->displayFlags());
    nuvo_test::ProcessEvents();
  }
};

// The purchase list by keys as the sales list: a new end date ended by Return lists again.
TEST_F(J6390KeysTest, OnThePurchaseListTheEndDateEndedByReturnListsAgain) {
  Register({10, sample::kSupplierHokkaido, 20240510, 0, {{sample::kProductTea, 101, 2, 100}}});
  Register({10, sample::kSupplierHokkaido, 20240520, 0, {{sample::kProductPen, 101, 1, 50}}});
  j6390::CJ6390View* view = Open("P6390");
  ASSERT_NE(view, nullptr);
  frames_[0]->widget()->parentWidget()->setGeometry(0, 0, 1180, 460);
  nuvo_test::ProcessEvents();
  j6390::CCtrlManager* band = view->controlManager();
  const int32_t all = view->grid().get_RowCount();
  ASSERT_GT(all, 0);
  ASSERT_TRUE(Within(QApplication::focusWidget(), view->grid()));
  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_TRUE(Within(QApplication::focusWidget(), band->endDate()));
  band->startDate().put_Date(20240501);
  nuvo_test::TypeText(QApplication::focusWidget(), "20240515");
  Press(Qt::Key_Return);
  Settle(view);
  EXPECT_LT(view->grid().get_RowCount(), all);
  EXPECT_GT(view->grid().get_RowCount(), 0);
  EXPECT_TRUE(Within(QApplication::focusWidget(), view->grid()));
}

// The shipment list by keys: the end date's Tab goes on to the slip numbers without listing;
// the numbers ended by Return list the slips in range; a reversed range keeps the focus there.
// A unit test of the period band's keys: the test puts the focus on the band's controls itself.
TEST_F(J6390KeysTest, OnTheShipmentListTheSlipNumbersEndTheInput) {
  const int32_t first =
      Register({30, sample::kCustomerTokyo, 20240510, 0, {{sample::kProductTea, 101, 2, 100}}});
  Register({30, sample::kCustomerTokyo, 20240520, 0, {{sample::kProductPen, 101, 1, 50}}});
  ASSERT_NE(first, 0);
  j6390::CJ6390View* view = Open("P9470");
  ASSERT_NE(view, nullptr);
  frames_[0]->widget()->parentWidget()->setGeometry(0, 0, 1180, 460);
  nuvo_test::ProcessEvents();
  auto* band = dynamic_cast<j6390::CCtrlManagerP9470*>(view->controlManager());
  ASSERT_NE(band, nullptr);
  const int32_t all = view->grid().get_RowCount();
  ASSERT_GT(all, 0);
  ASSERT_TRUE(Within(QApplication::focusWidget(), view->grid()));
  Picture("j6390-keys-P9470-band");

  band->startDate().put_Date(20240501);
  band->endDate().SetFocus();
  nuvo_test::ProcessEvents();
  EXPECT_EQ(view->statusText(), nuvclient::CUtility::LoadHintText(2618));
  nuvo_test::TypeText(QApplication::focusWidget(), "20240531");
  Press(Qt::Key_Tab);
  EXPECT_TRUE(Within(QApplication::focusWidget(), band->slipNumbers()))
      << "the end date's Tab goes on to the slip numbers";
  // Back in the conditions the list shown is emptied (its rows kept by the document), and
  // nothing is listed before the input ends.
  EXPECT_EQ(view->grid().get_RowCount(), 0) << "and lists nothing yet";
  EXPECT_EQ(view->statusText(), nuvclient::CUtility::LoadHintText(2619));

  // Slip numbers 2 to 2: the second slip only.
  nuvo_test::TypeText(QApplication::focusWidget(), "2");
  Press(Qt::Key_Tab);
  ASSERT_TRUE(Within(QApplication::focusWidget(), band->slipNumbers()));
  nuvo_test::TypeText(QApplication::focusWidget(), "2");
  Press(Qt::Key_Return);
  Settle(view);
  EXPECT_EQ(band->slipNumbers().get_Value(0), com::Currency::Int(2));
  EXPECT_LT(view->grid().get_RowCount(), all) << "only the second slip is in range";
  EXPECT_GT(view->grid().get_RowCount(), 0);
  EXPECT_TRUE(Within(QApplication::focusWidget(), view->grid()));

  // A reversed range keeps the focus on the slip numbers.
  band->slipNumbers().put_Value(0, com::Currency::Int(5));
  band->slipNumbers().put_Value(1, com::Currency::Int(2));
  band->slipNumbers().SetFocus();
  nuvo_test::ProcessEvents();
  Press(Qt::Key_Return);
  EXPECT_TRUE(Within(QApplication::focusWidget(), band->slipNumbers()));
  Picture("j6390-keys-P9470");
}

}  // namespace

namespace {

// The lists' output object, whose image fails with `code` once set up: the failure a print
// meets from the component (its set-up calls go to the real one).
class RefusingOutput : public com::Object<RefusingOutput, components::INUVOOutputImage> {
 public:
  RefusingOutput(components::OutputImagePtr real, com::HRESULT code)
      : real_(std::move(real)), code_(code) {}
  com::HRESULT get_BeginOfPage(int16_t* v) override { return real_->get_BeginOfPage(v); }
  com::HRESULT get_EndOfPage(int16_t* v) override { return real_->get_EndOfPage(v); }
  com::HRESULT get_CurrentPage(int32_t* v) override { return real_->get_CurrentPage(v); }
  com::HRESULT get_HeaderCount(int16_t* v) override { return real_->get_HeaderCount(v); }
  com::HRESULT get_BodyCount(int16_t* v) override { return real_->get_BodyCount(v); }
  com::HRESULT get_CurrentFormatID(int32_t* v) override { return real_->get_CurrentFormatID(v); }
  com::HRESULT get_SendPaper(int16_t* v) override { return real_->get_SendPaper(v); }
  com::HRESULT SetOutputType(components::OutputTypeEnum t) override {
    return real_->SetOutputType(t);
  }
  com::HRESULT GetFormatInfo(int32_t f, int32_t t, ado::RecordsetPtr* r) override {
    return real_->GetFormatInfo(f, t, r);
  }
  com::HRESULT SetMaxBodyCount(int32_t f, int32_t n) override {
    return real_->SetMaxBodyCount(f, n);
  }
  com::HRESULT SetConditionInfo(int16_t t, ado::Recordset* c) override {
    return real_->SetConditionInfo(t, c);
  }
  com::HRESULT GenerateOutputImage() override {
    com::SetErrorInfo(com::ErrorInfo{components::INUVOOutputImage::kIid, "DetailListOutputObject",
                                     "明細を読めません。"});
    return code_;
  }
  com::HRESULT Reset() override { return real_->Reset(); }
  com::HRESULT Next() override { return real_->Next(); }
  com::HRESULT GetPageHeader(ado::RecordsetPtr* h) override { return real_->GetPageHeader(h); }
  com::HRESULT GetPageBody(ado::RecordsetPtr* b) override { return real_->GetPageBody(b); }

 private:
  components::OutputImagePtr real_;
  com::HRESULT code_;
};

// A failed print is shown (code 0x80040203 with the information icon, another with the
// warning icon), the run is ended and the image let go; the output choice the clerk stored
// and the screen's display items are as before the run.
TEST_F(J6390ScreenTest, AFailedPrintIsShownByItsCodeAndLeavesTheConditionsAsTheyWere) {
  Register({50, sample::kCustomerTokyo, 20240510, 0, {{sample::kProductTea, 101, 2, 100}}});
  nuvclient::CNuvoHSijiIo store("J6390");
  store.LoadSijiData();
  for (const char* item : {"sh_item_pj1code", "sh_item_pj2code", "sh_item_pj3code"})
    store.PutSijiItemShort(nuvclient::CNuvoHSijiIo::kDisplay, item, 1, 1);
  // The company does not use the second project item.
  Execute("UPDATE CompLast SET CompLastIntroduceDatePj2 = 0");
  j6390::CJ6390View* view = Open("J6390");
  ASSERT_NE(view, nullptr);
  TakeBoxes();
  ado::RecordsetPtr output, display;
  view->condition()->GetRecordset(output, j6390::CCondition::kOutput);
  view->condition()->GetRecordset(display, j6390::CCondition::kDisplay);
  const int32_t chosen = view->condition()->GetOutputKind();

  struct Case {
    com::HRESULT code;
    uint32_t icon;
  };
  for (const Case& c : {Case{com::MakeHResult(0x80040203), ui::MB_ICONINFORMATION},
                        Case{com::E_FAIL, ui::MB_ICONWARNING}}) {
    SCOPED_TRACE(testing::Message() << std::hex << c.code);
    components::OutputImagePtr real;
    ASSERT_EQ(com::CreateInstance(components::kClsidDetailListOutput, real), com::S_OK);
    auto output = com::MakeObject<RefusingOutput>(real, c.code);
    com::ClassOverride refusing(
        components::kClsidDetailListOutput,
        [&](const com::IID& iid, void** out) { return output->QueryInterface(iid, out); });
    EXPECT_FALSE(view->OutPut(components::IPrintSetup::kPrint));
    ASSERT_EQ(answers.boxes.size(), 1u);
    EXPECT_EQ(answers.boxes[0].type & 0xF0u, c.icon);
    EXPECT_NE(answers.boxes[0].text.find("明細を読めません。"), std::string::npos)
        << answers.boxes[0].text;
    answers.boxes.clear();
    EXPECT_FALSE(view->print()->Busy());
    EXPECT_EQ(view->condition()->GetOutputKind(), chosen) << "the stored output choice";
  }
  // The print was handed its own copy of the display items: the project items the company
  // does not use are off there, and the screen's own stay on.
  const auto& inUse = view->GetDocument()->projectItemsInUse();
  ASSERT_FALSE(inUse[1]);
  ado::Recordset* handed = view->GetDocument()->conditionHolder().get();
  ASSERT_NE(handed, nullptr);
  ASSERT_NE(handed, display.get());
  const char* items[] = {"sh_item_pj1code", "sh_item_pj2code", "sh_item_pj3code"};
  for (size_t n = 0; n < 3; ++n) {
    SCOPED_TRACE(items[n]);
    EXPECT_EQ(handed->GetValue(items[n]).ToI4(), inUse[n] ? 1 : 0);
    EXPECT_EQ(display->GetValue(items[n]).ToI4(), 1);
  }
}

}  // namespace

namespace {

// Each list's form at its widest values: amounts at the edge of the currency's range, the
// longest slip number and the longest names; every number is drawn whole.
TEST_F(J6390ScreenTest, EachListsFormDrawsItsWidestValuesWhole) {
  host::InstallPrintForms(
      std::filesystem::path(NUVO_SCREENCOMPONENTS_MODULE_PATH).parent_path().string());
  const com::Currency widest = com::Currency::Text("-922337203685477.5807");
  std::string longName;
  for (int i = 0; i < 40; ++i)
    longName += "Ｗ";
  for (const auto& [program, format] : std::vector<std::pair<std::string, int32_t>>{
           {"J6390", 3021}, {"P6390", 7401}, {"P9470", 8721}}) {
    SCOPED_TRACE(program);
    components::PrintedPage page;
    page.number = 1;
    page.first = page.last = true;
    page.formatId = format;
    page.headerRecord.names = {"集計期間"};
    page.headerRecord.rows = {{com::Variant(std::string("2024/05/01 〜 2024/05/31"))}};
    page.bodyRecord.names = {"NDfDtRowType", "NDfhYmd1", "NDfhDenno",  "NDfDtName", "NDfSuryo",
                             "NDfTani",      "NDfTanka", "NDfKingaku", "NDfZeigaku"};
    for (const int32_t type : {1, 3, 4, 7, 8, 9}) {
      page.bodyRecord.rows.push_back({com::Variant(type), com::Variant(std::string("2024/12/31")),
                                      com::Variant(int32_t{99999999}), com::Variant(longName),
                                      com::Variant(widest), com::Variant(std::string("ＷＷ")),
                                      com::Variant(widest), com::Variant(widest),
                                      com::Variant(widest.ToText())});
    }
    const forms_test::PrintedRun run = forms_test::PrintPages(
        {page}, program,
        std::string(NUVO_TEST_OUTPUT_DIR) + "/j6390-form-widest-" + program + ".pdf", "売上明細表");
    EXPECT_GT(run.boxes.size(), 10u);
    for (const std::string& fault : forms_test::BoxFaults(run))
      ADD_FAILURE() << fault;
    for (const components::DrawnBox& box : run.boxes)
      EXPECT_EQ(box.drawn, box.value) << box.source << ": the longest name is not cut either";
    forms_test::SavePictures(run.pdf, "j6390-form-widest-" + program, 1, 1);
  }
}

}  // namespace

namespace {

// One record of a detail list as the grid manager is handed it.
j6390::CNDfDetailRow MakeRow(int32_t rowType, int16_t lineKind, int16_t transactionKind) {
  j6390::CNDfDetailRow row;
  row.rowType = rowType;
  row.slipId = 7;
  row.slipDate = 20240510;
  row.slipNumber = 12;
  row.lineKind = lineKind;
  row.transactionKind = transactionKind;
  row.code = "P002";
  row.name = "緑茶";
  row.longName1 = "緑茶";
  row.secondDate = 20240531;
  row.linkedNumber = 345;
  row.departmentCode = "101";
  row.staffCode = "0001";
  row.warehouseCode = "01";
  row.piecesPerBox = 6;
  row.boxes = 2;
  row.quantity = com::Currency::Int(12);
  row.unit = "本";
  row.price = com::Currency::Int(100);
  row.amount = com::Currency::Int(1200);
  row.standardPrice = com::Currency::Int(150);
  row.cost = com::Currency::Int(800);
  row.grossProfit = com::Currency::Int(400);
  row.sellingPrice = com::Currency::Int(120);
  row.sellingAmount = com::Currency::Int(1440);
  row.productItems[0] = com::Currency::Int(3);
  row.slipItems[0] = com::Currency::Int(5);
  row.remarks = "至急";
  row.taxIncludedMark = "*";
  row.taxRate = "10.0";
  row.taxAmount = "120";
  row.costTaxRate = "8.0";
  row.arrivalDate = 20240511;
  return row;
}

struct CellCase {
  const char* list;
  const char* what;
  j6390::CNDfDetailRow row;
  int32_t previousSlip;
  uint32_t flags;
  uint32_t second;
  int16_t gotoType;
  int16_t nameKind;
  // Cells and the text each shows; "" an empty cell.
  std::vector<std::pair<const char*, std::string>> cells;
  // Cells in the row's colour (its colour id; 0: none of them is coloured).
  int32_t colourId;
  std::vector<const char*> coloured;
};

j6390::CNDfDetailRow With(j6390::CNDfDetailRow row,
                          const std::function<void(j6390::CNDfDetailRow&)>& f) {
  f(row);
  return row;
}

std::vector<CellCase> CellCases() {
  const std::string blanks(15, ' ');
  return {
      // The sales list.
      {"J6390",
       "heading",
       MakeRow(1, 0, 0),
       -1,
       0,
       0,
       0,
       0,
       {{"DIFFERENT", MakeRow(1, 0, 0).GetLabelText(1, 0, 0)}, {"NAME", ""}, {"URIAGEBI", ""}},
       20,
       {"DIFFERENT"}},
      {"J6390",
       "second-level heading",
       MakeRow(2, 0, 0),
       -1,
       0,
       0,
       0,
       0,
       {{"DIFFERENT", MakeRow(2, 0, 0).GetLabelText(2, 0, 0)}},
       21,
       {"DIFFERENT"}},
      {"J6390",
       "first line of a slip",
       MakeRow(3, 0, 1),
       -1,
       0x10,
       0x4,
       0,
       0,
       {{"URIAGEBI", "24/ 5/10"},
        {"DENBAN", "12"},
        {"KUBUN", "1"},
        {"NAME", "緑茶"},
        {"SEIKYUBI", "24/ 5/31"},
        {"JUCHU", "345"},
        {"BUMON", "101"},
        {"TANTO", "0001"},
        {"TYAKUNIBI", "24/ 5/11"},
        {"SOUKO", "01"},
        {"NYUSU", "6"},
        {"HAKOSU", "2"},
        {"SURYO", "12"},
        {"TANI", "本"},
        {"TANKA", "100"},
        {"URIAGE", "1200"},
        {"URIAGE_KOMI", "*"},
        {"GENKA_KOMI", "*"},
        {"KAKAKU", "150"},
        {"GENKA", "800"},
        {"ARARIEKI", "400"},
        {"RIEKI", "0"},
        {"URITANKA", "120"},
        {"URIKINGAKU", "1440"},
        {"SITEM1", "3"},
        {"UITEM1", "5"},
        {"SITEM2", "0"},
        {"BIKOU", "至急"},
        {"ZEIRITSU", "10.0"},
        {"ZEI", "120"},
        {"GENKAZEIRITSU", "8.0"},
        {"TOTAL", ""}},
       0,
       {}},
      {"J6390",
       "next line of the same slip",
       MakeRow(3, 0, 9),
       7,
       0x20,
       0,
       0,
       0,
       {{"URIAGEBI", ""},
        {"DENBAN", ""},
        {"JUCHU", ""},
        {"KUBUN", ""},
        {"NAME", "(P002         )緑茶"},
        {"URIAGE", "1200"},
        {"URIAGE_KOMI", ""}},
       0,
       {}},
      {"J6390",
       "every line its slip under product grouping",
       MakeRow(3, 0, 1),
       7,
       0,
       0,
       11,
       0,
       {{"URIAGEBI", "24/ 5/10"}, {"DENBAN", "12"}, {"BUNRUI", ""}},
       0,
       {}},
      {"J6390",
       "a line of detail kind 2",
       With(MakeRow(3, 2, 1), [](auto& r) { r.profitRate = com::Currency(); }),
       -1,
       0,
       0x4,
       0,
       0,
       {{"SOUKO", ""},
        {"TANI", ""},
        {"URIAGE", "1200"},
        {"GENKA", ""},
        {"ARARIEKI", ""},
        {"URIKINGAKU", "1440"},
        {"RIEKI", ""},
        {"GENKA_KOMI", ""},
        {"GENKAZEIRITSU", ""}},
       0,
       {}},
      {"J6390",
       "a line of detail kind 4",
       MakeRow(3, 4, 1),
       -1,
       0,
       0,
       0,
       0,
       {{"SOUKO", ""},
        {"TANI", "本"},
        {"URIAGE", ""},
        {"GENKA", ""},
        {"ARARIEKI", ""},
        {"URIKINGAKU", ""},
        {"ZEI", ""},
        {"ZEIRITSU", "10.0"}},
       0,
       {}},
      {"J6390",
       "slip total without its name",
       MakeRow(4, 0, 0),
       7,
       0,
       0,
       0,
       0,
       {{"NAME", ""},
        {"URIAGE", "1200"},
        {"ZEI", "120"},
        {"SURYO", ""},
        {"URIAGE_TOTAL", ""},
        {"SITEM1", "3"}},
       0,
       {}},
      {"J6390",
       "slip total named",
       MakeRow(4, 0, 0),
       7,
       0x800000,
       0,
       11,
       0,
       {{"NAME", "緑茶"}, {"SURYO", "12"}},
       0,
       {}},
      {"J6390",
       "group total under product grouping",
       MakeRow(5, 0, 0),
       7,
       0x20,
       0,
       11,
       0,
       {{"TOTAL", blanks + "緑茶"},
        {"NAME", ""},
        {"SURYO_TOTAL", "12"},
        {"URIAGE_TOTAL", "1200"},
        {"ZEI_TOTAL", "120"},
        {"RIEKI_TOTAL", ""},
        {"SITEM1_TOTAL", "3"},
        {"URIAGE", ""}},
       21,
       {"TOTAL", "SURYO_TOTAL", "URIAGE_TOTAL", "ZEI_TOTAL", "SITEM1_TOTAL"}},
      {"J6390",
       "first-level total of grouping 15",
       MakeRow(6, 0, 0),
       7,
       0,
       0,
       15,
       0,
       {{"TOTAL", "緑茶"}, {"SURYO_TOTAL", ""}, {"GENKA_TOTAL", "800"}},
       22,
       {"TOTAL", "GENKA_TOTAL"}},
      {"J6390",
       "grand total",
       MakeRow(7, 0, 0),
       7,
       0,
       0,
       11,
       0,
       {{"TOTAL", "緑茶"}, {"SURYO_TOTAL", ""}, {"URIAGE_TOTAL", "1200"}},
       22,
       {"TOTAL", "URIAGE_TOTAL", "ARARIEKI_TOTAL"}},
      {"J6390",
       "tax-rate row of a first-level group",
       MakeRow(12, 0, 0),
       7,
       0,
       0,
       0,
       0,
       {{"NAME", "緑茶"},
        {"URIAGE", "1200"},
        {"ZEIRITSU", "10.0"},
        {"ZEI", "120"},
        {"RIEKI", "0"},
        {"SITEM1", "3"},
        {"TOTAL", ""}},
       20,
       {"NAME", "URIAGE", "ZEIRITSU", "ZEI", "RIEKI", "SITEM1"}},
      {"J6390",
       "tax row of a slip",
       MakeRow(9, 0, 0),
       7,
       0,
       0,
       0,
       0,
       {{"ZEI_TOTAL", "120"}, {"NAME", ""}, {"ZEI", ""}},
       0,
       {"ZEI_TOTAL"}},
      {"J6390",
       "tax row of the grand total",
       MakeRow(15, 0, 0),
       7,
       0,
       0,
       0,
       0,
       {{"ZEI_TOTAL", "120"}},
       22,
       {"ZEI_TOTAL"}},
      // The purchase list.
      {"P6390",
       "heading",
       MakeRow(1, 0, 0),
       -1,
       0,
       0,
       0,
       0,
       {{"DIFFERENT", MakeRow(1, 0, 0).GetLabelText(1, 0, 0)}},
       20,
       {"DIFFERENT"}},
      {"P6390",
       "first line of a slip",
       MakeRow(3, 0, 1),
       -1,
       0x10,
       0x4,
       0,
       0,
       {{"SHIIREBI", "24/ 5/10"},
        {"DENBAN", "12"},
        {"SEISANBI", "24/ 5/31"},
        {"CHUMON", "345"},
        {"NAME", "(P002         )緑茶"},
        {"KINGAKU", "1200"},
        {"KINGAKU_KOMI", "*"},
        {"UITEM1", "5"},
        {"ZEI", "120"}},
       0,
       {}},
      {"P6390",
       "a line of detail kind 3",
       MakeRow(3, 3, 1),
       -1,
       0,
       0,
       0,
       0,
       {{"SOUKO", ""}, {"TANI", "本"}, {"KINGAKU", "1200"}, {"KINGAKU_KOMI", ""}},
       0,
       {}},
      {"P6390",
       "a line of detail kind 4",
       MakeRow(3, 4, 1),
       -1,
       0,
       0,
       0,
       0,
       {{"SOUKO", ""}, {"TANI", "本"}, {"KINGAKU", ""}, {"ZEI", ""}},
       0,
       {}},
      {"P6390",
       "slip total named",
       MakeRow(4, 0, 0),
       7,
       0x800,
       0,
       0,
       0,
       {{"NAME", "緑茶"}, {"KINGAKU", "1200"}, {"SURYO", ""}},
       0,
       {}},
      {"P6390",
       "first-level total",
       MakeRow(6, 0, 0),
       7,
       0x10,
       0,
       12,
       0,
       {{"TOTAL", blanks + "緑茶"}, {"KINGAKU_TOTAL", "1200"}, {"SURYO_TOTAL", "12"}},
       20,
       {"TOTAL", "KINGAKU_TOTAL", "SURYO_TOTAL", "ZEI_TOTAL"}},
      {"P6390",
       "tax-rate row of a slip",
       MakeRow(8, 0, 0),
       7,
       0,
       0,
       0,
       0,
       {{"NAME", "緑茶"}, {"KINGAKU", "1200"}, {"ZEIRITSU", "10.0"}},
       0,
       {"NAME", "KINGAKU"}},
      // The shipment list.
      {"P9470",
       "heading",
       MakeRow(2, 0, 0),
       -1,
       0,
       0,
       0,
       0,
       {{"DIFFERENT", MakeRow(2, 0, 0).GetLabelText(2, 0, 0)}},
       21,
       {"DIFFERENT"}},
      {"P9470",
       "a line of detail kind 4 keeps every cell",
       MakeRow(3, 4, 1),
       -1,
       0x4,
       0,
       0,
       0,
       {{"SYUKKABI", "24/ 5/10"},
        {"DENBAN", "12"},
        {"NAME", "(P002         )緑茶"},
        {"SOUKO", "01"},
        {"TANI", "本"},
        {"KINGAKU", "1200"},
        {"SURYO", "12"}},
       0,
       {}},
      {"P9470",
       "slip total",
       MakeRow(4, 0, 0),
       7,
       0,
       0,
       0,
       0,
       {{"NAME", "緑茶"}, {"KINGAKU", "1200"}, {"SURYO", ""}},
       0,
       {}},
      {"P9470",
       "second-level total",
       MakeRow(5, 0, 0),
       7,
       0x4,
       0,
       13,
       0,
       {{"TOTAL", blanks + "緑茶"}, {"KINGAKU_TOTAL", "1200"}, {"SURYO_TOTAL", "12"}},
       21,
       {"TOTAL", "KINGAKU_TOTAL", "SURYO_TOTAL"}},
      {"P9470",
       "grand total",
       MakeRow(7, 0, 0),
       7,
       0,
       0,
       13,
       0,
       {{"TOTAL", "緑茶"}, {"SURYO_TOTAL", ""}},
       22,
       {"TOTAL", "KINGAKU_TOTAL"}},
  };
}

// Each kind of row fills its own cells of the full layout, in its colour, by the cell rules of
// its list: slip columns on a slip's first line, cells blank by detail kind, names on totals,
// quantities only where the grouping is not slip by slip.
TEST_F(J6390ScreenTest, EachRowKindFillsItsCellsInItsColour) {
  // Totals show product item 1 and purchase item 1; sales item 1 only on detail lines.
  Execute("DELETE FROM HanExpItem");
  const std::vector<std::tuple<int16_t, std::string, int16_t>> items = {
      {11, "重量", 1}, {21, "売上項目一", 0}, {31, "仕入項目一", 1}};
  for (const auto& [code, name, output] : items) {
    auto insert = session().Prepare(
        "INSERT INTO HanExpItem (HanExpItemSkbn, HanExpItemName, HanExpItemKeta, "
        "HanExpItemOutput) VALUES (?, ?, 0, ?)");
    insert.Bind(1, Variant(code)).Bind(2, Variant(name)).Bind(3, Variant(output));
    insert.Execute();
  }
  std::map<std::string, j6390::CJ6390View*> views;
  for (const char* id : {"J6390", "P6390", "P9470"}) {
    views[id] = Open(id);
    ASSERT_NE(views[id], nullptr);
  }
  TakeBoxes();
  for (const CellCase& c : CellCases()) {
    SCOPED_TRACE(testing::Message() << c.list << ": " << c.what);
    j6390::CJ6390View* view = views[c.list];
    nuvclient::CNuvTbl2& grid = view->grid();
    grid.put_RowCount(3);
    // A row shown before as another kind keeps nothing of it.
    view->tableManager()->SetRow(1, MakeRow(7, 0, 0), -1, 0xFFFFFFFF, 0x7, 11, 0);
    view->tableManager()->SetRow(1, c.row, c.previousSlip, c.flags, c.second, c.gotoType,
                                 c.nameKind);
    for (const auto& [cell, text] : c.cells)
      EXPECT_EQ(grid.GetCellValue(0, cell, 1).ToText(), text) << cell;
    for (const char* cell : c.coloured) {
      const com::Variant colour = grid.GetCellAttr(0, cell, ui::kAttrTextColor1, 1);
      if (c.colourId == 0) {
        EXPECT_EQ(colour.vt(), com::VT_BSTR) << cell << ": the layout's colour";
      } else {
        EXPECT_EQ(colour.ToI4(), static_cast<int32_t>(ui::UserProfile::Color(c.colourId))) << cell;
        EXPECT_EQ(grid.GetCellAttr(0, cell, ui::kAttrTextColor2, 1).ToI4(), colour.ToI4()) << cell;
      }
    }
  }
}

// The output items switch the columns of the full layout: each bit of the first option word
// shows its own columns and no other, the second word the tax columns, a project column only
// while its level is in use; the columns without a bit always show.
TEST_F(J6390ScreenTest, EachOutputItemBitShowsItsOwnColumns) {
  struct List {
    const char* id;
    std::map<int, std::string> bits;    // first word: bit -> columns it shows
    std::map<int, std::string> second;  // second word
    std::string always;
  };
  const List lists[] = {
      {"J6390",
       {{0, "DENKU"},          {1, "SEIKYUBI"}, {2, "JUCHU"},
        {3, "BUMON TANTO"},    {4, "SOUKO"},    {6, "NYUSU HAKOSU"},
        {7, "TANI"},           {8, "KAKAKU"},   {9, "GENKA"},
        {10, "ARARIEKI"},      {11, "RIEKI"},   {12, "URITANKA"},
        {13, "URIKINGAKU"},    {14, "SITEM1"},  {15, "SITEM2"},
        {16, "SITEM3"},        {17, "UITEM1"},  {18, "UITEM2"},
        {19, "UITEM3"},        {20, "BIKOU"},   {21, "KIKAKU COLOR SIZE"},
        {22, "BUNRUI DENKUN"}, {24, "CYKCODE"}, {25, "PJ1CODE"},
        {26, "PJ2CODE"},       {27, "PJ3CODE"}, {28, "TYAKUNIBI"}},
       {{0, "ZEIRITSU"}, {1, "ZEI"}},
       "URIAGEBI DENBAN KUBUN NAME SURYO TANKA URIAGE"},
      {"P6390",
       {{0, "DENKU"},
        {1, "SEISANBI"},
        {2, "BUMON TANTO"},
        {3, "SOUKO"},
        {5, "NYUSU HAKOSU"},
        {6, "BIKOU"},
        {7, "KIKAKU COLOR SIZE"},
        {8, "CHUMON"},
        {10, "TANI"},
        {12, "PJ1CODE"},
        {13, "PJ2CODE"},
        {14, "PJ3CODE"},
        {15, "SITEM1"},
        {16, "SITEM2"},
        {17, "SITEM3"},
        {18, "UITEM1"},
        {19, "UITEM2"},
        {20, "UITEM3"}},
       {{0, "ZEIRITSU"}, {1, "ZEI"}},
       "SHIIREBI DENBAN KUBUN NAME SURYO TANKA KINGAKU"},
      {"P9470",
       {{0, "BUMON TANTO"},
        {1, "SOUKO"},
        {3, "NYUSU HAKOSU"},
        {4, "TANI"},
        {5, "KINGAKU"},
        {6, "BIKOU"},
        {7, "KIKAKU COLOR SIZE"},
        {8, "PJ1CODE"},
        {9, "PJ2CODE"},
        {10, "PJ3CODE"}},
       {},
       "SYUKKABI DENBAN NAME SURYO TANKA"},
  };
  const auto words = [](const std::string& text) {
    std::set<std::string> out;
    std::istringstream in(text);
    for (std::string w; in >> w;)
      out.insert(w);
    return out;
  };
  for (const List& list : lists) {
    j6390::CJ6390View* view = Open(list.id);
    ASSERT_NE(view, nullptr);
    TakeBoxes();
    nuvclient::CNuvTbl2& grid = view->grid();
    j6390::CTblManager* manager = view->tableManager();
    // Every column of the layout: those with a bit and those without.
    std::set<std::string> universe = words(list.always);
    for (const auto& [bit, columns] : list.bits)
      universe.merge(words(columns));
    for (const auto& [bit, columns] : list.second)
      universe.merge(words(columns));
    if (std::string(list.id) == "J6390")
      universe.insert("GENKAZEIRITSU");
    const auto shown = [&] {
      std::set<std::string> columns;
      for (const std::string& key : universe)
        if (grid.IsColumnVisible(1, "COL_" + key))
          columns.insert(key);
      return columns;
    };
    const std::array<bool, 3> inUse{true, true, true};
    for (int bit = 0; bit < 32; ++bit) {
      SCOPED_TRACE(testing::Message() << list.id << " bit " << bit);
      std::set<std::string> expected = words(list.always);
      if (auto found = list.bits.find(bit); found != list.bits.end())
        expected.merge(words(found->second));
      manager->ShowColumns(1u << bit, 0, inUse);
      EXPECT_EQ(shown(), expected);
      expected = words(list.always);
      if (auto found = list.second.find(bit); found != list.second.end())
        expected.merge(words(found->second));
      manager->ShowColumns(0, 1u << bit, inUse);
      EXPECT_EQ(shown(), expected) << "second word";
    }
    // A project column needs its level in use.
    manager->ShowColumns(0xFFFFFFFF, 0xFFFFFFFF, {true, false, true});
    const std::set<std::string> all = shown();
    EXPECT_EQ(all.count("PJ1CODE"), 1u);
    EXPECT_EQ(all.count("PJ2CODE"), 0u);
    EXPECT_EQ(all.count("PJ3CODE"), 1u);
    EXPECT_EQ(all.size(), universe.size() - 1) << "all but PJ2";
    if (std::string(list.id) == "J6390") {
      EXPECT_EQ(universe.size(), 42u);
      // The cost tax rate needs the cost and the tax rate both.
      manager->ShowColumns(0x200, 0x1, inUse);
      EXPECT_TRUE(grid.IsColumnVisible(1, "COL_GENKAZEIRITSU"));
      manager->ShowColumns(0x200, 0, inUse);
      EXPECT_FALSE(grid.IsColumnVisible(1, "COL_GENKAZEIRITSU"));
    }
  }
}

// Each grid as a clerk sees it with headings, lines of two slips, slip, tax, group and grand
// totals: the headings across the first columns, the totals in their colours, nothing cut.
TEST_F(J6390ScreenTest, PicturesOfEachGridWithEveryRowKind) {
  struct Shown {
    const char* id;
    uint32_t flags;
    uint32_t second;
  };
  // A few columns of each list, so that the amounts come into the picture.
  const Shown lists[] = {{"J6390", 0x1 | 0x80 | 0x400 | 0x4000, 0x7},
                         {"P6390", 0x1 | 0x400 | 0x8000, 0x7},
                         {"P9470", 0x1 | 0x10 | 0x20, 0}};
  mainFrame_->widget()->resize(1200, 420);
  for (const Shown& list : lists) {
    SCOPED_TRACE(list.id);
    // No slips: the grid keeps the rows the test gives it.
    j6390::CJ6390View* view = Open(list.id);
    ASSERT_NE(view, nullptr);
    view->GetDocument()->GetRowCount(view->condition()->displayFlags());
    nuvo_test::ProcessEvents();
    EXPECT_FALSE(TakeBoxes().empty()) << "message 897: no rows";
    frames_.back()->widget()->parentWidget()->setGeometry(0, 0, 1180, 400);
    nuvo_test::ProcessEvents();
    const bool tax = std::string(list.id) != "P9470";
    std::vector<j6390::CNDfDetailRow> rows;
    auto add = [&](int32_t type, int16_t lineKind, const char* name, int32_t slip) {
      j6390::CNDfDetailRow row = MakeRow(type, lineKind, 1);
      row.name = name;
      row.code = type == 1 ? "C001" : "P002";
      row.slipId = slip;
      row.slipNumber = slip;
      rows.push_back(row);
    };
    add(1, 0, "東京商店本店", 0);
    add(3, 0, "緑茶", 1);
    add(3, 4, "値引", 1);
    add(4, 0, "東京商店本店", 1);
    if (tax) {
      add(8, 0, "　10.0%対象", 1);
      add(9, 0, "", 1);
    }
    add(3, 0, "ボールペン", 2);
    add(4, 0, "東京商店本店", 2);
    add(6, 0, "東京商店本店", 2);
    if (tax)
      add(14, 0, "　10.0%対象", 2);
    add(7, 0, "総合計", 2);
    view->tableManager()->ShowColumns(list.flags, list.second, {true, true, true});
    nuvclient::CNuvTbl2& grid = view->grid();
    grid.put_RowCount(static_cast<int32_t>(rows.size()));
    for (size_t r = 0; r < rows.size(); ++r)
      view->tableManager()->SetRow(static_cast<int32_t>(r), rows[r],
                                   r == 0 ? -1 : rows[r - 1].slipId, list.flags, list.second, 0, 0);
    // Drawn at once: the view's own rows (none) would follow the next events.
    ASSERT_EQ(grid.get_RowCount(), static_cast<int32_t>(rows.size()));
    EXPECT_EQ(grid.GetCellValue(0, "DIFFERENT", 0).ToText(), rows[0].GetLabelText(1, 0, 0));
    Picture(std::string("j6390-rowkinds-") + list.id);
    frames_.back()->widget()->parentWidget()->hide();
  }
}

// The menus are worked by keys: every pop-up and item has a letter of its own, and every item
// is a command the screen registered with the host (no sample item that does nothing).
TEST(J6390Menus, EveryItemIsARegisteredCommandWithAMnemonicOfItsOwn) {
  const ui::MenuResource* menu = j6390::Resources().FindMenu(j6390::kMenuId);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(nuvo_test::ItemsWithoutOwnMnemonic(*menu), std::vector<std::string>{});
  std::vector<std::string> unregistered;
  for (const ui::MenuItem& popup : menu->popups) {
    for (const ui::MenuItem& item : popup.items) {
      const auto commands = j6390::Commands();
      if (std::none_of(commands.begin(), commands.end(),
                       [&](const ui::PluginCommand& c) { return c.id == item.id; }))
        unregistered.push_back(item.text);
    }
  }
  EXPECT_EQ(unregistered, std::vector<std::string>{});
}

}  // namespace

namespace {

// The grid's keys of the list, pressed in-process on the grid (a unit of the screen, not a
// clerk's road): Ctrl+End fetches every batch still to come and lands on the last row, Ctrl+Home
// on the first; Shift+Down selects from where it began, a plain arrow one row again; Ctrl+A
// selects every row.
TEST_F(J6390ScreenTest, UnitTheListKeysReachTheLastRowAndSelectRows) {
  SetBatchSize(3);
  for (int n = 0; n < 4; ++n)
    Register({50,
              sample::kCustomerTokyo,
              20240510 + n,
              0,
              {{sample::kProductTea, 101, 2, 100}, {sample::kProductPen, 101, 1, 50}}});
  j6390::CJ6390View* view = Open("J6390");
  ASSERT_NE(view, nullptr);
  j6390::CJ6390Doc* doc = view->GetDocument();
  nuvclient::CNuvTbl2& grid = view->grid();
  ASSERT_EQ(doc->IsEndReached(), 0) << "batches are still to come";
  grid.SetFocus();
  nuvo_test::ProcessEvents();
  const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    for (int i = 0; i < 5; ++i)
      nuvo_test::ProcessEvents();
  };
  const auto currentRow = [&] {
    int32_t row = -1, area = -1;
    grid.GetCurCell(&row, &area);
    return row;
  };
  const auto selected = [&] {
    int32_t c1 = -1, c2 = -1, first = -1, last = -1;
    grid.GetSelectRange(&c1, &c2, &first, &last);
    return std::pair{first, last};
  };
  press(Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(doc->IsEndReached(), 1);
  const int32_t rows = doc->GetRowCount(view->condition()->displayFlags());
  EXPECT_EQ(grid.get_RowCount(), rows);
  EXPECT_EQ(currentRow(), rows - 1);
  EXPECT_TRUE(grid.widget()->hasFocus() ||
              grid.widget()->isAncestorOf(QApplication::focusWidget()));
  press(Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(currentRow(), 0);
  press(Qt::Key_Down, Qt::ShiftModifier);
  press(Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(currentRow(), 2);
  EXPECT_EQ(selected(), (std::pair{0, 2}));
  EXPECT_EQ(grid.GetSelectCount(), 3);
  press(Qt::Key_Up, Qt::ShiftModifier);
  EXPECT_EQ(selected(), (std::pair{0, 1}));
  press(Qt::Key_Down, Qt::NoModifier);
  EXPECT_EQ(grid.GetSelectCount(), 1);
  press(Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(grid.GetSelectCount(), rows);
  EXPECT_TRUE(TakeBoxes().empty());
}

}  // namespace

namespace {

// In era mode both dates of the period show era years, the end date as the start date.
// A unit test of the period's era display; the screen is closed by its command id.
TEST_F(J6390ScreenTest, BothPeriodDatesFollowTheCompanysEraMode) {
  for (const int16_t mode : {1, 0}) {
    SCOPED_TRACE(mode);
    Execute("UPDATE CompLast SET CompLastDateMode = " + std::to_string(mode));
    j6390::CJ6390View* view = Open("J6390");
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->controlManager(), nullptr);
    const int32_t style = mode == 1 ? 1 : 2;
    EXPECT_EQ(view->controlManager()->startDate().get_DateStyle(), style);
    EXPECT_EQ(view->controlManager()->endDate().get_DateStyle(), style);
    view->SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(j6390::kCmdClose, 0), 0);
    nuvo_test::ProcessEvents();
    TakeBoxes();
  }
}

}  // namespace
