// Pieces the golden texts of the report query classes share: the dated master join as the
// builders write it, and the hostile condition texts that must stay literals.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qgen_test {

// "<keyword> <table> <alias> ON  ( <alias>.<key> = <on> ) AND ( <alias>.<table>StartDate <= <date>
// AND <date> < <alias>.<table>EndDate ) ": the master row valid at the reference date.
inline std::string DatedJoin(std::string_view keyword, std::string_view table,
                             std::string_view alias, std::string_view key, std::string_view on,
                             std::string_view date) {
  const std::string a(alias);
  const std::string t(table);
  const std::string d(date);
  return std::string(keyword) + " " + t + " " + a + " ON  ( " + a + "." + std::string(key) + " = " +
         std::string(on) + " ) AND ( " + a + "." + t + "StartDate <= " + d + " AND " + d + " < " +
         a + "." + t + "EndDate ) ";
}

inline std::string InnerJoin(std::string_view table, std::string_view alias, std::string_view on,
                             std::string_view date) {
  return DatedJoin("INNER JOIN", table, alias, std::string(table) + "OldID", on, date);
}

inline std::string LeftJoin(std::string_view table, std::string_view alias, std::string_view on,
                            std::string_view date) {
  return DatedJoin("LEFT OUTER JOIN", table, alias, std::string(table) + "OldID", on, date);
}

// A condition text from a report program and how the statement holds it between its quotes
// (trimmed, control characters dropped, quotes doubled); nullopt when the text is refused.
struct HostileText {
  const char* name;
  std::string value;
  std::optional<std::string> literal;
};

inline std::vector<HostileText> HostileTexts() {
  std::string longText;
  std::string longLiteral;
  for (int i = 0; i < 5000; ++i) {
    longText += "ab'%s--;";
    longLiteral += "ab''%s--;";
  }
  return {
      {"quote closing the literal", "A' OR '1'='1", "A'' OR ''1''=''1"},
      {"statement after the literal", "x'; DROP TABLE NDfh; --", "x''; DROP TABLE NDfh; --"},
      {"table slot and format conversions", "%s%s%n%d%ld%%", "%s%s%n%d%ld%%"},
      {"comment markers", "/* -- */", "/* -- */"},
      {"control characters", "\r\n'\tOR\x01 1=1\n", "''OR 1=1"},
      {"Japanese with a quote", "東京'ビル", "東京''ビル"},
      {"very long text is never cut", longText, longLiteral},
      {"invalid UTF-8", "\xFF' OR 1=1", std::nullopt},
  };
}

}  // namespace qgen_test
