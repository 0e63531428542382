// Whether a recordset a client or a component handed over holds rows: not on both BOF and EOF
// (an empty one is) and counting one row at least; whether the texts of its current row are
// UTF-8, as every text inside the system is.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace ado {
class Recordset;
}

namespace framework {

bool HasRows(const ado::Recordset& rows);
// False for no recordset at all.
bool HasRows(const ado::Recordset* rows);

// Whether every text (VT_BSTR) value of the current row is valid UTF-8.
bool TextsAreUtf8(const ado::Recordset& row);
// The fields of `rows` that may hold a text: those of a text type and those of any type
// (adVariant). A recordset holds each value in its field's type or NULL, so a row's texts are
// in these alone: a check of many rows looks at them and passes the other cells by.
std::vector<int32_t> TextFields(const ado::Recordset& rows);
// TextsAreUtf8 of the current row's `fields` (TextFields of its recordset).
bool TextsAreUtf8(const ado::Recordset& row, std::span<const int32_t> fields);

}  // namespace framework
