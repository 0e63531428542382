// The import's dialogs on the offscreen platform: the result dialog's buttons, the check pass in
// the status dialog and the transfer pass in the transfer dialog, with pictures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "RecordingSlipType.h"
#include "client/transfer/ResultDlg.h"
#include "client/transfer/StatusDlg.h"
#include "client/transfer/TransDlg.h"
#include "platform/win/Clock.h"
#include "support/SiteFixture.h"
#include "tests/support/UiTestSupport.h"

namespace {

std::string OutputFile(const std::string& name) {
  std::filesystem::create_directories(NUVO_TEST_OUTPUT_DIR);
  return std::string(NUVO_TEST_OUTPUT_DIR) + "/" + name;
}

void WhileModal(std::function<void(QWidget*)> steps) {
  QTimer::singleShot(0, [steps] {
    QWidget* modal = QApplication::activeModalWidget();
    nuvo_test::ProcessEvents();
    steps(modal);
  });
}

// A unit test of the result dialog (its buttons focused by code), not a clerk's road.
TEST(ResultDialog, TransferIsOffWithErrorsAndTheListButtonOpensThisRunsList) {
  nuvo_test::RecordingInteraction answers;
  ui::ScopedInteraction scope{answers};
  std::vector<std::string> opened;
  transfer::CResultDlg dialog(3, 1, 0, 2, "/runs/ErrFileHan_J5240_0007.txt",
                              [&](const std::string& path) {
                                opened.push_back(path);
                                return false;
                              });
  bool transferOn = true;
  bool startsOnTheList = false;
  std::string status, help;
  WhileModal([&](QWidget* modal) {
    ASSERT_NE(modal, nullptr);
    transferOn = dialog.transfer_.IsWindowEnabled();
    // With errors there is no transfer: the keyboard starts on the error list's button.
    startsOnTheList = modal->focusWidget() == dialog.errorList_.widget();
    // The focused button says what it does in the status line, F1 shows its help.
    modal->activateWindow();
    dialog.cancel_.SetFocus();
    nuvo_test::ProcessEvents();
    dialog.errorList_.SetFocus();
    nuvo_test::ProcessEvents();
    status = dialog.GetStatusWindowText();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    nuvo_test::ProcessEvents();
    help = dialog.GetContextHelpText();
    modal->grab().save(QString::fromStdString(OutputFile("result-dialog.png")));
    QTest::mouseClick(dialog.errorList_.widget(), Qt::LeftButton);
    nuvo_test::ProcessEvents();
    QTest::mouseClick(dialog.cancel_.widget(), Qt::LeftButton);
  });
  EXPECT_EQ(dialog.RunModal(), ui::IDCANCEL);
  EXPECT_FALSE(transferOn);
  EXPECT_TRUE(startsOnTheList);
  EXPECT_EQ(status, "受入時のエラー一覧を表示します。");
  EXPECT_EQ(help,
            "受入時のエラー一覧を表示します。\n前回の受入で見つかった誤りの一覧を表示します。");
  EXPECT_EQ(opened, (std::vector<std::string>{"/runs/ErrFileHan_J5240_0007.txt"}));
  ASSERT_EQ(answers.boxes.size(), 1u);
  EXPECT_EQ(answers.boxes[0].caption, "汎用データの受入");
  // No viewer opened the list: the box names the folder the clerk finds it in.
  EXPECT_EQ(answers.boxes[0].text, "ログフォルダを開けませんでした。\n/runs");
}

class TransferDialogs : public nuvo_test::SiteFixture {
 protected:
  TransferDialogs()
      : SiteFixture(
            nuvo_test::Site{.modules = {NUVO_COMPONENTS_MODULE_PATH, NUVO_NDFREGIST_MODULE_PATH}}) {
  }
};

TEST_F(TransferDialogs, CheckThenTransferAFileOfTwoSlips) {
  nuvo_test::RecordingInteraction answers;
  ui::ScopedInteraction scope{answers};
  auto clock = std::make_shared<win::FakeClock>();
  win::SetClock(clock);
  const std::string file = home_.path() + "/in.txt";
  std::ofstream(file, std::ios::binary) << "1,1,20240105,a,1,ok\r\n1,1,20240105,a,1,ok\r\n"
                                        << "1,2,20240105,a,1,THROW\r\n1,3,20240105,a,1,ok\r\n";
  transfer_test::RecordingSlipType slipType;
  transfer::HanyoSettings settings;
  settings.importFile = file;
  slipType.TakeScreenSettings(settings);
  ASSERT_TRUE(slipType.CheckImportFile());

  transfer::CStatusDlg status(slipType);
  ASSERT_TRUE(status.CreateAndShow());
  EXPECT_FALSE(status.RunCheckPass());
  EXPECT_EQ(status.Counts().acceptable, 4);
  EXPECT_EQ(status.Total(), 4);
  status.DestroyWindow();

  transfer::CTransDlg dialog(slipType, status.Counts().acceptable);
  WhileModal([&](QWidget* modal) {
    ASSERT_NE(modal, nullptr);
    ASSERT_TRUE(nuvo_test::ProcessUntil([&] { return dialog.Finished(); }));
    EXPECT_TRUE(dialog.ok_.IsWindowVisible());
    EXPECT_FALSE(dialog.cancel_.IsWindowVisible());
    modal->grab().save(QString::fromStdString(OutputFile("transfer-dialog.png")));
    QTest::mouseClick(dialog.ok_.widget(), Qt::LeftButton);
  });
  EXPECT_EQ(dialog.RunModal(), ui::IDOK);
  win::SetClock(nullptr);
  EXPECT_EQ(dialog.ProgressText(), "ファイルデータ転送終了 ( 4/4 )");
  EXPECT_EQ(slipType.registered.size(), 2u);
  EXPECT_EQ(slipType.Registered(), 2);
  EXPECT_EQ(slipType.Failures(), 1);
  ASSERT_EQ(dialog.Problems().size(), 1u);
  EXPECT_EQ(dialog.Problems()[0], "the slip server front cannot be created");
  ASSERT_EQ(answers.boxes.size(), 1u);
}

// A unit test of the dialog (keys sent to its window, not a clerk's road): while the pass runs,
// Escape, the window's close and キャンセル(C) each stop it after the current line; the dialog
// stays up with the counts of what was stored, OK then closes it as cancelled, and nothing is
// registered after the cancel.
TEST_F(TransferDialogs, EscapeCloseAndTheCancelButtonStopThePassAndTheDialogReportsIt) {
  struct Way {
    const char* what;
    std::function<void(QWidget* modal, transfer::CTransDlg& dialog)> cancel;
  };
  const Way ways[] = {
      {"Escape",
       [](QWidget* modal, transfer::CTransDlg&) { QTest::keyClick(modal, Qt::Key_Escape); }},
      {"close", [](QWidget* modal, transfer::CTransDlg&) { modal->close(); }},
      {"Alt+C", [](QWidget* modal,
                   transfer::CTransDlg&) { QTest::keyClick(modal, Qt::Key_C, Qt::AltModifier); }},
  };
  constexpr int32_t kSlips = 40;
  const std::string file = home_.path() + "/in.txt";
  {
    std::ofstream out(file, std::ios::binary);
    for (int32_t key = 1; key <= kSlips; ++key)
      out << "1," << key << ",20240105,a,1,ok\r\n";
  }
  for (const Way& way : ways) {
    SCOPED_TRACE(way.what);
    nuvo_test::RecordingInteraction answers;
    ui::ScopedInteraction scope{answers};
    transfer_test::RecordingSlipType slipType;
    transfer::HanyoSettings settings;
    settings.importFile = file;
    slipType.TakeScreenSettings(settings);
    ASSERT_TRUE(slipType.CheckImportFile());
    transfer::CStatusDlg status(slipType);
    ASSERT_TRUE(status.CreateAndShow());
    EXPECT_FALSE(status.RunCheckPass());
    status.DestroyWindow();

    transfer::CTransDlg dialog(slipType, kSlips);
    // The cancel comes while the pass dispatches its events, once three slips are stored.
    QTimer poll;
    bool sent = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (sent || modal == nullptr || slipType.registered.size() < 3)
        return;
      sent = true;
      way.cancel(modal, dialog);
    });
    poll.start(1);
    size_t storedAtEnd = 0;
    bool shownAtEnd = false;
    WhileModal([&](QWidget* modal) {
      ASSERT_NE(modal, nullptr);
      EXPECT_TRUE(nuvo_test::ProcessUntil([&] { return dialog.Finished(); }));
      shownAtEnd = modal != nullptr && modal->isVisible();
      storedAtEnd = slipType.registered.size();
      EXPECT_TRUE(dialog.ok_.IsWindowVisible());
      QTest::mouseClick(dialog.ok_.widget(), Qt::LeftButton);
    });
    EXPECT_EQ(dialog.RunModal(), ui::IDCANCEL);
    poll.stop();
    EXPECT_TRUE(sent);
    EXPECT_TRUE(dialog.Cancelled());
    EXPECT_TRUE(shownAtEnd);
    EXPECT_GE(storedAtEnd, 3u);
    EXPECT_LT(storedAtEnd, static_cast<size_t>(kSlips));
    EXPECT_EQ(slipType.registered.size(), storedAtEnd);
    EXPECT_EQ(slipType.Registered(), static_cast<int32_t>(storedAtEnd));
  }
}

}  // namespace
