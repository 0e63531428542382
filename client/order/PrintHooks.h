// The order form's print hooks over the print engine: the printer it names for the framework's
// print, each page drawn by the engine onto the framework's device context while pages follow,
// and the end of the document. The engine is made with the form; without it the form works and
// only printing is refused.
#pragma once

#include <cstdint>

#include "platform/components/interfaces/PrintInterfaces.h"

namespace ui {
class CDC;
class CPrintInfo;
}  // namespace ui

namespace slipkit {
class ScreenMessages;
}

namespace j5240 {

class PrintHooks {
 public:
  explicit PrintHooks(const slipkit::ScreenMessages& messages);

  // The engine's printer into the print information: one page to start with.
  void PreparePrintSettings(ui::CPrintInfo& info);
  // Page info.m_nCurPage drawn; the last page seen raises the page count while more follow.
  // A failing page is shown once and ends the printing.
  void OnPrint(ui::CDC& dc, ui::CPrintInfo& info);
  void OnEndPrinting();

  bool available() const { return static_cast<bool>(engine_); }
  bool failed() const { return failed_; }

 private:
  const slipkit::ScreenMessages& messages_;
  components::PrintSetupPtr engine_;
  bool failed_ = false;
  uint32_t highestPage_ = 0;
};

}  // namespace j5240
