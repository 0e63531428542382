/*
 * Drives and inspects the offscreen Qt user interface for tests, and reads the PDF files that
 * printing leaves behind. The menu helpers work either on live Qt menus, through simulated keys,
 * or on a menu resource, by checking its mnemonics. The PDF helpers build a shell command for a
 * poppler tool, quote each path and parse or return what the tool prints. A tool that fails
 * throws, whereas a menu item or printed file that is not found is recorded as a test failure.
 */
#include "tests/support/UiTestSupport.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <map>
#include <stdexcept>

#include "platform/win/Folders.h"

namespace nuvo_test {
namespace {

std::string QuoteForShell(const std::string& path) {
  std::string quoted = "'";
  for (const char c : path) {
    if (c == '\'') {
      // Nothing can be escaped inside single quotes, so this closes the quote, adds an escaped one
      // and opens it again: it's becomes 'it'\''s'.
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

std::string RunCommand(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr)
    throw std::runtime_error("cannot run: " + command);
  std::array<char, 4096> buffer{};
  size_t n = 0;
  // Reads to the end of the output before closing, so the command is not cut off while still
  // writing.
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
    out.append(buffer.data(), n);
  // popen succeeds once the shell starts, so a missing tool or unreadable file shows only here, as
  // a nonzero exit status.
  if (pclose(pipe) != 0)
    throw std::runtime_error("failed: " + command);
  return out;
}

}  // namespace

std::vector<std::string> ListedCodes(const QWidget& window) {
  std::vector<std::string> codes;
  // U+3000 is the wide blank; a row without one is returned whole.
  for (const QListWidget* list : window.findChildren<QListWidget*>())
    for (int i = 0; i < list->count(); ++i)
      codes.push_back(list->item(i)->text().section(QChar(0x3000), 0, 0).toStdString());
  return codes;
}

bool MenuTextIs(const QAction* action, const char* text) {
  if (action == nullptr)
    return false;
  QString shown = action->text();
  if (shown == QString::fromUtf8(text))
    return true;
  // Cuts the key first, then the mnemonic: "Copy(&C)\tCtrl+C" becomes "Copy". A mnemonic inside
  // the word, as in "&Copy", stays and must be part of the text asked for.
  shown = shown.section(QLatin1Char('\t'), 0, 0);
  shown.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
  return shown == QString::fromUtf8(text);
}

namespace {

// The letter after the "&" of `text`, upper case; 0 when there is none.
char MnemonicOf(const std::string& text) {
  const size_t at = text.find('&');
  if (at == std::string::npos || at + 1 >= text.size())
    return 0;
  return static_cast<char>(std::toupper(static_cast<unsigned char>(text[at + 1])));
}

void CollectWithoutOwnMnemonic(const std::vector<ui::MenuItem>& items,
                               std::vector<std::string>& faults) {
  // Counted per menu level, so two different submenus may use the same letter. The count is
  // finished before any item is judged, since an earlier item may clash with a later one; both are
  // then reported.
  std::map<char, int> uses;
  for (const ui::MenuItem& item : items) {
    if (!item.separator)
      ++uses[MnemonicOf(item.text)];
  }
  for (const ui::MenuItem& item : items) {
    if (item.separator)
      continue;
    const char letter = MnemonicOf(item.text);
    if (letter == 0 || uses[letter] > 1)
      faults.push_back(item.text);
    if (!item.items.empty())
      CollectWithoutOwnMnemonic(item.items, faults);
  }
}

}  // namespace

std::vector<std::string> ItemsWithoutOwnMnemonic(const ui::MenuResource& menu) {
  std::vector<std::string> faults;
  CollectWithoutOwnMnemonic(menu.popups, faults);
  return faults;
}

void MenuByKeys(Qt::Key menu, const char* text, const std::function<void()>& beforeTaking) {
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr) << text;
  QTest::keyClick(focus, menu, Qt::AltModifier);
  ProcessEvents();
  auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(popup, nullptr) << text;
  // Looks at the active item before each Down, so one already active on opening is not skipped.
  // The limit ends the search, as the arrow keys wrap round in a menu.
  for (int step = 0; step < 40; ++step) {
    const QAction* action = popup->activeAction();
    if (MenuTextIs(action, text)) {
      // Must come before Return: a command that opens a modal window keeps keyClick from returning
      // until that window closes.
      if (beforeTaking)
        beforeTaking();
      QTest::keyClick(popup, Qt::Key_Return);
      ProcessEvents();
      return;
    }
    QTest::keyClick(popup, Qt::Key_Down);
    ProcessEvents();
  }
  // Closes the menu so that it does not remain the active popup after the failure.
  QTest::keyClick(popup, Qt::Key_Escape);
  ProcessEvents();
  FAIL() << "no enabled menu item " << text;
}

std::string PdfText(const std::string& path) {
  return RunCommand("pdftotext -enc UTF-8 " + QuoteForShell(path) + " - 2>/dev/null");
}

std::vector<std::string> PrintedFiles() {
  std::vector<std::string> files;
  const auto folder = std::filesystem::path(win::DocumentsFolder()) / "Nuv" / "NUVO" / "Print";
  if (std::filesystem::exists(folder)) {
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      files.push_back(entry.path().string());
  }
  // Directory iteration has no specified order.
  std::sort(files.begin(), files.end());
  return files;
}

std::string NewPrintedFile(const std::vector<std::string>& before) {
  std::vector<std::string> added;
  for (const std::string& file : PrintedFiles()) {
    // Compares paths only, so a file overwritten under its old name does not count as new.
    if (std::find(before.begin(), before.end(), file) == before.end())
      added.push_back(file);
  }
  EXPECT_EQ(added.size(), 1u);
  return added.size() == 1 ? added[0] : std::string();
}

std::string PdfWordBoxes(const std::string& path) {
  return RunCommand("pdftotext -bbox -enc UTF-8 " + QuoteForShell(path) + " - 2>/dev/null");
}

void PdfPictures(const std::string& path, const std::string& prefix, int first, int last, int dpi) {
  RunCommand("pdftoppm -png -r " + std::to_string(dpi) + " -f " + std::to_string(first) + " -l " +
             std::to_string(last) + " " + QuoteForShell(path) + " " + QuoteForShell(prefix) +
             " 2>/dev/null");
}

int PdfPageCount(const std::string& path) {
  const std::string info = RunCommand("pdfinfo " + QuoteForShell(path) + " 2>/dev/null");
  const auto at = info.find("Pages:");
  if (at == std::string::npos)
    throw std::runtime_error("pdfinfo gave no page count for " + path);
  // Skips the six characters of "Pages:"; stoi passes over the padding and stops at the line's
  // end.
  return std::stoi(info.substr(at + 6));
}

std::pair<double, double> PdfPageSize(const std::string& path) {
  const std::string info = RunCommand("pdfinfo " + QuoteForShell(path) + " 2>/dev/null");
  // "Page size:      841.89 x 595.276 pts (A4)"
  const auto at = info.find("Page size:");
  double width = 0;
  double height = 0;
  if (at == std::string::npos ||
      std::sscanf(info.c_str() + at, "Page size: %lf x %lf", &width, &height) != 2)
    throw std::runtime_error("pdfinfo gave no page size for " + path);
  return {width, height};
}

}  // namespace nuvo_test
