#include "client/slipkit/SlipPrintRun.h"

#include "client/slipkit/PaneNotice.h"
#include "platform/com/ErrorInfo.h"
#include "platform/ui/Frame.h"
#include "platform/ui/View.h"

namespace slipkit {
namespace {

// Followed by the printed file's path.
constexpr std::string_view kPrintedIntoText = "印刷しました：";

void Check(com::HRESULT hr) {
  com::ThrowIfFailedWithInfo(hr);
}

// As many body rows of form `formId` as a page of the engine's holds, told to the image.
void FitBodyRows(components::IPrintSetup& engine, components::INUVOOutputImage& image,
                 int32_t formId, const std::string& title) {
  ado::RecordsetPtr format;
  try {
    Check(image.GetFormatInfo(formId, 0, &format));
    int32_t rows = 0;
    Check(engine.GetBodyRows(1, formId, title, format.get(), &rows));
    Check(image.SetMaxBodyCount(formId, rows));
  } catch (const com::ComError&) {
    ReleaseFormat(format);
    throw;
  }
  ReleaseFormat(format);
}

}  // namespace

void ReleaseFormat(ado::RecordsetPtr& format) {
  if (format && format->IsOpen())
    format->Close();
  format = nullptr;
}

bool PrintImage(components::IPrintSetup& engine, components::INUVOOutputImage& image,
                int32_t formId, const std::string& title, int16_t conditionType,
                ado::Recordset* conditions) {
  FitBodyRows(engine, image, formId, title);
  // Anything but 0 from the conditions or the image: nothing to print, and nothing is said.
  if (image.SetConditionInfo(conditionType, conditions) != com::S_OK ||
      image.GenerateOutputImage() != com::S_OK)
    return false;
  Check(engine.SetImage(&image));
  int32_t more = 0;
  const com::HRESULT printed = engine.PrintPage(0, 0, 0, &more);
  if (printed == com::E_ABORT)
    return false;  // broken off at the clerk's request
  Check(printed);
  Check(engine.EndDoc());
  return true;
}

bool PrepareCheckListPreview(components::IPrintSetup& engine, components::INUVOOutputImage& image,
                             ado::Recordset* output, const std::string& programId, int32_t formId,
                             const std::string& title, int16_t conditionType,
                             ado::Recordset* conditions, const std::function<void()>& beforeImage) {
  Check(engine.Prepare(output, programId, components::IPrintSetup::kPreview));
  Check(engine.SetPreviewSource(output));
  FitBodyRows(engine, image, formId, title);
  if (beforeImage)
    beforeImage();
  if (image.SetConditionInfo(conditionType, conditions) != com::S_OK ||
      image.GenerateOutputImage() != com::S_OK)
    return false;
  Check(engine.SetImage(&image));
  return true;
}

bool PreviewPage(components::IPrintSetup& engine, ui::CDC& dc, int32_t page) {
  int32_t more = 0;
  Check(engine.PrintPage(reinterpret_cast<intptr_t>(&dc), 0, page, &more));
  return more != 0;
}

bool StartPreview(ui::CView& view, ui::CPrintInfo& info, const std::function<void()>& end) {
  info.SetMaxPage(1);  // raised while the engine says more pages follow
  if (view.DoPreparePrinting(&info))
    return true;
  end();
  return false;
}

void NextPreviewPage(ui::CPrintInfo& info, bool more) {
  if (more)
    info.SetMaxPage(info.m_nCurPage + 1);
}

std::string LastPrintedFile(components::IPrintSetup& engine) {
  std::string file;
  if (com::FAILED(engine.GetLastFile(&file)))
    return {};
  return file;
}

void TellWhereItWent(ui::CWnd& form, components::IPrintSetup& engine) {
  ui::CFrameWnd* frame = form.GetTopLevelFrame();
  const std::string file = LastPrintedFile(engine);
  if (frame == nullptr || file.empty())
    return;
  frame->SetPaneText(0, std::string(kPrintedIntoText) + file);
}

void TellWhereItWent(PaneNotice& notice, components::IPrintSetup& engine) {
  const std::string file = LastPrintedFile(engine);
  if (!file.empty())
    notice.Give(std::string(kPrintedIntoText) + file);
}

}  // namespace slipkit
