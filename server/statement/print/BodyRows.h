// The body row helpers of the print object and its statement cursor (the operations the page
// builders share):
//
//   ClearBodyRow          the body row initialiser: PrLockFlg 0, every other field of the
//                         output's field set (slip-detail for SH_Out 15, else statement) Null
//   AddBlankBodyRow       a stored row holding only that; BodyCount is the caller's
//   WriteSlipHeading      the slip key rule: a date only on the first row of a new date (with
//                         SH_Bunrui 0 also of a new party), a slip number on the first row of
//                         each slip
//   SkipToSeparatorLine   the detail on to its next separator (kind 19), past it when the
//                         statement holds no line of its own customer
//   FetchNextStatement    the next statement (one party) from the statement making object
//   IsStatementPrintable  the party filter of SH_Jyoken1 and SH_Jyoken2 (1: printed)
//
// Flags are read as 2-byte integers and amounts as currencies (anything else counts as 0).
// Failures of the recordsets, conversions and the statement maker are raised as COM errors.
#pragma once

#include <cstdint>

#include "server/statement/print/PrintState.h"

namespace nsst {

void ClearBodyRow(PrintState& state);
void AddBlankBodyRow(PrintState& state);
void WriteSlipHeading(PrintState& state, int32_t mstOldId, int32_t date, int32_t dfhId,
                      int32_t denno);
void SkipToSeparatorLine(PrintState& state);

// Replaces the statement row and lines by the next statement; both unchanged when the maker
// fails. E_POINTER without a maker.
void FetchNextStatement(PrintState& state);
int32_t IsStatementPrintable(const PrintState& state);

}  // namespace nsst
