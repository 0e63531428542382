// The tool's dialog driven headless: Start, Restart, About and Close, and the report's viewer.
#include <gtest/gtest.h>

#include <QPixmap>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/ui/Button.h"
#include "platform/win/Clock.h"
#include "tests/support/UiTestSupport.h"
#include "tests/tools/sysinfo/CollectorTestSupport.h"
#include "tools/sysinfo/ReportViewer.h"
#include "tools/sysinfo/SysdocDialog.h"

namespace sysdoc_test {
namespace {

class FakeViewer : public ReportViewer {
 public:
  bool Open(const std::string& path) override {
    opened.push_back(path);
    return answer;
  }
  std::vector<std::string> opened;
  bool answer = true;
};

class SysdocDialogTest : public ::testing::Test {
 protected:
  SysdocDialogTest() : scoped_(answers_) {}

  void Open(Language language = Language::English) {
    texts_ = std::make_unique<TextTable>(language);
    dialog_ = std::make_unique<SysdocDialog>(machine_, viewer_, *texts_, home_.file("SYSDOC.TXT"));
    ASSERT_TRUE(dialog_->Create(SysdocDialog::kIdd));
    nuvo_test::ProcessEvents();
  }
  ui::CButton& Button(int32_t id) { return *static_cast<ui::CButton*>(dialog_->GetDlgItem(id)); }
  std::string ItemText(int32_t id) { return dialog_->GetDlgItemText(id); }
  bool Enabled(int32_t id) { return dialog_->GetDlgItem(id)->IsWindowEnabled(); }
  void SavePicture(const std::string& name) {
    std::filesystem::create_directories(NUVO_TEST_OUTPUT_DIR);
    const QPixmap picture = dialog_->widget()->grab();
    ASSERT_TRUE(
        picture.save(QString::fromStdString(std::string(NUVO_TEST_OUTPUT_DIR) + "/" + name)));
  }

  nuvo_test::TempHome home_;
  nuvo_test::RecordingInteraction answers_;
  ui::ScopedInteraction scoped_;
  FakeProbeSource machine_;
  FakeViewer viewer_;
  std::unique_ptr<TextTable> texts_;
  std::unique_ptr<SysdocDialog> dialog_;
};

TEST_F(SysdocDialogTest, StartsIdleWithItsTextsAndTheDatabaseOptionOn) {
  Open(Language::Japanese);
  EXPECT_EQ(dialog_->GetWindowText(), "Nuv システム情報取得ユーティリティ Ver5.6");
  EXPECT_EQ(ItemText(ui::IDOK), "取得開始(&S)");
  EXPECT_EQ(ItemText(ui::IDCANCEL), "閉じる(&X)");
  EXPECT_EQ(ItemText(SysdocDialog::kAboutButton), "このツールについて...");
  EXPECT_EQ(ItemText(SysdocDialog::kDescription), texts_->Get(37));
  EXPECT_EQ(Button(SysdocDialog::kDatabaseOption).GetCheck(), ui::BST_CHECKED);
  EXPECT_FALSE(dialog_->GetDlgItem(SysdocDialog::kProgress)->IsWindowVisible());
  SavePicture("sysdoc-idle-ja.png");
}

TEST_F(SysdocDialogTest, StartCollectsWithControlsDisabledThenOffersRestart) {
  Open();
  bool checked = false;
  machine_.duringCollection = [&] {
    checked = true;
    for (const int32_t id : {ui::IDOK, ui::IDCANCEL, int32_t{SysdocDialog::kAboutButton},
                             int32_t{SysdocDialog::kDatabaseOption}})
      EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(dialog_->GetDlgItem(SysdocDialog::kProgress)->IsWindowVisible());
    EXPECT_EQ(ItemText(SysdocDialog::kProgress), texts_->Get(4));
    EXPECT_EQ(ItemText(SysdocDialog::kDescription), texts_->Get(3));
    EXPECT_EQ(answers_.waitCursorDepth, 1);
    SavePicture("sysdoc-collecting-en.png");
  };
  Button(SysdocDialog::kDatabaseOption).SetCheck(ui::BST_UNCHECKED);
  Button(ui::IDOK).Click();
  EXPECT_TRUE(checked);
  EXPECT_FALSE(machine_.askedToConnect);
  EXPECT_EQ(ItemText(ui::IDOK), "Re&start");
  EXPECT_EQ(ItemText(SysdocDialog::kDescription), texts_->Get(61));
  EXPECT_FALSE(dialog_->GetDlgItem(SysdocDialog::kProgress)->IsWindowVisible());
  for (const int32_t id : {ui::IDOK, ui::IDCANCEL, int32_t{SysdocDialog::kAboutButton}})
    EXPECT_TRUE(Enabled(id));
  EXPECT_EQ(answers_.waitCursorDepth, 0);
  EXPECT_EQ(viewer_.opened, std::vector<std::string>{home_.file("SYSDOC.TXT")});
  EXPECT_TRUE(answers_.boxes.empty());
  SavePicture("sysdoc-done-en.png");

  // Restart makes a new report in place of the first.
  machine_.computerName = "restarted";
  Button(ui::IDOK).Click();
  EXPECT_NE(ReadBytes(home_.file("SYSDOC.TXT")).find("\trestarted\r\n"), std::string::npos);
  EXPECT_EQ(viewer_.opened.size(), 2u);
}

TEST_F(SysdocDialogTest, AViewerThatFailsShowsWhereTheReportIs) {
  Open(Language::Japanese);
  viewer_.answer = false;
  Button(ui::IDOK).Click();
  ASSERT_EQ(answers_.boxes.size(), 1u);
  EXPECT_EQ(answers_.boxes[0].text, "メモ帳(notepad)の起動に失敗しました。環境取得の結果は\n" +
                                        home_.file("SYSDOC.TXT") + "\nに保存されています。");
  EXPECT_EQ(answers_.boxes[0].caption, texts_->Get(1));
  EXPECT_EQ(answers_.boxes[0].type & ui::MB_ICONMASK, ui::MB_ICONWARNING);
}

TEST_F(SysdocDialogTest, AReportThatCannotBeCreatedIsAnErrorAndNothingIsOpened) {
  Open();
  std::filesystem::create_directory(home_.file("SYSDOC.TXT"));
  Button(ui::IDOK).Click();
  ASSERT_EQ(answers_.boxes.size(), 1u);
  EXPECT_EQ(answers_.boxes[0].text, "ERROR: Failed to create temporary file.");
  EXPECT_EQ(answers_.boxes[0].type & ui::MB_ICONMASK, ui::MB_ICONERROR);
  EXPECT_TRUE(viewer_.opened.empty());
  EXPECT_EQ(ItemText(SysdocDialog::kDescription), texts_->Get(61));
  EXPECT_TRUE(Enabled(ui::IDOK));
}

TEST_F(SysdocDialogTest, AboutShowsTheAboutText) {
  Open();
  Button(SysdocDialog::kAboutButton).Click();
  ASSERT_EQ(answers_.boxes.size(), 1u);
  EXPECT_EQ(answers_.boxes[0].caption, "このツールについて");
  EXPECT_NE(answers_.boxes[0].text.find("Nuvo"), std::string::npos);
  EXPECT_NE(answers_.boxes[0].text.find("used only"), std::string::npos);
}

TEST_F(SysdocDialogTest, CloseEndsTheDialog) {
  Open();
  Button(ui::IDCANCEL).Click();
  nuvo_test::ProcessEvents();
  EXPECT_FALSE(dialog_->widget() != nullptr && dialog_->widget()->isVisible());
}

// A viewer opener that writes how many arguments it got, and the first, to a file.
class ViewerOpenerTest : public ::testing::Test {
 protected:
  ViewerOpenerTest() {
    script_ = home_.file("opener.sh");
    std::ofstream(script_) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" << home_.file("args")
                           << "\"\nexit ${OPENER_EXIT:-0}\n";
    ::chmod(script_.c_str(), 0755);
    setenv("DISPLAY", ":99", 1);
    unsetenv("OPENER_EXIT");
  }
  ~ViewerOpenerTest() override {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    win::SetClock(nullptr);
  }

  nuvo_test::TempHome home_;
  std::string script_;
};

TEST_F(ViewerOpenerTest, GetsThePathAsOneArgument) {
  const std::string path = home_.file("a folder; with blanks/SYSDOC.TXT");
  DesktopViewer viewer(script_);
  EXPECT_TRUE(viewer.Open(path));
  EXPECT_EQ(ReadBytes(home_.file("args")), "1\n" + path + "\n");
}

TEST_F(ViewerOpenerTest, FailsWithoutADesktopOrWhenTheOpenerFails) {
  unsetenv("DISPLAY");
  EXPECT_FALSE(DesktopViewer(script_).Open("/tmp/x"));
  EXPECT_FALSE(std::filesystem::exists(home_.file("args"))) << "nothing is started";
  setenv("DISPLAY", ":99", 1);
  setenv("OPENER_EXIT", "3", 1);
  EXPECT_FALSE(DesktopViewer(script_).Open("/tmp/x"));
  EXPECT_FALSE(DesktopViewer(home_.file("no-such-opener")).Open("/tmp/x"));
}

TEST_F(ViewerOpenerTest, GivesUpOnAViewerThatDoesNotAnswerInTime) {
  const std::string hanging = home_.file("hang.sh");
  std::ofstream(hanging) << "#!/bin/sh\nexec sleep 600\n";
  ::chmod(hanging.c_str(), 0755);
  auto clock = std::make_shared<win::FakeClock>();
  win::SetClock(clock);
  EXPECT_FALSE(DesktopViewer(hanging).Open("/tmp/x"));
  EXPECT_GE(clock->TickCount(), DesktopViewer::kTimeLimitMs);
}

}  // namespace
}  // namespace sysdoc_test
