// A recordset's fields as short text, for tests that pin a layout field by field: a field as
// "<name> <type>": i long, s short, c currency, ts timestamp, dt date, wN fixed text of N
// characters, vN text of up to N characters, var variant; a size that is not the type's own
// follows as "(N)", attributes other than 36 as "@N".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ado/DataType.h"
#include "platform/ado/Recordset.h"

namespace layouttext {

inline std::string Described(const ado::FieldInfo& field) {
  std::string word;
  int32_t ownSize = field.definedSize;
  switch (field.type) {
    case ado::adInteger:
      word = "i", ownSize = 4;
      break;
    case ado::adSmallInt:
      word = "s", ownSize = 2;
      break;
    case ado::adCurrency:
      word = "c", ownSize = 8;
      break;
    case ado::adDBTimeStamp:
      word = "ts", ownSize = 8;
      break;
    case ado::adDate:
      word = "dt", ownSize = 8;
      break;
    case ado::adVariant:
      word = "var", ownSize = 16;
      break;
    case ado::adWChar:
      word = "w" + std::to_string(field.definedSize);
      break;
    case ado::adVarWChar:
      word = "v" + std::to_string(field.definedSize);
      break;
    default:
      word = std::string(ado::DataTypeName(field.type));
      break;
  }
  if (field.definedSize != ownSize)
    word += "(" + std::to_string(field.definedSize) + ")";
  if (field.attributes != (ado::adFldUpdatable | ado::adFldIsNullable))
    word += "@" + std::to_string(field.attributes);
  return field.name + " " + word;
}

// One field a line.
inline std::string Described(const ado::Recordset& rows) {
  std::string text;
  for (int32_t i = 0; i < rows.FieldCount(); ++i)
    text += Described(rows.Field(i)) + "\n";
  return text;
}

// A list of "<name> <type>" separated by commas and blanks, one field a line.
inline std::string Listed(std::string_view fields) {
  std::string text;
  std::string field;
  const auto end = [&] {
    while (!field.empty() && field.back() == ' ')
      field.pop_back();
    if (!field.empty())
      text += field + "\n";
    field.clear();
  };
  for (const char c : fields) {
    if (c == ',' || c == '\n') {
      end();
    } else if (c != ' ' || (!field.empty() && field.back() != ' ')) {
      field += c;
    }
  }
  end();
  return text;
}

}  // namespace layouttext
