// The shipment screen as the client host opens it: the plug-in's exports and its one template,
// what the document loads when the screen opens and how each load's failure is shown while the
// screen opens all the same, the master access it cannot start without, and the client program
// opening it by program id.
#include <gtest/gtest.h>

#include <QTest>

#include <dlfcn.h>

#include <QApplication>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "client/common/Utility.h"
#include "client/host/HostChildFrame.h"
#include "client/shipment/J9460Resources.h"
#include "client/shipment/TaxRates.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/SalesScreenInterfaces.h"
#include "platform/components/interfaces/ScreenInterfaces.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/HostContract.h"
#include "platform/win/Profile.h"
#include "server/sales/NDfRegistWrapInterface.h"
#include "tests/client/shipment/ShipmentFormFixture.h"
#include "tests/support/ModalSteps.h"
#include "tests/support/PluginExports.h"

namespace {

using nuvo_test::ProcessEvents;
using nuvo_test::RecordingRegistrar;

class Plugin : public nuvo_test::PluginLibrary {
 public:
  // The library path is fixed at build time by NUVO_J9460_PATH. A test has to assert loaded()
  // before it asks for an export, since a lookup needs the library in memory.
  Plugin() : PluginLibrary(NUVO_J9460_PATH) {}
};

class J9460ScreenTest : public shipment_test::ShipmentFormFixture {};

TEST_F(J9460ScreenTest, RegistersTheTwentyEightCommandsInTheirOrder) {
  // The plug-in is loaded directly here, without the client host, and a recording registrar takes
  // the host's place, so the table is seen exactly as attach hands it over.
  Plugin plugin;
  ASSERT_TRUE(plugin.loaded()) << dlerror();
  auto attach = plugin.Export<ui::AttachMenuFn>(ui::kAttachMenuExport);
  ASSERT_NE(attach, nullptr);
  RecordingRegistrar registrar;
  // The return value is checked apart from the recorded list: a count that disagrees with the
  // calls made on the registrar fails even when the list itself is right.
  EXPECT_EQ(attach(&registrar, 0), 28);
  // Name, id and position are all compared. The ids do not rise steadily (32779, 57606, 32818 at
  // the start), so sorting the table by id would fail here. A new command needs its entry at the
  // same place here and a new count above.
  const std::vector<std::pair<std::u16string, ui::UINT>> expected = {
      {u"ID_FILE_REGIST", 32779},    {u"ID_FILE_PRINT_SETUP", 57606}, {u"ID_FILE_PRINT", 32818},
      {u"ID_FILE_CLOSE", 32802},     {u"ID_EDIT_REFRESH", 32803},     {u"ID_EDIT_COPY", 32804},
      {u"ID_EDIT_SELECTALL", 32805}, {u"ID_EDIT_PASTE", 32806},       {u"ID_EDIT_INSERT", 32808},
      {u"ID_EDIT_DEL", 32809},       {u"ID_EDIT_DEFAULT", 32810},     {u"ID_EDIT_INPCFG", 32784},
      {u"ID_OPEN_REF", 32811},       {u"ID_FIND_DENP", 32786},        {u"ID_PREV_DENP", 32813},
      {u"ID_NEXT_DENP", 32814},      {u"ID_REM_FUSEN", 32815},        {u"ID_DEL_DENP", 32790},
      {u"ID_COPY_DENP", 32791},      {u"ID_INPUT_ITEM", 32792},       {u"ID_INPUT_SETHIN", 32793},
      {u"ID_HAKKO_SYK", 32794},      {u"ID_ZEN_COPY", 32795},         {u"ID_DISP_ZAIKO", 32796},
      {u"ID_CALC_BAIKA", 32797},     {u"ID_CALC_NEBIKI", 32798},      {u"ID_ZEN_BAIKA", 32799},
      {u"ID_HELP_OPEN", 32801}};
  EXPECT_EQ(registrar.commands, expected);
}

TEST_F(J9460ScreenTest, OneTemplateServesEveryProgramIdAndTheMenuHoldsTheCommands) {
  Plugin plugin;
  ASSERT_TRUE(plugin.loaded());
  auto create = plugin.Export<ui::CreateDocTemplateFn>(ui::kCreateDocTemplateExport);
  auto client = plugin.Export<ui::CreateClientFn>(ui::kCreateClientExport);
  ASSERT_NE(create, nullptr);
  ASSERT_NE(client, nullptr);
  const ui::FrameClass& frame = host::kChildFrameClass;
  ui::CDocTemplate* first = create(&frame, u"J9460", 0);
  ASSERT_NE(first, nullptr);
  // The same pointer must come back for another program id, and even for an unknown id with a null
  // frame class: the template is made once and the later arguments do not lead to a second one.
  EXPECT_EQ(create(&frame, u"J9461", 0), first);
  EXPECT_EQ(create(nullptr, u"X0001", 0), first);
  // The client export has to exist, but answers 0 when called with nothing.
  EXPECT_EQ(client(nullptr, nullptr, 0, nullptr), 0);

  // Menu 6: the four pop-ups, the 28 commands in the table's order.
  const ui::MenuResource* menu = j9460::Resources().FindMenu(j9460::kMenuId);
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->popups.size(), 4u);
  // The items of all pop-ups are joined into one list in menu order, so a command added to the
  // table needs its menu item at the same place in that sequence.
  std::vector<std::string> popups;
  std::vector<ui::UINT> ids;
  for (const ui::MenuItem& popup : menu->popups) {
    popups.push_back(popup.text);
    for (const ui::MenuItem& item : popup.items)
      ids.push_back(item.id);
  }
  EXPECT_EQ(popups,
            (std::vector<std::string>{"ファイル(&F)", "編集(&E)", "操作(&O)", "ヘルプ(&H)"}));
  // The expected ids come from the command table itself, not from a second list, so this test
  // needs no change when table and menu are extended together.
  std::vector<ui::UINT> expected;
  for (const ui::PluginCommand& command : j9460::Commands())
    expected.push_back(command.id);
  EXPECT_EQ(ids, expected);
}

TEST_F(J9460ScreenTest, OpensOnANewSlipWithTheSampleCompanysSettings) {
  // The classes go in as 3, 1, 2 on purpose: only a load that places them by code gives 案件 at
  // index 0, 部署別 at 1 and ｺｳｼﾞ at 2.
  Execute(
      "INSERT INTO PjClass (PjClassCode, PjClassShortName, PjClassCodeLen, PjClassFillZero) "
      "VALUES ('3', 'ｺｳｼﾞ', 6, 0), ('1', '案件', 8, 1), ('2', '部署別', 4, 0)");
  // The first name is stored with trailing blanks and is expected back without them. Item 11 lands
  // at index 0 and item 22 at index 4; index 1 has no row and stays empty.
  Execute(
      "INSERT INTO HanExpItem (HanExpItemSkbn, HanExpItemName, HanExpItemKeta, "
      "HanExpItemOutput) VALUES (11, '重量  ', 2, 0), (22, '容積', 0, 0), (31, '仕入', 0, 0)");
  j9460::CJ9460View* view = Open();
  ASSERT_NE(view, nullptr);
  j9460::CJ9460Doc* doc = view->GetDocument();
  ASSERT_NE(doc, nullptr);
  // A clean opening shows no message; any box that did appear is reported with its text, which
  // tells which load went wrong.
  for (const std::string& box : TakeBoxes())
    ADD_FAILURE() << box;
  EXPECT_EQ(frames_[0]->GetWindowText(), "販売出荷伝票");

  const j9460::ShipmentSlipBlock& block = doc->Slip();
  EXPECT_EQ(block.header.NSykhDkbn, 25);
  EXPECT_EQ(block.header.NSykhInputUserID.Utf8(), "yamada");
  EXPECT_EQ(block.header.NSykhProgramClass.Utf8(), "J9460");
  // Index 199 is the last of the slip's 200 lines and 19 the last of the twenty tax places, so the
  // starting values must run through to the end of both arrays.
  EXPECT_EQ(block.lines[199].NSykdDkbn, 25);
  EXPECT_EQ(block.taxLines[19].NSykdMkbn, 7);
  // Opening has already filled the header, the lines and the tax lines, yet none of it may count
  // as input: otherwise closing an untouched slip would bring up the close question.
  EXPECT_FALSE(doc->IsModified());

  // The host lists no closed stock period: the date is not asked for.
  EXPECT_EQ(doc->loads().stockCarryOverDate(), -1);
  // The classes by code, each from the company's start dates (all the company's first day).
  const auto& classes = doc->loads().projectClasses();
  EXPECT_EQ(classes[0].ShortName.Utf8(), "案件");
  EXPECT_EQ(classes[0].CodeLen, 8);
  EXPECT_EQ(classes[0].FillZero, 1);
  EXPECT_EQ(classes[1].ShortName.Utf8(), "部署別");
  EXPECT_EQ(classes[2].ShortName.Utf8(), "ｺｳｼﾞ");
  for (const auto& c : classes) {
    EXPECT_EQ(c.StartDate, 20190401);
    EXPECT_EQ(c.CheckStart, 1);
  }
  // yamada may see gross profit (area 0) and use sticky notes (right 12 is 3).
  EXPECT_EQ(doc->loads().grossProfitRight(), 1);
  EXPECT_EQ(doc->loads().areaId(), 0);
  EXPECT_TRUE(view->stickyNoteRight());
  // The sample's table: 5 %, 8 %, and 10 % with the reduced 8 %.
  EXPECT_EQ(doc->taxRates().count(), 3);
  // These are not the three periods one for one: 5 % is not offered, while the 10 % period gives
  // two entries, its ordinary rate and the reduced 8 % marked with ※.
  EXPECT_EQ(view->taxRateTexts(), (std::vector<std::string>{"   8%", "  10%", "   8%※"}));
  // Periods count from 0, so 2 is the third one, with 10 % and its reduced rate.
  EXPECT_EQ(doc->taxRates().currentTaxPeriod(), 2);
  // The tax lines hold the rate as a fraction, 0.1 for 10 %. Place 1 here matches the second text
  // of the list above.
  EXPECT_EQ(block.taxLines[1].NSykdTaxRate, com::Currency::Text("0.1"));
  EXPECT_EQ(block.taxLines[1].NSykdTaxCodeKbn, 2);
  const auto& names = doc->loads().expansionItemNames();
  EXPECT_EQ(names[0], u"重量");
  EXPECT_EQ(names[4], u"容積");
  EXPECT_EQ(names[1], u"");

  mainFrame_->widget()->resize(800, 300);
  ProcessEvents();
  std::filesystem::create_directories(NUVO_TEST_OUTPUT_DIR);
  EXPECT_TRUE(mainFrame_->widget()->grab().save(
      QString::fromStdString(std::string(NUVO_TEST_OUTPUT_DIR) + "/j9460-open.png")));
}

TEST_F(J9460ScreenTest, EachLoadThatFailsIsShownAndTheScreenStillOpens) {
  const struct {
    const char* load;
    com::CLSID clsid;
  } cases[] = {
      {"project classes", components::kClsidProjectClassList},
      {"gross-profit right", components::kClsidUserMaster},
      {"sticky-note right", components::kClsidUserIdentityLookup},
      {"tax rates", nuvndfregist::kClsidNUVONDfRegistWrap},
      {"expansion item names", components::kClsidExpansionItems},
  };
  // Each round breaks one load and opens a further screen in the same main frame; the earlier
  // screens stay open, which the final count relies on.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.load);
    {
      // The override lives only in this inner block, so the class can be made again in the next
      // round and a single load fails for each screen.
      com::ClassOverride failing(c.clsid, [](const com::IID&, void**) { return com::E_FAIL; });
      j9460::CJ9460View* view = Open();
      ASSERT_NE(view, nullptr);
    }
    // Exactly one box means that the failing load reports once and the loads after it still run
    // without a message of their own.
    ASSERT_EQ(answers.boxes.size(), 1u);
    EXPECT_EQ(answers.boxes[0].text, com::ComError::DescribeHResult(com::E_FAIL));
    EXPECT_EQ(answers.boxes[0].caption, "販売出荷伝票");
    EXPECT_EQ(answers.boxes[0].type & ui::MB_ICONMASK, ui::MB_ICONEXCLAMATION);
    // Without this the next round would count the box of this one as well.
    answers.boxes.clear();
  }
  // Five cases, five open screens: no failure kept its screen from opening.
  EXPECT_EQ(mainFrame_->screens().size(), std::size(cases));
}

TEST_F(J9460ScreenTest, OwnSlipsOnlyIsTheClerksOwnSetting) {
  j9460::CJ9460Doc* doc = OpenDocument();
  ASSERT_NE(doc, nullptr);
  EXPECT_FALSE(doc->ownSlipsOnly());
  win::WritePrivateProfileString("NInpConfig", "NUser_inp", "1", "NUVO.CFG");
  // A fresh document is opened after the profile is written, so the check does not depend on the
  // first one noticing the change.
  doc = OpenDocument();
  ASSERT_NE(doc, nullptr);
  EXPECT_TRUE(doc->ownSlipsOnly());
}

TEST_F(J9460ScreenTest, TheStockCarryOverDateIsTheLatestCarriedOver) {
  // Both rows are for the same product and differ only in the date, so the later one, 20240430,
  // has to win over 20240331.
  Execute(
      "INSERT INTO NZkur (NZkurDkbn, NZkurNSmsmOldID, NZkurNEmsSoOldID, NZkurDate, NZkurKuri) "
      "VALUES (1, 1, 101, 20240331, 0), (1, 1, 101, 20240430, 0)");
  j9460::CJ9460Doc* doc = OpenDocument();
  ASSERT_NE(doc, nullptr);
  // Opening leaves -1 here, the mark of a date that was not asked for. A plain 0 is put in so that
  // the load called next starts from a known value.
  doc->loads().SetStockCarryOverDate(0);
  EXPECT_TRUE(doc->loads().LoadStockCarryOverDate());
  EXPECT_EQ(doc->loads().stockCarryOverDate(), 20240430);
  {
    com::ClassOverride failing(components::kClsidStockClosing,
                               [](const com::IID&, void**) { return com::E_FAIL; });
    // The date from the successful load is wiped first; the 0 expected below then shows that a
    // failed load writes nothing into it.
    doc->loads().SetStockCarryOverDate(0);
    EXPECT_FALSE(doc->loads().LoadStockCarryOverDate());
    EXPECT_EQ(doc->loads().stockCarryOverDate(), 0);
  }
  // The whole list is compared: one box from the failing load and none from the one that
  // succeeded.
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{com::ComError::DescribeHResult(com::E_FAIL)});
}

TEST_F(J9460ScreenTest, AScreenWhoseMastersCannotBeMadeDoesNotOpen) {
  {
    com::ClassOverride failing(components::kClsidMasterReader,
                               [](const com::IID&, void**) { return com::E_FAIL; });
    // Unlike the loads that are merely reported, this failure gives no screen at all, and the main
    // frame must not keep a half-opened one either.
    EXPECT_EQ(mainFrame_->OpenScreen("J9460"), nullptr);
    ProcessEvents();
  }
  ASSERT_FALSE(answers.boxes.empty());
  // Only the first box is compared, as it names the cause; the test leaves open whether others
  // follow.
  EXPECT_EQ(answers.boxes[0].text, nuvclient::CUtility::LoadMessageText(386));
  EXPECT_EQ(answers.boxes[0].caption, "販売出荷伝票");
  EXPECT_TRUE(mainFrame_->screens().empty());
  // The second attempt below also reads box 0, so the boxes of the first must be gone.
  answers.boxes.clear();
  {
    // No term of the company: 469.
    Execute("DELETE FROM CompTerm");
    // The override has ended by now, so the master reader can be made again and the missing term
    // is the only cause left.
    EXPECT_EQ(mainFrame_->OpenScreen("J9460"), nullptr);
    ProcessEvents();
  }
  ASSERT_FALSE(answers.boxes.empty());
  EXPECT_EQ(answers.boxes[0].text, nuvclient::CUtility::LoadMessageText(469));
}

TEST_F(J9460ScreenTest, ATaxRateTableBeyondTheScreensPlacesStopsTheStart) {
  // 21 periods: one more than the screen holds.
  Execute("DELETE FROM NTaxRate");
  // Each period starts one year after the one before: n = 0 gives 19900101 and n = 20 gives
  // 20100101. The rates run from 100 to 120, so no two rows are alike.
  for (int n = 0; n < 21; ++n)
    Execute(
        "INSERT INTO NTaxRate (NTaxRateKbn, NTaxRateRate, NTaxRateMei, NTaxRateStartDate, "
        "NTaxRateEndDate, NTaxRateReducedTaxFlg, NTaxRateReducedTaxRate) VALUES (1, " +
        std::to_string(100 + n) + ", '', " + std::to_string(19900101 + n * 10000) + ", " +
        std::to_string(19910101 + n * 10000) + ", 0, 0)");
  EXPECT_EQ(mainFrame_->OpenScreen("J9460"), nullptr);
  ProcessEvents();
  ASSERT_FALSE(answers.boxes.empty());
  // This text is a constant of TaxRates, not a numbered message like the others in this file.
  EXPECT_EQ(answers.boxes[0].text, j9460::TaxRates::kTooManyRatesText);
  answers.boxes.clear();
  EXPECT_TRUE(mainFrame_->screens().empty());
  // Twenty fit.
  Execute("DELETE FROM NTaxRate WHERE NTaxRateStartDate = 20100101");
  // With the row of n = 20 deleted, exactly twenty periods remain, the largest table that the
  // screen accepts, and it opens without a message.
  EXPECT_NE(Open(), nullptr);
  EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(J9460ScreenTest, AComErrorShowsItsDescriptionOrTheSystemTextOverTheScreen) {
  j9460::CJ9460View* view = Open();
  ASSERT_NE(view, nullptr);
  j9460::CJ9460Doc* doc = view->GetDocument();
  doc->ShowComError(com::ComError(com::E_FAIL, "他の端末で処理中です。"));
  doc->ShowComError(com::ComError(com::E_POINTER, ""));
  ASSERT_EQ(answers.boxes.size(), 2u);
  EXPECT_EQ(answers.boxes[0].text, "他の端末で処理中です。");
  // The box belongs to the view's own window, not to the main frame, which ties it to the screen
  // that failed.
  EXPECT_EQ(answers.boxes[0].owner, view->GetSafeHwnd());
  EXPECT_EQ(answers.boxes[1].text, com::ComError::DescribeHResult(com::E_POINTER));
}

// Every road out of the screen with typed input asks before it goes (message 1820): No keeps the
// screen and the keyboard in it; Yes closes it. An untouched slip closes at once.
TEST_F(J9460ScreenTest, ClosingWithTypedInputAsksFirstOnEveryRoad) {
  // The three roads enter at different windows: the close box at the child frame, File close at
  // the view, and the exit command at the main frame. All have to meet the same question.
  enum class Road { kCloseBox, kFileClose, kHostExit };
  // The Yes case must stay last. It closes the only screen, and the rounds before it still use the
  // view and frame taken once ahead of the loop.
  const struct {
    const char* name;
    Road road;
    int32_t answer;
  } cases[] = {{"close box, no", Road::kCloseBox, ui::IDNO},
               {"file close, no", Road::kFileClose, ui::IDNO},
               {"host exit, no", Road::kHostExit, ui::IDNO},
               {"file close, yes", Road::kFileClose, ui::IDYES}};
  j9460::CJ9460View* view = Open();
  ASSERT_NE(view, nullptr);
  ui::CMDIChildWnd* frame = frames_.back();
  view->SetFocus();
  ProcessEvents();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Writing into the header directly is enough to make the slip count as changed; it is set
    // again in each round before the road is tried.
    view->GetDocument()->Slip().header.NSykhTekmei.AssignUtf8("至急");
    answers.boxes.clear();
    // The answer has to be waiting before the message is sent, because the question is answered
    // while that call runs.
    answers.answers = {c.answer};
    switch (c.road) {
      case Road::kCloseBox:
        frame->SendMessage(ui::WM_CLOSE);
        break;
      case Road::kFileClose:
        // 32802 is ID_FILE_CLOSE in the command table checked by the first test.
        view->SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(32802, 0), 0);
        break;
      case Road::kHostExit:
        mainFrame_->SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(ui::ID_APP_EXIT, 0), 0);
        break;
    }
    ProcessEvents();
    // One box, not two: a road that passes through several windows may ask only once.
    ASSERT_EQ(answers.boxes.size(), 1u);
    EXPECT_EQ(answers.boxes[0].text, nuvclient::CUtility::LoadMessageText(1820));
    EXPECT_EQ(answers.boxes[0].type & ui::MB_ICONMASK, ui::MB_ICONQUESTION);
    if (c.answer == ui::IDNO) {
      ASSERT_EQ(mainFrame_->screens().size(), 1u) << "the screen stays";
      // The keyboard is still in the screen.
      ASSERT_NE(QApplication::focusWidget(), nullptr);
      // isAncestorOf is false for the widget itself, so focus on the view's own widget needs the
      // second test.
      EXPECT_TRUE(view->widget()->isAncestorOf(QApplication::focusWidget()) ||
                  QApplication::focusWidget() == view->widget());
    } else {
      EXPECT_TRUE(mainFrame_->screens().empty());
    }
  }
  // Untouched: closes without a question.
  view = Open();
  // The Yes answer closed the earlier screen, so the view is taken anew and the old pointer is not
  // used again.
  ASSERT_NE(view, nullptr);
  answers.boxes.clear();
  view->SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(32802, 0), 0);
  ProcessEvents();
  EXPECT_TRUE(answers.boxes.empty());
  EXPECT_TRUE(mainFrame_->screens().empty());
}

// The form walked by keys alone, the focus checked after each step: the start puts it on the
// ship date, a dialog opened from the menu and closed with Escape hands it back, and closing
// with typed input asks, the answer No keeping the keyboard on the date.
TEST_F(J9460ScreenTest, TheFormByKeysAloneNeverLosesTheFocus) {
  j9460::CJ9460View* view = Open();
  ASSERT_NE(view, nullptr);
  ProcessEvents();
  QWidget* date = view->controls().dateShip.widget();
  // An ASSERT in this lambda leaves only the lambda; the test goes on to its next step, and the
  // trace names the step that lost the focus.
  const auto onDate = [&](const char* step) {
    SCOPED_TRACE(step);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(focus == date || date->isAncestorOf(focus));
  };
  onDate("start");

  {
    // The step must be in place before the menu command opens the dialog. Escape goes to the
    // focused widget, or to the dialog itself when nothing has the focus.
    nuvo_test::ModalSteps steps({[](QWidget* dialog) {
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog,
                      Qt::Key_Escape);
    }});
    nuvo_test::MenuCommand(Qt::Key_O, Qt::Key_H);
    ProcessEvents();
    // The title proves that the dialog really opened; without it the focus check below would pass
    // even if the command did nothing.
    EXPECT_EQ(steps.titles, std::vector<std::string>{"納品書の発行方法"});
  }
  EXPECT_EQ(view->deliveryNoteDialog(), nullptr);
  onDate("after the delivery-note dialog");

  // Enter in the tax-rate box moves on as Tab does.
  QWidget* combo = view->controls().comboTax.widget();
  // A disabled widget cannot take the focus, so the box is enabled for this step alone and
  // disabled again after it.
  view->controls().comboTax.EnableWindow(true);
  view->controls().comboTax.SetFocus();
  ProcessEvents();
  ASSERT_TRUE(QApplication::focusWidget() == combo ||
              combo->isAncestorOf(QApplication::focusWidget()));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  ProcessEvents();
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  // Two checks belong together here: the focus has left the box, and it has gone to another place
  // inside the screen instead of out of it.
  EXPECT_FALSE(QApplication::focusWidget() == combo ||
               combo->isAncestorOf(QApplication::focusWidget()));
  EXPECT_TRUE(view->widget()->isAncestorOf(QApplication::focusWidget()));
  view->controls().comboTax.EnableWindow(false);
  // The close question below must start from the date, since the last check expects the focus to
  // come back there.
  view->controls().dateShip.SetFocus();
  ProcessEvents();
  onDate("back on the date");

  view->GetDocument()->Slip().header.NSykhTekmei.AssignUtf8("至急");
  answers.boxes.clear();
  answers.answers = {ui::IDNO};
  nuvo_test::MenuCommand(Qt::Key_F, Qt::Key_C);
  ProcessEvents();
  ASSERT_EQ(answers.boxes.size(), 1u);
  EXPECT_EQ(answers.boxes[0].text, nuvclient::CUtility::LoadMessageText(1820));
  ASSERT_EQ(mainFrame_->screens().size(), 1u);
  onDate("after the close question");
  view->GetDocument()->slip().SaveSlip();
}

TEST_F(J9460ScreenTest, SiteSetupRegistersTheScreenAndTheClientOpensIt) {
  const std::string folder = std::filesystem::path(NUVO_J9460_PATH).parent_path().string();
  const nuvo_test::HostPrograms programs(home_.path(), NUVO_HOST_PATH, NUVO_CLIENT_PATH);
  // Set-up has to run first: listing and opening by program id both depend on the registration
  // that it makes from the plug-in's folder.
  const auto [setUp, setUpOutput] = programs.SetUp(folder);
  ASSERT_EQ(setUp, 0) << setUpOutput;
  EXPECT_NE(setUpOutput.find("libJ9460.so"), std::string::npos) << setUpOutput;
  const auto [listed, listOutput] = programs.Client("--list");
  EXPECT_NE(listOutput.find("J9460"), std::string::npos) << listOutput;
  std::filesystem::create_directories(NUVO_TEST_OUTPUT_DIR);
  const std::string picture = std::string(NUVO_TEST_OUTPUT_DIR) + "/j9460-nuvo-client.png";
  // A picture left by an earlier run would satisfy the last check, so it is removed and only this
  // run can put it there.
  std::filesystem::remove(picture);
  const auto [opened, openOutput] =
      programs.Client("--open J9460 --exit-after-open --picture '" + picture + "'");
  EXPECT_EQ(opened, 0) << openOutput;
  // The exit code alone would not show which screen was opened, so the program's own report is
  // checked as well.
  EXPECT_NE(openOutput.find("opened J9460"), std::string::npos) << openOutput;
  // Opened without a word: no box (a missing code format would say 1514) was shown.
  EXPECT_EQ(openOutput.find(std::string(j9460::kCaption) + ":"), std::string::npos) << openOutput;
  EXPECT_TRUE(std::filesystem::exists(picture));
}

}  // namespace
