// The subtotal and total lines of a statement: a subtotal after the slips of each customer of a
// statement that covers several, and after the statement's last line the totals block, by tax
// treatment (tax-exclusive per rate, tax-inclusive per rate, tax-free), the grand total and the
// included tax, or the per-rate summary (RateSummaryLines.h).
//
// Layouts: the single-amount layout (SH_Yosi 0, 3 or 6, or SH_Out not 0) shows an amount in
// NSstKingaku3 alone and a tax on a line of its own; the three-amount layout shows a base B and a
// tax T on one line: NSstKingaku1 = B, and NSstKingaku2 = T, NSstKingaku3 = B + T when T is not
// 0, else both 0.
//
//   total          billing statement      payment statement
//   tax-exclusive  "【税別御買上計】"       "【税別仕入　計】"
//   tax-inclusive  "【税込御買上計】"       "【税込仕入　計】"
//   tax-free       "【無税御買上計】"       "【無税仕入　計】"
//   subtotal       "【小　　　　計】"       grand total "【合　　　　計】"
//
// A per-rate line appends the rate's whole per cent ("%3d") and "%課税" ("%※課税" for the reduced
// kind) to its label; its tax line "%" ("%※"). The tax sum is the tax and tax fraction of the rate
// groups of the slots loaded; the amount sum every amount accumulator. The lines read the run and
// write nothing else of it but the line counter and, for a subtotal, the subtotal state.
#pragma once

#include <cstdint>

#include "platform/com/Currency.h"
#include "server/statement/making/DetailLines.h"

namespace nsst {

// The subtotal of the slips counted since the last one (a kind-20 separator first with SH_Out 1
// or 3), then the subtotal state cleared.
void WriteSubtotalLine(LineContext& context, int16_t statementKind, int16_t taxKind);

// The totals block of the party's statement: the per-rate summary when SH_Jyoken3 (converted to a
// 2-byte integer) is 2 or a billing statement has SH_Out 15; otherwise the totals of the tax
// treatments the statement shows and the grand total, with kind-19 separators for SH_Out 1 or 3.
void WriteStatementTotals(LineContext& context, int16_t statementKind);

// The label of the grand total line, in the totals block and in the per-rate summary.
inline constexpr const char* kGrandTotal = "【合　　　　計】";

// "【合　　　　計】": the amount sum with the tax sum (and, in the three-amount layout, the
// included tax when the party's tax kind is 2 or 3, NSstUchi is not 0 and SH_Jyoken3 is 0).
void WriteGrandTotal(LineContext& context, int16_t statementKind);

com::Currency TaxSum(const StatementRun& run);

}  // namespace nsst
