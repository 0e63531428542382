// Units (the print commands and close requests sent by code; the clerk's own road by keys on X is
// the clerk suite's, tests/clerk):
// The sales slip screen's prints on a real site: a registered slip and the check list printed
// to PDF files whose text is read back, the note printed after a registration on the
// user-interface thread, a close request while a print runs, the conditions the settings give,
// and a picture of a delivery note's first page as the print engine draws it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "client/common/DeliveryNoteSettings.h"
#include "client/common/NouhinDlg.h"
#include "client/common/NuvoHSijiIo.h"
#include "client/common/Utility.h"
#include "client/host/HostMainFrame.h"
#include "client/host/LoginUser.h"
#include "client/sales/FormCommands.h"
#include "client/sales/FormFlags.h"
#include "client/sales/InputOrder.h"
#include "client/sales/J6360Doc.h"
#include "client/sales/J6360Form.h"
#include "client/sales/LineArithmetic.h"
#include "client/sales/SlipCommands.h"
#include "client/sales/SlipPrint.h"
#include "client/sales/SlipSearchCondition.h"
#include "client/sales/SlipTotals.h"
#include "host/ScreenSetup.h"
#include "host/SiteSetup.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/components/interfaces/PrintInterfaces.h"
#include "platform/sample/SampleCompany.h"
#include "platform/ui/CheckListBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dc.h"
#include "platform/ui/HostContract.h"
#include "platform/ui/MdiFrame.h"
#include "platform/win/Clock.h"
#include "platform/win/Folders.h"
#include "platform/win/Profile.h"
#include "tests/client/sales/FormKeys.h"
#include "tests/client/sales/SalesFormFixture.h"
#include "tests/support/ModalSteps.h"
#include "tests/support/SiteFixture.h"
#include "tests/support/UiTestSupport.h"

namespace {

using com::Currency;
using nuvclient::DeliveryNoteSettings;
using nuvo_test::ProcessEvents;
namespace sample = components::sample;

std::string OutputFile(const std::string& name) {
  std::filesystem::create_directories(NUVO_TEST_OUTPUT_DIR);
  return std::string(NUVO_TEST_OUTPUT_DIR) + "/" + name;
}

// Answers as the clerk would; the print dialog takes the proposed file and lets a test act
// while it is open (the host may ask the screen to close then).
class PrintingInteraction : public nuvo_test::RecordingInteraction {
 public:
  std::optional<ui::PrintSettings> PrintDialog(const ui::PrintRequest& request) override {
    printRequests.push_back(request);
    if (whileAsked)
      whileAsked();
    ui::PrintSettings chosen = request.defaults;
    chosen.openWhenDone = request.preview;  // a preview is shown once written
    return chosen;
  }
  std::function<void()> whileAsked;
};

class SlipPrintTest : public sales_test::SalesFormFixture<PrintingInteraction> {
 protected:
  SlipPrintTest() : SalesFormFixture({.windows = sales_test::FormWindows::kAsOpened}) {}

  void TearDown() override {
    CloseHost();
    win::SetClock(nullptr);
    SiteFixture::TearDown();
  }

  using Lines = std::vector<std::tuple<const char*, int, int>>;
  // The working slip of the Tokyo customer with the given lines (name, quantity, price), as
  // the clerk leaves it for registration.
  void FillSlip(int32_t date, const Lines& lines) {
    doc_->ClearSlip();
    auto& header = doc_->working().header;
    header.NDfhYmd1 = header.NDfhYmd2 = date;
    header.NDfhLink1OldID = sample::kCustomerTokyo;
    header.NDfhTanOldID = sample::kEmployeeYamada;
    header.NDfhBmnOldID = sample::kDepartmentSales;
    header.NDfhTax = 1;
    for (size_t n = 0; n < lines.size(); ++n) {
      const auto& [name, quantity, price] = lines[n];
      j6360::SalesSlipLine* line = doc_->GetRowPtr(static_cast<int>(n));
      line->NDfNSmsmOldID = sample::kProductNotebook;
      line->NDfNEmsSoOldID = sample::kWarehouseMain;
      line->NDfMei.AssignUtf8(name);
      line->NDfTani.AssignUtf8("冊");
      line->NDfSuryo = Currency::Int(quantity);
      line->NDfTanka = Currency::Int(price);
      line->NDfKingaku = Currency::Int(int64_t{quantity} * price);
      line->NDfTaxRate = Currency::Text("0.1");
      line->NDfTax = 1;
      line->NDfTaxCode.AssignUtf8("10");
      line->NDfTaxCodeKbn = 2;
      doc_->UpdateRowUsed(static_cast<int>(n));
    }
    doc_->RecalcAllRows();
    doc_->CalcTaxLines();
    header.NDfhKingaku1 = doc_->SumRowAmounts();
    doc_->AssignTaxLineProducts();
    doc_->NumberLines();
  }
  // The slip stored at once.
  void RegisterSlip(const Lines& lines) {
    FillSlip(20240515, lines);
    ASSERT_EQ(doc_->RegisterSlip(true), 1);
    ProcessEvents();
  }
  static int32_t SlipNumber(int32_t id) {
    return Value("SELECT NDfhDenno FROM NDfh WHERE NDfhID = " + std::to_string(id)).ToI4();
  }
  // The text of that file.
  static std::string NewPrint(const std::vector<std::string>& before) {
    const std::string file = nuvo_test::NewPrintedFile(before);
    return file.empty() ? std::string() : nuvo_test::PdfText(file);
  }
  // What the status pane says where the print went.
  std::string Told() const { return view_->GetTopLevelFrame()->GetPaneText(0); }
  void Command(ui::UINT id) {
    view_->SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(id, 0), 0);
    ProcessEvents();
  }
  static void ExpectShown(const std::string& text, const std::vector<std::string>& shown) {
    for (const std::string& s : shown)
      EXPECT_NE(text.find(s), std::string::npos) << s << " in\n" << text;
  }
};

TEST_F(SlipPrintTest, ARegisteredSlipAndTheCheckListPrintToPdfFilesThatReadBack) {
  RegisterSlip({{"ノートＡ４", 3, 150}, {"ボールペン黒", 10, 80}});
  const int32_t first = doc_->LastRegisteredId();
  RegisterSlip({{"消しゴム", 2, 60}});
  const int32_t second = doc_->LastRegisteredId();

  // The clerk pages back to the first slip and prints it.
  int message = 0;
  ASSERT_TRUE(doc_->MovePrevSlip(false, &message));
  ASSERT_TRUE(doc_->MovePrevSlip(true, &message));
  ASSERT_EQ(doc_->working().header.NDfhID, first);
  std::vector<std::string> before = nuvo_test::PrintedFiles();
  Command(j6360::kCmdPrint);
  // The clerk is told where the print went, in the status pane: no window takes the keys.
  EXPECT_EQ(Told(), "印刷しました：" + nuvo_test::NewPrintedFile(before));
  ExpectShown(NewPrint(before), {"売上伝票", std::to_string(SlipNumber(first)), "2024/05/15",
                                 "C001", "株式会社東京商店 本店 御中", "山田", "営業第一部",
                                 "ノートＡ４", "ボールペン黒", "1,250", "※明細金額：税抜きです。"});
  EXPECT_TRUE(answers.boxes.empty());

  // The check list of May, by number: on the printer the clerk places, and as the framework's
  // print and preview give it. A month without slips prints nothing and says nothing; its
  // preview says so.
  nuvclient::CNuvoHSijiIo& store = view_->print().conditionStore();
  store.PutSijiItemlong(0, "sh_proceedsstart", 20240501, 1);
  store.PutSijiItemlong(0, "sh_proceedsend", 20240531, 1);
  store.PutSijiItemlong(0, "sh_dispmode", 1, 1);
  const auto expectList = [&](const std::string& list) {
    ExpectShown(list, {"売上伝票チェックリスト", "2024/05/01", "2024/05/31",
                       "株式会社東京商店 本店", "1,250", "120"});
    const size_t a = list.find(std::to_string(SlipNumber(first)));
    const size_t b = list.find(std::to_string(SlipNumber(second)), a);
    EXPECT_TRUE(a != std::string::npos && b != std::string::npos) << "in number order";
  };
  before = nuvo_test::PrintedFiles();
  view_->print().RunPrint(2, 0);
  expectList(NewPrint(before));
  before = nuvo_test::PrintedFiles();
  Command(ui::ID_FILE_PRINT);
  expectList(NewPrint(before));
  Command(ui::ID_FILE_PRINT_PREVIEW);
  ASSERT_EQ(answers.opened.size(), 1u);
  expectList(nuvo_test::PdfText(answers.opened[0]));
  EXPECT_TRUE(answers.boxes.empty());

  store.PutSijiItemlong(0, "sh_proceedsstart", 20240601, 1);
  store.PutSijiItemlong(0, "sh_proceedsend", 20240630, 1);
  before = nuvo_test::PrintedFiles();
  view_->print().RunPrint(2, 0);
  EXPECT_EQ(nuvo_test::PrintedFiles(), before);
  EXPECT_TRUE(answers.boxes.empty());
  Command(ui::ID_FILE_PRINT_PREVIEW);
  ASSERT_EQ(answers.boxes.size(), 1u);
  EXPECT_EQ(answers.boxes[0].text, "該当するデータがありません。");
  EXPECT_EQ(answers.opened.size(), 1u);
  EXPECT_FALSE(view_->print().Running());
}

// The check list command worked by keys from the sales date: 印刷 in its conditions prints the
// list, and the date's hint that comes back with the focus leaves the notice of where it went.
TEST_F(SlipPrintTest, TheCheckListByKeysLeavesTheNoticeOfWhereItWentReadable) {
  RegisterSlip({{"ノートＡ４", 3, 150}});
  nuvclient::CNuvoHSijiIo& store = view_->print().conditionStore();
  store.PutSijiItemlong(0, "sh_proceedsstart", 20240501, 1);
  store.PutSijiItemlong(0, "sh_proceedsend", 20240531, 1);
  view_->GetDlgItem(19007)->SetFocus();
  ProcessEvents();
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  const std::string hint = Told();
  EXPECT_FALSE(hint.empty());
  const std::vector<std::string> before = nuvo_test::PrintedFiles();
  {
    // In the conditions: 印刷 by its key, then OK.
    nuvo_test::ModalSteps steps({[](QWidget* dialog) {
      for (const auto& [key, mods] : std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>{
               {Qt::Key_R, Qt::AltModifier},
               {Qt::Key_Tab, Qt::NoModifier},
               {Qt::Key_Return, Qt::NoModifier}}) {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target != nullptr ? target : dialog, key, mods);
        ProcessEvents();
      }
      EXPECT_NE(QApplication::activeModalWidget(), dialog) << "the dialog stayed open";
    }});
    nuvo_test::MenuByKeys(Qt::Key_O, "チェックリストの発行(&L)");
    ProcessEvents();
  }
  EXPECT_EQ(QApplication::focusWidget(), focus);
  const std::string file = nuvo_test::NewPrintedFile(before);
  ASSERT_FALSE(file.empty());
  EXPECT_NE(NewPrint(before).find("売上伝票チェックリスト"), std::string::npos);
  EXPECT_EQ(Told(), "印刷しました：" + file);
  view_->GetTopLevelFrame()->widget()->grab().save(
      QString::fromStdString(OutputFile("j6360-print-notice.png")));
  for (const auto& box : answers.boxes)
    ADD_FAILURE() << box.text;
}

TEST_F(SlipPrintTest, ASlipRegisteredWithANoteEachTimeIsPrintedOnTheUserInterfaceThread) {
  DeliveryNoteSettings settings;
  settings.issueEachTime = 1;
  settings.comment = "毎度ありがとうございます";
  settings.Save();
  view_->print().ReloadSettings();
  ASSERT_TRUE(doc_->PrintAfterRegistOn());

  FillSlip(20240520, {{"方眼ノート", 4, 200}});

  const std::vector<std::string> before = nuvo_test::PrintedFiles();
  doc_->QueueWorkingSlip(false);
  doc_->WaitRegistThread();
  EXPECT_EQ(nuvo_test::PrintedFiles(), before) << "the worker prints nothing itself";
  ProcessEvents();
  EXPECT_EQ(Told(), "印刷しました：" + nuvo_test::NewPrintedFile(before));
  ExpectShown(NewPrint(before), {std::to_string(SlipNumber(doc_->LastRegisteredId())), "方眼ノート",
                                 "800", "毎度ありがとうございます"});
  for (const auto& box : answers.boxes)
    ADD_FAILURE() << box.text;
}

TEST_F(SlipPrintTest, AStoredSlipRegisteredAgainIsPrintedOnlyWhenTheClerkSaysSo) {
  DeliveryNoteSettings settings;
  settings.issueEachTime = 1;
  settings.Save();
  view_->print().ReloadSettings();
  RegisterSlip({{"方眼ノート", 4, 200}});
  const int32_t number = SlipNumber(doc_->LastRegisteredId());
  j6360::FormCommands& commands = view_->commands();

  // Found on the form, one more notebook each time, registered through the register command.
  const auto registerAgain = [&](int answer, int quantity) {
    j6360::SlipSearchCondition byNumber;
    byNumber.numberFrom = byNumber.numberTo = number;
    EXPECT_EQ(commands.LoadFoundSlip(byNumber), 1);
    j6360::SalesSlipLine* line = doc_->GetRowPtr(0);
    line->NDfNSmsmScd.AssignUtf8("P006");
    line->NDfSuryo = Currency::Int(quantity);
    line->NDfKingaku = Currency::Int(quantity * 200);
    doc_->RecalcAllRows();
    doc_->CalcTaxLines();
    doc_->working().header.NDfhKingaku1 = doc_->SumRowAmounts();
    answers.boxes.clear();
    answers.answers = {ui::IDYES, answer};
    const std::vector<std::string> before = nuvo_test::PrintedFiles();
    commands.RegisterFromForm();
    doc_->queue().WaitUntilEmpty();
    ProcessEvents();
    EXPECT_EQ(Value("SELECT NDfSuryo FROM NDf WHERE NDfEda = 0 AND NDfNHedID = (SELECT NDfhID "
                    "FROM NDfh WHERE NDfhConditionClass IN (0, 1) AND NDfhDenno = " +
                    std::to_string(number) + ")")
                  .ToCy(),
              Currency::Int(quantity));
    // The form then moves on, and says when there is no further slip.
    std::vector<std::string> shown;
    for (size_t n = 0; n < answers.boxes.size() && n < 2; ++n)
      shown.push_back(answers.boxes[n].text);
    EXPECT_EQ(shown, (std::vector<std::string>{nuvclient::CUtility::LoadMessageText(1819),
                                               nuvclient::CUtility::LoadMessageText(1831)}));
    return before;
  };
  std::vector<std::string> before = registerAgain(ui::IDYES, 5);
  ExpectShown(NewPrint(before), {std::to_string(number), "方眼ノート", "1,000"});
  before = registerAgain(ui::IDNO, 6);
  EXPECT_EQ(nuvo_test::PrintedFiles(), before);
}

TEST_F(SlipPrintTest, EachQueuedSlipKeepsTheClerksAnswerToPrintIt) {
  DeliveryNoteSettings settings;
  settings.issueEachTime = 1;
  settings.Save();
  view_->print().ReloadSettings();
  RegisterSlip({{"方眼ノート", 4, 200}});
  const int32_t first = SlipNumber(doc_->LastRegisteredId());
  RegisterSlip({{"消しゴム", 2, 60}});
  const int32_t second = SlipNumber(doc_->LastRegisteredId());

  // Both wait in the queue: the first to be printed, the second not.
  doc_->WaitRegistThread();
  for (const auto& [number, print] : {std::pair{first, true}, std::pair{second, false}}) {
    j6360::SlipSearchCondition byNumber;
    byNumber.numberFrom = byNumber.numberTo = number;
    ASSERT_EQ(view_->commands().LoadFoundSlip(byNumber), 1);
    doc_->working().header.NDfhTanmei.AssignUtf8("佐藤");
    doc_->SetPrintThisSlip(print);
    doc_->QueueWorkingSlip(false);
  }
  const std::vector<std::string> before = nuvo_test::PrintedFiles();
  doc_->StartRegistWorker();
  doc_->WaitRegistThread();
  ProcessEvents();
  const std::string printed = NewPrint(before);
  ExpectShown(printed, {std::to_string(first), "方眼ノート", "佐藤"});
  EXPECT_EQ(printed.find("消しゴム"), std::string::npos);
  EXPECT_EQ(Count("NDfh", "NDfhTanmei = '佐藤' AND NDfhConditionClass IN (0, 1)"), 2);
}

TEST_F(SlipPrintTest, ACloseRequestWaitsForARunningPrintAndThenCloses) {
  auto clock = std::make_shared<win::FakeClock>();
  win::SetClock(clock);
  RegisterSlip({{"ノートＡ４", 3, 150}});
  int message = 0;
  ASSERT_TRUE(doc_->MovePrevSlip(false, &message));  // a stored slip on the form
  nuvclient::CNuvoHSijiIo& store = view_->print().conditionStore();
  store.PutSijiItemlong(0, "sh_proceedsstart", 20240501, 1);
  store.PutSijiItemlong(0, "sh_proceedsend", 20240531, 1);
  // Without a print the screen may close at once.
  EXPECT_EQ(view_->SendMessage(ui::kMsgCloseRequest), 0);

  // The host asks while the check list's print dialog is open: No lets the print finish and
  // keeps the screen; Yes breaks the print off and closes the screen once the print let go.
  for (const int32_t answer : {ui::IDNO, ui::IDYES}) {
    SCOPED_TRACE(answer);
    answers.boxes.clear();
    answers.answers = {answer};
    ui::LRESULT asked = -1;
    bool openWhileWaiting = false;
    answers.whileAsked = [&] {
      // A print command meanwhile does nothing: one run at a time.
      view_->SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(j6360::kCmdPrint, 0), 0);
      asked = view_->SendMessage(ui::kMsgCloseRequest);
      // The waiting thread polls on the process clock while the print holds its object.
      while (answer == ui::IDYES && clock->Sleeps().empty())
        std::this_thread::yield();
      ProcessEvents();
      openWhileWaiting = mainFrame_->screens().size() == 1;
    };
    const std::vector<std::string> before = nuvo_test::PrintedFiles();
    view_->print().RunPrint(2, 0);
    answers.whileAsked = nullptr;
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(openWhileWaiting);
    ASSERT_EQ(answers.boxes.size(), 1u);
    EXPECT_EQ(answers.boxes[0].text, "印刷中です。印刷を中止して画面を閉じますか？");
    if (answer == ui::IDNO) {
      ExpectShown(NewPrint(before), {"売上伝票チェックリスト", "株式会社東京商店 本店"});
      ProcessEvents();
      EXPECT_EQ(mainFrame_->screens().size(), 1u);
      EXPECT_TRUE(clock->Sleeps().empty());
    } else {
      EXPECT_EQ(nuvo_test::PrintedFiles(), before) << "the broken-off print leaves no file";
      EXPECT_TRUE(nuvo_test::ProcessUntil([&] { return mainFrame_->screens().empty(); }));
      for (const uint32_t pause : clock->Sleeps())
        EXPECT_EQ(pause, 500u);
    }
  }
}

TEST_F(SlipPrintTest, TheConditionsFollowTheSettingsTheSlipAndTheRun) {
  using j6360::SlipPrint;
  struct Case {
    const char* name;
    int32_t style, continuous, sheet, denban;
    int16_t customerForm, formOverride;
    bool afterRegist;
    int32_t form1, form2, form2tan;
    int16_t denpprint;
    int32_t formId;
  };
  const Case cases[] = {
      {"the customer's form 12", 0, 0, 0, 0, 12, -1, false, 14, 0, 11, 1, 2915},
      {"a style of the area", 3, 0, 0, 1, 12, -1, false, 2, 0, 11, 0, 2905},
      {"continuous lines on the customer's form 0", 0, 5, 0, 0, 0, -1, false, 0, 12, 11, 1, 2903},
      {"continuous lines on form 1", 2, 5, 1, 0, 0, -1, false, 1, 5, 12, 1, 2904},
      {"the registered slip's form", 0, 0, 1, 0, 13, 13, true, 13, 0, 12, 1, 2918},
      {"an override only after a registration", 0, 0, 0, 0, 2, 7, false, 2, 0, 11, 1, 2905},
      {"the customer's form 11", 0, 0, 0, 0, 11, -1, false, 13, 0, 11, 1, 2914},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DeliveryNoteSettings s;
    s.style = c.style;
    s.continuousLines = c.continuous;
    s.sheetLines = c.sheet;
    s.slipNumber = c.denban;
    const SlipPrint::Slip slip{42, c.customerForm, c.formOverride};
    const auto built = SlipPrint::BuildPrintConditions(s, slip, c.afterRegist, 11);
    const ado::Recordset& row = *built.slip;
    EXPECT_EQ(row.GetValue("sh_ndfhid").ToI4(), 42);
    EXPECT_EQ(row.GetValue("s_output").ToI4(), 11);
    EXPECT_EQ(row.GetValue("sh_selectform1").ToI4(), c.form1);
    EXPECT_EQ(row.GetValue("sh_selectform2").ToI4(), c.form2);
    EXPECT_EQ(row.GetValue("sh_selectform2tan").ToI4(), c.form2tan);
    EXPECT_EQ(row.GetValue("sh_denpprint").ToI2(), c.denpprint);
    EXPECT_EQ(SlipPrint::FormId(s, slip, 1, c.afterRegist), c.formId);
    EXPECT_EQ(SlipPrint::FormId(s, slip, 0, c.afterRegist), 2901) << "the check list";
    s.output = DeliveryNoteSettings::kCustomOutput;
    EXPECT_EQ(SlipPrint::FormId(s, slip, 1, c.afterRegist), 2932) << "custom output";
  }
  // Output kinds: the print command prepares 15 for custom output and 11 for any other
  // setting; the check list keeps its kind; the print after a registration prepares 11 only for
  // the printer setting.
  const std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t>> kinds{
      // setting, the print command's prepared kind, the run's kind, after a registration
      {3, 11, 3, 11},
      {15, 15, 15, 15},
      {7, 11, 7, 15}};
  for (const auto& [setting, prepared, run, registered] : kinds) {
    const int32_t command = SlipPrint::PrintCommandKind(setting);
    EXPECT_EQ(SlipPrint::PrepareKind(1, command), prepared) << setting;
    EXPECT_EQ(SlipPrint::RunKind(setting, command), run) << setting;
    EXPECT_EQ(SlipPrint::RegisteredPrepareKind(setting), registered) << setting;
  }
  EXPECT_EQ(SlipPrint::PrepareKind(0, 2), 2) << "the check list on the printer the clerk places";
  EXPECT_EQ(SlipPrint::RunKind(15, 2), 3);

  // The print items go under their own names, the comment as typed.
  DeliveryNoteSettings s;
  s.items = {1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1};
  s.comment = "いつもありがとうございます";
  const auto built = SlipPrint::BuildPrintConditions(s, {}, false, 3);
  const std::vector<std::pair<const char*, int32_t>> items{
      {"sh_printdirect", 1},   {"sh_printchargename", 0},   {"sh_printcharge", 1},
      {"sh_printbum", 0},      {"sh_printtekiyo", 1},       {"sh_printshohincode", 0},
      {"sh_printinnumber", 1}, {"sh_printmeisaibiko", 0},   {"sh_printtaxmeisai", 1},
      {"sh_printtitle", 0},    {"sh_printcompanyname", 1},  {"sh_printdenpno", 0},
      {"sh_printtaxrate", 1},  {"sh_printtaxbreakdown", 0}, {"sh_printregistrationno", 1}};
  for (const auto& [name, value] : items)
    EXPECT_EQ(built.slip->GetValue(name).ToI4(), value) << name;
  EXPECT_EQ(built.slip->GetValue("sh_coment1").bstr(), "いつもありがとうございます");
  EXPECT_EQ(built.output->GetValue("s_output").ToI4(), 3);
  EXPECT_EQ(built.output->GetValue("s_reki").ToI4(), 1);

  // The slip number's choice, never saved, prints as choice 1; saved, as saved.
  const auto denpprint = [] {
    return SlipPrint::BuildPrintConditions(SlipPrint::PrintSettings(), {}, false, 3)
        .slip->GetValue("sh_denpprint")
        .ToI2();
  };
  EXPECT_EQ(denpprint(), 0);
  win::WritePrivateProfileString("J6360", "n_cmb_denban", "0", DeliveryNoteSettings::AreaFile());
  EXPECT_EQ(denpprint(), 1);
}

// The dialog over the form, driven as the clerk drives it.
class DeliveryNoteDialogSteps {
 public:
  explicit DeliveryNoteDialogSteps(nuvclient::CNouhinDlg& dialog) : dialog_(dialog) {}
  ui::CWnd& Item(int32_t id) { return *dialog_.GetDlgItem(id); }
  bool Enabled(int32_t id) { return Item(id).IsWindowEnabled(); }
  void Click(int32_t id) {
    QTest::mouseClick(Item(id).widget(), Qt::LeftButton);
    ProcessEvents();
  }
  // A choice from a list box of the dialog, with the notice the list gives.
  void Choose(int32_t id, int32_t index) {
    dynamic_cast<ui::CComboBox&>(Item(id)).SetCurSel(index);
    dialog_.SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(id, ui::CBN_SELCHANGE),
                        ui::ToLParam(Item(id).GetSafeHwnd()));
    ProcessEvents();
  }
  ui::CCheckListBox& Items() {
    return dynamic_cast<ui::CCheckListBox&>(Item(nuvclient::CNouhinDlg::kItems));
  }
  void TypeComment(const std::string& text) {
    QTest::mouseClick(Item(nuvclient::CNouhinDlg::kComment).widget(), Qt::LeftButton);
    ProcessEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    nuvo_test::TypeText(QApplication::focusWidget(), text);
    ProcessEvents();
  }

 private:
  nuvclient::CNouhinDlg& dialog_;
};

TEST_F(SlipPrintTest, TheDeliveryNoteSettingsDialogWritesItsKeysInOrderAndTheNextPrintUsesThem) {
  using Dlg = nuvclient::CNouhinDlg;
  RegisterSlip({{"ノートＡ４", 3, 150}});
  int message = 0;
  ASSERT_TRUE(doc_->MovePrevSlip(false, &message));
  const std::string file = DeliveryNoteSettings::AreaFile();

  QTimer::singleShot(0, [&] {
    Dlg* dialog = view_->deliveryNoteDialog();
    ASSERT_NE(dialog, nullptr);
    DeliveryNoteDialogSteps steps(*dialog);
    // Not issued each time, the settings are still the print command's: open to change.
    for (const int32_t id :
         {Dlg::kPrint, Dlg::kStyle, Dlg::kComment, Dlg::kItems, Dlg::kSlipNumber})
      EXPECT_TRUE(steps.Enabled(id)) << id;
    steps.Click(Dlg::kIssueEachTime);
    EXPECT_TRUE(steps.Enabled(Dlg::kStyle));
    EXPECT_EQ(dialog->GetStatusWindowText(), nuvclient::CUtility::LoadMessageText(1994));
    // A chain-store style renames the pack item and takes the comment; back on a newer
    // two-part sheet the item is named again with its check kept.
    steps.Choose(Dlg::kStyle, 10);
    EXPECT_EQ(steps.Items().GetText(6), "入数／ケース");
    EXPECT_FALSE(steps.Enabled(Dlg::kComment));
    steps.Choose(Dlg::kStyle, 6);
    EXPECT_EQ(steps.Items().GetText(6), "入数／箱数");
    EXPECT_EQ(steps.Items().GetCheck(6), ui::BST_CHECKED);
    EXPECT_TRUE(steps.Enabled(Dlg::kSheetLines));
    steps.TypeComment("月末締め翌月払い");
    steps.Choose(Dlg::kSlipNumber, 1);
    // The page setup of the screen, kept for its prints.
    answers.pageSetupAnswer = ui::PrintSettings{.outputFile = {}, .landscape = true, .paper = "B5"};
    steps.Click(Dlg::kPageSetup);
    for (QLabel* label : dialog->widget()->findChildren<QLabel*>()) {
      if (label->isVisible() && !label->text().isEmpty()) {
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
            << label->text().toStdString();
      }
    }
    const QRect area = dialog->widget()->window()->frameGeometry();
    EXPECT_TRUE(QGuiApplication::primaryScreen()
                    ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                    .save(QString::fromStdString(OutputFile("delivery-note-dialog.png"))));
    steps.Click(Dlg::kOk);
  });
  Command(j6360::kCmdDeliveryNote);
  EXPECT_EQ(view_->deliveryNoteDialog(), nullptr);
  EXPECT_EQ(
      win::GetPrivateProfileKeys("J6360", file),
      (std::vector<std::string>{
          "n_atesaki",      "n_cmb_yousiki",   "n_cmb_yousiki2",  "n_cmb_shamei", "n_cmb_scode",
          "n_cmb_meibikou", "n_cmb_denban",    "n_tsudo",         "n_chokmei",    "n_sentan",
          "n_tantou",       "n_bumon",         "n_tekiyou",       "n_scode",      "n_irihako",
          "n_meibikou",     "n_komi",          "n_keisho",        "n_shamei",     "n_denban",
          "n_output",       "n_cmb_yousiki2n", "n_cmb_meibikoun", "n_taxrate",    "n_taxbreakdown",
          "n_jigyosha",     "n_bikouran"}));
  EXPECT_EQ(win::GetPrivateProfileInt("J6360", "n_cmb_yousiki", -1, file), 14);
  components::PrintSetupPtr engine;
  ASSERT_EQ(com::CreateInstance(components::kClsidPrintSetup, engine), com::S_OK);
  ASSERT_EQ(engine->Prepare(nullptr, "J6360", 11), com::S_OK);
  com::Variant printer, setup;
  ASSERT_EQ(engine->GetPrinter(&printer), com::S_OK);
  ASSERT_EQ(printer.array().GetElement(1, setup), com::S_OK);
  EXPECT_EQ(setup.bstr(), "B5,landscape");
  EXPECT_TRUE(doc_->PrintAfterRegistOn());

  const std::vector<std::string> before = nuvo_test::PrintedFiles();
  Command(j6360::kCmdPrint);
  char number[16];
  std::snprintf(number, sizeof number, "%08d", SlipNumber(doc_->LastRegisteredId()));
  ExpectShown(NewPrint(before), {"月末締め翌月払い", number, "ノートＡ４"});

  // Cancel writes nothing.
  const std::string kept = win::GetPrivateProfileString("J6360", "n_bikouran", "", file);
  QTimer::singleShot(0, [&] {
    DeliveryNoteDialogSteps steps(*view_->deliveryNoteDialog());
    steps.TypeComment("書き換え");
    steps.Click(Dlg::kCancel);
  });
  Command(j6360::kCmdDeliveryNote);
  EXPECT_EQ(win::GetPrivateProfileString("J6360", "n_bikouran", "", file), kept);
}

// The first page of a delivery note as the print engine draws it by the form setup installs, for
// a person to look at.
TEST_F(SlipPrintTest, APictureOfADeliveryNotesFirstPage) {
  host::InstallPrintForms(NUVO_SHIPPED_MODULE_DIR);
  RegisterSlip({{"ノートＡ４", 3, 150}, {"ボールペン黒", 10, 80}, {"消しゴム", 2, 60}});
  DeliveryNoteSettings settings;
  const auto conditions = j6360::SlipPrint::BuildPrintConditions(
      settings, {doc_->LastRegisteredId(), 0, -1}, false, 11);
  components::PrintSetupPtr engine;
  components::OutputImagePtr image;
  ASSERT_EQ(com::CreateInstance(components::kClsidPrintSetup, engine), com::S_OK);
  ASSERT_EQ(com::CreateInstance(components::kClsidPrintOutput, image), com::S_OK);
  ASSERT_EQ(image->SetOutputType(components::OUTPUT_TYPE_J6360), com::S_OK);
  ASSERT_EQ(engine->Prepare(conditions.output.get(), "J6360", components::IPrintSetup::kPreview),
            com::S_OK);
  int32_t rows = 0;
  ASSERT_EQ(engine->GetBodyRows(1, 2902, "売上伝票", nullptr, &rows), com::S_OK);
  ASSERT_EQ(image->SetMaxBodyCount(2902, rows), com::S_OK);
  ASSERT_EQ(image->SetConditionInfo(100, conditions.slip.get()), com::S_OK);
  ASSERT_EQ(image->GenerateOutputImage(), com::S_OK);
  ASSERT_EQ(engine->SetImage(image.get()), com::S_OK);
  ui::CDC page;
  ASSERT_TRUE(page.CreateCompatibleDC(nullptr));
  ui::CBitmap bitmap;
  ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&page, 794, 1123));  // A4 at 96 dots an inch
  ASSERT_TRUE(page.SelectObject(bitmap));
  int32_t more = -1;
  ASSERT_EQ(engine->PrintPage(reinterpret_cast<intptr_t>(&page), 0, 1, &more), com::S_OK);
  EXPECT_EQ(more, 0) << "three lines fit one page";
  EXPECT_TRUE(bitmap.image()->save(QString::fromStdString(OutputFile("delivery-note-page-1.png"))));
  EXPECT_EQ(engine->Close(), com::S_OK);
}

TEST_F(SlipPrintTest, StyleCodesAndTheFlagsOfTheChoicesShown) {
  using Dlg = nuvclient::CNouhinDlg;
  const std::vector<std::pair<int32_t, int32_t>> codes{{0, 0},  {1, 1},  {5, 5},  {6, 14},
                                                       {9, 17}, {10, 6}, {15, 11}};
  for (const auto& [index, code] : codes) {
    EXPECT_EQ(Dlg::StyleIndexToCode(index), code) << index;
    EXPECT_EQ(Dlg::StyleCodeToIndex(code), index) << code;
  }
  for (const int32_t stray : {12, 13, 18, -1})
    EXPECT_EQ(Dlg::StyleCodeToIndex(stray), 0) << "shows the customer's style: " << stray;
  EXPECT_EQ(Dlg::StyleIndexToCode(16), 0);

  DeliveryNoteSettings stored;
  stored.issueEachTime = 1;
  stored.Save();
  struct Case {
    int32_t style, continuous, sheet;
    bool custom;
    uint32_t flags;
  };
  const Case cases[] = {
      {0, 0, 0, false, 0x201}, {0, 0, 1, false, 0x401},  {1, 1, 0, false, 0x402},
      {3, 0, 0, false, 0x0A4}, {4, 0, 0, false, 0x124},  {7, 0, 1, false, 0x4C4},
      {8, 0, 0, false, 0x344}, {12, 0, 0, false, 0x008}, {12, 0, 0, true, 0x010},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    Dlg dialog;
    QTimer::singleShot(0, [&] {
      DeliveryNoteDialogSteps steps(dialog);
      steps.Choose(Dlg::kSheetLines, c.sheet);
      steps.Choose(Dlg::kContinuousLines, c.continuous);
      steps.Choose(Dlg::kStyle, c.style);
      if (c.custom)
        steps.Click(Dlg::kCustomOutput);
      EXPECT_EQ(dialog.GetStyleFlags(), static_cast<uint32_t>(c.flags));
      steps.Click(Dlg::kCancel);
    });
    EXPECT_EQ(dialog.DoModal(), ui::IDCANCEL);
  }
}

}  // namespace
