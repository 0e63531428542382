// The user profile, the screen program registry, the UI font and the interaction services.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/ui/Interaction.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/ScreenPrograms.h"
#include "platform/ui/UiFont.h"
#include "platform/ui/UserProfile.h"
#include "platform/win/Profile.h"
#include "platform/win/Registry.h"
#include "tests/support/TempHome.h"
#include "tests/support/UiTestSupport.h"

namespace {

TEST(UiFont, TheDefaultFontShowsJapanese) {
  const std::string& family = ui::UiFontFamily();
  ASSERT_FALSE(family.empty()) << "install fonts-ipafont-gothic";
  EXPECT_TRUE(ui::FontHoldsText(family, "売上伝票　得意先コード"));
  EXPECT_EQ(ui::GetDefaultGuiFont().logFont().lfFaceName, family);
}

TEST(UserProfile, ColoursAndFontComeFromNuvoCfgWithDefaults) {
  nuvo_test::TempHome home;
  // Nothing has been written to the temporary home yet, so these three values are the built-in
  // defaults.
  EXPECT_EQ(ui::UserProfile::Color(9), ui::RGB(0, 64, 128));
  EXPECT_EQ(ui::UserProfile::ScreenFont().lfHeight, -12);
  EXPECT_EQ(ui::UserProfile::ScreenFont().lfFaceName, ui::UiFontFamily());

  // The same getters were already called above, so they must read the file again rather than keep
  // their first answer.
  win::WritePrivateProfileString("DESIGN", "Color9", "FF8000", "NUVO.CFG");
  win::WritePrivateProfileString("DESIGN", "Color4", "12345", "NUVO.CFG");  // not six digits
  win::WritePrivateProfileString("DESIGN", "FontHeight", "-16", "NUVO.CFG");
  // The six digits are hexadecimal in red, green, blue order: FF8000 gives red 255, green 128,
  // blue 0.
  EXPECT_EQ(ui::UserProfile::Color(9), ui::RGB(0xFF, 0x80, 0x00));
  // A malformed value is ignored as a whole and the default for that colour, white, is used.
  EXPECT_EQ(ui::UserProfile::Color(4), ui::RGB(255, 255, 255));
  EXPECT_EQ(ui::UserProfile::ScreenFont().lfHeight, -16);
}

TEST(UserProfile, TheLoginUserIsTheSessionsOnceSet) {
  ui::UserProfile::SetLoginUserId("yamada");
  EXPECT_EQ(ui::UserProfile::LoginUserId(), "yamada");
}

// A topic is shown from the site's help folder, an HTML page before a PDF before a text; a topic
// the site has no file for is a message, never a viewer opened on nothing.
TEST(UserProfile, HelpOpensTheTopicsFileOrSaysTheSiteHasNone) {
  nuvo_test::TempHome home;
  nuvo_test::RecordingInteraction answers;
  ui::ScopedInteraction scoped(answers);
  const std::filesystem::path help = std::filesystem::path(home.path()) / "Help";
  std::filesystem::create_directories(help);
  // This topic has both a text and a PDF, so it shows which one wins; the next topic has only a
  // text and shows the fallback.
  std::ofstream(help / "13310001.txt") << "sales slip";
  std::ofstream(help / "13310001.pdf") << "%PDF";
  std::ofstream(help / "13010001.txt") << "import";

  ui::UserProfile::OpenHelp({}, 13310001);
  ui::UserProfile::OpenHelp({}, 13010001);
  ASSERT_EQ(answers.opened.size(), 2u);
  EXPECT_EQ(answers.opened[0], (help / "13310001.pdf").string());
  EXPECT_EQ(answers.opened[1], (help / "13010001.txt").string());
  EXPECT_TRUE(answers.boxes.empty());

  // The opened count stays at 2, so a missing topic produces a message box and no attempt to open
  // a viewer.
  ui::UserProfile::OpenHelp({}, 14010001);
  EXPECT_EQ(answers.opened.size(), 2u);
  ASSERT_EQ(answers.boxes.size(), 1u);
  EXPECT_EQ(answers.boxes[0].text, "ヘルプ（トピック 14010001）はこのサイトにありません。");

  // A help folder of the site's own choosing.
  const std::filesystem::path shared = std::filesystem::path(home.path()) / "shared-help";
  std::filesystem::create_directories(shared);
  std::ofstream(shared / "14010001.html") << "<p>export</p>";
  // The registry value replaces the default help folder instead of adding to it. Topic 13310001
  // still exists under Help, yet it is no longer found once the folder is changed.
  win::Registry::SetString(win::RegistryRoot::LocalMachine, "SOFTWARE\\Nuv\\NUVO\\CLIENT",
                           "HelpFolder", shared.string());
  EXPECT_EQ(ui::UserProfile::HelpFile(14010001), (shared / "14010001.html").string());
  EXPECT_EQ(ui::UserProfile::HelpFile(13310001), "");
}

TEST(ScreenPrograms, ProgramIdsFindTheirLibraryExactly) {
  nuvo_test::TempHome home;
  ui::RegisterScreenProgram({"J6360", "/opt/nuvo/libJ6360.so", "売上伝票"});
  // The library name differs from the program id on purpose: the path comes from the registration
  // and is not built from the id.
  ui::RegisterScreenProgram({"P5240", "/opt/nuvo/libJ5240.so", "発注伝票"});
  const auto found = ui::FindScreenProgram("J6360");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->modulePath, "/opt/nuvo/libJ6360.so");
  EXPECT_EQ(found->caption, "売上伝票");
  // Program ids compare case-sensitively, as the plug-ins compare them.
  EXPECT_FALSE(ui::FindScreenProgram("j6360"));
  EXPECT_EQ(ui::ListScreenPrograms().size(), 2u);

  // Registering an id again in other letters replaces the entry.
  ui::RegisterScreenProgram({"p5240", "/opt/nuvo/other.so", "発注"});
  // Registration treats ids that differ only in case as the same entry, while lookup needs the
  // exact spelling. After the replacement the old spelling finds nothing.
  EXPECT_FALSE(ui::FindScreenProgram("P5240"));
  EXPECT_EQ(ui::FindScreenProgram("p5240")->modulePath, "/opt/nuvo/other.so");

  // The first call removes the entry and reports true; the second finds nothing to remove and
  // reports false without throwing.
  EXPECT_TRUE(ui::UnregisterScreenProgram("J6360"));
  EXPECT_FALSE(ui::UnregisterScreenProgram("J6360"));
  // The rejected ids are an empty one, one with a backslash, one with a trailing space and one of
  // seventeen letters.
  for (const char* bad : {"", "J63\\60", "J6360 ", "ABCDEFGHIJKLMNOPQ"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(ui::RegisterScreenProgram({bad, "/x.so", ""}), std::invalid_argument);
  }
  // The id is well formed here, so it is the empty module path that gets refused.
  EXPECT_THROW(ui::RegisterScreenProgram({"J6361", "", ""}), std::invalid_argument);
}

TEST(Interaction, AMessageBoxAskedOnAWorkerIsAnsweredOnTheUiThread) {
  // Notes which thread the box is asked on before handing the request to the recorder, which
  // stores it and supplies the prepared answer.
  struct ThreadNoting : nuvo_test::RecordingInteraction {
    int32_t MessageBox(const ui::MessageBoxRequest& request) override {
      onUiThread = ui::IsUiThread();
      return RecordingInteraction::MessageBox(request);
    }
    bool onUiThread = false;
  } answers;
  answers.answers = {ui::IDNO};
  ui::ScopedInteraction scope(answers);
  int32_t answer = 0;
  std::thread worker([&] {
    answer = ui::ShowMessageBox({{}, "登録に失敗しました。", "売上伝票", ui::MB_YESNO});
  });
  // The worker is blocked until this thread answers, so events must be processed before the join;
  // joining first would deadlock. The join then makes the worker's write to the answer visible
  // here.
  ASSERT_TRUE(nuvo_test::ProcessUntil([&] { return !answers.boxes.empty(); }));
  worker.join();
  EXPECT_EQ(answer, ui::IDNO);
  EXPECT_TRUE(answers.onUiThread);
  EXPECT_EQ(answers.boxes[0].caption, "売上伝票");
}

TEST(Interaction, TheWaitCursorLastsAsLongAsItsScope) {
  nuvo_test::RecordingInteraction answers;
  ui::ScopedInteraction scope(answers);
  {
    ui::CWaitCursor wait;
    EXPECT_EQ(answers.waitCursorDepth, 1);
  }
  // Depth counts the wait cursors active now, while the shown count keeps the total, so it is
  // still 1 after the scope has ended.
  EXPECT_EQ(answers.waitCursorDepth, 0);
  EXPECT_EQ(answers.waitCursorShown, 1);
}

}  // namespace
