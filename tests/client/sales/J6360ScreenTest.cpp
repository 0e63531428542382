// Units (slips set up and queued and a notice posted by code; the clerk's own road by keys on X is
// the clerk suite's, tests/clerk):
// Units (slips set up and queued, a notice posted and the session's end requested by code; the
// clerk's own road by keys on X is the clerk suite's, tests/clerk):
// The sales slip screen as the client host opens it: the plug-in's exports, its templates, its
// menu, and the form with its controls and captions, pictured for a person to look at.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QWidget>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "client/common/NuvDateTimeCtrl.h"
#include "client/common/NuvTbl2.h"
#include "client/host/HostChildFrame.h"
#include "client/host/HostMainFrame.h"
#include "client/host/LoginUser.h"
#include "client/sales/FailureLog.h"
#include "client/sales/FormFlags.h"
#include "client/sales/InputOrder.h"
#include "client/sales/J6360Doc.h"
#include "client/sales/J6360Form.h"
#include "client/sales/LineArithmetic.h"
#include "client/sales/SlipCommands.h"
#include "client/sales/SlipTotals.h"
#include "host/ScreenSetup.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/Text.h"
#include "platform/sample/SampleCompany.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/HostContract.h"
#include "platform/ui/MdiFrame.h"
#include "platform/ui/ScreenPrograms.h"
#include "platform/ui/UserProfile.h"
#include "platform/ui/View.h"
#include "platform/win/Clock.h"
#include "server/sales/NDfRegistWrapInterface.h"
#include "tests/client/sales/SalesFormFixture.h"
#include "tests/support/PluginExports.h"
#include "tests/support/SiteFixture.h"
#include "tests/support/UiTestSupport.h"

namespace {

using nuvo_test::ProcessEvents;

std::string OutputFile(const std::string& name) {
  std::filesystem::create_directories(NUVO_TEST_OUTPUT_DIR);
  return std::string(NUVO_TEST_OUTPUT_DIR) + "/" + name;
}

using nuvo_test::RecordingRegistrar;

// The plug-in's exports, reached as the host reaches them.
class Plugin : public nuvo_test::PluginLibrary {
 public:
  Plugin() : PluginLibrary(NUVO_J6360_PATH) {}
};

// A site with the sample company, the components and the sales slip server, and the screen
// registered as site setup registers it; the clerk is logged in as `user`.
class J6360ScreenTest : public sales_test::SalesFormFixture<> {
 protected:
  // The working slip as a clerk leaves it for registration: one line of `quantity` notebooks
  // at 150 for the Tokyo customer, amounts and tax lines computed.
  static void FillRegistrableSlip(j6360::CJ6360Doc& doc, int quantity) {
    auto& header = doc.working().header;
    header.NDfhYmd1 = header.NDfhYmd2 = 20240515;
    header.NDfhLink1OldID = components::sample::kCustomerTokyo;
    header.NDfhTanOldID = components::sample::kEmployeeYamada;
    header.NDfhBmnOldID = components::sample::kDepartmentSales;
    header.NDfhTax = 1;
    j6360::SalesSlipLine* line = doc.GetRowPtr(0);
    line->NDfNSmsmOldID = components::sample::kProductNotebook;
    line->NDfNEmsSoOldID = components::sample::kWarehouseMain;
    line->NDfSuryo = com::Currency::Int(quantity);
    line->NDfTanka = com::Currency::Int(150);
    line->NDfKingaku = com::Currency::Int(150 * quantity);
    line->NDfTaxRate = com::Currency::Text("0.1");
    line->NDfTax = 1;
    line->NDfTaxCode.AssignUtf8("10");
    line->NDfTaxCodeKbn = 2;
    doc.UpdateRowUsed(0);
    doc.RecalcAllRows();
    doc.CalcTaxLines();
    header.NDfhKingaku1 = doc.SumRowAmounts();
    doc.AssignTaxLineProducts();
    doc.NumberLines();
  }

  // Locks sales slip `id` through the front as `computer` would: 0 when taken (its lock number
  // in lastLock_), 2 when another holds it.
  int32_t LockSlip(const std::string& computer, int32_t id) {
    com::ComPtr<nuvndfregist::INUVONDfRegistWrap> front;
    EXPECT_EQ(com::CreateInstance(nuvndfregist::kClsidNUVONDfRegistWrap, front), com::S_OK);
    com::Variant orderHolder, slipHolder, orderLock, slipLock, locked;
    EXPECT_EQ(front->LockNDfRecord(0, id, 0, "J6360", computer, &orderHolder, &slipHolder,
                                   &orderLock, &slipLock, &locked),
              com::S_OK);
    lastLock_ = slipLock.ToI4();
    return locked.ToI4();
  }
  int32_t lastLock_ = 0;

  J6360ScreenTest() : SalesFormFixture({.open = false}) {}

  j6360::J6360Form* Open() {
    ui::CMDIChildWnd* frame = mainFrame_->OpenScreen("J6360");
    EXPECT_NE(frame, nullptr) << mainFrame_->lastError();
    if (frame == nullptr)
      return nullptr;
    ProcessEvents();
    return dynamic_cast<j6360::J6360Form*>(frame->GetActiveView());
  }
  std::vector<std::string> TaxBoxItems(j6360::J6360Form* view) const {
    auto* box = dynamic_cast<ui::CComboBox*>(view->GetDlgItem(19108));
    std::vector<std::string> items;
    for (int32_t i = 0; box != nullptr && i < box->GetCount(); ++i)
      items.push_back(box->GetLBText(i));
    return items;
  }
};

TEST_F(J6360ScreenTest, RegistersTheTwentyNineCommandsInOrderAndNeverTheApproval) {
  Plugin plugin;
  ASSERT_TRUE(plugin.loaded()) << dlerror();
  auto attach = plugin.Export<ui::AttachMenuFn>(ui::kAttachMenuExport);
  ASSERT_NE(attach, nullptr);
  RecordingRegistrar registrar;
  EXPECT_EQ(attach(&registrar, 0), 29);
  ASSERT_EQ(registrar.commands.size(), 29u);
  EXPECT_EQ(registrar.commands[0], (std::pair<std::u16string, ui::UINT>{u"ID_FILE_REGIST", 32771}));
  EXPECT_EQ(registrar.commands[2].second, 57606u);
  EXPECT_EQ(registrar.commands[16].first, u"ID_COPY_DENP");
  EXPECT_EQ(registrar.commands[18].first, u"ID_EDIT_SELECTALL");
  EXPECT_EQ(registrar.commands[28], (std::pair<std::u16string, ui::UINT>{u"ID_HELP_OPEN", 32798}));
  for (const auto& [name, id] : registrar.commands)
    EXPECT_NE(id, 32802u);
  EXPECT_EQ(attach(nullptr, 0), 0);
}

TEST_F(J6360ScreenTest, TemplatesAreCachedPerProgramIdAndUnknownIdsGetNone) {
  Plugin plugin;
  ASSERT_TRUE(plugin.loaded());
  auto create = plugin.Export<ui::CreateDocTemplateFn>(ui::kCreateDocTemplateExport);
  auto client = plugin.Export<ui::CreateClientFn>(ui::kCreateClientExport);
  ASSERT_NE(create, nullptr);
  const ui::FrameClass& frame = host::kChildFrameClass;
  EXPECT_EQ(create(&frame, u"X0001", 0), nullptr);
  ui::CDocTemplate* sales = create(&frame, u"J6360", 0);
  ASSERT_NE(sales, nullptr);
  EXPECT_EQ(create(&frame, u"J6360", 0), sales);
  EXPECT_EQ(create(&frame, u"j6360", 0), nullptr);  // case counts
  ui::CDocTemplate* second = create(&frame, u"J5240", 0);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, sales);
  EXPECT_STREQ(second->documentClass().className, sales->documentClass().className);
  EXPECT_EQ(create(&frame, u"X0001", 0), nullptr);  // also after the second template exists
  EXPECT_EQ(create(nullptr, u"J6360", 0), nullptr);
  EXPECT_EQ(client(nullptr, nullptr, 0, nullptr), 0);
}

TEST_F(J6360ScreenTest, OpensByProgramIdWithItsMenuFormAndCaptions) {
  host::HostMainFrame& mainFrame = *mainFrame_;
  ui::CMDIChildWnd* frame = mainFrame.OpenScreen("J6360");
  ASSERT_NE(frame, nullptr) << mainFrame.lastError();
  mainFrame.widget()->resize(1400, 1000);
  // The sub-window grows as a clerk drags it; the grid and the bottom line follow.
  frame->widget()->parentWidget()->resize(1380, 900);
  ProcessEvents();
  EXPECT_EQ(frame->GetWindowText(), "売上伝票");
  std::vector<std::string> popups;
  for (const auto& p : mainFrame.ComposeMenu(frame->GetMenuResource()).popups)
    popups.push_back(p.text);
  EXPECT_EQ(popups, (std::vector<std::string>{"画面(&G)", "ファイル(&F)", "編集(&E)", "操作(&O)",
                                              "ヘルプ(&H)", "ウィンドウ(&W)"}));
  auto* view = dynamic_cast<j6360::J6360Form*>(frame->GetActiveView());
  ASSERT_NE(view, nullptr);
  auto* doc = view->GetDocument();
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->IsModified(), 0);
  EXPECT_EQ(doc->working().header.NDfhInputUserID.Utf8(), "yamada");
  for (const auto& box : answers.boxes)
    ADD_FAILURE() << box.text;

  const struct {
    int32_t id;
    const char* text;
  } captions[] = {{19005, "伝　区"},      {19006, "売　上　日"},    {19008, "請　求　日"},
                  {19010, "伝票番号"},    {19012, "得意先コード"},  {19015, "見積番号"},
                  {19016, "受注番号"},    {19251, "出荷番号"},      {19019, "先方担当者"},
                  {19026, "担当者"},      {19030, "部　門"},        {19034, "摘　要"},
                  {19037, "分類コード"},  {19038, "伝票区分"},      {19050, "直送先コード"},
                  {19066, "明細数"},      {19053, " 金額合計"},     {19055, " 消費税等"},
                  {19057, " 税込合計"},   {19054, " 原価合計"},     {19056, " 粗利益"},
                  {19058, " 利益率％"},   {19071, " 消費税等(&T)"}, {19021, "登録(&S)"},
                  {19041, "リセット(&R)"}};
  for (const auto& c : captions) {
    ASSERT_NE(view->GetDlgItem(c.id), nullptr) << c.id;
    EXPECT_EQ(view->GetDlgItemText(c.id), c.text) << c.id;
  }
  // The layout unit is "Ｗ" of the user's font; the form asks the host for 80 of them.
  const int32_t w = view->cellWidth();
  ASSERT_GT(w, 0);
  ui::MinMaxInfo info{};
  view->SendMessage(ui::kMsgPreferredSize, 0, reinterpret_cast<ui::LPARAM>(&info));
  EXPECT_EQ(info.minTrackSize.x, 80 * w);
  EXPECT_EQ(info.minTrackSize.y, 35 * view->cellHeight() + 13 * view->cellHeight() / 6 +
                                     view->cellHeight() + view->cellHeight() / 2);
  ASSERT_NE(view->detailGrid(), nullptr);
  EXPECT_EQ(view->detailGrid()->get_RowCount(), 200);
  EXPECT_EQ(view->detailGrid()->get_MaxRows(), 200);
  EXPECT_FALSE(view->GetDlgItem(19108)->IsWindowEnabled());
  // Places in units of "Ｗ": the customer code at 33.5 W, the amount total's value at 48 W.
  ui::CRect rect;
  view->GetDlgItem(19099)->GetWindowRect(&rect);
  view->ScreenToClient(&rect);
  EXPECT_EQ(rect.left, 33 * w + w / 2);
  view->GetDlgItem(19059)->GetWindowRect(&rect);
  view->ScreenToClient(&rect);
  EXPECT_EQ(rect.left, 48 * w);

  const std::string png = OutputFile("j6360-empty.png");
  const QPixmap picture = mainFrame.widget()->grab();
  ASSERT_TRUE(picture.save(QString::fromStdString(png)));
  EXPECT_GT(std::filesystem::file_size(png), 5000u);
}

// A new slip starts on the date of the newest slip: the sales, billing and arrival dates show
// it, and the slip carries it.
TEST_F(J6360ScreenTest, TheFormOpensOnTheDateOfTheNewestSlip) {
  j6360::J6360Form* view = Open();
  ASSERT_NE(view, nullptr);
  FillRegistrableSlip(*view->GetDocument(), 2);
  view->GetDocument()->working().header.NDfhYmd1 = 20240521;
  view->GetDocument()->QueueWorkingSlip(false);
  view->GetDocument()->WaitRegistThread();
  ProcessEvents();
  view = Open();
  ASSERT_NE(view, nullptr);
  for (const int32_t id : {19007, 19009}) {
    auto* date = dynamic_cast<nuvclient::CNuvDateTimeCtrl*>(view->GetDlgItem(id));
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->get_Date(), 20240521) << id;
  }
  const j6360::SalesSlipHeader& header = view->GetDocument()->working().header;
  EXPECT_EQ(header.NDfhYmd1, 20240521);
  EXPECT_EQ(header.NDfhYmd2, 20240521);
  EXPECT_EQ(view->GetDocument()->IsModified(), 0);
  for (const auto& box : answers.boxes)
    ADD_FAILURE() << box.text;
}

TEST_F(J6360ScreenTest, TheRegisteredNumberIsShownInTheNotice) {
  j6360::J6360Form* view = Open();
  ASSERT_NE(view, nullptr);
  view->GetDocument()->PostRegisteredNumber(1042);
  ProcessEvents();
  EXPECT_EQ(view->GetDlgItemText(19246), "先ほどの伝票は、伝票番号[1042]です");
}

TEST_F(J6360ScreenTest, AQueuedSlipIsRegisteredInTheBackgroundAndItsNumberShown) {
  j6360::J6360Form* view = Open();
  ASSERT_NE(view, nullptr);
  j6360::CJ6360Doc* doc = view->GetDocument();
  FillRegistrableSlip(*doc, 2);
  doc->QueueWorkingSlip(false);
  // The worker finishes what is queued; its number arrives as a posted message.
  doc->WaitRegistThread();
  ProcessEvents();
  for (const auto& box : answers.boxes)
    ADD_FAILURE() << box.text;
  const com::Variant number =
      Value("SELECT NDfhDenno FROM NDfh WHERE NDfhID = (SELECT MAX(NDfhID) FROM NDfh)");
  ASSERT_FALSE(number.IsEmpty());
  EXPECT_EQ(view->GetDlgItemText(19246),
            "先ほどの伝票は、伝票番号[" + std::to_string(number.ToI4()) + "]です");
}

// A unit of the session manager's commit request, run through the entry its request reaches
// (no session manager runs in a test): the desktop saving its state (a checkpoint) and a log-out
// that another program then cancels each send it, and neither closes the screen or drops the
// slip the clerk is typing; the slips queued are stored meanwhile. Only the program's end, when a
// log-out goes on, closes the screen, once every slip it queued is stored.
TEST_F(J6360ScreenTest, ACheckpointOrACancelledLogOutKeepsTheScreenAndTheTypedSlip) {
  j6360::J6360Form* view = Open();
  ASSERT_NE(view, nullptr);
  j6360::CJ6360Doc* doc = view->GetDocument();
  const int64_t before = Count("NDfh");
  for (int quantity = 1; quantity <= 5; ++quantity) {
    FillRegistrableSlip(*doc, quantity);
    doc->QueueWorkingSlip(false);
  }
  doc->GetRowPtr(0)->NDfMei.AssignUtf8("typed, not registered");
  doc->SetModifiedFlag(true);
  ASSERT_NE(mainFrame_->sessionEnd(), nullptr);
  for (const char* request : {"checkpoint", "log-out cancelled by another program"}) {
    SCOPED_TRACE(request);
    mainFrame_->sessionEnd()->Request();
    ProcessEvents();
    ASSERT_EQ(mainFrame_->screens().size(), 1u);
    EXPECT_EQ(doc->GetRowPtr(0)->NDfMei.Utf8(), "typed, not registered");
    EXPECT_NE(doc->IsModified(), 0);
  }
  // The log-out goes on: the program's end closes the screen, every slip it queued stored.
  mainFrame_->DestroyWindow();
  EXPECT_EQ(Count("NDfh"), before + 5);
  EXPECT_TRUE(mainFrame_->screens().empty());
  ProcessEvents();
  for (const auto& box : answers.boxes)
    ADD_FAILURE() << box.text;
}

TEST_F(J6360ScreenTest, TwentySlipsQueuedWhileTheClerkEditsAreStoredInQueueOrder) {
  j6360::J6360Form* view = Open();
  ASSERT_NE(view, nullptr);
  j6360::CJ6360Doc* doc = view->GetDocument();
  const int32_t lastBefore = Value("SELECT COALESCE(MAX(NDfhID), 0) FROM NDfh").ToI4();
  for (int quantity = 1; quantity <= 20; ++quantity) {
    FillRegistrableSlip(*doc, quantity);
    doc->QueueWorkingSlip(false);
    // The clerk goes on with the next slip while the worker registers the queued ones.
    doc->ClearSlip();
    doc->GetRowPtr(0)->NDfMei.AssignUtf8("next slip");
    ProcessEvents();
  }
  doc->WaitRegistThread();
  ProcessEvents();
  for (const auto& box : answers.boxes)
    ADD_FAILURE() << box.text;
  std::vector<int32_t> amounts;
  for (int32_t id = lastBefore + 1;; ++id) {
    const com::Variant amount =
        Value("SELECT NDfhKingaku1 FROM NDfh WHERE NDfhID = " + std::to_string(id));
    if (amount.IsEmpty())
      break;
    amounts.push_back(amount.ToI4());
  }
  std::vector<int32_t> expected;
  for (int quantity = 1; quantity <= 20; ++quantity)
    expected.push_back(150 * quantity);
  EXPECT_EQ(amounts, expected);
  const com::Variant last =
      Value("SELECT NDfhDenno FROM NDfh WHERE NDfhID = (SELECT MAX(NDfhID) FROM NDfh)");
  EXPECT_EQ(view->GetDlgItemText(19246),
            "先ほどの伝票は、伝票番号[" + std::to_string(last.ToI4()) + "]です");
}

// Approval after the insert: by a user the server knows, and by one it refuses after the
// slip was stored, which must be reported as a stored slip, never as one to enter again.
TEST_F(J6360ScreenTest, AQueuedSlipIsApprovedAndAFailedApprovalKeepsItsNumber) {
  j6360::J6360Form* view = Open();
  ASSERT_NE(view, nullptr);
  j6360::CJ6360Doc* doc = view->GetDocument();
  const int32_t before = Value("SELECT COUNT(*) FROM NDfh").ToI4();
  FillRegistrableSlip(*doc, 3);
  doc->QueueWorkingSlip(true);
  doc->WaitRegistThread();
  ProcessEvents();
  for (const auto& box : answers.boxes)
    ADD_FAILURE() << box.text;
  EXPECT_GT(
      Value("SELECT NDfhCheckDate FROM NDfh WHERE NDfhID = (SELECT MAX(NDfhID) FROM NDfh)").ToI4(),
      0);

  ui::UserProfile::SetLoginUserId("nobody");
  doc->StartRegistWorker();
  FillRegistrableSlip(*doc, 4);
  doc->QueueWorkingSlip(true);
  doc->WaitRegistThread();
  ui::UserProfile::SetLoginUserId("yamada");
  ProcessEvents();
  EXPECT_EQ(Value("SELECT COUNT(*) FROM NDfh").ToI4(), before + 2);
  const int32_t number =
      Value("SELECT NDfhDenno FROM NDfh WHERE NDfhID = (SELECT MAX(NDfhID) FROM NDfh)").ToI4();
  EXPECT_EQ(
      Value("SELECT NDfhCheckDate FROM NDfh WHERE NDfhID = (SELECT MAX(NDfhID) FROM NDfh)").ToI4(),
      0);
  ASSERT_EQ(answers.boxes.size(), 1u);
  const std::string stored =
      "伝票番号[" + std::to_string(number) + "]で登録しましたが、承認できませんでした。";
  EXPECT_TRUE(answers.boxes[0].text.starts_with(stored)) << answers.boxes[0].text;
  EXPECT_EQ(view->GetDlgItemText(19246),
            "先ほどの伝票は、伝票番号[" + std::to_string(number) + "]です");
  std::ifstream in(j6360::FailureLogPath(), std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  std::u16string text;
  for (size_t i = 2; i + 1 < bytes.size(); i += 2)
    text += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                  static_cast<unsigned char>(bytes[i + 1]) << 8);
  EXPECT_NE(text.find(com::text::ToUtf16(stored)), std::u16string::npos);
}

TEST_F(J6360ScreenTest, TheFormTakesTypingWhileTheWorkerRegistersATwoHundredLineSlip) {
  j6360::J6360Form* view = Open();
  ASSERT_NE(view, nullptr);
  j6360::CJ6360Doc* doc = view->GetDocument();
  // The worker's front is held at its creation until the clerk has typed: the typing happens
  // while the slip is being registered, not before or after.
  com::ComPtr<nuvndfregist::INUVONDfRegistWrap> real;
  ASSERT_EQ(com::CreateInstance(nuvndfregist::kClsidNUVONDfRegistWrap, real), com::S_OK);
  std::mutex mutex;
  std::condition_variable released;
  bool typed = false;
  com::ClassOverride hold(nuvndfregist::kClsidNUVONDfRegistWrap,
                          [&](const com::IID& iid, void** out) {
                            std::unique_lock lock(mutex);
                            released.wait(lock, [&] { return typed; });
                            return real->QueryInterface(iid, out);
                          });
  FillRegistrableSlip(*doc, 1);
  for (int n = 1; n < j6360::SalesSlip::kLines; ++n) {
    doc->SetRow(n, *doc->GetRowPtr(0));
    doc->UpdateRowUsed(n);
  }
  doc->RecalcAllRows();
  doc->CalcTaxLines();
  doc->working().header.NDfhKingaku1 = doc->SumRowAmounts();
  doc->AssignTaxLineProducts();
  doc->NumberLines();
  doc->QueueWorkingSlip(false);

  // The clerk types a date and ticks the arrival box on the UI thread meanwhile.
  auto* date = dynamic_cast<nuvclient::CNuvDateTimeCtrl*>(view->GetDlgItem(19007));
  ASSERT_NE(date, nullptr);
  date->SetFocusPart(4);
  ProcessEvents();  // the form takes the date as the current item before the clerk types
  QTest::keyClicks(QApplication::focusWidget(), "20240601");
  auto* arrival = dynamic_cast<ui::CButton*>(view->GetDlgItem(19105));
  ASSERT_NE(arrival, nullptr);
  QTest::mouseClick(arrival->widget(), Qt::LeftButton);
  ProcessEvents();
  EXPECT_EQ(doc->queue().size(), 1u);  // still registering
  const std::string png = OutputFile("j6360-typing-while-registering.png");
  ASSERT_TRUE(mainFrame_->widget()->grab().save(QString::fromStdString(png)));
  EXPECT_EQ(date->get_Date(), 20240601);
  EXPECT_EQ(arrival->GetCheck(), 1);
  {
    std::lock_guard lock(mutex);
    typed = true;
  }
  released.notify_all();

  doc->WaitRegistThread();
  ProcessEvents();
  for (const auto& box : answers.boxes)
    ADD_FAILURE() << box.text;
  EXPECT_EQ(Value("SELECT COUNT(*) FROM NDf WHERE NDfNHedID = (SELECT MAX(NDfhID) FROM NDfh) "
                  "AND NDfMkbn = 0")
                .ToI4(),
            200);
}

// One line of the failure log: each field closed by its tab, the line by CR LF.
std::u16string LogLine(const std::vector<std::string>& fields) {
  std::string line;
  for (const std::string& field : fields)
    line += field + "\t";
  return com::text::ToUtf16(line + "\r\n");
}

TEST_F(J6360ScreenTest, ASlipTheServerRefusesIsShownOnTheUiThreadAndLogged) {
  // The log's time stamp is the process clock's, the front's retries pass on it too.
  win::SetClock(std::make_shared<win::FakeClock>(win::LocalTime{2024, 5, 15, 9, 0, 0, 0}));
  SetServerDword("TranRetryNum", 1);
  j6360::J6360Form* view = Open();
  ASSERT_NE(view, nullptr);
  j6360::CJ6360Doc* doc = view->GetDocument();
  const std::filesystem::path logFolder =
      std::filesystem::path(j6360::FailureLogPath()).parent_path();
  std::filesystem::remove_all(logFolder);
  doc->ClearSlip();
  auto& header = doc->working().header;
  header.NDfhYmd1 = header.NDfhYmd2 = 20240515;
  header.NDfhLink1OldID = 987654;  // no such customer
  header.NDfhDenno = 4711;
  j6360::SalesSlipLine* line = doc->GetRowPtr(0);
  line->NDfNSmsmOldID = components::sample::kProductNotebook;
  line->NDfNSmsmScd.AssignUtf8("N-1");
  line->NDfSuryo = com::Currency::Int(2);
  doc->UpdateRowUsed(0);
  doc->NumberLines();
  const int64_t before = Value("SELECT COUNT(*) FROM NDfh").ToI4();
  // The clerk holds the record lock of a stored slip; the failure gives it up.
  const int32_t heldSlip = 900;
  ASSERT_EQ(LockSlip("PC1", heldSlip), 0);
  ASSERT_GT(lastLock_, 0);
  doc->SetRlockIds(0, lastLock_, 0, 0);
  doc->QueueWorkingSlip(false);
  doc->WaitRegistThread();
  // The worker shows nothing itself: the box waits for the UI thread.
  EXPECT_TRUE(answers.boxes.empty());
  ProcessEvents();
  win::SetClock(nullptr);
  ASSERT_EQ(answers.boxes.size(), 1u);
  const std::string shown = answers.boxes[0].text;
  EXPECT_FALSE(shown.empty());
  EXPECT_EQ(answers.boxes[0].caption, "売上伝票");
  EXPECT_EQ(Value("SELECT COUNT(*) FROM NDfh").ToI4(), before);
  EXPECT_EQ(LockSlip("PC2", heldSlip), 0);

  // The log is created with its folder: one byte-order mark, then the entry, UTF-16LE.
  std::u16string expected = u"\uFEFF[日付時間]\r\n2024/05/15  09:00:00\t\r\n[エラー内容]\r\n" +
                            com::text::ToUtf16(shown) + u"\r\n[伝票内容]\r\n";
  expected += LogLine({"J6360", "0", "20240515", "20240515", "4711", "", "",  "", "", "",
                       "",      "",  "",         "0",        "",     "", "0", "", "", "yamada"});
  const std::string product = std::to_string(components::sample::kProductNotebook);
  // The 71 fields of the line: ids, product and kind, amounts (costs shown to yamada), links,
  // items and projects, the input date as text, times, and the codes the line kept.
  expected += LogLine({"0", "50", "0", "0",  "0",  "0", product, "N-1", "0", "0", "0",          "0",
                       "0", "0",  "0", "",   "",   "",  "",      "0",   "",  "0", "0",          "0",
                       "2", "",   "0", "0",  "0",  "0", "",      "0",   "0", "0", "0",          "0",
                       "0", "0",  "0", "0",  "0",  "0", "0",     "",    "0", "",  "0",          "0",
                       "0", "0",  "0", "0",  "0",  "",  "0",     "",    "0", "",  "2024/05/15", "0",
                       "0", "0",  "0", "-1", "-1", "0", "0",     "0",   "0", "0", "0"});
  expected += u"\r\n";
  std::ifstream in(j6360::FailureLogPath(), std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  std::string expectedBytes;
  for (const char16_t unit : expected) {
    expectedBytes += static_cast<char>(unit & 0xFF);
    expectedBytes += static_cast<char>(unit >> 8);
  }
  EXPECT_EQ(bytes, expectedBytes);
}

TEST_F(J6360ScreenTest, StartUpLoadsTheTaxRatesCompanyDatesAndTheRightsOfTheLoggedInUser) {
  // Project classes stored out of order, expansion items with a kind the screen does not show
  // and a kind named twice, and stock carried over to the end of March.
  session().Execute(
      "INSERT INTO PjClass (PjClassCode, PjClassShortName, PjClassCodeLen, PjClassFillZero) "
      "VALUES ('3', '地域  ', 4, 0), ('1', '案件', 6, 1), ('2', '部署', 5, 0)");
  session().Execute(
      "INSERT INTO HanExpItem (HanExpItemSkbn, HanExpItemName) VALUES (11, '色番'), "
      "(14, '使わない'), (12, '旧名'), (23, '検品日')");
  session().Execute("UPDATE HanExpItem SET HanExpItemName = '型番' WHERE HanExpItemSkbn = 12");
  session().Execute(
      "INSERT INTO NZkur (NZkurDkbn, NZkurNSmsmOldID, NZkurNEmsSoOldID, NZkurDate, NZkurKuri) "
      "VALUES (1, 3002, 101, 20240331, 10), (1, 3006, 101, 20230331, 5)");
  j6360::J6360Form* view = Open();
  ASSERT_NE(view, nullptr);
  j6360::CJ6360Doc* doc = view->GetDocument();
  // The first row of the table is period 0; 8 %, 10 % and its reduced 8 % are the slip's rates.
  EXPECT_EQ(TaxBoxItems(view), (std::vector<std::string>{"   8%", "  10%", "   8%※"}));
  EXPECT_EQ(doc->working().taxLines[2].NDfTaxRate, com::Currency::Text("0.08"));
  EXPECT_EQ(doc->working().taxLines[2].NDfTaxCodeKbn, 2);
  EXPECT_EQ(doc->working().taxLines[0].NDfTaxCodeKbn, 1);
  EXPECT_EQ(doc->GetTaxRate(20191001, 1, 1), com::Currency::Text("0.08"));
  EXPECT_EQ(doc->LatestTermEndDate(), 20260331);
  EXPECT_EQ(doc->UserAuthorityArari(), 1);
  EXPECT_TRUE(view->rightApprove());
  EXPECT_TRUE(view->rightFusen());
  EXPECT_EQ(doc->GetUserShortName("YAMADA "), "山田");
  EXPECT_EQ(doc->GetUserShortName("nobody"), "");
  const auto& classes = doc->projectClasses();
  EXPECT_EQ(classes[0].shortName.Utf8(), "案件");
  EXPECT_EQ(classes[0].codeLength, 6);
  EXPECT_EQ(classes[0].fillZero, 1);
  EXPECT_EQ(classes[2].shortName.Utf8(), "地域");
  EXPECT_EQ(doc->itemNames()[0], u"色番");
  EXPECT_EQ(doc->itemNames()[1], u"型番");
  EXPECT_EQ(doc->itemNames()[2], u"");
  EXPECT_EQ(doc->itemNames()[5], u"検品日");
  doc->SetStockCarryOverDate(0);
  EXPECT_EQ(doc->LoadStockCarryOverDate(), 1);
  EXPECT_EQ(doc->StockCarryOverDate(), 20240331);
  EXPECT_TRUE(answers.boxes.empty());

  // Another clerk: the rights are that user's, as the servers see the caller.
  LogIn("suzuki");
  view = Open();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetDocument()->UserAuthorityArari(), 0);
  EXPECT_FALSE(view->rightApprove());
  EXPECT_TRUE(view->rightFusen());
}

TEST_F(J6360ScreenTest, ATaxRateTableLargerThanTheScreensIsAClearMessage) {
  for (int i = 0; i < 9; ++i) {
    session().Execute(
        "INSERT INTO NTaxRate (NTaxRateKbn, NTaxRateRate, NTaxRateMei, NTaxRateStartDate, "
        "NTaxRateEndDate, NTaxRateReducedTaxFlg, NTaxRateReducedTaxRate) VALUES (2, 0.1, '10%', " +
        std::to_string(20300101 + i * 10000) + ", " + std::to_string(20310101 + i * 10000) +
        ", 0, 0)");
  }
  j6360::J6360Form* view = Open();
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(answers.boxes.size(), 1u);
  EXPECT_NE(answers.boxes[0].text.find("消費税率の設定が多すぎる"), std::string::npos);
  EXPECT_EQ(answers.boxes[0].caption, "売上伝票");
  EXPECT_LE(TaxBoxItems(view).size(), 10u);
  // The periods read up to the last position stay; nothing is written past them.
  EXPECT_EQ(view->GetDocument()->taxPeriods()[9].NTaxRateStartDate, 20350101);
}

TEST_F(J6360ScreenTest, SiteSetupRegistersTheScreenAndTheClientOpensIt) {
  // The build's module folder, as an installation's folder holds the modules and libraries.
  const std::string folder = std::filesystem::path(NUVO_J6360_PATH).parent_path().string();
  const nuvo_test::HostPrograms programs(home_.path(), NUVO_HOST_PATH, NUVO_CLIENT_PATH);
  const auto [setUp, setUpOutput] = programs.SetUp(folder);
  ASSERT_EQ(setUp, 0) << setUpOutput;
  EXPECT_NE(setUpOutput.find("libJ6360.so"), std::string::npos) << setUpOutput;
  const auto [listed, listOutput] = programs.Client("--list");
  EXPECT_NE(listOutput.find("J6360"), std::string::npos) << listOutput;
  const auto [opened, openOutput] = programs.Client("--open J6360 --exit-after-open");
  EXPECT_EQ(opened, 0) << openOutput;
  EXPECT_NE(openOutput.find("opened J6360"), std::string::npos) << openOutput;
}

}  // namespace
