// The client's slip held against the slip model before a saving road reads or writes anything.
// A value the model has no place for would otherwise be stored and then counted by some steps and
// skipped by others (a line class the monthly totals skip still moves stock and makes a journal
// slip), so it is refused, nothing written:
//
//   the slip kind   one the class registers (10, 20, 30, 50, 60, 70) and the header's NDfhDkbn
//                   NDFREG_E_HEAD_INFO "データ区分が不正です。"
//   NDfhDenku       0 to 9                                 NDFREG_E_HEAD_INFO "伝区が不正です。"
//   NDfhKamoku      0 or more                              NDFREG_E_HEAD_INFO
//   "科目区分が不正です。" NDfhDenno       at most 99,999,999 (0 and below draw a number from the
//   series)
//                   NDFREG_E_GET_DENNO "伝票番号は1から99999999までの範囲で指定してください。"
//   NDfKu           0 to 11, on every line                 NDFREG_E_DITL_INFO
//   "明細の区分が不正です。" texts           UTF-8: the header's and the caller's
//   NDFREG_E_HEAD_INFO, the lines'
//                   NDFREG_E_DITL_INFO, "使用できない文字が含まれています。"
// Then its amounts, quantities and unit prices (NDfRegistFigureChecks.h). A column the client's
// recordset does not hold is not checked (the builders refuse it).
#pragma once

#include "server/sales/regist/NDfRegistFwd.h"

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace nuvndfregist::regist {

// Checks the slip of `kind` the client sends (header and lines, left on their first rows) and
// the texts the caller passes with it (program class, computer name). Throws the refusal.
void CheckClientSlip(const RegistCall& call, int16_t kind, ado::Recordset& header,
                     ado::Recordset& lines, std::initializer_list<std::string_view> texts);
// Checks the texts a call stores (a sticky note, a program class). Throws the refusal.
void CheckClientTexts(const RegistCall& call, std::initializer_list<std::string_view> texts);

}  // namespace nuvndfregist::regist
