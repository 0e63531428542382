// The order screen as the client host opens it: the plug-in's exports, its two templates, the
// mode each document takes, the masters it cannot start without, the record lock it gives back
// and the slip-origin test.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "client/common/Utility.h"
#include "client/host/HostChildFrame.h"
#include "client/order/J5240Doc.h"
#include "client/order/J5240Resources.h"
#include "client/order/J5240View.h"
#include "client/order/TaxTables.h"
#include "client/slipkit/RecordLocks.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/components/interfaces/ScreenInterfaces.h"
#include "platform/components/interfaces/TaxRateListInterfaces.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/HostContract.h"
#include "platform/win/Registry.h"
#include "server/order/NJucRegistResults.h"
#include "tests/client/order/OrderFormFixture.h"
#include "tests/support/PluginExports.h"

namespace {

using nuvo_test::ProcessEvents;

using nuvo_test::RecordingRegistrar;

// The plug-in's exports, reached as the host reaches them.
class Plugin : public nuvo_test::PluginLibrary {
 public:
  // The library path comes from the build as a macro, so a test loads the module just built;
  // loaded() has to be checked before an export is looked up.
  Plugin() : PluginLibrary(NUVO_J5240_PATH) {}
};

// Adds nothing of its own: opening screens, the recorded message boxes in answers, the frames and
// the main frame all come from the fixture it derives from.
class J5240ScreenTest : public order_test::OrderFormFixture {};

TEST_F(J5240ScreenTest, RegistersTheTwentyEightCommandsInTheirOrder) {
  Plugin plugin;
  // dlerror() gives the loader's reason, such as an unresolved symbol, which a bare false would
  // hide.
  ASSERT_TRUE(plugin.loaded()) << dlerror();
  auto attach = plugin.Export<ui::AttachMenuFn>(ui::kAttachMenuExport);
  ASSERT_NE(attach, nullptr);
  RecordingRegistrar registrar;
  // The export returns how many commands it registered, which has to agree with the 28 entries of
  // the list below.
  EXPECT_EQ(attach(&registrar, 0), 28);
  const std::vector<std::pair<std::u16string, ui::UINT>> expected = {
      {u"ID_FILE_REGIST", 32771},      {u"ID_FILE_CLOSE", 57602},   {u"ID_FILE_PRINT", 32798},
      {u"ID_FILE_PRINT_SETUP", 57606}, {u"ID_EDIT_COPY", 57634},    {u"ID_EDIT_SELECTALL", 32773},
      {u"ID_EDIT_PASTE", 57637},       {u"ID_EDIT_REFRESH", 32772}, {u"ID_EDIT_INSERT", 32774},
      {u"ID_EDIT_DEL", 32775},         {u"ID_OPEN_REF", 32778},     {u"ID_EDIT_DEFAULT", 32776},
      {u"ID_EDIT_INPCFG", 32777},      {u"ID_PREV_DENP", 32780},    {u"ID_NEXT_DENP", 32781},
      {u"ID_DEL_DENP", 32784},         {u"ID_FIND_DENP", 32779},    {u"ID_COPY_DENP", 32785},
      {u"ID_REM_FUSEN", 32783},        {u"ID_INPUT_ITEM", 32786},   {u"ID_INPUT_SETHIN", 32787},
      {u"ID_DISP_ZAIKO", 32788},       {u"ID_CALC_BAIKA", 32791},   {u"ID_ZEN_BAIKA", 32790},
      {u"ID_CALC_NEBIKI", 32789},      {u"ID_HAKKO_HAC", 32796},    {u"ID_ZEN_STAN", 32797},
      {u"ID_HELP_OPEN", 32793}};
  // Vectors compare element by element, so a command registered in another place fails even with
  // its name and number unchanged. The numbers do not ascend, so the order cannot be worked out
  // from them.
  EXPECT_EQ(registrar.commands, expected);
  // Without a registrar nothing can be registered, and the count returned is 0.
  EXPECT_EQ(attach(nullptr, 0), 0);
}

// An unknown id makes no template of its own: it is handed the cached purchase-order template, not
// null.
TEST_F(J5240ScreenTest, OneTemplateIsCachedPerProgramIdAndOtherIdsMakeNone) {
  Plugin plugin;
  ASSERT_TRUE(plugin.loaded());
  auto create = plugin.Export<ui::CreateDocTemplateFn>(ui::kCreateDocTemplateExport);
  auto client = plugin.Export<ui::CreateClientFn>(ui::kCreateClientExport);
  ASSERT_NE(create, nullptr);
  // The same frame class goes into each successful call, so the program id alone decides which
  // template comes back.
  const ui::FrameClass& frame = host::kChildFrameClass;
  ui::CDocTemplate* orderReceived = create(&frame, u"J5240", 0);
  ASSERT_NE(orderReceived, nullptr);
  // The pointers are compared: a second template of equal content would fail here.
  EXPECT_EQ(create(&frame, u"J5240", 0), orderReceived);
  ui::CDocTemplate* purchaseOrder = create(&frame, u"P5240", 0);
  ASSERT_NE(purchaseOrder, nullptr);
  EXPECT_NE(purchaseOrder, orderReceived);
  EXPECT_EQ(create(&frame, u"P5240", 0), purchaseOrder);
  // Another id gives the purchase-order template, case counting.
  EXPECT_EQ(create(&frame, u"X0001", 0), purchaseOrder);
  EXPECT_EQ(create(&frame, u"j5240", 0), purchaseOrder);
  // The J5240 template is already cached by now, so a null result shows that a missing frame class
  // is refused even for a known id.
  EXPECT_EQ(create(nullptr, u"J5240", 0), nullptr);
  EXPECT_EQ(client(nullptr, nullptr, 0, nullptr), 0);
}

// Both screens stay open together, so a mode, caption or queue kept in common by the two documents
// would show up as a wrong value in one of them.
TEST_F(J5240ScreenTest, EachProgramIdOpensItsModeWithAQueueOfItsOwn) {
  j5240::CJ5240View* orderView = Open("J5240");
  j5240::CJ5240View* purchaseView = Open("P5240");
  ASSERT_NE(orderView, nullptr);
  ASSERT_NE(purchaseView, nullptr);
  j5240::CJ5240Doc* order = orderView->GetDocument();
  j5240::CJ5240Doc* purchase = purchaseView->GetDocument();
  ASSERT_NE(order, nullptr);
  ASSERT_NE(purchase, nullptr);
  // A box raised while opening is reported with its text, without stopping the checks that follow.
  for (const auto& box : answers.boxes)
    ADD_FAILURE() << box.text;

  EXPECT_EQ(order->screenId(), u"J5240");
  EXPECT_EQ(order->IsOrderReceivedMode(), 1);
  EXPECT_EQ(order->slipKind(), 80);
  EXPECT_EQ(order->caption(), "受注伝票");
  // frames_ follows the order of the Open calls above: index 0 is the order received, index 1 the
  // purchase order.
  EXPECT_EQ(frames_[0]->GetWindowText(), "受注伝票");
  EXPECT_EQ(purchase->screenId(), u"P5240");
  EXPECT_EQ(purchase->IsOrderReceivedMode(), 0);
  EXPECT_EQ(purchase->slipKind(), 85);
  EXPECT_EQ(purchase->caption(), "発注伝票");
  EXPECT_EQ(frames_[1]->GetWindowText(), "発注伝票");
  EXPECT_EQ(purchase->GetChecklistTitle(false), "発注伝票チェックリスト");
  EXPECT_EQ(order->GetChecklistTitle(false), "受注伝票チェックリスト");
  // With true the title is the plain slip caption; with false the checklist word is added to it.
  EXPECT_EQ(order->GetChecklistTitle(true), "受注伝票");

  // A new slip of the mode: the kinds, the clerk and the program id, nothing to ask about.
  for (j5240::CJ5240Doc* doc : {order, purchase}) {
    SCOPED_TRACE(doc->caption());
    const j5240::OrderSlipBlock& block = doc->working();
    EXPECT_EQ(block.header.NJuchDkbn, doc->slipKind());
    EXPECT_EQ(block.header.NJuchInputUserID.Utf8(), "yamada");
    EXPECT_EQ(block.header.NJuchProgramClass.view(), doc->screenId());
    EXPECT_EQ(block.lines[199].NJucdDkbn, doc->slipKind());
    // Kind 7 marks a tax line, and a new slip has it set before any tax is worked out.
    EXPECT_EQ(block.taxLines[9].NJucdMkbn, 7);
    EXPECT_EQ(doc->IsModified(), 0);
    EXPECT_EQ(doc->editState(), 0);
    // The company's tax-rate code list and the server's tax rates are read at the start.
    EXPECT_GT(doc->GetTaxRateCount(), 0);
    EXPECT_GT(doc->tax().count(), 0);
  }
  // Two documents never share a queue.
  EXPECT_NE(&order->queue(), &purchase->queue());

  // The picture of both screens, for a person to look at.
  mainFrame_->widget()->resize(1000, 400);
  // Side by side: the frames start at x = 0 and x = 490 and are 480 wide, so the second ends at
  // 970, inside the main frame's 1000. The geometry is set on each frame widget's parent.
  for (size_t i = 0; i < frames_.size(); ++i)
    frames_[i]->widget()->parentWidget()->setGeometry(static_cast<int>(i) * 490, 0, 480, 200);
  // Lets the pending resize and layout events run, so the picture shows the new sizes.
  ProcessEvents();
  // QPixmap::save does not create folders and returns false when the target folder is missing.
  std::filesystem::create_directories(NUVO_TEST_OUTPUT_DIR);
  const std::string png = std::string(NUVO_TEST_OUTPUT_DIR) + "/j5240-modes.png";
  EXPECT_TRUE(mainFrame_->widget()->grab().save(QString::fromStdString(png)));
}

TEST_F(J5240ScreenTest, AScreenWithoutItsTaxRateCodeListStillOpens) {
  {
    // The override lasts for this block only. The document opened after the block reads the list
    // normally, which shows that the failure is not remembered.
    com::ClassOverride failing(components::kClsidTaxRateList,
                               [](const com::IID&, void**) { return com::E_FAIL; });
    j5240::CJ5240Doc* doc = OpenDocument("J5240");
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetTaxRateCount(), 0);
  }
  // The missing list is passed over silently: the count is 0 and the clerk sees no box.
  EXPECT_TRUE(answers.boxes.empty());
  j5240::CJ5240Doc* doc = OpenDocument("P5240");
  ASSERT_NE(doc, nullptr);
  // Compared with the stored count, not a fixed number, so a change in the sample tax rates does
  // not break the test.
  EXPECT_EQ(doc->GetTaxRateCount(), static_cast<int>(Count("TaxRate")));
}

TEST_F(J5240ScreenTest, AComErrorIsShownWithItsDescriptionOverTheScreen) {
  j5240::CJ5240View* view = Open("P5240");
  ASSERT_NE(view, nullptr);
  j5240::CJ5240Doc* doc = view->GetDocument();
  // An error that carries a description is shown in those words; the next one has none and falls
  // back to the general text for its code.
  doc->ShowComError(com::ComError(nuvnjucregist::NJUCREG_E_PRG_LOCK, "他の端末で処理中です。"));
  doc->ShowComError(com::ComError(com::E_FAIL));
  ASSERT_EQ(answers.boxes.size(), 2u);
  EXPECT_EQ(answers.boxes[0].text, "他の端末で処理中です。");
  EXPECT_EQ(answers.boxes[0].caption, "発注伝票");
  EXPECT_EQ(answers.boxes[0].owner, view->GetSafeHwnd());
  // The type also holds other flags such as the buttons, so the icon bits are masked out before
  // comparing.
  EXPECT_EQ(answers.boxes[0].type & ui::MB_ICONMASK, ui::MB_ICONEXCLAMATION);
  EXPECT_EQ(answers.boxes[1].text, com::ComError::DescribeHResult(com::E_FAIL));
  // A closing screen's boxes have no owner.
  answers.boxes.clear();
  // Closing must raise no box of its own. The document and view pointers are not used after this
  // call.
  doc->OnCloseDocument();
  ProcessEvents();
  EXPECT_TRUE(answers.boxes.empty());
}

TEST_F(J5240ScreenTest, AScreenWhoseMasterReadersCannotBeMadeDoesNotOpen) {
  {
    // Makes the creation of every master reader fail, which a screen cannot open without, unlike
    // the tax-rate code list above.
    com::ClassOverride failing(components::kClsidMasterReader,
                               [](const com::IID&, void**) { return com::E_FAIL; });
    EXPECT_EQ(mainFrame_->OpenScreen("J5240"), nullptr);
    ProcessEvents();
  }
  ASSERT_EQ(answers.boxes.size(), 2u);
  EXPECT_EQ(answers.boxes[0].text, nuvclient::CUtility::LoadMessageText(386));
  EXPECT_EQ(answers.boxes[0].caption, "受注伝票");
  EXPECT_EQ(answers.boxes[0].type & ui::MB_ICONMASK, ui::MB_ICONEXCLAMATION);
  // The refused screen must not stay behind in the main frame's list.
  EXPECT_TRUE(mainFrame_->screens().empty());
  // Emptied so that the last check sees the boxes of the second opening alone.
  answers.boxes.clear();
  EXPECT_NE(Open("J5240"), nullptr);
  EXPECT_TRUE(answers.boxes.empty());
}

TEST_F(J5240ScreenTest, TheHeldRecordLockIsGivenBackWhenTheDocumentGoes) {
  // The same program on another terminal, used to ask whether the record is free.
  const slipkit::RecordLocks otherScreen("J5240", "PC2");
  // Two ways for a document to go: closed and then destroyed, or destroyed without being closed.
  // Either must free the record.
  for (const bool closes : {true, false}) {
    SCOPED_TRACE(closes ? "closed" : "destroyed");
    // The document is built directly, not through a template, so the program id is set by hand
    // before it is constructed.
    j5240::SetCurrentProgramId(u"J5240");
    auto doc = std::make_unique<j5240::CJ5240Doc>();
    ASSERT_TRUE(doc->OnNewDocument());
    const slipkit::LockAnswer held = slipkit::RecordLocks("J5240", "PC1").Lock("NJuch", 42);
    ASSERT_TRUE(held.locked);
    // The document is given just the lock's number. The RecordLocks object that took the lock was
    // a temporary and is already gone, yet the next line still finds the record locked.
    doc->HoldRecordLock(held.number);
    EXPECT_FALSE(otherScreen.Lock("NJuch", 42).locked);
    if (closes)
      doc->OnCloseDocument();
    doc.reset();
    const slipkit::LockAnswer after = otherScreen.Lock("NJuch", 42);
    EXPECT_TRUE(after.locked);
    // Without this the second pass could not lock record 42 for PC1 and would stop at its ASSERT.
    otherScreen.Unlock(after.number);
  }
  EXPECT_TRUE(answers.boxes.empty());
}

TEST_F(J5240ScreenTest, TheSlipsOriginIsTheModesOwnScreens) {
  j5240::CJ5240Doc* order = OpenDocument("J5240");
  j5240::CJ5240Doc* purchase = OpenDocument("P5240");
  ASSERT_NE(order, nullptr);
  ASSERT_NE(purchase, nullptr);
  const struct {
    const char16_t* programClass;
    int order;
    int purchase;
  } cases[] = {{u"JX500", 1, 0}, {u"J9460", 1, 0}, {u"PX500", 0, 1}, {u"J6360", 1, 0},
               {u"P5270", 0, 1}, {u"X1234", 0, 0}, {u"", 0, 0}};
  // Both documents get the same class, and each answers for its own mode: P5270 gives 0 for the
  // order and 1 for the purchase, while X1234 and an empty class belong to neither.
  for (const auto& c : cases) {
    SCOPED_TRACE(com::text::FromUtf16(c.programClass));
    order->working().header.NJuchProgramClass = c.programClass;
    purchase->working().header.NJuchProgramClass = c.programClass;
    EXPECT_EQ(order->IsOwnScreenSlip(), c.order);
    EXPECT_EQ(purchase->IsOwnScreenSlip(), c.purchase);
  }
  // A class the site assigns to one of the screens counts as that screen's.
  win::Registry::SetDword(win::RegistryRoot::LocalMachine, "SOFTWARE\\Nuv\\NUVO\\CLIENT\\X1234",
                          "P6360", 0);
  // X1234 gave 0 in both modes in the loop, so the 1 below comes from the registry entry. The
  // entry's name, P6360, decides the mode; its value of 0 is enough.
  purchase->working().header.NJuchProgramClass = u"X1234";
  order->working().header.NJuchProgramClass = u"X1234";
  EXPECT_EQ(purchase->IsOwnScreenSlip(), 1);
  EXPECT_EQ(order->IsOwnScreenSlip(), 0);
}

TEST_F(J5240ScreenTest, SiteSetupRegistersBothProgramIdsAndTheClientOpensEach) {
  // The build's module folder, as an installation's folder holds the modules and libraries.
  const std::string folder = std::filesystem::path(NUVO_J5240_PATH).parent_path().string();
  // Runs the real host and client programs as separate processes on the test's own home folder, so
  // the setup has to reach the client through what is stored there.
  const nuvo_test::HostPrograms programs(home_.path(), NUVO_HOST_PATH, NUVO_CLIENT_PATH);
  const auto [setUp, setUpOutput] = programs.SetUp(folder);
  ASSERT_EQ(setUp, 0) << setUpOutput;
  // One library serves both program ids, so the setup output is searched for a single file name.
  EXPECT_NE(setUpOutput.find("libJ5240.so"), std::string::npos) << setUpOutput;
  const auto [listed, listOutput] = programs.Client("--list");
  for (const char* id : {"J5240", "P5240"}) {
    SCOPED_TRACE(id);
    EXPECT_NE(listOutput.find(id), std::string::npos) << listOutput;
    // The exit option ends the client once the screen is open; otherwise the process would wait
    // for a user. Both the exit code and the printed line are checked.
    const auto [opened, openOutput] =
        programs.Client(std::string("--open ") + id + " --exit-after-open");
    EXPECT_EQ(opened, 0) << openOutput;
    EXPECT_NE(openOutput.find(std::string("opened ") + id), std::string::npos) << openOutput;
  }
}

// The menus are worked by keys: every pop-up and item has a letter of its own.
TEST(J5240Menus, EveryMenuAndItemHasAMnemonicOfItsOwn) {
  const ui::MenuResource* menu = j5240::Resources().FindMenu(j5240::kMenuId);
  ASSERT_NE(menu, nullptr);
  // Compared with an empty list, not by size, so a failure prints the menu items concerned.
  EXPECT_EQ(nuvo_test::ItemsWithoutOwnMnemonic(*menu), std::vector<std::string>{});
}

}  // namespace
