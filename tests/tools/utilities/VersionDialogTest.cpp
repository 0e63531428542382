// The version dialog library, loaded as a program loads it and driven headless; its version file
// reader; and the link's opener, which opens only web addresses.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/stat.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/com/Text.h"
#include "tests/support/TempHome.h"
#include "tests/support/UiTestSupport.h"
#include "tools/utilities/UrlOpener.h"
#include "tools/utilities/VersionFile.h"

namespace {

using ShowVersionDialogFn = void (*)(const char*, const char*, void*);

// A file that cannot be opened reads as an empty string, so a missing file shows up as a failed
// comparison in the caller.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// One text holds the parser's edge cases: a line before any section, repeated sections and keys,
// blanks around the equals sign, and lines that are plain text. It is turned into CP932 first, the
// encoding Parse is given here.
TEST(VersionFile, ReadsSectionsKeysAndTextLines) {
  const nuvver::VersionFile file = nuvver::VersionFile::Parse(com::text::ToCp932(
      "ignored=before any section\r\n[APPNAME]\r\nAppName=販売管理\r\n\r\n[VERSION]\r\n"
      "Version=5.0\r\nVersion=5.1\r\nRevision = 3\r\n[COPYRIGHT]\r\nCopyright Nuv=\r\nA=B=\r\n"
      "[LIST]\r\nline one\r\n[APPNAME]\r\nAppName=second\r\n"));
  EXPECT_EQ(file.Values("[APPNAME]").at("AppName"), "second") << "a later section replaces";
  // Within one section the later of two equal keys wins: 5.0 is read first and 5.1 replaces it.
  EXPECT_EQ(file.Values("[VERSION]").at("Version"), "5.1");
  EXPECT_FALSE(file.Values("[VERSION]").contains("Revision")) << "blanks around = count";
  EXPECT_EQ(file.Values("[VERSION]").at("Revision "), " 3");
  EXPECT_EQ(file.TextLines("[COPYRIGHT]"), (std::vector<std::string>{"Copyright Nuv", "A=B="}));
  EXPECT_TRUE(file.HasSection("[LIST]"));
  EXPECT_FALSE(file.HasSection("[FONT]"));
  // Asking for a section that is not there gives an empty map, so callers need no HasSection
  // first.
  EXPECT_TRUE(file.Values("[FONT]").empty());
}

TEST(UrlOpener, OpensOnlyWebAddressesWithTheAddressAsOneArgument) {
  nuvo_test::TempHome home;
  const std::string script = home.file("opener.sh");
  // The stream is a temporary, closed at the end of this statement. The script must be closed
  // before it is run, because Linux refuses to execute a file that is still open for writing.
  std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" << home.file("args")
                        << "\"\n";
  ::chmod(script.c_str(), 0755);
  nuvver::UrlOpener opener(script);
  // These come before the accepted address because the absence of "args" is the proof that the
  // script did not run. The last one is a bare scheme name, which is not enough to count as a web
  // address.
  for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "ftp://x/", "https"}) {
    EXPECT_EQ(opener.Open(refused), nuvver::kNoAssociation) << refused;
    EXPECT_FALSE(std::filesystem::exists(home.file("args"))) << refused;
  }
  // The blank, the semicolon and the ampersand would split the address if a shell read it; the
  // count of 1 written by the script shows that it arrived as a single argument.
  const std::string address = "https://nuvo.example.jp/a b;c&d";
  EXPECT_EQ(opener.Open(address), nuvver::kOpened);
  EXPECT_EQ(ReadAll(home.file("args")), "1\n" + address + "\n");
  // An opener program that does not exist gives the same result as a refused address.
  EXPECT_EQ(nuvver::UrlOpener(home.file("missing")).Open(address), nuvver::kNoAssociation);
}

// Loads the library and calls its export, as a program does; `inspect` runs while the dialog is
// shown, then the dialog is closed with OK.
class VersionDialogLibrary : public ::testing::Test {
 protected:
  VersionDialogLibrary() : scoped_(answers_) {
    // RTLD_NOW resolves the library's functions here, so an unresolved one makes the load fail
    // instead of stopping a test halfway. A failed load leaves both pointers null, which the tests
    // check before calling.
    library_ = dlopen(NUVO_NUVVER_PATH, RTLD_NOW | RTLD_LOCAL);
    show_ = library_ ? reinterpret_cast<ShowVersionDialogFn>(dlsym(library_, "ShowVersionDialog"))
                     : nullptr;
  }
  // The body runs before the members are destroyed, so the library is unloaded while scoped_ still
  // exists.
  ~VersionDialogLibrary() override {
    if (library_ != nullptr)
      dlclose(library_);
  }

  // Each call overwrites the same file, so a path returned earlier then leads to the new text.
  // Binary mode keeps the line ends as given.
  std::string VersionFile(const std::string& text) {
    const std::string path = home_.file("version.txt");
    std::ofstream(path, std::ios::binary) << com::text::ToCp932(text);
    return path;
  }
  void Show(const std::string& path, const std::function<void(QWidget*)>& inspect) {
    ASSERT_NE(show_, nullptr) << dlerror();
    bool inspected = false;
    // The export returns only after its dialog is closed, so the timer is started beforehand and
    // fires in the event loop that the dialog runs.
    QTimer::singleShot(0, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      ASSERT_NE(dialog, nullptr);
      // A failed ASSERT inside `inspect` leaves only `inspect`, so the click on OK below still
      // happens and the dialog does not stay open.
      inspect(dialog);
      inspected = true;
      for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->text() == "OK")
          button->click();
      }
    });
    show_(path.c_str(), NUVO_NUVVER_PATH, nullptr);
    // Without this check a call that showed no dialog would pass, since none of the expectations
    // in `inspect` would have run.
    EXPECT_TRUE(inspected);
  }
  // A label counts as visible only while its window is shown too, so this has to be called from
  // `inspect`. The texts come in the order of the dialog's children, which the exact comparison in
  // the first test relies on.
  static std::vector<std::string> VisibleTexts(QWidget* dialog) {
    std::vector<std::string> texts;
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
      if (label->isVisible() && !label->text().isEmpty())
        texts.push_back(label->text().toStdString());
    }
    return texts;
  }
  // Finds hidden labels as well, so a test can get hold of a link and check that it is not
  // visible. The first match is returned, or null.
  static QLabel* Label(QWidget* dialog, const std::string& text) {
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
      if (label->text().toStdString() == text)
        return label;
    }
    return nullptr;
  }
  static void SavePicture(QWidget* dialog, const std::string& name) {
    std::filesystem::create_directories(NUVO_TEST_OUTPUT_DIR);
    dialog->grab().save(QString::fromStdString(std::string(NUVO_TEST_OUTPUT_DIR) + "/" + name));
  }

  nuvo_test::TempHome home_;
  // Declared ahead of scoped_, whose constructor takes it: members are built in declaration order
  // and destroyed in reverse, so answers_ outlives scoped_.
  nuvo_test::RecordingInteraction answers_;
  ui::ScopedInteraction scoped_;
  void* library_ = nullptr;
  ShowVersionDialogFn show_ = nullptr;
};

TEST_F(VersionDialogLibrary, AFileWithOnlyTheNameShowsTheNameAndTheDefaultLink) {
  Show(VersionFile("[APPNAME]\r\nAppName=Nuvo 販売管理\r\n"), [](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle().toStdString(), "ﾊﾞｰｼﾞｮﾝ情報");
    const std::vector<std::string> texts = VisibleTexts(dialog);
    EXPECT_EQ(texts, (std::vector<std::string>{"Nuvo 販売管理", "Nuvo ホームページ"}));
    EXPECT_FALSE(dialog->findChild<QListWidget*>()->isVisible());
    QLabel* link = Label(dialog, "Nuvo ホームページ");
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->toolTip().toStdString(), "https://nuvo.example.jp/");
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(link->font().underline());
    EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(0, 0, 238));
  });
}

TEST_F(VersionDialogLibrary, FontSize20MakesTheWindow760PixelsWideAndTheListSixRowsTaller) {
  const std::string common =
      "[FONT]\r\nFontName=NoSuchFace\r\nFontSize=20\r\n[APPNAME]\r\nAppName=Nuvo 販売管理\r\n"
      "[VERSION]\r\nVersion=1.0\r\nRevision=0\r\nUpdateVer=2\r\n[COPYRIGHT]\r\n"
      "Copyright (C) Nuv=\r\nA=B=\r\n";
  // Set during the first dialog and read during the second, so the two calls to Show must stay in
  // this order.
  int heightWithoutList = 0;
  Show(VersionFile(common), [&](QWidget* dialog) {
    EXPECT_EQ(dialog->width(), 760);
    // 30 pixels a row: (2 copyright lines + 1) + 6 rows.
    EXPECT_EQ(dialog->height(), 30 * 9);
    heightWithoutList = dialog->height();
    const std::vector<std::string> texts = VisibleTexts(dialog);
    for (const char* text :
         {"ﾊﾞｰｼﾞｮﾝ", ":  1.0", "ﾚﾋﾞｼﾞｮﾝ", ":  0　ｱｯﾌﾟﾃﾞｰﾄ 2", "Copyright (C) Nuv", "A=B="})
      EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
    SavePicture(dialog, "nuvver-without-list.png");
  });
  Show(VersionFile(common + "[LIST]\r\nNuvo 販売=\r\nNuvo 会計\r\n[OPTION]\r\nURL_FLAG=\r\n"),
       [&](QWidget* dialog) {
         // The same file with a list added: 270 + 180 = 450 pixels.
         EXPECT_EQ(dialog->height(), heightWithoutList + 30 * 6);
         auto* list = dialog->findChild<QListWidget*>();
         ASSERT_NE(list, nullptr);
         EXPECT_TRUE(list->isVisible());
         // Both lines become rows, with or without an equals sign at the end, and the sign itself
         // is not shown.
         ASSERT_EQ(list->count(), 2);
         EXPECT_EQ(list->item(0)->text().toStdString(), "Nuvo 販売");
         EXPECT_NE(Label(dialog, "Nuvo ホームページ"), nullptr) << "an empty flag shows the link";
         EXPECT_TRUE(Label(dialog, "Nuvo ホームページ")->isVisible());
         SavePicture(dialog, "nuvver-with-list.png");
       });
}

TEST_F(VersionDialogLibrary, TheLinkFollowsItsOptions) {
  // A flag of 0 hides the label but does not remove it, so Label still finds it.
  Show(VersionFile("[APPNAME]\r\nAppName=X\r\n[OPTION]\r\nURL_FLAG=0\r\n"),
       [](QWidget* dialog) { EXPECT_FALSE(Label(dialog, "Nuvo ホームページ")->isVisible()); });
  Show(VersionFile("[OPTION]\r\nURL_TEXT=サポート\r\nURL_ADDRESS=https://support.example.jp/\r\n"),
       [](QWidget* dialog) {
         QLabel* link = Label(dialog, "サポート");
         ASSERT_NE(link, nullptr);
         EXPECT_EQ(link->toolTip().toStdString(), "https://support.example.jp/");
       });
}

TEST_F(VersionDialogLibrary, AnAddressThatIsNoWebAddressIsRefused) {
  for (const char* address : {"javascript:alert(1)", "file:///etc/passwd"}) {
    // The recorded boxes are cleared for each address, so the count of one below belongs to this
    // address alone.
    answers_.boxes.clear();
    Show(VersionFile(std::string("[OPTION]\r\nURL_ADDRESS=") + address + "\r\n"),
         [&](QWidget* dialog) {
           QLabel* link = Label(dialog, "Nuvo ホームページ");
           ASSERT_NE(link, nullptr);
           QTest::mouseClick(link, Qt::LeftButton);
           // A refused click leaves the link in the colour it had before.
           EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(0, 0, 238));
         });
    ASSERT_EQ(answers_.boxes.size(), 1u) << address;
    EXPECT_EQ(answers_.boxes[0].text,
              "Unable to open hyperlink:\n\nThere is no application associated\nwith the given "
              "filename extension.");
    EXPECT_EQ(answers_.boxes[0].caption, "NuvVer");
  }
}

TEST_F(VersionDialogLibrary, AMissingFileGivesTheMessageAndReturns) {
  ASSERT_NE(show_, nullptr);
  // Called directly and not through Show, which expects a dialog to inspect; here only the message
  // is recorded.
  show_(home_.file("no-such-file.txt").c_str(), "", nullptr);
  ASSERT_EQ(answers_.boxes.size(), 1u);
  EXPECT_EQ(answers_.boxes[0].text, "バージョン情報の取得に失敗しました。");
  // The mask leaves the icon bits, so the check does not depend on which buttons the box has.
  EXPECT_EQ(answers_.boxes[0].type & ui::MB_ICONMASK, ui::MB_ICONWARNING);
}

}  // namespace
