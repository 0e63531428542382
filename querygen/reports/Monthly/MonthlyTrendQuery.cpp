/*
 * Builds the SELECT that lists the monthly figures of NMon under three chosen keys, for one period
 * or for two compared ones. MakeMonthlyTrendQuery reads the key types and switches first, lets
 * CNMonQCraftman translate them into column expressions and joins, and then appends the text from
 * the outer select inwards and back out. When billing totals are asked for, a grouping level is
 * put around the inner select; the same flag opens and closes it. The order of the reads decides
 * which failure is reported first.
 */
#include "querygen/reports/Monthly/MonthlyTrendQuery.h"

#include "querygen/builder/BuilderError.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/NMonQCraftman.h"

namespace qgen {
namespace {

// Only a period open at both ends is refused: start 202404 with end 0 passes.
void RequirePeriod(int32_t start, int32_t end, const char* startField, const char* endField) {
  if (start == 0 && end == 0) {
    ThrowInvalidArgument(
        CQCraftman::Format("the first compared period %s to %s is empty", startField, endField));
  }
}

}  // namespace
namespace {

bool IsProductKey(int16_t key) {
  return key == 11 || key == 12 || key == 13 || key == 20;
}

}  // namespace

std::string MakeMonthlyTrendQuery(int16_t sideCode, ado::RecordsetPtr condition,
                                  ado::RecordsetPtr settings) {
  const bool sales = sideCode == side::kCustomers;
  // Each reader is made where its recordset is first read, so a null one fails at that read.
  auto selection = [&] { return ConditionReader(condition); };
  auto items = [&] { return ConditionReader(settings); };

  CNMonQCraftman q;
  // For sales sh_kmk is not read, so the settings recordset is the first one touched; for the
  // other side the condition recordset is.
  const int16_t accountKind =
      sales ? side::kCustomers : selection().ReadConditionLowShort("sh_kmk");
  // A 4-byte value counts by its low 16 bits.
  const int16_t sideRatio =
      items().ReadConditionLowShort(sales ? "sh_item_proceeedratio" : "sh_item_moneyratio");
  const ConditionReader c = selection();
  q.SetStdDate(c.ReadConditionNumber("sh_endmasterdate"));
  // Only exactly 1 switches billing totals on; a 2 counts as 0.
  const int32_t billing =
      c.ReadConditionNumber(sales ? "sh_customertotal" : "sh_vendortotal") == 1 ? 1 : 0;
  const int16_t key3 = c.ReadConditionLowShort("sh_betusyukei_type");
  const int16_t dataKind = CNMonQCraftman::GetDataKind(billing, key3);
  bool comparison = sideRatio == 1;
  // The read stands left of the || so that it happens even when comparison is already true;
  // swapped, it would be skipped. For other keys sh_item_suuratio is not looked at.
  if (IsProductKey(key3))
    comparison = items().ReadConditionNumber("sh_item_suuratio") == 1 || comparison;
  const int16_t key1 = c.ReadConditionLowShort("sh_goto_type");
  const int16_t key2 = c.ReadConditionLowShort("sh_betu_type");
  // Bound by position: the three ids come first, then the three codes, while the select below
  // takes them in id and code pairs.
  const auto [key1Id, key2Id, key3Id, key1Code, key2Code, key3Code] =
      q.GetKeyColumns(key1, key2, key3);

  q.Append(
      "SELECT NMON.Key1ID, NMON.Key1Code, NMON.Key2ID, NMON.Key2Code, NMON.Key3ID, "
      "NMON.Key3Code, NMON.sketa, NMON.Ym, NMON.Uris, NMON.Urig, NMON.Uria, NMON.Urij, NMON.Uriz "
      "FROM ( ");
  // Rows that share the three key ids and the month are added up. The codes are not grouped by, so
  // MIN picks one for each group.
  if (billing != 0) {
    q.Append(
        "SELECT NMON_SUM.Key1ID, MIN( NMON_SUM.Key1Code ) AS Key1Code, NMON_SUM.Key2ID, MIN( "
        "NMON_SUM.Key2Code ) AS Key2Code, NMON_SUM.Key3ID, MIN( NMON_SUM.Key3Code ) AS Key3Code, "
        "NMON_SUM.Ym, MAX( sketa ) AS sketa, SUM( NMON_SUM.Uris ) AS Uris, SUM( NMON_SUM.Urig ) "
        "AS Urig, SUM( NMON_SUM.Uria ) AS Uria, SUM( NMON_SUM.Urij ) AS Urij, SUM( NMON_SUM.Uriz "
        ") AS Uriz FROM ( ");
  }
  // NSMSM_BASE is named only for key3 20 and has to be joined by AddNMonKeyJoins for that key;
  // other keys use the constant 0.
  const std::string places = key3 == 20 ? "NSMSM_BASE.NSmsmSketa" : "0";
  q.AddConditionFormat(
      kConnectorNone,
      "SELECT %s AS Key1ID, %s AS Key1Code, %s AS Key2ID, %s AS Key2Code, %s AS Key3ID, %s AS "
      "Key3Code, NMON_BASE.NMonYm AS Ym, %s AS sketa, NMON_BASE.NMonXuris AS Uris, "
      "NMON_BASE.NMonXurig AS Urig, NMON_BASE.NMonXuria AS Uria, NMON_BASE.NMonXurij AS Urij, "
      "NMON_BASE.NMonXuriz AS Uriz FROM NMon NMON_BASE ",
      key1Id, key1Code, key2Id, key2Code, key3Id, key3Code, places);
  // The key expressions above use the aliases joined here, and the joins must stand before the
  // WHERE that follows.
  q.AddNMonKeyJoins(billing, key3);
  q.AddShortCompare(kConnectorWhere, kOpEqual, "NMON_BASE.NMonKkbn", accountKind);
  q.AddShortCompare(kConnectorAnd, kOpEqual, "NMON_BASE.NMonDkbn", dataKind);

  const int32_t endYm = c.ReadConditionNumber("sh_endym");
  const int32_t startYm = c.ReadConditionNumber("sh_startym");
  if (comparison) {
    const int32_t endYmEx = c.ReadConditionNumber("sh_endymex");
    const int32_t startYmEx = c.ReadConditionNumber("sh_startymex");
    // The second period is OR-ed to the first: with the first open, "( )" or "( OR ..." would
    // stand in the text. An open second period only leaves the first.
    RequirePeriod(startYm, endYm, "sh_startym", "sh_endym");
    // Two periods give AND ( 202404 to 202409 OR 202304 to 202309 ). Without the brackets the
    // second would escape the NMonKkbn and NMonDkbn conditions, as AND binds tighter than OR.
    q.Append("AND ( ");
    q.AddRange(kConnectorNone, "NMON_BASE.NMonYm", startYm, endYm);
    q.AddRange(kConnectorOr, "NMON_BASE.NMonYm", startYmEx, endYmEx);
    q.Append(") ");
  } else {
    // RequirePeriod is not called on this path, so a period open at both ends is accepted.
    q.AddRange(kConnectorAnd, "NMON_BASE.NMonYm", startYm, endYm);
  }

  // The ranges compare the code expressions, because a WHERE cannot see the aliases of its own
  // select list. The third key has no range.
  auto [from1, to1] = c.ReadConditionTextRange("sh_hani1from_type", "sh_hani1to_type");
  q.AddTextRange(kConnectorAnd, key1Code, from1, to1);
  auto [from2, to2] = c.ReadConditionTextRange("sh_hani2from_type", "sh_hani2to_type");
  q.AddTextRange(kConnectorAnd, key2Code, from2, to2);

  if (billing != 0)
    q.Append(") NMON_SUM GROUP BY NMON_SUM.Key1ID, NMON_SUM.Key2ID, NMON_SUM.Key3ID, NMON_SUM.Ym ");
  q.Append(") NMON ORDER BY NMON.Key1Code, NMON.Key2Code, NMON.Key3Code, NMON.Ym ");
  // After every read, so that a missing field is reported first.
  CNMonQCraftman::CheckKeysReached(key1, key2, key3);
  return q.GetText();
}

}  // namespace qgen
