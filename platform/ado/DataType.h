// ADO field types and attributes with ADO's numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/com/Variant.h"

namespace ado {

enum DataType : int32_t {
  adEmpty = 0,
  adSmallInt = 2,  // VT_I2
  adInteger = 3,   // VT_I4
  adSingle = 4,
  adDouble = 5,    // VT_R8
  adCurrency = 6,  // VT_CY
  adDate = 7,      // VT_DATE
  adBSTR = 8,
  adBoolean = 11,
  adVariant = 12,
  adTinyInt = 16,
  adUnsignedTinyInt = 17,
  adBigInt = 20,
  adDBTimeStamp = 135,
  adChar = 129,
  adWChar = 130,
  adVarChar = 200,
  adLongVarChar = 201,
  adVarWChar = 202,
  adLongVarWChar = 203,
};

enum FieldAttribute : int32_t {
  adFldUpdatable = 0x4,
  adFldUnknownUpdatable = 0x8,
  adFldFixed = 0x10,
  adFldIsNullable = 0x20,
  adFldMayBeNull = 0x40,
  adFldLong = 0x80,
  adFldKeyColumn = 0x8000,
};

// The VT type a value of the field type is stored as (adVarWChar -> VT_BSTR, adSmallInt -> VT_I2,
// adDBTimeStamp -> VT_DATE, adVariant -> VT_VARIANT: any value as given ...); VT_EMPTY for
// adEmpty and for types no value can be stored as.
com::VarType VarTypeOf(DataType type);
// "adInteger" and so on, for messages and dumps; "adUnknown" for other numbers.
std::string_view DataTypeName(DataType type);
bool IsTextType(DataType type);

// The value of a variant of a whole-number type as stored (VT_I1 to VT_I8, VT_INT, VT_UINT) and
// of a VT_BOOL as -1 or 0; none for any other type, VT_UI8 among them: it may not fit.
std::optional<int64_t> WholeNumberOf(const com::Variant& value);

}  // namespace ado
