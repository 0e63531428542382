#include "querygen/builder/ConditionReader.h"

#include "platform/com/HResult.h"

namespace qgen {

ConditionReader::ConditionReader(ado::RecordsetPtr condition) : m_condition(std::move(condition)) {
  if (!m_condition) {
    throw com::ComError(com::E_POINTER, "no condition recordset");
  }
}

int32_t ConditionReader::ReadConditionNumber(std::string_view field) const {
  const com::Variant value = m_condition->GetValue(field);
  switch (value.vt()) {
    case com::VT_I2:
      return value.i2();
    case com::VT_I4:
      return value.i4();
    default:
      return 0;
  }
}

int32_t ConditionReader::ReadConditionShort(std::string_view field) const {
  const com::Variant value = m_condition->GetValue(field);
  return value.vt() == com::VT_I2 ? value.i2() : 0;
}

int16_t ConditionReader::ReadConditionLowShort(std::string_view field) const {
  // Conversion to a narrower signed type keeps the low 16 bits (modular since C++20).
  return static_cast<int16_t>(ReadConditionNumber(field));
}

std::string ConditionReader::ReadConditionText(std::string_view field) const {
  const com::Variant value = m_condition->GetValue(field);
  return value.vt() == com::VT_BSTR ? value.bstr() : std::string();
}

ConditionReader::TextBounds ConditionReader::ReadConditionTextRange(
    std::string_view fromField, std::string_view toField) const {
  std::string to = ReadConditionText(toField);
  std::string from = ReadConditionText(fromField);
  return {std::move(from), std::move(to)};
}

com::Variant ConditionReader::ReadConditionValue(std::string_view field) const {
  return m_condition->GetValue(field);
}

}  // namespace qgen
