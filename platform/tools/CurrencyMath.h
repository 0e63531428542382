// The tools library's currency arithmetic: sums, differences, products and quotients of CURRENCY
// values (a 64-bit count of ten-thousandths, com::Currency) with overflow and division by zero
// reported, never wrapped.
//
// Each operation comes in two forms:
//   Try…  answers S_OK, DISP_E_OVERFLOW or DISP_E_DIVBYZERO and leaves `out` untouched on failure;
//   plain throws com::ComError with that code (for callers whose every failure is raised).
// Products and quotients are rounded to four decimals, halves to even, as OLE's VarCyMul and
// VarCyDiv do. The callers' "by value" and "by reference" forms of one operation are the same
// function here.
#pragma once

#include "platform/com/Currency.h"
#include "platform/com/HResult.h"

namespace nuvtools {

com::HRESULT TryCurrencyAdd(com::Currency a, com::Currency b, com::Currency& out);
// a - b.
com::HRESULT TryCurrencySubtract(com::Currency a, com::Currency b, com::Currency& out);
com::HRESULT TryCurrencyMultiply(com::Currency a, com::Currency b, com::Currency& out);
// a / b.
com::HRESULT TryCurrencyDivide(com::Currency a, com::Currency b, com::Currency& out);

com::Currency CurrencyAdd(com::Currency a, com::Currency b);
com::Currency CurrencySubtract(com::Currency a, com::Currency b);
com::Currency CurrencyMultiply(com::Currency a, com::Currency b);
com::Currency CurrencyDivide(com::Currency a, com::Currency b);
// The value without its sign.
com::Currency CurrencyAbs(com::Currency value);

// The percentage `numerator` / `denominator` as the screens show a rate (a profit rate): the
// currency quotient times 100, rounded to one decimal with halves away from zero; 0 when either
// is 0. DISP_E_OVERFLOW when a step leaves the currency range.
com::HRESULT TryPercentOneDecimal(com::Currency numerator, com::Currency denominator,
                                  com::Currency& out);

// The decimal places a value carries, 0 to 4: 1.5 has 1, 2.0 has 0, 0.0125 has 4.
int CurrencyDecimalPlaces(com::Currency value);

}  // namespace nuvtools
