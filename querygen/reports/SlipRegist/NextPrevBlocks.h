// The condition blocks of the next/previous slip queries. A slip screen shows one slip and lets
// its user step to the next or previous slip among those that meet its search conditions; the
// query selects the key of the nearest such slip in key order ("TOP 1" with a strict comparison
// against the current key and the ordering of NextPrevOrdering).
//
// Shape of the statement, always in this order:
//   1. the family builder's select-from: header HEAD joined to detail DITL, and inside that ON
//      clause the condition classes and slip kinds;
//   2. AND conditions (key step, ranges, line text, input user, approval ...), each continuing
//      the ON clause of the detail join with "AND ";
//   3. the catalogue joins that the text conditions of stage 4 need, each once and only when its
//      field is not blank;
//   4. the text conditions on the joined masters, the first after "WHERE ", the others after
//      "AND " (no WHERE when all are empty);
//   5. the ordering.
// Fields are looked up afresh each time a block uses them; of a from/to pair the to field ("…T")
// is read first. Column arguments are bare column names; a block qualifies them with HEAD or
// DITL. Text values are normalised, their quotes doubled, and a blank one adds nothing.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace qgen {

class ConditionReader;
class CQCraftman;
class CSlipQCraftman;

// Whose master the slip's party is: customers (NTmsm, catalogue entries 0 to 2) or suppliers
// (NRmsm, entries 18 to 20).
enum class PartySide { kCustomer, kSupplier };

// Stage 1 is the class field read by ReadConditionClasses (querygen/builder/ConditionSwitches.h):
// 0 gives (0, 1), 2 gives (0), any other value (1).

// Stage 2, each appended after "AND ".
// "( HEAD.key > n ) " for next, "( HEAD.key < n ) " for previous, also for n = 0.
void NextPrevKeyStep(CQCraftman& query, const ConditionReader& condition,
                     std::string_view keyColumn, std::string_view keyField, int32_t next);
// Sales families: NDfhDenku without any value (empty or null) keeps every class but 7; a value
// of any type keeps its class, read as a 16-bit number (a text counts as 0).
void NextPrevSlipClassFilter(CQCraftman& query, const ConditionReader& condition);
// The numeric range of HEAD.column from the from field to the to field (0 is an open end).
void NextPrevSlipDateRange(CQCraftman& query, const ConditionReader& condition,
                           std::string_view column, std::string_view toField,
                           std::string_view fromField);
void NextPrevSlipNumberRange(CQCraftman& query, const ConditionReader& condition,
                             std::string_view column, std::string_view toField,
                             std::string_view fromField);
void NextPrevInputDateRange(CQCraftman& query, const ConditionReader& condition,
                            std::string_view column, std::string_view toField,
                            std::string_view fromField);
// Some line of the slip contains the text of the field named like the detail column.
void NextPrevLineTextMatch(CQCraftman& query, const ConditionReader& condition,
                           std::string_view detailColumn);
// HEAD.column equals the text of the field of the same name.
void NextPrevInputUserMatch(CQCraftman& query, const ConditionReader& condition,
                            std::string_view column);
// Sales slips of kind 50: NDfhTyakuniType 1 keeps slips still waiting for their arrival date,
// 2 those whose arrival date lies in NDfhYmd3F..NDfhYmd3T; any other value adds nothing.
void NextPrevArrivalFilter(CQCraftman& query, const ConditionReader& condition);
// Approval type 1 keeps approved slips (approval date not 0), 2 those not approved.
void NextPrevApprovalFilter(CQCraftman& query, const ConditionReader& condition,
                            std::string_view approvalColumn, std::string_view approvalField);

// Stages 3 and 4: the join part appends the catalogue joins, the condition part the WHERE
// condition. The product code field is NSmsmScd, the party code field NTmsmTcd on both sides.
void NextPrevProductCodeJoin(CSlipQCraftman& query, const ConditionReader& condition, int16_t join);
void NextPrevProductCodeCondition(CQCraftman& query, const ConditionReader& condition,
                                  std::string_view alias, std::string_view codeColumn);
void NextPrevPartyCodeJoin(CSlipQCraftman& query, const ConditionReader& condition, PartySide side);
void NextPrevPartyNameJoin(CSlipQCraftman& query, const ConditionReader& condition, PartySide side,
                           std::string_view nameField);
void NextPrevPartyCodeCondition(CQCraftman& query, const ConditionReader& condition,
                                PartySide side);
void NextPrevPartyNameCondition(CQCraftman& query, const ConditionReader& condition, PartySide side,
                                std::string_view nameField);
// Sales slips of kind 70 (between two warehouses): code ranges of the shipping warehouse
// (NDfhSSoukoF..T, entry 64) and the receiving warehouse (NDfhNSoukoF, NdfhNSoukoT, entry 63).
void NextPrevWarehouseRangesJoin(CSlipQCraftman& query, const ConditionReader& condition);
void NextPrevWarehouseRangesCondition(CQCraftman& query, const ConditionReader& condition);

// Stage 5: "ORDER BY HEAD.key " for next, "ORDER BY HEAD.key DESC " for previous.
void NextPrevOrdering(CQCraftman& query, std::string_view keyColumn, int32_t next);

}  // namespace qgen
