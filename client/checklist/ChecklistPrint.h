// ChecklistPrint: the print and preview runs of a checklist screen. It hands the print engine
// (the list pane's print setup component) and a new print output object the stored search and
// output conditions, the format and title of the report layout and the period text, and lets
// them run. While an output image is held (a run, or a preview from its preparation to its end)
// no other run starts.
//
// Failures are shown in the screen's COM error box; a run the conditions list nothing for ends
// silently, a preview shows message 1795. User-interface thread.
#pragma once

#include <cstdint>
#include <string>

#include "client/checklist/ChecklistProgram.h"
#include "platform/components/interfaces/PrintInterfaces.h"
#include "platform/ui/Dc.h"
#include "platform/ui/Wnd.h"

namespace j6361 {

class CJ6361Doc;

// The report of a screen in layout `layout` ("sh_cyohyo": 0 the slip checklist, 1 the list):
// its format and title; another layout has format 0 and the list's title.
struct ChecklistReportForm {
  int32_t formatId = 0;
  std::string title;
  components::OutputTypeEnum outputType = components::OUTPUT_TYPE_NONE;
  std::string periodLabel;

  static ChecklistReportForm Of(Screen screen, int16_t layout);
};

class ChecklistPrint {
 public:
  // `view` shows the failures and is told where a print went; all three outlive the print.
  ChecklistPrint(ui::CWnd& view, CJ6361Doc& document, components::PrintSetupPtr& engine)
      : view_(view), document_(document), engine_(engine) {}

  // A whole run of output kind `kind` in layout `layout`; false when an image is held already,
  // the conditions list nothing or the run failed (shown).
  bool Print(int32_t kind, int16_t layout);
  // A preview's preparation in layout `layout`; false (shown) when it failed or lists nothing.
  // The image stays held until EndPreview.
  bool PreparePreview(int16_t layout);
  // Draws preview page `page` onto `dc`; false when it was the last page.
  bool PreviewPage(ui::CDC& dc, int32_t page);
  void EndPreview();

  bool Busy() const { return static_cast<bool>(image_); }
  // The file the latest print was written to ("" before one).
  std::string LastFile() const;

 private:
  // The image made and handed the conditions; false when it lists nothing.
  bool HandOver(int32_t kind, const ChecklistReportForm& form);
  std::string PeriodText(const std::string& label) const;

  ui::CWnd& view_;
  CJ6361Doc& document_;
  components::PrintSetupPtr& engine_;
  components::OutputImagePtr image_;
  bool pageFailed_ = false;
};

}  // namespace j6361
