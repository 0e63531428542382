#include "platform/ui/Printing.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QPainter>
#include <QPrinter>

#include <filesystem>
#include <system_error>

#include "platform/ui/PageSettings.h"
#include "platform/ui/QtConvert.h"
#include "platform/win/NewFile.h"

namespace ui {

PrintSettings& AppPrintSettings() {
  static PrintSettings settings;
  return settings;
}

namespace {

// The path by which Qt writes the print: the temporary's own descriptor, so that Qt's open by
// name reaches the file made new, whatever another account may have put at a name meanwhile.
QString DescriptorPath(int fd) {
  return QStringLiteral("/proc/self/fd/") + QString::number(fd);
}

// The empty file that held a print's name (win::ReserveNewFile) goes with a print that was not
// written; a file the clerk chose to replace keeps what it held.
void DropReservation(const std::string& file) {
  struct stat st {};
  if (::lstat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0)
    ::unlink(file.c_str());
}

}  // namespace

std::string FreeFileName(const std::string& folder, const std::string& base,
                         const std::string& extension) {
  namespace fs = std::filesystem;
  for (int n = 1;; ++n) {
    const fs::path file =
        fs::path(folder) / (n == 1 ? base + extension : base + "-" + std::to_string(n) + extension);
    std::error_code error;
    // A dangling link is a name in use too. A folder that cannot be read offers the first
    // name: writing there fails later, with its message.
    const fs::file_type type = fs::symlink_status(file, error).type();
    if (type == fs::file_type::not_found || type == fs::file_type::none)
      return file.string();
  }
}

struct CPrintDC::Impl {
  QPrinter printer{QPrinter::HighResolution};
  QPainter painter;
  std::unique_ptr<win::NewFile> written;  // the print while the run writes it
  std::string file;
  int pages = 0;
  bool open = false;
};

CPrintDC::CPrintDC(const PrintSettings& settings) : impl_(std::make_unique<Impl>()) {
  impl_->file = settings.outputFile;
  impl_->printer.setOutputFormat(QPrinter::PdfFormat);
  impl_->printer.setResolution(kPrintDpi);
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
  // Prints hold prices and customers: the file is its owner's alone.
  try {
    impl_->written = std::make_unique<win::NewFile>(impl_->file, 0600);
  } catch (const std::system_error&) {
    DropReservation(impl_->file);
    return -1;
  }
  impl_->printer.setOutputFileName(DescriptorPath(impl_->written->fd()));
  impl_->printer.setOutputFormat(QPrinter::PdfFormat);
  if (!impl_->painter.begin(&impl_->printer)) {
    impl_->written.reset();
    DropReservation(impl_->file);
    return -1;
  }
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
  bool written = impl_->painter.end();
  try {
    if (written)
      impl_->written->Commit();
  } catch (const std::system_error&) {
    written = false;
  }
  impl_->written.reset();
  if (!written)
    DropReservation(impl_->file);
  return written ? 1 : -1;
}

int32_t CPrintDC::AbortDoc() {
  if (!impl_->open)
    return -1;
  DetachPainter();
  impl_->open = false;
  impl_->painter.end();
  impl_->written.reset();  // the half-written print goes
  DropReservation(impl_->file);
  return 1;
}

CRect CPrintDC::PageRect() const {
  return CRect{0, 0, impl_->printer.width(), impl_->printer.height()};
}

}  // namespace ui
