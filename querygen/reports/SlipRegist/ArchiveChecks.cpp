/*
 * Returns the SQL texts of three checks, two on slip headers up to a move date and one on parties
 * without a recent enough statement. The functions only build text and share no state; the third
 * also reads its date from the condition.
 */
#include "querygen/reports/SlipRegist/ArchiveChecks.h"

#include "querygen/builder/BuilderError.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/QCraftman.h"

namespace qgen {

std::string MakeTempNDfDenpQuery(int32_t moveDate) {
  // The classes left out depend on the kind: a slip of class 5 is passed over in kind 50 but still
  // reported in kind 10.
  return CQCraftman::Format(
      "SELECT DISTINCT NDfhDkbn FROM NDfh WHERE (NDfhConditionClass = 0) AND (NDfhYmd1 <= %d) "
      "AND NOT( (NDFhDkbn = 50 and NDfhDenku in (5, 6)) or (NDFhDkbn = 10 and NDfhDenku in (6)) "
      ") ",
      moveDate);
}

std::string MakeMityakuNDfDenpCountQuery(int32_t moveDate) {
  return CQCraftman::Format(
      "SELECT COUNT(*) AS RecordCount FROM NDfh WHERE (NDfhDkbn = 50) AND (NDfhDenku NOT IN (5, "
      "6)) AND (NDfhKijun IN (1, 2) ) AND (NDfhConditionClass = 1) AND (NDfhYmd3 = 0) AND "
      "(NDfhYmd1 <= %d) ",
      moveDate);
}

std::string MakeOldNDfErrorCountQuery(int16_t statementKind, const ConditionReader& condition) {
  const int32_t start = condition.ReadConditionNumber("sh_startdate");
  // The latest statement of the kind is found first and then held against the date, so an older
  // one never stands in for it. With a start of 200, a closing date of 200 counts and 199 does
  // not.
  const std::string latest = CQCraftman::Format(
      "SELECT NSST_BASE.NSstMstOldID FROM NSst NSST_BASE WHERE ( NSST_BASE.NSstDkbn = %d ) AND "
      "( NSST_BASE.NSstTo = ( SELECT MAX( NSST_MAX.NSstTo ) FROM NSST NSST_MAX WHERE ( "
      "NSST_MAX.NSstMstOldID = NSST_BASE.NSstMstOldID ) AND (NSST_MAX.NSstDkbn = "
      "NSST_BASE.NSstDkbn) ) ) AND ( NSST_BASE.NSstTo >= %ld ) ",
      statementKind, start);
  switch (statementKind) {
    case 0:
      // A party without a match in the outer join has NULL there, which ISNULL turns to 0 and the
      // CASE counts as 1, so 5 parties with 3 matched give 2. Matched rows add 0, even when
      // repeated. With no party selected the SUM is NULL, not 0.
      return CQCraftman::Format(
          "SELECT SUM( CASE ISNULL( NSST_WHERE.NSstMstOldID, 0 ) WHEN 0 THEN 1 ELSE 0 END ) AS "
          "NSstErrorCount FROM NRmsm LEFT OUTER JOIN ( %s ) NSST_WHERE ON  ( NRmsmOldID = "
          "NSST_WHERE.NSstMstOldID ) WHERE ( NRmsmSmb <> 0 ) AND ( NRmsmOldID = NRmsmOcdOldID ) "
          "AND ( NRmsmStartDate <= %ld AND %ld < NRmsmEndDate ) AND ( NRmsmRealStartDate <= %ld "
          "AND %ld < NRmsmRealEndDate ) ",
          latest, start, start, start, start);
    case 2:
      return CQCraftman::Format(
          "SELECT SUM( CASE ISNULL( NSST_WHERE.NSstMstOldID, 0 ) WHEN 0 THEN 1 ELSE 0 END ) AS "
          "NSstErrorCount FROM NTmsm LEFT OUTER JOIN ( %s ) NSST_WHERE ON  ( NTmsmOldID = "
          "NSST_WHERE.NSstMstOldID ) WHERE ( NTmsmSmb <> 0 ) AND ( NTmsmOldID = NTmsmOcdOldID ) "
          "AND ( NTmsmStartDate <= %ld AND %ld < NTmsmEndDate ) AND ( NTmsmRealStartDate <= %ld "
          "AND %ld < NTmsmRealEndDate ) ",
          latest, start, start, start, start);
    default:
      ThrowInvalidArgument(CQCraftman::Format(
          "statement kind %d is neither 2 (customers) nor 0 (suppliers)", int32_t{statementKind}));
  }
}

}  // namespace qgen
