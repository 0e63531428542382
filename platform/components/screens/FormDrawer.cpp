/*
 * Draws one page of a form onto a device context and works out, for a whole run, which pages
 * belong to one document. Draw sets up the text state, then has one PageDrawing draw the page
 * elements, the header elements panel by panel and last the body table, so later parts lie over
 * earlier ones. Mapping turns millimetres into device units, and all text goes through Text, which
 * hands it to DrawFittedText. CountDocumentPages sets documentPage and documentPages on the pages,
 * so it has to run before a page that shows these numbers is drawn.
 */
#include "platform/components/screens/FormDrawer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/components/screens/FormValues.h"

namespace components {
namespace {

constexpr double kMillimetresPerPoint = 25.4 / 72;
constexpr double kPadding = 0.8;  // mm between a value and its cell's rules
constexpr double kInset = 0.4;    // mm inside a text's box, so that boxes side by side never touch
constexpr ui::COLORREF kCaptionShade = ui::RGB(232, 232, 232);
constexpr ui::COLORREF kRowRule = ui::RGB(170, 170, 170);
constexpr ui::COLORREF kInk = ui::RGB(0, 0, 0);

// Millimetres of the form to device units of the page.
class Mapping {
 public:
  // The smaller scale serves both directions, so the form keeps its proportions and fits: 210 x
  // 297 mm on 4200 x 5346 units gives min(20, 18) = 18 units a millimetre. Device coordinates
  // start at the printable area, so the physical offsets are taken off later and form positions
  // count from the paper's edge.
  explicit Mapping(ui::CDC& dc, const FormDescription& form) {
    const double width = std::max(1, dc.GetDeviceCaps(ui::PHYSICALWIDTH));
    const double height = std::max(1, dc.GetDeviceCaps(ui::PHYSICALHEIGHT));
    scale_ = std::min(width / form.paperWidth, height / form.paperHeight);
    left_ = dc.GetDeviceCaps(ui::PHYSICALOFFSETX);
    top_ = dc.GetDeviceCaps(ui::PHYSICALOFFSETY);
  }

  int32_t X(double mm) const { return static_cast<int32_t>(std::lround(mm * scale_)) - left_; }
  int32_t Y(double mm) const { return static_cast<int32_t>(std::lround(mm * scale_)) - top_; }
  // At least 1 unit, so a thin rule does not vanish on a coarse page. Length(0) is 1 as well: a
  // caller for whom 0 means nothing has to test that first, as Box does.
  int32_t Length(double mm) const {
    return std::max(1, static_cast<int32_t>(std::lround(mm * scale_)));
  }
  int32_t Pixels(double points) const { return Length(points * kMillimetresPerPoint); }
  // The far edges are mapped from x + w and y + h, not from rounded sizes, so boxes that meet in
  // the form meet on the page. At 2.5 units a millimetre, two 1 mm boxes have edges at 0, 3 and 5;
  // adding rounded widths would end at 6.
  ui::CRect Rect(double x, double y, double w, double h) const {
    return ui::CRect{X(x), Y(y), X(x + w), Y(y + h)};
  }

 private:
  double scale_ = 1;
  int32_t left_ = 0;
  int32_t top_ = 0;
};

uint32_t AlignOf(Align align, bool numeric) {
  switch (align) {
    case Align::kLeft:
      return ui::DT_LEFT;
    case Align::kCenter:
      return ui::DT_CENTER;
    case Align::kRight:
      return ui::DT_RIGHT;
    case Align::kDefault:
      break;
  }
  return numeric ? ui::DT_RIGHT : ui::DT_LEFT;
}

// A COLORREF holds red in its lowest byte, the form's 0xRRGGBB in its highest, so the bytes are
// taken apart first: 0x102030 is red 0x10, green 0x20, blue 0x30.
ui::COLORREF Colour(uint32_t rgb) {
  return ui::RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// Draws the parts of one page. It keeps references to the context, form, page and title, so these
// must outlive it. report may be null; then no boxes are recorded.
class PageDrawing {
 public:
  PageDrawing(ui::CDC& dc, const FormDescription& form, const PrintedPage& page,
              const std::string& title, std::vector<DrawnBox>* report)
      : dc_(dc), form_(form), page_(page), title_(title), map_(dc, form), report_(report) {}

  void Elements(const std::vector<FormElement>& elements, int32_t panel, double top) {
    // Panel p reads header row p and body row p; a row the page does not have becomes -1.
    const FormRows rows{page_, title_, HeaderRowOf(panel), BodyRowOf(panel), false};
    for (const FormElement& e : elements) {
      if (!TestsHold(e.when, rows))
        continue;
      switch (e.type) {
        case FormElement::Type::kText:
          Text(e.parts, e.style, kInset, map_.Rect(e.box.x, top + e.box.y, e.box.w, e.box.h), rows,
               e.lines);
          break;
        case FormElement::Type::kRect:
          Box(map_.Rect(e.box.x, top + e.box.y, e.box.w, e.box.h), e.lineWidth, e.fill);
          break;
        case FormElement::Type::kLine:
          // A line's w and h are its end point, not a size, so they are mapped as positions, and
          // top is added to both y values to move the whole line with its panel.
          Rule(map_.X(e.box.x), map_.Y(top + e.box.y), map_.X(e.box.w), map_.Y(top + e.box.h),
               e.lineWidth, e.dash, kInk);
          break;
        case FormElement::Type::kGrid:
          Grid(e, top, rows);
          break;
      }
    }
  }

  // The order matters: shade first, then rules and frame, then texts, since a later fill would
  // cover them. With a box 106 high, captionHeight 6 and rows 20, a page of up to 20 rows has
  // lines of 5 mm, one of 25 rows lines of 4 mm.
  void Body(const FormBody& body) {
    const int32_t count = static_cast<int32_t>(page_.bodyRecord.rows.size());
    // A page with more rows than the form holds draws them closer: no row is left out.
    const double line = (body.box.h - body.captionHeight) / std::max(body.rows, count);
    const double top = body.box.y + body.captionHeight;
    const double points = body.points > 0 ? body.points : form_.points;
    const std::vector<double> widths = ColumnWidths(body);
    // One entry more than the columns: column c runs from lefts[c] to lefts[c + 1]. A width of 0
    // makes the two equal, which is how shown() knows a column left out. Widths 17, 0, 40 from x =
    // 10 give 10, 27, 27, 67.
    std::vector<double> lefts{body.box.x};
    for (const double width : widths)
      lefts.push_back(lefts.back() + width);
    const double right = body.box.x + body.box.w;
    lefts.back() = right;  // the last column takes what is left
    const auto shown = [&](size_t c) { return lefts[c + 1] > lefts[c]; };

    dc_.FillSolidRect(map_.Rect(body.box.x, body.box.y, body.box.w, body.captionHeight),
                      kCaptionShade);
    if (body.rules) {
      for (int32_t r = 1; r < std::max(body.rows, count); ++r) {
        const int32_t y = map_.Y(top + r * line);
        Rule(map_.X(body.box.x), y, map_.X(right), y, 0.1, true, kRowRule);
      }
    }
    // The column rules: through the captions, and on each line but where a cell spans them.
    const int32_t lines = std::max(body.rows, count);
    // One entry for each line of the table, not each row of the page. Lines past the last row stay
    // null, for which Spanned answers false, so the column rules run on through the empty lines.
    std::vector<const BodyKind*> kinds(static_cast<size_t>(lines), nullptr);
    for (int32_t r = 0; r < count; ++r)
      kinds[static_cast<size_t>(r)] = KindOf(body, r);
    for (size_t c = 1; c + 1 < lefts.size(); ++c) {
      if (!shown(c))
        continue;  // the rule of a column left out is its neighbour's
      const int32_t x = map_.X(lefts[c]);
      Rule(x, map_.Y(body.box.y), x, map_.Y(top), 0.2, false, kInk);
      for (int32_t r = 0; r < lines; ++r) {
        if (!Spanned(kinds[static_cast<size_t>(r)], static_cast<int32_t>(c)))
          Rule(x, map_.Y(top + r * line), x, map_.Y(top + (r + 1) * line), 0.2, false, kInk);
      }
    }
    Rule(map_.X(body.box.x), map_.Y(top), map_.X(right), map_.Y(top), 0.2, false, kInk);
    Box(map_.Rect(body.box.x, body.box.y, body.box.w, body.box.h), 0.3, std::nullopt);

    const FormRows headerRows{page_, title_, -1, -1, false};
    for (size_t c = 0; c < body.columns.size(); ++c) {
      if (!shown(c))
        continue;
      TextPart caption;
      caption.text = body.columns[c].caption;
      TextStyle style;
      style.points = points;
      style.align = Align::kCenter;
      Text({caption}, style, kPadding,
           map_.Rect(lefts[c], body.box.y, lefts[c + 1] - lefts[c], body.captionHeight),
           headerRows);
    }
    for (int32_t r = 0; r < count; ++r) {
      const BodyKind* kind = kinds[static_cast<size_t>(r)];
      if (kind == nullptr)
        continue;
      const FormRows rows = BodyRows(r);
      for (const BodyCell& cell : kind->cells) {
        TextStyle style = cell.style;
        if (style.points <= 0)
          style.points = points;
        // column + span indexes lefts, so it may reach the number of columns (the table's right
        // edge) but not pass it.
        const double x = lefts[static_cast<size_t>(cell.column)];
        const double w = lefts[static_cast<size_t>(cell.column + cell.span)] - x;
        if (w <= 0)
          continue;  // a cell of columns left out
        Text(cell.parts, style, kPadding, map_.Rect(x, top + r * line, w, line), rows);
      }
    }
  }

 private:
  // The columns' widths on this page: a column whose test holds on no body row gives its width
  // to the column it names, else to the column before it, the first to the one after it.
  std::vector<double> ColumnWidths(const FormBody& body) const {
    const auto count = static_cast<int32_t>(page_.bodyRecord.rows.size());
    std::vector<double> widths;
    std::vector<bool> kept;
    for (const BodyColumn& c : body.columns) {
      widths.push_back(c.width);
      // A column without a test is kept. One with a test needs a body row where it holds, so a
      // page without body rows leaves it out.
      bool holds = c.when.empty();
      for (int32_t r = 0; r < count && !holds; ++r)
        holds = TestsHold(c.when, BodyRows(r));
      kept.push_back(holds);
    }
    // A second pass, since the search for a neighbour needs kept on both sides. Widths 17, 20, 40
    // become 37, 0, 40 with the middle column left out, and 0, 37, 40 with the first.
    for (size_t c = 0; c < widths.size(); ++c) {
      if (kept[c])
        continue;
      if (const int32_t named = body.columns[c].giveTo; named >= 0) {
        widths[static_cast<size_t>(named)] += widths[c];
        widths[c] = 0;
        continue;
      }
      // to == c means that no taker is found yet. The loop below visits c - 1 down to 0; it
      // compares before it decrements, so the unsigned n is never used wrapped.
      size_t to = c;
      for (size_t n = c; n-- > 0;) {
        if (kept[n]) {
          to = n;
          break;
        }
      }
      for (size_t n = c + 1; to == c && n < widths.size(); ++n) {
        if (kept[n])
          to = n;
      }
      // When no column is kept there is no taker, and the column keeps its width.
      if (to != c) {
        widths[to] += widths[c];
        widths[c] = 0;
      }
    }
    return widths;
  }
  FormRows BodyRows(int32_t row) const {
    return FormRows{page_, title_, page_.headerRecord.rows.empty() ? -1 : 0, row, true};
  }
  // The kind of body row `row`: the first whose tests hold; null for none.
  const BodyKind* KindOf(const FormBody& body, int32_t row) const {
    const FormRows rows = BodyRows(row);
    for (const BodyKind& kind : body.kinds) {
      if (TestsHold(kind.when, rows))
        return &kind;
    }
    return nullptr;
  }
  // Whether a cell of `kind` spans the rule before column `column`.
  static bool Spanned(const BodyKind* kind, int32_t column) {
    if (kind == nullptr)
      return false;
    return std::any_of(kind->cells.begin(), kind->cells.end(), [&](const BodyCell& cell) {
      // Both comparisons are strict: a cell at column 1 with span 3 hides the rules before columns
      // 2 and 3, but not those at its own edges, before 1 and 4.
      return cell.column < column && column < cell.column + cell.span;
    });
  }

  int32_t HeaderRowOf(int32_t panel) const {
    return static_cast<size_t>(panel) < page_.headerRecord.rows.size() ? panel : -1;
  }
  int32_t BodyRowOf(int32_t panel) const {
    return static_cast<size_t>(panel) < page_.bodyRecord.rows.size() ? panel : -1;
  }

  ui::LOGFONT Font(const TextStyle& style, double fallbackPoints) const {
    ui::LOGFONT lf;
    // A negative lfHeight asks for the height of the characters themselves, without the internal
    // leading; code that compares font heights has to turn the sign first.
    lf.lfHeight = -map_.Pixels(style.points > 0 ? style.points : fallbackPoints);
    lf.lfWeight = style.bold ? ui::FW_BOLD : ui::FW_NORMAL;
    lf.lfFaceName = !style.font.empty() ? style.font : form_.font;
    return lf;
  }

  void Text(const std::vector<TextPart>& parts, const TextStyle& style, double padding,
            ui::CRect box, const FormRows& rows, int32_t lines = 1) {
    // Parts that give no value draw nothing and leave no entry in the report.
    const std::vector<TextSegment> value = PartsValue(parts, rows);
    if (value.empty())
      return;
    const bool numeric =
        std::any_of(value.begin(), value.end(), [](const TextSegment& s) { return s.number; });
    box.DeflateRect(map_.Length(padding), 0);
    const size_t before = report_ != nullptr ? report_->size() : 0;
    const ui::LOGFONT font = Font(style, form_.points);
    const uint32_t align = AlignOf(style.align, numeric);
    const std::string source = PartsSource(parts);
    // Broken is asked only for texts that may take several lines. Fewer than two lines back means
    // the segments are drawn as one line, made smaller if need be.
    const std::vector<std::string> broken =
        numeric || lines < 2 ? std::vector<std::string>{} : Broken(value, font, box, lines);
    if (broken.size() < 2) {
      DrawFittedText(dc_, font, value, box, align, map_.Pixels(form_.minPoints), source, report_);
    } else {
      // Each line a share of the box, at the size the lines all fit in their height.
      const int32_t height = box.Height() / static_cast<int32_t>(broken.size());
      ui::LOGFONT lineFont = font;
      // The heights are compared as positive numbers and negated again. In a box 90 units high,
      // two lines get 45 each: a font of 60 comes down to 45, one of 40 stays.
      lineFont.lfHeight = -std::min(-font.lfHeight, height);
      for (size_t l = 0; l < broken.size(); ++l) {
        const int32_t top = box.top + static_cast<int32_t>(l) * height;
        DrawFittedText(dc_, lineFont, broken[l], ui::CRect{box.left, top, box.right, top + height},
                       align, map_.Pixels(form_.minPoints), FitRule::kShrinkThenEllipsis, source,
                       report_);
      }
    }
    // DrawFittedText is not given the page, so the entries added since `before` get its number
    // here.
    if (report_ != nullptr) {
      for (size_t i = before; i < report_->size(); ++i)
        (*report_)[i].page = page_.number;
    }
  }

  // The text of `value` broken onto up to `lines` lines that each fit `box` at the size its
  // lines fit in their height (the last one keeps the rest); one line when it fits whole.
  std::vector<std::string> Broken(const std::vector<TextSegment>& value, ui::LOGFONT font,
                                  const ui::CRect& box, int32_t lines) {
    std::string text;
    for (const TextSegment& s : value)
      text += s.text;
    const ui::CFont kept = dc_.SelectObject(ui::CFont(font));
    // Measured at the full size first, so a text that fits is not made smaller for lines it does
    // not need.
    const bool fits = dc_.GetTextExtent(text).cx <= box.Width();
    dc_.SelectObject(kept);
    if (fits)
      return {text};
    // The size at which the full number of lines would fit the height, since the number really
    // needed is not known yet. A text that fits one line at this size also comes back as one.
    font.lfHeight = -std::min(-font.lfHeight, box.Height() / lines);
    const ui::CFont smaller = dc_.SelectObject(ui::CFont(font));
    std::vector<std::string> broken{std::string()};
    for (size_t at = 0; at < text.size();) {
      // Takes in the UTF-8 continuation bytes (10xxxxxx), so a break never falls inside a
      // character: "請" is three bytes and one step. Breaks fall between any two characters, not
      // only at spaces.
      size_t next = at + 1;
      while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80)
        ++next;
      const std::string letter = text.substr(at, next - at);
      // A new line starts only while one is left, so the last takes the rest however wide. The
      // test for an empty line lets a character wider than the box stay where it is instead of
      // leaving a blank line before it.
      if (static_cast<int32_t>(broken.size()) < lines && !broken.back().empty() &&
          dc_.GetTextExtent(broken.back() + letter).cx > box.Width()) {
        broken.emplace_back();
      }
      broken.back() += letter;
      at = next;
    }
    dc_.SelectObject(smaller);
    return broken;
  }

  void Rule(int32_t x1, int32_t y1, int32_t x2, int32_t y2, double width, bool dash,
            ui::COLORREF colour) {
    const ui::CPen kept =
        dc_.SelectObject(ui::CPen(dash ? ui::PS_DOT : ui::PS_SOLID, map_.Length(width), colour));
    dc_.MoveTo(x1, y1);
    dc_.LineTo(x2, y2);
    dc_.SelectObject(kept);
  }

  void Box(const ui::CRect& box, double width, std::optional<uint32_t> fill) {
    if (fill)
      dc_.FillSolidRect(box, Colour(*fill));
    // Needed because Length would turn a width of 0 into a pen of 1 unit.
    if (width <= 0)
      return;
    const ui::CPen kept = dc_.SelectObject(ui::CPen(ui::PS_SOLID, map_.Length(width), kInk));
    // Rectangle fills with the selected brush; the hollow one keeps the fill, or whatever lies
    // below, visible.
    const ui::CBrush brush = dc_.SelectObject(ui::CBrush::Hollow());
    dc_.Rectangle(box);
    dc_.SelectObject(brush);
    dc_.SelectObject(kept);
  }

  // A row of captioned boxes; with collapse only the cells whose tests hold, sharing the row.
  void Grid(const FormElement& e, double top, const FormRows& rows) {
    // The cells are chosen and their shares added up before any is drawn, as each width depends on
    // the sum. In a box 90 wide, widths 1, 1, 2 give 22.5, 22.5 and 45; with the second collapsed,
    // 30 and 60. With no cell left the loop does not run, so nothing is divided by 0.
    std::vector<const GridCell*> cells;
    double shares = 0;
    for (const GridCell& cell : e.cells) {
      if (e.collapse && !TestsHold(cell.when, rows))
        continue;
      cells.push_back(&cell);
      shares += cell.width;
    }
    const double y = top + e.box.y;
    double x = e.box.x;
    const double valuePoints = e.style.points > 0 ? e.style.points : form_.points;
    TextStyle captionStyle;
    captionStyle.points = e.captionPoints > 0 ? e.captionPoints : valuePoints * 0.8;
    captionStyle.align = Align::kCenter;
    for (const GridCell* cell : cells) {
      const double w = e.box.w * cell->width / shares;
      dc_.FillSolidRect(map_.Rect(x, y, w, e.captionHeight), kCaptionShade);
      Box(map_.Rect(x, y, w, e.captionHeight), e.lineWidth, std::nullopt);
      Box(map_.Rect(x, y, w, e.box.h), e.lineWidth, std::nullopt);
      TextPart caption;
      caption.text = cell->caption;
      if (cell->captionField) {
        // The field's caption replaces the fixed one only when it shows some text; a Null or empty
        // value leaves the fixed caption in place.
        if (const auto v = FieldValue(*cell->captionField, rows); v && !v->IsNull()) {
          TextPart given;
          given.field = cell->captionField;
          if (const std::string shown = PartsText({given}, rows); !shown.empty())
            caption = given;
        }
      }
      Text({caption}, captionStyle, kPadding, map_.Rect(x, y, w, e.captionHeight), rows);
      // Without collapse, a cell whose test fails keeps its frame and caption and only its value
      // stays blank.
      if (!e.collapse || TestsHold(cell->when, rows)) {
        TextStyle valueStyle = e.style;
        valueStyle.points = valuePoints;
        Text(cell->parts, valueStyle, kPadding * 1.5,
             map_.Rect(x, y + e.captionHeight, w, e.box.h - e.captionHeight), rows);
      }
      x += w;
    }
  }

  ui::CDC& dc_;
  const FormDescription& form_;
  const PrintedPage& page_;
  const std::string& title_;
  Mapping map_;
  std::vector<DrawnBox>* report_;
};

}  // namespace

void FormDrawer::Draw(ui::CDC& dc, const PrintedPage& page, std::vector<DrawnBox>* report) const {
  // Paired with RestoreDC at the end, so the text colour and background mode set here do not reach
  // the caller. Transparent mode keeps the shading visible behind the texts.
  dc.SaveDC();
  dc.SetBkMode(ui::TRANSPARENT);
  dc.SetTextColor(kInk);
  PageDrawing drawing(dc, form_, page, title_, report);
  drawing.Elements(form_.page, 0, 0);
  // One panel for each header row, up to the panels of the form: three panels and two rows draw
  // two. At least one is drawn, so a page without header rows still gets its fixed texts; panels
  // must therefore not be empty.
  const size_t panels =
      std::max<size_t>(1, std::min(form_.panels.size(), page.headerRecord.rows.size()));
  for (size_t p = 0; p < panels; ++p)
    drawing.Elements(form_.header, static_cast<int32_t>(p), form_.panels[p]);
  if (form_.body)
    drawing.Body(*form_.body);
  dc.RestoreDC(-1);
}

namespace {

// The values of the document fields of `page`: the first header row's, as text.
std::vector<std::string> DocumentKey(const PrintedPage& page, const FormDescription* form) {
  std::vector<std::string> key;
  if (form == nullptr)
    return key;
  // A field that is missing, or a page without header rows, adds an empty string, so the keys of
  // one form have equal length and compare field by field.
  for (const std::string& field : form->document) {
    const int32_t index = page.headerRecord.Find(field);
    key.push_back(index >= 0 && !page.headerRecord.rows.empty()
                      ? PrintedText(page.headerRecord.rows[0][static_cast<size_t>(index)])
                      : std::string());
  }
  return key;
}

}  // namespace

void FormDrawer::CountDocumentPages(std::vector<PrintedPage>& pages, const FormOf& formOf) {
  size_t first = 0;
  std::vector<std::string> key;
  // Runs one step past the last page, because a document is closed only when the next one starts.
  // For keys A, A, B, step 2 numbers the first two pages 1 and 2 of 2, and step 3 numbers the last
  // 1 of 1.
  for (size_t i = 0; i <= pages.size(); ++i) {
    std::vector<std::string> next;
    if (i < pages.size())
      next = DocumentKey(pages[i], formOf(pages[i].formatId));
    // A change of format starts a document even when the keys are equal, as they are for forms
    // that name no document fields.
    const bool starts =
        i == pages.size() || (i > 0 && (pages[i].formatId != pages[i - 1].formatId || next != key));
    // first < i also keeps an empty run from reading pages[0].
    if (starts && first < i) {
      const FormDescription* form = formOf(pages[first].formatId);
      int32_t count = static_cast<int32_t>(i - first);
      // The highest number printed counts, not the number of pages: pages numbered 1, 1, 2, 2 give
      // 2. atoi makes a text without a leading number 0, so such a page does not raise the count.
      if (form != nullptr && !form->pageNumber.empty()) {
        count = 0;
        for (size_t p = first; p < i; ++p) {
          const PrintedRecord& header = pages[p].headerRecord;
          const int32_t index = header.Find(form->pageNumber);
          if (index >= 0 && !header.rows.empty())
            count = std::max(
                count, std::atoi(PrintedText(header.rows[0][static_cast<size_t>(index)]).c_str()));
        }
      }
      for (size_t p = first; p < i; ++p) {
        pages[p].documentPage = static_cast<int32_t>(p - first) + 1;
        pages[p].documentPages = count;
      }
    }
    if (starts)
      first = i;
    key = std::move(next);
  }
}

}  // namespace components
