// The line of a receipt or payment slip row on a statement (AddReceiptRowLine): one line of kind
// 1 for every row, whose text names the way of paying:
//
//   NDfKu       0         1         2, 8, 9   3         4         5         6, 10, 11  7
//   text        "現　金"  "小切手"  "振　込"  "手　形"  "相　殺"  "値　引"  "その他"   "手数料"
//
// framed by "［入金（" … "）］" (billing) or "［支払（" … "）］" (payment), or by "［" … "］" in
// the short form (SH_Yosi 1, 4 or 7 with SH_Out not 0). Another NDfKu gives the opening alone. A
// bill (3) with a due date (NDfNJucdID) and SH_Out 0 adds "期日:" and the date: "yy/ M/ D" (two
// places each, the year zero-padded), or with an era flag the era's year in place of yy.
// The line adds nothing to the statement's amounts.
#pragma once

#include <cstdint>
#include <string>

#include "server/statement/making/DetailLines.h"

namespace ado {
class Recordset;
}

namespace nsst {

// The row under the cursor of `source` (a party's slip rows). Failures of the recordsets are
// raised as they come.
void AddReceiptRowLine(LineContext& context, int16_t statementKind, int16_t era, int16_t kancyo,
                       const ado::Recordset& source);

// The due date of a bill as the line shows it; "" for a value that is no date.
std::string DueDateText(int32_t yyyymmdd, int16_t era);

}  // namespace nsst
