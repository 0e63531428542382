// The master tables of the schema (customers, suppliers, products, warehouses, employees,
// departments, projects, company settings ...), as data.
#include "platform/database/SchemaSpec.h"

namespace database::schema {

std::span<const TableSpec> MasterTables() {
  return {};
}

}  // namespace database::schema
