// The fragments of the stock query builder as the stock reports show them, for the golden texts
// of the builder's tests and of the stock query classes.
#pragma once

#include <cstdint>
#include <string>

#include "tests/querygen/builder/GoldenText.h"

namespace qgen_test {

inline std::string Digits(int32_t value) {
  return std::to_string(value);
}

// The stock sub-select without its undelivered join and filter: `mityaku` is the undelivered
// column or "", `join` the join of the valuation rows, `suryoAdd` what the quantity adds.
inline std::string StockSelectText(const std::string& mityaku, const std::string& join,
                                   const std::string& suryoAdd, int32_t date) {
  const std::string d = Digits(date);
  return "SELECT NZMS_BASE.*, "
         "ISNULL(NZKKN_BASE_1.NZkknID, 0) AS NZkknID, "
         "ISNULL(NZKKN_BASE_1.NZkknDkbn, 0) AS NZkknDkbn, "
         "ISNULL(NZKKN_BASE_1.NZkknNSmsmOldID, 0) AS NZkknNSmsmOldID, "
         "ISNULL(NZKKN_BASE_1.NZkknNEmsSoOldID, 0) AS NZkknNEmsSoOldID, "
         "ISNULL(NZKKN_BASE_1.NZkknWkuri, 0) AS NZkknWkuri, "
         "ISNULL(NZKKN_BASE_1.NZkknWnyu, 0) AS NZkknWnyu, "
         "ISNULL(NZKKN_BASE_1.NZkknWsyu, 0) AS NZkknWsyu, "
         "ISNULL(NZKKN_BASE_1.NZkknWkari, NZMS_BASE.NZmsKzan) AS NZkknWkari, "
         "ISNULL(NZKKN_BASE_1.NZkknSekiso, NZMS_BASE.NZmsShip) AS NZkknSekiso, " +
         mityaku +
         "ISNULL(NZKKN_BASE_1.NZkknZtan, 0) AS NZkknZtan, "
         "ISNULL(NZKKN_BASE_1.NZkknKuri, 0) AS NZkknKuri, "
         "ISNULL(NZKKN_BASE_1.NZkknSnew, 0) AS NZkknSnew, "
         "ISNULL(NZKKN_BASE_1.NZkknTankaDT, 0) AS NZkknTankaDT, "
         "ISNULL(NZKKN_BASE_1.NZkknStan, 0) AS NZkknStan, "
         "ISNULL(NZKKN_BASE_1.NZkknSou, 0) AS NZkknSou, "
         "ISNULL(NZKKN_BASE_1.NZkknKing, 0) AS NZkknKing, "
         "ISNULL(NZKKN_BASE_1.NZkknSuryo, 0) AS NZkknSuryo, "
         "ISNULL(NZKKN_BASE_1.NZkknKzan, 0) AS NZkknKzan, "
         "ISNULL(NZKKN_BASE_1.Suryo, 0) AS Suryo, "
         "NEMS_BASE_SOKO.NEmsID AS NZmsNEmsSoID, NEMS_BASE_SOKO.NEmsCode AS NZmsNEmsSoCode, "
         "ISNULL( NRMSM_BASE.NRmsmRcdID, 0 ) AS NZmsNRmsmID, ISNULL( NRMSM_BASE.NRmsmRcd, '' ) AS "
         "NZmsNRmsmRcd "
         "FROM NZms NZMS_BASE " +
         join +
         " "
         "( SELECT NZKKN_BASE.*, ( NZKKN_BASE.NZkknWkuri + NZKKN_BASE.NZkknWnyu - "
         "NZKKN_BASE.NZkknWsyu " +
         suryoAdd +
         ") AS Suryo FROM NZkkn NZKKN_BASE) NZKKN_BASE_1 "
         "ON  ( NZKKN_BASE_1.NZkknNSmsmOldID = NZMS_BASE.NZmsNSmsmOldID ) AND ( "
         "NZKKN_BASE_1.NZkknNEmsSoOldID = NZMS_BASE.NZmsNEmsSoOldID ) AND ( NZKKN_BASE_1.NZkknDkbn "
         "= 1 ) "
         "INNER JOIN NEms NEMS_BASE_SOKO ON  ( NEMS_BASE_SOKO.NEmsOldID = "
         "NZMS_BASE.NZmsNEmsSoOldID "
         ") AND ( NEMS_BASE_SOKO.NEmsStartDate <= " +
         d + " AND " + d +
         " < NEMS_BASE_SOKO.NEmsEndDate ) "
         "LEFT OUTER JOIN NRmsm NRMSM_BASE ON  ( NRMSM_BASE.NRmsmOldID = NZMS_BASE.NZmsNRmsmOldID "
         ") AND ( NRMSM_BASE.NRmsmStartDate <= " +
         d + " AND " + d + " < NRMSM_BASE.NRmsmEndDate ) ";
}

inline constexpr char kMityakuColumn[] = "ISNULL(NDF_MITYAKU.NDfSuryo,0) AS NZkknMityaku, ";
inline constexpr char kTotalsSuryo[] = "+ NZKKN_BASE.NZkknWkari + NZKKN_BASE.NZkknSekiso";

inline std::string UndeliveredJoinText(int32_t closingDate, int32_t date) {
  constexpr char kTemplate[] =
      "SELECT NDfNSmsmOldID, NDFNEmsSoOldID, SUM(NDfSuryo) AS NDfSuryo FROM %s INNER JOIN %s ON ( "
      "NDfhID = NDfNHedID ) "
      "AND ( NDfHDkbn = 50) AND ( NDfhDenku IN (0, 1, 2, 3, 4, 5, 8, 9) ) AND ( NDfhKijun IN ( 1, "
      "2 "
      ") ) "
      "AND ( NDfhConditionClass = 1 ) AND ( NDfConditionClass = 1 ) AND ( NDfMkbn = 0 ) AND ( "
      "NDfKu "
      "= 0) "
      "WHERE ( NDfhYmd1 > %d AND NDfhYmd1 <= %d AND (NDfhYmd3 = 0 OR NDfhYmd3 > %d) ) "
      "GROUP BY NDfNSmsmOldID, NDFNEmsSoOldID ";
  const std::string c = Digits(closingDate);
  const std::string d = Digits(date);
  return "LEFT OUTER JOIN ( " + Fill(kTemplate, {"NDf", "NDfh", c, d, d}) + "UNION ALL " +
         Fill(kTemplate, {"OldNDf", "OldNDfh", c, d, d}) + ") " +
         "NDF_MITYAKU  ON\t( NDF_MITYAKU.NDfNSmsmOldID = NZMS_BASE.NZmsNSmsmOldID ) AND( "
         "NDF_MITYAKU.NDfNEmsSoOldID = NZMS_BASE.NZmsNEmsSoOldID ) ";
}

// The stock filters, each with its "WHERE ".
inline constexpr char kClassFilter[] =
    "WHERE ( ( ISNULL( NZKKN_BASE_1.NZkknWkuri, 0) <> 0 ) OR\t( ISNULL( NZKKN_BASE_1.NZkknWnyu, 0 "
    ") <> 0 ) OR\t( ISNULL( NZKKN_BASE_1.NZkknWsyu, 0 ) <> 0 ) OR\t( ISNULL( "
    "NZKKN_BASE_1.NZkknWkari, NZMS_BASE.NZmsKzan ) <> 0 ) OR\t( ISNULL( NZKKN_BASE_1.NZkknSekiso, "
    "NZMS_BASE.NZmsShip ) <> 0 ) ) ";
inline constexpr char kProductFilter2[] =
    "WHERE ( ( ( ISNULL( NZKKN_BASE_1.NZkknWkuri, 0) + ISNULL( NZKKN_BASE_1.NZkknWnyu, 0 ) - "
    "ISNULL( NZKKN_BASE_1.NZkknWsyu, 0 ) ) <> 0 ) OR\t( ISNULL( NZKKN_BASE_1.NZkknWkari, "
    "NZMS_BASE.NZmsKzan ) <> 0 ) OR\t( ISNULL( NZKKN_BASE_1.NZkknSekiso, NZMS_BASE.NZmsShip ) <> 0 "
    ") ) ";
inline constexpr char kProductFilter3[] =
    "WHERE ( ( ISNULL( NZKKN_BASE_1.NZkknWkuri, 0) + ISNULL( NZKKN_BASE_1.NZkknWnyu, 0 ) - ISNULL( "
    "NZKKN_BASE_1.NZkknWsyu, 0 ) ) <> 0 ) ";
inline constexpr char kProductFilter4[] =
    "WHERE ( ( ISNULL( NZKKN_BASE_1.NZkknWnyu, 0 ) <> 0 ) OR\t( ISNULL( NZKKN_BASE_1.NZkknWsyu, 0 "
    ") "
    "<> 0 ) ) ";

inline std::string ProductSelectText(const std::string& join, int32_t date) {
  const std::string d = Digits(date);
  std::string text =
      "SELECT NSMSM_BASE.*, "
      "ISNULL(NZKKN_BASE_0.NZkknID, 0) AS NZkknID, "
      "ISNULL(NZKKN_BASE_0.NZkknDkbn, 0) AS NZkknDkbn, "
      "ISNULL(NZKKN_BASE_0.NZkknNSmsmOldID, 0) AS NZkknNSmsmOldID, "
      "ISNULL(NZKKN_BASE_0.NZkknNEmsSoOldID, 0) AS NZkknNEmsSoOldID, "
      "ISNULL(NZKKN_BASE_0.NZkknWkuri, 0) AS NZkknWkuri, "
      "ISNULL(NZKKN_BASE_0.NZkknWnyu, 0) AS NZkknWnyu, "
      "ISNULL(NZKKN_BASE_0.NZkknWsyu, 0) AS NZkknWsyu, "
      "ISNULL(NZKKN_BASE_0.NZkknWkari, 0) AS NZkknWkari, "
      "ISNULL(NZKKN_BASE_0.NZkknZtan, 0) AS NZkknZtan, "
      "ISNULL(NZKKN_BASE_0.NZkknKuri, 0) AS NZkknKuri, "
      "ISNULL(NZKKN_BASE_0.NZkknSnew, 0) AS NZkknSnew, "
      "ISNULL(NZKKN_BASE_0.NZkknTankaDT, 0) AS NZkknTankaDT, "
      "ISNULL(NZKKN_BASE_0.NZkknStan, 0) AS NZkknStan, "
      "ISNULL(NZKKN_BASE_0.NZkknSou, 0) AS NZkknSou, "
      "ISNULL(NZKKN_BASE_0.NZkknMAtan, 0) AS NZkknMAtan, "
      "ISNULL(NZKKN_BASE_0.NZkknKing, 0) AS NZkknKing, "
      "ISNULL(NZKKN_BASE_0.NZkknSuryo, 0) AS NZkknSuryo, "
      "ISNULL(NZKKN_BASE_0.NZkknKzan, 0) AS NZkknKzan, "
      "ISNULL(NZKKN_BASE_0.NZkknSekiso, 0) AS NZkknSekiso, "
      "ISNULL(NZKKN_BASE_0.NZkknUpdateFlg, 0) AS NZkknUpdateFlg, "
      "NEMS_BASE_SKBN1.NEmsID AS NSmsmNEmsS1ID, NEMS_BASE_SKBN1.NEmsCode AS NSmsmNEmsS1Code, "
      "NEMS_BASE_SKBN2.NEmsID AS NSmsmNEmsS2ID, NEMS_BASE_SKBN2.NEmsCode AS NSmsmNEmsS2Code, "
      "NEMS_BASE_SKBN3.NEmsID AS NSmsmNEmsS3ID, NEMS_BASE_SKBN3.NEmsCode AS NSmsmNEmsS3Code, "
      "ISNULL( CASE NSMSM_BASE.NSmsmHyoka WHEN 0 THEN ( CASE NZKKN_BASE_0.NZkknStan WHEN 0 THEN "
      "NZKKN_BASE_0.NZkknZtan ELSE NZKKN_BASE_0.NZkknStan END ) "
      "WHEN 1 THEN ( CASE NZKKN_BASE_0.NZkknSou WHEN 0 THEN NZKKN_BASE_0.NZkknZtan ELSE "
      "NZKKN_BASE_0.NZkknSou END ) "
      "WHEN 3 THEN ( CASE NZKKN_BASE_0.NZkknMAtan WHEN 0 THEN NZKKN_BASE_0.NZkknZtan ELSE "
      "NZKKN_BASE_0.NZkknMAtan END ) "
      "WHEN 2 THEN NSMSM_BASE.NSmsmZtan ELSE 0 END , 0) AS Tanka "
      "FROM NSmsm NSMSM_BASE " +
      join +
      " NZkkn NZKKN_BASE_0 ON  ( NZKKN_BASE_0.NZkknNSmsmOldID = NSMSM_BASE.NSmsmOldID ) AND ( "
      "NZKKN_BASE_0.NZkknDkbn = 0 ) ";
  for (const char* n : {"1", "2", "3"}) {
    text += Fill(
        "INNER JOIN NEms NEMS_BASE_SKBN%s ON  ( NEMS_BASE_SKBN%s.NEmsOldID = "
        "NSMSM_BASE.NSmsmNEmsS%sOldID ) AND ( NEMS_BASE_SKBN%s.NEmsStartDate <= %ld AND %ld < "
        "NEMS_BASE_SKBN%s.NEmsEndDate ) ",
        {n, n, n, n, d, d, n});
  }
  text +=
      "WHERE ( NSMSM_BASE.NSmsmSyskbn <> 1 ) AND ( NSMSM_BASE.NSmsmMkbn = 0 ) AND ( "
      "NSMSM_BASE.NSmsmZkbn = 0 ) ";
  return text;
}

// The amount expression of a rounding kind's magnitude form ("FLOOR( ABS( %s.%s * %s.Tanka ) )"
// as its columns show) on the quantity column of `alias` and the unit price of `price`.
inline std::string AmountText(const std::string& magnitudeFormat, const std::string& alias,
                              const std::string& price, const std::string& quantity) {
  const std::string magnitude = Fill(magnitudeFormat, {alias, quantity, price});
  return Fill("CONVERT( MONEY, %s* SIGN( %s.%s * %s.Tanka ) )",
              {magnitude, alias, quantity, price});
}

inline constexpr char kFloor[] = "FLOOR( ABS( %s.%s * %s.Tanka ) )";
inline constexpr char kCeiling[] = "CEILING( ABS( %s.%s * %s.Tanka ) )";
inline constexpr char kRound[] = "ROUND( ABS( %s.%s * %s.Tanka ), 0 )";

}  // namespace qgen_test
