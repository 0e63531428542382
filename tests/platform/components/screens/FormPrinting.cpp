/*
 * Prints pages into a PDF file while recording each box drawn, then reads the file's words back
 * and compares them with those boxes. PrintPages fills a PrintedRun with the boxes, the counted
 * pages and the numbers that turn device units into PDF points; BoxFaults needs them to lay the
 * words of the file over the boxes. ExpectWholeFields builds on BoxFaults and adds the check that
 * the first page's header fields were drawn at all. The PDF must be finished by PrintPages before
 * its words or pictures are asked for.
 */
#include "tests/platform/components/screens/FormPrinting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>

#include "platform/components/screens/FormDrawer.h"
#include "platform/components/screens/FormFiles.h"
#include "platform/components/screens/PageDrawer.h"
#include "platform/ui/Printing.h"
#include "tests/support/UiTestSupport.h"

namespace forms_test {
namespace {

using components::DrawnBox;

// How far (points) a word may stand out of its box: the rounding of device units and the
// glyphs' own side bearings.
constexpr double kSlack = 1.2;

// The text without its blanks, half- and full-width: pdftotext splits words at blanks and
// keeps no count of them.
std::string Packed(const std::string& text) {
  std::string packed;
  // The full-width blank U+3000 takes three bytes in UTF-8, hence the compare and the step of 3.
  // Other bytes are copied one by one, which keeps multi-byte characters intact.
  for (size_t i = 0; i < text.size();) {
    if (text[i] == ' ') {
      ++i;
    } else if (text.compare(i, 3, "\u3000") == 0) {
      i += 3;
    } else {
      packed += text[i++];
    }
  }
  return packed;
}

std::string Unescaped(std::string text) {
  // "&amp;" must come last: "&amp;lt;" stands for the text "&lt;", and replacing the ampersand
  // first would turn it into "<".
  const std::pair<const char*, const char*> entities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
  for (const auto& [entity, plain] : entities) {
    for (size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1)) {
      text.replace(at, std::string(entity).size(), plain);
    }
  }
  return text;
}

// Whether `drawn` is `value` with some of its pieces shortened: each "…" stands for what was
// left out, and what stands between them is the value's, in its order.
bool ShortenedFrom(const std::string& drawn, const std::string& value) {
  // Cuts the drawn text at each ellipsis: "ab…cd" gives "ab" and "cd", and an ellipsis at the very
  // end gives an empty last piece, which any ending satisfies.
  const std::string ellipsis = "…";
  std::vector<std::string> pieces;
  for (size_t from = 0;;) {
    const size_t next = drawn.find(ellipsis, from);
    pieces.push_back(drawn.substr(from, next == std::string::npos ? next : next - from));
    if (next == std::string::npos)
      break;
    from = next + ellipsis.size();
  }
  if (pieces.size() == 1)
    return drawn == value;
  if (!value.starts_with(pieces.front()))
    return false;
  // Each middle piece is taken at its first place after the one before it, which leaves the
  // longest possible rest for the pieces that follow.
  size_t at = pieces.front().size();
  for (size_t i = 1; i + 1 < pieces.size(); ++i) {
    at = value.find(pieces[i], at);
    if (at == std::string::npos)
      return false;
    at += pieces[i].size();
  }
  // The size test keeps the last piece from overlapping the earlier ones: "ab…bc" is refused for
  // "abc", since 2 + 2 characters do not fit in 3.
  return value.size() >= at + pieces.back().size() && value.ends_with(pieces.back());
}

// An attribute that the tag lacks reads as 0. The number is parsed from just after the opening
// quote, and std::stod stops at the closing one.
double Attribute(const std::string& tag, const char* name) {
  const std::string key = std::string(name) + "=\"";
  const auto at = tag.find(key);
  return at == std::string::npos ? 0 : std::stod(tag.substr(at + key.size()));
}

}  // namespace

std::vector<components::PrintedPage> ReadPages(components::INUVOOutputImage& image) {
  components::OutputImagePages reader{components::OutputImagePtr(&image)};
  std::vector<components::PrintedPage> pages;
  while (auto page = reader.NextPage())
    pages.push_back(std::move(*page));
  return pages;
}

PrintedRun PrintPages(std::vector<components::PrintedPage> pages, const std::string& program,
                      const std::string& pdf, const std::string& title) {
  PrintedRun run;
  run.pdf = pdf;
  // A test may be the first of its program to print: the output folder is made here.
  std::filesystem::create_directories(std::filesystem::path(pdf).parent_path());
  std::map<int32_t, std::optional<components::FormDescription>> forms;
  // Looks a form up once per format and keeps a miss too, as an empty optional. The pointer handed
  // out stays valid while other formats are added, because std::map does not move its elements.
  const auto formOf = [&](int32_t format) -> const components::FormDescription* {
    if (!forms.contains(format))
      forms[format] = components::FormFiles::Find(program, format);
    return forms[format] ? &*forms[format] : nullptr;
  };
  // As the engine does: each page told of how many it is, on the sheet of the first page's form.
  components::FormDrawer::CountDocumentPages(pages, formOf);
  const components::FormDescription* first = pages.empty() ? nullptr : formOf(pages[0].formatId);
  ui::PrintSettings settings = first != nullptr
                                   ? ui::PaperOfSize(first->paperWidth, first->paperHeight)
                                   : ui::PrintSettings{};
  settings.outputFile = pdf;
  ui::CPrintDC document(settings);
  // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function returning a
  // PrintedRun cannot do.
  EXPECT_GT(document.StartDoc(title), 0) << pdf;
  // Boxes are recorded without the sheet's unprintable margin, while the PDF words are measured
  // from the sheet's edge, so the margin is kept for BoxFaults to add.
  run.left = document.GetDeviceCaps(ui::PHYSICALOFFSETX);
  run.top = document.GetDeviceCaps(ui::PHYSICALOFFSETY);
  run.scale = 72.0 / ui::CPrintDC::kPrintDpi;
  // Copied after the counting above, so the run holds the pages as they are drawn.
  run.pages = pages;
  for (const components::PrintedPage& page : pages) {
    document.StartPage();
    if (const auto& form = forms[page.formatId]) {
      components::FormDrawer(*form, title).Draw(document, page, &run.boxes);
    } else {
      components::PageDrawer(title, "").Draw(document, document.PageRect(), ui::CPrintDC::kPrintDpi,
                                             page, &run.boxes);
    }
    document.EndPage();
  }
  EXPECT_GT(document.EndDoc(), 0) << pdf;
  return run;
}

std::vector<PdfWord> PdfWords(const std::string& pdf) {
  const std::string xml = nuvo_test::PdfWordBoxes(pdf);
  std::vector<PdfWord> words;
  // Pages are numbered from 1 by their tags, the numbering that the boxes are matched by.
  int32_t page = 0;
  for (size_t at = xml.find('<'); at != std::string::npos; at = xml.find('<', at + 1)) {
    if (xml.compare(at, 6, "<page ") == 0) {
      ++page;
    } else if (xml.compare(at, 6, "<word ") == 0) {
      const auto tagEnd = xml.find('>', at);
      const auto close = xml.find("</word>", tagEnd);
      const std::string tag = xml.substr(at, tagEnd - at);
      words.push_back(PdfWord{page, Attribute(tag, "xMin"), Attribute(tag, "yMin"),
                              Attribute(tag, "xMax"), Attribute(tag, "yMax"),
                              Unescaped(xml.substr(tagEnd + 1, close - tagEnd - 1))});
      at = close;
    }
  }
  return words;
}

std::vector<std::string> BoxFaults(const PrintedRun& run) {
  std::vector<std::string> faults;
  std::map<int32_t, std::vector<PdfWord>> words;
  for (PdfWord& w : PdfWords(run.pdf))
    words[w.page].push_back(std::move(w));
  for (const DrawnBox& box : run.boxes) {
    const std::string where = "page " + std::to_string(box.page) + " " +
                              (box.source.empty() ? "caption" : box.source) + " \"" + box.value +
                              "\": ";
    if (box.belowFloor)
      faults.push_back(where + "drawn below the floor");
    if (!ShortenedFrom(box.drawn, box.value))
      faults.push_back(where + "drawn as \"" + box.drawn + "\"");
    size_t at = 0;
    // Each number is sought after the end of the one before it, so a number listed twice has to be
    // drawn twice.
    for (const std::string& number : box.numbers) {
      at = box.drawn.find(number, at);
      if (at == std::string::npos) {
        faults.push_back(where + "its number " + number + " not drawn whole");
        break;
      }
      at += number.size();
    }
    // From device units to points: with a margin of 100 and a scale of 0.12, an edge at 1200 lies
    // at 1300 * 0.12 = 156 points.
    const double left = (box.box.left + run.left) * run.scale;
    const double right = (box.box.right + run.left) * run.scale;
    const double top = (box.box.top + run.top) * run.scale;
    const double bottom = (box.box.bottom + run.top) * run.scale;
    // A word belongs to the box that holds its centre. One that sticks out is therefore still
    // found here, and its edges are tested below.
    std::vector<const PdfWord*> inside;
    for (const PdfWord& w : words[box.page]) {
      const double x = (w.left + w.right) / 2;
      const double y = (w.top + w.bottom) / 2;
      if (x >= left && x <= right && y >= top && y <= bottom)
        inside.push_back(&w);
    }
    // Joined from left to right, whatever order the file lists the words in; a box is read as a
    // single line.
    std::sort(inside.begin(), inside.end(),
              [](const PdfWord* a, const PdfWord* b) { return a->left < b->left; });
    std::string read;
    for (const PdfWord* w : inside) {
      read += w->text;
      if (w->left < left - kSlack || w->right > right + kSlack || w->top < top - kSlack ||
          w->bottom > bottom + kSlack) {
        faults.push_back(where + "\"" + w->text + "\" stands out of its box");
      }
    }
    if (Packed(read) != Packed(box.drawn))
      faults.push_back(where + "the file shows \"" + read + "\" for \"" + box.drawn + "\"");
  }
  return faults;
}

void SavePictures(const std::string& pdf, const std::string& name, int32_t first, int32_t last) {
  std::filesystem::create_directories(NUVO_TEST_OUTPUT_DIR);
  nuvo_test::PdfPictures(pdf, std::string(NUVO_TEST_OUTPUT_DIR) + "/" + name, first, last, 90);
}

std::string DrawnText(const PrintedRun& run, int32_t page) {
  std::string text;
  // The line end after each box keeps a search from matching across two neighbouring boxes.
  for (const DrawnBox& box : run.boxes) {
    if (box.page == page)
      text += box.drawn + "\n";
  }
  return text;
}

void ExpectWholeFields(const PrintedRun& run, const std::vector<components::PrintedPage>& pages) {
  for (const std::string& fault : BoxFaults(run))
    ADD_FAILURE() << fault;
  // The boxes are checked even for a run without pages; only the header check needs a first page.
  if (pages.empty())
    return;
  for (const auto& [field, value] : pages[0].header) {
    if (value.empty())
      continue;
    // Drawn whole, between the texts its box puts around it, on one line or broken onto several.
    std::string shown;
    for (const DrawnBox& box : run.boxes) {
      if (box.page != 1 || box.source != field)
        continue;
      EXPECT_EQ(box.drawn, box.value) << field;
      // A value broken onto several lines is put together again from its boxes, in drawing order,
      // before it is searched for.
      shown += box.value;
    }
    if (shown.empty()) {
      ADD_FAILURE() << field << " is not drawn";
      continue;
    }
    // A search and not an equality, because the box may add a caption or a suffix around the
    // value.
    EXPECT_NE(shown.find(value), std::string::npos) << field << ": " << shown;
  }
}

}  // namespace forms_test
