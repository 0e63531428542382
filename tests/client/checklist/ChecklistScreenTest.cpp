// The checklist screens as the client host opens them: the plug-in's exports and templates,
// each program id's screen with its own kind and caption, the slips it lists in both date
// modes, and the client program opening each id headless.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <string>
#include <utility>
#include <vector>

#include "client/checklist/J6361Resources.h"
#include "client/host/HostChildFrame.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/HostContract.h"
#include "tests/client/checklist/ChecklistFixture.h"
#include "tests/support/PluginExports.h"

namespace {

using checklist_test::ChecklistFixture;

// Every Plugin object opens the library at the path the build supplies in NUVO_J6361_PATH. The
// tests check loaded() before they ask it for an export.
class Plugin : public nuvo_test::PluginLibrary {
 public:
  Plugin() : PluginLibrary(NUVO_J6361_PATH) {}
};

class ChecklistScreenTest : public ChecklistFixture {};

TEST_F(ChecklistScreenTest, TheShipmentChecklistRegistersNoStickyNoteCommand) {
  Plugin plugin;
  // dlerror() is streamed only when the assertion fails, and then gives the loader's own reason,
  // such as an unresolved symbol.
  ASSERT_TRUE(plugin.loaded()) << dlerror();
  auto attach = plugin.Export<ui::AttachMenuFn>(ui::kAttachMenuExport);
  auto create = plugin.Export<ui::CreateDocTemplateFn>(ui::kCreateDocTemplateExport);
  ASSERT_NE(attach, nullptr);
  ASSERT_NE(create, nullptr);
  // The comparison below is between whole vectors, so the order of the entries counts as well as
  // each name and number. A command moved in the plug-in's menu registration has to be moved here
  // too.
  const std::vector<std::pair<std::u16string, ui::UINT>> all = {
      {u"ID_FILE_PRINT_SETUP", 57606}, {u"ID_FILE_PRINT_PREVIEW", 32786},
      {u"ID_FILE_PRINT", 32787},       {u"ID_EDIT_COPY", 57634},
      {u"ID_EDIT_PASTE", 57637},       {u"ID_EDIT_SELECTALL", 32772},
      {u"ID_EDIT_MODIFY", 32774},      {u"ID_EDIT_RECALC", 32778},
      {u"ID_EDIT_SIJI", 32777},        {u"ID_PREV_DENP", 32793},
      {u"ID_NEXT_DENP", 32795},        {u"ID_APPROVE", 32782},
      {u"ID_APPROVE_CANCEL", 32791},   {u"ID_REM_FUSEN", 32783},
      {u"ID_SWITCH", 32790},           {u"ID_HELP_OPEN", 32797},
      {u"ID_SET_ARRIVALDATE", 32798}};
  std::vector<std::pair<std::u16string, ui::UINT>> shipment = all;
  // The shipment list is derived from the full one by dropping 32783, the number of ID_REM_FUSEN.
  // The other sixteen keep their order, so a command added above reaches both lists.
  std::erase_if(shipment, [](const auto& c) { return c.second == 32783; });

  const ui::FrameClass& frame = host::kChildFrameClass;
  // Before any template, after the sales and purchase ones: 17; after the shipment one: 16.
  const struct {
    // The rows build on each other, because one loaded plug-in serves the whole loop. X0000
    // expects 16 since P9461 came just before it, and P6361 then brings the count back to 17.
    // Reordering the rows changes what they must expect.
    const char16_t* before;
    size_t count;
  } cases[] = {{nullptr, 17}, {u"J6361", 17}, {u"P9461", 16}, {u"X0000", 16}, {u"P6361", 17}};
  for (const auto& c : cases) {
    // The range constructor narrows five UTF-16 units to chars for the trace. It needs ids of at
    // least five ASCII characters, which holds for every id in the table.
    SCOPED_TRACE(c.before == nullptr ? "none" : std::string(c.before, c.before + 5));
    if (c.before != nullptr)
      create(&frame, c.before, 0);
    // A new registrar for each pass keeps the commands of earlier passes out of the comparison.
    // The export's return value must agree with the number of commands it registered.
    nuvo_test::RecordingRegistrar registrar;
    EXPECT_EQ(attach(&registrar, 0), static_cast<int32_t>(c.count));
    EXPECT_EQ(registrar.commands, c.count == 17 ? all : shipment);
  }
}

TEST_F(ChecklistScreenTest, OneTemplateIsKeptPerProgramIdAndAnotherIdGetsTheSalesOne) {
  Plugin plugin;
  ASSERT_TRUE(plugin.loaded());
  auto create = plugin.Export<ui::CreateDocTemplateFn>(ui::kCreateDocTemplateExport);
  auto client = plugin.Export<ui::CreateClientFn>(ui::kCreateClientExport);
  const ui::FrameClass& frame = host::kChildFrameClass;
  // Purchase is asked for before sales, so a plug-in that falls back to the first template it
  // made, instead of the sales one, fails the unknown-id check below.
  ui::CDocTemplate* purchase = create(&frame, u"P6361", 0);
  ui::CDocTemplate* sales = create(&frame, u"J6361", 0);
  ui::CDocTemplate* shipment = create(&frame, u"P9461", 0);
  ASSERT_NE(sales, nullptr);
  EXPECT_NE(purchase, sales);
  EXPECT_NE(shipment, sales);
  EXPECT_NE(shipment, purchase);
  EXPECT_EQ(create(&frame, u"P6361", 0), purchase);
  EXPECT_EQ(create(&frame, u"j6361", 0), sales) << "the id's case counts";
  EXPECT_EQ(create(&frame, u"X0001", 0), sales);
  // A null frame class gives no template even for a known id, although a sales template already
  // exists by now.
  EXPECT_EQ(create(nullptr, u"J6361", 0), nullptr);
  EXPECT_EQ(client(nullptr, nullptr, 0, nullptr), 1);
}

// What every screen shows of each slip kind: number, dates, input user, note mark, approver and,
// for sales, the arrival date.
TEST_F(ChecklistScreenTest, EachScreenListsTheSlipsOfItsKindInBothDateModes) {
  // Kinds 50, 10 and 30 are the sales, purchase and shipment slips. Each gets a day of its own, so
  // the date cell alone shows which slip a screen has listed.
  const int32_t sales = RegisterSlip(50, 20240515);
  const int32_t purchase = RegisterSlip(10, 20240516);
  const int32_t shipment = RegisterSlip(30, 20240517);
  ASSERT_NE(sales, 0);
  ASSERT_NE(purchase, 0);
  ASSERT_NE(shipment, 0);
  // The sales slip arrived on the 20th and was approved by yamada; the purchase slip has a note.
  Execute(
      "UPDATE NDfh SET NDfhYmd3 = 20240520, NDfhKijun = 1, NDfhCheckDate = 20240516, "
      "NDfhCheckUserID = 'yamada' WHERE NDfhID = ?",
      {com::Variant(sales)});
  // The note is set on the slip's lines in NDf, while the arrival date and approval above are set
  // on its header in NDfh. The mark あり expected in the purchase list therefore comes from the
  // lines.
  Execute("UPDATE NDf SET NDfFusenFlag = 1 WHERE NDfNHedID = ? AND NDfMkbn <> 7",
          {com::Variant(purchase)});
  // All three slips fall within May, so the date range excludes none of them. The single row
  // expected on each screen is then the work of the slip kind.
  for (const char* id : {"J6361", "P6361", "P9461"})
    StoreConditions(id, 20240501, 20240531);

  const struct {
    const char* id;
    int32_t slip;
    const char* caption;
    // Month and day are padded to two columns, hence the blank in "2024/ 5/15". The era form
    // counts Reiwa years from 2019 as 1, so 2024 is 2024 - 2018 = 6, padded the same way.
    const char* western;
    const char* era;
    const char* fusen;
    // The approver is stored as the user id yamada, but the list must show the user's name, 山田. An
    // unapproved slip shows an empty cell.
    const char* approver;
    const char* arrival;
  } cases[] = {
      {"J6361", sales, "売上伝票チェックリスト", "2024/ 5/15", "令和  6/ 5/15", "", "山田",
       "2024/ 5/20"},
      {"P6361", purchase, "仕入伝票チェックリスト", "2024/ 5/16", "令和  6/ 5/16", "あり", "", ""},
      {"P9461", shipment, "出荷伝票チェックリスト", "2024/ 5/17", "令和  6/ 5/17", "", "", ""},
  };
  // Mode 0 expects Western dates and 1 the era form. The setting is stored before the screens are
  // opened anew, so no open screen has to notice the change.
  for (const int16_t mode : {int16_t{0}, int16_t{1}}) {
    Execute("UPDATE CompLast SET CompLastDateMode = ?", {com::Variant(mode)});
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.id) + (mode == 0 ? " Western" : " era"));
      j6361::CJ6361View* view = Open(c.id);
      ASSERT_NE(view, nullptr);
      j6361::CJ6361Doc* doc = view->GetDocument();
      EXPECT_EQ(doc->caption(), c.caption);
      EXPECT_EQ(frames_.back()->GetWindowText(), c.caption);
      // The list is already filled when Open returns: no RunSearch is called here. The row count
      // is asserted because the checks below read row 0.
      ASSERT_EQ(view->grid().get_RowCount(), 1);
      view->grid().Redraw();
      nuvo_test::ProcessEvents();
      EXPECT_EQ(doc->RowSlipId(0), c.slip);
      EXPECT_EQ(Cell(view, "DENPYODATE", 0), mode == 0 ? c.western : c.era);
      EXPECT_EQ(Cell(view, "USER", 0), "山田");
      EXPECT_EQ(Cell(view, "APPUSER", 0), c.approver);
      EXPECT_FALSE(Cell(view, "DENNO", 0).empty());
      EXPECT_FALSE(Cell(view, "INPUTDATE", 0).empty());
      // The arrival date is read on the sales screen only. Its era text can be a literal because
      // just one case carries a date.
      if (doc->program().sales()) {
        EXPECT_EQ(Cell(view, "MITYAKU", 0), mode == 0 ? c.arrival : "令和  6/ 5/20");
      }
      // This goes with the first test, where the shipment checklist registers no ID_REM_FUSEN.
      if (!doc->program().shipment()) {
        EXPECT_EQ(Cell(view, "FUSEN", 0), c.fusen);
      }
      // The row's slip is read for the slip pane.
      EXPECT_EQ(doc->slip().header.NDfhID, c.slip);
      EXPECT_GT(doc->detailCount(), 0);
      // A message box raised while the screen opened or drew counts as a failure, reported with
      // its text.
      for (const std::string& box : TakeBoxes())
        ADD_FAILURE() << box;
      // Fixed sizes give the pictures the same dimensions on every run.
      mainFrame_->widget()->resize(1000, 480);
      frames_.back()->widget()->parentWidget()->setGeometry(0, 0, 980, 460);
      nuvo_test::ProcessEvents();
      Picture(mainFrame_->widget(),
              std::string("list-") + c.id + (mode == 0 ? "" : "-era") + ".png");
      // The screen is closed and its events handled before the next one opens, so screens do not
      // pile up over the six passes.
      frames_.back()->SendMessage(ui::WM_CLOSE);
      nuvo_test::ProcessEvents();
    }
  }
  EXPECT_TRUE(host::CheckBooks(session()).empty());
}

// A unit test of the host contract: each screen answers the host's size question itself.
TEST_F(ChecklistScreenTest, ASalesAndAPurchaseChecklistOpenAtOnceKeepTheirOwnProgram) {
  StoreConditions("J6361", 20240501, 20240531);
  StoreConditions("P6361", 20240501, 20240531);
  // One sales slip against two purchase slips makes the row counts differ, 1 and 2, so a search
  // that used the other screen's kind would show.
  ASSERT_NE(RegisterSlip(50, 20240515), 0);
  ASSERT_NE(RegisterSlip(10, 20240515), 0);
  ASSERT_NE(RegisterSlip(10, 20240516), 0);
  j6361::CJ6361View* sales = Open("J6361");
  j6361::CJ6361View* purchase = Open("P6361");
  ASSERT_NE(sales, nullptr);
  ASSERT_NE(purchase, nullptr);
  EXPECT_EQ(sales->GetDocument()->programId(), u"J6361");
  EXPECT_EQ(purchase->GetDocument()->programId(), u"P6361");
  EXPECT_EQ(sales->GetDocument()->program().slipKind(), 50);
  EXPECT_EQ(purchase->GetDocument()->program().slipKind(), 10);
  EXPECT_EQ(frames_[0]->GetWindowText(), "売上伝票チェックリスト");
  EXPECT_EQ(frames_[1]->GetWindowText(), "仕入伝票チェックリスト");
  EXPECT_NE(sales->GetDocument()->splitter(), purchase->GetDocument()->splitter());
  // Each searches again for its own kind, after the other was opened.
  sales->RunSearch(0);
  purchase->RunSearch(0);
  EXPECT_EQ(sales->grid().get_RowCount(), 1);
  EXPECT_EQ(purchase->grid().get_RowCount(), 2);
  // The host's size question is answered by each with its own width.
  ui::MinMaxInfo salesSize{}, purchaseSize{};
  // The view writes its answer through the pointer in the last argument. Both structures start at
  // zero, so if neither view answered, the strict width comparison below would fail on 0 > 0.
  sales->SendMessage(ui::kMsgPreferredSize, 0, reinterpret_cast<ui::LPARAM>(&salesSize));
  purchase->SendMessage(ui::kMsgPreferredSize, 0, reinterpret_cast<ui::LPARAM>(&purchaseSize));
  EXPECT_GT(salesSize.minTrackSize.x, purchaseSize.minTrackSize.x);
  EXPECT_EQ(salesSize.minTrackSize.y, purchaseSize.minTrackSize.y);
}

TEST_F(ChecklistScreenTest, SiteSetupRegistersTheThreeProgramIdsAndTheClientOpensEach) {
  const std::string folder = std::filesystem::path(NUVO_J6361_PATH).parent_path().string();
  const nuvo_test::HostPrograms programs(home_.path(), NUVO_HOST_PATH, NUVO_CLIENT_PATH);
  // One library file serves all three ids. The helper returns a text, and an empty one means that
  // every step succeeded.
  EXPECT_EQ(programs.SetUpAndOpenEach(folder, "libJ6361.so", {"J6361", "P6361", "P9461"}), "");
}

// The menus are worked by keys: every pop-up and item has a letter of its own.
TEST(J6361Menus, EveryMenuAndItemHasAMnemonicOfItsOwn) {
  const ui::MenuResource* menu = j6361::Resources().FindMenu(j6361::kMenuId);
  ASSERT_NE(menu, nullptr);
  // The helper returns the offending entries instead of a flag, so a failure prints which ones
  // they are.
  EXPECT_EQ(nuvo_test::ItemsWithoutOwnMnemonic(*menu), std::vector<std::string>{});
}

}  // namespace
