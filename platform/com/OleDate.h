// OLE dates: a double counting days since 1899-12-30, the time of day as the fraction. Before
// the epoch the fraction still counts forward from midnight, so the value's magnitude grows with
// it: -1.25 is 1899-12-29 06:00. Valid dates run from 0100-01-01 (-657434) to 9999-12-31.
// Internal to this library.
#pragma once

#include <string>
#include <string_view>

#include "platform/com/HResult.h"

namespace com::detail {

// S_OK inside the valid range, DISP_E_OVERFLOW outside it (or for NaN).
HRESULT CheckOleDate(double date);

// "yyyy/mm/dd", or "yyyy/mm/dd hh:mm:ss" when the time, rounded to the second, is not midnight.
// REQUIRES: CheckOleDate(date) succeeded.
std::string FormatOleDate(double date);

// "yyyy/mm/dd" or "yyyy-mm-dd", optionally followed by " hh:mm" or " hh:mm:ss", blanks around
// allowed. DISP_E_TYPEMISMATCH for other text or a day that does not exist, DISP_E_OVERFLOW
// outside the valid range; `out` untouched on failure.
HRESULT ParseOleDate(std::string_view text, double& out);

}  // namespace com::detail
