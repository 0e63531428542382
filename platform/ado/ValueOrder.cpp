#include "platform/ado/ValueOrder.h"

#include <cstdint>
#include <cstring>

#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/ado/DataType.h"

namespace ado {
namespace {

// A number as the comparison needs it: exact integers and currency stay exact.
struct Number {
  enum Kind { Integer, Money, Real } kind;
  int64_t whole = 0;  // Integer: the value; Money: ten-thousandths
  double real = 0;
};

std::optional<Number> AsNumber(const com::Variant& v) {
  if (const std::optional<int64_t> whole = WholeNumberOf(v))
    return Number{Number::Integer, *whole};
  switch (v.vt()) {
    case com::VT_CY:
      return Number{Number::Money, v.cy().raw()};
    case com::VT_R8:
      return Number{Number::Real, 0, v.r8()};
    case com::VT_DATE:
      return Number{Number::Real, 0, v.date()};
    case com::VT_R4:
    case com::VT_UI8:
      return Number{Number::Real, 0, v.ToR8()};
    default:
      return std::nullopt;
  }
}

template <class T>
int Sign(T a, T b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

double RealOf(const Number& n) {
  switch (n.kind) {
    case Number::Integer:
      return static_cast<double>(n.whole);
    case Number::Money:
      return static_cast<double>(n.whole) / 10000.0;
    case Number::Real:
      break;
  }
  return n.real;
}

int CompareNumbers(const Number& a, const Number& b) {
  if (a.kind == b.kind && a.kind != Number::Real)
    return Sign(a.whole, b.whole);
  if (a.kind != Number::Real && b.kind != Number::Real) {
    // An integer against currency: scale the integer, in 128 bits so it cannot overflow.
    const __int128 left =
        a.kind == Number::Money ? a.whole : static_cast<__int128>(a.whole) * 10000;
    const __int128 right =
        b.kind == Number::Money ? b.whole : static_cast<__int128>(b.whole) * 10000;
    return Sign(left, right);
  }
  return Sign(RealOf(a), RealOf(b));
}

}  // namespace

size_t HashIgnoringCase(std::string_view name) noexcept {
  // Field names of one layout share their table's prefix and differ towards the end: the length
  // and the last sixteen bytes spread them, read as two words. Setting bit 5 of every byte folds
  // ASCII case, so names equal but for case hash alike (other bytes folded with them only meet
  // more often in a bucket, where NameEqual tells them apart).
  constexpr uint64_t kFold = 0x2020202020202020ull;
  constexpr uint64_t kMix = 0x9E3779B97F4A7C15ull;
  const auto word = [&](size_t from, size_t bytes) {
    uint64_t w = 0;
    std::memcpy(&w, name.data() + from, bytes);
    return w | kFold;
  };
  const size_t n = name.size();
  uint64_t low = 0;
  uint64_t high = 0;
  if (n >= 16) {
    low = word(n - 16, 8);
    high = word(n - 8, 8);
  } else if (n >= 8) {
    low = word(0, 8);
    high = word(n - 8, 8);
  } else {
    low = word(0, n);
  }
  uint64_t h = (n + 1) * kMix;
  h = (h ^ low) * kMix;
  h = (h ^ (h >> 29) ^ high) * kMix;
  return static_cast<size_t>(h ^ (h >> 32));
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size())
    return false;
  return a == b || CompareTextIgnoringCase(a, b) == 0;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualIgnoringCase(text.substr(0, prefix.size()), prefix);
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() &&
         EqualIgnoringCase(text.substr(text.size() - suffix.size()), suffix);
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
  const auto equal = [](char a, char b) { return LowerAscii(a) == LowerAscii(b); };
  return std::search(text.begin(), text.end(), part.begin(), part.end(), equal) != text.end();
}

int CompareTextIgnoringCase(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const auto x = static_cast<unsigned char>(LowerAscii(a[i]));
    const auto y = static_cast<unsigned char>(LowerAscii(b[i]));
    if (x != y)
      return x < y ? -1 : 1;
  }
  return Sign(a.size(), b.size());
}

int CompareValues(const com::Variant& a, const com::Variant& b) {
  const bool aNull = a.IsNull() || a.IsEmpty();
  const bool bNull = b.IsNull() || b.IsEmpty();
  if (aNull || bNull)
    return Sign(!aNull, !bNull);
  if (a.vt() == com::VT_BSTR && b.vt() == com::VT_BSTR) {
    return CompareTextIgnoringCase(a.bstr(), b.bstr());
  }
  const auto x = AsNumber(a);
  const auto y = AsNumber(b);
  if (x && y)
    return CompareNumbers(*x, *y);
  try {
    switch (com::VarCompare(a, b)) {
      case com::VARCMP_LT:
        return -1;
      case com::VARCMP_EQ:
        return 0;
      case com::VARCMP_GT:
        return 1;
      case com::VARCMP_NULL:
        break;
    }
  } catch (const com::ComError&) {
    // No common order: fall through to the order of the types.
  }
  return Sign(static_cast<int>(a.vt()), static_cast<int>(b.vt()));
}

}  // namespace ado
