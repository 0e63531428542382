// One print of a slip screen on the print engine, after the run is prepared: the format of the
// form, the body rows a page of it holds, the conditions, the image and the printed document;
// and the status pane told where the file went. The sales and shipment screens print their
// notes and check lists through it. The caller ends the run (IPrintSetup::Close).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/classes/ClassRegistry.h"
#include "platform/components/interfaces/PrintInterfaces.h"

namespace ui {
class CDC;
class CPrintInfo;
class CView;
class CWnd;
}  // namespace ui

namespace com {
class ComError;
}
namespace nuvclient {
class CNuvoHSijiIo;
}

namespace slipkit {

class PaneNotice;

// The condition types the print output object reads a print's conditions by: those of a slip
// (a delivery note, an order form) and those of a check list.
inline constexpr int16_t kSlipConditionType = 100;
inline constexpr int16_t kCheckListConditionType = 101;
// The message of a print or preview that finds nothing to show.
inline constexpr int32_t kNothingToPrint = 1795;

// How a print tells the clerk of a failure: the screen's message service.
using PrintFailure = std::function<void(const com::ComError&)>;

// `body` run on `engine`: without an engine E_POINTER is told; a failure is told and ends the
// document; the run is closed on every road.
void RunGuarded(components::IPrintSetup* engine, const PrintFailure& tell,
                const std::function<void()>& body);

// A print with an engine and an output object of its own (the slip just registered, which never
// takes the objects of a print of the form), run by RunGuarded: nothing when either cannot be
// made.
template <class Image>
void RunOnOwnEngine(const PrintFailure& tell,
                    const std::function<void(components::IPrintSetup&, Image&)>& body) {
  components::PrintSetupPtr engine;
  com::ComPtr<Image> image;
  if (com::FAILED(com::CreateInstance(components::kClsidPrintSetup, engine)) ||
      com::FAILED(com::CreateInstance(components::kClsidPrintOutput, image)))
    return;
  RunGuarded(engine.get(), tell, [&] { body(*engine, *image); });
}

// The page setup of program `programId`'s forms; a missing engine is told as E_POINTER.
void PageSetup(components::IPrintSetup* engine, std::string_view programId,
               const PrintFailure& tell);

// PreviewPage with a failure told (false); false without an engine.
bool PreviewPageTold(components::IPrintSetup* engine, ui::CDC& dc, int32_t page,
                     const PrintFailure& tell);

// Prints `image` of form `formId` titled `title`, its conditions of `conditionType`. False when
// there was nothing to print (the conditions or the image answered other than S_OK, nothing
// said) or the clerk broke the print off. Throws com::ComError for any other failure; the
// format the image answered is released (closed when it is an open stream) on every road.
bool PrintImage(components::IPrintSetup& engine, components::INUVOOutputImage& image,
                int32_t formId, const std::string& title, int16_t conditionType,
                ado::Recordset* conditions);

// The check list's preview of a slip screen prepared on `engine` for `image` (its output type
// set): the run and the preview's source from the stored `output` settings of program
// `programId`, form `formId` titled `title` with as many body rows as a page holds, `beforeImage`
// (when given) run, then the image made from `conditions` of `conditionType` and handed to the
// engine. False when there is nothing to preview (the conditions or the image answered other
// than S_OK); the caller says so and ends the run. Throws com::ComError; the format the image
// answered is released on every road.
bool PrepareCheckListPreview(components::IPrintSetup& engine, components::INUVOOutputImage& image,
                             ado::Recordset* output, const std::string& programId, int32_t formId,
                             const std::string& title, int16_t conditionType,
                             ado::Recordset* conditions,
                             const std::function<void()>& beforeImage = {});

// A slip screen's check list as its preview shows it.
struct CheckListForm {
  std::string programId;
  int32_t formId = 0;
  std::string title;
  int16_t conditionType = 0;
};

// The check list's preview from the screen's stored print instructions: `setUp` (the image's
// output type, the store read) run first, then the store's output settings (kind 1) set to the
// preview and, with its conditions (kind 0), PrepareCheckListPreview. True when prepared; false
// after `nothingFound` said there is nothing to show, or a failure was told (E_POINTER without
// an engine). The caller ends the run on false.
bool PrepareStoredPreview(components::IPrintSetup* engine, components::INUVOOutputImage& image,
                          nuvclient::CNuvoHSijiIo& store, const CheckListForm& form,
                          const std::function<void()>& setUp, const PrintFailure& tell,
                          const std::function<void()>& nothingFound,
                          const std::function<void()>& beforeImage = {});

// As many body rows of form `formId` as a page of the engine's holds (on its sheet `sheet`),
// told to the image; the format the image answered is released on every road.
void FitBodyRows(components::IPrintSetup& engine, components::INUVOOutputImage& image,
                 int32_t formId, const std::string& title, int32_t sheet = 1);

// Lets go of the format a producer answered (GetFormatInfo), through its own interface; one
// that is an open stream is closed first, so that no file stays held after the print.
void ReleaseFormat(ado::RecordsetPtr& format);

// Page `page` of the engine's image drawn onto `dc` for the framework's preview: true while
// pages follow. Throws com::ComError.
bool PreviewPage(components::IPrintSetup& engine, ui::CDC& dc, int32_t page);

// The framework's preview of `view` over a prepared image, its length unknown until the engine
// says the last page came: true when it runs; false, after `end` let the image go, when the
// preview cannot start.
bool StartPreview(ui::CView& view, ui::CPrintInfo& info, const std::function<void()>& end);

// After a preview page was drawn: one page more while `more`.
void NextPreviewPage(ui::CPrintInfo& info, bool more);

// A list print's or preview's run ended on the engine (nothing without one) and its image let go,
// as every path of the run ends.
void EndImageRun(components::IPrintSetup* engine, components::OutputImagePtr& image);

// The file the engine's last print went to; "" before one, or when the engine cannot say.
std::string LastPrintedFile(components::IPrintSetup& engine);

// The status pane of `form`'s frame says which file the engine's last print went to; no window
// that would take the keys of a clerk typing the next slip meanwhile.
void TellWhereItWent(ui::CWnd& form, components::IPrintSetup& engine);
// The same as a notice held over the hints of the entries the form moves on to by itself.
void TellWhereItWent(PaneNotice& notice, components::IPrintSetup& engine);

}  // namespace slipkit
