// The body rows made of a statement's lines (the current row of the statement's lines), each one
// row appended to the page body record, started from the body row initialiser and stored:
//
//   BuildBodyRow          the item-line forms (SH_Yosi 0, 3, 6): one row per line, its body type
//                         and columns by the line kind; heading lines (kind 0) remembered, and
//                         with the output settings' s_output 5 the party, slip date and number
//                         repeated on later rows (the party only with SH_Bunrui 0)
//   WriteDetailBodyRow    the slip-line forms: one row per line; before the heading of the rate
//                         table an empty kind-21 row, counted in BodyCount here
//   WriteClosingBodyRow   the closing row of a statement: amount without tax, tax, comments; with
//                         SH_Jyoken3 2 the first two per-rate lines as names
//                         (CopyRateSummaryToNames)
//
// Texts are trimmed and, where fitted, cut to 40 display columns (20 for the receipt kind).
// Failures of the records and conversions are raised as COM errors; the row is then not stored.
#pragma once

#include <cstdint>

#include "server/statement/print/PrintState.h"

namespace nsst {

void BuildBodyRow(PrintState& state);
void WriteDetailBodyRow(PrintState& state);
void WriteClosingBodyRow(PrintState& state);
// 1 when a per-rate line was copied; the lines are left at their end (or the third rate line).
int32_t CopyRateSummaryToNames(PrintState& state);

}  // namespace nsst
