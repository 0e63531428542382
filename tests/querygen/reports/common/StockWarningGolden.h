// The warning count the stock summary and ranking share, as the reports show it.
#pragma once

#include <string>

#include "tests/querygen/builder/GoldenText.h"
#include "tests/querygen/reports/common/QueryClassTest.h"

namespace qgen_test {

// The count up to the stock-side conditions (which the caller appends with their connector).
inline std::string WarningStockRows(const std::string& d) {
  return Fill(
      "SELECT COUNT(*) AS RecordCount FROM ( SELECT NZMS_BASE.*, NRMSM_BASE.NRmsmRcd FROM NZms "
      "NZMS_BASE "
      "LEFT OUTER JOIN NRmsm NRMSM_BASE ON  ( NRMSM_BASE.NRmsmOldID = NZMS_BASE.NZmsNRmsmOldID ) "
      "AND ( NRMSM_BASE.NRmsmStartDate <= %ld AND %ld < NRMSM_BASE.NRmsmEndDate ) "
      "INNER JOIN NEms NEMS_BASE_SOKO ON  ( NEMS_BASE_SOKO.NEmsOldID = NZMS_BASE.NZmsNEmsSoOldID ) "
      "AND ( NEMS_BASE_SOKO.NEmsStartDate <= %ld AND %ld < NEMS_BASE_SOKO.NEmsEndDate ) "
      "LEFT OUTER JOIN NZkkn NZKKN_BASE_1 ON NZKKN_BASE_1.NZkknDkbn = 1 AND "
      "NZKKN_BASE_1.NZkknNSmsmOldID = NZMS_BASE.NZmsNSmsmOldID AND NZKKN_BASE_1.NZkknNEmsSoOldID = "
      "NZMS_BASE.NZmsNEmsSoOldID ",
      {d, d, d, d});
}

// From " ) NZMS " to the product conditions (which the caller appends with "AND ").
inline std::string WarningProducts(const std::string& d) {
  std::string text =
      " ) NZMS "
      "INNER JOIN ( SELECT NSMSM_BASE.*, ISNULL(NZKKN_BASE_0.NZkknUpdateFlg, 0) AS NZkknUpdateFlg, "
      "NEMS_BASE_SKBN1.NEmsCode AS NSmsmNEmsS1Code, NEMS_BASE_SKBN2.NEmsCode AS NSmsmNEmsS2Code, "
      "NEMS_BASE_SKBN3.NEmsCode AS NSmsmNEmsS3Code "
      "FROM NSmsm NSMSM_BASE LEFT OUTER JOIN  NZkkn NZKKN_BASE_0 ON  ( "
      "NZKKN_BASE_0.NZkknNSmsmOldID = NSMSM_BASE.NSmsmOldID ) AND ( NZKKN_BASE_0.NZkknDkbn = 0 ) ";
  for (const char* n : {"1", "2", "3"}) {
    text += Fill(
        "INNER JOIN NEms NEMS_BASE_SKBN%s ON  ( NEMS_BASE_SKBN%s.NEmsOldID = "
        "NSMSM_BASE.NSmsmNEmsS%sOldID ) AND ( NEMS_BASE_SKBN%s.NEmsStartDate <= %ld AND %ld < "
        "NEMS_BASE_SKBN%s.NEmsEndDate ) ",
        {n, n, n, n, d, d, n});
  }
  return text +
         "WHERE ( NSMSM_BASE.NSmsmSyskbn <> 1 ) AND ( NSMSM_BASE.NSmsmMkbn = 0 ) AND ( "
         "NSMSM_BASE.NSmsmZkbn = 0 ) AND (NSMSM_BASE.NSmsmHyoka = 3) ";
}

inline std::string WarningProductJoin(const std::string& d) {
  return Fill(
      ") NSMSM ON ( NSMSM.NSmsmOldID = NZMS.NZmsNSmsmOldID ) AND ( NSMSM.NSmsmStartDate <=  %ld "
      "AND  %ld < NSMSM.NSmsmEndDate ) "
      "AND ( NSMSM.NSmsmRealStartDate <=  %ld AND  %ld < NSMSM.NSmsmRealEndDate )  WHERE "
      "NSMSM.NZkknUpdateFlg = 1 ",
      {d, d, d, d});
}

// The join of the product sub-select of the summary and the ranking.
inline std::string ProductJoin(const std::string& d) {
  return Fill(
      ") NSMSM ON  ( NSMSM.NSmsmOldID = NZMS.NZmsNSmsmOldID ) AND ( NSMSM.NSmsmStartDate <= %ld "
      "AND "
      "%ld < NSMSM.NSmsmEndDate ) "
      "AND ( NSMSM.NSmsmRealStartDate <= %ld AND %ld < NSMSM.NSmsmRealEndDate ) ",
      {d, d, d, d});
}

// The report's three key ranges, all open.
inline ConditionRow& OpenKeyRanges(ConditionRow& row) {
  for (const char* n : {"1", "2", "3"}) {
    row.Short(std::string("sh_koumoku") + n + "_type", 20)
        .Text(std::string("sh_hani") + n + "from_type", "")
        .Text(std::string("sh_hani") + n + "to_type", "");
  }
  return row;
}

}  // namespace qgen_test
