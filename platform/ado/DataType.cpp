/*
 * Maps ADO field types to the variant types their values are stored as, names them for messages,
 * and reads whole numbers out of variants. The functions keep no state and report an unsupported
 * input through their result, not by throwing; FieldLayout::Append turns a VT_EMPTY from here into
 * an error.
 */
#include "platform/ado/DataType.h"

namespace ado {

com::VarType VarTypeOf(DataType type) {
  switch (type) {
    case adSmallInt:
      return com::VT_I2;
    case adInteger:
      return com::VT_I4;
    case adSingle:
      return com::VT_R4;
    case adDouble:
      return com::VT_R8;
    case adCurrency:
      return com::VT_CY;
    case adDate:
    case adDBTimeStamp:
      return com::VT_DATE;
    case adBoolean:
      return com::VT_BOOL;
    case adVariant:
      return com::VT_VARIANT;
    case adTinyInt:
      return com::VT_I1;
    case adUnsignedTinyInt:
      return com::VT_UI1;
    case adBigInt:
      return com::VT_I8;
    default:
      break;
  }
  // Text types reach this through the default: adVarWChar (202) becomes VT_BSTR, while adEmpty or
  // an unlisted number such as 999 becomes VT_EMPTY.
  return IsTextType(type) ? com::VT_BSTR : com::VT_EMPTY;
}

// The views point at string literals, so they stay valid for the life of the process.
std::string_view DataTypeName(DataType type) {
  switch (type) {
    case adEmpty:
      return "adEmpty";
    case adSmallInt:
      return "adSmallInt";
    case adInteger:
      return "adInteger";
    case adSingle:
      return "adSingle";
    case adDouble:
      return "adDouble";
    case adCurrency:
      return "adCurrency";
    case adDate:
      return "adDate";
    case adBSTR:
      return "adBSTR";
    case adBoolean:
      return "adBoolean";
    case adVariant:
      return "adVariant";
    case adTinyInt:
      return "adTinyInt";
    case adUnsignedTinyInt:
      return "adUnsignedTinyInt";
    case adBigInt:
      return "adBigInt";
    case adDBTimeStamp:
      return "adDBTimeStamp";
    case adChar:
      return "adChar";
    case adWChar:
      return "adWChar";
    case adVarChar:
      return "adVarChar";
    case adLongVarChar:
      return "adLongVarChar";
    case adVarWChar:
      return "adVarWChar";
    case adLongVarWChar:
      return "adLongVarWChar";
  }
  return "adUnknown";
}

// VarTypeOf relies on this list: a text type missing here would map to VT_EMPTY, and no field of
// it could be appended.
bool IsTextType(DataType type) {
  switch (type) {
    case adBSTR:
    case adChar:
    case adWChar:
    case adVarChar:
    case adLongVarChar:
    case adVarWChar:
    case adLongVarWChar:
      return true;
    default:
      return false;
  }
}

// Goes by the variant's type alone and converts nothing: a VT_R8 of 2.0 or a text '2' gives none.
std::optional<int64_t> WholeNumberOf(const com::Variant& value) {
  switch (value.vt()) {
    case com::VT_I2:
      return value.i2();
    case com::VT_I4:
      return value.i4();
    case com::VT_BOOL:
      return value.boolean() ? com::VARIANT_TRUE : com::VARIANT_FALSE;
    case com::VT_I1:
    case com::VT_UI1:
    case com::VT_UI2:
    case com::VT_UI4:
    case com::VT_I8:
    case com::VT_INT:
    case com::VT_UINT:
      return value.integer();
    default:
      return std::nullopt;
  }
}

}  // namespace ado
