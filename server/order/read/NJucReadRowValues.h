// Reading the text and project columns of slip and estimate rows as the estimate road does: a
// NULL or EMPTY text reads "", and only a 4-byte integer names a project (an id held as any other
// type names none). The recordset's errors pass through (no current row, no such column).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/Text.h"
#include "platform/com/Variant.h"
#include "platform/tools/TextValues.h"

namespace nuvnjucregist::read {

inline std::string RowText(const ado::Recordset& row, std::string_view column) {
  return nuvtools::TextValue(row, column);
}

// Without trailing blanks.
inline std::string RowTrimmedText(const ado::Recordset& row, std::string_view column) {
  return com::text::TrimRightBlanks(RowText(row, column));
}

inline int32_t RowProjectId(const ado::Recordset& row, std::string_view column) {
  const com::Variant value = row.GetValue(column);
  return value.vt() == com::VT_I4 ? value.i4() : 0;
}

}  // namespace nuvnjucregist::read
