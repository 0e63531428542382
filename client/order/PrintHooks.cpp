/*
 * Lets the print engine draw the framework's pages one at a time and keeps the framework's page
 * count in step with what the engine reports. The calls go settings, pages, end;
 * PreparePrintSettings resets the failure flag and highest page that OnPrint keeps between pages.
 * Without an engine OnPrint returns quietly, while the other two throw.
 */
#include "client/order/PrintHooks.h"

#include "client/slipkit/ScreenMessages.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/Variant.h"
#include "platform/ui/Dc.h"
#include "platform/ui/Printing.h"

namespace j5240 {

PrintHooks::PrintHooks(const slipkit::ScreenMessages& messages) : messages_(messages) {
  // A site without the engine leaves the form usable for entry.
  if (com::FAILED(com::CreateInstance(components::kClsidPrintSetup, engine_)))
    engine_ = nullptr;
}

void PrintHooks::PreparePrintSettings(ui::CPrintInfo& info) {
  if (!engine_)
    throw com::ComError(com::E_POINTER);
  com::Variant printer;
  com::ThrowIfFailed(engine_->GetPrinter(&printer));
  failed_ = false;
  highestPage_ = 0;
  info.SetMaxPage(1);
  info.m_nNumPreviewPages = 1;
}

void PrintHooks::OnPrint(ui::CDC& dc, ui::CPrintInfo& info) {
  if (failed_ || !engine_)
    return;
  int32_t more = 0;
  const uint32_t page = info.m_nCurPage;
  try {
    com::ThrowIfFailedWithInfo(
        engine_->PrintPage(reinterpret_cast<intptr_t>(&dc), 0, static_cast<int32_t>(page), &more));
  } catch (const com::ComError& error) {
    messages_.ShowComError(error);
    failed_ = true;
    return;
  }
  // While pages follow the count runs one page ahead; the last page ends it.
  if (more != 0) {
    // Page 1 with more to follow sets the maximum to 2; if page 2 is the last, nothing changes.
    // Drawing page 1 again leaves the count alone.
    if (highestPage_ < page + 1) {
      highestPage_ = page + 1;
      info.SetMaxPage(page + 1);
    }
  } else if (highestPage_ < page) {
    info.SetMaxPage(page);
  }
}

void PrintHooks::OnEndPrinting() {
  if (!engine_)
    throw com::ComError(com::E_POINTER);
  com::ThrowIfFailed(engine_->EndDoc());
  com::ThrowIfFailed(engine_->Close());
}

}  // namespace j5240
