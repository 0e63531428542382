// The import and export screen as the host opens it for each side: the index pane of the side's
// functions, picking one by keys, the export view's condition fields and pictures, the close
// request during an export, and the hosted output folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ImportRun.h"
#include "ModalSteps.h"
#include "OrderLines.h"
#include "client/host/HostMainFrame.h"
#include "client/host/LoginUser.h"
#include "client/transfer/BaseView.h"
#include "client/transfer/HanyoBase.h"
#include "client/transfer/JX500Doc.h"
#include "client/transfer/JucItems.h"
#include "client/transfer/ResultDlg.h"
#include "client/transfer/TransDlg.h"
#include "host/BookCheck.h"
#include "host/ScreenSetup.h"
#include "platform/com/Text.h"
#include "platform/ui/HostContract.h"
#include "platform/ui/MdiFrame.h"
#include "platform/ui/UserProfile.h"
#include "platform/win/Clock.h"
#include "platform/win/Folders.h"
#include "platform/win/Profile.h"
#include "platform/win/Registry.h"
#include "support/SiteFixture.h"
#include "tests/support/PluginExports.h"
#include "tests/support/UiTestSupport.h"

namespace {

using nuvo_test::ProcessEvents;

std::string OutputFile(const std::string& name) {
  std::filesystem::create_directories(NUVO_TEST_OUTPUT_DIR);
  return std::string(NUVO_TEST_OUTPUT_DIR) + "/" + name;
}

// Answers the boxes as the recorder does, and lets a test act while one is up.
class HookedInteraction : public nuvo_test::RecordingInteraction {
 public:
  int32_t MessageBox(const ui::MessageBoxRequest& request) override {
    const int32_t answer = RecordingInteraction::MessageBox(request);
    if (onBox) {
      auto hook = std::exchange(onBox, nullptr);
      hook(request);
    }
    return answer;
  }
  std::function<void(const ui::MessageBoxRequest&)> onBox;
};

// A window that keeps the program ids of the "may close" messages it receives.
class CloseRecorder : public ui::CWnd {
 public:
  CloseRecorder() {
    OnMessage(ui::kMsgMayClose, [this](ui::WPARAM wParam, ui::LPARAM) -> ui::LRESULT {
      ids.push_back(com::text::FromUtf16(ui::FieldText(reinterpret_cast<const char16_t*>(wParam))));
      return 0;
    });
  }
  std::vector<std::string> ids;
};

class TransferScreenTest : public nuvo_test::SiteFixture {
 protected:
  TransferScreenTest()
      : SiteFixture(nuvo_test::Site{
            .sampleCompany = true,
            .modules = {NUVO_COMPONENTS_MODULE_PATH, NUVO_SCREENCOMPONENTS_MODULE_PATH,
                        NUVO_NDFREGIST_MODULE_PATH, NUVO_NJUCREGIST_MODULE_PATH,
                        NUVO_HANYOEXPORT_MODULE_PATH},
            .caller = "admin",
            .callerIsSiteUser = false}) {}

  void SetUp() override {
    SiteFixture::SetUp();
    win::SetClock(std::make_shared<win::FakeClock>());
    scope_ = std::make_unique<ui::ScopedInteraction>(answers);
    host::RegisterScreenLibrary("JX500", NUVO_JX500_PATH);
    host::StartSession("admin");
    mainFrame_ = std::make_unique<host::HostMainFrame>();
    ASSERT_TRUE(mainFrame_->Start());
  }
  void TearDown() override {
    mainFrame_.reset();
    ProcessEvents();
    scope_.reset();
    win::SetClock(nullptr);
    SiteFixture::TearDown();
  }

  ui::CMDIChildWnd* Open(const char* programId) {
    ui::CMDIChildWnd* frame = mainFrame_->OpenScreen(programId);
    EXPECT_NE(frame, nullptr) << mainFrame_->lastError();
    if (frame == nullptr)
      return nullptr;
    mainFrame_->widget()->resize(1000, 760);
    mainFrame_->widget()->activateWindow();
    ProcessEvents();
    return frame;
  }

  static transfer::CBaseView* ViewOf(ui::CMDIChildWnd* frame) {
    return dynamic_cast<transfer::CBaseView*>(frame->GetActiveView());
  }

  // Keys into the index pane of the frame's screen.
  static void PaneKeys(ui::CMDIChildWnd* frame, std::initializer_list<Qt::Key> keys) {
    QWidget* pane = ViewOf(frame)->GetDocument()->IndexPane().widget();
    pane->setFocus();
    ProcessEvents();
    for (const Qt::Key key : keys) {
      QTest::keyClick(pane, key);
      ProcessEvents();
    }
  }

  // The function shown after picking entry `line` (0 the first folder's line) by keys.
  static transfer::CBaseView* Pick(ui::CMDIChildWnd* frame, int32_t line) {
    QWidget* pane = ViewOf(frame)->GetDocument()->IndexPane().widget();
    pane->setFocus();
    for (int32_t i = 0; i < 40; ++i)
      QTest::keyClick(pane, Qt::Key_Up);
    for (int32_t i = 0; i < line; ++i)
      QTest::keyClick(pane, Qt::Key_Down);
    QTest::keyClick(pane, Qt::Key_Return);
    ProcessEvents();
    return ViewOf(frame);
  }

  static bool FileNameHasFocus(transfer::CBaseView* view) {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && view->fileName_.widget()->isAncestorOf(focus);
  }

  // Escape in the open reference window closes it; the screen's window is active again.
  void EscapeReference(QWidget* reference) {
    reference->activateWindow();
    ProcessEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ProcessEvents();
    EXPECT_FALSE(reference->isVisible());
    mainFrame_->widget()->activateWindow();
    ProcessEvents();
  }

  HookedInteraction answers;
  std::unique_ptr<ui::ScopedInteraction> scope_;
  std::unique_ptr<host::HostMainFrame> mainFrame_;
};

struct SideCase {
  const char* programId;
  std::vector<int32_t> functions;  // by line of the pane, folder lines as 0
};

class BothSidesTest : public TransferScreenTest, public ::testing::WithParamInterface<SideCase> {};

// A unit test of the index pane (keys sent to the pane it focuses by code); the clerk reaches the
// pane by F6 in the clerk suite (TransferRoad).
// Every entry of the side's pane, picked by keys, shows its function with the focus in the file
// name; a folder line shows the folder's first entry.
TEST_P(BothSidesTest, ThePaneListsTheSidesFunctionsAndKeysPickEach) {
  const SideCase side = GetParam();
  ui::CMDIChildWnd* frame = Open(side.programId);
  ASSERT_NE(frame, nullptr);
  transfer::CBaseView* first = ViewOf(frame);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetFunctionNo(), side.functions[1]);
  EXPECT_EQ(first->GetDocument()->ProgramId(), side.programId);
  EXPECT_EQ(first->GetDocument()->Views().Rows().size(), side.functions.size() - 2);
  EXPECT_TRUE(FileNameHasFocus(first));
  for (size_t line = 0; line < side.functions.size(); ++line) {
    SCOPED_TRACE(line);
    transfer::CBaseView* view = Pick(frame, static_cast<int32_t>(line));
    ASSERT_NE(view, nullptr);
    const int32_t expected =
        side.functions[line] != 0 ? side.functions[line] : side.functions[line + 1];
    EXPECT_EQ(view->GetFunctionNo(), expected);
    EXPECT_TRUE(FileNameHasFocus(view));
    const bool exporting = expected > 50;
    EXPECT_EQ(view->GetDlgItem(19025)->IsWindowVisible(), exporting);
    EXPECT_EQ(view->charCodes_[0].IsWindowVisible(), !exporting);
    // Every export has its object, and so has every import: all nine slip types are built.
    EXPECT_NE(view->GetDocument()->SlipType(), nullptr);
  }
  // Tab from the pane hands the input to the view.
  PaneKeys(frame, {Qt::Key_Tab});
  EXPECT_FALSE(ViewOf(frame)->GetDocument()->IndexPane().widget()->hasFocus());
}

INSTANTIATE_TEST_SUITE_P(Sides, BothSidesTest,
                         ::testing::Values(SideCase{"JX500",
                                                    {0, 1, 2, 3, 4, 5, 0, 51, 52, 53, 54, 55}},
                                           SideCase{"PX500", {0, 6, 7, 8, 9, 0, 56, 57, 58, 59}}),
                         [](const auto& info) { return std::string(info.param.programId); });

// A unit test of the export view's settings (conditions set and the run started by calls, not
// keys); the clerk's exports by keys: TransferRoad.EveryExportOfTheSalesSideIsRunByKeys.
// The export view of order-received slips: its condition rows, its labels, and the settings of a
// run shown again when the screen is opened anew.
TEST_F(TransferScreenTest, TheExportViewKeepsItsConditionsAcrossReopening) {
  ui::CMDIChildWnd* frame = Open("JX500");
  ASSERT_NE(frame, nullptr);
  transfer::CBaseView* view = Pick(frame, 8);
  ASSERT_EQ(view->GetFunctionNo(), 52);
  EXPECT_EQ(view->GetDlgItemText(19035), "受注伝票日付(&D)");
  EXPECT_EQ(view->GetDlgItemText(19036), "受注番号(&N)");
  EXPECT_EQ(view->GetDlgItemText(19039), "得意先コード(&A)");
  EXPECT_TRUE(view->codes_[transfer::CBaseView::kProduct][1].IsWindowVisible());
  view->fileName_.put_Text(home_.file("orders-out.csv"));
  view->formats_[2].SetCheck(1);
  view->formats_[0].SetCheck(0);
  view->dateFrom_.put_Date(20240101);
  view->dateTo_.put_Date(20241231);
  view->codes_[transfer::CBaseView::kPartner][0].put_Text("C001");
  view->codes_[transfer::CBaseView::kPartner][1].put_Text("C009");
  view->GetParentFrame()->widget()->grab().save(
      QString::fromStdString(OutputFile("export-view.png")));
  view->OnExecute();
  // No slip is stored: the run says so and makes no file, and its settings are kept all the same.
  ASSERT_EQ(answers.boxes.size(), 1u);
  EXPECT_EQ(answers.boxes[0].text, "作成条件に該当する伝票がありません。");
  EXPECT_FALSE(std::filesystem::exists(home_.file("orders-out.csv")));
  frame->SendMessage(ui::WM_CLOSE);
  ProcessEvents();

  ui::CMDIChildWnd* again = Open("JX500");
  ASSERT_NE(again, nullptr);
  transfer::CBaseView* shown = Pick(again, 8);
  EXPECT_EQ(shown->fileName_.get_Text(), home_.file("orders-out.csv"));
  EXPECT_EQ(shown->formats_[2].GetCheck(), 1);
  EXPECT_EQ(shown->dateFrom_.get_Date(), 20240101);
  EXPECT_EQ(shown->codes_[transfer::CBaseView::kPartner][1].get_Text(), "C009");
  // The receipt export has no product rows.
  transfer::CBaseView* receipt = Pick(again, 11);
  ASSERT_EQ(receipt->GetFunctionNo(), 55);
  EXPECT_FALSE(receipt->codes_[transfer::CBaseView::kProduct][0].IsWindowVisible());
  EXPECT_TRUE(receipt->codes_[transfer::CBaseView::kPartner][0].IsWindowVisible());
}

// A unit test of the view's close request (sent as the host's message, the run started by a
// call), not a clerk's road.
// Closing a purchase-side screen while its export holds the output object: the clerk is asked,
// and once the output has ended the screen tells the host its own program id.
TEST_F(TransferScreenTest, ClosingDuringAnExportTellsTheHostTheScreensOwnProgramId) {
  ui::CMDIChildWnd* frame = Open("PX500");
  ASSERT_NE(frame, nullptr);
  transfer::CBaseView* view = Pick(frame, 7);  // the purchase export
  ASSERT_EQ(view->GetFunctionNo(), 57);
  CloseRecorder recorder;
  ASSERT_TRUE(recorder.Create(mainFrame_.get(), 1, ui::CRect{}));
  view->SetCloseTarget(&recorder);
  // A folder that is not there: the file cannot be written, and the failure is shown while the
  // run holds the output.
  view->fileName_.put_Text(home_.file("missing/purchases.csv"));
  ui::LRESULT answer = -1;
  bool held = false;
  answers.answers = {ui::IDOK, ui::IDYES};
  answers.onBox = [&](const ui::MessageBoxRequest&) {
    held = view->GetDocument()->SlipType()->HoldsOutputObject();
    answer = view->SendMessage(ui::kMsgCloseRequest);
  };
  view->OnExecute();
  view->JoinCloseWait();
  ProcessEvents();
  EXPECT_TRUE(held);
  EXPECT_EQ(answer, 1);
  ASSERT_EQ(answers.boxes.size(), 2u);
  EXPECT_EQ(answers.boxes[1].text, "印刷中です。印刷を中止して画面を閉じますか？");
  EXPECT_EQ(recorder.ids, std::vector<std::string>{"PX500"});
  // With no export running the screen may close at once.
  EXPECT_EQ(view->SendMessage(ui::kMsgCloseRequest), 0);
}

// A unit test of the hosted export path (the run started by a call, not keys).
// On a hosted site the export file is <output folder>/<area>/<login user id>; a user id that
// would lead elsewhere leaves no file name, so the run refuses it and writes nothing.
TEST_F(TransferScreenTest, HostileUserIdsGiveNoHostedExportPath) {
  win::Registry::SetDword(win::RegistryRoot::LocalMachine, "SOFTWARE\\Nuv\\NUVO\\CLIENT", "Asp", 1);
  const std::string folder = home_.file("hosted");
  win::Registry::SetString(win::RegistryRoot::CurrentUser, "SOFTWARE\\Nuv\\NUVO\\CLIENT",
                           "OutputFolder", folder);
  ui::CMDIChildWnd* frame = Open("JX500");
  ASSERT_NE(frame, nullptr);
  transfer::CBaseView* view = Pick(frame, 8);
  ASSERT_EQ(view->GetFunctionNo(), 52);
  EXPECT_FALSE(view->fileName_.IsWindowEnabled());
  EXPECT_EQ(view->fileName_.get_Text(), "");
  const std::string area = transfer::GetAreaText();
  struct Row {
    const char* userId;
    bool accepted;
  };
  for (const Row& row :
       {Row{"admin", true}, Row{"..", false}, Row{"../admin", false}, Row{"a/b", false},
        Row{"a\\b", false}, Row{"", false}, Row{"x..y", false}}) {
    SCOPED_TRACE(row.userId);
    ui::UserProfile::SetLoginUserId(row.userId);
    const transfer::HanyoSettings settings = view->GatherSettings();
    EXPECT_EQ(settings.exportFile,
              row.accepted ? (std::filesystem::path(folder) / area / row.userId).string() : "");
  }
  ui::UserProfile::SetLoginUserId("../../escape");
  view->OnExecute();
  ASSERT_EQ(answers.boxes.size(), 1u);
  EXPECT_EQ(answers.boxes[0].text, "汎用データ・ファイル名が入力されていません。");
  EXPECT_FALSE(std::filesystem::exists(home_.file("escape")));
  ui::UserProfile::SetLoginUserId("admin");
}

std::string Cp932File(const std::string& path, const std::vector<std::string>& lines) {
  std::ofstream out(path, std::ios::binary);
  for (const std::string& line : lines)
    out << com::text::ToCp932(line) << "\r\n";
  return path;
}

// The clerk imports a file of order-received slips by keys alone: the entry picked in the pane,
// the file name typed, Alt+X, the result dialog's Alt+A, the transfer dialog's Enter. Good slips
// are stored through the order front; each refused line reaches the import log with its code.
TEST_F(TransferScreenTest, AnImportByKeysStoresTheGoodSlipsAndLogsEachRefusal) {
  using transfer_test::OrderLine;
  ASSERT_EQ(transfer_test::ImportFile(Cp932File(home_.file("before.csv"), {OrderLine(702)}), 0, 3),
            0);
  ui::CMDIChildWnd* frame = Open("JX500");
  ASSERT_NE(frame, nullptr);
  transfer::CBaseView* view = Pick(frame, 2);
  ASSERT_EQ(view->GetFunctionNo(), 2);
  ASSERT_TRUE(FileNameHasFocus(view));
  // A product that may not be sold, a destination with no version at the slip date, and a
  // company whose sales started after one slip's date (the order front refuses that slip).
  session().Execute("UPDATE NSmsm SET NSmsmSyskbn = 2 WHERE NSmsmScd = 'P003'");
  session().Execute("UPDATE NTmsm SET NTmsmStartDate = 20990101 WHERE NTmsmTcd = 'C004'");
  session().Execute("UPDATE CompLast SET CompLastIntroduceDateHanbai = 20240301");
  const std::map<int32_t, std::string> lines = {
      {701, OrderLine(701)},
      {702, OrderLine(702)},                              // R
      {703, OrderLine(703, {{6, "C999"}})},               // D
      {704, OrderLine(704, {{28, "P003"}})},              // I
      {705, OrderLine(705, {{20, "C004"}})},              // I
      {706, OrderLine(706, {{40, "1.5"}, {44, "600"}})},  // N
      {707, OrderLine(707, {{29, "1"}})},                 // C
      {708, OrderLine(708, {{3, "20240215"}})},           // F
      {709, OrderLine(709, {{40, "3"}, {44, "1200"}})}};
  std::vector<std::string> file;
  for (const auto& [number, line] : lines)
    file.push_back(line);
  const std::string path = Cp932File(home_.file("orders.csv"), file);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(QApplication::focusWidget(), QString::fromStdString(path));
  EXPECT_EQ(view->fileName_.get_Text(), path);

  std::string counts;
  bool transferFinished = false;
  QWidget* resultPicture = nullptr;
  transfer_test::WhenModal([&](QWidget* modal) {
    ASSERT_NE(modal, nullptr);
    auto* result = transfer_test::FocusedDialog<transfer::CResultDlg>();
    ASSERT_NE(result, nullptr);
    counts = result->GetDlgItemText(19055) + "/" + result->GetDlgItemText(19056) + "/" +
             result->GetDlgItemText(19057);
    resultPicture = modal;
    modal->grab().save(QString::fromStdString(OutputFile("keys-result-dialog.png")));
    transfer_test::WhenModal(
        [&](QWidget* transferModal) {
          ASSERT_NE(transferModal, nullptr);
          auto* transfer = transfer_test::FocusedDialog<transfer::CTransDlg>();
          ASSERT_NE(transfer, nullptr);
          transferFinished = nuvo_test::ProcessUntil([&] { return transfer->Finished(); });
          transferModal->grab().save(
              QString::fromStdString(OutputFile("keys-transfer-dialog.png")));
          QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        },
        modal);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
  });
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::AltModifier);
  ProcessEvents();
  EXPECT_NE(resultPicture, nullptr);
  EXPECT_EQ(counts, "9件/9件/0件");
  EXPECT_TRUE(transferFinished);
  for (const auto& box : answers.boxes)
    ADD_FAILURE() << box.text;
  // Alt+X put the focus on the execute button; it is there again after the dialogs (the window's
  // focus, as it comes back when the window is active again).
  QWidget* focus = view->widget()->window()->focusWidget();
  EXPECT_TRUE(focus != nullptr &&
              (focus == view->execute_.widget() || view->execute_.widget()->isAncestorOf(focus)))
      << (focus ? focus->metaObject()->className() : "no focus");

  std::vector<int32_t> stored;
  auto query =
      session().Prepare("SELECT NJuchDenno FROM NJuch WHERE NJuchDkbn = 80 ORDER BY NJuchDenno");
  while (query.Step())
    stored.push_back(query.Get(0).ToI4());
  EXPECT_EQ(stored, (std::vector<int32_t>{701, 702, 709}));
  const std::string logFolder = win::JoinPath(win::DocumentsFolder(), "Nuv/NUVO/Log/NHanyoImport");
  std::string log;
  for (const auto& entry : std::filesystem::directory_iterator(logFolder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    log += com::text::FromUtf16Le(
        std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
  }
  for (const auto& [number, code] : std::vector<std::pair<int32_t, char>>{
           {702, 'R'}, {703, 'D'}, {704, 'I'}, {705, 'I'}, {706, 'N'}, {707, 'C'}, {708, 'F'}}) {
    SCOPED_TRACE(number);
    EXPECT_NE(log.find(std::string(1, code) + "," + lines.at(number) + "\r\n"), std::string::npos)
        << log;
  }
  EXPECT_EQ(log.find("701"), std::string::npos);
  for (const host::BookDifference& difference : host::CheckBooks(session()))
    ADD_FAILURE() << host::Describe(difference);
}

// An order-received line of data version `version` as the file of a separator form holds it.
std::string FileLine(int32_t version, int32_t number, int32_t form) {
  std::map<int32_t, std::string> items = {{1, std::to_string(version)},
                                          {3, "20240515"},
                                          {5, std::to_string(number)},
                                          {6, "C002"},
                                          {16, "0002"},
                                          {18, "201"},
                                          {23, "午前着,至急"},
                                          {28, "P004"},
                                          {29, "0"},
                                          {33, "ティッシュ"},
                                          {37, "0000"},
                                          {40, "2"},
                                          {42, "400"},
                                          {44, "800"}};
  if (version >= 4)
    items[54] = "10";
  transfer::ItemList format;
  transfer::BuildJucItems(version, format);
  std::string line;
  for (const transfer::ImportItem& item : format) {
    if (!item.used)
      continue;
    std::string value = items.count(item.number) ? items[item.number] : "";
    if (form == 3) {
      line += value + std::string(item.length - com::text::Cp932Length(value), ' ');
      continue;
    }
    if (item.number > 1)
      line += form == 2 ? "\t" : ",";
    const bool quote = form == 1 || (form == 0 && value.find(',') != std::string::npos);
    line += quote ? "\"" + value + "\"" : value;
  }
  return line;
}

// A unit test of the import over every file form: the keys go to the file name focused by code
// for each file; the clerk's road from the pane:
// TransferRoad.ASalesFileIsCheckedAndTransferredByKeys. Files of each data version (86, 86, 92 and
// 94 fields) in each separator form and character code, imported by keys: every line passes the
// check pass and its slip is stored.
TEST_F(TransferScreenTest, EveryDataVersionFormAndCodeImportsByKeys) {
  ui::CMDIChildWnd* frame = Open("JX500");
  ASSERT_NE(frame, nullptr);
  transfer::CBaseView* view = Pick(frame, 2);
  ASSERT_EQ(view->GetFunctionNo(), 2);
  int32_t number = 800;
  int32_t expected = 0;
  for (int32_t version = 1; version <= 4; ++version) {
    for (int32_t form = 0; form < 4; ++form) {
      for (int32_t code = 1; code <= 3; ++code) {
        SCOPED_TRACE(std::to_string(version) + "/" + std::to_string(form) + "/" +
                     std::to_string(code));
        std::string text;
        for (int32_t n = 0; n < 2; ++n)
          text += FileLine(version, number + n / 2, form) + "\r\n";
        const std::string path =
            home_.file("v" + std::to_string(version) + "-" + std::to_string(form) + "-" +
                       std::to_string(code) + ".txt");
        std::ofstream(path, std::ios::binary) << (code == 1   ? "\xEF\xBB\xBF" + text
                                                  : code == 2 ? com::text::ToUtf16Le(text, true)
                                                              : com::text::ToCp932(text));
        view->formats_[form].SetCheck(1);
        for (int32_t other = 0; other < 4; ++other) {
          if (other != form)
            view->formats_[other].SetCheck(0);
          view->charCodes_[other].SetCheck(other == code ? 1 : 0);
        }
        // The window is active again, as it is when the clerk goes on after the dialogs.
        mainFrame_->widget()->activateWindow();
        view->fileName_.SetFocus();
        ProcessEvents();
        ASSERT_TRUE(FileNameHasFocus(view));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QString::fromStdString(path));
        std::string counts;
        transfer_test::WhenModal([&](QWidget* modal) {
          ASSERT_NE(modal, nullptr);
          auto* result = transfer_test::FocusedDialog<transfer::CResultDlg>();
          ASSERT_NE(result, nullptr);
          counts = result->GetDlgItemText(19056) + "/" + result->GetDlgItemText(19057);
          transfer_test::WhenModal(
              [&](QWidget* transferModal) {
                ASSERT_NE(transferModal, nullptr);
                auto* transfer = transfer_test::FocusedDialog<transfer::CTransDlg>();
                ASSERT_NE(transfer, nullptr);
                EXPECT_TRUE(nuvo_test::ProcessUntil([&] { return transfer->Finished(); }));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
              },
              modal);
          QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
        });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::AltModifier);
        ProcessEvents();
        EXPECT_EQ(counts, "2件/0件");
        ++expected;
        EXPECT_EQ(Count("NJuch", "NJuchDkbn = 80"), expected);
        ++number;
      }
    }
  }
  for (const auto& box : answers.boxes)
    ADD_FAILURE() << box.text;
  EXPECT_EQ(Count("NJucd", "NJucdMkbn = 0"), 2 * expected);
}

// A unit test of the view's guard (a call, not a clerk's keys): the execute command that comes
// while a run waits in its dialogs starts no second run inside the first.
TEST_F(TransferScreenTest, AnExecuteWhileARunGoesOnStartsNoSecondRun) {
  ui::CMDIChildWnd* frame = Open("JX500");
  ASSERT_NE(frame, nullptr);
  transfer::CBaseView* view = Pick(frame, 2);
  ASSERT_EQ(view->GetFunctionNo(), 2);
  const std::string path = home_.file("one.txt");
  std::ofstream(path, std::ios::binary) << "\xEF\xBB\xBF" + FileLine(3, 990, 0) + "\r\n";
  view->formats_[0].SetCheck(1);
  for (int32_t code = 0; code < 4; ++code)
    view->charCodes_[code].SetCheck(code == 1 ? 1 : 0);
  view->fileName_.put_Text(path);
  bool nested = false;
  transfer_test::WhenModal([&](QWidget* modal) {
    ASSERT_NE(modal, nullptr);  // the check pass's result
    // Any other modal dialog would be a second run's: it is recorded and closed.
    QTimer::singleShot(0, [&] {
      QWidget* other = QApplication::activeModalWidget();
      if (other != nullptr && other != modal) {
        nested = true;
        other->close();
      }
    });
    view->OnExecute();
    ProcessEvents();
    QTest::keyClick(modal, Qt::Key_Escape);
  });
  view->OnExecute();
  ProcessEvents();
  EXPECT_FALSE(nested);
  EXPECT_EQ(Count("NJuch", "NJuchDkbn = 80"), 0);
}

// The form beside the index pane takes the width the pane's 200 pixels leave, at opening and
// after the frame changes size.
TEST_F(TransferScreenTest, TheViewTakesTheWidthBesideTheIndexPane) {
  ui::CMDIChildWnd* frame = Open("JX500");
  ASSERT_NE(frame, nullptr);
  const auto widths = [&] {
    transfer::CBaseView* view = ViewOf(frame);
    return std::make_pair(view->GetDocument()->IndexPane().widget()->width(),
                          view->widget()->width());
  };
  for (const QSize size : {QSize(1000, 760), QSize(1600, 1000), QSize(800, 600)}) {
    SCOPED_TRACE(size.width());
    mainFrame_->widget()->resize(size);
    ProcessEvents();
    const auto [pane, view] = widths();
    EXPECT_EQ(pane, 200);
    EXPECT_GT(view, size.width() / 2);
  }
}

// A unit test of the view's keys (sent to the focused widget): F6 goes to the index pane, the
// arrows there pick entries and switch the view with the keyboard kept in the pane, Tab goes
// back into the form, Shift+Tab from the file name to the pane; Alt with a caption's letter
// moves to its field instead of typing the letter.
TEST_F(TransferScreenTest, PaneKeysAndCaptionMnemonicsMoveTheKeyboard) {
  ui::CMDIChildWnd* frame = Open("JX500");
  ASSERT_NE(frame, nullptr);
  const auto pane = [&] { return ViewOf(frame)->GetDocument()->IndexPane().widget(); };
  const auto key = [](Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), k, modifiers);
    ProcessEvents();
  };
  const auto focusIn = [](ui::CWnd& control) {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && (focus == control.widget() || control.widget()->isAncestorOf(focus));
  };
  ViewOf(frame)->fileName_.SetFocus();
  ProcessEvents();
  ASSERT_TRUE(FileNameHasFocus(ViewOf(frame)));
  key(Qt::Key_F6);
  EXPECT_TRUE(pane()->hasFocus());
  // The pane is on 見積伝票, the first import the form shows.
  EXPECT_EQ(ViewOf(frame)->GetDocument()->IndexPane().GetSelItem(), 0);
  key(Qt::Key_Down);  // 受注伝票
  EXPECT_EQ(ViewOf(frame)->GetFunctionNo(), 2);
  EXPECT_TRUE(pane()->hasFocus());
  for (int i = 0; i < 6; ++i)  // past the export folder's line onto its 受注伝票
    key(Qt::Key_Down);
  EXPECT_EQ(ViewOf(frame)->GetFunctionNo(), 52);
  EXPECT_TRUE(pane()->hasFocus());
  key(Qt::Key_Tab);
  EXPECT_FALSE(pane()->hasFocus());
  transfer::CBaseView* view = ViewOf(frame);
  struct Mnemonic {
    Qt::Key letter;
    ui::CWnd* field;
  };
  const Mnemonic mnemonics[] = {
      {Qt::Key_N, &view->slipNumbers_},
      {Qt::Key_B, &view->codes_[transfer::CBaseView::kDepartment][0]},
      {Qt::Key_T, &view->codes_[transfer::CBaseView::kEmployee][0]},
      {Qt::Key_A, &view->codes_[transfer::CBaseView::kPartner][0]},
      {Qt::Key_S, &view->codes_[transfer::CBaseView::kProduct][0]},
      {Qt::Key_D, &view->dateFrom_},
      {Qt::Key_F, &view->formats_[0]},
      {Qt::Key_Y, &view->fileName_},
  };
  for (const Mnemonic& m : mnemonics) {
    SCOPED_TRACE(QTest::toString(m.letter));
    key(m.letter, Qt::AltModifier);
    EXPECT_TRUE(focusIn(*m.field));
  }
  EXPECT_EQ(view->fileName_.get_Text(), "");  // no letter typed
  key(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_TRUE(pane()->hasFocus());
}

QWidget* ReferenceWindow() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->isVisible() && w->windowTitle().contains(QString::fromUtf8("参照")))
      return w;
  }
  return nullptr;
}

// A unit test of the reference key of a code field (dates set and the field focused by code).
// F8 in a code field of the export conditions opens its master's reference; a choice fills the
// field and moves on to the pair's other field, Escape hands the focus back to the field.
TEST_F(TransferScreenTest, F8OpensTheReferenceOfTheCodeFieldAndHandsTheFocusBack) {
  ui::CMDIChildWnd* frame = Open("JX500");
  ASSERT_NE(frame, nullptr);
  transfer::CBaseView* view = Pick(frame, 8);
  ASSERT_EQ(view->GetFunctionNo(), 52);
  view->dateFrom_.put_Date(20240101);
  view->dateTo_.put_Date(20241231);
  nuvclient::CNuvEdit& from = view->codes_[transfer::CBaseView::kEmployee][0];
  nuvclient::CNuvEdit& to = view->codes_[transfer::CBaseView::kEmployee][1];
  const auto focusIn = [](ui::CWnd& field) {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && (focus == field.widget() || field.widget()->isAncestorOf(focus));
  };
  from.SetFocus();
  ProcessEvents();
  ASSERT_TRUE(focusIn(from));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8);
  ProcessEvents();
  QWidget* reference = ReferenceWindow();
  ASSERT_NE(reference, nullptr);
  reference->activateWindow();
  ProcessEvents();
  reference->grab().save(QString::fromStdString(OutputFile("employee-reference.png")));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  ProcessEvents();
  EXPECT_EQ(ReferenceWindow(), nullptr);
  EXPECT_FALSE(from.get_Text().empty());
  mainFrame_->widget()->activateWindow();
  ProcessEvents();
  EXPECT_TRUE(focusIn(to));

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8);
  ProcessEvents();
  reference = ReferenceWindow();
  ASSERT_NE(reference, nullptr);
  EscapeReference(reference);
  EXPECT_EQ(ReferenceWindow(), nullptr);
  EXPECT_TRUE(focusIn(to));
  EXPECT_TRUE(to.get_Text().empty());
  for (const auto& box : answers.boxes)
    ADD_FAILURE() << box.text;
}

// A unit test of the export's failure path (the run started by a call, not keys).
// An export whose output-image producer cannot be made: the view shows the failure with the
// component's text, writes nothing and keeps the screen usable.
TEST_F(TransferScreenTest, AnExportWhoseProducerIsMissingShowsTheFailure) {
  ASSERT_EQ(com::UnregisterModule(NUVO_HANYOEXPORT_MODULE_PATH), com::S_OK);
  ui::CMDIChildWnd* frame = Open("JX500");
  ASSERT_NE(frame, nullptr);
  transfer::CBaseView* view = Pick(frame, 8);
  ASSERT_EQ(view->GetFunctionNo(), 52);
  view->fileName_.put_Text(home_.file("never.csv"));
  view->OnExecute();
  ASSERT_EQ(answers.boxes.size(), 1u);
  EXPECT_EQ(answers.boxes[0].caption, "汎用データの受入・作成");
  EXPECT_FALSE(answers.boxes[0].text.empty());
  EXPECT_FALSE(std::filesystem::exists(home_.file("never.csv")));
  EXPECT_FALSE(view->GetDocument()->SlipType()->HoldsOutputObject());
  EXPECT_EQ(view->SendMessage(ui::kMsgCloseRequest), 0);
}

// The site's set-up registers both sides' program ids, and the client opens each headless.
TEST_F(TransferScreenTest, SiteSetupRegistersBothSidesAndTheClientOpensEach) {
  const std::string folder = std::filesystem::path(NUVO_JX500_PATH).parent_path().string();
  const nuvo_test::HostPrograms programs(home_.path(), NUVO_HOST_PATH, NUVO_CLIENT_PATH);
  const auto [setUp, setUpOutput] = programs.SetUp(folder);
  ASSERT_EQ(setUp, 0) << setUpOutput;
  EXPECT_NE(setUpOutput.find("libNuvHanyoExport.so"), std::string::npos) << setUpOutput;
  for (const char* id : {"JX500", "PX500"}) {
    SCOPED_TRACE(id);
    const auto [opened, openOutput] =
        programs.Client(std::string("--open ") + id + " --exit-after-open");
    EXPECT_EQ(opened, 0) << openOutput;
    EXPECT_NE(openOutput.find(std::string("opened ") + id), std::string::npos) << openOutput;
  }
}

// A unit test of the condition pairs (values set and the focus moved by code, not keys).
// The condition pairs keep their order when the focus leaves them for another control of the
// form, and the settings take them as shown.
TEST_F(TransferScreenTest, ConditionPairsAreOrderedWhenTheFocusLeavesThem) {
  ui::CMDIChildWnd* frame = Open("JX500");
  ASSERT_NE(frame, nullptr);
  transfer::CBaseView* view = Pick(frame, 8);
  ASSERT_EQ(view->GetFunctionNo(), 52);
  nuvclient::CNuvEdit& from = view->codes_[transfer::CBaseView::kPartner][0];
  nuvclient::CNuvEdit& to = view->codes_[transfer::CBaseView::kPartner][1];
  from.put_Text("C009");
  to.put_Text("C001");
  to.SetFocus();
  ProcessEvents();
  view->formats_[1].SetFocus();  // a direct child of the form
  ProcessEvents();
  EXPECT_EQ(from.get_Text(), "C001");
  EXPECT_EQ(to.get_Text(), "C009");
  // Moving inside the pair leaves it as it is.
  from.put_Text("C008");
  from.SetFocus();
  ProcessEvents();
  to.SetFocus();
  ProcessEvents();
  EXPECT_EQ(from.get_Text(), "C008");

  view->dateFrom_.put_Date(20241231);
  view->dateTo_.put_Date(20240101);
  view->dateTo_.SetFocus();
  ProcessEvents();
  view->formats_[1].SetFocus();
  ProcessEvents();
  EXPECT_EQ(view->dateFrom_.get_Date(), 20240101);
  EXPECT_EQ(view->dateTo_.get_Date(), 20241231);

  const transfer::HanyoSettings settings = view->GatherSettings();
  EXPECT_EQ(settings.partnerFrom, "C008");
  EXPECT_EQ(settings.dateFrom, 20240101);
  EXPECT_EQ(settings.exportSlipKind, 80);
}

// A unit test of each export's product window (dates set and the field focused by code).
// The product window of each export offers the products its side takes: a purchase-only
// product is no sales-side slip's, a sales-only one neither a purchase's nor a stock shipment's,
// a percent product no purchase's, and a shipment takes stock products only. F8 opens it from
// the product code, Escape hands the focus back there.
TEST_F(TransferScreenTest, TheProductWindowOffersOnlyProductsTheSideTakes) {
  session().Execute("UPDATE NSmsm SET NSmsmZkbn = 0");
  session().Execute("UPDATE NSmsm SET NSmsmSyskbn = 1 WHERE NSmsmScd = 'P004'");
  session().Execute("UPDATE NSmsm SET NSmsmSyskbn = 2 WHERE NSmsmScd = 'P005'");
  session().Execute("UPDATE NSmsm SET NSmsmMkbn = 3 WHERE NSmsmScd = 'P006'");
  const struct {
    const char* programId;
    int32_t line, function;
    std::vector<std::string> listed, left;
  } cases[] = {
      {"JX500", 8, 52, {"P001", "P004", "P006"}, {"P005"}},
      {"PX500", 7, 57, {"P001", "P005"}, {"P004", "P006"}},
      {"PX500", 9, 59, {"P001", "P005"}, {"P004", "P006"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.function);
    ui::CMDIChildWnd* frame = Open(c.programId);
    ASSERT_NE(frame, nullptr);
    transfer::CBaseView* view = Pick(frame, c.line);
    ASSERT_EQ(view->GetFunctionNo(), c.function);
    view->dateFrom_.put_Date(20240101);
    view->dateTo_.put_Date(20241231);
    nuvclient::CNuvEdit& from = view->codes_[transfer::CBaseView::kProduct][0];
    from.SetFocus();
    ProcessEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8);
    ProcessEvents();
    QWidget* reference = ReferenceWindow();
    ASSERT_NE(reference, nullptr);
    const std::vector<std::string> codes = nuvo_test::ListedCodes(*reference);
    const auto listed = [&](const std::string& code) {
      return std::find(codes.begin(), codes.end(), code) != codes.end();
    };
    for (const std::string& code : c.listed)
      EXPECT_TRUE(listed(code)) << code;
    for (const std::string& code : c.left)
      EXPECT_FALSE(listed(code)) << code;
    EscapeReference(reference);
    EXPECT_EQ(ReferenceWindow(), nullptr);
    QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(focus != nullptr && (focus == from.widget() || from.widget()->isAncestorOf(focus)));
    frame->SendMessage(ui::WM_CLOSE);
    ProcessEvents();
  }
  for (const auto& box : answers.boxes)
    ADD_FAILURE() << box.text;
}

}  // namespace
