/*
 * Takes a slip print or preview through the engine in a fixed order: body rows fitted to the page,
 * conditions set, image generated and handed over, pages drawn. Inner steps raise com::ComError
 * through Check, and the functions given a PrintFailure catch it and tell the clerk. No state is
 * kept here between calls; it lives in the engine and image the caller passes in. For a preview,
 * StartPreview opens the view, PreviewPage draws a page and answers whether more follow, and
 * NextPreviewPage lengthens the range accordingly.
 */
#include "client/slipkit/SlipPrintRun.h"

#include "client/common/ComCheck.h"
#include "client/common/NuvoHSijiIo.h"
#include "client/slipkit/PaneNotice.h"
#include "platform/com/ErrorInfo.h"
#include "platform/ui/Frame.h"
#include "platform/ui/View.h"

namespace slipkit {
namespace {

// Followed by the printed file's path.
constexpr std::string_view kPrintedIntoText = "印刷しました：";

using nuvclient::Check;

}  // namespace

void RunGuarded(components::IPrintSetup* engine, const PrintFailure& tell,
                const std::function<void()>& body) {
  try {
    // Raised inside the try, so that a missing engine is told on the same road as a failure of the
    // body.
    if (engine == nullptr)
      Check(com::E_POINTER);
    body();
  } catch (const com::ComError& error) {
    tell(error);
    if (engine != nullptr)
      engine->EndDoc();
  }
  // Both roads meet here, since the handler does not rethrow; a body therefore leaves Close to
  // this function.
  if (engine != nullptr)
    engine->Close();
}

void PageSetup(components::IPrintSetup* engine, std::string_view programId,
               const PrintFailure& tell) {
  try {
    if (engine == nullptr)
      Check(com::E_POINTER);
    Check(engine->PageSetup(std::string(programId)));
  } catch (const com::ComError& error) {
    tell(error);
  }
}

bool PreviewPageTold(components::IPrintSetup* engine, ui::CDC& dc, int32_t page,
                     const PrintFailure& tell) {
  try {
    // A missing engine short-circuits to false and is not told, unlike in PageSetup.
    return engine != nullptr && PreviewPage(*engine, dc, page);
  } catch (const com::ComError& error) {
    tell(error);
    return false;
  }
}

void FitBodyRows(components::IPrintSetup& engine, components::INUVOOutputImage& image,
                 int32_t formId, const std::string& title, int32_t sheet) {
  // Declared outside the try so that the handler can still release it when a later call fails.
  ado::RecordsetPtr format;
  try {
    Check(image.GetFormatInfo(formId, 0, &format));
    int32_t rows = 0;
    Check(engine.GetBodyRows(sheet, formId, title, format.get(), &rows));
    Check(image.SetMaxBodyCount(formId, rows));
  } catch (const com::ComError&) {
    ReleaseFormat(format);
    throw;
  }
  ReleaseFormat(format);
}

void ReleaseFormat(ado::RecordsetPtr& format) {
  // A null format passes through unharmed, so FitBodyRows may call this even when GetFormatInfo
  // itself failed.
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
  // E_ABORT is a failure code, so it has to be sorted out before Check, which would throw it and
  // have the clerk's own cancel told as an error.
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
  // The last point at which the caller can adjust the image: the row count is already set, the
  // conditions and the generation still follow.
  if (beforeImage)
    beforeImage();
  if (image.SetConditionInfo(conditionType, conditions) != com::S_OK ||
      image.GenerateOutputImage() != com::S_OK)
    return false;
  Check(engine.SetImage(&image));
  return true;
}

bool PrepareStoredPreview(components::IPrintSetup* engine, components::INUVOOutputImage& image,
                          nuvclient::CNuvoHSijiIo& store, const CheckListForm& form,
                          const std::function<void()>& setUp, const PrintFailure& tell,
                          const std::function<void()>& nothingFound,
                          const std::function<void()>& beforeImage) {
  try {
    if (engine == nullptr)
      Check(com::E_POINTER);
    setUp();
    // Set before the settings are read back below, because that recordset is what the engine is
    // prepared with.
    store.PutSijiItemlong(1, "s_output", components::IPrintSetup::kPreview, 1);
    const ado::RecordsetPtr output = store.GetHSijiData(1);
    const ado::RecordsetPtr conditions = store.GetHSijiData(0);
    if (PrepareCheckListPreview(*engine, image, output.get(), form.programId, form.formId,
                                form.title, form.conditionType, conditions.get(), beforeImage))
      return true;
    nothingFound();
  } catch (const com::ComError& error) {
    tell(error);
  }
  return false;
}

bool PreviewPage(components::IPrintSetup& engine, ui::CDC& dc, int32_t page) {
  int32_t more = 0;
  // The device context travels as an integer holding the address of the CDC object, not a handle,
  // so the object must live through the call. PrintImage passes 0 there.
  Check(engine.PrintPage(reinterpret_cast<intptr_t>(&dc), 0, page, &more));
  return more != 0;
}

void EndImageRun(components::IPrintSetup* engine, components::OutputImagePtr& image) {
  if (engine != nullptr) {
    // The answers of both calls are ignored, so a failure code here does not keep the image from
    // being let go.
    engine->EndOutput();
    engine->EndPrint();
  }
  image = nullptr;
}

bool StartPreview(ui::CView& view, ui::CPrintInfo& info, const std::function<void()>& end) {
  info.SetMaxPage(1);  // raised while the engine says more pages follow
  if (view.DoPreparePrinting(&info))
    return true;
  end();
  return false;
}

void NextPreviewPage(ui::CPrintInfo& info, bool more) {
  // With page 3 on show and more to come the maximum becomes 4; without more it stays at 3 and the
  // preview ends there.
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
  // Without a frame or a file name the pane keeps the text it has.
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
