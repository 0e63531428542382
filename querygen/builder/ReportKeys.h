// The grouping keys and the range items of a report's condition row, as every report over the
// slip builders reads them. A key is a QueryKeyKind field (sh_goto_type, sh_betu_type ...): a
// 16-bit code, of which a 4-byte value counts by its low 16 bits (ReadConditionLowShort). A range
// item n (1 to 3) is the kind in sh_koumoku<n>_type with its bounds in sh_hani<n>from_type and
// sh_hani<n>to_type; the upper bound is read first.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/com/HResult.h"
#include "querygen/builder/BuilderError.h"
#include "querygen/builder/ConditionReader.h"

namespace qgen {

class CSlipQCraftman;

// The ID and code column expressions of one key: the builder's OldID column and code column of
// its kind ("NULL" for both with kind 21).
struct KeyColumns {
  std::string id;
  std::string code;
};
// A kind the list has no column for is refused naming the field.
KeyColumns ReadKeyColumns(const CSlipQCraftman& builder, const ConditionReader& condition,
                          std::string_view field);

// Runs f; a key the builder refuses (E_INVALIDARG) is refused again with the condition field that
// named it before the builder's reason: "sh_goto_type: key kind 0 is no key of this list: ...".
template <class F>
decltype(auto) NamingKeyField(std::string_view field, F&& f) {
  try {
    return f();
  } catch (const com::ComError& e) {
    if (e.hr() != com::E_INVALIDARG)
      throw;
    ThrowInvalidArgument(std::string(field) + ": " + e.what());
  }
}

struct KeyRangeFields {
  std::string_view kind;
  std::string_view from;
  std::string_view to;
};
inline constexpr std::array<KeyRangeFields, 3> kKeyRanges{{
    {"sh_koumoku1_type", "sh_hani1from_type", "sh_hani1to_type"},
    {"sh_koumoku2_type", "sh_hani2from_type", "sh_hani2to_type"},
    {"sh_koumoku3_type", "sh_hani3from_type", "sh_hani3to_type"},
}};

// Whether `field` is the kind of a range item whose two bounds are blank: such an item writes no
// column, so a kind the list cannot carry is no fault there (its joins are left out).
bool IsOpenRangeKind(const ConditionReader& condition, std::string_view field);

// The key joins of the kinds in the fields, in order; a join already in the text is not repeated.
// A key the list cannot carry is refused naming its field, but for an open range item, whose
// kind then joins nothing. A template so that the builders with key joins of their own
// (arrangement, completion) use theirs.
template <class Builder>
void AddKeyJoinsOf(Builder& builder, const ConditionReader& condition,
                   std::initializer_list<std::string_view> fields) {
  for (const std::string_view field : fields) {
    const int16_t kind = condition.ReadConditionLowShort(field);
    if (!builder.CanJoinKey(kind) && IsOpenRangeKind(condition, field))
      continue;
    NamingKeyField(field, [&] { builder.AddKeyJoins(kind); });
  }
}

// How a report writes its range items.
struct KeyRangeRule {
  // The project group kinds (47 to 49) select by group membership of the project; otherwise
  // their column is compared with the codes like any code column.
  bool projectGroups;
  // Equal bounds give the equality (CQCraftman::MakeTextRange); otherwise two bounds always stay
  // a BETWEEN (FieldRange.h). Both forms select the same rows.
  bool equalityForEqualBounds;
};

// The range item's condition on the code column of its kind (bounds normalised and quoted); the
// empty text for an open range.
std::string MakeKeyRange(const CSlipQCraftman& builder, const ConditionReader& condition,
                         const KeyRangeFields& range, KeyRangeRule rule);
// Range items 1 to count, each non-empty one appended with AppendCondition: after "WHERE " unless
// the clause is open, else after "AND ".
void AppendKeyRanges(CSlipQCraftman& builder, const ConditionReader& condition, KeyRangeRule rule,
                     size_t count = kKeyRanges.size());

}  // namespace qgen
