// The tools library's date texts: the Japanese eras and the date formatter the screens show
// dates with (ordinal 27 of the tools library).
//
// Eras and their first days: 明治 (M) 1868/09/08, 大正 (T) 1912/07/30, 昭和 (S) 1926/12/25,
// 平成 (H) 1989/01/08, 令和 (R) 2019/05/01. A date before Meiji has no era.
//
// Patterns: %Y the year (four digits), %y its last two digits, %M the month, %D the day, %m and
// %d the same with two digits, %N the era's name, %e the era's letter, %n the year in the era,
// %% a percent sign; a width after the percent sign and a zero ("%02M") fills a number with
// zeros to it, a width alone ("%2M") with blanks; everything else is copied. A date that is no
// calendar day formats as "".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nuvtools {

struct Era {
  std::string_view name;  // "令和"
  char letter;            // 'R'
  int32_t firstDay;       // yyyymmdd
};

// The era `yyyymmdd` falls in and the year within it; nullopt before Meiji or for no date.
struct EraYear {
  const Era* era;
  int32_t year;
};
std::optional<EraYear> EraOf(int32_t yyyymmdd);

// The era named by its name ("令和") or letter ("R", "r"); null for none.
const Era* FindEra(std::string_view nameOrLetter);
// The Western year of year `eraYear` of `era`.
int32_t WesternYear(const Era& era, int32_t eraYear);

std::string FormatDate(std::string_view pattern, int32_t yyyymmdd);

}  // namespace nuvtools
