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

// The head of a select list: the two keys' columns as Key1ID, Key1Code, Key2ID and Key2Code (a
// NULL id as 0, a NULL code as ''), then ", ".
std::string KeySelect(const ListKeys& keys);

// The person in charge's and the department's columns of a list over the sales tables, and its
// line columns up to CurOldType, whose place each half of the union fills ("%s").
inline constexpr std::string_view kSalesStaffColumns =
    "HEAD_EMPLOYEE_TAN.EmployeeCode AS NDfhTanCode, "
    "HEAD_EMPLOYEE_HOJO1_MATCH_TANMEI.MatchPersonLastName  AS NDfhTanLastName, "
    "HEAD_EMPLOYEE_HOJO1_MATCH_TANMEI.MatchPerson1stName  AS NDfhTan1stName, "
    "HEAD_SOSHIKI_BMN.SoshikiCode AS NDfhBmnCode, HEAD_SOSHIKI_BMN.SoshikiName AS NDfhBmnName, ";
inline constexpr std::string_view kSalesLineColumns =
    "DITL.NDfID, DITL.NDfEda, DITL_NSMSM_SCD.NSmsmScd AS NDfNSmsmCode, DITL_NEMS_SOKO.NEmsCode "
    "AS NDfNEmsSoCode, ISNULL(DITL_PJ1.PjCode, '') AS NDfPj1Code, ISNULL(DITL_PJ1.PjName, '') "
    "AS NDfPj1Name, ISNULL(DITL_PJ2.PjCode, '') AS NDfPj2Code, ISNULL(DITL_PJ2.PjName, '') AS "
    "NDfPj2Name, ISNULL(DITL_PJ3.PjCode, '') AS NDfPj3Code, ISNULL(DITL_PJ3.PjName, '') AS "
    "NDfPj3Name, %s AS CurOldType ";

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
