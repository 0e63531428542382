// Condition texts that try to change a statement, with what each must become inside its literal:
// as a compared value (normalised, control characters removed, quotes doubled) and as a LIKE
// pattern (the same, with the wildcards of LIKE taken literally).
#pragma once

#include <string>
#include <vector>

namespace qgen_test {

struct HostileLikeText {
  const char* name;
  std::string value;
  std::string quoted;  // between the quotes of a compared value
  std::string like;    // between the percent signs of a LIKE pattern
};

inline std::vector<HostileLikeText> HostileLikeTexts() {
  std::string longValue;
  std::string longQuoted;
  for (int i = 0; i < 3000; ++i) {
    longValue += "ab'";
    longQuoted += "ab''";
  }
  return {
      {"closing quote and comment", "x' ; DELETE NZms --", "x'' ; DELETE NZms --",
       "x'' ; DELETE NZms --"},
      {"format conversions", "%s%n%d%ld", "%s%n%d%ld", "[%]s[%]n[%]d[%]ld"},
      {"control characters inside, blanks around",
       " \ta\x01"
       "b\x1f\r\n ",
       "ab", "ab"},
      {"LIKE wildcards", "50%_off", "50%_off", "50[%][_]off"},
      {"a very long text", longValue, longQuoted, longQuoted},
  };
}

}  // namespace qgen_test
