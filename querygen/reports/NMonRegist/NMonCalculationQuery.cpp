/*
 * Assembles the statement in two stages. The inner text turns each counted slip line into keys,
 * month and figures, with its table names left open; the outer text sums these over the union of
 * current and archived tables. The data kind and side are read from the same condition wherever
 * they are needed, so keys, account kind and slip classes agree.
 */
#include "querygen/reports/NMonRegist/NMonCalculationQuery.h"

#include <cstdint>

#include "platform/com/Variant.h"
#include "querygen/builder/ArchiveUnion.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/QCraftman.h"
#include "querygen/reports/NMonRegist/NMonCalculationKeys.h"

namespace qgen {
namespace {

bool IsSalesSide(const ConditionReader& condition) {
  return condition.ReadConditionLowShort("sh_kkbn") == 2;
}

// An extended date holds a value unless it is empty or null; a value of another type than a
// 2- or 4-byte integer still holds one (and counts as 0, an open end).
bool HoldsValue(const com::Variant& value) {
  return !value.IsEmpty() && !value.IsNull();
}

// Writes the SELECT over one pair of slip tables, with the two table slots left as "%s".
void AppendSlipLineText(CQCraftman& q, const ConditionReader& condition) {
  q.Append("SELECT ");
  const int16_t firstKind = condition.ReadConditionLowShort("sh_dkbn");
  // For a kind whose text is the same on both sides the flag has no effect, so a constant true is
  // passed.
  if (FirstKeyDependsOnSide(firstKind))
    q.AddCondition(kConnectorNone, FirstKeyExpression(firstKind, IsSalesSide(condition)));
  else
    q.Append(FirstKeyExpression(firstKind, true));
  q.Append(" AS NDfh1OldID, ");

  // The constant 0 keeps the second key column present for the outer GROUP BY without splitting
  // any group.
  if (condition.ReadConditionLowShort("sh_dkbn") == 10)
    q.AddCondition(kConnectorNone, BillingPartyExpression(IsSalesSide(condition)));
  else
    q.Append("0");

  const std::string quantity = QuantityExpression(condition.ReadConditionLowShort("sh_dkbn"));
  // With closing day 20, a line of NDfY 2023, NDfM 12 and NDfD 25 goes to (2023 + 1) * 100 + 1 =
  // 202401, while day 20 stays in 202312. The start date test comes first in the CASE, so a line
  // meeting both tests still moves one month only.
  const int32_t closingDay = condition.ReadConditionNumber("sh_monthsmb");
  // In the figures below, a sales line of kind 7 with NDfKomi 1 is a deduction: with NDfBaitan 80
  // on a slip class other than 7, NDfArari and NDfJunUri become -80 and NDfUchizei 80. For sales
  // lines of kind 0, 1 or 3, NDfJunUri is NDfKingaku less NDfUchizei, such as 1080 - 80 = 1000.
  // Purchase lines get NDfJunUri 0.
  const int32_t startDate = condition.ReadConditionNumber("sh_startdate");
  // The two "%s" arguments keep the table slots for the final text.
  q.AddConditionFormat(
      kConnectorNone,
      " AS NDfh2OldID, CASE WHEN ( NDfhDkbn = 50 ) THEN 2 WHEN ( NDfhDkbn = 10 ) THEN NDfhKamoku "
      "END AS NMonKkbn, CASE WHEN NDfhYmd1 < %ld\tTHEN CASE WHEN NDfM = 12 THEN ( ( NDfY + 1 ) * "
      "100 ) + 1 ELSE ( NDfY * 100 ) + ( NDfM + 1 ) END WHEN NDfD > %d THEN CASE WHEN NDfM = 12 "
      "THEN ( ( NDfY + 1 ) * 100 ) + 1 ELSE ( NDfY * 100 ) + ( NDfM + 1 ) END ELSE ( NDfY * 100 "
      ") + NDfM END AS NMonYm, %s AS NDfSuryo, NDfKingaku AS NDfKingaku, CASE WHEN ( NDfhDkbn = "
      "50 ) AND ( NDfhDenku != 7 AND NDfMkbn = 7 AND NDfKomi = 1 ) THEN - NDfBaitan WHEN ( "
      "NDfhDkbn = 50 ) AND ( NDfhDenku = 7 AND NDfMkbn = 7 AND NDfKomi = 1 ) THEN - NDfUchizei "
      "ELSE NDfArari END AS NDfArari, CASE WHEN ( NDfhDkbn = 50 ) AND ( NDfMkbn IN( 0, 1, 3 ) ) "
      "THEN NDfKingaku - NDfUchizei WHEN ( NDfhDkbn = 50 ) AND ( NDfhDenku != 7 AND NDfMkbn = 7 "
      "AND NDfKomi = 1 ) THEN - NDfBaitan WHEN ( NDfhDkbn = 50 ) AND ( NDfhDenku = 7 AND NDfMkbn "
      "= 7 AND NDfKomi = 1 ) THEN - NDfUchizei ELSE 0 END AS NDfJunUri, CASE WHEN ( NDfhDkbn = "
      "50 ) AND ( NDfhDenku != 7 AND NDfMkbn = 7 AND NDfKomi = 1 ) THEN NDfBaitan ELSE "
      "NDfUchizei END AS NDfUchizei FROM %s INNER JOIN %s ON ( NDfhID = NDfNHedID ) ",
      startDate, closingDay, quantity, "%s", "%s");

  // Limits NDfhDkbn to 50 or 10, the two values the NMonKkbn CASE handles; another value would
  // give a NULL account kind.
  q.AddShortCompare(kConnectorWhere, kOpEqual, "NDfhDkbn", IsSalesSide(condition) ? 50 : 10);

  const int16_t lineKind = condition.ReadConditionLowShort("sh_dkbn");
  // The outer parentheses are needed because AND binds tighter than OR: without them a kind 7 line
  // could pass without meeting the side, class and date tests.
  q.AddCondition(kConnectorAnd, "( ");
  q.AddShortCompare(kConnectorNone, kOpLess, "NDfMkbn", 4);
  q.AddCondition(kConnectorOr, "( ");
  q.AddShortCompare(kConnectorNone, kOpEqual, "NDfMkbn", 7);
  q.AddShortCompare(kConnectorAnd, kOpEqual, "NDfKomi", 1);
  // Matters on the sales side only, as the purchase list of slip classes below does not contain 7.
  if (lineKind == 60 || lineKind == 80)
    q.AddShortCompare(kConnectorAnd, kOpNotEqual, "NDfhDenku", 7);
  q.Append(") ");
  q.Append(") ");

  q.AddShortCompare(kConnectorAnd, kOpEqual, "NDfhConditionClass", 1);
  const int16_t lastClass = IsSalesSide(condition) ? 7 : 5;
  q.AddShortInList(kConnectorAnd, "NDfhDenku", {0, 1, 2, 3, 4, 8, 9, lastClass});

  // One extended date is enough to take both bounds from the extended fields. sh_startdate still
  // decides the month of a line, so slips that the wider range adds before it fall into the
  // following month.
  const bool extended = HoldsValue(condition.ReadConditionValue("sh_startdateex")) ||
                        HoldsValue(condition.ReadConditionValue("sh_enddateex"));
  if (!extended) {
    const int32_t endDate = condition.ReadConditionNumber("sh_enddate");
    q.AddRange(kConnectorAnd, "NDfhYmd1", condition.ReadConditionNumber("sh_startdate"), endDate);
  } else {
    const int32_t endDate = condition.ReadConditionNumber("sh_enddateex");
    q.AddRange(kConnectorAnd, "NDfhYmd1", condition.ReadConditionNumber("sh_startdateex"), endDate);
  }
}

}  // namespace

std::string MakeNMonCalculationQuery(const ConditionReader& condition) {
  CQCraftman q;
  AppendSlipLineText(q, condition);
  // The text is copied out before Init, because the same builder then writes the outer statement.
  const std::string slipLines = q.GetText();
  q.Init();
  q.AddConditionFormat(
      kConnectorNone,
      "SELECT NMON.NMonKkbn AS NMonKkbn, %d AS NMonDkbn, NMON.NMonYm AS NMonYm, NMON.NDfh1OldID "
      "AS NMonOldID, NMON.NDfh2OldID AS NMonOldID2, SUM(NMON.NDfSuryo) AS NMonXuris, "
      "SUM(NMON.NDfKingaku) AS NMonXurig, SUM(NMON.NDfArari) AS NMonXuria, SUM(NMON.NDfJunUri) "
      "AS NMonXurij, SUM(NMON.NDfUchizei) AS NMonXuriz FROM ( ",
      condition.ReadConditionLowShort("sh_dkbn"));
  // The slip-line text is a statement with table slots, never a format: only its two slots are
  // filled.
  q.Append(SalesArchiveUnionOf(slipLines));
  // The data kind is a literal, equal in each row, so it needs no place in the grouping.
  q.Append(
      ") NMON GROUP BY NMON.NMonKkbn, NMON.NMonYm, NMON.NDfh1OldID, NMON.NDfh2OldID ORDER BY "
      "NMON.NMonKkbn, NMON.NMonYm, NMON.NDfh1OldID, NMON.NDfh2OldID ");
  return q.GetText();
}

}  // namespace qgen
