// The dated master joins of the monthly totals and budget texts, written the way the reports
// show them and not through the builders.
#pragma once

#include <string>

#include "tests/querygen/builder/DatedJoinText.h"

namespace qgen_test {

// The joins of a report key (a QueryKeyKind code) from a monthly-total or budget row: `on` holds
// the row's master, `partyOn` the party of keys 17 and 18 (the billing party on that basis).
inline std::string KeyJoins(int key, const std::string& on, const std::string& partyOn,
                            const std::string& date) {
  auto nems = [&](const std::string& alias, const std::string& hang) {
    return InnerJoin("NEms", alias, hang, date);
  };
  auto party = [&](const std::string& table, const std::string& alias, char letter) {
    std::string text = InnerJoin(table, alias, partyOn, date);
    for (int i = 1; i <= 3; ++i) {
      const std::string n = std::to_string(i);
      text += nems(std::string("NEMS_BASE_") + letter + n,
                   alias + "." + table + "NEms" + letter + n + "OldID");
    }
    text += InnerJoin("Employee", "EMPLOYEE_BASE", alias + "." + table + "EmployeeOldID", date);
    text += InnerJoin("SEEntry", "SEENTRY_BASE", alias + "." + table + "EmployeeOldID", date);
    text += InnerJoin("Soshiki", "SOSHIKI_BASE", "SEENTRY_BASE.SEEntrySoshikiOldID", date);
    return text;
  };
  static const char* const kClassAliases[] = {"NEMS_BASE_T1", "NEMS_BASE_T2", "NEMS_BASE_T3",
                                              "NEMS_BASE_R1", "NEMS_BASE_R2", "NEMS_BASE_R3",
                                              "NEMS_BASE_S1", "NEMS_BASE_S2", "NEMS_BASE_S3"};
  switch (key) {
    case 0:
    case 3:
      return InnerJoin("Soshiki", "SOSHIKI_BASE", on, date);
    case 1:
    case 4:
      return InnerJoin("Employee", "EMPLOYEE_BASE", on, date);
    case 17:
      return party("NTmsm", "NTMSM_BASE", 'T');
    case 18:
      return party("NRmsm", "NRMSM_BASE", 'R');
    case 20: {
      std::string text = InnerJoin("NSmsm", "NSMSM_BASE", on, date);
      for (int i = 1; i <= 3; ++i) {
        const std::string n = std::to_string(i);
        text += nems("NEMS_BASE_S" + n, "NSMSM_BASE.NSmsmNEmsS" + n + "OldID");
      }
      return text;
    }
    default:
      if (key >= 5 && key <= 13)
        return nems(kClassAliases[key - 5], on);
      return "";
  }
}

}  // namespace qgen_test
