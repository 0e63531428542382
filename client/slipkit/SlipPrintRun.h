// One print of a slip screen on the print engine, after the run is prepared: the format of the
// form, the body rows a page of it holds, the conditions, the image and the printed document;
// and the status pane told where the file went. The sales and shipment screens print their
// notes and check lists through it. The caller ends the run (IPrintSetup::Close).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/components/interfaces/PrintInterfaces.h"

namespace ui {
class CDC;
class CPrintInfo;
class CView;
class CWnd;
}  // namespace ui

namespace slipkit {

class PaneNotice;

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

// The file the engine's last print went to; "" before one, or when the engine cannot say.
std::string LastPrintedFile(components::IPrintSetup& engine);

// The status pane of `form`'s frame says which file the engine's last print went to; no window
// that would take the keys of a clerk typing the next slip meanwhile.
void TellWhereItWent(ui::CWnd& form, components::IPrintSetup& engine);
// The same as a notice held over the hints of the entries the form moves on to by itself.
void TellWhereItWent(PaneNotice& notice, components::IPrintSetup& engine);

}  // namespace slipkit
