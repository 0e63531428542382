// The balance list texts. Three dates drive them: the carry-over date C (sh_contangodate, the date
// of the balances stored in NZan), the start S (sh_startdate) and the end E (sh_enddate). One
// row per first key, second key and billing party sums:
//
//   - slip rows, one per line of the current and of the archived sales-family slips (the
//     slip-row template, filled once per table pair): goods slips of class 0 or 7 and money slips
//     dated after C up to E, and money slip lines dated up to E whose due date NDfNJucdID lies
//     after E (notes still open at E); their CASE columns split the amounts into the movement
//     after C and before S and the movement from S through E;
//   - carry-over rows, one per billing party with balances on C: the sum of the balances of all
//     parties that bill through it.
//
//   SELECT Key1ID, …, SUM( … ) FROM ( SELECT <key columns>, <billing party>, <sums' columns>
//   FROM ( <slip rows NDfh/NDf> UNION ALL <slip rows OldNDfh/OldNDf> UNION ALL <carry-over rows>
//   ) HEAD <party, billing party and key joins> WHERE [<code ranges> AND] <own billing party for
//   carry-over rows> [AND <customer master kind>] ) NDF_NTMS GROUP BY … ORDER BY …
//
// The receivable list reads customers (sales slips 50, deposit slips 60, balances of kind 2 in
// NZanZan1); the payable list suppliers of one account (purchase slips 10, payment slips 20,
// balances of kind 0 in NZanZan1 for account 0 and NZanZan2 for any other).
#pragma once

#include <cstdint>
#include <string>

namespace qgen {

class ConditionReader;

// The finished statements. Throw the recordset's failures.
std::string MakeReceivableBalanceQuery(const ConditionReader& condition);
std::string MakePayableBalanceQuery(int16_t account, const ConditionReader& condition);

}  // namespace qgen
