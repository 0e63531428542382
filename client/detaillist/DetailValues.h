// The value and message helpers of the detail list screens: typed reads of a row cache's or a
// recordset's field with defaults, a variant's text without trailing blanks, a normalised copy
// of a text, a message by number with its arguments, and the box of a COM error.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "client/common/Utility.h"
#include "platform/ado/Recordset.h"
#include "platform/com/HResult.h"
#include "platform/com/Variant.h"
#include "platform/ui/Types.h"

namespace j6390 {

class CCashRs;

// The value of `column` on the cache's current row when it is of exactly `type` (VT_I2, VT_I4,
// VT_CY or VT_BSTR; a text comes back normalised); else the type's default (0, 0, 0 or "", and
// EMPTY for another wanted type).
com::Variant CachedValue(const CCashRs& cache, com::VarType type, std::string_view column);
// The same on a recordset's current row, taking a value of any type: as text (normalised) when
// text is wanted, else as it is. EMPTY and NULL give the defaults.
com::Variant FieldValue(ado::Recordset& rows, com::VarType type, std::string_view column);

// A text variant's text without its trailing U+0020 blanks; "" for any other value.
std::string TrimmedText(const com::Variant& value);
// The text normalised (trimmed at both ends), at most 509 characters: a longer text is cut there
// on a character boundary.
std::string NormalizedText(std::string_view text);

// A report grouped slip by slip: a grouping other than by product (11 to 14, 20, 44 to 46) and a
// name kind other than 20. Its slips' own cells show on their first line only, and its group
// totals carry no quantity.
bool IsSlipWise(int16_t gotoType, int16_t betumeisaiType);

// Message `number` with its fields filled, at most 511 characters.
template <class... Args>
std::string MessageText(int32_t number, const Args&... args) {
  return nuvclient::CUtility::LoadMessageFormat(number, args...);
}

// The text the COM error box shows: for a code below 0x80040200 the three lines of code,
// system text and description; for the servers' own codes the description, or the system text
// when there is none.
std::string ComErrorText(com::HRESULT hr, std::string_view description);
// Shows ComErrorText in a box over `owner` with `caption` (warning or information icon, OK);
// answers the error's code.
com::HRESULT ShowComError(ui::HWND owner, std::string_view caption, const com::ComError& error,
                          bool warning);

// The description of a failure as the screens show it: the error's own text, or the system
// text of its code when it has none.
std::string ErrorDescription(const com::ComError& error);

}  // namespace j6390
