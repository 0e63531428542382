// Failures of the query builders. The builders report no failure for an open condition or an
// unknown operator (those give the empty text); they fail only where going on would hand the
// caller a statement that is not valid T-SQL or that lost a part of itself. A failure is thrown
// as com::ComError, which the query object's method turns into its HRESULT:
//   E_INVALIDARG   an argument outside what the builder can write (a join catalogue index outside
//                  0 to 72, an unknown master table or join kind, a list kind without an ORDER BY,
//                  a statement template whose table slots do not match the names given)
//   E_UNEXPECTED   a call in an order that would give invalid text (a date window on a text with
//                  no WHERE or ON clause to continue)
#pragma once

#include <string>

namespace qgen {

[[noreturn]] void ThrowInvalidArgument(const std::string& message);
[[noreturn]] void ThrowBadCallOrder(const std::string& message);

}  // namespace qgen
