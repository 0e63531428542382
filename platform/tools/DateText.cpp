/*
 * Converts between calendar dates and Japanese era years by searching one table of first days, and
 * expands date patterns with the result. FormatDate checks the date first, then scans the pattern
 * once from left to right.
 */
#include "platform/tools/DateText.h"

#include <algorithm>
#include <cstdio>

#include "platform/tools/Dates.h"

namespace nuvtools {
namespace {

// Must stay in ascending order of first day, because EraOf searches from the end. The functions
// hand out pointers into this table.
constexpr Era kEras[] = {
    {"明治", 'M', 18680908}, {"大正", 'T', 19120730}, {"昭和", 'S', 19261225},
    {"平成", 'H', 19890108}, {"令和", 'R', 20190501},
};

std::string Number(int32_t value, int width, bool blanks = false) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, blanks ? "%*d" : "%0*d", width, static_cast<int>(value));
  return buffer;
}

}  // namespace

std::optional<EraYear> EraOf(int32_t yyyymmdd) {
  if (!IsValidDate(yyyymmdd))
    return std::nullopt;
  // The newest era that has begun wins. The era year counts calendar years from 1: 20190430 is
  // year 31 of 平成 (2019 - 1989 + 1), and the next day is year 1 of 令和.
  for (auto it = std::rbegin(kEras); it != std::rend(kEras); ++it) {
    if (yyyymmdd >= it->firstDay)
      return EraYear{&*it, yyyymmdd / 10000 - it->firstDay / 10000 + 1};
  }
  return std::nullopt;
}

const Era* FindEra(std::string_view nameOrLetter) {
  for (const Era& era : kEras) {
    if (era.name == nameOrLetter)
      return &era;
    if (nameOrLetter.size() == 1 &&
        (nameOrLetter[0] == era.letter || nameOrLetter[0] == era.letter + ('a' - 'A')))
      return &era;
  }
  return nullptr;
}

// Works from the first year alone, so year 31 of 平成 and year 1 of 令和 both give 2019.
int32_t WesternYear(const Era& era, int32_t eraYear) {
  return era.firstDay / 10000 + eraYear - 1;
}

std::string FormatDate(std::string_view pattern, int32_t yyyymmdd) {
  if (!IsValidDate(yyyymmdd))
    return {};
  const int32_t y = yyyymmdd / 10000;
  const int32_t m = yyyymmdd / 100 % 100;
  const int32_t d = yyyymmdd % 100;
  const std::optional<EraYear> era = EraOf(yyyymmdd);
  std::string out;
  for (size_t i = 0; i < pattern.size(); ++i) {
    // A percent sign that ends the pattern is copied as it is.
    if (pattern[i] != '%' || i + 1 == pattern.size()) {
      out += pattern[i];
      continue;
    }
    // "%02M": a field filled with zeros to the width given; "%2M" with blanks.
    int width = 0;
    bool blanks = false;
    // The length tests make sure a letter follows the width. For "%02M", `i` moves on 2 to the
    // digit, and the switch's own step reaches the M.
    if (pattern[i + 1] == '0' && i + 3 < pattern.size() && pattern[i + 2] >= '1' &&
        pattern[i + 2] <= '9') {
      width = pattern[i + 2] - '0';
      i += 2;
    } else if (pattern[i + 1] >= '1' && pattern[i + 1] <= '9' && i + 2 < pattern.size()) {
      width = pattern[i + 1] - '0';
      blanks = true;
      i += 1;
    }
    switch (pattern[++i]) {
      case 'Y':
        // The year takes at least four places whatever width is given: year 987 prints as 0987.
        out += Number(y, std::max(width, 4), blanks);
        break;
      case 'y':
        out += Number(y % 100, 2);
        break;
      case 'M':
        out += Number(m, width, blanks);
        break;
      case 'm':
        out += Number(m, 2);
        break;
      case 'D':
        out += Number(d, width, blanks);
        break;
      case 'd':
        out += Number(d, 2);
        break;
      case 'N':
        if (era)
          out += era->era->name;
        break;
      case 'e':
        if (era)
          out += era->era->letter;
        break;
      case 'n':
        // Before the first era, %N and %e add nothing, while %n falls back to the Western year.
        out += Number(era ? era->year : y, width, blanks);
        break;
      case '%':
        out += '%';
        break;
      default:
        out += '%';
        out += pattern[i];
        break;
    }
  }
  return out;
}

}  // namespace nuvtools
