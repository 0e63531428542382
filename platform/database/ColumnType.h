// The column types of the schema, by their T-SQL names, and what each becomes outside the
// database:
//
//   T-SQL          stored (SQLite)                  variant     ADO field
//   smallint       integer                          VT_I2       adSmallInt
//   int            integer                          VT_I4       adInteger
//   money          integer, ten-thousandths         VT_CY       adCurrency
//   float          real                             VT_R8       adDouble
//   datetime       real, OLE date (days since       VT_DATE     adDate
//                  1899-12-30, time as fraction)
//   nvarchar(n)    text, UTF-8; n UTF-16 units      VT_BSTR     adVarWChar, defined size n
//
// money is kept as the 64-bit integer Currency holds, never as a floating-point number, so an
// amount reads back exactly as it was written.
//
// A layout field (never a stored column) may be handed out in another ADO form of its type:
//
//   layout type    the value's type     variant     ADO field
//   nchar(n)       nvarchar(n)          VT_BSTR     adWChar, defined size n (a fixed text)
//   timestamp      datetime             VT_DATE     adDBTimeStamp (not T-SQL's row version)
//   sql_variant    none: as it is set   VT_VARIANT  adVariant, defined size 16
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ado/DataType.h"
#include "platform/com/Variant.h"

namespace database {

enum class SqlType { SmallInt, Int, Money, Float, DateTime, NVarChar };

// The ADO form a field is handed out in: its type's own, the fixed one (nchar, timestamp) or any
// value as given (sql_variant, whose `type` means nothing).
enum class AdoForm { kOwn, kFixed, kVariant };

struct ColumnType {
  SqlType type = SqlType::Int;
  int32_t size = 0;  // characters of an nvarchar or nchar; 0 for the other types
  AdoForm form = AdoForm::kOwn;

  static constexpr ColumnType SmallInt() { return {SqlType::SmallInt, 0}; }
  static constexpr ColumnType Int() { return {SqlType::Int, 0}; }
  static constexpr ColumnType Money() { return {SqlType::Money, 0}; }
  static constexpr ColumnType Float() { return {SqlType::Float, 0}; }
  static constexpr ColumnType DateTime() { return {SqlType::DateTime, 0}; }
  static constexpr ColumnType NVarChar(int32_t n) { return {SqlType::NVarChar, n}; }
  // The layout types.
  static constexpr ColumnType NChar(int32_t n) { return {SqlType::NVarChar, n, AdoForm::kFixed}; }
  static constexpr ColumnType TimeStamp() { return {SqlType::DateTime, 0, AdoForm::kFixed}; }
  static constexpr ColumnType Variant() { return {SqlType::NVarChar, 0, AdoForm::kVariant}; }

  // "smallint", "int", "money", "float", "datetime", "nvarchar(40)", and the layout types
  // "nchar(40)", "timestamp" and "sql_variant" (any letter case, blanks allowed around the size);
  // "integer" reads as int. nullopt for anything else.
  static std::optional<ColumnType> Parse(std::string_view tsql);
  // The T-SQL name: "nvarchar(40)", "money", "nchar(13)" ...
  std::string ToTSql() const;
  // Whether only a layout may have it.
  bool layoutOnly() const { return form != AdoForm::kOwn; }

  com::VarType varType() const;
  ado::DataType adoType() const;
  // The ADO defined size: characters for a text, 16 for a variant, the value's bytes otherwise.
  int32_t adoSize() const;

  friend constexpr bool operator==(const ColumnType&, const ColumnType&) = default;
};

// The type of every value but NULL that a column of `type` is read as: its SQL type's, whatever
// its ADO form; VT_EMPTY for a column of unknown type, whose values' types vary.
com::VarType ReadTypeOf(const std::optional<ColumnType>& type);

}  // namespace database
