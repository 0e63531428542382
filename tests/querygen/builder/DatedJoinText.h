// The dated join of a history master as the texts write it, built here from the master's own
// column names so that a golden text does not borrow the builder's:
//   "<keyword> T A ON  ( A.key = on ) AND ( A.TStartDate <= D AND D < A.TEndDate ) "
// The key is the master's OldID column; the staff member's department entry (SEEntry) is found
// by the member's OldID. An empty alias writes the columns bare.
#pragma once

#include <string>
#include <string_view>

namespace qgen_test {

inline std::string DatedJoin(std::string_view keyword, std::string_view table,
                             std::string_view alias, std::string_view on, std::string_view date) {
  const std::string t(table);
  const std::string d(date);
  const std::string key = t == "SEEntry" ? "SEEntryEmployeeOldID" : t + "OldID";
  const std::string a = alias.empty() ? "" : std::string(alias) + ".";
  return std::string(keyword) + " " + t + " " + std::string(alias) + " ON  ( " + a + key + " = " +
         std::string(on) + " ) AND ( " + a + t + "StartDate <= " + d + " AND " + d + " < " + a + t +
         "EndDate ) ";
}

inline std::string InnerJoin(std::string_view table, std::string_view alias, std::string_view on,
                             std::string_view date) {
  return DatedJoin("INNER JOIN", table, alias, on, date);
}

inline std::string LeftJoin(std::string_view table, std::string_view alias, std::string_view on,
                            std::string_view date) {
  return DatedJoin("LEFT OUTER JOIN", table, alias, on, date);
}

}  // namespace qgen_test
