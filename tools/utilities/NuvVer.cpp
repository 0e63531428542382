// NuvVer: the version dialog library. Programs load it and call ShowVersionDialog with their
// version text file, a file whose icon the dialog shows, and their window (or null).
#include <memory>

#include "platform/ui/Application.h"
#include "platform/ui/Wnd.h"
#include "tools/utilities/VersionDialog.h"

extern "C" __attribute__((visibility("default"))) void ShowVersionDialog(const char* versionFile,
                                                                         const char* iconFile,
                                                                         void* parent) {
  // No exception may leave the library: the dialog only closes early.
  try {
    // A program without windows of its own gets an application for the dialog's time.
    std::unique_ptr<ui::Application> application;
    if (ui::Application::Instance() == nullptr) {
      static int argc = 1;
      static char name[] = "NuvVer";
      static char* argv[] = {name, nullptr};
      application = std::make_unique<ui::Application>(argc, argv, "NuvVer");
    }
    const auto handle = static_cast<ui::HWND>(reinterpret_cast<uintptr_t>(parent));
    nuvver::CVersionDlg dialog(ui::CWnd::FromHandle(handle));
    dialog.RunModal(versionFile != nullptr ? versionFile : "", iconFile != nullptr ? iconFile : "");
  } catch (...) {
  }
}
