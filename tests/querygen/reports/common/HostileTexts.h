// Condition texts that try to change a statement, for the hostile-value table of every query
// class that puts a condition text into its statement.
//   HostileTexts       each text with the literal it must become between the quotes of a compared
//                      value (trimmed, control characters dropped, quotes doubled), or nullopt
//                      when the call must fail with E_INVALIDARG and keep the stored text.
//   HostileLikeTexts   each text as a compared value and as a LIKE pattern (the same, with the
//                      wildcards of LIKE taken literally).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qgen_test {

struct HostileText {
  const char* name;
  std::string value;
  std::optional<std::string> literal;
};

inline std::vector<HostileText> HostileTexts() {
  std::string longText;
  std::string longLiteral;
  for (int i = 0; i < 20000; ++i) {
    longText += "ab'%s--;";
    longLiteral += "ab''%s--;";
  }
  return {
      {"quote inside", "O'Neil", "O''Neil"},
      {"quote closing the literal", "A' OR '1'='1", "A'' OR ''1''=''1"},
      {"closing the literal first", "' OR '1'='1", "'' OR ''1''=''1"},
      {"statement after the literal", "x'; DROP TABLE NDfh; --", "x''; DROP TABLE NDfh; --"},
      {"table slot and format conversions", "%s%s%n%d%ld%%", "%s%s%n%d%ld%%"},
      {"comment markers", "/* -- */", "/* -- */"},
      {"control characters", "\r\n'\tOR\x01 1=1\n", "''OR 1=1"},
      {"Japanese with a quote", "東京'ビル", "東京''ビル"},
      {"very long text is never cut", longText, longLiteral},
      {"invalid UTF-8", "\xFF' OR 1=1", std::nullopt},
  };
}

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
