// The schema as constant data, the shape SchemaCatalogue reads once. The data is generated from
// the files under platform/database/schema (see schemagen/SchemaSource.h) into
// schemagen/SchemaData.cpp; adding a table or a column touches one data file.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/database/ColumnType.h"

namespace database::schema {

// A layout field declared with this type takes the type of the base table's column of the
// same name, so a layout never restates (and never drifts from) a stored column's type.
inline constexpr ColumnType kAsStored{SqlType::Int, -1};

// Shorthands for the generated data.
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
constexpr ColumnType NChar(int32_t n) {
  return ColumnType::NChar(n);
}
constexpr ColumnType TimeStamp() {
  return ColumnType::TimeStamp();
}
constexpr ColumnType Variant() {
  return ColumnType::Variant();
}

struct ColumnSpec {
  std::string_view name;
  ColumnType type;
};

// One term of a partial index's condition: the column compared with whole numbers, the terms
// of an index all holding.
struct IndexCondition {
  enum class Op { kGreater, kNotEqual, kOneOf };
  std::string_view column;
  Op op;
  std::string_view values;  // digits, comma separated (kOneOf: one or more; else one)
};

struct IndexSpec {
  std::string_view name;
  std::span<const std::string_view> columns;
  bool unique = false;
  std::span<const IndexCondition> conditions = {};  // none: every row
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

// Every table and layout, tables first (generated: schemagen/SchemaData.cpp).
std::span<const TableSpec> SchemaTables();

}  // namespace database::schema
