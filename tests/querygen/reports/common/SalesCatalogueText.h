// The entries of the sales-slip join catalogue that the billing and daily list texts use, as the
// catalogue writes them for the reference date D (each master valid at D). Entries 0, 18, 36 and
// 37 hang on the slip's own columns; the others on the party or its staff member.
#pragma once

#include <string>

#include "tests/querygen/builder/GoldenText.h"

namespace qgen_test {

// Returns one join clause of a sales-slip statement as literal SQL, with the date text d put into
// both date comparisons. Validity is half-open: with d = "20240520", a master row starting
// 20240401 and ending 20240520 no longer matches, while one starting 20240520 does. Clauses build
// on each other's aliases, so a caller must place 0 before 6, 7 and 9, and 7 before 8; likewise 18
// before 24, 25 and 27, and 25 before 26. Each text ends in one blank so that clauses can be
// appended directly, and the double blank after ON belongs to the text.
inline std::string SalesEntry(int entry, const std::string& d) {
  switch (entry) {
    // The column name fills the first slot, so it must stay ahead of the two dates in the list.
    case 0:
      return Fill(
          "INNER JOIN NTmsm HEAD_NTMSM_TCD ON  ( HEAD_NTMSM_TCD.NTmsmOldID = HEAD.%s ) AND ( "
          "HEAD_NTMSM_TCD.NTmsmStartDate <= %s AND %s < HEAD_NTMSM_TCD.NTmsmEndDate ) ",
          {"NDfhLink1OldID", d, d});
    case 6:
      return Fill(
          "LEFT OUTER JOIN Employee HEAD_NTMSM_EMPLOYEE_STAN ON  ( "
          "HEAD_NTMSM_EMPLOYEE_STAN.EmployeeOldID = HEAD_NTMSM_TCD.NTmsmEmployeeOldID ) AND ( "
          "HEAD_NTMSM_EMPLOYEE_STAN.EmployeeStartDate <= %s AND %s < "
          "HEAD_NTMSM_EMPLOYEE_STAN.EmployeeEndDate ) ",
          {d, d});
    // Matches on the employee's key, not on SEEntry's own OldID, and takes it from the party row,
    // so it does not need entry 6.
    case 7:
      return Fill(
          "LEFT OUTER JOIN SEEntry HEAD_NTMSM_SEENTRY_SBMN ON  ( "
          "HEAD_NTMSM_SEENTRY_SBMN.SEEntryEmployeeOldID = HEAD_NTMSM_TCD.NTmsmEmployeeOldID ) AND "
          "( HEAD_NTMSM_SEENTRY_SBMN.SEEntryStartDate <= %s AND %s < "
          "HEAD_NTMSM_SEENTRY_SBMN.SEEntryEndDate ) ",
          {d, d});
    // As an inner join on a column of entry 7's outer join, it drops rows for which entry 7 found
    // no match.
    case 8:
      return Fill(
          "INNER JOIN Soshiki HEAD_NTMSM_SEENTRY_SOSHIKI_SBMN ON  ( "
          "HEAD_NTMSM_SEENTRY_SOSHIKI_SBMN.SoshikiOldID = "
          "HEAD_NTMSM_SEENTRY_SBMN.SEEntrySoshikiOldID ) AND ( "
          "HEAD_NTMSM_SEENTRY_SOSHIKI_SBMN.SoshikiStartDate <= %s AND %s < "
          "HEAD_NTMSM_SEENTRY_SOSHIKI_SBMN.SoshikiEndDate ) ",
          {d, d});
    // Joins NTmsm a second time, so it needs its own alias and its own date test.
    case 9:
      return Fill(
          "INNER JOIN NTmsm HEAD_NTMSM_NTMSM_OCD ON  ( HEAD_NTMSM_NTMSM_OCD.NTmsmOldID = "
          "HEAD_NTMSM_TCD.NTmsmOcdOldID ) AND ( HEAD_NTMSM_NTMSM_OCD.NTmsmStartDate <= %s AND %s < "
          "HEAD_NTMSM_NTMSM_OCD.NTmsmEndDate ) ",
          {d, d});
    // Uses the same slip column as entry 0 but looks it up in NRmsm.
    case 18:
      return Fill(
          "INNER JOIN NRmsm HEAD_NRMSM_RCD ON  ( HEAD_NRMSM_RCD.NRmsmOldID = HEAD.%s ) AND ( "
          "HEAD_NRMSM_RCD.NRmsmStartDate <= %s AND %s < HEAD_NRMSM_RCD.NRmsmEndDate ) ",
          {"NDfhLink1OldID", d, d});
    case 24:
      return Fill(
          "LEFT OUTER JOIN Employee HEAD_NRMSM_EMPLOYEE_STAN ON  ( "
          "HEAD_NRMSM_EMPLOYEE_STAN.EmployeeOldID = HEAD_NRMSM_RCD.NRmsmEmployeeOldID ) AND ( "
          "HEAD_NRMSM_EMPLOYEE_STAN.EmployeeStartDate <= %s AND %s < "
          "HEAD_NRMSM_EMPLOYEE_STAN.EmployeeEndDate ) ",
          {d, d});
    case 25:
      return Fill(
          "LEFT OUTER JOIN SEEntry HEAD_NRMSM_SEENTRY_SBMN ON  ( "
          "HEAD_NRMSM_SEENTRY_SBMN.SEEntryEmployeeOldID = HEAD_NRMSM_RCD.NRmsmEmployeeOldID ) AND "
          "( HEAD_NRMSM_SEENTRY_SBMN.SEEntryStartDate <= %s AND %s < "
          "HEAD_NRMSM_SEENTRY_SBMN.SEEntryEndDate ) ",
          {d, d});
    // Reads its key from entry 25, with the same effect on unmatched rows as entry 8.
    case 26:
      return Fill(
          "INNER JOIN Soshiki HEAD_NRMSM_SEENTRY_SOSHIKI_SBMN ON  ( "
          "HEAD_NRMSM_SEENTRY_SOSHIKI_SBMN.SoshikiOldID = "
          "HEAD_NRMSM_SEENTRY_SBMN.SEEntrySoshikiOldID ) AND ( "
          "HEAD_NRMSM_SEENTRY_SOSHIKI_SBMN.SoshikiStartDate <= %s AND %s < "
          "HEAD_NRMSM_SEENTRY_SOSHIKI_SBMN.SoshikiEndDate ) ",
          {d, d});
    case 27:
      return Fill(
          "INNER JOIN NRmsm HEAD_NRMSM_NRMSM_OCD ON  ( HEAD_NRMSM_NRMSM_OCD.NRmsmOldID = "
          "HEAD_NRMSM_RCD.NRmsmOcdOldID ) AND ( HEAD_NRMSM_NRMSM_OCD.NRmsmStartDate <= %s AND %s < "
          "HEAD_NRMSM_NRMSM_OCD.NRmsmEndDate ) ",
          {d, d});
    case 36:
      return Fill(
          "LEFT OUTER JOIN Employee HEAD_EMPLOYEE_TAN ON  ( HEAD_EMPLOYEE_TAN.EmployeeOldID = "
          "HEAD.%s ) AND ( HEAD_EMPLOYEE_TAN.EmployeeStartDate <= %s AND %s < "
          "HEAD_EMPLOYEE_TAN.EmployeeEndDate ) ",
          {"NDfhTanOldID", d, d});
    // Takes the department straight from the slip, independently of entry 36; the outer join keeps
    // slips without a valid one.
    case 37:
      return Fill(
          "LEFT OUTER JOIN Soshiki HEAD_SOSHIKI_BMN ON  ( HEAD_SOSHIKI_BMN.SoshikiOldID = HEAD.%s "
          ") AND ( HEAD_SOSHIKI_BMN.SoshikiStartDate <= %s AND %s < "
          "HEAD_SOSHIKI_BMN.SoshikiEndDate ) ",
          {"NDfhBmnOldID", d, d});
    // An unknown number yields text that is not SQL, so it shows up in a comparison where an empty
    // string could pass unnoticed.
    default:
      return "<no such entry in these tests>";
  }
}

}  // namespace qgen_test
