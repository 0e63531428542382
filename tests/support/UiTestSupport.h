// Support for tests of windows and screens: the application, made once per test program on the
// offscreen platform (no display needed), a recording Interaction that answers message boxes,
// dialogs and popup menus, and event helpers. Include it in the test sources of a program that
// uses windows.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTest>

#include <unistd.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/Application.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Resources.h"

namespace nuvo_test {

class UiTestEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    // Tests never need a display, and never open windows on one.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (std::getenv("XDG_RUNTIME_DIR") == nullptr) {
      // One private folder per user for all test programs (Qt wants one, and warns without).
      const auto dir =
          std::filesystem::temp_directory_path() / ("nuvo-xdg-" + std::to_string(getuid()));
      std::error_code ignored;
      std::filesystem::create_directory(dir, ignored);
      std::filesystem::permissions(dir, std::filesystem::perms::owner_all, ignored);
      setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    }
    static int argc = 1;
    static char name[] = "nuvo-tests";
    static char* argv[] = {name, nullptr};
    app_ = std::make_unique<ui::Application>(argc, argv, "NUVO");
  }
  void TearDown() override {
    ui::Application::ProcessEvents();
    app_.reset();
  }

 private:
  std::unique_ptr<ui::Application> app_;
};

inline ::testing::Environment* const kUiEnvironment =
    ::testing::AddGlobalTestEnvironment(new UiTestEnvironment);

// Runs the events waiting now, posted ones included.
inline void ProcessEvents() {
  ui::Application::ProcessEvents();
}

// Runs events, waiting for each next one, until `done` holds; false when it still does not hold
// after `maxEvents` rounds (a hint that the awaited message never comes).
inline bool ProcessUntil(const std::function<bool()>& done, int maxEvents = 1000) {
  for (int i = 0; i < maxEvents; ++i) {
    if (done())
      return true;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
  }
  return done();
}

// Types `text` (UTF-8) into `widget` key by key, as a clerk (or the input method) would; QTest's
// keyClicks takes ASCII only.
inline void TypeText(QWidget* widget, const std::string& text) {
  const QString s = QString::fromStdString(text);
  for (qsizetype i = 0; i < s.size(); ++i) {
    QString unit(s[i]);
    if (s[i].isHighSurrogate() && i + 1 < s.size())
      unit.append(s[++i]);
    if (unit.size() == 1 && unit[0].unicode() < 0x80) {
      QTest::keyClick(widget, unit[0].toLatin1());
    } else {
      QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, unit, Qt::NoModifier);
    }
  }
}

// A command of the focused window's menus by their mnemonics, as a clerk runs it: Alt and the
// menu's letter open it, the item's letter runs the command.
inline void MenuCommand(Qt::Key menu, Qt::Key item) {
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr) << "menu " << menu;
  QTest::keyClick(focus, menu, Qt::AltModifier);
  ProcessEvents();
  QWidget* popup = QApplication::activePopupWidget();
  ASSERT_NE(popup, nullptr) << "menu " << menu;
  QTest::keyClick(popup, item);
  ProcessEvents();
}

// Answers what the screens ask and keeps what they asked.
class RecordingInteraction : public ui::Interaction {
 public:
  int32_t MessageBox(const ui::MessageBoxRequest& request) override {
    boxes.push_back(request);
    if (answers.empty())
      return ui::IDOK;
    const int32_t answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::optional<ui::PrintSettings> PrintDialog(const ui::PrintRequest& request) override {
    printRequests.push_back(request);
    return printAnswer;
  }
  bool PageSetupDialog(ui::HWND, ui::PrintSettings& settings) override {
    if (!pageSetupAnswer)
      return false;
    settings = *pageSetupAnswer;
    return true;
  }
  std::optional<std::string> FileDialog(const ui::FileDialogRequest& request) override {
    fileRequests.push_back(request);
    return fileAnswer;
  }
  ui::UINT TrackPopupMenu(const ui::PopupMenuRequest& request) override {
    popups.push_back(request);
    return popupAnswer;
  }
  void OpenDocument(const std::string& path) override { opened.push_back(path); }
  void SetClipboardText(const std::string& text) override { clipboard = text; }
  std::string GetClipboardText() override { return clipboard; }
  void BeginWaitCursor() override {
    ++waitCursorDepth;
    ++waitCursorShown;
  }
  void EndWaitCursor() override { --waitCursorDepth; }

  std::vector<ui::MessageBoxRequest> boxes;
  std::deque<int32_t> answers;  // IDOK once they run out
  std::vector<ui::PrintRequest> printRequests;
  std::optional<ui::PrintSettings> printAnswer;
  std::optional<ui::PrintSettings> pageSetupAnswer;
  std::vector<ui::FileDialogRequest> fileRequests;
  std::optional<std::string> fileAnswer;
  std::vector<ui::PopupMenuRequest> popups;
  ui::UINT popupAnswer = 0;
  std::vector<std::string> opened;
  std::string clipboard;
  int waitCursorDepth = 0;
  int waitCursorShown = 0;
};

// Whether the menu item `action` reads `text`, with or without its mnemonic ("(&C)") and the
// key shown after a tab.
bool MenuTextIs(const QAction* action, const char* text);

// The texts of the pop-ups and items of `menu` that have no mnemonic, or one another item of
// the same menu (or the menu bar) has too.
std::vector<std::string> ItemsWithoutOwnMnemonic(const ui::MenuResource& menu);

// The item showing `text` of the menu opened by Alt+`menu` from the focused widget, reached
// with the arrow keys and taken with Enter, as a clerk works the menus (a disabled item is
// passed over by the keys, so it is never taken: the test fails instead). `beforeTaking` runs
// just before the Enter, once the menu is closed to timers (a modal window's script is set
// there).
void MenuByKeys(Qt::Key menu, const char* text, const std::function<void()>& beforeTaking = {});

// The codes a master reference window lists, in its order (each row shows the code, a wide
// blank and the name); none when `window` has no list.
std::vector<std::string> ListedCodes(const QWidget& window);

// The text of a PDF file as pdftotext reads it (poppler-utils); throws when it cannot be read.
std::string PdfText(const std::string& path);

// The files the print engine wrote into the site's print folder (Documents/Nuv/NUVO/Print),
// sorted; and the one file among them that was not in `before` ("" with a failure when not
// exactly one).
std::vector<std::string> PrintedFiles();
std::string NewPrintedFile(const std::vector<std::string>& before);
// The number of pages of a PDF file (pdfinfo).
int PdfPageCount(const std::string& path);
// The width and height of the first page of a PDF file, in points (pdfinfo).
std::pair<double, double> PdfPageSize(const std::string& path);
// The words of a PDF file with their boxes, as pdftotext -bbox writes them (XHTML).
std::string PdfWordBoxes(const std::string& path);
// Pages `first` to `last` of a PDF file as PNG pictures at `dpi`, `<prefix>-<page>.png`
// (pdftoppm; the page number zero-filled to the width of the last page's).
void PdfPictures(const std::string& path, const std::string& prefix, int first, int last, int dpi);

}  // namespace nuvo_test
