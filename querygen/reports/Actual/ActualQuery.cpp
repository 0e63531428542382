/*
 * Builds one statement that lists, for customers or suppliers, each party's latest billing or
 * payment statement of a period with the money settled against it. ActualSide supplies what
 * differs between the sides, so both share the same text. The derived table NSST is finished
 * first, then the party joins attach to it, and the filters and sort order close the text.
 */
#include "querygen/reports/Actual/ActualQuery.h"

#include <string_view>

#include "querygen/builder/BuilderError.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/QCraftman.h"
#include "querygen/builder/StatementParties.h"

namespace qgen {
namespace {

// The statement side: its party master and the money slips that settle it.
struct ActualSide {
  const TradeSide& trade;
  const char* moneySwitch;  // 0: only statements with money received or paid
  const char* openSwitch;   // 0: only statements with an amount still open
  const char* cutOffDate;   // last date of the money slips counted
};

constexpr ActualSide kCustomers{kSalesTrade, "sh_nocollection", "sh_moneyin", "sh_collectiondate"};
constexpr ActualSide kSuppliers{kPurchaseTrade, "sh_nopayment", "sh_nozandaka", "sh_paymoneydate"};

}  // namespace

std::string MakeActualQuery(const ConditionReader& condition, int16_t statementKind) {
  if (statementKind != side::kCustomers && statementKind != side::kSuppliers) {
    ThrowInvalidArgument(CQCraftman::Format(
        "statement kind %d is neither 2 (customers) nor 0 (suppliers)", int32_t{statementKind}));
  }
  const ActualSide& side = statementKind == side::kCustomers ? kCustomers : kSuppliers;

  CQCraftman q;
  // The period's end is also the reference date, so the party, class and staff rows joined are
  // those valid on the last day of the period.
  const int32_t endDate = condition.ReadConditionNumber("sh_enddate");
  q.SetStdDate(endDate);
  const KeyColumns key1 = ReadStatementKey(condition, "sh_goto_type", side.trade.party);
  const KeyColumns key2 = ReadStatementKey(condition, "sh_betu_type", side.trade.party);
  const int16_t moneySwitch = condition.ReadConditionLowShort(side.moneySwitch);
  const int16_t openSwitch = condition.ReadConditionLowShort(side.openSwitch);
  const int32_t cutOffDate = condition.ReadConditionNumber(side.cutOffDate);

  q.AddConditionFormat(kConnectorNone,
                       "SELECT %s AS Key1ID, %s AS Key1Code, %s AS Key2ID, %s AS Key2Code, MST.%s "
                       "AS NSstMstOldID, MST.%s AS NSstMstCode, NSST.NSstTo, NSST.NSstKaibi, "
                       "NSST.NSstSei, NSST.NSstUri, NSST.NSstKaisyu FROM ( ",
                       key1.id, key1.code, key2.id, key2.code, side.trade.party.oldIdColumn,
                       side.trade.party.codeColumn);
  // NSstKaisyu is computed per statement by a subquery that refers to NSST_BASE. Its UNION ALL
  // matters: two slips of 5000 for the same party must add up to 10000, where UNION would merge
  // them into one.
  q.Append(
      "SELECT NSST_BASE.NSstMstOldID, NSST_BASE.NSstTo, NSST_BASE.NSstKaibi, NSST_BASE.NSstSei, "
      "NSST_BASE.NSstNyu, NSST_BASE.NSstUri, ISNULL( ( ");
  // The money received or paid from each statement's start through the cut-off date, from the
  // current and the archived slip headers.
  q.AddConditionFormat(
      kConnectorNone,
      "SELECT SUM( NDFH.NDfhKingaku1 ) FROM ( SELECT NDFH_BASE.NDfhLink1OldID, "
      "NDFH_BASE.NDfhKingaku1 FROM NDfh NDFH_BASE WHERE ( NDFH_BASE.NDfhDkbn = %d ) AND ( "
      "NDFH_BASE.NDfhYmd1 BETWEEN NSST_BASE.NSstFrom AND %ld ) AND ( NDFH_BASE.NDfhLink1OldID = "
      "NSST_BASE.NSstMstOldID ) AND\t( NDFH_BASE.NDfhConditionClass = 1 ) UNION ALL SELECT "
      "OLDNDFH_BASE.NDfhLink1OldID, OLDNDFH_BASE.NDfhKingaku1 FROM OldNDfh OLDNDFH_BASE WHERE ( "
      "OLDNDFH_BASE.NDfhDkbn = %d ) AND ( OLDNDFH_BASE.NDfhYmd1 BETWEEN NSST_BASE.NSstFrom AND "
      "%ld ) AND ( OLDNDFH_BASE.NDfhLink1OldID = NSST_BASE.NSstMstOldID ) AND\t( "
      "OLDNDFH_BASE.NDfhConditionClass = 1 ) ) NDFH GROUP BY NDFH.NDfhLink1OldID ",
      int32_t{side.trade.moneyKind}, cutOffDate, int32_t{side.trade.moneyKind}, cutOffDate);
  // With no matching slip the GROUP BY yields no row and the subquery is NULL. Turning that into 0
  // keeps the comparisons and the open amount below computable for a party that has settled
  // nothing.
  q.Append("), 0 ) AS NSstKaisyu FROM NSst NSST_BASE INNER JOIN ( ");
  // Per party the latest statement date of the period.
  q.AddConditionFormat(
      kConnectorNone,
      "SELECT NSST_DATE_BASE.NSstDkbn, NSST_DATE_BASE.NSstMstOldID, MAX( "
      "NSST_DATE_BASE.NSstKaibi ) AS NSstKaibi FROM NSst NSST_DATE_BASE WHERE ( "
      "NSST_DATE_BASE.NSstDkbn = %d ) AND ( NSST_DATE_BASE.NSstKaibi BETWEEN %ld AND %ld ) GROUP "
      "BY NSST_DATE_BASE.NSstDkbn, NSST_DATE_BASE.NSstMstOldID ",
      int32_t{statementKind}, condition.ReadConditionNumber("sh_startdate"), endDate);
  // NSST_BASE has no filter of its own, so this join alone limits it to the side and period. Of
  // statements dated 20240331 and 20240430 in the period, a party keeps only the second.
  q.Append(
      ") NSST_DATE ON  ( NSST_DATE.NSstMstOldID = NSST_BASE.NSstMstOldID ) AND ( "
      "NSST_DATE.NSstKaibi = NSST_BASE.NSstKaibi ) AND ( NSST_DATE.NSstDkbn = "
      "NSST_BASE.NSstDkbn ) ");
  q.Append(") NSST ");

  // Must follow the closing of NSST, whose NSstMstOldID it joins on, and precede the Soshiki join,
  // which goes through the SEENTRY alias added here.
  AddStatementPartyJoins(q, side.trade.party);
  // The aliases are joined in capitals and named in mixed case; identifiers are case-insensitive.
  q.AddJoin(kInnerJoin, "Soshiki", "SOSHIKI", "SEEntry", "SEEntrySoshikiOldID");

  // Keeps parties that are their own billing party and have a closing day other than 0, and drops
  // statements whose three amounts are all 0.
  q.AddConditionFormat(kConnectorNone,
                       "WHERE ( MST.%s = MST.%s ) AND ( MST.%s <> 0 ) AND ( ( NSST.NSstSei <> 0 ) "
                       "OR ( NSST.NSstUri <> 0 ) OR ( NSST.NSstKaisyu <> 0 ) ) ",
                       side.trade.party.oldIdColumn, side.trade.party.billingPartyColumn,
                       side.trade.party.closingDayColumn);
  if (moneySwitch == 0)
    q.Append("AND ( NSST.NSstKaisyu <> 0 ) ");
  // A statement with 10000 in NSstSei, 5000 in NSstUri and 15000 settled leaves 0 and is dropped;
  // an overpaid one leaves a negative amount and stays.
  if (openSwitch == 0)
    q.Append("AND ( ( NSST.NSstSei + NSST.NSstUri - NSST.NSstKaisyu ) <> 0 ) ");
  auto [from, to] = condition.ReadConditionTextRange("sh_hani1from_type", "sh_hani1to_type");
  q.AddTextRange(kConnectorAnd, key1.code, from, to);
  q.Append("ORDER BY Key1Code, Key2Code, NSstMstCode, NSstTo DESC ");
  return q.GetText();
}

}  // namespace qgen
