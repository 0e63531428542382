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
#include "querygen/builder/ReportKeys.h"
#include "querygen/builder/SlipQCraftman.h"
#include "querygen/builder/TextFormat.h"

namespace qgen::summary {

// The shared condition fields.
inline constexpr char kStartDate[] = "sh_startdate";
inline constexpr char kEndDate[] = "sh_enddate";
inline constexpr char kKey1[] = "sh_goto_type";
inline constexpr char kKey2[] = "sh_betu_type";
inline constexpr char kKey3[] = "sh_betusyukei_type";
inline constexpr std::string_view kRangeKind1 = kKeyRanges[0].kind;
inline constexpr std::string_view kRangeKind2 = kKeyRanges[1].kind;
inline constexpr std::string_view kRangeKind3 = kKeyRanges[2].kind;

// The grouping of the lists whose rows are keyed by the three keys alone.
inline constexpr char kKeyGrouping[] =
    "GROUP BY DATA.Key1Code, DATA.Key2Code, DATA.Key3Code, DATA.Key1ID, DATA.Key2ID, DATA.Key3ID "
    "ORDER BY DATA.Key1Code, DATA.Key2Code, DATA.Key3Code ";

// The range rule of the lists over the sales-family slips (AppendKeyRanges).
inline constexpr KeyRangeRule kSalesSlipRanges{.projectGroups = true,
                                               .equalityForEqualBounds = true};

// The columns of a summary's three keys, read from their fields in order.
struct SummaryKeys {
  KeyColumns k1, k2, k3;

  using RowsFormat =
      FormatFor<std::string, std::string, std::string, std::string, std::string, std::string>;
  // `rows`, a format with six %s, filled with the keys' ID and code columns in order.
  std::string Rows(RowsFormat rows) const;
};
SummaryKeys ReadSummaryKeys(const CSlipQCraftman& builder, const ConditionReader& condition,
                            std::string_view third = kKey3);

// Sets `builder` up for a summary of one slip kind: the side, the reference date (sh_enddate),
// the join catalogue and the kind, in this order.
void SetUpSummary(CSlipQCraftman& builder, const ConditionReader& condition, int32_t customerSide,
                  int16_t slipKind);

// The slip-date window on HEAD.column from sh_startdate to sh_enddate (read in this order: end,
// start), continuing the ON clause; both dates 0 add nothing.
void AddSlipDateWindow(CQCraftman& builder, const ConditionReader& condition,
                       std::string_view column);

// The outer query round the line rows: `totals` (up to its "FROM ("), the rows, ") DATA " and
// `grouping`.
std::string TotalsOver(std::string_view totals, std::string_view rows, std::string_view grouping);

}  // namespace qgen::summary
