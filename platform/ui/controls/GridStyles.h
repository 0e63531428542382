// The keywords of grid layouts (TABLE resources) and their values: table styles, cell styles,
// extended cell styles, colour keywords and borders. Keywords are joined by "|" in a layout and
// read here into bit sets; the screens write the same bit sets back as numbers (a cell's style,
// the table style of a grid's area attribute 0).
//
// What the bits do is the grid's (GridControl.h). Values the screens write that are not named
// here keep their bits and do nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/Types.h"

namespace ui {

// Table styles.
constexpr uint32_t TS_AUTOROWCOUNT = 0x0001;    // moving down past the last row adds a row
constexpr uint32_t TS_NOHEAD = 0x0002;          // no header area
constexpr uint32_t TS_NOFOOT = 0x0004;          // no footer area
constexpr uint32_t TS_NNFOOT = TS_NOFOOT;       // the same, as the detail grids write it
constexpr uint32_t TS_NOROWFRAME = 0x0008;      // no ruled line between body rows
constexpr uint32_t TS_EDITMODE = 0x0020;        // editable cells open their editor when entered
constexpr uint32_t TS_ROWCOLORMARBLE = 0x0040;  // rows alternate colour sets 1 and 2
constexpr uint32_t TS_FULLROWSELECT = 0x0100;   // a click selects the whole row

// Cell styles. Bit 1 is the editable bit the screens set and clear.
constexpr uint32_t CS_EDITABLE = 0x0001;
constexpr uint32_t CS_EDITONLY = 0x0002;  // a click opens the editor at once
constexpr uint32_t CS_FIXTEXT = 0x0004;   // shows its fixed text (a label)
constexpr uint32_t CS_RIGHT = 0x0008;
constexpr uint32_t CS_VCENTER = 0x0010;
constexpr uint32_t CS_CENTER = 0x0020;
constexpr uint32_t CS_3DFRAME = 0x0040;  // a raised frame, as a caption
constexpr uint32_t CS_3DCTRL = 0x0080;   // a sunken frame, as an input field
constexpr uint32_t CS_NODRAWZERO = 0x0100;
constexpr uint32_t CS_REFBUTTON = 0x0200;  // a reference button at the right (event 7)
// The value is kept from the clerk: nothing is drawn and the cell does not open.
constexpr uint32_t CS_NOSHOW = 0x0400;

// Extended cell styles.
constexpr uint32_t CSEX_FILLZERO = 0x00000001;
constexpr uint32_t CSEX_ALLOWEMPTY = 0x00000002;      // a number cell may stay empty
constexpr uint32_t CSEX_LIMITCOUNT_ABS = 0x00000004;  // the limit counts digits, not characters
constexpr uint32_t CSEX_LIMITCOUNT_YOMIGANA = 0x00000008;  // the limit counts characters
constexpr uint32_t CSEX_MODE_NUMBER = 0x00000010;          // digits only
constexpr uint32_t CSEX_MODE_HANKAKU_ALL = 0x00000020;     // half-width characters only
constexpr uint32_t CSEX_MODE_KOMEJIRUSHI = 0x00000040;     // "※" allowed besides
constexpr uint32_t CSEX_ADJUSTDIGIT_ZERO = 0x00000080;     // decimals shown without trailing 0
constexpr uint32_t CSEX_IMERECORD = 0x00000100;            // the typed reading is recorded
constexpr uint32_t CSEX_IME_ZENHIRA = 0x00000200;
constexpr uint32_t CSEX_DIGIT_0 = 0x00200000;  // decimals given: CSEX_DIGIT_n = 0 to 3 decimals
constexpr uint32_t CSEX_DIGIT_1 = 0x00210000;
constexpr uint32_t CSEX_DIGIT_2 = 0x00220000;
constexpr uint32_t CSEX_DIGIT_3 = 0x00240000;
constexpr uint32_t CSEX_DIGIT_4 = 0x00280000;
constexpr uint32_t CSEX_IME_OFF = 0x00400000;
constexpr uint32_t CSEX_CALC = 0x01000000;    // a number may be typed as a sum: 12*3+4
constexpr uint32_t CSEX_GEZERO = 0x02000000;  // no negative numbers

// The decimals an extended style gives (0 without CSEX_DIGIT_n).
int32_t DecimalsOf(uint32_t exStyle);

// The number formats the screens take from their settings and write as a cell's extended style
// (kMoneyFormat, with 1 to 4 decimals kMoneyFormat | CSEX_DIGIT_n, kFormatNotNegative for no
// negative numbers) laid over `exStyle`: the money input (IME off, typed as a sum, the limit
// counting digits), the decimals shown with their zeros and the sign bound are the format's;
// the cell's other flags (empty allowed, zero not drawn...) stay.
constexpr uint32_t kMoneyFormat = 0x05000020;
constexpr uint32_t kFormatNotNegative = 0x02000000;
uint32_t WithNumberFormat(uint32_t exStyle, uint32_t format);

enum class StyleKind { kTable, kCell, kCellEx };

// "A | B|C" or a decimal number ("0", "325") as bits; nullopt names the first unknown keyword
// in `unknown`.
std::optional<uint32_t> ParseStyleKeywords(StyleKind kind, std::string_view text,
                                           std::string* unknown = nullptr);

// The colour keywords of the layouts.
bool IsColorKeyword(std::string_view keyword);
// The colour a keyword stands for now (from the user's colours and the system's); nullopt for
// "0", "" and unknown words (the cell's default then).
std::optional<COLORREF> ColorOfKeyword(std::string_view keyword);

}  // namespace ui
