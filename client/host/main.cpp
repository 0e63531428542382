// nuvo-client: the client host program. Shows the registered screens in one main window.
//   nuvo-client [--open PROGRAMID]...   opens the given screens at start, after every screen
//                                       whose journal holds slips a client that ended left (so
//                                       that its queue stores them now)
//   nuvo-client --list                  lists the registered screens (no window)
//   nuvo-client --open ID --exit-after-open [--picture FILE]
//                                       opens the screens, reports them and ends (scripts);
//                                       with --picture the main window is saved as a PNG first
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/host/HostMainFrame.h"
#include "client/host/LoginUser.h"
#include "client/slipkit/SlipJournal.h"
#include "platform/tools/HeapSettings.h"
#include "platform/ui/Application.h"
#include "platform/ui/FocusReport.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/ScreenPrograms.h"
#include "platform/ui/SignalWatch.h"
#include "platform/win/SiteFiles.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: nuvo-client [--open PROGRAMID]... [--exit-after-open [--picture FILE]] | "
               "--list\n");
  return 2;
}

int List() {
  for (const auto& p : ui::ListScreenPrograms())
    std::printf("%-8s %s  %s\n", p.programId.c_str(), p.caption.c_str(), p.modulePath.c_str());
  return 0;
}

// Qt ends the process when it finds no display; say what to do instead.
bool HasDisplay() {
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0')
      return true;
  }
  return false;
}

// A run from a script has nobody to answer: questions go to standard error and get the
// answer that changes nothing (OK, No, Cancel).
class ScriptInteraction : public ui::Interaction {
 public:
  int32_t MessageBox(const ui::MessageBoxRequest& request) override {
    std::fprintf(stderr, "%s: %s\n", request.caption.c_str(), request.text.c_str());
    switch (request.type & ui::MB_TYPEMASK) {
      case ui::MB_OK:
        return ui::IDOK;
      case ui::MB_YESNO:
        return ui::IDNO;
      default:
        return ui::IDCANCEL;
    }
  }
};

// The screens to open: those whose journals of this account hold slips a client that ended
// before storing them left behind (their queues store them as they open, whichever screen the
// clerk asked for), then the ones asked for.
std::vector<std::string> ScreensToOpen(const std::vector<std::string>& asked) {
  std::vector<std::string> open;
  for (const std::string& id : slipkit::SlipJournal::ScreensWithSlipsLeft()) {
    if (std::find(asked.begin(), asked.end(), id) == asked.end())
      open.push_back(id);
  }
  open.insert(open.end(), asked.begin(), asked.end());
  return open;
}

// Opens ScreensToOpen(`asked`); how many could not be opened (each told on standard error when
// `tell`).
int OpenAtStart(host::HostMainFrame& mainFrame, const std::vector<std::string>& asked, bool tell) {
  int failed = 0;
  for (const std::string& id : ScreensToOpen(asked)) {
    if (mainFrame.OpenScreen(id) == nullptr) {
      if (tell)
        std::fprintf(stderr, "nuvo-client: %s\n", mainFrame.lastError().c_str());
      ++failed;
    } else {
      std::printf("opened %s\n", id.c_str());
    }
  }
  return failed;
}

// The screens for the focus report: the active one and every open one, by program id.
ui::ScreenListing OpenScreens(const host::HostMainFrame& mainFrame) {
  ui::ScreenListing listing;
  if (const auto* active = mainFrame.FindScreen(mainFrame.MDIGetActive()))
    listing.active = active->programId;
  for (const auto& screen : mainFrame.screens())
    listing.open.push_back(screen.programId);
  return listing;
}

}  // namespace

int main(int argc, char** argv) {
  nuvtools::KeepFreedHeapForNextCalls();
  // What the clerk's screens make in the site is the site's, every clerk's of a group's site.
  win::UseSiteUmask();
  std::vector<std::string> open;
  bool exitAfterOpen = false;
  std::string picture;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--list" && argc == 2)
      return List();
    if (arg == "--open" && i + 1 < argc) {
      open.emplace_back(argv[++i]);
    } else if (arg == "--exit-after-open") {
      exitAfterOpen = true;
    } else if (arg == "--picture" && i + 1 < argc) {
      picture = argv[++i];
    } else {
      return Usage();
    }
  }
  if (!picture.empty() && !exitAfterOpen)
    return Usage();
  if (!HasDisplay()) {
    std::fprintf(stderr,
                 "nuvo-client: no display (DISPLAY or WAYLAND_DISPLAY is not set); run it on a "
                 "desktop, or with QT_QPA_PLATFORM=offscreen for scripts\n");
    return 1;
  }
  try {
    ui::Application app(argc, argv, "NUVO");
    ScriptInteraction script;
    std::optional<ui::ScopedInteraction> unattended;
    if (exitAfterOpen)
      unattended.emplace(script);
    host::StartSession(host::SessionUser());
    host::HostMainFrame mainFrame;
    if (!mainFrame.Start()) {
      std::fprintf(stderr, "nuvo-client: cannot make the main window\n");
      return 1;
    }
    // The key tests ask what a clerk would see (NUVO_CLIENT_REPORT names the socket).
    const std::unique_ptr<ui::FocusReport> report =
        ui::FocusReport::FromEnvironment([&mainFrame] { return OpenScreens(mainFrame); });
    int failed = OpenAtStart(mainFrame, open, !exitAfterOpen);
    if (exitAfterOpen) {
      // The window as a clerk would see it, for a person to look at.
      if (!picture.empty() && mainFrame.widget() != nullptr) {
        mainFrame.widget()->resize(1100, 760);
        ui::Application::ProcessEvents();
        if (!mainFrame.widget()->grab().save(QString::fromStdString(picture))) {
          std::fprintf(stderr, "nuvo-client: cannot write %s\n", picture.c_str());
          ++failed;
        }
      }
      mainFrame.DestroyWindow();
      ui::Application::ProcessEvents();
      return failed == 0 ? 0 : 1;
    }
    // Log-out, shutdown and kill end the loop (and any question open in it); the screens then
    // close as the host's exit closes them, each waiting for the slips it queued, asking nothing
    // (a session manager's commit request before a log-out closes nothing:
    // HostMainFrame::sessionEnd).
    const ui::SignalWatch endOfSession({SIGTERM, SIGHUP, SIGINT},
                                       [](int) { ui::Application::Quit(0); });
    const int code = app.Run();
    mainFrame.DestroyWindow();
    ui::Application::ProcessEvents();
    return code;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "nuvo-client: %s\n", e.what());
    return 1;
  }
}
