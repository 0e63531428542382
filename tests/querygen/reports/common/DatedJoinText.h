// The dated join of a history master as the texts write it, built here from the master's own
// column names so that a golden text does not borrow the builder's: "<keyword>T A ON  ( A.T…OldID
// = H.column ) AND ( A.T…StartDate <= D AND D < A.T…EndDate ) ". An empty alias writes the
// columns bare.
#pragma once

#include <string>
#include <string_view>

#include "tests/querygen/builder/GoldenText.h"

namespace qgen_test {

inline std::string DatedJoin(std::string_view keyword, const std::string& table,
                             const std::string& alias, const std::string& hangAlias,
                             const std::string& hangColumn, const std::string& date) {
  // The staff member's department entry is found by the member's OldID.
  const std::string oldId = table == "SEEntry" ? "SEEntryEmployeeOldID" : table + "OldID";
  const std::string a = alias.empty() ? "" : alias + ".";
  return std::string(keyword) +
         Fill("%s %s ON  ( %s%s = %s%s ) AND ( %s%s <= %ld AND %ld < %s%s ) ",
              {table, alias, a, oldId, hangAlias + ".", hangColumn, a, table + "StartDate", date,
               date, a, table + "EndDate"});
}

inline std::string InnerJoin(const std::string& table, const std::string& alias,
                             const std::string& hangAlias, const std::string& hangColumn,
                             const std::string& date) {
  return DatedJoin("INNER JOIN ", table, alias, hangAlias, hangColumn, date);
}

}  // namespace qgen_test
