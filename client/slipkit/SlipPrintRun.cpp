#include "client/slipkit/SlipPrintRun.h"

#include "platform/com/ErrorInfo.h"
#include "platform/ui/Frame.h"

namespace slipkit {
namespace {

// Followed by the printed file's path.
constexpr std::string_view kPrintedIntoText = "印刷しました：";

void Check(com::HRESULT hr) {
  com::ThrowIfFailedWithInfo(hr);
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

bool PreviewPage(components::IPrintSetup& engine, ui::CDC& dc, int32_t page) {
  int32_t more = 0;
  Check(engine.PrintPage(reinterpret_cast<intptr_t>(&dc), 0, page, &more));
  return more != 0;
}

void TellWhereItWent(ui::CWnd& form, components::IPrintSetup& engine) {
  std::string file;
  ui::CFrameWnd* frame = form.GetTopLevelFrame();
  if (frame == nullptr || com::FAILED(engine.GetLastFile(&file)) || file.empty())
    return;
  frame->SetPaneText(0, std::string(kPrintedIntoText) + file);
}

}  // namespace slipkit
