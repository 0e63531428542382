// SysdocV5: gathers this machine's hardware, system, network, database and installed-product
// facts into one text report for support, SYSDOC.TXT in the user's temporary folder, and opens
// it. It runs as the user who starts it; facts only an administrator may read show as unreadable.
#include "platform/ui/Application.h"
#include "tools/sysinfo/LinuxProbeSource.h"
#include "tools/sysinfo/ReportFile.h"
#include "tools/sysinfo/ReportViewer.h"
#include "tools/sysinfo/SysdocDialog.h"
#include "tools/sysinfo/SysdocTexts.h"

int main(int argc, char** argv) {
  const sysdoc::TextTable texts(sysdoc::UserLanguage());
  ui::Application application(argc, argv, texts.Get(1));
  sysdoc::LinuxProbeSource probes;
  sysdoc::DesktopViewer viewer;
  sysdoc::SysdocDialog dialog(probes, viewer, texts, sysdoc::ReportPath());
  dialog.DoModal();
  return 0;
}
