// The per-tax-rate summary that ends a statement's totals block on request: for each tax code
// kind in the order of TaxCodeKinds.h, the party's rate groups of that kind (scanned from group
// 0, a scan of a kind ending at its first empty group) each give an entry: the taxable amount
// (NSstRateZeinuki) and the tax (NSstRateUchiZei + NSstRateZei + NSstRateHasu). A group is empty
// when its taxable amount is 0 and its tax is 0 (the included tax counted only when the company
// recomputes included tax, flag 1).
//
//   no entry     the grand total alone (WriteGrandTotal)
//   compact      SH_Out neither 0 nor 15, SH_Yosi 2, 5 or 8, at most two entries: one line
//                "(%s課税対象額%15s  消費税等%15s)" per entry
//   table        "【消 費  税 等】" with the tax sum (when not 0), "【合　　　　計】" with the
//   amount
//                and tax sums (both kind 16), an empty line, the heading
//                "税率       課税対象額         消費税" and one line "%s%15s%15s" per entry
//
// Amounts are printed as MarkedAmount (whole yen, the mark "\") right-aligned in fifteen
// characters. Every summary line is of kind 21 and carries the statement's party in full.
#pragma once

#include "server/statement/making/DetailLines.h"

namespace nsst {

// Reads the company's included-tax recalculation flag (once per object) and writes the summary.
void WriteTaxRateSummary(LineContext& context);

}  // namespace nsst
