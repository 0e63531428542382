// DetailListPrint: the print, preview and other output runs of a detail list. It hands the
// print engine (PrintSetupComponent) and a new output image of the lists
// (DetailListOutputObject) the list's three condition recordsets, the print format of the
// output kind, the title and the period, and lets them run. While an output image is held (a
// run, or a preview from its preparation to its end) no other run starts.
//
// Failures are shown in the COM error box over the view, code 0x80040203 with the information
// icon. User-interface thread.
#pragma once

#include <cstdint>
#include <string>

#include "client/detaillist/Condition.h"
#include "client/detaillist/J6390Doc.h"
#include "platform/components/interfaces/PrintInterfaces.h"
#include "platform/ui/Dc.h"
#include "platform/ui/Wnd.h"

namespace j6390 {

class DetailListPrint {
 public:
  static constexpr com::HRESULT kInformationCode = com::MakeHResult(0x80040203);

  // `view` shows the failures and is told where a print went; all three outlive the print.
  DetailListPrint(ui::CWnd& view, CJ6390Doc& document, CCondition& condition)
      : view_(view), document_(document), condition_(condition) {}

  // The print format of output kind `kind` (0 for kind 7), one more for the reports of a
  // product grouping.
  int32_t GetFormatId(int32_t kind) const;
  // A whole run of kind `kind` (2 a print, others from the output conditions); false when an
  // image is held already or the run failed (shown).
  bool Output(int32_t kind);
  // A preview's preparation; false (shown) when it failed. The image stays held until
  // EndPreview.
  bool PreparePreview();
  // Draws preview page `page` onto `dc`; false when it was the last page. After a failure
  // (shown) the rest of the preview draws nothing.
  bool PreviewPage(ui::CDC& dc, int32_t page);
  void EndPreview();
  // The printer set-up of the list's program.
  void PageSetup();
  // Breaks a running output off.
  void Abort();

  bool Busy() const { return static_cast<bool>(image_); }
  // The file the latest print was written to ("" before one).
  std::string LastFile() const;

 private:
  void MakeComponents();
  // The output kind's conditions handed to the image and the engine; the format taken.
  void HandOver(int32_t format, int32_t kind);
  void ShowError(const com::ComError& error) const;
  // Builds the image: false when the conditions list nothing; throws the image's failure.
  bool Generate();
  // Message 897: the conditions list nothing.
  void ShowNothingListed() const;

  ui::CWnd& view_;
  CJ6390Doc& document_;
  CCondition& condition_;
  components::PrintSetupPtr engine_;
  components::OutputImagePtr image_;
  bool pageFailed_ = false;
};

}  // namespace j6390
