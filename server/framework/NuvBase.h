// CNuvBase: the root of every business object of the servers. It answers the object context's
// activation calls (the IObjectControl stand-in), casts the vote that ends every business method,
// publishes COM error information, and carries the record and array helpers all record handling
// rests on.
//
// The copy rules of CopyField decide what the field-table update counts as a change, so they are
// exact. By the type of the source value:
//
//   source     the target is written when                                written as
//   VT_BSTR    target NULL, or its text differs (an EMPTY target is "")     VT_BSTR
//   VT_I4      target EMPTY or NULL, or its value as I4 differs             VT_I4
//   VT_I2      target EMPTY or NULL, or its value as I2 differs             VT_I2
//   VT_CY      target EMPTY or NULL, or it compares unequal as currency     VT_CY
//   VT_DATE    target EMPTY or NULL, or its value as a date differs         VT_R8 (the date's
//   value) other      never (EMPTY, NULL, VT_R8, VT_BOOL ... included)
//
// A write sets the change flag; an unchanged column leaves it, except that an equal VT_DATE value
// sets it too (so a row whose dates were handed over is always written). The target value is
// converted to the source's type for the comparison; a conversion that fails throws its ComError.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/com/Guid.h"
#include "platform/com/HResult.h"
#include "platform/com/Variant.h"
#include "platform/complus/ObjectControl.h"

namespace ado {
class Recordset;
}

namespace framework {

class CNuvBase : public complus::ObjectControl {
 public:
  ~CNuvBase() override = default;

  // Activation does nothing here (S_OK); objects may be pooled.
  com::HRESULT Activate() override;
  void Deactivate() override;
  bool CanBePooled() override;

  // Ends a business method: SetAbort on the current object context when hr is negative,
  // SetComplete otherwise (S_FALSE commits). Outside a business call there is no context and no
  // vote.
  virtual void VoteTransaction(com::HRESULT hr);
  // The code a caught COM error carries.
  virtual com::HRESULT GetErrorCode(const com::ComError& error);

  // Sets this thread's COM error information; an empty text counts as none (not set), and with a
  // null GUID and no texts nothing is set.
  static void PublishErrorInfo(const com::GUID& guid, std::string_view source,
                               std::string_view description);

  // The rules above on two values: writes `source` (as the rules convert it) into `target` when
  // they call for it and answers whether it did; sets *changed as they say (`changed` may be
  // null).
  static bool CopyValue(com::Variant& target, const com::Variant& source, bool* changed);
  // Copies one column of the current rows by the rules above. `changed` may be null.
  static void CopyField(ado::Recordset& target, const ado::Recordset& source,
                        std::string_view column, bool* changed = nullptr);
  // The same by 0-based ordinal; the target column is the one of the same ordinal.
  static void CopyFieldByOrdinal(ado::Recordset& target, const ado::Recordset& source,
                                 int32_t ordinal, bool* changed = nullptr);
  // The same from the source's field `sourceField` into the target's field `targetField`, both
  // 0-based and present (for a caller that found them once for many rows).
  static void CopyFieldAt(ado::Recordset& target, int32_t targetField, const ado::Recordset& source,
                          int32_t sourceField, bool* changed = nullptr);
  // The same with the two values given: `held`, what the target's field `targetField` holds now,
  // and `source`, the value to copy (a caller that fetched both rows' values once).
  static void CopyValueAt(ado::Recordset& target, int32_t targetField, const com::Variant& held,
                          const com::Variant& source, bool* changed = nullptr);
  // Copies every column of the source's current row by ordinal (the two must have the same
  // column order). With `add`, into a new target row, appended whole (none when a value does
  // not fit); else into the target's current row, left pending.
  static void CopyRecord(ado::Recordset& target, const ado::Recordset& source, bool add);

  // A one-dimensional VT_ARRAY|VT_VARIANT array, lower bound 0, of VT_I4 elements.
  static com::Variant PackLongArray(std::span<const int32_t> values);
  // The elements of a one-dimensional array (of VARIANT or I4), each converted to a 32-bit
  // integer, in order; clears `array` afterwards when `clear` is set. The caller owns the
  // result. Throws DISP_E_TYPEMISMATCH when `array` holds no array, the conversion's ComError
  // when an element does not convert; `array` is then untouched.
  static std::vector<int32_t> UnpackLongArray(com::Variant& array, bool clear);

 protected:
  CNuvBase() = default;
};

// Whether the recordset has a field of exactly that name (case and all).
bool HasRecordsetField(const ado::Recordset& recordset, std::string_view name);

}  // namespace framework
