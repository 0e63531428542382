// The steps that the detail lists share: reading key kinds, the two key columns, the condition
// classes, the approval filter, the line kinds of the sales-family lists, the item ranges, and the
// current and archived halves of the lists over the sales slip tables.
//
// Every step reads its condition fields when it runs (a list reads a field once per use), so a
// list that skips a step never asks for that step's fields.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace qgen {

class ConditionReader;
class CQCraftman;
class CSlipQCraftman;

namespace detail_list {

// A QueryKeyKind field. Key kinds are 16-bit codes; a 4-byte value counts by its low 16 bits.
int16_t ReadKind(const ConditionReader& condition, std::string_view field);

// The ID (OldID) and code column expressions of the two grouping keys, as the list's builder
// resolves the kinds read from the two fields ("NULL" for kind 21).
struct KeyColumns {
  std::string id1;
  std::string code1;
  std::string id2;
  std::string code2;
};
KeyColumns ReadKeyColumns(const CSlipQCraftman& query, const ConditionReader& condition,
                          std::string_view key1Field, std::string_view key2Field);

// The condition classes listed for sh_regist_type: 0 gives 0 and 1, 2 gives 0, any other value 1.
std::vector<int16_t> ConditionClasses(int32_t registType);
std::vector<int16_t> ReadConditionClasses(const ConditionReader& condition);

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

// The key joins of the kinds in the fields, in order. A template so that the list builders with
// key joins of their own (arrangement, completion) use theirs.
template <class Builder>
void AddKeyJoinsOf(Builder& query, const ConditionReader& condition,
                   std::initializer_list<std::string_view> fields) {
  for (const std::string_view field : fields) {
    query.AddKeyJoins(ReadKind(condition, field));
  }
}

// The line-kind condition on DITL.column, appended with AppendCondition: as the first condition
// after the joins it opens the WHERE clause.
void AppendLineKinds(CQCraftman& query, std::string_view column, const std::vector<int16_t>& kinds);

// How a list writes a range whose kind is a project group (47, 48, 49).
enum class RangeForm {
  kProjectGroups,  // the project-group sub-select on the line's project column
  kTextOnly,       // a text range on the column like any other kind
};

// Ranges 1 to `count`: for range n the kind in sh_koumoku<n>_type, the bounds in
// sh_hani<n>from_type and sh_hani<n>to_type (the upper read first). A non-empty range is
// appended with AppendCondition: the first after "WHERE " unless the clause is open, the others
// after "AND ". Two bounds always give BETWEEN (FieldRange.h).
void AppendRanges(CSlipQCraftman& query, const ConditionReader& condition, int count,
                  RangeForm form);
// One range on the column with the bounds of the two fields, appended as above.
void AppendTextRange(CQCraftman& query, const ConditionReader& condition, std::string_view column,
                     std::string_view fromField, std::string_view toField);

// The statement over the sales slip tables, once with the current tables and once with the
// archived ones: the template with its slots (outside the literals) filled by `current`, then
// "UNION ALL ", then the template filled by `archived`. Every other character of the template, a
// "%" of a range bound included, is copied unchanged.
std::string UnionOfHalves(std::string_view statement,
                          std::initializer_list<std::string_view> current,
                          std::initializer_list<std::string_view> archived);

}  // namespace detail_list
}  // namespace qgen
