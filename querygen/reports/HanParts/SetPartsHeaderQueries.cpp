/*
 * Builds the SQL texts that find set headers: a filtered list, the neighbour of a product code,
 * and the header of one set product. The list and the neighbour share a select list and the test
 * of the set's two windows; the single header has its own select list, because it also returns the
 * product's name. The name joins are exported, since the parts query needs the same ones. In each
 * text the joins come first, then the WHERE, then any AND conditions.
 */
#include "querygen/reports/HanParts/SetPartsHeaderQueries.h"

#include <cstdint>
#include <string_view>

#include "querygen/builder/QCraftman.h"

namespace qgen {
namespace {

// The header columns and the join of the set product, after "SELECT " (and "TOP 1 ").
constexpr std::string_view kHeaderSelect =
    "HanPartsh.HanPartshID, HanPartsh.HanPartshNSmsmOldID, HanPartsh.HanPartshStartDate, "
    "HanPartsh.HanPartshEndDate, HanPartsh.HanPartshOldID, HanPartsh.HanPartshEndHistoryFlg, "
    "HanPartsh.HanPartshUpdateTime, "
    "HanPartsh.HanPartshRealStartDate, HanPartsh.HanPartshRealEndDate, "
    "HanPartsh.HanPartshProgramClass, HanPartsh.HanPartshVendorType "
    "FROM HanPartsh JOIN NSmsm ON  (HanPartsh.HanPartshNSmsmOldID = NSmsm.NSmsmOldID) ";

// The set valid at the date by both its windows. Neither piece ends with a blank.
void AddSetWindows(CQCraftman& q, int32_t date) {
  // Opens the WHERE, so it must run after the joins and before any AND condition. The end is
  // exclusive: a set valid from 10 to 20 is found at 19, not at 20.
  q.AddConditionFormat(kConnectorWhere, "( HanPartshStartDate <= %ld AND %ld < HanPartshEndDate )",
                       date, date);
  q.AddConditionFormat(kConnectorAnd,
                       "( HanPartshRealStartDate <= %ld AND %ld < HanPartshRealEndDate )", date,
                       date);
}

// Zero stands for no limit and adds nothing; a negative value is not zero and is compared.
void AddKeyIfSet(CQCraftman& q, std::string_view column, int32_t value) {
  if (value != 0)
    q.AddCompare(kConnectorAnd, kOpEqual, column, value);
}

}  // namespace

// Tests the windows of the set but not those of the product, unlike MakeNextPrevSetQuery. The
// limits add up: with header id 0, OldID 0 and set product 7, just the last comparison is written.
std::string MakeSetHeaderListQuery(const ConditionReader& condition) {
  const int32_t date = condition.ReadConditionNumber("sh_as2da_date");
  CQCraftman q;
  q.Append("SELECT ");
  q.Append(kHeaderSelect);
  AddSetWindows(q, date);
  AddKeyIfSet(q, "HanPartshID", condition.ReadConditionNumber("sh_as2da_id"));
  AddKeyIfSet(q, "HanPartshOldID", condition.ReadConditionNumber("sh_as2da_oldid"));
  AddKeyIfSet(q, "HanPartshNSmsmOldID", condition.ReadConditionNumber("sh_as2da_oldid2"));
  std::string code = condition.ReadConditionText("sh_as2da_code");
  q.AddTextCompare(kConnectorAnd, kOpEqual, "NSmsmScd", code);
  q.Append("ORDER BY NSmsmScd ");
  return q.GetText();
}

// Finds the neighbour by keeping the codes on one side of the given one, sorting them nearest
// first and taking the top row. With codes A1, B2, C3 and D4 and the code B2, next leaves C3 and
// D4 and takes C3; previous leaves A1.
std::string MakeNextPrevSetQuery(const ConditionReader& condition, bool next) {
  const int32_t date = condition.ReadConditionNumber("sh_as2da_date");
  std::string code = condition.ReadConditionText("sh_as2da_code");
  CQCraftman q;
  q.Append("SELECT ");
  q.Append("TOP 1 ");
  q.Append(kHeaderSelect);
  AddSetWindows(q, date);
  // The product must be valid at the date as well, by both its windows, so stepping passes over
  // sets whose product is not.
  q.AddConditionFormat(kConnectorAnd, "( NSmsmStartDate <= %ld AND %ld < NSmsmEndDate )", date,
                       date);
  q.AddConditionFormat(kConnectorAnd, "( NSmsmRealStartDate <= %ld AND %ld < NSmsmRealEndDate )",
                       date, date);
  q.AddQualifiedTextCompare(kConnectorAnd, next ? kOpGreater : kOpLess, "NSmsm", "NSmsmScd", code);
  // The direction must turn together with the operator above: a greater-than test sorted
  // descending would return the last code, D4 in the example, instead of the nearest.
  q.Append(next ? "ORDER BY NSmsmScd " : "ORDER BY NSmsmScd DESC ");
  return q.GetText();
}

// The set's dates are tested in the WHERE and the product's and name's dates in their joins. The
// joins are inner ones, so a set whose product has no valid row or no name at the date is not
// returned at all.
std::string MakeSetHeaderQuery(const ConditionReader& condition) {
  const int32_t date = condition.ReadConditionNumber("sh_as2da_date");
  const int32_t setProduct = condition.ReadConditionNumber("sh_as2da_oldid");
  CQCraftman q;
  q.Append(
      "SELECT HanPartshID AS HanPartshID, HanPartshNSmsmOldID AS HanPartshNSmsmOldID, NSmsmSCD AS "
      "HanPartshNSmsmScd, ObjectName1 AS HanPartshNSmsmName1, ObjectName2 AS HanPartshNSmsmName2, "
      "NSmsmSketa AS HanPartshNSmsmSketa, "
      "NSmsmTketa AS HanPartshNSmsmTketa, NSmsmTani AS HanPartshNSmsmTani, HanPartshStartDate AS "
      "HanPartshStartDate, HanPartshEndDate AS HanPartshEndDate, HanPartshOldID AS HanPartshOldID, "
      "HanPartshEndHistoryFlg AS HanPartshEndHistoryFlg, HanPartshUpdateTime AS "
      "HanPartshUpdateTime, HanPartshRealStartDate AS HanPartshRealStartDate, "
      "HanPartshRealEndDate AS HanPartshRealEndDate, "
      "HanPartshProgramClass AS HanPartshProgramClass, HanPartshVendorType AS HanPartshVendorType "
      "FROM HanPartsh ");
  q.AddConditionFormat(kConnectorNone,
                       "INNER JOIN NSmsm ON (HanPartshNSmsmOldID = NSmsmOldID) AND (NSmsmStartDate "
                       "<= %ld AND NSmsmEndDate > %ld) ",
                       date, date);
  AddProductNameJoins(q, date);
  q.AddConditionFormat(kConnectorWhere, "(HanPartshStartDate <= %ld AND HanPartshEndDate > %ld) ",
                       date, date);
  q.AddConditionFormat(
      kConnectorAnd, "(HanPartshRealStartDate <= %ld AND HanPartshRealEndDate > %ld) ", date, date);
  q.AddCondition(kConnectorAnd,
                 "(HanPartshStartDate <> HanPartshEndDate) AND (HanPartshRealStartDate <> "
                 "NSmsmRealEndDate) ");
  // Compared without a test for 0, unlike the limits in MakeSetHeaderListQuery, so an unset
  // product does not widen the result to all sets.
  q.AddConditionFormat(kConnectorAnd, "(HanPartshNSmsmOldID = %ld) ", setProduct);
  if (condition.ReadConditionNumber("sh_as2da_flg") == 1)
    q.AddCondition(kConnectorAnd, "NSmsmMkbn = 0 AND NSmsmZkbn = 0 AND NSmsmSyskbn in (0,2) ");
  return q.GetText();
}

// Needs NSmsm joined before it and no WHERE written yet. The column names carry no alias, so one
// text can use it for a single product only; a query that names set and part together must write
// its own aliased joins. Hojo2 is matched on the product's OldID and its group code, and it leads
// to the Object row with the names.
void AddProductNameJoins(CQCraftman& q, int32_t date) {
  q.AddCondition(kConnectorNone,
                 "INNER JOIN Hojo2 ON ((NSmsmOldID = Hojo2MasterOldID) AND (NSmsmGroupCode = "
                 "Hojo2H2GroupCode)) ");
  q.AddConditionFormat(kConnectorNone,
                       " INNER JOIN Object ON ((Hojo2ObjectOldID = ObjectOldID) AND "
                       "(ObjectStartDate <= %ld AND ObjectEndDate > %ld)) ",
                       date, date);
}

}  // namespace qgen
