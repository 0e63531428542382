// The detail list plug-in as the client host reaches it: its commands, one template per program
// id, the screens of two ids open at once each keeping its own, and the list grid's table manager
// with the company's expansion items (captions, number formats, names cut), pictured.
#include <gtest/gtest.h>

#include <QWidget>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "client/detaillist/J6390View.h"
#include "client/detaillist/TblManager.h"
#include "client/host/HostChildFrame.h"
#include "client/host/HostMainFrame.h"
#include "client/host/LoginUser.h"
#include "host/ScreenSetup.h"
#include "platform/ui/MdiFrame.h"
#include "platform/ui/controls/GridLayout.h"
#include "tests/client/detaillist/DetailListSite.h"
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
    EXPECT_EQ(grid.GetCellValue(1, std::string("H_") + e.cell, 0).ToText(), e.caption);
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
  EXPECT_EQ(view->grid().GetCellValue(1, "H_UITEM1", 0).ToText(), "");
  EXPECT_EQ(j6390::CTblManager::NumberFormat(-1), 0x208000);
}

}  // namespace
