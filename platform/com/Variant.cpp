#include "platform/com/Variant.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <ostream>

#include "platform/com/DecimalText.h"
#include "platform/com/OleDate.h"
#include "platform/com/VariantNumber.h"

namespace com {

// Builds a Variant of any type from inside this file.
struct VariantAccess {
  static Variant Make(VarType vt, Variant::Payload payload) {
    return Variant(vt, std::move(payload));
  }
};

namespace {

using namespace detail;

constexpr VarType ArrayOf(VarType element) {
  return static_cast<VarType>(VT_ARRAY | element);
}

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
  const auto base = static_cast<VarType>(vt & ~(VT_ARRAY | VT_BYREF));
  for (const auto& entry : kNames) {
    if (entry.vt == base)
      return prefix + entry.name;
  }
  return prefix + "VT_" + std::to_string(static_cast<unsigned>(base));
}

std::string ShortestReal(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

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
      out = FormatReal(v.r4(), 7);
      return S_OK;
    case VT_R8:
      out = FormatReal(v.r8(), 15);
      return S_OK;
    case VT_CY:
      out = v.cy().ToText();
      return S_OK;
    case VT_DATE:
      if (const HRESULT hr = CheckOleDate(v.date()); FAILED(hr))
        return hr;
      out = FormatOleDate(v.date());
      return S_OK;
    case VT_BSTR:
      out = v.bstr();
      return S_OK;
    default:
      if (FindIntegerType(v.vt())) {
        out = std::to_string(v.integer());
        return S_OK;
      }
      return DISP_E_TYPEMISMATCH;
  }
}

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

HRESULT ToObject(const Variant& v, VarType target, Variant& out) {
  ComPtr<IUnknown> object = v.unknown();
  if (target == VT_UNKNOWN) {
    ComPtr<IUnknown> identity;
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
  if (from.vt() == target) {
    out = from;
    return S_OK;
  }
  if (from.IsArray() || (target & VT_ARRAY))
    return DISP_E_TYPEMISMATCH;
  const bool targetIsObject = target == VT_DISPATCH || target == VT_UNKNOWN;
  if (from.IsObject())
    return targetIsObject ? ToObject(from, target, out) : DISP_E_TYPEMISMATCH;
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
    out = VariantAccess::Make(target, value);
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
  ComPtr<IUnknown> identity;
  if (SUCCEEDED(object.As(identity)))
    return identity.get();
  return object.get();
}

}  // namespace

Variant::Variant(int16_t v) : vt_(VT_I2), payload_(int64_t{v}) {}
Variant::Variant(int32_t v) : vt_(VT_I4), payload_(int64_t{v}) {}
Variant::Variant(double v) : vt_(VT_R8), payload_(v) {}
Variant::Variant(Currency v) : vt_(VT_CY), payload_(v) {}
Variant::Variant(std::string v) : vt_(VT_BSTR), payload_(std::move(v)) {}
Variant::Variant(std::string_view v) : vt_(VT_BSTR), payload_(std::string(v)) {}
Variant::Variant(const char* v) : vt_(VT_BSTR), payload_(std::string(v)) {}
Variant::Variant(SafeArray v) : vt_(ArrayOf(v.elementType())), payload_(std::move(v)) {}
Variant::Variant(ComPtr<IDispatch> v) : vt_(VT_DISPATCH), payload_(ComPtr<IUnknown>(v)) {}
Variant::Variant(ComPtr<IUnknown> v) : vt_(VT_UNKNOWN), payload_(std::move(v)) {}

Variant& Variant::operator=(const Variant& other) {
  if (this == &other)
    return *this;
  // Numbers and NULL copy without a temporary: nothing of theirs can throw. A text, an array or
  // an object is copied first and then moved in, so a failed copy leaves this value as it was.
  switch (other.payload_.index()) {
    case 0:
      payload_.emplace<0>();
      break;
    case 1:
      payload_.emplace<1>(*std::get_if<1>(&other.payload_));
      break;
    case 2:
      payload_.emplace<2>(*std::get_if<2>(&other.payload_));
      break;
    case 3:
      payload_.emplace<3>(*std::get_if<3>(&other.payload_));
      break;
    default: {
      Variant copy(other);
      return *this = std::move(copy);
    }
  }
  vt_ = other.vt_;
  return *this;
}

Variant Variant::Null() {
  return Variant(VT_NULL, std::monostate{});
}
Variant Variant::Bool(bool v) {
  return Variant(VT_BOOL, int64_t{v ? VARIANT_TRUE : VARIANT_FALSE});
}
Variant Variant::Date(double oleDate) {
  return Variant(VT_DATE, oleDate);
}
Variant Variant::Float(float v) {
  return Variant(VT_R4, double{v});
}
Variant Variant::Byte(uint8_t v) {
  return Variant(VT_UI1, int64_t{v});
}
Variant Variant::Int64(int64_t v) {
  return Variant(VT_I8, v);
}
Variant Variant::Error(HRESULT scode) {
  return Variant(VT_ERROR, int64_t{scode});
}

template <class T>
const T& Variant::Get(VarType expected) const {
  if (vt_ != expected)
    throw ComError(DISP_E_TYPEMISMATCH);
  return std::get<T>(payload_);
}

int16_t Variant::i2() const {
  return static_cast<int16_t>(Get<int64_t>(VT_I2));
}
int32_t Variant::i4() const {
  return static_cast<int32_t>(Get<int64_t>(VT_I4));
}
double Variant::r8() const {
  return Get<double>(VT_R8);
}
float Variant::r4() const {
  return static_cast<float>(Get<double>(VT_R4));
}
double Variant::date() const {
  return Get<double>(VT_DATE);
}
Currency Variant::cy() const {
  return Get<Currency>(VT_CY);
}
bool Variant::boolean() const {
  return Get<int64_t>(VT_BOOL) != 0;
}
const std::string& Variant::bstr() const {
  return Get<std::string>(VT_BSTR);
}
HRESULT Variant::scode() const {
  return static_cast<HRESULT>(Get<int64_t>(VT_ERROR));
}

const SafeArray& Variant::array() const {
  if (!IsArray())
    throw ComError(DISP_E_TYPEMISMATCH);
  return std::get<SafeArray>(payload_);
}

SafeArray& Variant::array() {
  if (!IsArray())
    throw ComError(DISP_E_TYPEMISMATCH);
  return std::get<SafeArray>(payload_);
}

ComPtr<IUnknown> Variant::unknown() const {
  if (!IsObject())
    throw ComError(DISP_E_TYPEMISMATCH);
  return std::get<ComPtr<IUnknown>>(payload_);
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
  return std::get<int64_t>(payload_);
}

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

int16_t Variant::ToI2() const {
  return ChangedTo(VT_I2).i2();
}
int32_t Variant::ToI4() const {
  return ChangedTo(VT_I4).i4();
}
double Variant::ToR8() const {
  return ChangedTo(VT_R8).r8();
}
Currency Variant::ToCy() const {
  return ChangedTo(VT_CY).cy();
}
bool Variant::ToBool() const {
  return ChangedTo(VT_BOOL).boolean();
}
std::string Variant::ToText() const {
  return ChangedTo(VT_BSTR).bstr();
}

bool operator==(const Variant& a, const Variant& b) {
  if (a.vt_ != b.vt_)
    return false;
  if (a.IsObject()) {
    return Identity(std::get<ComPtr<IUnknown>>(a.payload_)) ==
           Identity(std::get<ComPtr<IUnknown>>(b.payload_));
  }
  return a.payload_ == b.payload_;
}

std::string Variant::Describe() const {
  const std::string name = TypeName(vt_);
  switch (vt_) {
    case VT_EMPTY:
    case VT_NULL:
      return name;
    case VT_R4:
    case VT_R8:
      return name + " " + ShortestReal(std::get<double>(payload_));
    case VT_DATE: {
      const double value = date();
      return name + " " +
             (SUCCEEDED(CheckOleDate(value)) ? FormatOleDate(value) : ShortestReal(value));
    }
    case VT_BSTR:
      return name + " \"" + bstr() + "\"";
    case VT_ERROR: {
      char buffer[16];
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
      text += elements.elementType() == VT_VARIANT ? element.Describe() : element.ToText();
    }
    return text + "}";
  }
  std::string value;
  return name + " " + (SUCCEEDED(com::ToText(*this, value)) ? value : "?");
}

std::ostream& operator<<(std::ostream& os, const Variant& value) {
  return os << value.Describe();
}

}  // namespace com
