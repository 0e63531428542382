// The steps that the detail lists share beyond the report keys and ranges (ReportKeys.h): the two
// grouping keys, the approval filter, the line kinds of the sales-family
// lists and the date and number windows.
//
// Every step reads its condition fields when it runs (a list reads a field once per use), so a
// list that skips a step never asks for that step's fields.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "querygen/builder/ReportKeys.h"

namespace qgen {

class ConditionReader;
class CQCraftman;
class CSlipQCraftman;

namespace detail_list {

// The two grouping keys of a list, as the list's builder resolves the kinds read from the two
// fields ("NULL" columns for kind 21).
struct ListKeys {
  KeyColumns key1;
  KeyColumns key2;
};
ListKeys ReadListKeys(const CSlipQCraftman& query, const ConditionReader& condition,
                      std::string_view key1Field, std::string_view key2Field);

// sh_approvaltype 1: "AND ( alias.column <> 0 ) " (approved slips), 2: "AND ( alias.column = 0 ) "
// (slips not approved); any other value appends nothing.
void AddApproval(CQCraftman& query, const ConditionReader& condition, std::string_view alias,
                 std::string_view column);

// The line kinds of a sales-family list: `first` (0, 1, 2, 3 or 0, 1, 2), then 4 unless
// sh_betumeisai_type is 20 or sh_goto_type is a product, product class, line remark or project
// kind (11 to 14, 20, 44 to 46), then, with withTax, 7 when sh_gettaxmeisai holds the 2-byte 1.
std::vector<int16_t> ReadLineKinds(const ConditionReader& condition,
                                   std::initializer_list<int16_t> first, bool withTax);

// "AND " and the range on alias.column from the number in fromField to the one in toField (the
// upper read first); nothing when both are 0 (CQCraftman::AddQualifiedRange).
void AddWindow(CQCraftman& query, const ConditionReader& condition, std::string_view alias,
               std::string_view column, std::string_view fromField, std::string_view toField);

// The catalogue entries, in order, each at most once.
void UseJoins(CSlipQCraftman& query, std::initializer_list<int16_t> entries);

// The line-kind condition on DITL.column, appended with AppendCondition: as the first condition
// after the joins it opens the WHERE clause.
void AppendLineKinds(CQCraftman& query, std::string_view column, const std::vector<int16_t>& kinds);

// The range items of the lists (AppendKeyRanges): two bounds always give BETWEEN; a project
// group kind (47, 48, 49) selects by group membership of the line's project, or, in the lists
// that take it as text, compares the column like any other kind.
inline constexpr KeyRangeRule kListRanges{.projectGroups = true, .equalityForEqualBounds = false};
inline constexpr KeyRangeRule kListTextRanges{.projectGroups = false,
                                              .equalityForEqualBounds = false};

}  // namespace detail_list
}  // namespace qgen
