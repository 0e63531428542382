/*
 * Builds the SELECT that lists the single slip lines of a ledger. MakeLedgerDetailQuery turns
 * sh_dkbn into a LedgerSide, whose slip kinds and party master steer the later steps, and gathers
 * the slip classes with SlipClasses. It then appends fragments to one CQCraftman: the lines, their
 * parties, the conditions and the order. The fragments depend on their sequence, since one may
 * open a bracket or a clause that a later one continues.
 */
#include "querygen/reports/Ledger/LedgerDetailQuery.h"

#include <array>
#include <vector>

#include "querygen/builder/BillingParties.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/ConditionSwitches.h"
#include "querygen/builder/QCraftman.h"
#include "querygen/reports/Ledger/LedgerSide.h"

namespace qgen {
namespace {

// The trade slip classes to list: 0 always, then one class per switch that holds exactly 1.
std::vector<int16_t> SlipClasses(const ConditionReader& condition) {
  // The classes do not follow the switch numbers: sh_denku1 and sh_denku3 at 1 give classes 0, 2
  // and 7. Class 7 is optional here, whereas the balance text always counts it in its period.
  static constexpr CodeSwitch kSwitches[] = {{"sh_denku0", 1}, {"sh_denku1", 2}, {"sh_denku2", 3},
                                             {"sh_denku3", 7}, {"sh_denku4", 4}, {"sh_denku5", 8},
                                             {"sh_denku6", 9}};
  // Starting with class 0 also keeps the IN list from being empty when no switch is set.
  std::vector<int16_t> classes{0};
  for (const int16_t slipClass : ReadSwitchedCodes(condition, kSwitches))
    classes.push_back(slipClass);
  return classes;
}

}  // namespace

std::string MakeLedgerDetailQuery(const ConditionReader& condition) {
  // The code is kept beside the side because its number is compared with NDfhKamoku further down.
  const auto dkbn = condition.ReadConditionLowShort("sh_dkbn");
  const LedgerSide side = LedgerSideOf(dkbn);
  // sh_enddate serves twice: here as the date at which the parties are valid, below as the end of
  // the period.
  const int32_t stdDate = condition.ReadConditionNumber("sh_enddate");
  const int32_t startDate = condition.ReadConditionNumber("sh_startdate");
  const int32_t endDate = condition.ReadConditionNumber("sh_enddate");
  const std::vector<int16_t> classes = SlipClasses(condition);
  const int32_t trade = side.trade.tradeKind;
  const int32_t settlement = side.trade.moneyKind;

  CQCraftman q;
  q.SetStdDate(stdDate);
  q.Append(
      "SELECT MASTER.MasterID, MASTER.MasterOldID, MASTER.MasterCode, MASTER.MasterOcdID, "
      "MASTER.MasterOcdOldID, MASTER.MasterOcdCode, NDFH_NDF.* FROM ( ");
  // Slip numbers 0 sort as 1000000, after the numbered slips; a settlement line sorts by its
  // line kind mapped to the print order.
  q.AddConditionFormat(
      kConnectorNone,
      "SELECT NDFH_BASE.NDfhYmd1 AS NDfKey1, NDFH_BASE.NDfhDkbn AS NDfKey2, CASE "
      "NDFH_BASE.NDfhDenno WHEN 0 THEN 1000000 ELSE NDFH_BASE.NDfhDenno END AS NDfKey3, CASE "
      "NDFH_BASE.NDfhDkbn WHEN %d THEN NDFH_BASE.NDfhDenku WHEN %d THEN 0 ELSE 0 END AS "
      "NDfKey4, CASE NDFH_BASE.NDfhDkbn WHEN %d THEN NDF_BASE.NDfEda WHEN %d THEN (CASE "
      "NDF_BASE.NDfKu WHEN 7 THEN 9 WHEN 8 THEN 2 WHEN 9 THEN 2 WHEN 10 THEN 7 WHEN 11 THEN 8 "
      "ELSE NDF_BASE.NDfKu END) ELSE 0 END AS NDfKey5, NDFH_BASE.*, NDF_BASE.* FROM NDf "
      "NDF_BASE INNER JOIN NDfh NDFH_BASE ON  ( NDFH_BASE.NDfhID = NDF_BASE.NDfNHedID ) WHERE "
      "( NDF_BASE.NDfConditionClass = 1 ) AND ( NDFH_BASE.NDfhConditionClass = 1 ) ",
      trade, settlement, trade, settlement);
  // UNION ALL matches columns by position and both halves select *, so the current and archived
  // tables need the same column layout. ALL also keeps lines that are equal in every column.
  q.Append("UNION ALL ");
  // The sort keys must be computed as in the first half. A settlement line with NDfKu 7 gets
  // NDfKey5 9, one with 10 gets 7, and 8 and 9 both get 2; an unmapped 1 stays 1. A trade line
  // sorts by NDfEda instead.
  q.AddConditionFormat(
      kConnectorNone,
      "SELECT OLDNDFH_BASE.NDfhYmd1 AS NDfKey1, OLDNDFH_BASE.NDfhDkbn AS NDfKey2, CASE "
      "OLDNDFH_BASE.NDfhDenno WHEN 0 THEN 1000000 ELSE OLDNDFH_BASE.NDfhDenno END AS NDfKey3, "
      "CASE OLDNDFH_BASE.NDfhDkbn WHEN %d THEN OLDNDFH_BASE.NDfhDenku WHEN %d THEN 0 ELSE 0 "
      "END AS NDfKey4, CASE OLDNDFH_BASE.NDfhDkbn WHEN %d THEN OLDNDF_BASE.NDfEda WHEN %d THEN "
      "(CASE OLDNDF_BASE.NDfKu WHEN 7 THEN 9 WHEN 8 THEN 2 WHEN 9 THEN 2 WHEN 10 THEN 7 WHEN "
      "11 THEN 8 ELSE OLDNDF_BASE.NDfKu END) ELSE 0 END AS NDfKey5, OLDNDFH_BASE.*, "
      "OLDNDF_BASE.* FROM OldNDf OLDNDF_BASE INNER JOIN OldNDfh OLDNDFH_BASE ON  ( "
      "OLDNDFH_BASE.NDfhID = OLDNDF_BASE.NDfNHedID ) WHERE ( OLDNDF_BASE.NDfConditionClass = 1 "
      ") AND ( OLDNDFH_BASE.NDfhConditionClass = 1 ) ",
      trade, settlement, trade, settlement);
  billing::AddPartiesOfLines(q, side.trade.customers, stdDate, [&](CQCraftman& parties) {
    // Customers of master kind 0 and 1 only.
    if (side.trade.customers)
      parties.AddShortInList(kConnectorWhere, "NTMSM_TCD.NTmsmMkbn", {0, 1});
  });
  // NDfKey1 is the slip date of either half, so one condition covers current and archived lines.
  q.AddRange(kConnectorWhere, "NDFH_NDF.NDfKey1", startDate, endDate);

  // Trade slips of the classes asked for, or (sh_nkn 1) settlement slips of any class.
  q.Append("AND ( ( ");
  // The outer brackets keep the OR from escaping the other conditions, as AND binds tighter.
  // Customers with sh_nkn 1 and class 2 ticked get ( ( kind 50 AND class in 0, 2 ) OR kind 60 ).
  q.AddShortCompare(kConnectorNone, kOpEqual, "NDFH_NDF.NDfhDkbn", side.trade.tradeKind);
  q.AddShortInList(kConnectorAnd, "NDFH_NDF.NDfhDenku", classes);
  q.Append(") ");
  if (condition.ReadConditionNumber("sh_nkn") == 1)
    q.AddShortCompare(kConnectorOr, kOpEqual, "NDFH_NDF.NDfhDkbn", side.trade.moneyKind);
  q.Append(") ");
  // Outside the brackets, so the account subject limits settlement slips as well as trade slips.
  if (side.bySubject)
    q.AddShortCompare(kConnectorAnd, kOpEqual, "NDFH_NDF.NDfhKamoku", dkbn);

  // The codes are not the flag values: 1 keeps lines with NDfSumiFlg 1, 2 keeps those with 0, and
  // any other value sets no condition.
  switch (condition.ReadConditionNumber("sh_sumi_flg")) {
    case 1:
      q.AddShortCompare(kConnectorAnd, kOpEqual, "NDFH_NDF.NDfSumiFlg", 1);
      break;
    case 2:
      q.AddShortCompare(kConnectorAnd, kOpEqual, "NDFH_NDF.NDfSumiFlg", 0);
      break;
    default:
      break;
  }
  // The choice is made on the billing party's columns, not on the line's own party, so lines of
  // different parties under one billing party stay together.
  billing::AddBillingPartyChoice(q, condition, "MASTER.MasterOcdOldID", "MASTER.MasterOcdCode");

  billing::AppendLineOrder(q, condition.ReadConditionNumber("sh_order"));
  return q.GetText();
}

}  // namespace qgen
