// The client host with the sample screen plug-in: opened by program id, typed into, registered
// through a worker thread, printed, pictured, closed, and the host messages between screens.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <filesystem>
#include <string>

#include "client/host/HostMainFrame.h"
#include "client/host/LoginUser.h"
#include "platform/complus/ObjectContext.h"
#include "platform/ui/Button.h"
#include "platform/ui/Document.h"
#include "platform/ui/MdiFrame.h"
#include "platform/ui/ScreenPrograms.h"
#include "platform/ui/UserProfile.h"
#include "platform/ui/View.h"
#include "tests/client/host/sample/SampleScreenIds.h"
#include "tests/support/TempHome.h"
#include "tests/support/UiTestSupport.h"

namespace {

using nuvo_test::ProcessEvents;
using nuvo_test::ProcessUntil;

// The directory is made on demand and an existing one is no error, so a test may call this first.
// Files written there stay after the run.
std::string OutputFile(const std::string& name) {
  std::filesystem::create_directories(NUVO_TEST_OUTPUT_DIR);
  return std::string(NUVO_TEST_OUTPUT_DIR) + "/" + name;
}

// Member order matters. Construction runs from home down to mainFrame, so the temporary home and
// the recorded answers are in place before the host exists, and destruction runs the other way
// round. scope refers to answers and has to come after it.
class ClientHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::RegisterScreenProgram({sample::kProgramId, NUVO_SAMPLE_SCREEN_PATH, sample::kCaption});
    host::StartSession("tanaka");
    // A fatal failure in SetUp keeps the test body from running, so the tests may take a started
    // main window for granted.
    ASSERT_TRUE(mainFrame.Start());
  }
  void TearDown() override {
    mainFrame.DestroyWindow();
    // Work queued by the destruction runs here, while answers and home still exist.
    ProcessEvents();
  }

  // Answers nullptr when the host refuses, which the caller has to check before using the frame.
  // Activating the main window matters to the tests that compare QApplication::focusWidget(),
  // since keyboard focus belongs to the active window.
  ui::CMDIChildWnd* Open() {
    ui::CMDIChildWnd* frame = mainFrame.OpenScreen(sample::kProgramId);
    if (frame != nullptr) {
      mainFrame.widget()->activateWindow();
      ProcessEvents();
    }
    return frame;
  }
  static ui::CView* View(ui::CFrameWnd* frame) { return frame->GetActiveView(); }
  static QWidget* Control(ui::CFrameWnd* frame, int32_t id) {
    ui::CWnd* control = View(frame)->GetDlgItem(id);
    return control ? control->widget() : nullptr;
  }
  static std::string Text(ui::CFrameWnd* frame, int32_t id) {
    return View(frame)->GetDlgItemText(id);
  }
  static void Command(ui::CFrameWnd* frame, ui::UINT id) {
    // The high word is 0, as for a menu choice, and the low word holds 16 bits, so the largest
    // command here, 57602, still fits. SendMessage returns after the handler has run, so effects
    // that are not posted can be checked on the next line.
    frame->SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(static_cast<uint16_t>(id), 0), 0);
  }
  static void Type(ui::CFrameWnd* frame, int32_t id, const char* text) {
    QWidget* edit = Control(frame, id);
    // The field gets the focus before the keys, as when a clerk clicks into it.
    edit->setFocus();
    nuvo_test::TypeText(edit, text);
  }

  nuvo_test::TempHome home;
  nuvo_test::RecordingInteraction answers;
  ui::ScopedInteraction scope{answers};
  host::HostMainFrame mainFrame;
};

TEST_F(ClientHostTest, OpensTheScreenByProgramIdInASubWindowOfTheMainWindow) {
  ui::CMDIChildWnd* frame = Open();
  ASSERT_NE(frame, nullptr) << mainFrame.lastError();
  ASSERT_EQ(mainFrame.screens().size(), 1u);
  EXPECT_EQ(mainFrame.screens()[0].programId, sample::kProgramId);
  EXPECT_EQ(mainFrame.MDIGetActive(), frame);
  EXPECT_EQ(frame->GetWindowText(), sample::kCaption);
  // The screens reach the host frame three windows up from their view.
  ui::CView* view = View(frame);
  // SampleView::PostMayClose climbs exactly this chain. A window inserted between the view and the
  // host would make its close notice reach the wrong window.
  EXPECT_EQ(view->GetParent()->GetParent()->GetParent(), &mainFrame);
  EXPECT_EQ(view->GetTopLevelFrame(), &mainFrame);
  // The screen's preferred size (measured in "Ｗ") bounds its view.
  EXPECT_GT(view->widget()->minimumWidth(), 300);
  // The main menu carries the screen's menu between the host's own.
  std::vector<std::string> popups;
  for (const auto& p : mainFrame.ComposeMenu(frame->GetMenuResource()).popups)
    popups.push_back(p.text);
  EXPECT_EQ(popups,
            (std::vector<std::string>{"画面(&G)", "ファイル", "編集", "操作", "ウィンドウ(&W)"}));
  // The session's user, the account the process runs under, is who the screens and the servers
  // see.
  host::StartSession(host::SessionUser());
  EXPECT_EQ(ui::UserProfile::LoginUserId(), host::SessionUser());
  EXPECT_EQ(complus::ObjectContext::CallerAccountName(), host::SessionUser());
}

TEST_F(ClientHostTest, AProgramThatCannotBeOpenedIsExplained) {
  // Registered, but its library is a file that does not exist in the temporary home, so the
  // failure comes from opening it and not from looking up the id.
  ui::RegisterScreenProgram({"T0002", home.file("missing.so"), "ない画面"});
  struct Case {
    const char* id;
    const char* message;
  };
  // Three ways to fail: an unknown id, a known id in the wrong case (ids are case-sensitive), and
  // a registered program whose library cannot be loaded.
  const Case cases[] = {{"Z9999", "画面 Z9999 は登録されていません。"},
                        {"t0001", "画面 t0001 は登録されていません。"},
                        {"T0002", "画面 T0002 を開けません。"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Emptied for each case so that the count of 1 below means this case's own message.
    answers.boxes.clear();
    EXPECT_EQ(mainFrame.OpenScreen(c.id), nullptr);
    ASSERT_EQ(answers.boxes.size(), 1u);
    // rfind with position 0 matches at the very start or not at all, so the box may add details
    // after the expected sentence.
    EXPECT_EQ(answers.boxes[0].text.rfind(c.message, 0), 0u) << answers.boxes[0].text;
  }
  EXPECT_TRUE(mainFrame.screens().empty());
}

TEST_F(ClientHostTest, AClerkTypesAndRegistersAndTheWorkersNumberArrivesOnTheUiThread) {
  ui::CMDIChildWnd* frame = Open();
  ASSERT_NE(frame, nullptr);
  QWidget* registerButton = Control(frame, sample::kRegisterButton);

  // Without a code the screen refuses, in a message box, and puts the focus back.
  QTest::mouseClick(registerButton, Qt::LeftButton);
  ASSERT_EQ(answers.boxes.size(), 1u);
  EXPECT_EQ(answers.boxes[0].text, "得意先コードを入力してください。");
  EXPECT_EQ(answers.boxes[0].caption, sample::kCaption);
  // The type combines button and icon bits; the mask leaves the icon to compare.
  EXPECT_EQ(answers.boxes[0].type & ui::MB_ICONMASK, ui::MB_ICONEXCLAMATION);
  EXPECT_EQ(QApplication::focusWidget(), Control(frame, sample::kCodeEdit));

  QTest::keyClicks(Control(frame, sample::kCodeEdit), "C001");
  // Return is caught by SampleView::PreTranslateMessage, which moves the focus without registering
  // anything.
  QTest::keyClick(Control(frame, sample::kCodeEdit), Qt::Key_Return);  // on to the name
  EXPECT_EQ(QApplication::focusWidget(), Control(frame, sample::kNameEdit));
  nuvo_test::TypeText(QApplication::focusWidget(), "東京商事");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  // The quantity already shows the document's initial 1. Tab selects the field's content, so the
  // typed digits replace it and the result is 12, not 112.
  QTest::keyClicks(QApplication::focusWidget(), "12");
  EXPECT_EQ(Text(frame, sample::kQuantityEdit), "12");
  EXPECT_TRUE(View(frame)->GetDocument()->IsModified());

  QTest::mouseClick(registerButton, Qt::LeftButton);
  // The number comes as a message posted by the worker, so the status stays empty until the queue
  // is run. Reading it straight after the click would be too early.
  ASSERT_TRUE(ProcessUntil([&] { return !Text(frame, sample::kStatusText).empty(); }));
  // A new document has no registered slips, so the first number is 1000 + 0 + 1 = 1001.
  EXPECT_EQ(Text(frame, sample::kStatusText), "先ほどの伝票は、伝票番号[1001]です");
  EXPECT_FALSE(View(frame)->GetDocument()->IsModified());
  // Still the one box from the refused attempt: the successful registration reports in the status
  // line.
  EXPECT_EQ(answers.boxes.size(), 1u);
}

TEST_F(ClientHostTest, PrintsTheScreenWithItsJapaneseTextIntoAPdf) {
  ui::CMDIChildWnd* frame = Open();
  ASSERT_NE(frame, nullptr);
  Type(frame, sample::kCodeEdit, "C001");
  Type(frame, sample::kNameEdit, "東京商事");
  const std::string pdf = OutputFile("sample-print.pdf");
  // The file of an earlier run would satisfy the existence check below, so it goes first.
  std::filesystem::remove(pdf);
  // Set before the command, because the recorded interaction answers in place of a print dialog
  // while the command is still running.
  answers.printAnswer = ui::PrintSettings{pdf, false, "A4", false};
  Command(frame, sample::kCmdPrint);
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_EQ(nuvo_test::PdfPageCount(pdf), 1);
  const std::string text = nuvo_test::PdfText(pdf);
  for (const char* expected : {"売上伝票 テスト印刷", "得意先コード: C001", "得意先名: 東京商事"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << " in:\n" << text;
  ASSERT_EQ(answers.printRequests.size(), 1u);
  EXPECT_EQ(answers.printRequests[0].documentName, sample::kCaption);
}

TEST_F(ClientHostTest, SavesAPictureOfTheScreenForAPersonToLookAt) {
  ui::CMDIChildWnd* frame = Open();
  ASSERT_NE(frame, nullptr);
  Type(frame, sample::kCodeEdit, "C001");
  Type(frame, sample::kNameEdit, "東京商事");
  const std::string png = OutputFile("sample-screen.png");
  const QPixmap picture = mainFrame.widget()->grab();
  ASSERT_TRUE(picture.save(QString::fromStdString(png)));
  // Something is drawn: more than one colour in the picture.
  const QImage image = picture.toImage();
  const QRgb first = image.pixel(0, 0);
  bool varied = false;
  // Looks at each third pixel in both directions and stops at the first that differs from the top
  // left corner. An evenly filled picture leaves varied false.
  for (int y = 0; y < image.height() && !varied; y += 3)
    for (int x = 0; x < image.width() && !varied; x += 3)
      varied = image.pixel(x, y) != first;
  EXPECT_TRUE(varied);
  EXPECT_GT(std::filesystem::file_size(png), 1000u);
}

TEST_F(ClientHostTest, TheInputItemsDialogExchangesItsValuesWithTheScreen) {
  ui::CMDIChildWnd* frame = Open();
  ASSERT_NE(frame, nullptr);
  // Has to be queued before the command: DoModal does not return until the dialog ends, and its
  // own event loop is what fires this timer.
  QTimer::singleShot(0, [] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    auto* quantity = dialog->findChild<QLineEdit*>();
    ASSERT_NE(quantity, nullptr);
    // The dialog starts from the document's defaultQuantity, which is 1 on a new screen.
    EXPECT_EQ(quantity->text().toStdString(), "1");
    quantity->selectAll();
    QTest::keyClicks(quantity, "24");
    // Space toggles the box from unchecked to checked, which the view later copies to its approved
    // box.
    QTest::keyClick(dialog->findChild<QCheckBox*>(), Qt::Key_Space);
    // Return presses the default button, OK, which ends the modal loop and lets Command return.
    QTest::keyClick(quantity, Qt::Key_Return);
  });
  Command(frame, sample::kCmdInputItems);
  EXPECT_EQ(Text(frame, sample::kQuantityEdit), "24");
  auto* approved = dynamic_cast<ui::CButton*>(View(frame)->GetDlgItem(sample::kApprovedCheck));
  ASSERT_NE(approved, nullptr);
  EXPECT_EQ(approved->GetCheck(), ui::BST_CHECKED);
}

// A unit test of the host's close contract (it posts the close command, no clerk's keys): the
// clerk's road is the clerk suite's.
TEST_F(ClientHostTest, ClosingAsksTheScreenWhichMayStayAndCloseItselfLater) {
  ui::CMDIChildWnd* frame = Open();
  ASSERT_NE(frame, nullptr);
  Type(frame, sample::kCodeEdit, "C001");

  // Taken in order: No for the close box, then Yes for the close command further down.
  answers.answers = {ui::IDNO, ui::IDYES};
  frame->subWindow()->close();  // the clerk closes the sub-window
  ProcessEvents();
  ASSERT_EQ(answers.boxes.size(), 1u);
  EXPECT_EQ(answers.boxes[0].type & ui::MB_TYPEMASK, ui::MB_YESNO);
  // After No the close request answers 1, and the host keeps the screen.
  ASSERT_EQ(mainFrame.screens().size(), 1u);

  // The screen's own close command tells the host it may close; the host closes it as the
  // close box does, so the typed input is asked about again (Yes this time).
  const ui::HWND handle = frame->GetSafeHwnd();
  Command(frame, sample::kCmdClose);
  // The close notice is posted, not sent, so the screen goes away while the events run.
  ProcessEvents();
  EXPECT_TRUE(mainFrame.screens().empty());
  EXPECT_EQ(ui::CWnd::FromHandle(handle), nullptr);
  EXPECT_EQ(answers.boxes.size(), 2u);
}

TEST_F(ClientHostTest, TheContextMenuOffersRegisteredNamesAndRunsTheChoice) {
  ui::CMDIChildWnd* frame = Open();
  ASSERT_NE(frame, nullptr);
  const auto rightClick = [&] {
    // The first point is relative to the widget, the second is on the screen. The menu has to
    // appear at the second, hence 105 in the check below.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(105, 105));
    QApplication::sendEvent(View(frame)->widget(), &event);
  };
  // Chosen in advance, since the popup is answered inside rightClick.
  answers.popupAnswer = sample::kCmdClear;
  rightClick();
  ASSERT_EQ(answers.popups.size(), 1u);
  const auto& items = answers.popups[0].items;
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].text, "登録");
  EXPECT_TRUE(items[1].separator);
  EXPECT_EQ(items[2].text, "クリア");
  EXPECT_FALSE(items[2].enabled);  // nothing to clear yet; the choice does not run
  EXPECT_EQ(answers.popups[0].screenPoint, (ui::CPoint{105, 105}));

  Type(frame, sample::kCodeEdit, "C001");
  rightClick();
  EXPECT_TRUE(answers.popups[1].items[2].enabled);
  // The same choice as before now runs, because the typed code has enabled the clear command.
  EXPECT_EQ(Text(frame, sample::kCodeEdit), "");
}

TEST_F(ClientHostTest, AHandedOverSlipOpensANewScreenWhoseResultReturnsToTheCaller) {
  ui::CMDIChildWnd* caller = Open();
  ASSERT_NE(caller, nullptr);
  Command(caller, sample::kCmdOpenSlip);
  // The slip record is sent and not posted, so the second screen is there as soon as Command
  // returns.
  ASSERT_EQ(mainFrame.screens().size(), 2u);
  ui::CMDIChildWnd* handed = mainFrame.screens()[1].frame;
  // The host value tells two screens of the same program apart, and so decides which of them a
  // result goes back to.
  EXPECT_NE(mainFrame.screens()[1].hostValue, mainFrame.screens()[0].hostValue);
  EXPECT_EQ(Text(handed, sample::kStatusText), "引き継いだ伝票[777]");

  Type(handed, sample::kCodeEdit, "C002");
  Command(handed, sample::kCmdRegister);
  // Registering takes several turns of the queue: the worker's number, then the notice that the
  // screen may close. Registering has cleared the modified flag, so the close raises no question.
  ASSERT_TRUE(ProcessUntil([&] { return mainFrame.screens().size() == 1; }));
  EXPECT_EQ(mainFrame.screens()[0].frame, caller);
  // The handed-over screen has a document of its own with nothing registered, so its first number
  // is again 1001.
  EXPECT_EQ(Text(caller, sample::kStatusText), "引き継ぎ先で登録された伝票[1001]");
}

// Runs nuvo-client in a process of its own; answers its exit code and output.
std::pair<int, std::string> RunClient(const std::string& home, const std::string& args) {
  // The single quotes let the paths contain spaces, but a path must not contain a single quote
  // itself. The offscreen platform needs no display, and 2>&1 puts error messages into the same
  // output the tests search.
  const std::string command = "NUVO_HOME='" + home + "' QT_QPA_PLATFORM=offscreen '" +
                              NUVO_CLIENT_PATH + "' " + args + " 2>&1";
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr)
    return {-1, out};
  char buffer[512];
  // A line longer than 511 characters arrives in pieces, which appending joins again.
  while (fgets(buffer, sizeof buffer, pipe) != nullptr)
    out += buffer;
  const int status = pclose(pipe);
  // The exit code is meaningful just for a normal exit; a process ended by a signal is reported as
  // -1.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

TEST_F(ClientHostTest, TheProgramOpensScreensFromItsCommandLine) {
  const auto [opened, openedOutput] = RunClient(home.path(), "--open T0001 --exit-after-open");
  EXPECT_EQ(opened, 0) << openedOutput;
  EXPECT_NE(openedOutput.find("opened T0001"), std::string::npos) << openedOutput;

  // An unknown program has to end in exit code 1 with the same sentence the message box shows, so
  // that a calling script can tell.
  const auto [refused, refusedOutput] = RunClient(home.path(), "--open Z9999 --exit-after-open");
  EXPECT_EQ(refused, 1);
  EXPECT_NE(refusedOutput.find("画面 Z9999 は登録されていません。"), std::string::npos)
      << refusedOutput;

  const auto [listed, listOutput] = RunClient(home.path(), "--list");
  EXPECT_EQ(listed, 0);
  EXPECT_NE(listOutput.find("T0001"), std::string::npos);
}

}  // namespace
