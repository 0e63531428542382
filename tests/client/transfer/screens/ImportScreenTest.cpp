// The import screen as the clerk uses it: opened by the host, a file named, the check pass, the
// result dialog, the transfer pass, the slips stored through the order front and the log
// written; with pictures of the form and the result dialog.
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

#include "ModalSteps.h"
#include "OrderLines.h"
#include "client/host/HostMainFrame.h"
#include "client/host/LoginUser.h"
#include "client/transfer/BaseView.h"
#include "client/transfer/HanyoBase.h"
#include "client/transfer/JX500Doc.h"
#include "client/transfer/ResultDlg.h"
#include "client/transfer/TransDlg.h"
#include "host/ScreenSetup.h"
#include "platform/com/Text.h"
#include "platform/ui/MdiFrame.h"
#include "platform/win/Folders.h"
#include "platform/win/Profile.h"
#include "support/SiteFixture.h"
#include "tests/support/UiTestSupport.h"

namespace {

using nuvo_test::ProcessEvents;
using transfer_test::FocusedDialog;
using transfer_test::OrderLine;
using transfer_test::WhenModal;

std::string OutputFile(const std::string& name) {
  std::filesystem::create_directories(NUVO_TEST_OUTPUT_DIR);
  return std::string(NUVO_TEST_OUTPUT_DIR) + "/" + name;
}

std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    names.push_back(entry.path().filename().string());
  return names;
}

class ImportScreenTest : public nuvo_test::SiteFixture {
 protected:
  ImportScreenTest()
      : SiteFixture(nuvo_test::Site{
            .sampleCompany = true,
            .modules = {NUVO_COMPONENTS_MODULE_PATH, NUVO_SCREENCOMPONENTS_MODULE_PATH,
                        NUVO_NDFREGIST_MODULE_PATH, NUVO_NJUCREGIST_MODULE_PATH},
            .caller = "admin",
            .callerIsSiteUser = false}) {}

  void SetUp() override {
    SiteFixture::SetUp();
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
    SiteFixture::TearDown();
  }

  transfer::CBaseView* Open() {
    ui::CMDIChildWnd* frame = mainFrame_->OpenScreen("JX500");
    EXPECT_NE(frame, nullptr) << mainFrame_->lastError();
    if (frame == nullptr)
      return nullptr;
    mainFrame_->widget()->resize(900, 700);
    ProcessEvents();
    // The screen opens on the quotation import, the pane on its line; the clerk picks the
    // order-received import below it by keys.
    auto* first = dynamic_cast<transfer::CBaseView*>(frame->GetActiveView());
    if (first == nullptr || first->GetDocument() == nullptr)
      return nullptr;
    QWidget* pane = first->GetDocument()->IndexPane().widget();
    mainFrame_->widget()->activateWindow();
    ProcessEvents();
    pane->setFocus();
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Return})
      QTest::keyClick(pane, key);
    ProcessEvents();
    auto* view = dynamic_cast<transfer::CBaseView*>(frame->GetActiveView());
    if (view != nullptr)
      view->SetFileOpener([this](const std::string& path) {
        opened.push_back(path);
        return true;
      });
    return view;
  }

  std::string WriteFile(const std::vector<std::string>& lines) {
    const std::string file = home_.path() + "/orders.csv";
    std::ofstream out(file, std::ios::binary);
    for (const auto& line : lines)
      out << com::text::ToCp932(line) << "\r\n";
    return file;
  }

  int32_t StoredSlips() {
    return Value("SELECT COUNT(*) FROM NJuch WHERE NJuchDkbn = 80 AND NJuchProgramClass = 'JX500'")
        .ToI4();
  }

  nuvo_test::RecordingInteraction answers;
  std::unique_ptr<ui::ScopedInteraction> scope_;
  std::unique_ptr<host::HostMainFrame> mainFrame_;
  std::vector<std::string> opened;
};

// A unit test of the import view and its dialogs (the file name and the character code set by
// code); the clerk's road by keys: TransferRoad.ASalesFileIsCheckedAndTransferredByKeys.
TEST_F(ImportScreenTest, ChecksShowsTheCountsAndTransfersThroughTheOrderFront) {
  transfer::CBaseView* view = Open();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->GetDocument()->SlipType(), nullptr);
  EXPECT_EQ(view->GetDlgItemText(19028), "汎用データ形式(&F)");
  EXPECT_EQ(view->GetDlgItemText(19027), "受入対象ファイルの文字コード(&C)");
  EXPECT_EQ(view->execute_.get_Text(), "実行(&X)...");
  EXPECT_TRUE(view->charCodes_[2].IsWindowVisible());
  view->GetParentFrame()->widget()->parentWidget()->resize(700, 560);
  ProcessEvents();
  view->GetParentFrame()->widget()->grab().save(
      QString::fromStdString(OutputFile("import-screen.png")));

  // Three slips; the last names a product the company does not know, so the transfer pass
  // refuses it and writes it to the import log.
  view->fileName_.put_Text(WriteFile({OrderLine(601), OrderLine(601, {{44, "1200"}, {40, "3"}}),
                                      OrderLine(602), OrderLine(603, {{28, "P999"}})}));
  QTest::mouseClick(view->charCodes_[3].widget(), Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
  EXPECT_EQ(view->charCodes_[0].GetCheck(), 0);
  EXPECT_EQ(view->formats_[0].GetCheck(), 1);  // the other group keeps its choice
  mainFrame_->widget()->activateWindow();
  view->charCodes_[3].SetFocus();
  ProcessEvents();
  EXPECT_EQ(view->statusText(), "ファイルの文字コードを選びます。");

  bool transferOn = false;
  bool transferFinished = false;
  std::string counts;
  WhenModal([&](QWidget* modal) {
    ASSERT_NE(modal, nullptr);
    auto* result = FocusedDialog<transfer::CResultDlg>();
    ASSERT_NE(result, nullptr);
    transferOn = result->transfer_.IsWindowEnabled();
    counts = result->GetDlgItemText(19055) + "/" + result->GetDlgItemText(19056);
    modal->grab().save(QString::fromStdString(OutputFile("import-result-dialog.png")));
    QTest::mouseClick(result->errorList_.widget(), Qt::LeftButton);
    ProcessEvents();
    WhenModal(
        [&](QWidget* transferModal) {
          ASSERT_NE(transferModal, nullptr);
          auto* transfer = FocusedDialog<transfer::CTransDlg>();
          ASSERT_NE(transfer, nullptr);
          transferFinished = nuvo_test::ProcessUntil([&] { return transfer->Finished(); });
          QTest::mouseClick(transfer->ok_.widget(), Qt::LeftButton);
        },
        modal);
    QTest::mouseClick(result->transfer_.widget(), Qt::LeftButton);
  });
  QTest::mouseClick(view->execute_.widget(), Qt::LeftButton);
  ProcessEvents();

  EXPECT_TRUE(transferOn);
  EXPECT_EQ(counts, "4件/4件");
  EXPECT_TRUE(transferFinished);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_NE(opened[0].find("ErrFileHan_J5240_"), std::string::npos);
  EXPECT_EQ(StoredSlips(), 2);
  const std::string logFolder = win::JoinPath(win::DocumentsFolder(), "Nuv/NUVO/Log/NHanyoImport");
  const std::vector<std::string> logs = FilesIn(logFolder);
  ASSERT_EQ(logs.size(), 1u);
  std::ifstream in(logFolder + "/" + logs[0], std::ios::binary);
  const std::string log = com::text::FromUtf16Le(
      std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
  EXPECT_EQ(log.substr(0, 4), "D,3,") << log;
  EXPECT_NE(log.find("P999"), std::string::npos);
  // The transfer copy of the run is gone; the error list stays for the clerk.
  EXPECT_FALSE(std::filesystem::exists(view->GetDocument()->SlipType()->TransferPath()));
  for (const auto& box : answers.boxes)
    ADD_FAILURE() << box.text;
  // The settings the clerk chose are there the next time.
  const transfer::HanyoSettings stored = view->GetDocument()->GetScreenSettings();
  EXPECT_EQ(stored.charCode, 3);
  EXPECT_NE(stored.importFile.find("orders.csv"), std::string::npos);
}

// A unit test of the view's refusals (the file name set and the run started by calls); the
// clerk's road of a file with an error: TransferRoad.TheResultOfAFileWithAnErrorLeadsToItsLog.
TEST_F(ImportScreenTest, NoFileAMissingFileAndAFileWithErrorsStoreNothing) {
  transfer::CBaseView* view = Open();
  ASSERT_NE(view, nullptr);
  view->fileName_.put_Text("");
  view->OnExecute();
  view->fileName_.put_Text(home_.path() + "/absent.csv");
  view->OnExecute();
  ASSERT_EQ(answers.boxes.size(), 2u);
  EXPECT_EQ(answers.boxes[0].text, "汎用データ・ファイル名が入力されていません。");
  EXPECT_EQ(answers.boxes[0].caption, "汎用データ受入");
  EXPECT_EQ(answers.boxes[1].caption, "汎用データ受入");

  // Binary garbage and a line of separators: the result dialog offers no transfer.
  const std::string file = home_.path() + "/hostile.csv";
  {
    std::ofstream out(file, std::ios::binary);
    out << std::string("\x00\xff\xfe\x81\x40'; DROP TABLE NJuch; --\r\n", 32)
        << std::string(5000, ',') << "\r\n"
        << OrderLine(701) << "\r\n";
  }
  view->fileName_.put_Text(file);
  bool transferOn = true;
  std::string errors;
  WhenModal([&](QWidget* modal) {
    ASSERT_NE(modal, nullptr);
    auto* result = FocusedDialog<transfer::CResultDlg>();
    ASSERT_NE(result, nullptr);
    transferOn = result->transfer_.IsWindowEnabled();
    errors = result->GetDlgItemText(19057);
    QTest::mouseClick(result->cancel_.widget(), Qt::LeftButton);
  });
  view->OnExecute();
  ProcessEvents();
  EXPECT_FALSE(transferOn);
  EXPECT_EQ(errors, "2件");
  EXPECT_EQ(StoredSlips(), 0);
  EXPECT_EQ(answers.boxes.size(), 2u);
  EXPECT_TRUE(opened.empty());
}

// A unit test of the help command (sent as its command message, not chosen by keys).
// The help command shows the import's topic, or the export's when the screen was opened from the
// host's fourth module; the screen keeps the module it was opened from.
TEST_F(ImportScreenTest, TheHelpCommandShowsTheTopicOfTheModuleTheScreenWasOpenedFrom) {
  const std::filesystem::path help = std::filesystem::path(home_.path()) / "Help";
  std::filesystem::create_directories(help);
  for (const char* topic : {"13010001", "14010001"})
    std::ofstream(help / (std::string(topic) + ".html")) << topic;

  transfer::CBaseView* import = Open();
  ASSERT_NE(import, nullptr);
  win::WritePrivateProfileString("MODULE", "LastUsedModuleID", "4", "NUVO.CFG");
  transfer::CBaseView* exportView = Open();
  ASSERT_NE(exportView, nullptr);
  win::WritePrivateProfileString("MODULE", "LastUsedModuleID", "3", "NUVO.CFG");

  import->SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(32775, 0), 0);
  exportView->SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(32775, 0), 0);
  EXPECT_EQ(answers.opened, (std::vector<std::string>{(help / "13010001.html").string(),
                                                      (help / "14010001.html").string()}));
}

}  // namespace
