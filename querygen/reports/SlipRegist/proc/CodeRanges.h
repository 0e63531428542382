// The master code ranges of the processing selections' condition rows: a range of codes (its two
// text fields) and the master it is checked against (its table, the alias it joins under and the
// code column). A range joins its master only when it names a bound, and narrows the rows by
// the master's code.
#pragma once

#include <string_view>

#include "querygen/reports/SlipRegist/proc/ProcConditionBlocks.h"

namespace qproc {

struct CodeRange {
  std::string_view fromField;
  std::string_view toField;
  std::string_view table;
  std::string_view alias;
  std::string_view codeColumn;
};

inline constexpr CodeRange kDepartmentCodes{"sh_bumcodefrom", "sh_bumcodeto", "Soshiki",
                                            "HEAD_SOSHIKI_BMN", "SoshikiCode"};
inline constexpr CodeRange kStaffCodes{"sh_chargefrom", "sh_chargeto", "Employee",
                                       "HEAD_EMPLOYEE_TAN", "EmployeeCode"};
inline constexpr CodeRange kProductCodes{"sh_shohinfrom", "sh_shohinto", "NSmsm", "DITL_NSMSM_SCD",
                                         "NSmsmScd"};
inline constexpr CodeRange kCustomerCodes{"sh_codefrom", "sh_codeto", "NTmsm", "HEAD_NTMSM_TCD",
                                          "NTmsmTcd"};
inline constexpr CodeRange kSupplierCodes{"sh_codefrom", "sh_codeto", "NRmsm", "HEAD_NRMSM_RCD",
                                          "NRmsmRcd"};

// Joins the range's master to `slipAlias`.`slipColumn` when the lower bound, or (read only then)
// the upper one, is not blank.
void AddCodeRangeJoin(CQCraftman& q, const ConditionReader& condition, const CodeRange& range,
                      std::string_view slipAlias, std::string_view slipColumn);
// The range on the master's code column; the first condition opens the WHERE clause.
void AddCodeRangeCondition(CQCraftman& q, const ConditionReader& condition, const CodeRange& range);

}  // namespace qproc
