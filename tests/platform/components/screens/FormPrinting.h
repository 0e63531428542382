// Printing pages by the print engine's forms into a PDF file and reading each box back: the
// pages drawn as the engine draws them (its page reader, its form and plain-table drawers), the
// text of each box taken from the file by pdftotext (-bbox) and compared with what was drawn.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/components/interfaces/PrintInterfaces.h"
#include "platform/components/screens/FormDescription.h"
#include "platform/components/screens/OutputImagePages.h"
#include "platform/components/screens/TextFitting.h"

namespace forms_test {

struct PrintedRun {
  std::string pdf;
  std::vector<components::DrawnBox> boxes;
  std::vector<components::PrintedPage> pages;
  // Device units of the pages to PDF points: (x + left) * scale.
  int32_t left = 0;
  int32_t top = 0;
  double scale = 1;
};

// Prints `pages` into the PDF file `pdf` (on the sheet of the first page's form, as the engine
// prints when no page setup is kept, else A4 portrait), each by the site's form of
// `program` and its format, or as the plain table, the pages of each document counted as the
// engine counts them.
PrintedRun PrintPages(std::vector<components::PrintedPage> pages, const std::string& program,
                      const std::string& pdf, const std::string& title);

// Every page of `image`, read by the engine's paging loop.
std::vector<components::PrintedPage> ReadPages(components::INUVOOutputImage& image);

// What is wrong with the boxes of a run: a number or a date shortened or drawn below the floor,
// a box whose text in the file differs from what was drawn, a text that leaves its box, a
// shortened text that is not the start of its value. Each fault names the page, the field and
// the texts.
std::vector<std::string> BoxFaults(const PrintedRun& run);

// Each box of `run` shows its whole field (no fault of BoxFaults), and every non-empty header
// field of the first of `pages` is drawn, whole, by the boxes of its source on the first page
// (a text broken onto lines by several). Reported as test failures.
void ExpectWholeFields(const PrintedRun& run, const std::vector<components::PrintedPage>& pages);

// The words of the file's pages: their text and box in points (pdftotext -bbox).
struct PdfWord {
  int32_t page = 0;
  double left = 0, top = 0, right = 0, bottom = 0;
  std::string text;
};
std::vector<PdfWord> PdfWords(const std::string& pdf);

// Pictures of pages `first` to `last` of the file, `<name>-<page>.png` in the tests' output
// folder, for a person to look at.
void SavePictures(const std::string& pdf, const std::string& name, int32_t first, int32_t last);

// All the text drawn on page `page` of a run, in the order drawn.
std::string DrawnText(const PrintedRun& run, int32_t page);

}  // namespace forms_test
