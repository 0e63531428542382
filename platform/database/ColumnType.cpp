/*
 * Converts column types between their T-SQL names and the variant type, ADO type and defined size
 * their values have outside the database. Parse builds a ColumnType from a name; the other methods
 * derive their answers from its type, size and form and change nothing. They test the variant form
 * before looking at type, because type means nothing there. The fixed form alters the name and the
 * ADO type, but neither the variant type nor the size.
 */
#include "platform/database/ColumnType.h"

#include <cctype>
#include <charconv>

namespace database {
namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
    s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
    s.remove_suffix(1);
  return s;
}

// The n of "<prefix>n)", or 0 when `name` is not that.
int32_t SizeAfter(std::string_view name, std::string_view prefix) {
  // At least one character must stand between the prefix and the bracket: "nvarchar()" has 10
  // characters, no more than the prefix's 9 plus 1, and gives 0.
  if (name.size() <= prefix.size() + 1 || !name.starts_with(prefix) || name.back() != ')')
    return 0;
  const std::string_view digits = Trim(name.substr(prefix.size(), name.size() - prefix.size() - 1));
  int32_t n = 0;
  // from_chars stops at the first character that is no digit, so the end is checked too: "40"
  // gives 40, while "4x" stops after the 4 and gives 0. "max", zero, a negative number and one too
  // large for int32_t give 0 as well.
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  return ec == std::errc() && end == digits.data() + digits.size() && n > 0 ? n : 0;
}

}  // namespace

std::optional<ColumnType> ColumnType::Parse(std::string_view tsql) {
  const std::string name = Lower(Trim(tsql));
  if (name == "smallint")
    return SmallInt();
  if (name == "int" || name == "integer")
    return Int();
  if (name == "money")
    return Money();
  if (name == "float")
    return Float();
  if (name == "datetime")
    return DateTime();
  if (name == "timestamp")
    return TimeStamp();
  if (name == "sql_variant")
    return Variant();
  // A size of 0 makes the condition false, so a malformed size falls through to nullopt.
  if (const int32_t n = SizeAfter(name, "nvarchar("))
    return NVarChar(n);
  if (const int32_t n = SizeAfter(name, "nchar("))
    return NChar(n);
  return std::nullopt;
}

std::string ColumnType::ToTSql() const {
  if (form == AdoForm::kVariant)
    return "sql_variant";
  if (form == AdoForm::kFixed)
    return type == SqlType::DateTime ? "timestamp" : "nchar(" + std::to_string(size) + ")";
  switch (type) {
    case SqlType::SmallInt:
      return "smallint";
    case SqlType::Int:
      return "int";
    case SqlType::Money:
      return "money";
    case SqlType::Float:
      return "float";
    case SqlType::DateTime:
      return "datetime";
    case SqlType::NVarChar:
      return "nvarchar(" + std::to_string(size) + ")";
  }
  return "int";
}

com::VarType ColumnType::varType() const {
  if (form == AdoForm::kVariant)
    return com::VT_VARIANT;
  switch (type) {
    case SqlType::SmallInt:
      return com::VT_I2;
    case SqlType::Int:
      return com::VT_I4;
    case SqlType::Money:
      return com::VT_CY;
    case SqlType::Float:
      return com::VT_R8;
    case SqlType::DateTime:
      return com::VT_DATE;
    case SqlType::NVarChar:
      return com::VT_BSTR;
  }
  return com::VT_EMPTY;
}

ado::DataType ColumnType::adoType() const {
  if (form == AdoForm::kVariant)
    return ado::adVariant;
  if (form == AdoForm::kFixed && type == SqlType::DateTime)
    return ado::adDBTimeStamp;
  if (form == AdoForm::kFixed && type == SqlType::NVarChar)
    return ado::adWChar;
  switch (type) {
    case SqlType::SmallInt:
      return ado::adSmallInt;
    case SqlType::Int:
      return ado::adInteger;
    case SqlType::Money:
      return ado::adCurrency;
    case SqlType::Float:
      return ado::adDouble;
    case SqlType::DateTime:
      return ado::adDate;
    case SqlType::NVarChar:
      return ado::adVarWChar;
  }
  return ado::adEmpty;
}

int32_t ColumnType::adoSize() const {
  if (form == AdoForm::kVariant)
    return 16;
  switch (type) {
    case SqlType::SmallInt:
      return 2;
    case SqlType::Int:
      return 4;
    case SqlType::Money:
    case SqlType::Float:
    case SqlType::DateTime:
      return 8;
    case SqlType::NVarChar:
      return size;
  }
  return 0;
}

// Copying type and size alone leaves the form at kOwn, so varType goes by the SQL type and does
// not answer VT_VARIANT.
com::VarType ReadTypeOf(const std::optional<ColumnType>& type) {
  return type ? ColumnType{type->type, type->size}.varType() : com::VT_EMPTY;
}

}  // namespace database
