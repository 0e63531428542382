#include "querygen/reports/Comparison/PeriodComparisonQuery.h"

#include <array>
#include <string>

#include "querygen/builder/BuilderError.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/NMonQCraftman.h"

namespace qgen {
namespace {

// What the select of either form fills in: the keys' OldID and code columns, the decimal places,
// the amount expression and the two periods.
struct ComparisonSelect {
  const std::array<std::string, 6>& keys;
  const std::string& places;
  const std::string& amount;
  int32_t startA, endA, startB, endB;
};

// The totals both forms begin with: the keys, the decimal places and period A's quantity and
// amount.
constexpr char kKeyAndFirstPeriodTotals[] =
    "SELECT NMON.Key1ID, MIN( NMON.Key1Code ) AS Key1Code, NMON.Key2ID, MIN( NMON.Key2Code ) AS "
    "Key2Code, NMON.Key3ID, MIN( NMON.Key3Code ) AS Key3Code, MAX( NMON.Sketa ) AS Sketa, SUM( "
    "NMON.Suryo1 ) AS Suryo1, SUM( NMON.Kingaku1 ) AS Kingaku1, ";

// The monthly rows' columns both forms begin with, in the order of those totals.
void AppendKeyAndFirstPeriodColumns(CNMonQCraftman& q, const ComparisonSelect& k) {
  q.AddConditionFormat(
      kConnectorNone,
      "SELECT %s AS Key1ID, %s AS Key1Code, %s AS Key2ID, %s AS Key2Code, %s AS Key3ID, %s AS "
      "Key3Code, %s AS Sketa, CASE WHEN NMON_BASE.NMonYm BETWEEN %ld AND %ld THEN "
      "NMON_BASE.NMonXuris ELSE 0 END AS Suryo1, CASE WHEN NMON_BASE.NMonYm BETWEEN %ld AND %ld "
      "THEN %s ELSE 0 END AS Kingaku1, ",
      k.keys[0], k.keys[3], k.keys[1], k.keys[4], k.keys[2], k.keys[5], k.places, k.startA, k.endA,
      k.startA, k.endA, k.amount);
}

// The sales form: quantity, amount, receipts and gross profit of both periods.
void AppendSalesSelect(CNMonQCraftman& q, const ComparisonSelect& k) {
  q.Append(kKeyAndFirstPeriodTotals);
  q.Append(
      "SUM( NMON.Juri1 ) AS Juri1, SUM( NMON.Arari1 ) AS Arari1, SUM( NMON.Suryo2 ) AS Suryo2, "
      "SUM( NMON.Kingaku2 ) AS Kingaku2, SUM( NMON.Juri2 ) AS Juri2, SUM( NMON.Arari2 ) AS Arari2 "
      "FROM ( ");
  AppendKeyAndFirstPeriodColumns(q, k);
  q.AddConditionFormat(
      kConnectorNone,
      "CASE WHEN NMON_BASE.NMonYm BETWEEN %ld AND %ld THEN NMON_BASE.NMonXurij ELSE 0 END AS "
      "Juri1, CASE WHEN NMON_BASE.NMonYm BETWEEN %ld AND %ld THEN NMON_BASE.NMonXuria ELSE 0 END "
      "AS Arari1, CASE WHEN NMON_BASE.NMonYm BETWEEN %ld AND %ld THEN NMON_BASE.NMonXuris ELSE 0 "
      "END AS Suryo2, CASE WHEN NMON_BASE.NMonYm BETWEEN %ld AND %ld THEN %s ELSE 0 END AS "
      "Kingaku2, CASE WHEN NMON_BASE.NMonYm BETWEEN %ld AND %ld THEN NMON_BASE.NMonXurij ELSE 0 "
      "END AS Juri2, CASE WHEN NMON_BASE.NMonYm BETWEEN %ld AND %ld THEN NMON_BASE.NMonXuria "
      "ELSE 0 END AS Arari2 ",
      k.startA, k.endA, k.startA, k.endA, k.startB, k.endB, k.startB, k.endB, k.amount, k.startB,
      k.endB, k.startB, k.endB);
}

// The purchase form: quantity and amount of both periods.
void AppendPurchaseSelect(CNMonQCraftman& q, const ComparisonSelect& k) {
  q.Append(kKeyAndFirstPeriodTotals);
  q.Append("SUM( NMON.Suryo2 ) AS Suryo2, SUM( NMON.Kingaku2 ) AS Kingaku2 FROM ( ");
  AppendKeyAndFirstPeriodColumns(q, k);
  q.AddConditionFormat(kConnectorNone,
                       "CASE WHEN NMON_BASE.NMonYm BETWEEN %ld AND %ld THEN NMON_BASE.NMonXuris "
                       "ELSE 0 END AS Suryo2, CASE WHEN NMON_BASE.NMonYm BETWEEN %ld AND %ld THEN "
                       "%s ELSE 0 END AS Kingaku2 ",
                       k.startB, k.endB, k.startB, k.endB, k.amount);
}

// Period A, and period B OR-ed to it.
void AppendPeriods(CNMonQCraftman& q, const ConditionReader& c) {
  q.AddCondition(kConnectorAnd, "( ");
  const int32_t periodEndA = c.ReadConditionNumber("sh_endym_a");
  const int32_t periodStartA = c.ReadConditionNumber("sh_startym_a");
  const int32_t periodEndB = c.ReadConditionNumber("sh_endym_b");
  const int32_t periodStartB = c.ReadConditionNumber("sh_startym_b");
  // Period B is OR-ed to period A: with A open, "( )" or "( OR ..." would stand in the text. An
  // open period B only leaves A.
  if (periodStartA == 0 && periodEndA == 0)
    ThrowInvalidArgument("the period sh_startym_a to sh_endym_a is empty");
  q.AddRange(kConnectorNone, "NMON_BASE.NMonYm", periodStartA, periodEndA);
  q.AddRange(kConnectorOr, "NMON_BASE.NMonYm", periodStartB, periodEndB);
  q.Append(") ");
}

}  // namespace

std::string MakePeriodComparisonQuery(int16_t sideCode, const ConditionReader& condition) {
  const bool sales = sideCode == side::kCustomers;
  const ConditionReader& c = condition;
  CNMonQCraftman q;
  const int16_t accountKind = sales ? side::kCustomers : c.ReadConditionLowShort("sh_kmk");
  const int32_t startA = c.ReadConditionNumber("sh_startym_a");
  const int32_t startB = c.ReadConditionNumber("sh_startym_b");
  const int32_t endA = c.ReadConditionNumber("sh_endym_a");
  const int32_t endB = c.ReadConditionNumber("sh_endym_b");
  q.SetStdDate(c.ReadConditionNumber("sh_endmasterdate"));
  const int32_t billing =
      c.ReadConditionNumber(sales ? "sh_customertotal" : "sh_vendortotal") == 1 ? 1 : 0;
  const int16_t key3 = c.ReadConditionLowShort("sh_betusyukei_type");
  const int16_t key1 = c.ReadConditionLowShort("sh_goto_type");
  const int16_t key2 = c.ReadConditionLowShort("sh_betu_type");
  const int16_t dataKind = CNMonQCraftman::GetDataKind(billing, key3);
  const std::array<std::string, 6> keys = q.GetKeyColumns(key1, key2, key3);
  const std::string& key1Code = keys[3];
  const std::string& key2Code = keys[4];
  const std::string places = key3 == 20 ? "NSMSM_BASE.NSmsmSketa" : "0";
  const std::string amount = c.ReadConditionNumber("sh_intaxout") == 1
                                 ? "NMON_BASE.NMonXurig - NMON_BASE.NMonXuriz"
                                 : "NMON_BASE.NMonXurig";

  const ComparisonSelect select{keys, places, amount, startA, endA, startB, endB};
  if (sales)
    AppendSalesSelect(q, select);
  else
    AppendPurchaseSelect(q, select);
  q.Append("FROM NMon NMON_BASE ");
  q.AddNMonKeyJoins(billing, key3);
  q.AddShortCompare(kConnectorWhere, kOpEqual, "NMON_BASE.NMonKkbn", accountKind);
  q.AddShortCompare(kConnectorAnd, kOpEqual, "NMON_BASE.NMonDkbn", dataKind);

  AppendPeriods(q, c);

  auto [from1, to1] = c.ReadConditionTextRange("sh_hani1from_type", "sh_hani1to_type");
  q.AddTextRange(kConnectorAnd, key1Code, from1, to1);
  auto [from2, to2] = c.ReadConditionTextRange("sh_hani2from_type", "sh_hani2to_type");
  q.AddTextRange(kConnectorAnd, key2Code, from2, to2);

  q.Append(
      ") NMON GROUP BY NMON.Key1ID, NMON.Key2ID, NMON.Key3ID ORDER BY Key1Code, Key2Code, "
      "Key3Code ");
  // After every read, so that a missing field is reported first.
  CNMonQCraftman::CheckKeysReached(key1, key2, key3);
  return q.GetText();
}

}  // namespace qgen
