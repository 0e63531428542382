#include "platform/components/screens/TextFitting.h"

#include <QString>

#include <algorithm>

namespace components {
namespace {

constexpr char kEllipsis[] = "…";
// A line of text takes about 23/20 of its character height.
constexpr int32_t kLineTwentieths = 23;

int32_t WidthAt(ui::CDC& dc, const ui::LOGFONT& font, int32_t pixels, std::string_view text) {
  ui::LOGFONT sized = font;
  sized.lfHeight = -pixels;
  dc.SelectObject(ui::CFont(sized));
  return dc.GetTextExtent(text).cx;
}

std::string Joined(const std::vector<TextSegment>& segments) {
  std::string text;
  for (const TextSegment& s : segments)
    text += s.text;
  return text;
}

// The code points of a text, to shorten it without splitting a character.
QList<uint> CodePoints(const std::string& text) {
  return QString::fromStdString(text).toUcs4();
}

std::string Start(const QList<uint>& points, qsizetype count) {
  return QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData()), count)
             .toStdString() +
         kEllipsis;
}

// The longest start of `text` that, with "…", is at most `width` wide.
std::string Shortened(ui::CDC& dc, const ui::LOGFONT& font, int32_t pixels, const std::string& text,
                      int32_t width) {
  const QList<uint> points = CodePoints(text);
  qsizetype low = 0;  // the start of `low` points fits, or low is 0
  qsizetype high = points.size() - 1;
  while (low < high) {
    const qsizetype middle = (low + high + 1) / 2;
    if (WidthAt(dc, font, pixels, Start(points, middle)) <= width) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  return Start(points, low);
}

// The texts of `pieces` shortened until the whole fits `width`; numbers stay. The room the
// numbers leave is shared out: a text narrower than its share keeps it whole, the wider ones
// share the rest alike, so each keeps its start.
void ShortenTexts(ui::CDC& dc, const ui::LOGFONT& font, int32_t pixels, int32_t width,
                  std::vector<TextSegment>& pieces) {
  int32_t room = width;
  std::vector<std::pair<int32_t, size_t>> texts;  // width, index
  for (size_t i = 0; i < pieces.size(); ++i) {
    const int32_t w = WidthAt(dc, font, pixels, pieces[i].text);
    if (pieces[i].number) {
      room -= w;
    } else if (!pieces[i].text.empty()) {
      texts.emplace_back(w, i);
    }
  }
  std::sort(texts.begin(), texts.end());
  for (size_t n = 0; n < texts.size(); ++n) {
    const int32_t share = std::max(0, room) / static_cast<int32_t>(texts.size() - n);
    const auto [w, i] = texts[n];
    if (w <= share) {
      room -= w;
      continue;
    }
    pieces[i].text = Shortened(dc, font, pixels, pieces[i].text, share);
    room -= WidthAt(dc, font, pixels, pieces[i].text);
  }
}

}  // namespace

FittedText FitText(ui::CDC& dc, const ui::LOGFONT& font, const std::vector<TextSegment>& segments,
                   int32_t width, int32_t height, int32_t floorPixels) {
  const ui::CFont kept = dc.GetCurrentFont();
  const bool anyText =
      std::any_of(segments.begin(), segments.end(), [](const TextSegment& s) { return !s.number; });
  FittedText fitted{Joined(segments), std::max(1, std::abs(font.lfHeight))};
  fitted.pixels = std::max(1, std::min(fitted.pixels, height * 20 / kLineTwentieths));
  const int32_t floor = std::max(1, std::min(floorPixels, fitted.pixels));
  // The width of a text grows with its size, so a few steps find the size that fits; a value
  // with a text stops at the floor.
  const auto shrink = [&](int32_t lowest) {
    for (int step = 0; step < 16; ++step) {
      const int32_t drawn = WidthAt(dc, font, fitted.pixels, fitted.text);
      if (drawn <= width || fitted.pixels <= lowest)
        return;
      const int32_t next =
          static_cast<int32_t>(int64_t{fitted.pixels} * std::max(1, width) / drawn);
      fitted.pixels = std::max(lowest, std::min(next, fitted.pixels - 1));
    }
  };
  shrink(anyText ? floor : 1);
  if (anyText && WidthAt(dc, font, fitted.pixels, fitted.text) > width) {
    // Pieces measured one by one may come out a little wider side by side (kerning, rounding):
    // then with a little less room.
    for (int32_t room = width; room > width * 9 / 10; room -= std::max(1, width / 50)) {
      std::vector<TextSegment> pieces = segments;
      ShortenTexts(dc, font, fitted.pixels, room, pieces);
      fitted.text = Joined(pieces);
      if (WidthAt(dc, font, fitted.pixels, fitted.text) <= width)
        break;
    }
    shrink(1);  // only its numbers are left too wide
  }
  fitted.belowFloor = fitted.pixels < floor;
  dc.SelectObject(kept);
  return fitted;
}

void DrawFittedText(ui::CDC& dc, const ui::LOGFONT& font, const std::vector<TextSegment>& segments,
                    const ui::CRect& box, uint32_t align, int32_t floorPixels,
                    const std::string& source, std::vector<DrawnBox>* report) {
  const std::string value = Joined(segments);
  if (value.empty())
    return;
  const FittedText fitted = FitText(dc, font, segments, box.Width(), box.Height(), floorPixels);
  ui::LOGFONT sized = font;
  sized.lfHeight = -fitted.pixels;
  const ui::CFont kept = dc.SelectObject(ui::CFont(sized));
  ui::CRect target = box;
  // Fitted already: a clip could only take a pixel of rounding off a glyph.
  dc.DrawText(fitted.text, &target,
              align | ui::DT_VCENTER | ui::DT_SINGLELINE | ui::DT_NOPREFIX | ui::DT_NOCLIP);
  dc.SelectObject(kept);
  if (report != nullptr) {
    DrawnBox drawn{0, source, value, fitted.text, {}, box, fitted.belowFloor, fitted.pixels};
    for (const TextSegment& s : segments) {
      if (s.number && !s.text.empty())
        drawn.numbers.push_back(s.text);
    }
    report->push_back(std::move(drawn));
  }
}

void DrawFittedText(ui::CDC& dc, const ui::LOGFONT& font, const std::string& text,
                    const ui::CRect& box, uint32_t align, int32_t floorPixels, FitRule rule,
                    const std::string& source, std::vector<DrawnBox>* report) {
  DrawFittedText(dc, font, {TextSegment{text, rule == FitRule::kShrink}}, box, align, floorPixels,
                 source, report);
}

}  // namespace components
