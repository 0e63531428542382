/*
 * Builds the statement head by joining the chosen billing parties, with their balances, to slip
 * sums grouped by billing party. The condition's dates are read once into Dates and shared by all
 * parts, while the party fields are read later through the callback given to AddBillingParties.
 * The pieces are appended strictly from left to right, and several open a parenthesis that the
 * next one closes.
 */
#include "querygen/reports/Request/StatementHeadQuery.h"

#include <string_view>

#include "querygen/builder/BillingParties.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/PartyMasters.h"
#include "querygen/builder/QCraftman.h"
#include "querygen/reports/Request/BillingPartySelection.h"

namespace qgen {
namespace {

// The windows assume carryOver < start <= end <= endEx; nothing here checks that order.
struct Dates {
  int32_t stdDate;
  // Exclusive lower bound: slips dated on this day are not summed again, as the balances are those
  // of that day.
  int32_t carryOver;
  int32_t start;
  int32_t end;
  // Inclusive upper bound of all slips read; the sums for slips after the period reach from end up
  // to this date.
  int32_t endEx;
};

// One half of the slip headers the sums read, the current (NDfh) or the archived (OldNDfh),
// with its billing party: the slip's date by its kind, as AddSlipSums describes.
void AddSlipHalf(CQCraftman& q, const TradeSide& side, std::string_view table,
                 std::string_view alias) {
  const int32_t money = side.moneyKind;
  const int32_t trade = side.tradeKind;
  // A trade slip with NDfhYmd1 100 and NDfhYmd2 105 comes out with NDfhYmd 105 and NDfhYmd2 100; a
  // money slip with NDfhYmd1 100 comes out with 100 and 0. Other kinds get 0 for both. The outer
  // query sees these derived values, not the table's columns.
  q.AddConditionFormat(kConnectorNone,
                       "SELECT MASTER_JOIN_BASE.%s AS MasterOldID, %s.NDfhDkbn, %s.NDfhDenku, "
                       "CASE %s.NDfhDkbn WHEN %d THEN %s.NDfhYmd1 WHEN %d THEN %s.NDfhYmd2 ELSE 0 "
                       "END AS NDfhYmd, CASE %s.NDfhDkbn WHEN %d THEN 0 WHEN %d THEN %s.NDfhYmd1 "
                       "ELSE 0 END AS NDfhYmd2, %s.NDfhKingaku1, %s.NDfhKingaku2, %s.NDfhKingaku3 "
                       "FROM ( SELECT * FROM %s WHERE ( NDfhConditionClass = 1 ) ) %s ",
                       side.party.billingPartyColumn, alias, alias, alias, money, alias, trade,
                       alias, alias, money, trade, alias, alias, alias, alias, table, alias);
  q.AddJoin(kInnerJoin, side.party.table, "MASTER_JOIN_BASE", alias, "NDfhLink1OldID");
}

// The slip sums NTMSM_NDFH per billing party. A slip's date is NDfhYmd2 for the trade kind and
// NDfhYmd1 for the money kind; the inner NDfhYmd2 holds a trade slip's NDfhYmd1 and 0 for money.
void AddSlipSums(CQCraftman& q, const TradeSide& side, const Dates& dates) {
  const int32_t trade = side.tradeKind;
  const int32_t money = side.moneyKind;
  // The windows overlap on purpose of the tests, not by kind alone. With carryOver 100, start 110
  // and end 120, a trade slip of class 0 dated 115 whose NDfhYmd1 is 98 adds its amount to both
  // tbl_seikin01 and tbl_seikin2, and 1 to tbl_den. Slips of class 7 count in tbl_seikin00, 01 and
  // 4 but not in the period sums. The arguments below follow the placeholders sum by sum, kind
  // first.
  q.AddConditionFormat(
      kConnectorNone,
      "SELECT NDFH.MasterOldID, SUM( CASE WHEN ( ( NDFH.NDfhDkbn = %d ) AND ( NDFH.NDfhDenku "
      "IN ( 0, 7 ) ) AND ( NDFH.NDfhYmd < %ld ) ) THEN NDFH.NDfhKingaku1 + NDFH.NDfhKingaku2 "
      "ELSE 0 END ) AS tbl_seikin00, SUM( CASE WHEN ( ( NDFH.NDfhDkbn = %d ) AND ( "
      "NDFH.NDfhDenku IN ( 0, 7 ) ) AND ( NDFH.NDfhYmd2 <= %ld ) ) THEN NDFH.NDfhKingaku1 + "
      "NDFH.NDfhKingaku2 ELSE 0 END ) AS tbl_seikin01, SUM( CASE WHEN ( ( NDFH.NDfhDkbn = %d ) "
      "AND ( %ld < NDFH.NDfhYmd ) AND ( NDFH.NDfhYmd < %ld ) ) THEN NDFH.NDfhKingaku1 ELSE 0 "
      "END ) AS tbl_seikin0, SUM( CASE WHEN ( ( NDFH.NDfhDkbn = %d ) AND ( NDFH.NDfhYmd "
      "BETWEEN %ld AND %ld ) ) THEN NDFH.NDfhKingaku1 ELSE 0 END ) AS tbl_seikin1, SUM( CASE "
      "WHEN ( ( NDFH.NDfhDkbn = %d ) AND ( NDFH.NDfhDenku = 0 ) AND ( NDFH.NDfhYmd BETWEEN %ld "
      "AND %ld ) ) THEN NDFH.NDfhKingaku1 + NDFH.NDfhKingaku2 ELSE 0 END ) AS tbl_seikin2, "
      "SUM( CASE WHEN ( ( NDFH.NDfhDkbn = %d ) AND ( NDFH.NDfhYmd > %ld ) ) THEN "
      "NDFH.NDfhKingaku1 ELSE 0 END ) AS tbl_seikin3, SUM( CASE WHEN ( ( NDFH.NDfhDkbn = %d ) "
      "AND ( NDFH.NDfhDenku IN ( 0, 7 ) ) AND ( NDFH.NDfhYmd > %ld ) ) THEN NDFH.NDfhKingaku1 "
      "+ NDFH.NDfhKingaku2 ELSE 0 END ) AS tbl_seikin4, SUM( CASE WHEN ( ( NDFH.NDfhDkbn = %d "
      ") AND ( NDFH.NDfhDenku = 0 ) AND ( NDFH.NDfhYmd BETWEEN %ld AND %ld ) ) THEN "
      "NDFH.NDfhKingaku3 ELSE 0 END ) AS tbl_uchi, SUM( CASE WHEN ( ( NDFH.NDfhDkbn = %d ) AND "
      "( NDFH.NDfhDenku = 0 ) AND ( NDFH.NDfhYmd BETWEEN %ld AND %ld ) ) THEN 1 ELSE 0 END ) "
      "AS tbl_den FROM ( ",
      trade, dates.start, trade, dates.carryOver, money, dates.carryOver, dates.start, money,
      dates.start, dates.end, trade, dates.start, dates.end, money, dates.end, trade, dates.end,
      trade, dates.start, dates.end, trade, dates.start, dates.end);
  AddSlipHalf(q, side, "NDfh", "NDFH_BASE");
  // ALL is essential: the halves carry no slip ID, so a plain UNION would merge two slips of one
  // party with equal kind, dates and amounts into one.
  q.Append("UNION ALL ");
  AddSlipHalf(q, side, "OldNDfh", "OLDNDFH_BASE");
  q.Append(") NDFH ");
  // This bound applies to every sum, so tbl_seikin00, which tests only for dates before start, in
  // effect covers the days between carryOver and start. Slips of other kinds, dated 0, also fall
  // out here when carryOver is 0 or later.
  q.AddCompare(kConnectorWhere, kOpGreater, "NDFH.NDfhYmd", dates.carryOver);
  q.AddCompare(kConnectorAnd, kOpLessEqual, "NDFH.NDfhYmd", dates.endEx);
  q.Append("GROUP BY NDFH.MasterOldID ");
}

}  // namespace

std::string MakeStatementHeadQuery(const ConditionReader& condition) {
  // Picks the kinds, party table and link column that the rest of the text uses, so both sides
  // share one query shape.
  const TradeSide& side = TradeSideOf(condition.ReadConditionLowShort("sh_dkbn"));
  Dates dates{};
  dates.stdDate = condition.ReadConditionNumber("sh_stddate");
  const auto requestDay = condition.ReadConditionLowShort("sh_requestday");
  dates.carryOver = condition.ReadConditionNumber("sh_contangodate");
  dates.start = condition.ReadConditionNumber("sh_startdate");
  dates.end = condition.ReadConditionNumber("sh_enddate");
  dates.endEx = condition.ReadConditionNumber("sh_enddateex");

  CQCraftman q;
  q.SetStdDate(dates.stdDate);
  // A billing party without slips in the range has no row in the outer-joined sums, and ISNULL
  // turns its nulls into 0. The select list names MASTER and NTMSM_NDFH before either is defined,
  // so the aliases written further down must match.
  q.Append(
      "SELECT MASTER.MasterID, MASTER.MasterOldID, MASTER.MasterCode, MASTER.MasterKeisyo, "
      "MASTER.MasterMkbn, MASTER.MasterKancyo, MASTER.MasterSmb, MASTER.MasterHasu, "
      "MASTER.MasterTax, MASTER.MasterKai1, MASTER.MasterKaik, MASTER.MasterKai2, "
      "MASTER.MasterKaib, MASTER.MasterKaih, MASTER.MasterSJisya, ISNULL( MASTER.NZanZan1, 0 ) "
      "AS NZanZan1, ISNULL( MASTER.NZanZan2, 0 ) AS NZanZan2, ISNULL( NTMSM_NDFH.tbl_seikin00, "
      "0 ) AS tbl_seikin00, ISNULL( NTMSM_NDFH.tbl_seikin01, 0 ) AS tbl_seikin01, ISNULL( "
      "NTMSM_NDFH.tbl_seikin0, 0 ) AS tbl_seikin0, ISNULL( NTMSM_NDFH.tbl_seikin1, 0 ) AS "
      "tbl_seikin1, ISNULL( NTMSM_NDFH.tbl_seikin2, 0 ) AS tbl_seikin2, ISNULL( "
      "NTMSM_NDFH.tbl_seikin3, 0 ) AS tbl_seikin3, ISNULL( NTMSM_NDFH.tbl_seikin4, 0 ) AS "
      "tbl_seikin4, ISNULL( NTMSM_NDFH.tbl_uchi, 0 ) AS tbl_uchi, ISNULL( NTMSM_NDFH.tbl_den, "
      "0 ) AS tbl_den FROM ( ");
  // The billing parties chosen, each with its members valid at the period end.
  billing::AddBillingParties(q, side.customers, dates.end, dates.carryOver, [&](CQCraftman& b) {
    // Runs while the party sub-select is being written; the columns therefore carry that
    // sub-select's alias for the side in use.
    if (side.customers) {
      AddBillingPartySelection(b, condition,
                               {"NTMSM_BASE.NTmsmOldID", "NTMSM_BASE.NTmsmTcd",
                                "NTMSM_BASE.NTmsmSmb", "NTMSM_BASE.NTmsmSYosi"},
                               requestDay);
    } else {
      // The empty last name switches off the statement-form condition for suppliers.
      AddBillingPartySelection(
          b, condition, {"NRMSM_BASE.NRmsmOldID", "NRMSM_BASE.NRmsmRcd", "NRMSM_BASE.NRmsmSmb", ""},
          requestDay);
    }
  });
  q.Append(") MASTER LEFT OUTER JOIN ( ");
  AddSlipSums(q, side, dates);
  // Closes the parenthesis opened before the slip sums and completes the outer join; its two date
  // placeholders both take stdDate, whereas the members were chosen at the period end.
  q.AddConditionFormat(kConnectorNone, billing::kSlipSumsOfBillingParties, dates.stdDate,
                       dates.stdDate);
  return q.GetText();
}

}  // namespace qgen
