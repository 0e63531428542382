// A clerk's desk for one test: a fresh site (nuvo-host setup), a private X server (Xvfb on a
// display of its own, so that tests may run side by side), a window manager (openbox) and the
// client host (nuvo-client) on it. Keys go only through the X server to whatever has the
// keyboard (xdotool without a target window); what the clerk sees comes back from the host's
// focus report, pictures of the whole screen, the database (sqlite3) and the book check.
// Every process ends with the desk, whatever the test did.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "clerk/FocusState.h"
#include "clerk/Process.h"
#include "clerk/ScreenPicture.h"
#include "support/TempHome.h"

namespace clerk {

class Desk {
 public:
  // `pictures` is the folder the step pictures go to (made empty).
  explicit Desk(std::filesystem::path pictures);
  ~Desk();
  Desk(const Desk&) = delete;
  Desk& operator=(const Desk&) = delete;

  // Starts the client host with `programId` open (after the screens `before`) and waits until
  // its window has the keyboard.
  FocusState Open(const std::string& programId, const std::vector<std::string>& before = {});

  // Presses `chords`, xdotool's key names separated by spaces ("Return", "alt+s", "F12"), and
  // answers what the screen shows once the client has taken every press and settled. Like a
  // clerk, it first waits (bounded) for a window to have the keyboard: a press made while a
  // window closes or opens, before the window manager activates the next one, goes nowhere.
  FocusState Key(const std::string& chords);
  // Types `text` as keys.
  FocusState Type(const std::string& text);
  // What the screen shows now.
  FocusState Look();

  // Saves a picture of the whole screen as the next step's, named after `what`; its path.
  std::filesystem::path Picture(const std::string& what);

  // The rows of `query` on the site's database, each column's text.
  std::vector<std::vector<std::string>> Sql(const std::string& query) const;
  // The text of a printed PDF file, page by page as pdftotext lays it out.
  std::string PdfText(const std::filesystem::path& pdf) const;
  // The pages of a printed PDF file as pictures beside the steps' (<file name>-<page>.png), for a
  // person to look at.
  void PdfPictures(const std::filesystem::path& pdf) const;
  // The text the clipboard holds now (xclip reads it from the program that owns it).
  std::string Clipboard() const;
  // nuvo-host check-books on the site.
  RunResult CheckBooks() const;
  // Sends `signal` to the client alone, as a log-out or `kill` does.
  void SignalClient(int signal);
  // The client's exit status once it ended within `limit`.
  std::optional<int> ClientExit(std::chrono::milliseconds limit);
  // What the client wrote on its standard output and error.
  std::string ClientLog() const;

  const std::string& home() const { return home_.path(); }
  const std::filesystem::path& pictures() const { return pictures_; }

 private:
  void AwaitKeyboard();
  FocusState Ask(std::chrono::milliseconds limit);
  Environment DisplayEnvironment() const;

  nuvo_test::TempHome home_;
  std::filesystem::path pictures_;
  int pictureCount_ = 0;
  FocusState last_;  // the last look, to know whether a window has the keyboard
  std::string display_;
  std::unique_ptr<Process> server_;
  std::unique_ptr<Process> windowManager_;
  std::unique_ptr<ScreenPicture> camera_;
  std::unique_ptr<Process> client_;
  uint64_t presses_ = 0;
};

}  // namespace clerk
