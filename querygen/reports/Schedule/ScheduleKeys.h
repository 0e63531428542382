// The two keys of the schedules (sh_koumoku1_type, sh_koumoku2_type), each joined inside the
// party master's sub-select under the alias KEY1 or KEY2:
//   3       department of the party's staff member: Soshiki, through SEEntry as BMN_LINK
//   4       the party's staff member: Employee
//   5 to 7  customer class 1 to 3, 8 to 10 supplier class 1 to 3: NEms
// Codes 3 and 4 are joined only for customers (2) and suppliers (0). Every other code gives NULL
// key columns and no join. A class key of the other side, which names a column the party master
// lacks, is refused; code 3 for both keys joins the staff member's entry BMN_LINK once, and both
// departments on it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qgen {

class CQCraftman;

// Appends "A.code AS KeyNCode, A.id AS KeyNID, A.oldId AS KeyNOldID, " (or the NULL columns) for
// key number 1 or 2, and returns "A.code", the column of the key's code, or the empty text.
std::string AddScheduleKeyColumns(CQCraftman& q, int number, int16_t keyKind);

// Refuses (E_INVALIDARG naming the field) a class key of the other side of the statements.
void CheckScheduleKey(std::string_view field, int16_t keyKind, int16_t statementKind);

// Appends the key's join on the party master MST_BASE, its masters valid at date. `linkJoined`:
// key 1 joined BMN_LINK already (code 3 for both keys).
void AddScheduleKeyJoin(CQCraftman& q, int number, int16_t keyKind, int16_t statementKind,
                        int32_t date, bool linkJoined = false);

}  // namespace qgen
