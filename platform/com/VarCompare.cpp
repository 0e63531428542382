// VarCompare, declared with Variant.
#include "platform/com/Variant.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "platform/com/VariantNumber.h"

namespace com {
namespace {

template <class T>
VarCmp Order(const T& a, const T& b) {
  if (a < b)
    return VARCMP_LT;
  if (b < a)
    return VARCMP_GT;
  if (a == b)
    return VARCMP_EQ;
  return VARCMP_NULL;  // unordered: a NaN
}

// The UTF-16 code unit order of two UTF-8 texts. It differs from the byte order only where a
// character above U+FFFF (a surrogate pair, 0xD800..) meets one of U+E000..U+FFFF.
VarCmp CompareTexts(std::string_view a, std::string_view b) {
  size_t diff = 0;
  while (diff < a.size() && diff < b.size() && a[diff] == b[diff])
    ++diff;
  if (diff == a.size() || diff == b.size())
    return Order(a.size(), b.size());
  const auto byte = [](std::string_view s, size_t pos) {
    return static_cast<unsigned char>(s[pos]);
  };
  // The characters that differ start at `lead`; a four-byte one is a surrogate pair in UTF-16.
  size_t lead = diff;
  while (lead > 0 && (byte(a, lead) & 0xC0) == 0x80)
    --lead;
  const bool aPair = byte(a, lead) >= 0xF0;
  const bool bPair = byte(b, lead) >= 0xF0;
  if (aPair != bPair) {
    // Leads 0xEE and 0xEF are U+E000..U+FFFF, above the surrogates; all others below them.
    const auto otherLead = aPair ? byte(b, lead) : byte(a, lead);
    const bool otherAbove = otherLead == 0xEE || otherLead == 0xEF;
    return aPair != otherAbove ? VARCMP_GT : VARCMP_LT;
  }
  return Order(byte(a, diff), byte(b, diff));
}

VarCmp CompareNumbers(const detail::Number& a, const detail::Number& b) {
  using Kind = detail::Number::Kind;
  if (a.kind == Kind::kInteger && b.kind == Kind::kInteger)
    return Order(a.integer, b.integer);
  const auto scaled = [](const detail::Number& n) -> std::optional<__int128> {
    if (n.kind == Kind::kInteger)
      return static_cast<__int128>(n.integer) * Currency::kScale;
    if (n.kind == Kind::kCurrency)
      return n.cy.raw();
    return std::nullopt;
  };
  if (const auto x = scaled(a), y = scaled(b); x && y)
    return Order(*x, *y);
  double x = 0, y = 0;
  // Text out of the double range compares as an infinity of its sign.
  const auto real = [](const detail::Number& n, double& out) {
    if (FAILED(detail::ToDouble(n, out))) {
      out = n.text.negative ? -std::numeric_limits<double>::infinity()
                            : std::numeric_limits<double>::infinity();
    }
  };
  real(a, x);
  real(b, y);
  return Order(x, y);
}

}  // namespace

VarCmp VarCompare(const Variant& a, const Variant& b) {
  if (a.IsNull() || b.IsNull())
    return VARCMP_NULL;
  const auto comparable = [](VarType vt) { return vt == VT_BSTR || detail::IsNumeric(vt); };
  if (!comparable(a.vt()) || !comparable(b.vt()))
    throw ComError(DISP_E_TYPEMISMATCH);

  const bool aText = a.vt() == VT_BSTR;
  const bool bText = b.vt() == VT_BSTR;
  if (aText || bText) {
    if ((aText || a.IsEmpty()) && (bText || b.IsEmpty())) {
      return CompareTexts(aText ? a.bstr() : "", bText ? b.bstr() : "");
    }
  }
  detail::Number x, y;
  const bool xParsed = SUCCEEDED(detail::ReadNumber(a, x));
  const bool yParsed = SUCCEEDED(detail::ReadNumber(b, y));
  // Only a text fails to read here; a text that is no number is greater than any number.
  if (!xParsed || !yParsed)
    return !xParsed ? VARCMP_GT : VARCMP_LT;
  return CompareNumbers(x, y);
}

}  // namespace com
