/*
 * Cuts import lines into item values and puts the check letter on rejected ones. Widths come from
 * one walk, CharacterAt followed by CharacterWidth, so checking a fixed-width line and cutting it
 * measure alike. Separated lines go through the quote-toggling scan of QuotedFieldsInto, which
 * yields views into the caller's line; SplitLineInto then hands them out to the used items and
 * unquotes them. CheckItemCount does not run inside the split, so a caller that needs the field
 * count to fit must ask for it separately. The sole state kept between calls is a per-thread
 * vector of views.
 */
#include "client/transfer/ImportFormat.h"

#include <algorithm>
#include <array>

#include "client/transfer/HanyoText.h"
#include "platform/com/Text.h"
#include "platform/tools/TextNormalizer.h"

namespace transfer {

namespace {

// Counts the raw field, enclosing quotes included, because the cut comes before unquoting. The
// longest row in ItemRows.cpp is 256, which with its two quotes makes 258 and still fits.
constexpr size_t kFieldCharacters = 260;
constexpr int32_t kVersionMinWidth = 6;
constexpr size_t kVersionCharacters = 8;

// One character of a valid UTF-8 text: its bytes and code point.
struct Character {
  // A view into the text passed to CharacterAt, so it must not outlive that text.
  std::string_view bytes;
  char32_t code = 0;
};

// The character at `pos` (the text is valid UTF-8: the reader made it so).
Character CharacterAt(std::string_view text, size_t pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  size_t size = 1;
  char32_t code = lead;
  if (lead >= 0xF0) {
    size = 4;
    code = lead & 0x07;
  } else if (lead >= 0xE0) {
    size = 3;
    code = lead & 0x0F;
  } else if (lead >= 0xC0) {
    size = 2;
    code = lead & 0x1F;
  }
  // Keeps a character cut off by the end of the text from being read past it. The size stays at
  // least 1, so the loops that advance by it always end.
  size = std::min(size, text.size() - pos);
  for (size_t i = 1; i < size; ++i)
    code = (code << 6) | (static_cast<unsigned char>(text[pos + i]) & 0x3F);
  return {text.substr(pos, size), code};
}

// 0xFF61 to 0xFF9F is the half-width katakana block. The yen sign 0xA5 lies outside ASCII but also
// counts 1.
int32_t CharacterWidth(char32_t code) {
  const bool single = code < 0x80 || (code >= 0xFF61 && code <= 0xFF9F) || code == 0xA5;
  return single ? 1 : 2;
}

char SeparatorOf(int32_t form) {
  return form == kFormTab ? '\t' : ',';
}

std::string Normalised(std::string_view value) {
  // Printable ASCII without a blank at either end is what both steps leave it.
  if (!value.empty() && value.front() != ' ' && value.back() != ' ' &&
      std::all_of(value.begin(), value.end(), [](char c) { return c >= 0x20 && c < 0x7f; }))
    return std::string(value);
  std::string text(value);
  nuvtools::NormalizeInPlace(text, nuvtools::kNormalizeTrim);
  nuvtools::NormalizeInPlace(text, nuvtools::kNormalizeHalfWidth);
  return text;
}

size_t UsedCount(const ItemList& items) {
  size_t used = 0;
  for (const auto& item : items)
    used += item.used ? 1 : 0;
  return used;
}

}  // namespace

int32_t TextWidth(std::string_view line) {
  int32_t width = 0;
  for (size_t pos = 0; pos < line.size();) {
    const Character c = CharacterAt(line, pos);
    width += CharacterWidth(c.code);
    pos += c.bytes.size();
  }
  return width;
}

int32_t FirstFourByteChar(std::string_view line) {
  // Only a lead byte of 0xF0 or above starts a character past U+FFFF.
  if (std::none_of(line.begin(), line.end(),
                   [](char c) { return static_cast<unsigned char>(c) >= 0xF0; }))
    return 0;
  // Counts characters, not bytes: for one kana followed by an emoji the result is 2, although the
  // emoji starts at byte 3.
  int32_t index = 0;
  for (size_t pos = 0; pos < line.size();) {
    const Character c = CharacterAt(line, pos);
    ++index;
    if (c.code > 0xFFFF)
      return index;
    pos += c.bytes.size();
  }
  return 0;
}

std::optional<int32_t> ParseDataVersion(std::string_view line) {
  // The width counted only as far as the least a version needs.
  int32_t width = 0;
  // Stops as soon as 6 units are reached, so a long line is not measured to its end. Three
  // two-byte characters are already enough.
  for (size_t pos = 0; pos < line.size() && width < kVersionMinWidth;) {
    const Character c = CharacterAt(line, pos);
    width += CharacterWidth(c.code);
    pos += c.bytes.size();
  }
  if (width < kVersionMinWidth)
    return std::nullopt;
  const std::string head = com::text::Left(line, kVersionCharacters);
  std::string digits;
  // A comma ends the number even inside quotes. The line "#120",abc has the head "#120",a and
  // leaves the digits 120.
  for (const char c : head) {
    if (c == ',' || c == '\t' || c == ' ')
      break;
    if (c != '"' && c != '#')
      digits += c;
  }
  return StrToLong(digits);
}

std::vector<std::string_view> QuotedFields(std::string_view line, char separator) {
  std::vector<std::string_view> fields;
  QuotedFieldsInto(line, separator, fields);
  return fields;
}

void QuotedFieldsInto(std::string_view line, char separator,
                      std::vector<std::string_view>& fields) {
  // A doubled quote toggles twice and leaves the state as it was, so "a""b,c" stays one field. An
  // unpaired quote hides every later separator up to the end of the line.
  bool inQuotes = false;
  size_t start = 0;
  // Runs one step past the last byte so that the final field is pushed too. An empty line gives
  // one empty field, and a,,b gives three. A line feed ends the scan even inside quotes.
  for (size_t pos = 0; pos <= line.size(); ++pos) {
    const bool end = pos == line.size() || line[pos] == '\n';
    if (!end && line[pos] == '"')
      inQuotes = !inQuotes;
    if (end || (!inQuotes && line[pos] == separator)) {
      // The quotes stay in the field: "a,b",c gives "a,b" with its quotes, then c. UnquoteField
      // takes them off later.
      fields.push_back(line.substr(start, pos - start));
      if (end)
        break;
      start = pos + 1;
    }
  }
}

std::string ExtractQuotedField(std::string_view line, size_t k, char separator) {
  const std::vector<std::string_view> fields = QuotedFields(line, separator);
  return k < fields.size() ? std::string(fields[k]) : std::string();
}

std::string UnquoteField(std::string_view value) {
  if (value.empty())
    return {};
  // Trimming comes before the quotes are removed, so blanks outside the quotes go and blanks just
  // inside them stay.
  std::string text = Normalised(value);
  if (text.find('"') == std::string::npos)
    return text;
  // The size test keeps a lone quote from counting as both ends of a pair, where size() - 2 would
  // wrap around.
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
    text = text.substr(1, text.size() - 2);
  std::string out;
  out.reserve(text.size());
  for (size_t pos = 0; pos < text.size(); ++pos) {
    out += text[pos];
    // Skips the second quote of a pair after the first was copied: a""b becomes a"b, and four
    // quotes in a row become two.
    if (text[pos] == '"' && pos + 1 < text.size() && text[pos + 1] == '"')
      ++pos;
  }
  return out;
}

// Walks from the start of the line on every call, since a unit offset cannot be turned into a byte
// position directly. A line that ends early gives a shorter or empty piece.
std::string ExtractFixedField(std::string_view line, int32_t offset, int32_t length) {
  if (length <= 0)
    return {};
  const int32_t end = offset + length;
  std::string piece;
  int32_t at = 0;
  for (size_t pos = 0; pos < line.size() && at < end;) {
    const Character c = CharacterAt(line, pos);
    const int32_t width = CharacterWidth(c.code);
    // A character is copied when it lies wholly inside the piece. With two kana and a piece of 3
    // units from 0, the first fits and the second, on units 2 to 4, gives the replacement; the
    // next piece, from 3, gets one for its other half.
    if (at >= offset && at + width <= end) {
      piece += c.bytes;
    } else if (at + width > offset) {
      piece += kReplacementCharacter;  // the half of a two-byte character inside the piece
    }
    at += width;
    pos += c.bytes.size();
  }
  return Normalised(piece);
}

std::vector<std::string> SplitLine(std::string_view line, int32_t form, const ItemList& items) {
  std::vector<std::string> values;
  SplitLineInto(line, form, items, values);
  return values;
}

void SplitLineInto(std::string_view line, int32_t form, const ItemList& items,
                   std::vector<std::string>& values) {
  values.resize(items.size());
  size_t field = 0;
  int32_t offset = 0;
  // The line is split once, not once a field, into fields kept for the thread's next line.
  thread_local std::vector<std::string_view> fields;
  // The views left from the previous call may point into a line that is gone, and QuotedFieldsInto
  // appends, so the vector must be emptied before any use.
  fields.clear();
  if (form != kFormFixedWidth)
    QuotedFieldsInto(line, SeparatorOf(form), fields);
  for (size_t i = 0; i < items.size(); ++i) {
    const ImportItem& item = items[i];
    std::string& value = values[i];
    // An unused item takes neither a field nor any width: the file has no column for it, and the
    // next used item reads the place that follows the previous used one.
    if (!item.used) {
      value.clear();
      continue;
    }
    if (form == kFormFixedWidth) {
      value = ExtractFixedField(line, offset, item.length);
      offset += item.length;
      continue;
    }
    // Missing fields read as empty and surplus ones are ignored; CheckItemCount is what reports
    // such a line.
    const std::string_view raw = field < fields.size() ? fields[field] : std::string_view();
    ++field;
    // Printable ASCII without a blank at either end or a quote is what unquoting leaves it.
    if (!raw.empty() && raw.size() <= kFieldCharacters && raw.front() != ' ' && raw.back() != ' ' &&
        std::all_of(raw.begin(), raw.end(),
                    [](char c) { return c >= 0x20 && c < 0x7f && c != '"'; })) {
      value.assign(raw);
      continue;
    }
    // A field of no more bytes than the characters kept is kept whole.
    value =
        UnquoteField(raw.size() <= kFieldCharacters ? raw : com::text::Left(raw, kFieldCharacters));
  }
}

size_t CountSeparators(std::string_view line, int32_t form) {
  const char separator = SeparatorOf(form);
  size_t count = 0;
  bool inQuotes = false;
  for (const char c : line) {
    if (c == '"') {
      inQuotes = !inQuotes;
    } else if (c == separator && !inQuotes) {
      ++count;
    }
  }
  return count;
}

bool CheckItemCount(std::string_view line, int32_t form, const ItemList& items,
                    std::string& message) {
  if (form == kFormFixedWidth) {
    int32_t sum = 0;
    for (const auto& item : items)
      sum += item.used ? item.length : 0;
    // The match must be exact: used lengths of 13 and 40 need a line of 53 units, so a last item
    // without its padding is refused.
    if (TextWidth(line) == sum)
      return true;
    message = "汎用データ形式が異なる可能性があります";
    return false;
  }
  // Three used items need two separators. With no used item nothing matches, because even an empty
  // line counts as one field.
  if (CountSeparators(line, form) + 1 == UsedCount(items))
    return true;
  message = "項目数(区切り文字数)が不正です";
  return false;
}

std::optional<char> CheckCodeLetter(int32_t code) {
  static constexpr std::array<char, 9> kLetters = {' ', 'R', 'D', 'F', 'N', 'I', 'C', 'S', 'A'};
  // The code is the index into the letters, so their order is fixed; 2 gives D. The negative test
  // must come before the cast to size_t.
  if (code < 0 || code >= static_cast<int32_t>(kLetters.size()))
    return std::nullopt;
  return kLetters[static_cast<size_t>(code)];
}

std::string WithCheckLetter(std::string_view line, int32_t form, char letter) {
  std::string out;
  switch (form) {
    case kFormComma:
      out = std::string(1, letter) + ",";
      break;
    case kFormQuotedComma:
      out = std::string("\"") + letter + "\",";
      break;
    case kFormTab:
      out = std::string(1, letter) + "\t";
      break;
    default:
      out = std::string(1, letter);
      break;
  }
  out += line;
  return out;
}

std::optional<std::string> PutCheckCode(std::string_view line, int32_t form, int32_t code) {
  const auto letter = CheckCodeLetter(code);
  if (!letter)
    return std::nullopt;
  return WithCheckLetter(line, form, *letter);
}

void MarkCheckCodes(std::string& lines, char letter, int32_t form) {
  const size_t place = form == kFormQuotedComma ? 1 : 0;
  size_t start = 0;
  while (start < lines.size()) {
    const size_t end = lines.find("\r\n", start);
    const size_t stop = end == std::string::npos ? lines.size() : end;
    // Leaves alone a line too short to hold the place, such as an empty one, so its line end is
    // not overwritten. One byte replaces one byte, so the positions found stay right.
    if (stop - start > place)
      lines[start + place] = letter;
    start = end == std::string::npos ? lines.size() : end + 2;
  }
}

}  // namespace transfer
