/*
 * Manages what a Variant holds in its union, answers reads of a given type and converts values
 * between VT types. A conversion runs from ChangeType into Convert, which settles the pairs with a
 * fixed answer first and sends the remaining ones through a Number that becomes an integer, a
 * Currency or a double. Convert and its helpers report by HRESULT; ChangedTo and the To… forms
 * built on it turn a failure into a ComError. vt_, kind_ and the live union member must agree
 * whenever a member function returns, because copying, comparing and destroying choose the member
 * by kind_ alone.
 */
#include "platform/com/Variant.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <ostream>

#include "platform/com/DecimalText.h"
#include "platform/com/OleDate.h"
#include "platform/com/VariantNumber.h"

namespace com {

// Builds a Variant of any type from inside this file.
struct VariantAccess {
  // The functions of the unnamed namespace reach the private Variant::Integer through this friend.
  // Nothing is checked here: the value must already fit `vt`, as it does after ToInteger.
  static Variant MakeInteger(VarType vt, int64_t value) { return Variant::Integer(vt, value); }
};

namespace {

using namespace detail;

constexpr VarType ArrayOf(VarType element) {
  return static_cast<VarType>(VT_ARRAY | element);
}

// Builds the name from an optional array prefix and the base type: 0x2003 gives "VT_ARRAY|VT_I4".
// A type outside the table shows its number, so 15 gives "VT_15".
std::string TypeName(VarType vt) {
  static constexpr struct {
    VarType vt;
    const char* name;
  } kNames[] = {
      {VT_EMPTY, "VT_EMPTY"},     {VT_NULL, "VT_NULL"},
      {VT_I2, "VT_I2"},           {VT_I4, "VT_I4"},
      {VT_R4, "VT_R4"},           {VT_R8, "VT_R8"},
      {VT_CY, "VT_CY"},           {VT_DATE, "VT_DATE"},
      {VT_BSTR, "VT_BSTR"},       {VT_DISPATCH, "VT_DISPATCH"},
      {VT_ERROR, "VT_ERROR"},     {VT_BOOL, "VT_BOOL"},
      {VT_VARIANT, "VT_VARIANT"}, {VT_UNKNOWN, "VT_UNKNOWN"},
      {VT_DECIMAL, "VT_DECIMAL"}, {VT_I1, "VT_I1"},
      {VT_UI1, "VT_UI1"},         {VT_UI2, "VT_UI2"},
      {VT_UI4, "VT_UI4"},         {VT_I8, "VT_I8"},
      {VT_UI8, "VT_UI8"},         {VT_INT, "VT_INT"},
      {VT_UINT, "VT_UINT"},
  };
  std::string prefix;
  if (vt & VT_ARRAY)
    prefix = "VT_ARRAY|";
  // Both flags are masked off, since the table lists base types only; VT_BYREF leaves no trace in
  // the name.
  const auto base = static_cast<VarType>(vt & ~(VT_ARRAY | VT_BYREF));
  for (const auto& entry : kNames) {
    if (entry.vt == base)
      return prefix + entry.name;
  }
  return prefix + "VT_" + std::to_string(static_cast<unsigned>(base));
}

// Gives the fewest digits that read back as the same double, so 0.1 + 0.2 shows as
// 0.30000000000000004 where the 15 digits of ToText show 0.3. Such a text has at most 24
// characters, so the buffer cannot run out.
std::string ShortestReal(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// Folds only A-Z; bytes of non-ASCII characters must match exactly, and the locale has no
// influence.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size())
    return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i]))
      return false;
  }
  return true;
}

HRESULT ToText(const Variant& v, std::string& out) {
  switch (v.vt()) {
    case VT_EMPTY:
      out.clear();
      return S_OK;
    case VT_BOOL:
      out = v.boolean() ? "True" : "False";
      return S_OK;
    case VT_I2:
      out = std::to_string(v.i2());
      return S_OK;
    case VT_I4:
      out = std::to_string(v.i4());
      return S_OK;
    case VT_R4:
      // An R4 is held widened to double; seven digits hide the widening, so 0.1f shows as 0.1 and
      // not as 0.10000000149011612.
      out = FormatReal(v.r4(), 7);
      return S_OK;
    case VT_R8:
      out = FormatReal(v.r8(), 15);
      return S_OK;
    case VT_CY:
      out = v.cy().ToText();
      return S_OK;
    case VT_DATE:
      // The range is checked first, so FormatOleDate only sees dates that CheckOleDate accepts.
      if (const HRESULT hr = CheckOleDate(v.date()); FAILED(hr))
        return hr;
      out = FormatOleDate(v.date());
      return S_OK;
    case VT_BSTR:
      out = v.bstr();
      return S_OK;
    default:
      // integer() throws for VT_I2 and VT_I4, which is why those two have cases of their own
      // above.
      if (FindIntegerType(v.vt())) {
        out = std::to_string(v.integer());
        return S_OK;
      }
      return DISP_E_TYPEMISMATCH;
  }
}

// The words are tried before the number because ReadNumber takes only decimal text. Other text
// counts by its value: "0" is false, "-3" is true, and text that is no number returns ReadNumber's
// error with `out` untouched.
HRESULT ToBool(const Variant& v, bool& out) {
  if (v.vt() == VT_BSTR) {
    const std::string_view text = TrimBlanks(v.bstr());
    if (EqualsIgnoringCase(text, "true") || EqualsIgnoringCase(text, "false")) {
      out = EqualsIgnoringCase(text, "true");
      return S_OK;
    }
  }
  Number n;
  if (const HRESULT hr = ReadNumber(v, n); FAILED(hr))
    return hr;
  out = IsNonZero(n);
  return S_OK;
}

// `v` must hold an object type, or unknown() throws. A null pointer converts to either type and
// stays null, without any query.
HRESULT ToObject(const Variant& v, VarType target, Variant& out) {
  ComPtr<IUnknown> object = v.unknown();
  if (target == VT_UNKNOWN) {
    ComPtr<IUnknown> identity;
    // Swaps the stored interface pointer for the one the object answers for IUnknown; if that
    // query fails the stored pointer is kept.
    if (object && SUCCEEDED(object.As(identity)))
      object = identity;
    out = Variant(object);
    return S_OK;
  }
  ComPtr<IDispatch> dispatch;
  if (object) {
    if (const HRESULT hr = object.As(dispatch); FAILED(hr))
      return hr;
  }
  out = Variant(dispatch);
  return S_OK;
}

// Convert asks this before it compares types, so a target not accepted here is refused even when
// the value already has that type.
bool IsKnownTarget(VarType target) {
  switch (target) {
    case VT_EMPTY:
    case VT_NULL:
    case VT_R4:
    case VT_R8:
    case VT_CY:
    case VT_DATE:
    case VT_BSTR:
    case VT_DISPATCH:
    case VT_ERROR:
    case VT_BOOL:
    case VT_UNKNOWN:
      return true;
    default:
      return FindIntegerType(target) != nullptr || target == ArrayOf(VT_VARIANT) ||
             target == ArrayOf(VT_I4);
  }
}

HRESULT Convert(const Variant& from, VarType target, Variant& out) {
  if (!IsKnownTarget(target))
    return DISP_E_BADVARTYPE;
  // Must come before the refusals below: it is what lets NULL, ERROR and arrays convert to their
  // own type.
  if (from.vt() == target) {
    out = from;
    return S_OK;
  }
  if (from.IsArray() || (target & VT_ARRAY))
    return DISP_E_TYPEMISMATCH;
  const bool targetIsObject = target == VT_DISPATCH || target == VT_UNKNOWN;
  if (from.IsObject())
    return targetIsObject ? ToObject(from, target, out) : DISP_E_TYPEMISMATCH;
  // Stands after the array and object checks and before the NULL and ERROR refusal, so NULL and
  // ERROR can become EMPTY while arrays and objects cannot.
  if (target == VT_EMPTY) {
    out = Variant();
    return S_OK;
  }
  if (from.IsNull() || target == VT_NULL || targetIsObject || from.vt() == VT_ERROR ||
      target == VT_ERROR)
    return DISP_E_TYPEMISMATCH;

  if (target == VT_BSTR) {
    std::string text;
    if (const HRESULT hr = ToText(from, text); FAILED(hr))
      return hr;
    out = Variant(std::move(text));
    return S_OK;
  }
  if (target == VT_BOOL) {
    bool value = false;
    if (const HRESULT hr = ToBool(from, value); FAILED(hr))
      return hr;
    out = Variant::Bool(value);
    return S_OK;
  }
  // Text bound for DATE is parsed as a date and never reaches the numeric path; numbers and BOOL
  // go on below and become day counts.
  if (target == VT_DATE && from.vt() == VT_BSTR) {
    double date = 0;
    if (const HRESULT hr = ParseOleDate(from.bstr(), date); FAILED(hr))
      return hr;
    out = Variant::Date(date);
    return S_OK;
  }

  Number n;
  if (const HRESULT hr = ReadNumber(from, n); FAILED(hr))
    return hr;
  if (const IntegerType* type = FindIntegerType(target)) {
    int64_t value = 0;
    if (const HRESULT hr = ToInteger(n, *type, value); FAILED(hr))
      return hr;
    out = VariantAccess::MakeInteger(target, value);
    return S_OK;
  }
  if (target == VT_CY) {
    Currency value;
    if (const HRESULT hr = ToCurrency(n, value); FAILED(hr))
      return hr;
    out = Variant(value);
    return S_OK;
  }
  double value = 0;
  if (const HRESULT hr = ToDouble(n, value); FAILED(hr))
    return hr;
  if (target == VT_R4) {
    // A finite value beyond the float range, such as 1e39, is an overflow, and casting it would be
    // undefined. Infinities and NaN pass, as float can hold them.
    if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max())
      return DISP_E_OVERFLOW;
    out = Variant::Float(static_cast<float>(value));
  } else if (target == VT_DATE) {
    if (const HRESULT hr = CheckOleDate(value); FAILED(hr))
      return hr;
    out = Variant::Date(value);
  } else {
    out = Variant(value);
  }
  return S_OK;
}

// The object's identity (its IUnknown), compared as COM compares objects.
const IUnknown* Identity(const ComPtr<IUnknown>& object) {
  if (!object)
    return nullptr;
  // An object with several interfaces can be held through different addresses, but it answers
  // IUnknown with one. The reference taken here ends on return, so the result serves only for
  // comparing addresses while the caller still holds the object.
  ComPtr<IUnknown> identity;
  if (SUCCEEDED(object.As(identity)))
    return identity.get();
  return object.get();
}

}  // namespace

// Negative values are sign-extended to 64 bits: -1 becomes all one bits, and IntegerOf casts it
// back to -1.
Variant Variant::Integer(VarType vt, int64_t v) noexcept {
  return Variant(vt, Kind::kInteger, static_cast<uint64_t>(v));
}
Variant Variant::Real(VarType vt, double v) noexcept {
  return Variant(vt, Kind::kReal, std::bit_cast<uint64_t>(v));
}

Variant::Variant(std::string v) : vt_(VT_BSTR), kind_(Kind::kText), text_(std::move(v)) {}
Variant::Variant(std::string_view v) : vt_(VT_BSTR), kind_(Kind::kText), text_(v) {}
// `v` must point to a zero-terminated string; null is not allowed.
Variant::Variant(const char* v) : vt_(VT_BSTR), kind_(Kind::kText), text_(v) {}
// vt_ is declared before the union and so initialised first: the element type is read before `v`
// is moved away.
Variant::Variant(SafeArray v)
    : vt_(ArrayOf(v.elementType())), kind_(Kind::kArray), array_(std::move(v)) {}
// dispatch() casts object_ straight back to IDispatch for this type, so VT_DISPATCH may only be
// set together with a pointer that came from an IDispatch.
Variant::Variant(ComPtr<IDispatch> v)
    : vt_(VT_DISPATCH), kind_(Kind::kObject), object_(ComPtr<IUnknown>(v)) {}
Variant::Variant(ComPtr<IUnknown> v)
    : vt_(VT_UNKNOWN), kind_(Kind::kObject), object_(std::move(v)) {}

// The union member is not alive yet, so it has to be constructed and not assigned.
void Variant::ConstructFrom(const Variant& other) {
  switch (other.kind_) {
    case Kind::kText:
      std::construct_at(&text_, other.text_);
      break;
    case Kind::kArray:
      std::construct_at(&array_, other.array_);
      break;
    case Kind::kObject:
      std::construct_at(&object_, other.object_);
      break;
    default:
      bits_ = other.bits_;
      break;
  }
}

// The moved-from value keeps its type, holding an empty text, array or object.
void Variant::ConstructFrom(Variant&& other) noexcept {
  switch (other.kind_) {
    case Kind::kText:
      std::construct_at(&text_, std::move(other.text_));
      break;
    case Kind::kArray:
      std::construct_at(&array_, std::move(other.array_));
      break;
    case Kind::kObject:
      std::construct_at(&object_, std::move(other.object_));
      break;
    // Reached from AssignHeld when a number, EMPTY or NULL replaces a held text, array or object.
    default:
      bits_ = other.bits_;
      break;
  }
}

void Variant::Destroy() noexcept {
  switch (kind_) {
    case Kind::kText:
      std::destroy_at(&text_);
      break;
    case Kind::kArray:
      std::destroy_at(&array_);
      break;
    case Kind::kObject:
      std::destroy_at(&object_);
      break;
    default:
      break;
  }
  // With the tags reset the destructor finds a plain value and does not destroy the member a
  // second time.
  vt_ = VT_EMPTY;
  kind_ = Kind::kNone;
  bits_ = 0;
}

Variant& Variant::AssignHeld(const Variant& other) {
  if (this == &other)
    return *this;
  // Copied first and then moved in, so a failed copy leaves this value as it was. A text over a
  // text reuses the room this one has (a string's assignment that throws changes nothing); a
  // text into a number or NULL is copied straight into place.
  if (other.kind_ == Kind::kText) {
    if (kind_ == Kind::kText) {
      text_ = other.text_;
      vt_ = other.vt_;
      return *this;
    }
    if (IsPlain(kind_)) {
      // Only this copy can throw, and the union is still untouched then. The move into place
      // cannot throw, so the tags never name a string that is not there.
      std::string copy(other.text_);
      std::construct_at(&text_, std::move(copy));
      vt_ = other.vt_;
      kind_ = other.kind_;
      return *this;
    }
  }
  Variant copy(other);
  return *this = std::move(copy);
}

Variant& Variant::AssignHeld(Variant&& other) noexcept {
  if (this == &other)
    return *this;
  // A number or NULL holds nothing `other` could live in: the held value moves straight in.
  if (IsPlain(kind_)) {
    vt_ = other.vt_;
    kind_ = other.kind_;
    ConstructFrom(std::move(other));
    return *this;
  }
  if (kind_ == Kind::kText && other.kind_ == Kind::kText) {
    text_ = std::move(other.text_);
    vt_ = other.vt_;
    return *this;
  }
  // Taken out first: `other` may live inside this value's array.
  Variant taken(std::move(other));
  // May destroy `other` itself, so from here on only `taken` is read. Destroy needs the old kind_
  // and then resets both tags, hence they are set after it.
  Destroy();
  vt_ = taken.vt_;
  kind_ = taken.kind_;
  ConstructFrom(std::move(taken));
  return *this;
}

// TRUE is always stored as -1, which lets operator== compare two BOOLs by their bits.
Variant Variant::Bool(bool v) {
  return Integer(VT_BOOL, v ? VARIANT_TRUE : VARIANT_FALSE);
}
Variant Variant::Date(double oleDate) {
  return Real(VT_DATE, oleDate);
}
Variant Variant::Float(float v) {
  return Real(VT_R4, double{v});
}
Variant Variant::Byte(uint8_t v) {
  return Integer(VT_UI1, v);
}
Variant Variant::Int64(int64_t v) {
  return Integer(VT_I8, v);
}
Variant Variant::Error(HRESULT scode) {
  return Integer(VT_ERROR, scode);
}

void Variant::ThrowTypeMismatch() {
  throw ComError(DISP_E_TYPEMISMATCH);
}

float Variant::r4() const {
  // The double came from a float, so narrowing it gives the same float back.
  return static_cast<float>(RealOf(VT_R4));
}
double Variant::date() const {
  return RealOf(VT_DATE);
}
bool Variant::boolean() const {
  return IntegerOf(VT_BOOL) != 0;
}
HRESULT Variant::scode() const {
  return static_cast<HRESULT>(IntegerOf(VT_ERROR));
}

const SafeArray& Variant::array() const {
  if (!IsArray())
    throw ComError(DISP_E_TYPEMISMATCH);
  return array_;
}

// Elements may be changed through this reference, but vt_ was fixed when the array was stored, so
// the element type has to stay the same.
SafeArray& Variant::array() {
  if (!IsArray())
    throw ComError(DISP_E_TYPEMISMATCH);
  return array_;
}

ComPtr<IUnknown> Variant::unknown() const {
  if (!IsObject())
    throw ComError(DISP_E_TYPEMISMATCH);
  return object_;
}

ComPtr<IDispatch> Variant::dispatch() const {
  const ComPtr<IUnknown> object = unknown();
  // A VT_DISPATCH value was stored from an IDispatch pointer, so the cast gives it back.
  if (vt_ == VT_DISPATCH)
    return ComPtr<IDispatch>(static_cast<IDispatch*>(object.get()));
  return object.As<IDispatch>();
}

int64_t Variant::integer() const {
  if (vt_ == VT_I2 || vt_ == VT_I4 || !FindIntegerType(vt_))
    throw ComError(DISP_E_TYPEMISMATCH);
  return static_cast<int64_t>(bits_);
}

// Converts into a local first, so a failure leaves `out` alone and `out` may be this very value.
HRESULT Variant::ChangeType(VarType target, Variant& out) const {
  Variant result;
  const HRESULT hr = Convert(*this, target, result);
  if (SUCCEEDED(hr))
    out = std::move(result);
  return hr;
}

Variant Variant::ChangedTo(VarType target) const {
  Variant result;
  ThrowIfFailed(ChangeType(target, result));
  return result;
}

// A value of the type asked is read as it is, as a change to its own type copies it: the reads of
// every line's figures mostly are.
int16_t Variant::ToI2() const {
  return vt_ == VT_I2 ? i2() : ChangedTo(VT_I2).i2();
}
int32_t Variant::ToI4() const {
  return vt_ == VT_I4 ? i4() : ChangedTo(VT_I4).i4();
}
double Variant::ToR8() const {
  return vt_ == VT_R8 ? r8() : ChangedTo(VT_R8).r8();
}
Currency Variant::ToCy() const {
  return vt_ == VT_CY ? cy() : ChangedTo(VT_CY).cy();
}
bool Variant::ToBool() const {
  return ChangedTo(VT_BOOL).boolean();
}
std::string Variant::ToText() const {
  return ChangedTo(VT_BSTR).bstr();
}

// operator== calls this only for equal types holding an array or an object, so what is not an
// array is an object here. Two null objects are equal.
bool Variant::SameHeld(const Variant& a, const Variant& b) {
  if (a.kind_ == Kind::kArray)
    return a.array_ == b.array_;
  return Identity(a.object_) == Identity(b.object_);
}

std::string Variant::Describe() const {
  const std::string name = TypeName(vt_);
  switch (vt_) {
    case VT_EMPTY:
    case VT_NULL:
      return name;
    case VT_R4:
    case VT_R8:
      return name + " " + ShortestReal(std::bit_cast<double>(bits_));
    case VT_DATE: {
      const double value = date();
      return name + " " +
             (SUCCEEDED(CheckOleDate(value)) ? FormatOleDate(value) : ShortestReal(value));
    }
    case VT_BSTR:
      return name + " \"" + bstr() + "\"";
    case VT_ERROR: {
      char buffer[16];
      // The cast to unsigned prints a negative code as eight hex digits: DISP_E_TYPEMISMATCH shows
      // as 0x80020005.
      std::snprintf(buffer, sizeof buffer, "0x%08X", static_cast<unsigned>(scode()));
      return name + " " + buffer;
    }
    case VT_DISPATCH:
    case VT_UNKNOWN:
      return name + (unknown() ? " (object)" : " (nothing)");
    default:
      break;
  }
  if (IsArray()) {
    const SafeArray& elements = array();
    std::string text = name + " {";
    for (uint32_t i = 0; i < elements.size(); ++i) {
      const Variant element = elements.at(static_cast<int32_t>(i));
      if (i > 0)
        text += ", ";
      // Elements of a VARIANT array each name their own type; for other arrays the prefix has
      // already named it, as in "VT_ARRAY|VT_I4 {1, 2}".
      text += elements.elementType() == VT_VARIANT ? element.Describe() : element.ToText();
    }
    return text + "}";
  }
  std::string value;
  // The qualification is needed: inside the class a plain ToText finds the member, which takes no
  // arguments and throws. A value without a text form shows "?".
  return name + " " + (SUCCEEDED(com::ToText(*this, value)) ? value : "?");
}

std::ostream& operator<<(std::ostream& os, const Variant& value) {
  return os << value.Describe();
}

}  // namespace com
