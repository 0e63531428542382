// Queries a slip screen or closing run asks before it numbers or finds slips: the newest slip of
// a kind per slip family, the first unused slip number from a given number on, the earliest
// journal date and the accounts journals have used. Plain arguments only; a selector outside its
// list throws E_INVALIDARG.
#pragma once

#include <cstdint>
#include <string>

namespace qgen {

// The newest sales-family slip of a kind in state 0 or 1, by NDfhOldID; archived when old != 0.
std::string MakeNDfLastSlipQuery(int16_t kind, int32_t old);
// The newest slip of a kind, by header id, whatever its state.
std::string MakeNJucLastSlipQuery(int16_t kind);
std::string MakeNAzuLastSlipQuery(int16_t kind);
std::string MakeNMitLastSlipQuery(int16_t kind);
std::string MakeNSykLastSlipQuery(int16_t kind);
// Id and date of the newest arrangement slip that an order slip refers to.
std::string MakeHanTehaiLastSlipQuery();
// One row: kind, class and the first number from `number` on that no slip of the kind and class
// in state 0 or 1 carries.
std::string MakeNDfNextUnusedDennoQuery(int32_t number, int16_t kind, int16_t slipClass);
// The same for custody slips, where every slip of the kind holds its number.
std::string MakeNAzuNextUnusedDennoQuery(int32_t number, int16_t kind);
// The earliest journal date: 0 journals not made from slips within the first term, 1 those made
// from sales slips, 2 from purchase slips.
std::string MakeNDfFirstSlipNoQuery(int16_t selector);
// Accounts used by journals since the introduction date of the side (1 sales, 2 purchase).
std::string MakeNDfUsedAccountQuery(int16_t selector);
// The same within the term that starts at termStart.
std::string MakeNDfUsedAccountInPeriodQuery(int16_t selector, int32_t termStart);

}  // namespace qgen
