// The page fields of a statement page's header row (the current row of the page header record),
// of every output:
//
//   BuildPageHeader     PrBodyCount 1 for SH_Yosi 5 and 8; the own company's name; the issue mark
//                       (SH_Keitai 1 "【仮】", 2 "【再請求】" on billing and "【再通知】" on
//                       payment statements); the period end; the closing day as four digits; the
//                       company text lines (billing with SH_Shamei 2 or more: set SH_Shamei - 1;
//                       payment with SH_Inji9 1: set 6, -1), Null without a lookup or a row;
//                       SH_Coment_1 but for SH_Yosi 2, 5, 8; the registration number line
//                       (SH_Inji11), the empty text without a number
//   BuildTotalsFormHeader  the form-engine output's header fields (SH_Out 15): with SH_Inji0 1
//                       the carry-in, receipts, adjustment and carried-forward amounts
//                       (PrNKingaku1 to 4, zero included); sales, tax, total, balance, included
//                       tax, rounding and unbilled sales (5 to 11); the slip count; SH_Keitai
//                       itself; the company lines as BuildPageHeader, on billing statements
//                       without SH_Shamei the statement's own set (NSstJisya, none for 0);
//                       SH_Coment_1, or SH_Coment_2 and 3 for SH_Yosi 2, 5, 8 (none outside
//                       0 to 8); the period end and closing day; up to five lines of the per-rate
//                       summary (kind 99 rows, not the table's heading) in PrNColTitle11 to 15
//   BuildCoverColumns   on the form-engine output BuildTotalsFormHeader; else the page in the
//                       statement (not for SH_Yosi 2, 5, 8), no copy mark, and the cover
//                       totals: on every page of SH_Yosi 2, 5 and 8, on the statement's first
//                       page of the others (any other form counts as one of those)
//
// The own company's registration number is its record's MyCompRegistNo where the record keeps
// one. Neither stores the row. Failures of the components and the records are raised as COM
// errors.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "server/statement/print/PrintState.h"

namespace nsst {

// The own company's registration number; empty without one.
std::string RegistrationNumber(const PrintState& state);

// The company text lines PrNMyCompName1 to 9 of the company text component's group and set
// (`set`: first the group, then the set) at the period end; Null without a set or a row.
void WriteCompanyTexts(PrintState& state, const std::optional<std::pair<int32_t, int32_t>>& set);

void BuildPageHeader(PrintState& state);
void BuildTotalsFormHeader(PrintState& state);
void BuildCoverColumns(PrintState& state);

}  // namespace nsst
