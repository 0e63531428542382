// The account balance list: one row per billing party (a customer or supplier that is its own
// billing party) with its balance on the reference day: the balance carried over at the
// carry-over date (NZan) plus the movements of the slips dated after it up to the reference day,
// current (NDfh) and archived (OldNDfh) slips together.
//
// nKamoku selects the account:
//   0, 1  suppliers (NRmsm): purchase slips (10) add, payment slips (20) subtract; only slips of
//         the account NDfhKamoku = nKamoku; balance rows of kind 0, column NZanZan1 (0) or
//         NZanZan2 (1)
//   2     customers (NTmsm) of master kinds 0 and 1: sales slips (50) add, deposit slips (60)
//         subtract; balance rows of kind 2, column NZanZan1
// Result columns TcdID, Tcd, Kingaku, ordered by Kingaku descending, then Tcd. The text is one
// fixed template per side with numbers only in its places.
#pragma once

#include <cstdint>
#include <string>

namespace qgen {

class ConditionReader;

// Throws E_INVALIDARG for any other nKamoku, before reading a field.
std::string MakeAccountsDetailList(int16_t nKamoku, const ConditionReader& condition);

}  // namespace qgen
