/*
 * Translates between the paper name and orientation in PrintSettings and Qt's page sizes, in both
 * directions and also from a size in millimetres. All three functions search one table, so a paper
 * added there is known to each of them.
 */
#include "platform/ui/PageSettings.h"

#include "platform/ui/Printing.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

namespace ui::detail {
namespace {

struct Paper {
  const char* name;
  QPageSize::PageSizeId id;
};
// The B sizes are the JIS ones, which are larger than the ISO sizes of the same names.
constexpr Paper kPapers[] = {{"A3", QPageSize::A3},      {"A4", QPageSize::A4},
                             {"A5", QPageSize::A5},      {"B4", QPageSize::JisB4},
                             {"B5", QPageSize::JisB5},   {"Letter", QPageSize::Letter},
                             {"Legal", QPageSize::Legal}};

}  // namespace

void ApplyPageSettings(QPrinter& printer, const PrintSettings& settings) {
  // Stays A4 when the settings name a paper that is not in the table; names must match exactly,
  // case included.
  QPageSize::PageSizeId id = QPageSize::A4;
  for (const Paper& p : kPapers) {
    if (settings.paper == p.name)
      id = p.id;
  }
  printer.setPageSize(QPageSize(id));
  printer.setPageOrientation(settings.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

// A page size outside the table leaves settings.paper as it was, while the orientation is still
// updated.
void ReadPageSettings(const QPrinter& printer, PrintSettings& settings) {
  settings.landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
  const QPageSize::PageSizeId id = printer.pageLayout().pageSize().id();
  for (const Paper& p : kPapers) {
    if (p.id == id)
      settings.paper = p.name;
  }
}

}  // namespace ui::detail

namespace ui {

PrintSettings PaperOfSize(double widthMm, double heightMm) {
  PrintSettings settings;
  settings.landscape = widthMm > heightMm;
  // The match allows small differences and either orientation, so 297 by 210 gives A4 with
  // landscape set, and 210 by 297 gives A4 upright. A size with no match in the table keeps the
  // default paper of PrintSettings.
  const QPageSize::PageSizeId id = QPageSize::id(QSizeF(widthMm, heightMm), QPageSize::Millimeter,
                                                 QPageSize::FuzzyOrientationMatch);
  for (const detail::Paper& p : detail::kPapers) {
    if (p.id == id)
      settings.paper = p.name;
  }
  return settings;
}

}  // namespace ui
