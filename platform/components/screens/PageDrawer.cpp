#include "platform/components/screens/PageDrawer.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "platform/com/Text.h"

namespace components {
namespace {

// Text sizes in points, and the body's line height in tenths of its text size.
constexpr int32_t kTitlePoints = 14;
constexpr int32_t kTextPoints = 9;
constexpr int32_t kFloorPoints = 5;  // what a value too wide for its cell is drawn down to
constexpr int32_t kLineTenths = 16;
// The header fields take two columns; the header block leaves this many lines free under it.
constexpr int32_t kHeaderColumns = 2;

int32_t PointsToDevice(int32_t points, int32_t dpi) {
  return points * dpi / 72;
}

ui::LOGFONT Font(int32_t points, int32_t dpi, bool bold) {
  ui::LOGFONT lf;
  lf.lfHeight = -PointsToDevice(points, dpi);
  lf.lfWeight = bold ? ui::FW_BOLD : ui::FW_NORMAL;
  return lf;
}

int32_t LineHeight(int32_t dpi) {
  return PointsToDevice(kTextPoints, dpi) * kLineTenths / 10;
}

// How many lines the title, the condition text, the header fields and the gaps take.
int32_t TopLines(int32_t headerFields) {
  const int32_t headerLines = (headerFields + kHeaderColumns - 1) / kHeaderColumns;
  return 4 + headerLines + 1;  // title (two), condition, gap; header; gap
}

size_t TextLength(const std::string& text) {
  try {
    return com::text::Utf16Length(text);
  } catch (const com::text::TextError&) {
    return text.size();
  }
}

// Whether a value reads as a number (right-aligned in its column).
bool LooksNumeric(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789,.-") == std::string::npos &&
         text.find_first_of("0123456789") != std::string::npos;
}

// Column widths in proportion to the longest text of each column (its name included),
// stretched or shrunk to `width`.
std::vector<int32_t> ProportionalWidths(const PrintedPage& page, int32_t width) {
  const size_t n = page.columns.size();
  std::vector<double> weight(n, 1.0);
  for (size_t c = 0; c < n; ++c) {
    size_t longest = TextLength(page.columns[c]);
    for (const auto& row : page.rows) {
      if (c < row.size())
        longest = std::max(longest, TextLength(row[c]));
    }
    weight[c] = static_cast<double>(std::clamp<size_t>(longest, 2, 40));
  }
  double total = 0;
  for (const double w : weight)
    total += w;
  std::vector<int32_t> widths(n, 0);
  for (size_t c = 0; c < n; ++c)
    widths[c] = static_cast<int32_t>(width * weight[c] / total);
  return widths;
}

// The widest number of each column drawn with `font` (0 for a column without numbers), and the
// padding around it.
std::vector<int32_t> NumberWidths(ui::CDC& dc, const PrintedPage& page, const ui::LOGFONT& font,
                                  int32_t pad) {
  const ui::CFont kept = dc.SelectObject(ui::CFont(font));
  std::vector<int32_t> widths(page.columns.size(), 0);
  for (const auto& row : page.rows) {
    for (size_t c = 0; c < row.size() && c < widths.size(); ++c) {
      if (LooksNumeric(row[c]))
        widths[c] = std::max(widths[c], dc.GetTextExtent(row[c]).cx + 2 * pad + 1);
    }
  }
  dc.SelectObject(kept);
  return widths;
}

// The widths of the proportional table, but a column of numbers is widened to its widest number
// (at the text size, or at the floor when the page has not room for that) with what the columns
// of texts can spare; a table whose numbers fit keeps its proportions.
std::vector<int32_t> ColumnWidths(ui::CDC& dc, const PrintedPage& page, int32_t width, int32_t pad,
                                  const ui::LOGFONT& text, const ui::LOGFONT& floor) {
  std::vector<int32_t> widths = ProportionalWidths(page, width);
  std::vector<int32_t> need = NumberWidths(dc, page, text, pad);
  const auto sum = [](const std::vector<int32_t>& v) {
    return std::accumulate(v.begin(), v.end(), int64_t{0});
  };
  if (sum(need) > width * 3 / 4)
    need = NumberWidths(dc, page, floor, pad);
  // Each column's least: its widest number, and "ab…" of a text; what columns have over their
  // least goes to those under it.
  const int32_t least = 2 * pad + 3 * std::abs(floor.lfHeight);
  std::vector<int32_t> target(widths.size());
  int64_t missing = 0;
  int64_t spare = 0;
  for (size_t c = 0; c < widths.size(); ++c) {
    target[c] = std::max(need[c], least);
    missing += std::max(0, target[c] - widths[c]);
    spare += std::max(0, widths[c] - target[c]);
  }
  if (missing == 0 || spare == 0)
    return widths;
  const double taken = std::min(1.0, static_cast<double>(missing) / static_cast<double>(spare));
  const double given = std::min(1.0, static_cast<double>(spare) / static_cast<double>(missing));
  for (size_t c = 0; c < widths.size(); ++c) {
    if (widths[c] < target[c]) {
      widths[c] += static_cast<int32_t>((target[c] - widths[c]) * given);
    } else {
      widths[c] -= static_cast<int32_t>((widths[c] - target[c]) * taken);
    }
  }
  return widths;
}

}  // namespace

// The margin kept free around a page's print.
ui::CRect Inside(const ui::CRect& area, int32_t dpi) {
  ui::CRect inner = area;
  inner.DeflateRect(dpi / 3, dpi / 3);
  return inner;
}

int32_t PageDrawer::BodyRowsFitting(const ui::CRect& page, int32_t dpi, int32_t headerFields) {
  const ui::CRect area = Inside(page, dpi);
  const int32_t line = LineHeight(dpi);
  // Under the top block: the column titles, then the rows; one line at the foot.
  const int32_t lines = area.Height() / std::max(1, line) - TopLines(headerFields) - 2;
  return std::max(1, lines);
}

void PageDrawer::Draw(ui::CDC& dc, const ui::CRect& paper, int32_t dpi, const PrintedPage& page,
                      std::vector<DrawnBox>* report) const {
  const ui::CRect area = Inside(paper, dpi);
  const int32_t line = LineHeight(dpi);
  const int32_t pad = std::max(1, dpi / 40);
  const int32_t floor = PointsToDevice(kFloorPoints, dpi);
  const size_t reported = report != nullptr ? report->size() : 0;
  dc.SaveDC();
  dc.SetBkMode(ui::TRANSPARENT);
  dc.SetTextColor(ui::RGB(0, 0, 0));
  dc.SelectObject(ui::CPen(ui::PS_SOLID, std::max(1, dpi / 150), ui::RGB(0, 0, 0)));
  // A value is drawn smaller rather than cut; a name or a text may end in an ellipsis.
  const auto text = [&](const std::string& shown, const ui::CRect& box, uint32_t align,
                        const ui::LOGFONT& font, bool number, const std::string& source) {
    DrawFittedText(dc, font, shown, box, align, floor,
                   number ? FitRule::kShrink : FitRule::kShrinkThenEllipsis, source, report);
  };

  int32_t y = area.top;
  text(title_, ui::CRect{area.left, y, area.right, y + 2 * line}, ui::DT_CENTER,
       Font(kTitlePoints, dpi, true), false, "@title");
  y += 2 * line;
  text(conditionText_, ui::CRect{area.left, y, area.right, y + line}, ui::DT_CENTER,
       Font(kTextPoints, dpi, false), false, "");
  y += 2 * line;

  // The header fields, two to a line.
  const int32_t half = area.Width() / kHeaderColumns;
  for (size_t i = 0; i < page.header.size(); ++i) {
    const int32_t column = static_cast<int32_t>(i % kHeaderColumns);
    const ui::CRect field{area.left + column * half, y, area.left + (column + 1) * half - pad,
                          y + line};
    const auto& [name, value] = page.header[i];
    text(name + ": " + value, field, ui::DT_LEFT, Font(kTextPoints, dpi, false),
         LooksNumeric(value), name);
    if (column == kHeaderColumns - 1 || i + 1 == page.header.size())
      y += line;
  }
  y += line;

  // The body: a ruled table under its column titles.
  if (!page.columns.empty()) {
    const std::vector<int32_t> widths = ColumnWidths(
        dc, page, area.Width(), pad, Font(kTextPoints, dpi, false), Font(kFloorPoints, dpi, false));
    const auto row = [&](const std::vector<std::string>& cells, bool titles) {
      const ui::LOGFONT font = Font(kTextPoints, dpi, titles);
      int32_t x = area.left;
      for (size_t c = 0; c < widths.size(); ++c) {
        ui::CRect cell{x, y, x + widths[c], y + line};
        if (titles)
          dc.FillSolidRect(cell, ui::RGB(230, 230, 230));
        dc.Rectangle(cell);
        const std::string& shown = c < cells.size() ? cells[c] : std::string();
        ui::CRect inner = cell;
        inner.DeflateRect(pad, 0);
        const bool number = !titles && LooksNumeric(shown);
        const uint32_t align = titles ? ui::DT_CENTER : number ? ui::DT_RIGHT : ui::DT_LEFT;
        text(shown, inner, align, font, number, page.columns[c]);
        x += widths[c];
      }
      y += line;
    };
    dc.SelectObject(ui::CBrush::Hollow());
    row(page.columns, true);
    for (const auto& cells : page.rows)
      row(cells, false);
  }

  const std::string of =
      page.documentPages > 0 ? " / " + std::to_string(page.documentPages) : std::string();
  const int32_t number = page.documentPage > 0 ? page.documentPage : page.number;
  text("- " + std::to_string(number) + of + " -",
       ui::CRect{area.left, area.bottom - line, area.right, area.bottom}, ui::DT_CENTER,
       Font(kTextPoints, dpi, false), false, "@page");
  dc.RestoreDC(-1);
  if (report != nullptr) {
    for (size_t i = reported; i < report->size(); ++i)
      (*report)[i].page = page.number;
  }
}

}  // namespace components
