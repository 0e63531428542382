/*
 * Turns the words of a grid layout into style bits and colours by looking them up in fixed tables.
 * Style text goes through ParseStyleKeywords, which picks the table by kind and joins the bits.
 * The number helpers read the decimals out of an extended style, or lay a number format over one.
 * Colour words are looked up anew on each call, so a caller that keeps the result has to refresh
 * it when the user's or system's colours change.
 */
#include "platform/ui/controls/GridStyles.h"

#include <charconv>

#include "platform/ui/SysColors.h"
#include "platform/ui/UserProfile.h"

namespace ui {
namespace {

struct Keyword {
  std::string_view name;
  uint32_t bits;
};

constexpr Keyword kTableKeywords[] = {
    {"TS_AUTOROWCOUNT", TS_AUTOROWCOUNT},
    {"TS_NOHEAD", TS_NOHEAD},
    {"TS_NOFOOT", TS_NOFOOT},
    {"TS_NNFOOT", TS_NNFOOT},
    {"TS_NOROWFRAME", TS_NOROWFRAME},
    {"TS_EDITMODE", TS_EDITMODE},
    {"TS_ROWCOLORMARBLE", TS_ROWCOLORMARBLE},
    {"TS_FULLROWSELECT", TS_FULLROWSELECT},
};

constexpr Keyword kCellKeywords[] = {
    {"CS_EDITABLE", CS_EDITABLE},   {"CS_EDITONLY", CS_EDITONLY}, {"CS_FIXTEXT", CS_FIXTEXT},
    {"CS_RIGHT", CS_RIGHT},         {"CS_VCENTER", CS_VCENTER},   {"CS_CENTER", CS_CENTER},
    {"CS_3DFRAME", CS_3DFRAME},     {"CS_3DCTRL", CS_3DCTRL},     {"CS_NODRAWZERO", CS_NODRAWZERO},
    {"CS_REFBUTTON", CS_REFBUTTON},
};

constexpr Keyword kCellExKeywords[] = {
    {"CSEX_FILLZERO", CSEX_FILLZERO},
    {"CSEX_ALLOWEMPTY", CSEX_ALLOWEMPTY},
    {"CSEX_LIMITCOUNT_ABS", CSEX_LIMITCOUNT_ABS},
    {"CSEX_LIMITCOUNT_YOMIGANA", CSEX_LIMITCOUNT_YOMIGANA},
    {"CSEX_MODE_NUMBER", CSEX_MODE_NUMBER},
    {"CSEX_MODE_HANKAKU_ALL", CSEX_MODE_HANKAKU_ALL},
    {"CSEX_MODE_KOMEJIRUSHI", CSEX_MODE_KOMEJIRUSHI},
    {"CSEX_ADJUSTDIGIT_ZERO", CSEX_ADJUSTDIGIT_ZERO},
    {"CSEX_IMERECORD", CSEX_IMERECORD},
    {"CSEX_IME_ZENHIRA", CSEX_IME_ZENHIRA},
    {"CSEX_DIGIT_0", CSEX_DIGIT_0},
    {"CSEX_DIGIT_1", CSEX_DIGIT_1},
    {"CSEX_DIGIT_2", CSEX_DIGIT_2},
    {"CSEX_DIGIT_3", CSEX_DIGIT_3},
    {"CSEX_DIGIT_4", CSEX_DIGIT_4},
    {"CSEX_IME_OFF", CSEX_IME_OFF},
    {"CSEX_CALC", CSEX_CALC},
    {"CSEX_GEZERO", CSEX_GEZERO},
};

// Each word here has a branch in ColorOfKeyword. The two lists are kept apart, so a new colour
// word has to be added to both.
constexpr std::string_view kColorKeywords[] = {
    "COLOR_TEXT_HEADER", "COLOR_BACK_HEADER", "COLOR_TEXT_FOOTER", "COLOR_BACK_FOOTER",
    "COLOR_TEXT_KI",     "COLOR_BACK_KI",     "COLOR_TEXT_GU",     "COLOR_BACK_GU",
    "COLOR_TEXT_SINGLE", "COLOR_BACK_SINGLE", "COLOR_GRAYTEXT",    "COLOR_WINDOWTEXT",
    "COLOR_3DFACE",      "COLOR_3DSHADOW",    "COLOR_TEXT_SUM",
};

std::string_view TrimKeyword(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// Compares whole words, upper and lower case distinct; the caller trims the blanks first.
template <size_t N>
std::optional<uint32_t> Lookup(const Keyword (&table)[N], std::string_view word) {
  for (const Keyword& k : table) {
    if (k.name == word)
      return k.bits;
  }
  return std::nullopt;
}

// A colour a little darker than `c`, for the second row colour.
COLORREF Shade(COLORREF c, int percent) {
  // Integer arithmetic rounds down: at 6 percent, 200 becomes 188 and 255 becomes 239. `percent`
  // has to stay within 0 to 100 for the result to fit a byte.
  const auto f = [percent](uint8_t v) { return static_cast<uint8_t>(v * (100 - percent) / 100); };
  return RGB(f(GetRValue(c)), f(GetGValue(c)), f(GetBValue(c)));
}

}  // namespace

// CSEX_DIGIT_0 is the switch that makes the count bits below valid: 0x00240000 gives 3, but
// 0x00040000 alone gives 0. If several count bits are set, the highest count wins.
int32_t DecimalsOf(uint32_t exStyle) {
  if ((exStyle & CSEX_DIGIT_0) == 0)
    return 0;
  if (exStyle & 0x00080000)
    return 4;
  if (exStyle & 0x00040000)
    return 3;
  if (exStyle & 0x00020000)
    return 2;
  if (exStyle & 0x00010000)
    return 1;
  return 0;
}

uint32_t WithNumberFormat(uint32_t exStyle, uint32_t format) {
  constexpr uint32_t kDigits = CSEX_DIGIT_0 | 0x000F0000;
  constexpr uint32_t kMoneyInput = CSEX_IME_OFF | CSEX_CALC | CSEX_LIMITCOUNT_ABS;
  // Everything the format decides is cleared first, so nothing of an earlier format survives.
  // 0x00280002 (4 decimals, empty allowed) with kMoneyFormat | CSEX_DIGIT_2 is cut to 0x00000002,
  // then gains 0x01400004 and 0x00220000, which makes 0x01620006.
  uint32_t style = exStyle & ~(kMoneyInput | kDigits | CSEX_ADJUSTDIGIT_ZERO | CSEX_GEZERO);
  // The full mask is compared because kMoneyFormat shares single bits with ordinary style flags,
  // such as CSEX_CALC; one of them alone does not make a money format.
  if ((format & kMoneyFormat) == kMoneyFormat)
    style |= kMoneyInput;
  if (format & CSEX_DIGIT_0)
    style |= format & kDigits;
  if (format & kFormatNotNegative)
    style |= CSEX_GEZERO;
  return style;
}

std::optional<uint32_t> ParseStyleKeywords(StyleKind kind, std::string_view text,
                                           std::string* unknown) {
  text = TrimKeyword(text);
  if (text.empty())
    return 0u;
  uint32_t number = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Counts as a number only if the digits fill the whole text, and its bits are then taken
  // unchecked: "325" is 0x0145. "12|CS_RIGHT" or a number beyond 32 bits goes on to the keywords
  // and fails there.
  if (ec == std::errc() && end == text.data() + text.size())
    return number;
  uint32_t bits = 0;
  while (true) {
    const size_t bar = text.find('|');
    // Without a bar, substr(0, npos) takes all that is left. An empty word, as in "CS_RIGHT|",
    // matches no keyword, so the whole text is refused and `unknown` becomes empty.
    const std::string_view word = TrimKeyword(text.substr(0, bar));
    std::optional<uint32_t> value;
    if (kind == StyleKind::kTable) {
      value = Lookup(kTableKeywords, word);
    } else if (kind == StyleKind::kCell) {
      value = Lookup(kCellKeywords, word);
    } else {
      value = Lookup(kCellExKeywords, word);
    }
    if (!value) {
      if (unknown != nullptr)
        *unknown = std::string(word);
      return std::nullopt;
    }
    bits |= *value;
    if (bar == std::string_view::npos)
      return bits;
    text.remove_prefix(bar + 1);
  }
}

bool IsColorKeyword(std::string_view keyword) {
  for (const std::string_view k : kColorKeywords) {
    if (k == keyword)
      return true;
  }
  return false;
}

std::optional<COLORREF> ColorOfKeyword(std::string_view keyword) {
  // The user's colours (NUVO.CFG [DESIGN]) where the system keeps one, else the desktop's.
  if (keyword == "COLOR_TEXT_HEADER" || keyword == "COLOR_TEXT_FOOTER")
    return UserProfile::Color(4);
  if (keyword == "COLOR_BACK_HEADER" || keyword == "COLOR_BACK_FOOTER")
    return UserProfile::Color(9);
  // Total rows' text: the window text unless the screen colours the row.
  if (keyword == "COLOR_TEXT_KI" || keyword == "COLOR_TEXT_GU" || keyword == "COLOR_TEXT_SUM")
    return UserProfile::Color(0);
  if (keyword == "COLOR_BACK_KI")
    return UserProfile::Color(1);
  // No colour of its own is kept for this ground; it follows the one of COLOR_BACK_KI, 6 percent
  // darker.
  if (keyword == "COLOR_BACK_GU")
    return Shade(UserProfile::Color(1), 6);
  if (keyword == "COLOR_TEXT_SINGLE")
    return UserProfile::Color(2);
  if (keyword == "COLOR_BACK_SINGLE")
    return UserProfile::Color(3);
  if (keyword == "COLOR_GRAYTEXT")
    return GetSysColor(COLOR_GRAYTEXT);
  if (keyword == "COLOR_WINDOWTEXT")
    return GetSysColor(COLOR_WINDOWTEXT);
  if (keyword == "COLOR_3DFACE")
    return GetSysColor(COLOR_3DFACE);
  if (keyword == "COLOR_3DSHADOW")
    return GetSysColor(COLOR_3DSHADOW);
  return std::nullopt;
}

}  // namespace ui
