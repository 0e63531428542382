// Condition texts that try to change a statement, with the literal each must become, for the
// hostile-value table of every query class that quotes a condition text.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qgen_test {

// A condition text that tries to change the statement, and the literal it must become inside
// the quotes (its quotes doubled, normalised); nullopt when the call must fail with E_INVALIDARG.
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
      {"closing the literal", "' OR '1'='1", "'' OR ''1''=''1"},
      {"statement after the literal", "x'; DELETE FROM NMon; --", "x''; DELETE FROM NMon; --"},
      {"format conversions", "%s%s%n%d%ld%%", "%s%s%n%d%ld%%"},
      {"line ends and tabs", "\r\n'\tOR 1=1\n", "''OR 1=1"},
      {"Japanese with a quote", "東京'ビル", "東京''ビル"},
      {"very long text is never cut", longText, longLiteral},
      {"invalid UTF-8", "\xFF' OR 1=1", std::nullopt},
  };
}

}  // namespace qgen_test
