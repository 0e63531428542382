// The two keys of the schedules (sh_koumoku1_type, sh_koumoku2_type), each joined inside the
// party master's sub-select under the alias KEY1 or KEY2:
//   3       department of the party's staff member: Soshiki, through SEEntry as BMN_LINK
//   4       the party's staff member: Employee
//   5 to 7  customer class 1 to 3, 8 to 10 supplier class 1 to 3: NEms
// Codes 3 and 4 are joined only for customers (2) and suppliers (0). Every other code gives NULL
// key columns and no join. A class key of the other side names a column the party master lacks,
// and code 3 for both keys joins SEEntry twice under BMN_LINK: the caller's statement then fails.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qgen {

class CQCraftman;

// Appends "A.code AS KeyNCode, A.id AS KeyNID, A.oldId AS KeyNOldID, " (or the NULL columns) for
// key number 1 or 2, and returns "A.code", the column of the key's code, or the empty text.
std::string AddScheduleKeyColumns(CQCraftman& q, int number, int16_t keyKind);

// Appends the key's join on the party master MST_BASE, its masters valid at date.
void AddScheduleKeyJoin(CQCraftman& q, int number, int16_t keyKind, int16_t statementKind,
                        int32_t date);

}  // namespace qgen
