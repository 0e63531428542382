// How the book check's ledger reads its rows: a column's value as the servers read it, a stored
// NULL counting as 0 (or as the empty text), and a query's rows each made into a ledger row.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/Currency.h"
#include "platform/com/Text.h"
#include "platform/com/Variant.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"

namespace host {

inline int16_t Short(const database::Statement& row, int column) {
  const com::Variant value = row.Get(column);
  return value.IsNull() || value.IsEmpty() ? int16_t{0} : value.ToI2();
}
inline int32_t Long(const database::Statement& row, int column) {
  const com::Variant value = row.Get(column);
  return value.IsNull() || value.IsEmpty() ? 0 : value.ToI4();
}
inline com::Currency Money(const database::Statement& row, int column) {
  const com::Variant value = row.Get(column);
  return value.IsNull() || value.IsEmpty() ? com::Currency() : value.ToCy();
}
// A code column, its trailing blanks trimmed.
inline std::string Code(const database::Statement& row, int column) {
  const com::Variant value = row.Get(column);
  return value.IsNull() || value.IsEmpty() ? std::string()
                                           : com::text::TrimRightBlanks(value.ToText());
}

// Runs `sql` and appends what `read` makes of each row.
template <class Row, class Read>
void ReadRows(database::Session& session, std::string_view sql, std::vector<Row>& rows, Read read) {
  database::Statement query = session.Prepare(sql);
  while (query.Step())
    rows.push_back(read(query));
}

}  // namespace host
