#include "querygen/reports/Ledger/LedgerBalanceQuery.h"

#include <array>
#include <string_view>
#include <vector>

#include "platform/tools/Dates.h"
#include "querygen/builder/BillingParties.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/ConditionSwitches.h"
#include "querygen/builder/QCraftman.h"
#include "querygen/reports/Ledger/LedgerSide.h"

namespace qgen {
namespace {

// The slip classes of the period window: 0, one class per switch that holds exactly 1, and 7
// always. sh_denku3 is not a switch of this text.
std::vector<int16_t> PeriodClasses(const ConditionReader& condition) {
  static constexpr CodeSwitch kSwitches[] = {{"sh_denku0", 1}, {"sh_denku1", 2}, {"sh_denku2", 3},
                                             {"sh_denku4", 4}, {"sh_denku5", 8}, {"sh_denku6", 9}};
  std::vector<int16_t> classes{0};
  for (const int16_t slipClass : ReadSwitchedCodes(condition, kSwitches))
    classes.push_back(slipClass);
  classes.push_back(7);
  return classes;
}

// The counted slips split at the period start: before it carry-over movement, from it on the
// period's figures.
void AppendSlipSums(CQCraftman& q, int32_t trade, int32_t settlement, int32_t startDate) {
  q.AddConditionFormat(
      kConnectorNone,
      "SELECT NDFH.MasterOldID, SUM( CASE WHEN ( NDFH.NDfhDkbn = %d ) AND ( NDFH.NDfhYmd1 < "
      "%ld /* 作成期間 From */ ) THEN NDFH.NDfhKingaku1 ELSE 0 END ) AS KurikoshiUriage, SUM( CASE "
      "WHEN ( NDFH.NDfhDkbn = %d ) AND ( NDFH.NDfhYmd1 < %ld /* 作成期間 From */ ) THEN "
      "NDFH.NDfhKingaku2 ELSE 0 END ) AS KurikoshiSotozei, SUM( CASE WHEN ( NDFH.NDfhDkbn = %d "
      ") AND ( NDFH.NDfhYmd1 < %ld /* 作成期間 From */ ) THEN NDFH.NDfhKingaku3 ELSE 0 END ) AS "
      "KurikoshiUchizei, SUM( CASE WHEN ( NDFH.NDfhDkbn = %d ) AND ( NDFH.NDfhYmd1 < %ld /* "
      "作成期間 From */ ) THEN 1 ELSE 0 END ) AS KurikoshiUriageKensuu, SUM( CASE WHEN ( "
      "NDFH.NDfhDkbn = %d ) AND ( NDFH.NDfhYmd1 < %ld /* 作成期間 From */ ) THEN NDFH.NDfhKingaku1 "
      "ELSE 0 END ) AS KurikoshiNyukin, SUM( CASE WHEN ( NDFH.NDfhDkbn = %d ) AND ( "
      "NDFH.NDfhYmd1 < %ld /* 作成期間 From */ ) THEN 1 ELSE 0 END ) AS KurikoshiNyukinKensuu, "
      "SUM( CASE WHEN ( NDFH.NDfhDkbn = %d ) AND ( %ld /* 作成期間 From */ <= NDFH.NDfhYmd1 ) THEN "
      "NDFH.NDfhKingaku1 ELSE 0 END ) AS KikannaiUriage, SUM( CASE WHEN ( NDFH.NDfhDkbn = %d ) "
      "AND ( %ld /* 作成期間 From */ <= NDFH.NDfhYmd1 ) THEN NDFH.NDfhKingaku2 ELSE 0 END ) AS "
      "KikannaiSotozei, SUM( CASE WHEN ( NDFH.NDfhDkbn = %d ) AND ( %ld /* 作成期間 From */ <= "
      "NDFH.NDfhYmd1 ) THEN NDFH.NDfhKingaku3 ELSE 0 END ) AS KikannaiUchizei, SUM( CASE WHEN "
      "( NDFH.NDfhDkbn = %d ) AND ( %ld /* 作成期間 From */ <= NDFH.NDfhYmd1 ) THEN 1 ELSE 0 END ) "
      "AS KikannaiUriageKensuu, SUM( CASE WHEN ( NDFH.NDfhDkbn = %d ) AND ( %ld /* 作成期間 From "
      "*/ <= NDFH.NDfhYmd1 ) THEN NDFH.NDfhKingaku1 ELSE 0 END ) AS KikannaiNyukin, SUM( CASE "
      "WHEN ( NDFH.NDfhDkbn = %d ) AND ( %ld /* 作成期間 From */ <= NDFH.NDfhYmd1 ) THEN 1 ELSE 0 "
      "END ) AS KikannaiNyukinKensuu FROM ( ",
      trade, startDate, trade, startDate, trade, startDate, trade, startDate, settlement, startDate,
      settlement, startDate, trade, startDate, trade, startDate, trade, startDate, trade, startDate,
      settlement, startDate, settlement, startDate);
}

// One half of the slip headers, the current (NDfh) or the archived (OldNDfh), each header under
// the billing party of its party's row.
void AppendSlipHeaderHalf(CQCraftman& q, const PartyMaster& party, std::string_view table,
                          std::string_view alias) {
  q.AddConditionFormat(kConnectorNone,
                       "SELECT MASTER_JOIN_BASE.%s AS MasterOldID, %s.NDfhDkbn, %s.NDfhDenku, "
                       "%s.NDfhKamoku, %s.NDfhYmd1, %s.NDfhKingaku1, %s.NDfhKingaku2, "
                       "%s.NDfhKingaku3 FROM ( SELECT * FROM %s WHERE ( NDfhConditionClass = 1 ) ) "
                       "%s ",
                       party.billingPartyColumn, alias, alias, alias, alias, alias, alias, alias,
                       table, alias);
  q.AddJoin(kInnerJoin, party.table, "MASTER_JOIN_BASE", alias, "NDfhLink1OldID");
}

// Each slip header under the billing party of its party's row valid at R.
void AppendSlipHeaders(CQCraftman& q, const PartyMaster& party) {
  AppendSlipHeaderHalf(q, party, "NDfh", "NDFH_BASE");
  q.Append("UNION ALL ");
  AppendSlipHeaderHalf(q, party, "OldNDfh", "OLDNDFH_BASE");
  q.Append(") NDFH ");
}

// The carry-over window (after C, before S, classes 0 and 7) and, with a period end, the period
// window (S to E, the period classes).
void AppendSlipWindows(CQCraftman& q, int32_t carryOver, int32_t startDate, int32_t endDate,
                       const std::vector<int16_t>& periodClasses) {
  static const std::vector<int16_t> kCarryOverClasses{0, 7};
  q.AddCondition(kConnectorWhere, "( ");
  q.Append("( ");
  q.AddCompare(kConnectorNone, kOpGreater, "NDFH.NDfhYmd1", carryOver);
  q.AddCompare(kConnectorAnd, kOpLess, "NDFH.NDfhYmd1", startDate);
  q.AddShortInList(kConnectorAnd, "NDFH.NDfhDenku", kCarryOverClasses);
  q.Append(") ");
  if (endDate != 0) {
    q.AddCondition(kConnectorOr, "( ");
    q.AddRange(kConnectorNone, "NDFH.NDfhYmd1", startDate, endDate);
    q.AddShortInList(kConnectorAnd, "NDFH.NDfhDenku", periodClasses);
    q.Append(") ");
  }
  q.Append(") ");
}

}  // namespace

std::string MakeLedgerBalanceQuery(const ConditionReader& condition) {
  const auto dkbn = condition.ReadConditionLowShort("sh_dkbn");
  const LedgerSide side = LedgerSideOf(dkbn);
  const int32_t carryOver = condition.ReadConditionNumber("sh_contangodate");
  const int32_t startDate = condition.ReadConditionNumber("sh_startdate");
  const int32_t endDate = condition.ReadConditionNumber("sh_enddate");
  const std::vector<int16_t> periodClasses = PeriodClasses(condition);
  // Without a period end the masters are taken as they stood on the day before the period
  // starts, when the carry-over movement ends (0 for a start date that is no calendar day).
  const int32_t stdDate = endDate != 0 ? endDate : nuvtools::AddDays(startDate, -1);
  const int32_t trade = side.trade.tradeKind;
  const int32_t settlement = side.trade.moneyKind;
  const PartyMaster& party = side.trade.party;

  CQCraftman q;
  q.SetStdDate(stdDate);
  q.Append(
      "SELECT MASTER.MasterID, MASTER.MasterOldID, MASTER.MasterCode, ISNULL( MASTER.NZanZan1, "
      "0 ) AS NZanZan1, ISNULL( MASTER.NZanZan2, 0 ) AS NZanZan2, NTMSM_NDFH.KurikoshiUriage, "
      "NTMSM_NDFH.KurikoshiSotozei, NTMSM_NDFH.KurikoshiUchizei, "
      "NTMSM_NDFH.KurikoshiUriageKensuu, NTMSM_NDFH.KurikoshiNyukin, "
      "NTMSM_NDFH.KurikoshiNyukinKensuu, NTMSM_NDFH.KikannaiUriage, "
      "NTMSM_NDFH.KikannaiSotozei, NTMSM_NDFH.KikannaiUchizei, "
      "NTMSM_NDFH.KikannaiUriageKensuu, NTMSM_NDFH.KikannaiNyukin, "
      "NTMSM_NDFH.KikannaiNyukinKensuu FROM ( ");
  // The billing parties valid at R, chosen by OldID or code range (customers: master kinds 0 and 1
  // only).
  billing::AddBillingParties(q, side.trade.customers, stdDate, carryOver, [&](CQCraftman& b) {
    if (side.trade.customers) {
      billing::AddBillingPartyChoice(b, condition, "NTMSM_BASE.NTmsmOldID", "NTMSM_BASE.NTmsmTcd");
      b.AddShortInList(kConnectorAnd, "NTMSM_BASE.NTmsmMkbn", {0, 1});
    } else {
      billing::AddBillingPartyChoice(b, condition, "NRMSM_BASE.NRmsmOldID", "NRMSM_BASE.NRmsmRcd");
    }
  });
  q.Append(") MASTER LEFT OUTER JOIN ( ");
  AppendSlipSums(q, trade, settlement, startDate);
  AppendSlipHeaders(q, party);
  AppendSlipWindows(q, carryOver, startDate, endDate, periodClasses);
  if (side.bySubject)
    q.AddShortCompare(kConnectorAnd, kOpEqual, "NDFH.NDfhKamoku", dkbn);
  q.Append("GROUP BY NDFH.MasterOldID ");
  q.AddConditionFormat(kConnectorNone, billing::kSlipSumsOfBillingParties, stdDate, stdDate);
  return q.GetText();
}

}  // namespace qgen
