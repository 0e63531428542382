// The pieces the rate and price registration lists share, as the lists show them.
#pragma once

#include <string>

#include "tests/querygen/builder/GoldenText.h"
#include "tests/querygen/reports/common/QueryClassTest.h"

namespace qgen_test {

// The filters (pCondition) of a list, all open.
inline ConditionRow OpenFilters(int16_t sort, const char* joinField, int16_t join) {
  ConditionRow row;
  // The join field is a parameter because its name belongs to the single list; the rate list
  // passes "sh_kake".
  row.Short("SH_Sort", sort).Short(joinField, join);
  // These fields are present but empty, so a test adds a filter by setting a field again and
  // provokes a missing one with Without.
  for (const char* field :
       {"SH_Code_Start", "SH_Code_End", "SH_Mei", "SH_Kbn1_Start", "SH_Kbn1_End", "SH_Kbn2_Start",
        "SH_Kbn2_End", "SH_Kbn3_Start", "SH_Kbn3_End"}) {
    row.Text(field, "");
  }
  return row;
}

// The list state (pCondition2).
inline ConditionRow ListState(int32_t date, int16_t side, int32_t fixed, int16_t direction,
                              int32_t maxCount = 20, const std::string& fromCode = "") {
  // The defaults serve cases that do not depend on the limit or the base code; with direction 0,
  // for example, neither shows up in the text.
  return ConditionRow()
      .Long("sh_stddate", date)
      .Short("sh_dkbn", side)
      .Long("sh_mstoldid", fixed)
      .Short("sh_direction", direction)
      .Long("sh_maxcount", maxCount)
      .Text("sh_fromcode", fromCode);
}

// A partner's class join (k = 1 to 3) as the list writes it.
inline std::string PartnerClassJoin(bool customer, int k, const std::string& d) {
  const std::string n = std::to_string(k);
  // Customers use T and suppliers R in both alias and key: customer class 2 gives NTMSM_NEMS_TKBN2
  // and NTMSM.NTmsmNEmsT2OldID.
  const std::string alias = (customer ? "NTMSM_NEMS_TKBN" : "NRMSM_NEMS_RKBN") + n;
  const std::string key =
      customer ? "NTMSM.NTmsmNEmsT" + n + "OldID" : "NRMSM.NRmsmNEmsR" + n + "OldID";
  return Fill(
      "INNER JOIN NEms %s ON  ( %s.NEmsOldID = %s ) AND ( %s.NEmsStartDate <= %ld AND %ld "
      "< %s.NEmsEndDate ) ",
      {alias, alias, key, alias, d, d, alias});
}

// The partner's name record, joined as the list writes it.
inline std::string PartnerNameJoin(bool customer, const std::string& d) {
  // The end date is written as "MatchEndDate > date" here, unlike "date < EndDate" in the other
  // pieces. The meaning is the same, but the text is compared exactly.
  return customer
             ? Fill(
                   "INNER JOIN Hojo1 NTMSM_HOJO1 ON  ( NTmsmOldID = Hojo1MasterOldID ) AND ( "
                   "NTmsmGroupCode = Hojo1H1GroupCode ) INNER JOIN Match NTMSM_MATCH ON  ( "
                   "Hojo1MatchOldID = MatchOldID )  AND ( MatchStartDate <= %ld AND MatchEndDate > "
                   "%ld ) ",
                   {d, d})
             : Fill(
                   "INNER JOIN Hojo1 NRMSM_HOJO1 ON  ( NRmsmOldID = Hojo1MasterOldID ) AND ( "
                   "NRmsmGroupCode = Hojo1H1GroupCode ) INNER JOIN Match NRMSM_MATCH ON  ( "
                   "Hojo1MatchOldID = MatchOldID )  AND ( MatchStartDate <= %ld AND MatchEndDate > "
                   "%ld ) ",
                   {d, d});
}

inline std::string PartnerWhere(bool customer, const std::string& d) {
  // Only customers have the extra NTmsmMkbn condition. Both forms end after a complete condition,
  // so ranges can follow with "AND ".
  return customer ? Fill(
                        "WHERE ( NTMSM.NTmsmMkbn < 2 ) AND ( NTMSM.NTmsmStartDate <= %ld AND %ld < "
                        "NTMSM.NTmsmEndDate) AND ( NTMSM.NTmsmRealStartDate <= %ld AND %ld < "
                        "NTMSM.NTmsmRealEndDate ) ",
                        {d, d, d, d})
                  : Fill(
                        "WHERE ( NRMSM.NRmsmStartDate <= %ld AND %ld < NRMSM.NRmsmEndDate) AND ( "
                        "NRMSM.NRmsmRealStartDate <= %ld AND %ld < NRMSM.NRmsmRealEndDate ) ",
                        {d, d, d, d});
}

// The page start and order of a direction, with the code column and the base code.
inline std::string PageAndOrder(int direction, const std::string& column, const std::string& base) {
  // Indexed by direction; nullptr marks 0, 6 and 7, which take no base code.
  static const char* const kOps[] = {nullptr, "=", "<", ">", "<=", ">=", nullptr, nullptr};
  static const char* const kOrders[] = {"ASC", "ASC", "DESC", "ASC", "DESC", "ASC", "ASC", "DESC"};
  // Must come before the tables are read, since they have just eight entries.
  if (direction < 0 || direction > 7)
    return "";
  std::string text;
  // The base is put between the quotes unchanged, so a caller passes it already escaped. Direction
  // 4 with C1 gives "<= 'C1'" in descending order; an empty base drops the WHERE and keeps the
  // order.
  if (kOps[direction] != nullptr && !base.empty())
    text = "WHERE ( " + column + " " + kOps[direction] + " '" + base + "' ) ";
  return text + "ORDER BY " + column + " " + kOrders[direction] + " ";
}

// Closes the second sub-select of the inner join, where JYUN comes last; kOnBetu does the same for
// the outer join, where BETU comes last. The tab after ON is part of the text.
inline constexpr char kOnJyun[] = ") JYUN ON\t( JYUN.KeyOldID = BETU.KeyOldID ) ";
inline constexpr char kOnBetu[] = ") BETU ON\t( JYUN.KeyOldID = BETU.KeyOldID ) ";

}  // namespace qgen_test
