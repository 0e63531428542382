#include "platform/ui/Printing.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <QFile>
#include <QPainter>
#include <QPrinter>

#include <filesystem>

#include "platform/ui/PageSettings.h"
#include "platform/ui/QtConvert.h"

namespace ui {

PrintSettings& AppPrintSettings() {
  static PrintSettings settings;
  return settings;
}

namespace {

// The print file, opened as the run starts: never through a link planted at its name (which
// would write the print over the link's target), and readable by its owner only, as prints hold
// prices and customers. A file the clerk chose to replace is made private too. Qt then writes
// the file by its name; the open handle keeps it while the run goes on.
bool OpenPrintFile(const std::string& path, QFile& file) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0)
    return false;
  if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return false;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::fchmod(fd, 0600) != 0) {
    file.close();
    return false;
  }
  return true;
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
  QFile held;  // the file opened safely while the run writes it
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
  if (!OpenPrintFile(impl_->file, impl_->held))
    return -1;
  if (!impl_->painter.begin(&impl_->printer)) {
    impl_->held.close();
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
  const bool written = impl_->painter.end();
  impl_->held.close();
  return written ? 1 : -1;
}

int32_t CPrintDC::AbortDoc() {
  if (!impl_->open)
    return -1;
  DetachPainter();
  impl_->open = false;
  impl_->painter.end();
  impl_->held.close();
  QFile::remove(detail::ToQString(impl_->file));
  return 1;
}

CRect CPrintDC::PageRect() const {
  return CRect{0, 0, impl_->printer.width(), impl_->printer.height()};
}

}  // namespace ui
