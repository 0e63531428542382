// The tool's dialog (dialog 102): a description, a progress line, Start, Close, the about button
// and the option to ask the database server itself.
//
// States: idle (Start, Close, About and the option enabled; the description says what the tool
// does), collecting (all four disabled, the progress line shows the step, wait cursor), done
// (the progress line hidden, the description says how to print and save the report, Start reads
// Restart and everything is enabled again). Start collects anew from any state it is enabled in
// and replaces the report.
#pragma once

#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Static.h"
#include "tools/sysinfo/ReportCollector.h"

namespace sysdoc {

class ProbeSource;
class ReportViewer;
class TextTable;

class SysdocDialog : public ui::CDialog, private CollectorProgress {
 public:
  enum : int32_t {
    kIdd = 102,
    kAboutButton = 1000,
    kDescription = 1001,
    kProgress = 1002,
    kDatabaseOption = 1004,
  };

  SysdocDialog(ProbeSource& probes, ReportViewer& viewer, const TextTable& texts,
               std::string reportPath);

  bool OnInitDialog() override;
  // The Start button.
  void OnOK() override;
  void OnAbout();

 protected:
  void OnCreateControls() override;
  bool OnCommandMessage(ui::WPARAM wParam, ui::LPARAM lParam) override;

 private:
  // False when the report file could not be created (the error was shown).
  bool CollectReport(bool connect);
  void OpenReport();
  void EnableControls(bool enable);
  // Dialog units of the dialog's font to pixels.
  ui::CRect DialogRect(int32_t x, int32_t y, int32_t width, int32_t height) const;

  void SetDescription(const std::string& text) override;
  void SetProgress(const std::string& text) override;
  void BeginWait() override;
  void EndWait() override;

  ProbeSource& probes_;
  ReportViewer& viewer_;
  const TextTable& texts_;
  std::string reportPath_;
  ui::CFont font_;
  int32_t baseX_ = 7;   // the font's average character width
  int32_t baseY_ = 15;  // and height, in pixels
  ui::CButton start_;
  ui::CButton close_;
  ui::CButton about_;
  ui::CStatic description_;
  ui::CStatic progress_;
  ui::CButton databaseOption_;
  ui::CButton options_;
};

}  // namespace sysdoc
