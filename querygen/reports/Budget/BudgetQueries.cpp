#include "querygen/reports/Budget/BudgetQueries.h"

#include <cstdint>

#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/NYsnQCraftman.h"

namespace qgen {
namespace {

struct BudgetCondition {
  int16_t key1;
  int16_t key2;
  int16_t key3;
  int32_t startYm;
  int32_t endYm;
  int32_t masterDate;
  std::string hani1From;
  std::string hani1To;
  std::string hani2From;
  std::string hani2To;
};

BudgetCondition ReadBudgetCondition(const ConditionReader& c) {
  BudgetCondition b{};
  b.key1 = c.ReadConditionLowShort("sh_goto_type");
  b.key2 = c.ReadConditionLowShort("sh_betu_type");
  b.key3 = c.ReadConditionLowShort("sh_betusyukei_type");
  b.startYm = c.ReadConditionNumber("sh_startym");
  b.endYm = c.ReadConditionNumber("sh_endym");
  b.masterDate = c.ReadConditionNumber("sh_endmasterdate");
  b.hani1From = c.ReadConditionText("sh_hani1from_type");
  b.hani1To = c.ReadConditionText("sh_hani1to_type");
  b.hani2From = c.ReadConditionText("sh_hani2from_type");
  b.hani2To = c.ReadConditionText("sh_hani2to_type");
  // After every read, so that a missing field is reported first.
  CNMonQCraftman::CheckKeysReached(b.key1, b.key2, b.key3);
  return b;
}

// Budgets of a staff member or a department are kept under the party-side kinds.
int16_t BudgetDataKindOf(int16_t actualKind) {
  if (actualKind == 60)
    return 51;
  if (actualKind == 80)
    return 71;
  return actualKind;
}

struct MasterColumns {
  const char* mkbn;
  const char* jsk;
  const char* sketa;
};

MasterColumns MasterColumnsOf(int16_t key3) {
  if (key3 == 20)
    return {"NSMSM_BASE.NSmsmMkbn", "NSMSM_BASE.NSmsmJsk", "NSMSM_BASE.NSmsmSketa"};
  if (key3 == 17)
    return {"0", "NTMSM_BASE.NTmsmJsk", "0"};
  return {"0", "0", "0"};
}

// The outer select: the comparison form sums each master's actual and budget rows, the other
// lists them month by month.
void AppendOuterSelect(CQCraftman& q, bool comparison) {
  if (comparison) {
    q.Append(
        "SELECT NYSN.Key1ID, MIN( NYSN.Key1Code ) AS Key1Code, NYSN.Key2ID, MIN( NYSN.Key2Code ) "
        "AS Key2Code, NYSN.Key3ID, MIN( NYSN.Key3Code ) AS Key3Code, MIN( NYSN.Mkbn ) AS Mkbn, "
        "MIN( NYSN.Jsk ) AS Jsk, MAX( NYSN.Sketa ) AS Sketa, NYSN.DType, SUM( NYSN.XurisTotal ) "
        "AS XurisTotal, SUM( NYSN.XurigTotal ) AS XurigTotal, SUM( NYSN.XurijTotal ) AS "
        "XurijTotal, SUM( NYSN.XuriaTotal ) AS XuriaTotal, SUM( NYSN.Xuris ) AS Xuris, SUM( "
        "NYSN.Xurig ) AS Xurig, SUM( NYSN.Xurij ) AS Xurij, SUM( NYSN.Xuria ) AS Xuria FROM ( ");
  } else {
    q.Append(
        "SELECT NYSN.Key1ID, NYSN.Key1Code, NYSN.Key2ID, NYSN.Key2Code, NYSN.Key3ID, "
        "NYSN.Key3Code, NYSN.Mkbn, NYSN.Jsk, NYSN.Sketa, NYSN.DType, NYSN.Ym, NYSN.Uris, "
        "NYSN.Urig, NYSN.Uria, NYSN.Urij, NYSN.Uriz FROM ( ");
  }
}

// The actual half's figures from the monthly totals (the comparison form: the period's and the
// last month's).
void AppendActualFigures(CQCraftman& q, bool comparison, int32_t endYm) {
  if (comparison) {
    q.AddConditionFormat(
        kConnectorNone,
        "1 AS DType, NMON_BASE.NMonXuris AS XurisTotal, ( NMON_BASE.NMonXurig - "
        "NMON_BASE.NMonXuriz ) AS XurigTotal, NMON_BASE.NMonXurij AS XurijTotal, "
        "NMON_BASE.NMonXuria AS XuriaTotal, CASE WHEN NMON_BASE.NMonYm = %ld THEN "
        "NMON_BASE.NMonXuris ELSE 0 END AS Xuris, CASE WHEN NMON_BASE.NMonYm = %ld THEN ( "
        "NMON_BASE.NMonXurig - NMON_BASE.NMonXuriz ) ELSE 0 END AS Xurig, CASE WHEN "
        "NMON_BASE.NMonYm = %ld THEN NMON_BASE.NMonXurij ELSE 0 END AS Xurij, CASE WHEN "
        "NMON_BASE.NMonYm = %ld THEN NMON_BASE.NMonXuria ELSE 0 END AS Xuria FROM NMon NMON_BASE ",
        endYm, endYm, endYm, endYm);
  } else {
    q.Append(
        "1 AS DType, NMON_BASE.NMonYm AS Ym, NMON_BASE.NMonXuris AS Uris, ( NMON_BASE.NMonXurig "
        "- NMON_BASE.NMonXuriz ) AS Urig, NMON_BASE.NMonXuria AS Uria, NMON_BASE.NMonXurij AS "
        "Urij, NMON_BASE.NMonXuriz AS Uriz FROM NMon NMON_BASE ");
  }
}

// The budget half's figures, in the actual half's columns.
void AppendBudgetFigures(CQCraftman& q, bool comparison, int32_t endYm) {
  if (comparison) {
    q.AddConditionFormat(
        kConnectorNone,
        "0 AS DType, NYSN_BASE.NYsnXuris AS XurisTotal, NYSN_BASE.NYsnXurig AS XurigTotal, "
        "NYSN_BASE.NYsnXurij AS XurijTotal, NYSN_BASE.NYsnXuria AS XuriaTotal, CASE WHEN "
        "NYSN_BASE.NYsnYm = %ld THEN NYSN_BASE.NYsnXuris ELSE 0 END AS Xuris, CASE WHEN "
        "NYSN_BASE.NYsnYm = %ld THEN NYSN_BASE.NYsnXurig ELSE 0 END AS Xurig, CASE WHEN "
        "NYSN_BASE.NYsnYm = %ld THEN NYSN_BASE.NYsnXurij ELSE 0 END AS Xurij, CASE WHEN "
        "NYSN_BASE.NYsnYm = %ld THEN NYSN_BASE.NYsnXuria ELSE 0 END AS Xuria FROM NYsn NYSN_BASE ",
        endYm, endYm, endYm, endYm);
  } else {
    q.Append(
        "0 AS DType, NYSN_BASE.NYsnYm AS Ym, NYSN_BASE.NYsnXuris AS Uris, NYSN_BASE.NYsnXurig AS "
        "Urig, NYSN_BASE.NYsnXuria AS Uria, NYSN_BASE.NYsnXurij AS Urij, NYSN_BASE.NYsnXuriz AS "
        "Uriz FROM NYsn NYSN_BASE ");
  }
}

void AppendOrderBy(CQCraftman& q, bool comparison) {
  if (comparison) {
    q.Append(
        ") NYSN GROUP BY NYSN.Key1ID, NYSN.Key2ID, NYSN.Key3ID, NYSN.DType ORDER BY Key1Code, "
        "Key2Code, Key3Code, NYSN.DType ");
  } else {
    q.Append(") NYSN ORDER BY NYSN.Key1Code, NYSN.Key2Code, NYSN.Key3Code, NYSN.DType, NYSN.Ym ");
  }
}

}  // namespace

std::string MakeBudgetQuery(BudgetText text, const ConditionReader& condition) {
  BudgetCondition b = ReadBudgetCondition(condition);
  const bool comparison = text == BudgetText::kComparison;

  CNYsnQCraftman q;
  q.SetStdDate(b.masterDate);
  const int16_t actualKind = CNYsnQCraftman::GetBudgetDataKind(b.key3);
  const int16_t budgetKind = BudgetDataKindOf(actualKind);
  const std::string key1Code = q.GetKeyColumn(0, b.key1);
  const std::string key2Code = q.GetKeyColumn(0, b.key2);
  const MasterColumns master = MasterColumnsOf(b.key3);
  const std::string rowHead = CQCraftman::Format(
      "SELECT %s AS Key1ID, %s AS Key1Code, %s AS Key2ID, %s AS Key2Code, %s AS Key3ID, %s AS "
      "Key3Code, %s AS Mkbn, %s AS Jsk, %s AS Sketa, ",
      q.GetKeyColumn(1, b.key1), key1Code, q.GetKeyColumn(1, b.key2), key2Code,
      q.GetKeyColumn(1, b.key3), q.GetKeyColumn(0, b.key3), master.mkbn, master.jsk, master.sketa);
  auto addCodeRanges = [&] {
    q.AddTextRange(kConnectorAnd, key1Code, b.hani1From, b.hani1To);
    q.AddTextRange(kConnectorAnd, key2Code, b.hani2From, b.hani2To);
  };

  AppendOuterSelect(q, comparison);

  // The actual half.
  q.Append(rowHead);
  AppendActualFigures(q, comparison, b.endYm);
  q.AddKeyJoins(0, b.key3);
  q.AddShortCompare(kConnectorWhere, kOpEqual, "NMON_BASE.NMonKkbn", 2);
  q.AddShortCompare(kConnectorAnd, kOpEqual, "NMON_BASE.NMonDkbn", actualKind);
  q.AddRange(kConnectorAnd, "NMON_BASE.NMonYm", b.startYm, b.endYm);
  addCodeRanges();
  // An actual row counts only for a master with a budget row in the period; written whatever
  // the months are.
  q.AddConditionFormat(
      kConnectorAnd,
      "(( SELECT COUNT(NYsnID) FROM NYsn NYSN_CHECK WHERE ( NYSN_CHECK.NYsnKkbn = "
      "NMON_BASE.NMonKkbn ) AND ( NYSN_CHECK.NYsnDkbn = %d ) AND ( NYSN_CHECK.NYsnOldID = "
      "NMON_BASE.NMonOldID ) AND ( NYSN_CHECK.NYsnYm BETWEEN %ld AND %ld ) ) > 0 ) ",
      budgetKind, b.startYm, b.endYm);
  q.Append("UNION ALL ");

  // The budget half.
  q.Append(rowHead);
  AppendBudgetFigures(q, comparison, b.endYm);
  q.AddKeyJoins(1, b.key3);
  q.AddShortCompare(kConnectorWhere, kOpEqual, "NYSN_BASE.NYsnKkbn", 2);
  q.AddShortCompare(kConnectorAnd, kOpEqual, "NYSN_BASE.NYsnDkbn", budgetKind);
  q.AddRange(kConnectorAnd, "NYSN_BASE.NYsnYm", b.startYm, b.endYm);
  addCodeRanges();

  AppendOrderBy(q, comparison);
  return q.GetText();
}

}  // namespace qgen
