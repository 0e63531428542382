// Reads the fields of a condition recordset's current row, the one place where the query
// classes touch the recordset (the recordset library's wrapper can take its place later without
// changing a caller). The recordset is neither moved nor changed.
//
// A number is only what the field holds as a 2- or 4-byte integer (VT_I2 widened with its sign,
// VT_I4); every other type counts as 0, a text of digits included: nothing is converted. A text
// is only what the field holds as VT_BSTR; every other type counts as the empty text. So a value
// of the wrong type never reaches a statement; it leaves its condition open.
//
// Failures of the recordset are not caught: a missing field throws the recordset's ComError
// (ADO_E_ITEMNOTFOUND), no current row ADO_E_NOCURRENTRECORD, out of the query method.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"

namespace qgen {

class ConditionReader {
 public:
  // Throws com::ComError(E_POINTER) for a null recordset.
  explicit ConditionReader(ado::RecordsetPtr condition);

  int32_t ReadConditionNumber(std::string_view field) const;
  // Only a 2-byte integer (VT_I2) gives its value; every other type, a 4-byte integer included,
  // gives 0. For the flags that count only when they hold the 2-byte 1.
  int32_t ReadConditionShort(std::string_view field) const;
  // A field that the report programs define as a short (key kinds, switches): a 2-byte integer as
  // it is, a 4-byte integer cut to its low 16 bits, every other type 0.
  int16_t ReadConditionLowShort(std::string_view field) const;
  std::string ReadConditionText(std::string_view field) const;
  // The bounds of a text range, each as ReadConditionText; the upper bound (toField) is read
  // first, as the report programs read them.
  struct TextBounds {
    std::string from;
    std::string to;
  };
  TextBounds ReadConditionTextRange(std::string_view fromField, std::string_view toField) const;
  // The field's value as it is, for the conditions that tell "no value" (VT_EMPTY, VT_NULL) from
  // a value of any type.
  com::Variant ReadConditionValue(std::string_view field) const;

 private:
  ado::RecordsetPtr m_condition;
};

}  // namespace qgen
