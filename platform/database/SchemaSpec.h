// The schema as constant data: what SchemaTables.cpp declares and SchemaCatalogue reads once.
// Kept apart from the catalogue's public face so that adding a table touches one data file.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/database/ColumnType.h"

namespace database::schema {

// A layout field declared with this type takes the type of the base table's column of the
// same name, so a layout never restates (and never drifts from) a stored column's type.
inline constexpr ColumnType kAsStored{SqlType::Int, -1};

// Shorthands for the data files.
constexpr ColumnType SmallInt() {
  return ColumnType::SmallInt();
}
constexpr ColumnType Int() {
  return ColumnType::Int();
}
constexpr ColumnType Money() {
  return ColumnType::Money();
}
constexpr ColumnType Float() {
  return ColumnType::Float();
}
constexpr ColumnType DateTime() {
  return ColumnType::DateTime();
}
constexpr ColumnType NVarChar(int32_t n) {
  return ColumnType::NVarChar(n);
}

struct ColumnSpec {
  std::string_view name;
  ColumnType type;
};

struct IndexSpec {
  std::string_view name;
  std::span<const std::string_view> columns;
};

struct TableSpec {
  std::string_view name = {};
  int32_t number = 0;          // the table number data components ask for; 0 for none
  bool stored = true;          // a table in the database, or a layout only
  std::string_view base = {};  // for a layout: the table whose columns kAsStored refers to
  std::span<const ColumnSpec> columns = {};
  std::span<const std::string_view> keys = {};  // the columns that name one row
  std::string_view identity = {};  // the key column whose new values the database gives, or ""
  std::span<const IndexSpec> indexes = {};
};

// The groups, each declared in a data file of its own.
std::span<const TableSpec> SlipTables();    // SchemaTables.cpp
std::span<const TableSpec> MasterTables();  // SchemaMasters.cpp
std::span<const TableSpec> NamedLayouts();  // SchemaLayouts.cpp

// Every table and layout, tables first.
inline std::vector<TableSpec> SchemaTables() {
  std::vector<TableSpec> all;
  for (const auto group : {SlipTables(), MasterTables(), NamedLayouts()})
    all.insert(all.end(), group.begin(), group.end());
  return all;
}

}  // namespace database::schema
