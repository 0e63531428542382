// The line of a sales or purchase slip row on a statement (AddSalesRowLine), and the row's
// amounts in the statement's accumulators, which the totals read.
//
// SH_Yosi 0, 3 or 6 (any other type counts as 0) writes one line per slip line, by NDfMkbn:
//
//   NDfMkbn  line                                           NSstNo
//   0        "F0"/"H0" tax code, or tax and amount without   4
//            it (NDfKomi 0); tax included (NDfKomi not 0)    5
//            no tax (NDfTax 0)                               6
//   1-3      the same three cases                           7, 8, 9
//   4        quantity line                                   10
//   7        the slip's tax, for tax kinds 2 and 3 when      11
//            NDfSotozei + NDfArari is not 0
//   other    no line
//
// Any other SH_Yosi writes one line for the slip (NSstNo 3) from its row with NDfEda 0, its
// amounts by SH_Out and the tax kind. NSstKancyo not 0 prints no slip dates (the 4-byte 0).
//
// Every row, with or without a line, adds to the accumulators: a row without tax (neither "F0"
// nor "H0" and NDfTax 0) to the tax-free amount; any other to its rate slot, exclusive or
// inclusive by NDfKomi (a tax line of NDfKomi 1 adds its NDfBaitan to the included tax). The
// slot is the first whose rate equals the row's rate (exempt codes: the rate of the tax-rate
// period that holds the slip date) and, for other codes, whose reduced mark matches the code's
// (by the company's tax code master, StatementRun::taxCodes); a row of no slot goes to the
// unmatched amounts, which the statement's total still counts.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/com/Currency.h"
#include "platform/tools/TaxCodeRecord.h"
#include "server/statement/making/DetailLines.h"

namespace ado {
class Recordset;
}

namespace nsst {

// The row under the cursor of `source` (a party's slip rows). Failures of the recordsets and of
// conversions are raised as they come.
void AddSalesRowLine(LineContext& context, int16_t statementKind, int16_t taxKind, int16_t kancyo,
                     const ado::Recordset& source);

// "  消費税等" and, for a rate not 0, its whole per cent right-aligned in three places, "%" and
// "※" for a reduced-rate code of the company's tax code master `taxCodes` (TaxCodeKinds.h).
std::string TaxLineText(com::Currency rate, const std::string& taxCode,
                        std::span<const nuvtools::TaxCodeRecord> taxCodes = {});

}  // namespace nsst
