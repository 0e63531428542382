// Rows of a query into a disconnected ADO recordset. The recordset owns copies of the values;
// it outlives the statement and the session.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ado/Recordset.h"

namespace database {

class Statement;

class RecordsetLoader {
 public:
  // Appends every remaining row of `rows` to the open `target`: each column goes to the field
  // of the same name (case-insensitive), converted to the field's type; columns without a field
  // are skipped and fields without a column stay NULL. The cursor ends on the first row (EOF
  // when the recordset is empty). Returns the number of rows appended. A value the field cannot
  // hold throws the recordset's ComError, leaving the rows appended before it.
  static int32_t Append(Statement& rows, ado::Recordset& target);

  // A new recordset of the catalogue layout (or table) `layout` holding the rows.
  static ado::RecordsetPtr Load(Statement& rows, std::string_view layout);

  // A new recordset with one field per column of the statement, typed by Statement::TypeOf;
  // a column of unknown type becomes an adVariant field.
  static ado::RecordsetPtr Load(Statement& rows);
};

}  // namespace database
