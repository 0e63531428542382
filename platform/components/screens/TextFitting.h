// How the print engine fits a value into its box, on the forms and on the plain table alike:
// nothing is ever clipped. A number or a date is drawn smaller until it fits; a text is drawn
// smaller down to the floor and then, only then, shortened with an ellipsis ("…"). A value made
// of both (a caption and a date) is drawn smaller down to the floor, then its texts are
// shortened, its numbers never. A number still too wide at the floor is drawn smaller again,
// below the floor, rather than cut or run into its neighbour; the forms' largest-values test
// makes sure no value the model allows gets there.
//
// Every text drawn can be reported (DrawnBox): its box, the whole value and what was drawn, so a
// test can read the box back from the printed file and compare.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Dc.h"

namespace components {

enum class FitRule {
  kShrink,             // numbers and dates: smaller, never shortened
  kShrinkThenEllipsis  // texts: smaller down to the floor, then shortened with "…"
};

// A piece of a value: a text, which may be shortened, or a number or date, which may not.
struct TextSegment {
  std::string text;
  bool number = false;
};

struct FittedText {
  std::string text;    // the value, or with its texts shortened ("…")
  int32_t pixels = 0;  // the character height it is drawn with
  bool belowFloor = false;
};

// The value of `segments` fitted into a box of `width` by `height` device units with `font` (its
// lfHeight the wanted character height, negative as LOGFONT has it), not smaller than
// `floorPixels` but where only numbers are left too wide. Measures with `dc`, whose selected
// font it restores.
FittedText FitText(ui::CDC& dc, const ui::LOGFONT& font, const std::vector<TextSegment>& segments,
                   int32_t width, int32_t height, int32_t floorPixels);

// One text the engine drew: where, what it stands for and what it shows.
struct DrawnBox {
  int32_t page = 0;    // the run's page, from 1
  std::string source;  // the field (or fields) it shows, or "" for a caption of the form
  std::string value;   // the whole text of the value
  std::string drawn;   // what was drawn: the value, or with its texts shortened ("…")
  std::vector<std::string> numbers;  // the numbers and dates of the value, drawn whole
  ui::CRect box;                     // device units
  bool belowFloor = false;
  int32_t pixels = 0;  // the character height it was drawn with
};

// Draws the value of `segments` fitted into `box` (single line, vertically centred, aligned by
// `align`: DT_LEFT, DT_CENTER or DT_RIGHT) and reports it to `report` when given. An empty value
// draws nothing.
void DrawFittedText(ui::CDC& dc, const ui::LOGFONT& font, const std::vector<TextSegment>& segments,
                    const ui::CRect& box, uint32_t align, int32_t floorPixels,
                    const std::string& source, std::vector<DrawnBox>* report);

// The same for a value of one piece: a number when `rule` is kShrink, else a text.
void DrawFittedText(ui::CDC& dc, const ui::LOGFONT& font, const std::string& text,
                    const ui::CRect& box, uint32_t align, int32_t floorPixels, FitRule rule,
                    const std::string& source, std::vector<DrawnBox>* report);

}  // namespace components
