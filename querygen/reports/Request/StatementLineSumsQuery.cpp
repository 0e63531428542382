/*
 * Builds one grouped SELECT over slip lines and their billing parties, then emits it twice, over
 * the current and over the archived tables, joined by UNION ALL. The inner sub-select brings
 * trade-kind and money-kind lines to one set of columns, so that the outer one can sum them alike.
 * Each half is complete except for its two table names, which FillTableSlots puts in last.
 */
#include "querygen/reports/Request/StatementLineSumsQuery.h"

#include "querygen/builder/BillingParties.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/PartyMasters.h"
#include "querygen/builder/QCraftman.h"
#include "querygen/builder/StatementScan.h"
#include "querygen/reports/Request/BillingPartySelection.h"

namespace qgen {

std::string MakeStatementLineSumsQuery(const ConditionReader& condition) {
  const TradeSide& side = TradeSideOf(condition.ReadConditionLowShort("sh_dkbn"));
  const int32_t stdDate = condition.ReadConditionNumber("sh_stddate");
  const auto requestDay = condition.ReadConditionLowShort("sh_requestday");
  const int32_t startDate = condition.ReadConditionNumber("sh_startdate");
  const int32_t endDate = condition.ReadConditionNumber("sh_enddate");
  const int32_t trade = side.tradeKind;
  const int32_t money = side.moneyKind;

  // One half, with the line and header tables left as the slots "%s" of its FROM clause.
  CQCraftman q;
  q.SetStdDate(stdDate);
  q.Append(
      "SELECT NDFH_NDF.NDfhDkbn, NDFH_NDF.Type, NDFH_NDF.TaxCodeKbn, NDFH_NDF.NDfhKamoku, SUM( "
      "NDFH_NDF.NDfKingaku ) AS NDfKingaku, SUM( NDFH_NDF.NDfHasu ) AS NDfHasu, "
      "SUM(NDFH_NDF.NDfUchizei) AS NDfUchizei,  SUM(NDFH_NDF.NDfUchizeiHasu) AS "
      "NDfUchizeiHasu, SUM(NDFH_NDF.NDfZeinuki) AS NDfZeinuki FROM ( ");
  // The numbers fill the %d marks in the order of the text: four CASEs take trade then money, the
  // last five marks take trade alone. A trade line adds to NDfKingaku just when NDfMkbn is 7 and
  // NDfKomi is 0; otherwise it adds 0 there. For trade lines NDfZeinuki takes the first WHEN that
  // fits: NDfMkbn 7 gives minus NDfBaitan, 4 gives 0, and the others give NDfKingaku less
  // NDfUchizei, so 1100 and 100 give 1000.
  q.AddConditionFormat(
      kConnectorNone,
      "SELECT NDFH_BASE.NDfhDkbn, NDFH_BASE.NDfhDenku, NDFH_BASE.NDfhLink1OldID, "
      "NDF_BASE.NDfEda, CASE NDFH_BASE.NDfhDkbn WHEN %d THEN NDFH_BASE.NDfhYmd2 WHEN %d THEN "
      "NDFH_BASE.NDfhYmd1 ELSE 0 END AS NDfhYmd, CASE NDFH_BASE.NDfhDkbn WHEN %d THEN "
      "NDF_BASE.NDfTaxRate WHEN %d THEN CONVERT( MONEY, NDF_BASE.NDfKu ) ELSE 0 END AS Type, "
      "CASE NDFH_BASE.NDfhDkbn WHEN %d THEN RIGHT(NDF_BASE.NDfTaxCode, 1) WHEN %d THEN '0' "
      "ELSE 0 END AS TaxCodeKbn, NDFH_BASE.NDfhKamoku, CASE WHEN NDFH_BASE.NDfhDkbn = %d AND "
      "NDF_BASE.NDfMkbn = 7 AND NDF_BASE.NDfKomi = 0 THEN NDF_BASE.NDfSotozei + "
      "NDF_BASE.NDfArari  WHEN NDFH_BASE.NDfhDkbn = %d THEN NDF_BASE.NDfKingaku ELSE 0 END AS "
      "NDfKingaku,  CASE WHEN NDFH_BASE.NDfhDkbn = %d AND NDF_BASE.NDfMkbn = 7 AND "
      "NDF_BASE.NDfKomi = 0 AND NDFH_BASE.NDfhTax != 3 THEN NDF_BASE.NDfHasu ELSE 0 END AS "
      "NDfHasu, CASE WHEN NDFH_BASE.NDfhDkbn = %d AND NDF_BASE.NDfMkbn = 7 AND "
      "NDF_BASE.NDfKomi = 1 THEN NDF_BASE.NDfUchizei ELSE 0 END AS NDfUchizei,  CASE WHEN "
      "NDFH_BASE.NDfhDkbn = %d AND NDF_BASE.NDfMkbn = 7 AND NDF_BASE.NDfKomi = 1 AND "
      "NDFH_BASE.NDfhTax != 3 THEN NDF_BASE.NDfHasu ELSE 0 END AS NDfUchizeiHasu, CASE WHEN "
      "NDFH_BASE.NDfhDkbn = %d AND NDF_BASE.NDfMkbn = 7 THEN - NDF_BASE.NDfBaitan WHEN "
      "NDFH_BASE.NDfhDkbn = %d AND NDF_BASE.NDfMkbn != 4 THEN NDF_BASE.NDfKingaku - "
      "NDF_BASE.NDfUchizei ELSE 0 END AS NDfZeinuki ",
      trade, money, trade, money, trade, money, trade, money, trade, trade, trade, trade, trade);
  // Append leaves the %s marks standing, while a formatting call would take them as its own. The
  // line table comes first and the header table second, the order in which the pairs below are
  // given.
  q.Append(
      "FROM %s NDF_BASE INNER JOIN %s NDFH_BASE ON  ( NDFH_BASE.NDfhID = NDF_BASE.NDfNHedID ) "
      "WHERE ( NDF_BASE.NDfConditionClass = 1 ) AND ( NDFH_BASE.NDfhConditionClass = 1 ) ");
  // This call also closes the sub-select opened above and names it NDFH_NDF, the alias under which
  // the conditions below read its columns.
  billing::AddPartiesOfLines(q, side.customers, stdDate, [](CQCraftman&) {});
  q.AddRange(kConnectorWhere, "NDFH_NDF.NDfhYmd", startDate, endDate);
  // Trade-kind lines of slip class 0, or money-kind lines.
  q.Append("AND ( ( ");
  // The outer parentheses keep the OR together; without them the period would bind to the trade
  // lines alone and the billing-party conditions to the money lines alone.
  q.AddShortCompare(kConnectorNone, kOpEqual, "NDFH_NDF.NDfhDkbn", side.tradeKind);
  q.AddShortCompare(kConnectorAnd, kOpEqual, "NDFH_NDF.NDfhDenku", 0);
  q.Append(") ");
  q.AddShortCompare(kConnectorOr, kOpEqual, "NDFH_NDF.NDfhDkbn", side.moneyKind);
  q.Append(") ");
  AddBillingPartySelection(q, condition,
                           {"MASTER.MasterOcdOldID", "MASTER.MasterOcdCode", "MASTER.MasterSmb",
                            side.customers ? "MASTER.MasterYosi" : ""},
                           requestDay);
  q.Append("GROUP BY NDFH_NDF.NDfhDkbn, NDFH_NDF.Type, NDFH_NDF.TaxCodeKbn, NDFH_NDF.NDfhKamoku ");

  // Only the two slots are filled: a value of the condition stays inside its literal whatever it
  // holds.
  const std::string half = q.GetText();
  // The text of the half is held in its own string, so the builder can be emptied and used again
  // for the union.
  q.Init();
  q.Append("( ");
  q.Append(FillTableSlots(half, {"NDf", "NDfh"}));
  q.Append(") UNION ALL ( ");
  q.Append(FillTableSlots(half, {"OldNDf", "OldNDfh"}));
  q.Append(") ");
  q.Append("ORDER BY NDFH_NDF.NDfhDkbn, NDFH_NDF.Type, NDFH_NDF.NDfhKamoku ");
  return q.GetText();
}

}  // namespace qgen
