// The frame that the summary lists share. A summary text is an inner query that selects one row
// per slip line (the key columns, then the line's quantities and amounts), wrapped by an outer
// query that groups the rows by the keys and totals them:
//
//   SELECT DATA.Key1ID, DATA.Key1Code, ..., SUM( DATA.x ) AS x ... FROM (
//     SELECT <key columns>, <line values> FROM <header> HEAD INNER JOIN <detail> DITL
//       ON  ( <link> ) AND <condition class, slip kind, the list's slip conditions>
//       <master joins of the party, the product, the keys and the ranges>
//       [WHERE <range 1> AND <range 2> AND <range 3>]
//     [UNION ALL <the same over the archive tables>]
//   ) DATA GROUP BY <keys> ORDER BY <key codes>
//
// Key n is a QueryKeyKind read from a condition field; its ID column is the builder's OldID column
// and its code column the builder's code column (kind 21: "NULL" for both). The slip conditions
// continue the ON clause of the header-detail join, so the inner query has a WHERE clause only
// when a range is given. The lists over sales slips leave the two table names of their FROM clause
// as slots and fill them once with the current and once with the archive tables.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/SlipQCraftman.h"

namespace qgen::summary {

// The shared condition fields.
inline constexpr char kStartDate[] = "sh_startdate";
inline constexpr char kEndDate[] = "sh_enddate";
inline constexpr char kKey1[] = "sh_goto_type";
inline constexpr char kKey2[] = "sh_betu_type";
inline constexpr char kKey3[] = "sh_betusyukei_type";
inline constexpr char kRangeKind1[] = "sh_koumoku1_type";
inline constexpr char kRangeKind2[] = "sh_koumoku2_type";
inline constexpr char kRangeKind3[] = "sh_koumoku3_type";

// The grouping of the lists whose rows are keyed by the three keys alone.
inline constexpr char kKeyGrouping[] =
    "GROUP BY DATA.Key1Code, DATA.Key2Code, DATA.Key3Code, DATA.Key1ID, DATA.Key2ID, DATA.Key3ID "
    "ORDER BY DATA.Key1Code, DATA.Key2Code, DATA.Key3Code ";

struct KeyColumns {
  std::string id;
  std::string code;
};

// A key-kind field as the builders take it: the low 16 bits of the number read.
int16_t ReadKeyKind(const ConditionReader& condition, std::string_view field);
// The columns of the key named by the field: the builder's OldID and code column of its kind.
KeyColumns ReadKeyColumns(const CSlipQCraftman& builder, const ConditionReader& condition,
                          std::string_view field);

// Appends the joins of the kind in each field, in order; a join already in the text is not
// repeated.
void AddKeyJoinsOf(CSlipQCraftman& builder, const ConditionReader& condition,
                   std::initializer_list<std::string_view> fields);

// How a list writes its range conditions.
struct RangeRule {
  // The project group kinds (47 to 49) select by group membership of the project; otherwise
  // their project ID column is compared with the codes like any code column.
  bool projectGroups;
  // Equal bounds give the equality (CQCraftman::MakeTextRange); otherwise the two bounds stay a
  // BETWEEN (FieldRange.h).
  bool equalityForEqualBounds;
};
inline constexpr RangeRule kSalesSlipRanges{.projectGroups = true, .equalityForEqualBounds = true};

// The three ranges (sh_koumokuN_type with sh_haniNfrom_type and sh_haniNto_type) on the code
// column of their kind, each non-empty one appended after "WHERE " (the first) or "AND ".
void AppendRangeConditions(CSlipQCraftman& builder, const ConditionReader& condition,
                           RangeRule rule);

// The inner text over the current tables, "UNION ALL ", and over the archive tables: its two
// table slots (header, detail) filled with NDfh/NDf and with OldNDfh/OldNDf.
std::string UnionOverSalesTables(std::string_view inner);

// The slip-date window on HEAD.column from sh_startdate to sh_enddate (read in this order: end,
// start), continuing the ON clause; both dates 0 add nothing.
void AddSlipDateWindow(CQCraftman& builder, const ConditionReader& condition,
                       std::string_view column);

}  // namespace qgen::summary
