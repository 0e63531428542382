// The name column's texts of a detail list row, shared by the grid and the copy text so that
// both show the same names.
#include <array>

#include "client/detaillist/CompDataCache.h"
#include "client/detaillist/NDfDetailRow.h"
#include "platform/com/Text.h"
#include "platform/tools/DateText.h"
#include "platform/tools/TextNormalizer.h"

namespace j6390 {
namespace {

constexpr std::string_view kOpenMark = "◇";
constexpr std::string_view kKeyMark = "◆";
constexpr std::string_view kTotalMark = "■";

// The bytes one character takes in CP932; a character CP932 cannot hold counts as full width.
size_t CharacterWidth(std::string_view character) {
  try {
    return com::text::Cp932Length(character);
  } catch (const std::exception&) {
    return character.size() == 1 ? 1 : 2;
  }
}

size_t ByteWidth(std::string_view text) {
  size_t width = 0;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    width += CharacterWidth(text.substr(i, length));
    i += length;
  }
  return width;
}

// `code` followed by blanks until it has `length` characters (UTF-16 units).
std::string Padded(const std::string& code, size_t length) {
  const size_t units = com::text::Utf16Length(code);
  return units >= length ? code : code + std::string(length - units, ' ');
}

std::string Normalised(std::string text) {
  nuvtools::NormalizeInPlace(text, 1);
  return text;
}

std::string Bracketed(const std::string& code, const std::string& name) {
  return "(" + code + ")" + name;
}

}  // namespace

std::string CNDfDetailRow::CutToWidth(std::string_view text, size_t width) {
  // The result never passes 60 characters, the most the name cells take.
  constexpr size_t kMaxUnits = 60;
  std::string result;
  size_t used = 0;
  size_t units = 0;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    const std::string_view character = text.substr(i, length);
    const size_t w = CharacterWidth(character);
    const size_t u = length == 4 ? 2 : 1;
    if (used + w > width || units + u > kMaxUnits)
      break;
    result.append(character);
    used += w;
    units += u;
    i += length;
  }
  return result;
}

std::string CNDfDetailRow::LongNameForm(const std::string& paddedCode,
                                        const std::string& firstName) const {
  if (ByteWidth(longName2) == 0)
    return Bracketed(paddedCode, firstName);
  std::string first = CutToWidth(longName1Stored, 30);
  const std::string second = CutToWidth(longName2, 10);
  // A full-width character that would cross byte 30 leaves it one byte short: a blank keeps
  // the second name in its column.
  if (ByteWidth(first) == 29)
    first += ' ';
  return Bracketed(paddedCode, first + " " + second);
}

std::string CNDfDetailRow::GetCodeNameText(int32_t, int16_t betumeisaiType) const {
  if (code.empty())
    return name;
  const std::string padded = Padded(code, 13);
  if (betumeisaiType == 20)
    return LongNameForm(padded, Normalised(longName1Stored));
  return Bracketed(padded, longName1);
}

std::string CNDfDetailRow::GetLabelText(int32_t type, int16_t gotoType,
                                        int16_t betumeisaiType) const {
  std::string prefix;
  if (type == 1)
    prefix = gotoType == 15 ? kKeyMark : kOpenMark;
  else if (type == 2)
    prefix = kTotalMark;

  if (type == 1 && gotoType == 14) {
    // Padded to a width of 20 bytes; the row's own code stays as it was read.
    std::string padded = code;
    for (size_t added = 0; ByteWidth(padded) < 20 && added < 20; ++added)
      padded += ' ';
    return std::string(kOpenMark) + "(" + padded + ")";
  }
  const bool codeKeyed = gotoType == 44 || gotoType == 45 || gotoType == 46;
  if (code.empty() && !codeKeyed)
    return prefix + name;

  if (type == 1 && (gotoType == 19 || gotoType == 22 || gotoType == 23)) {
    CCompDataCache* cache = CCompDataCache::GetInstance();
    if (cache == nullptr)
      return prefix;
    int32_t date = 0;
    for (char c : code) {
      if (c < '0' || c > '9' || date > 9999999)
        break;
      date = date * 10 + (c - '0');
    }
    const std::string_view pattern = cache->GetDateStyle() != 0 ? "%n/%2M/%2D" : "%02y/%2M/%2D";
    return prefix + nuvtools::FormatDate(pattern, date);
  }

  if (rowType == 2) {
    const std::string padded = Padded(code, 13);
    if (betumeisaiType == 17 || betumeisaiType == 18 || betumeisaiType == 28)
      return prefix + LongNameForm(padded, longName1Stored);
    return prefix + Bracketed(padded, longName1);
  }

  switch (gotoType) {
    case 0:
    case 3:
      return prefix + Bracketed(Padded(code, 6), CutToWidth(longName1, 41));
    case 1:
    case 4:
      return prefix + Bracketed(Padded(code, 13), CutToWidth(longName1, 41));
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 15:
      return prefix + Bracketed(Padded(code, 4), longName1);
    case 17:
    case 18:
    case 28:
      return prefix + LongNameForm(Padded(code, 13), longName1Stored);
    case 44:
    case 45:
    case 46:
      return prefix + Bracketed(Padded(code, 16), longName1);
    default:
      return prefix + Bracketed(Padded(code, 13), longName1);
  }
}

}  // namespace j6390
