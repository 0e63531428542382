#include "platform/ui/Printing.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>

#include "platform/ui/PageSettings.h"
#include "platform/ui/QtConvert.h"

namespace ui {

PrintSettings& AppPrintSettings() {
  static PrintSettings settings;
  return settings;
}

struct CPrintDC::Impl {
  QPrinter printer{QPrinter::HighResolution};
  QPainter painter;
  std::string file;
  int pages = 0;
  bool open = false;
};

CPrintDC::CPrintDC(const PrintSettings& settings) : impl_(std::make_unique<Impl>()) {
  impl_->file = settings.outputFile;
  impl_->printer.setOutputFormat(QPrinter::PdfFormat);
  impl_->printer.setResolution(kPrintDpi);
  impl_->printer.setOutputFileName(detail::ToQString(settings.outputFile));
  detail::ApplyPageSettings(impl_->printer, settings);
}

CPrintDC::~CPrintDC() {
  if (impl_->open)
    AbortDoc();
}

int32_t CPrintDC::StartDoc(std::string_view documentName) {
  if (impl_->open || impl_->file.empty())
    return -1;
  impl_->printer.setDocName(detail::ToQString(documentName));
  if (!impl_->painter.begin(&impl_->printer))
    return -1;
  impl_->open = true;
  impl_->pages = 0;
  AttachPainter(&impl_->painter, &impl_->printer);
  return 1;
}

int32_t CPrintDC::StartPage() {
  if (!impl_->open)
    return -1;
  // The first page exists from StartDoc on.
  if (impl_->pages > 0 && !impl_->printer.newPage())
    return -1;
  ++impl_->pages;
  return 1;
}

int32_t CPrintDC::EndPage() {
  return impl_->open ? 1 : -1;
}

int32_t CPrintDC::EndDoc() {
  if (!impl_->open)
    return -1;
  DetachPainter();
  impl_->open = false;
  return impl_->painter.end() ? 1 : -1;
}

int32_t CPrintDC::AbortDoc() {
  if (!impl_->open)
    return -1;
  DetachPainter();
  impl_->open = false;
  impl_->painter.end();
  QFile::remove(detail::ToQString(impl_->file));
  return 1;
}

CRect CPrintDC::PageRect() const {
  return CRect{0, 0, impl_->printer.width(), impl_->printer.height()};
}

}  // namespace ui
