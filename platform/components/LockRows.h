// Reading and writing the rows of the lock tables of the service store (ServiceStore.h) for the
// two lock services.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"

namespace database {
class Session;
class TableQuery;
struct TableDefinition;
}  // namespace database

namespace components {

class LockRows {
 public:
  struct Value {
    std::string column;
    com::Variant value;
  };

  // The rows `which` selects, in a disconnected recordset (empty: BOF and EOF).
  static ado::RecordsetPtr Read(database::Session& store, const database::TableQuery& which);
  // Inserts one row; returns its new id.
  static int32_t Insert(database::Session& store, const database::TableDefinition& table,
                        const std::vector<Value>& values);
  // Deletes the row whose id is `id`.
  static void Delete(database::Session& store, const database::TableDefinition& table, int32_t id);
  // A one-row recordset of the given fields of the current row of `rows` (the holder
  // information a refused request answers).
  static ado::RecordsetPtr Describe(const database::TableDefinition& table, ado::Recordset& rows,
                                    const std::vector<std::string>& columns);
};

}  // namespace components
