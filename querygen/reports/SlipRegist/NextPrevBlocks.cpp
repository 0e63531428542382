/*
 * Appends the pieces of a next/previous slip query to a query object that the caller owns and
 * passes from block to block. The blocks keep no state, so the caller's order of calls is the
 * order of the SQL text. Conditions on joined masters come as two calls, one for the joins and a
 * later one for the condition; both read the same field and must be given matching arguments. The
 * key step and the ordering belong together in the same way, through the key column and the
 * direction.
 */
#include "querygen/reports/SlipRegist/NextPrevBlocks.h"

#include <initializer_list>
#include <string>

#include "platform/com/Variant.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/QCraftman.h"
#include "querygen/builder/SlipQCraftman.h"

namespace qgen {

namespace {

// Catalogue entries of a party side: the master, its name assignment (Hojo1) and name match.
int16_t PartyJoin(PartySide side) {
  // The name assignment and name match follow the master directly in the catalogue, so a
  // supplier's three entries are 18, 19 and 20, reached by adding 1 and 2.
  return side == PartySide::kCustomer ? 0 : 18;
}

// Shared by the date, number and input date blocks and by the arrival filter, which differ only in
// the column and fields they pass.
void AddHeadRange(CQCraftman& query, const ConditionReader& condition, std::string_view column,
                  std::string_view toField, std::string_view fromField) {
  const int32_t to = condition.ReadConditionNumber(toField);
  const int32_t from = condition.ReadConditionNumber(fromField);
  query.AddQualifiedRange(kConnectorAnd, "HEAD", column, from, to);
}

// The WHERE condition of a text field on a joined master's column.
void AppendTextCondition(CQCraftman& query, const ConditionReader& condition,
                         std::string_view field, int32_t op, std::string_view alias,
                         std::string_view column) {
  const std::string qualified = CQCraftman::Format("%s.%s", alias, column);
  std::string text = condition.ReadConditionText(field);
  query.AppendCondition(1, CQCraftman::MakeTextCompare(op, qualified, text));
}

// Decides on the same field that the later condition reads. Without the joins, a condition on a
// filled field would name an alias that the statement does not have.
void UseJoinUnlessBlank(CSlipQCraftman& query, const ConditionReader& condition,
                        std::string_view field, std::initializer_list<int16_t> joins) {
  std::string text = condition.ReadConditionText(field);
  if (CQCraftman::IsBlankText(&text) != 0)
    return;
  // Joins are requested in the order listed, so a master comes before the entries that build on
  // it.
  for (const int16_t join : joins)
    query.UseJoin(join);
}

// One filled end is enough to need the join, because a range open on one side still compares the
// master's column.
void UseJoinUnlessBothBlank(CSlipQCraftman& query, const ConditionReader& condition,
                            std::string_view toField, std::string_view fromField, int16_t join) {
  auto [from, to] = condition.ReadConditionTextRange(fromField, toField);
  if (CQCraftman::AreBothBlank(&to, &from) == 0)
    query.UseJoin(join);
}

// `column` arrives already qualified with its join alias, unlike the bare column names that the
// HEAD blocks take.
void AppendTextRange(CQCraftman& query, const ConditionReader& condition, std::string_view column,
                     std::string_view toField, std::string_view fromField) {
  auto [from, to] = condition.ReadConditionTextRange(fromField, toField);
  query.AppendCondition(1, CQCraftman::MakeTextRange(column, from, to));
}

}  // namespace

// The comparison is strict so that the slip on screen is not found again: with key 120, next asks
// for keys above 120 and previous for keys below it. NextPrevOrdering must get the same column and
// direction, or TOP 1 would pick the farthest slip instead of the nearest.
void NextPrevKeyStep(CQCraftman& query, const ConditionReader& condition,
                     std::string_view keyColumn, std::string_view keyField, int32_t next) {
  const int32_t key = condition.ReadConditionNumber(keyField);
  query.AddQualifiedCompare(kConnectorAnd, next != 0 ? kOpGreater : kOpLess, "HEAD", keyColumn,
                            key);
}

void NextPrevSlipClassFilter(CQCraftman& query, const ConditionReader& condition) {
  // The type is tested before any number is read, because 0 is a class of its own and could not be
  // told from a missing value afterwards.
  const com::VarType type = condition.ReadConditionValue("NDfhDenku").vt();
  if (type == com::VT_EMPTY || type == com::VT_NULL) {
    query.AddQualifiedShortCompare(kConnectorAnd, kOpNotEqual, "HEAD", "NDfhDenku", 7);
    return;
  }
  // A class given by the caller is taken as it is, so 7 finds class 7 slips here although the
  // default leaves them out.
  const auto slipClass = condition.ReadConditionLowShort("NDfhDenku");
  query.AddQualifiedShortCompare(kConnectorAnd, kOpEqual, "HEAD", "NDfhDenku", slipClass);
}

void NextPrevSlipDateRange(CQCraftman& query, const ConditionReader& condition,
                           std::string_view column, std::string_view toField,
                           std::string_view fromField) {
  AddHeadRange(query, condition, column, toField, fromField);
}

void NextPrevSlipNumberRange(CQCraftman& query, const ConditionReader& condition,
                             std::string_view column, std::string_view toField,
                             std::string_view fromField) {
  AddHeadRange(query, condition, column, toField, fromField);
}

void NextPrevInputDateRange(CQCraftman& query, const ConditionReader& condition,
                            std::string_view column, std::string_view toField,
                            std::string_view fromField) {
  AddHeadRange(query, condition, column, toField, fromField);
}

// `detailColumn` serves both as the name of the condition field and as the DITL column, so the two
// must be spelled alike.
void NextPrevLineTextMatch(CQCraftman& query, const ConditionReader& condition,
                           std::string_view detailColumn) {
  std::string text = condition.ReadConditionText(detailColumn);
  query.AddQualifiedTextCompare(kConnectorAnd, kOpContains, "DITL", detailColumn, text);
}

void NextPrevInputUserMatch(CQCraftman& query, const ConditionReader& condition,
                            std::string_view column) {
  std::string text = condition.ReadConditionText(column);
  query.AddQualifiedTextCompare(kConnectorAnd, kOpEqual, "HEAD", column, text);
}

void NextPrevArrivalFilter(CQCraftman& query, const ConditionReader& condition) {
  const int32_t type = condition.ReadConditionNumber("NDfhTyakuniType");
  // Leaves before the NDfhKijun condition is added, so that other types do not narrow the search
  // at all.
  if (type != 1 && type != 2)
    return;
  // Holds for both types; the branches below then differ in how they treat NDfhYmd3.
  query.AddQualifiedShortInList(kConnectorAnd, "HEAD", "NDfhKijun", {1, 2});
  if (type == 1) {
    query.AddQualifiedCompare(kConnectorAnd, kOpEqual, "HEAD", "NDfhYmd3", 0);
    // No blank after this piece: the next one follows it directly, as it always has.
    query.AddConditionFormat(kConnectorAnd, "%s.NDfhDenku NOT IN(5, 6)", "HEAD");
  } else {
    AddHeadRange(query, condition, "NDfhYmd3", "NDfhYmd3T", "NDfhYmd3F");
  }
}

void NextPrevApprovalFilter(CQCraftman& query, const ConditionReader& condition,
                            std::string_view approvalColumn, std::string_view approvalField) {
  // The approval column holds a date with 0 for none, so both cases compare with 0 and no date
  // range is involved.
  switch (condition.ReadConditionNumber(approvalField)) {
    case 1:
      query.AddQualifiedCompare(kConnectorAnd, kOpNotEqual, "HEAD", approvalColumn, 0);
      break;
    case 2:
      query.AddQualifiedCompare(kConnectorAnd, kOpEqual, "HEAD", approvalColumn, 0);
      break;
    default:
      break;
  }
}

// `join` must be the catalogue entry whose alias is later passed to NextPrevProductCodeCondition.
void NextPrevProductCodeJoin(CSlipQCraftman& query, const ConditionReader& condition,
                             int16_t join) {
  UseJoinUnlessBlank(query, condition, "NSmsmScd", {join});
}

void NextPrevProductCodeCondition(CQCraftman& query, const ConditionReader& condition,
                                  std::string_view alias, std::string_view codeColumn) {
  AppendTextCondition(query, condition, "NSmsmScd", kOpEqual, alias, codeColumn);
}

void NextPrevPartyCodeJoin(CSlipQCraftman& query, const ConditionReader& condition,
                           PartySide side) {
  // The code stands on the master itself, so one entry is enough here, whereas a name search needs
  // three.
  UseJoinUnlessBlank(query, condition, "NTmsmTcd", {PartyJoin(side)});
}

void NextPrevPartyNameJoin(CSlipQCraftman& query, const ConditionReader& condition, PartySide side,
                           std::string_view nameField) {
  // The name condition compares a column of the name match, the third entry, which is why all
  // three are requested together.
  const int16_t party = PartyJoin(side);
  UseJoinUnlessBlank(query, condition, nameField,
                     {party, static_cast<int16_t>(party + 1), static_cast<int16_t>(party + 2)});
}

void NextPrevPartyCodeCondition(CQCraftman& query, const ConditionReader& condition,
                                PartySide side) {
  // Both sides read the same field, but each compares it with the alias and code column of its own
  // master; `side` must therefore equal the one given to NextPrevPartyCodeJoin.
  if (side == PartySide::kCustomer) {
    AppendTextCondition(query, condition, "NTmsmTcd", kOpEqual, "HEAD_NTMSM_TCD", "NTmsmTcd");
  } else {
    AppendTextCondition(query, condition, "NTmsmTcd", kOpEqual, "HEAD_NRMSM_RCD", "NRmsmRcd");
  }
}

void NextPrevPartyNameCondition(CQCraftman& query, const ConditionReader& condition, PartySide side,
                                std::string_view nameField) {
  // Matches a part of the name, unlike the party code, which must be equal.
  AppendTextCondition(
      query, condition, nameField, kOpContains,
      side == PartySide::kCustomer ? "HEAD_NTMSM_HOJO1_MATCH_TMEI" : "HEAD_NRMSM_HOJO1_MATCH_RMEI",
      "MatchPersonLastName");
}

void NextPrevWarehouseRangesJoin(CSlipQCraftman& query, const ConditionReader& condition) {
  // Each warehouse is decided by itself, so a search by shipping warehouse alone adds entry 64 and
  // leaves out 63.
  UseJoinUnlessBothBlank(query, condition, "NDfhSSoukoT", "NDfhSSoukoF", 64);
  UseJoinUnlessBothBlank(query, condition, "NdfhNSoukoT", "NDfhNSoukoF", 63);
}

void NextPrevWarehouseRangesCondition(CQCraftman& query, const ConditionReader& condition) {
  // These aliases exist only after NextPrevWarehouseRangesJoin has run on the same condition.
  AppendTextRange(query, condition, "HEAD_NEMS_SYUKASOKO.NEmsCode", "NDfhSSoukoT", "NDfhSSoukoF");
  AppendTextRange(query, condition, "HEAD_NEMS_NYUKASOKO.NEmsCode", "NdfhNSoukoT", "NDfhNSoukoF");
}

void NextPrevOrdering(CQCraftman& query, std::string_view keyColumn, int32_t next) {
  // For previous, the keys below the current one are sorted downwards: of 100, 110 and 115 below
  // 120, TOP 1 then takes 115.
  query.Append(next != 0 ? CQCraftman::Format("ORDER BY HEAD.%s ", keyColumn)
                         : CQCraftman::Format("ORDER BY HEAD.%s DESC ", keyColumn));
}

}  // namespace qgen
