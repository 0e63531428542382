/*
 * Turns a yyyymmdd number into the field's text and a typed text back into a number.
 * ParseDateInput narrows full-width characters, takes off a leading era, splits the rest at its
 * separators and chooses the form by the number of parts and digits. Each non-empty text it
 * accepts goes through Checked last. Nothing is kept between calls, but today's date steps in when
 * the reference is no calendar day.
 */
#include "platform/ui/controls/DateInput.h"

#include <charconv>
#include <cstdio>
#include <vector>

#include "platform/tools/DateText.h"
#include "platform/tools/Dates.h"

namespace ui {
namespace {

std::optional<int32_t> Digits(std::string_view s) {
  // Eight digits at most keep the value within int32_t.
  if (s.empty() || s.size() > 8)
    return std::nullopt;
  int32_t value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // from_chars stops at the first character that is no digit, so without the end test "4x" would
  // read as 4.
  if (ec != std::errc() || end != s.data() + s.size())
    return std::nullopt;
  return value;
}

std::optional<int32_t> Checked(int32_t y, int32_t m, int32_t d) {
  const int32_t date = y * 10000 + m * 100 + d;
  // Month and day are also tested on their own because the joined number carries: month 4 with day
  // 131 would end in 0531, a real day.
  if (y < 1 || m < 1 || m > 12 || d < 1 || d > 31 || !nuvtools::IsValidDate(date))
    return std::nullopt;
  return date;
}

// Full-width digits and separators typed through the input method count as their ASCII forms.
std::string Narrow(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // U+FF10..FF19 digits, U+FF0F slash, U+FF0D minus, U+FF0E full stop: EF BC 90..99, 8F, 8D, 8E.
    if (c == 0xEF && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xBC) {
      const auto t = static_cast<unsigned char>(text[i + 2]);
      if (t >= 0x90 && t <= 0x99) {
        out += static_cast<char>('0' + (t - 0x90));
        // With the loop's own step this passes all three bytes of the character.
        i += 2;
        continue;
      }
      if (t == 0x8F || t == 0x8D || t == 0x8E) {
        out += t == 0x8F ? '/' : (t == 0x8D ? '-' : '.');
        i += 2;
        continue;
      }
    }
    // Spaces are dropped wherever they stand, so a text of blanks counts as empty.
    if (text[i] != ' ')
      out += text[i];
  }
  return out;
}

}  // namespace

std::string FormatDateField(int32_t yyyymmdd, bool era) {
  if (!nuvtools::IsValidDate(yyyymmdd))
    return {};
  if (const auto inEra = nuvtools::EraOf(yyyymmdd); era && inEra) {
    char year[8];
    std::snprintf(year, sizeof year, "%02d", static_cast<int>(inEra->year % 100));
    return std::string(inEra->era->name) + year + nuvtools::FormatDate("/%m/%d", yyyymmdd);
  }
  return nuvtools::FormatDate("%Y/%m/%d", yyyymmdd);
}

std::optional<int32_t> ParseDateInput(std::string_view input, bool era, int32_t reference) {
  std::string text = Narrow(input);
  // 0 clears the date, while nullopt refuses the text.
  if (text.empty())
    return 0;
  if (reference == 0 || !nuvtools::IsValidDate(reference))
    reference = nuvtools::Today();
  const nuvtools::Era* givenEra = nullptr;
  if (era) {
    // An era name or letter in front.
    size_t n = 0;
    // The prefix runs to the first digit, so an era name of several bytes is taken whole.
    while (n < text.size() && !(text[n] >= '0' && text[n] <= '9'))
      ++n;
    if (n > 0) {
      givenEra = nuvtools::FindEra(text.substr(0, n));
      if (givenEra == nullptr)
        return std::nullopt;
      text.erase(0, n);
    }
  } else if (!text.empty() && !(text[0] >= '0' && text[0] <= '9')) {
    return std::nullopt;
  }
  std::vector<std::string_view> parts;
  std::string_view rest = text;
  while (true) {
    const size_t sep = rest.find_first_of("/-.");
    parts.push_back(rest.substr(0, sep));
    if (sep == std::string_view::npos)
      break;
    rest.remove_prefix(sep + 1);
  }
  const auto eraOfReference = nuvtools::EraOf(reference);
  // Goes by the digits typed, not the value: in the Western form "24" is 2024 but "0024" is the
  // year 24.
  const auto yearOf = [&](int32_t y, size_t digits) -> int32_t {
    if (givenEra != nullptr)
      return nuvtools::WesternYear(*givenEra, y);
    if (era && digits <= 2 && eraOfReference)
      return nuvtools::WesternYear(*eraOfReference->era, y);
    return digits <= 2 ? 2000 + y : y;
  };
  if (parts.size() == 3) {
    const auto y = Digits(parts[0]);
    const auto m = Digits(parts[1]);
    const auto d = Digits(parts[2]);
    if (!y || !m || !d || parts[1].size() > 2 || parts[2].size() > 2)
      return std::nullopt;
    return Checked(yearOf(*y, parts[0].size()), *m, *d);
  }
  if (parts.size() == 2) {
    // After an era, two parts would leave no year for it.
    if (givenEra != nullptr)
      return std::nullopt;
    const auto m = Digits(parts[0]);
    const auto d = Digits(parts[1]);
    if (!m || !d || parts[0].size() > 2 || parts[1].size() > 2)
      return std::nullopt;
    return Checked(reference / 10000, *m, *d);
  }
  const std::string_view all = parts[0];
  const auto number = Digits(all);
  if (!number)
    return std::nullopt;
  if (all.size() == 8 && givenEra == nullptr)
    return Checked(*number / 10000, *number / 100 % 100, *number % 100);
  // "060401" and "60401" both give 6, 4, 1; the 2 marks the year as a short one.
  if (all.size() == 6 || (all.size() == 5 && era))
    return Checked(yearOf(*number / 10000, 2), *number / 100 % 100, *number % 100);
  if (all.size() == 4 && givenEra == nullptr)
    return Checked(reference / 10000, *number / 100, *number % 100);
  return std::nullopt;
}

}  // namespace ui
