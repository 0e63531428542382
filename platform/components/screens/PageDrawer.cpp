#include "platform/components/screens/PageDrawer.h"

#include <algorithm>
#include <vector>

#include "platform/com/Text.h"

namespace components {
namespace {

// Text sizes in points, and the body's line height in tenths of its text size.
constexpr int32_t kTitlePoints = 14;
constexpr int32_t kTextPoints = 9;
constexpr int32_t kLineTenths = 16;
// The header fields take two columns; the header block leaves this many lines free under it.
constexpr int32_t kHeaderColumns = 2;

int32_t PointsToDevice(int32_t points, int32_t dpi) {
  return points * dpi / 72;
}

ui::CFont Font(int32_t points, int32_t dpi, bool bold) {
  ui::LOGFONT lf;
  lf.lfHeight = -PointsToDevice(points, dpi);
  lf.lfWeight = bold ? ui::FW_BOLD : ui::FW_NORMAL;
  return ui::CFont(lf);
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

// Column widths in proportion to the longest text of each column (its name included),
// stretched or shrunk to `width`.
std::vector<int32_t> ColumnWidths(const PrintedPage& page, int32_t width) {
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

// Whether a value reads as a number (right-aligned in its column).
bool LooksNumeric(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789,.-") == std::string::npos &&
         text.find_first_of("0123456789") != std::string::npos;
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

void PageDrawer::Draw(ui::CDC& dc, const ui::CRect& paper, int32_t dpi,
                      const PrintedPage& page) const {
  const ui::CRect area = Inside(paper, dpi);
  const int32_t line = LineHeight(dpi);
  const int32_t pad = std::max(1, dpi / 40);
  dc.SaveDC();
  dc.SetBkMode(ui::TRANSPARENT);
  dc.SetTextColor(ui::RGB(0, 0, 0));
  dc.SelectObject(ui::CPen(ui::PS_SOLID, std::max(1, dpi / 150), ui::RGB(0, 0, 0)));

  int32_t y = area.top;
  dc.SelectObject(Font(kTitlePoints, dpi, true));
  ui::CRect titleRect{area.left, y, area.right, y + 2 * line};
  dc.DrawText(title_, &titleRect,
              ui::DT_CENTER | ui::DT_VCENTER | ui::DT_SINGLELINE | ui::DT_NOPREFIX);
  y += 2 * line;
  dc.SelectObject(Font(kTextPoints, dpi, false));
  ui::CRect conditionRect{area.left, y, area.right, y + line};
  dc.DrawText(conditionText_, &conditionRect,
              ui::DT_CENTER | ui::DT_VCENTER | ui::DT_SINGLELINE | ui::DT_NOPREFIX);
  y += 2 * line;

  // The header fields, two to a line.
  const int32_t half = area.Width() / kHeaderColumns;
  for (size_t i = 0; i < page.header.size(); ++i) {
    const int32_t column = static_cast<int32_t>(i % kHeaderColumns);
    ui::CRect field{area.left + column * half, y, area.left + (column + 1) * half - pad, y + line};
    const std::string text = page.header[i].first + ": " + page.header[i].second;
    dc.DrawText(
        text, &field,
        ui::DT_LEFT | ui::DT_VCENTER | ui::DT_SINGLELINE | ui::DT_NOPREFIX | ui::DT_END_ELLIPSIS);
    if (column == kHeaderColumns - 1 || i + 1 == page.header.size())
      y += line;
  }
  y += line;

  // The body: a ruled table under its column titles.
  if (!page.columns.empty()) {
    const std::vector<int32_t> widths = ColumnWidths(page, area.Width());
    const auto row = [&](const std::vector<std::string>& cells, bool titles) {
      dc.SelectObject(Font(kTextPoints, dpi, titles));
      int32_t x = area.left;
      for (size_t c = 0; c < widths.size(); ++c) {
        ui::CRect cell{x, y, x + widths[c], y + line};
        if (titles)
          dc.FillSolidRect(cell, ui::RGB(230, 230, 230));
        dc.Rectangle(cell);
        const std::string& text = c < cells.size() ? cells[c] : std::string();
        ui::CRect inner = cell;
        inner.DeflateRect(pad, 0);
        const uint32_t align = titles               ? ui::DT_CENTER
                               : LooksNumeric(text) ? ui::DT_RIGHT
                                                    : ui::DT_LEFT;
        dc.DrawText(text, &inner, align | ui::DT_VCENTER | ui::DT_SINGLELINE | ui::DT_NOPREFIX);
        x += widths[c];
      }
      y += line;
    };
    dc.SelectObject(ui::CBrush::Hollow());
    row(page.columns, true);
    for (const auto& cells : page.rows)
      row(cells, false);
  }

  dc.SelectObject(Font(kTextPoints, dpi, false));
  ui::CRect foot{area.left, area.bottom - line, area.right, area.bottom};
  dc.DrawText("- " + std::to_string(page.number) + " -", &foot,
              ui::DT_CENTER | ui::DT_VCENTER | ui::DT_SINGLELINE | ui::DT_NOPREFIX);
  dc.RestoreDC(-1);
}

}  // namespace components
