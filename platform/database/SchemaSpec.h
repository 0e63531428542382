// The schema as constant data: what SchemaTables.cpp declares and SchemaCatalogue reads once.
// Kept apart from the catalogue's public face so that adding a table touches one data file.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/database/ColumnType.h"

namespace database::schema {

// A layout field declared with this type takes the type of the base table's column of the
// same name, so a layout never restates (and never drifts from) a stored column's type.
inline constexpr ColumnType kAsStored{SqlType::Int, -1};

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

// Every table and layout, tables first.
std::span<const TableSpec> SchemaTables();

}  // namespace database::schema
