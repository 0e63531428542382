// What a screen asks of the person in front of it outside its own windows: message boxes, file
// and folder choices, the print dialog and page setup, popup menus, the clipboard and the wait
// cursor. All go through one Interaction object, which shows Qt's dialogs; a test installs its
// own (ScopedInteraction) to answer them and to see what was asked.
//
// Message boxes may be asked from any thread: from another thread the question is shown on the
// user-interface thread and the caller waits for the answer (a Qt window cannot be made
// elsewhere). The other services are for the user-interface thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Messages.h"
#include "platform/ui/Types.h"

namespace ui {

struct MessageBoxRequest {
  HWND owner{};
  std::string text;
  std::string caption;  // "" shows the caption of the owner's screen (its frame's title)
  uint32_t type = MB_OK;
};

struct FileDialogRequest {
  HWND owner{};
  bool save = false;
  std::string title;
  std::string initialPath;
  std::string filter;  // Qt's form: "CSV (*.csv);;All files (*)"
};

struct FolderDialogRequest {
  HWND owner{};
  std::string title;
  std::string initialFolder;
};

// Where and how a print goes. The layer prints to PDF files.
struct PrintSettings {
  std::string outputFile;  // the PDF file written
  bool landscape = false;
  std::string paper = "A4";   // A3, A4, A5, B4, B5, Letter, Legal
  bool openWhenDone = false;  // a preview: the file is shown once written
};

struct PrintRequest {
  HWND owner{};
  std::string documentName;
  bool preview = false;
  PrintSettings defaults;  // the page setup in force, and a suggested file
};

struct PopupMenuItem {
  UINT id = 0;  // 0 with separator
  std::string text;
  bool separator = false;
  bool enabled = true;
  bool checked = false;
};

struct PopupMenuRequest {
  HWND owner{};
  CPoint screenPoint;
  std::vector<PopupMenuItem> items;
};

class Interaction {
 public:
  Interaction() = default;
  virtual ~Interaction() = default;
  Interaction(const Interaction&) = delete;
  Interaction& operator=(const Interaction&) = delete;

  // The button pressed (IDOK, IDYES ...); closing the box answers IDCANCEL, or IDOK for MB_OK.
  virtual int32_t MessageBox(const MessageBoxRequest& request);
  // The chosen file; nullopt when cancelled.
  virtual std::optional<std::string> FileDialog(const FileDialogRequest& request);
  virtual std::optional<std::string> FolderDialog(const FolderDialogRequest& request);
  // The print's settings; nullopt when cancelled.
  virtual std::optional<PrintSettings> PrintDialog(const PrintRequest& request);
  // Lets the user change `settings`; false when cancelled (then unchanged).
  virtual bool PageSetupDialog(HWND owner, PrintSettings& settings);
  // The chosen command, 0 when none.
  virtual UINT TrackPopupMenu(const PopupMenuRequest& request);
  // Shows a written file (a print preview); when no program of the desktop can, a box says where
  // the file is.
  virtual void OpenDocument(const std::string& path);
  virtual void SetClipboardText(const std::string& text);
  virtual std::string GetClipboardText();
  virtual void BeginWaitCursor();
  virtual void EndWaitCursor();
};

// The interaction in use.
Interaction& CurrentInteraction();

// Installs `interaction` while it lives; the one before comes back afterwards. User-interface
// thread.
class ScopedInteraction {
 public:
  explicit ScopedInteraction(Interaction& interaction);
  ~ScopedInteraction();
  ScopedInteraction(const ScopedInteraction&) = delete;
  ScopedInteraction& operator=(const ScopedInteraction&) = delete;

 private:
  Interaction* previous_;
};

// A message box from any thread (see above).
int32_t ShowMessageBox(const MessageBoxRequest& request);
// A message box owned by the active window, captioned as its screen.
int32_t AfxMessageBox(std::string_view text, uint32_t type = MB_OK);
// The system's warning sound: an input refused. User-interface thread.
void MessageBeep();

// The wait cursor while it lives.
class CWaitCursor {
 public:
  CWaitCursor();
  ~CWaitCursor();
  CWaitCursor(const CWaitCursor&) = delete;
  CWaitCursor& operator=(const CWaitCursor&) = delete;
};

}  // namespace ui
