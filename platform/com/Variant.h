// VARIANT: a value that carries its VT type exactly. An I2 stays an I2 (a short), an I4 an I4;
// callers that care about the type (VT_I2 versus VT_I4 matters to them) read vt().
#pragma once

#include <bit>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/com/ComPtr.h"
#include "platform/com/Currency.h"
#include "platform/com/HResult.h"
#include "platform/com/SafeArray.h"

namespace com {

enum VarType : uint16_t {
  VT_EMPTY = 0,
  VT_NULL = 1,
  VT_I2 = 2,
  VT_I4 = 3,
  VT_R4 = 4,
  VT_R8 = 5,
  VT_CY = 6,
  VT_DATE = 7,
  VT_BSTR = 8,
  VT_DISPATCH = 9,
  VT_ERROR = 10,
  VT_BOOL = 11,
  VT_VARIANT = 12,
  VT_UNKNOWN = 13,
  VT_DECIMAL = 14,
  VT_I1 = 16,
  VT_UI1 = 17,
  VT_UI2 = 18,
  VT_UI4 = 19,
  VT_I8 = 20,
  VT_UI8 = 21,
  VT_INT = 22,
  VT_UINT = 23,
  VT_ARRAY = 0x2000,
  VT_BYREF = 0x4000,
};

constexpr int16_t VARIANT_TRUE = -1;
constexpr int16_t VARIANT_FALSE = 0;

namespace detail {
// An interface pointer type other than the two the plain constructors take.
template <class T>
concept OtherInterface = std::is_convertible_v<T*, IUnknown*> && !std::is_same_v<T, IUnknown> &&
                         !std::is_same_v<T, IDispatch>;
}  // namespace detail

class Variant {
 public:
  Variant() noexcept {}  // VT_EMPTY
  Variant(int16_t v) : Variant(VT_I2, Kind::kInteger, static_cast<uint64_t>(v)) {}
  Variant(int32_t v) : Variant(VT_I4, Kind::kInteger, static_cast<uint64_t>(v)) {}
  Variant(double v) : Variant(VT_R8, Kind::kReal, std::bit_cast<uint64_t>(v)) {}
  Variant(Currency v) : Variant(VT_CY, Kind::kMoney, static_cast<uint64_t>(v.raw())) {}
  Variant(std::string v);       // VT_BSTR, UTF-8 inside
  Variant(std::string_view v);  // VT_BSTR
  Variant(const char* v);       // VT_BSTR
  Variant(SafeArray v);         // VT_ARRAY | element type
  // VT_DISPATCH (an automation object such as a recordset) or VT_UNKNOWN.
  Variant(ComPtr<IDispatch> v);
  Variant(ComPtr<IUnknown> v);
  // Any other interface pointer: VT_DISPATCH for an automation interface, else VT_UNKNOWN.
  template <detail::OtherInterface T>
  Variant(const ComPtr<T>& v) {
    if constexpr (std::is_convertible_v<T*, IDispatch*>) {
      *this = Variant(ComPtr<IDispatch>(v));
    } else {
      *this = Variant(ComPtr<IUnknown>(v));
    }
  }
  // A bool would silently become VT_I4 1: use Variant::Bool.
  Variant(bool) = delete;

  // Copying deep-copies an array (VariantCopy). Assignment copies before it lets go of the old
  // value, so a value taken from inside this one's array can be assigned to it.
  // Numbers, EMPTY and NULL (most values a query answers) are eight bytes copied as they are;
  // only a text, an array or an object takes the out-of-line road.
  Variant(const Variant& other) : vt_(other.vt_), kind_(other.kind_) {
    if (IsPlain(kind_)) {
      bits_ = other.bits_;
    } else {
      ConstructFrom(other);
    }
  }
  Variant& operator=(const Variant& other) {
    if (!IsPlain(other.kind_))
      return AssignHeld(other);
    const VarType vt = other.vt_;
    const Kind kind = other.kind_;
    const uint64_t bits = other.bits_;
    if (!IsPlain(kind_))
      Destroy();
    vt_ = vt;
    kind_ = kind;
    bits_ = bits;
    return *this;
  }
  Variant(Variant&& other) noexcept : vt_(other.vt_), kind_(other.kind_) {
    if (IsPlain(kind_)) {
      bits_ = other.bits_;
    } else {
      ConstructFrom(std::move(other));
    }
  }
  Variant& operator=(Variant&& other) noexcept {
    if (!IsPlain(kind_) || !IsPlain(other.kind_))
      return AssignHeld(std::move(other));
    vt_ = other.vt_;
    kind_ = other.kind_;
    bits_ = other.bits_;
    return *this;
  }
  ~Variant() {
    if (!IsPlain(kind_))
      Destroy();
  }

  // The types that cannot be told apart by the C++ type.
  static Variant Null() { return Variant(VT_NULL, Kind::kNone, 0); }
  static Variant Bool(bool v);          // VT_BOOL, stored as VARIANT_TRUE / VARIANT_FALSE
  static Variant Date(double oleDate);  // VT_DATE: days since 1899-12-30, time as the fraction
  static Variant Float(float v);        // VT_R4
  static Variant Byte(uint8_t v);       // VT_UI1
  static Variant Int64(int64_t v);      // VT_I8
  static Variant Error(HRESULT scode);  // VT_ERROR (DISP_E_PARAMNOTFOUND marks a missing argument)

  VarType vt() const { return vt_; }
  bool IsEmpty() const { return vt_ == VT_EMPTY; }
  bool IsNull() const { return vt_ == VT_NULL; }
  bool IsArray() const { return (vt_ & VT_ARRAY) != 0; }
  bool IsObject() const { return vt_ == VT_DISPATCH || vt_ == VT_UNKNOWN; }

  // Direct reads: the stored value when vt() is exactly that type; ComError(DISP_E_TYPEMISMATCH)
  // otherwise. Use ChangeType or the To… forms to convert.
  int16_t i2() const { return static_cast<int16_t>(IntegerOf(VT_I2)); }
  int32_t i4() const { return static_cast<int32_t>(IntegerOf(VT_I4)); }
  double r8() const { return RealOf(VT_R8); }  // VT_R8
  double date() const;                         // VT_DATE
  Currency cy() const { return Currency::FromRaw(IntegerOf(VT_CY)); }
  bool boolean() const;  // VT_BOOL
  const std::string& bstr() const {
    if (vt_ != VT_BSTR)
      ThrowTypeMismatch();
    return text_;
  }
  const SafeArray& array() const;
  SafeArray& array();
  ComPtr<IUnknown> unknown() const;    // VT_DISPATCH or VT_UNKNOWN
  ComPtr<IDispatch> dispatch() const;  // VT_DISPATCH; VT_UNKNOWN answers through QueryInterface
  HRESULT scode() const;               // VT_ERROR
  float r4() const;                    // VT_R4
  // Any of VT_I1, VT_UI1, VT_UI2, VT_UI4, VT_I8, VT_INT, VT_UINT as stored.
  int64_t integer() const;

  // VariantChangeType with the OLE rules:
  // - EMPTY converts to 0, the empty text or FALSE; NULL converts to nothing (DISP_E_TYPEMISMATCH)
  //   but NULL to NULL and anything to EMPTY (except objects) work;
  // - numbers convert between each other rounding halves to even, with DISP_E_OVERFLOW when the
  //   value does not fit the target (an I4 of 40000 to I2 overflows);
  // - BOOL is -1 or 0 as a number, non-zero numbers become TRUE;
  // - text to number parses decimal text with optional sign, blanks around, decimals and an
  //   exponent ("12", " -3.5 ", "1e3"); other text is DISP_E_TYPEMISMATCH; "True"/"False" (any
  //   case) and numbers convert to BOOL;
  // - number to text gives the shortest text ("12", "-3.5", "0.0001"), BOOL to "True"/"False",
  //   CY as Currency::ToText, DATE as "yyyy/mm/dd" or "yyyy/mm/dd hh:mm:ss";
  // - DATE and R8 convert into each other by value; text converts to DATE from "yyyy/mm/dd",
  //   "yyyy-mm-dd" and those followed by " hh:mm[:ss]";
  // - objects convert only to themselves, DISPATCH <-> UNKNOWN (E_NOINTERFACE when the object
  //   has no IDispatch), anything else DISP_E_TYPEMISMATCH;
  // - arrays convert only to the same array type; ERROR only to itself and EMPTY;
  // - DATE holds 0100/01/01 to 9999/12/31 (DISP_E_OVERFLOW outside); R8 shows 15 significant
  //   digits and R4 7, as OLE does, so 0.1 + 0.2 shows "0.3";
  // - a target that is no type above (VT_UI8, VT_DECIMAL, VT_BYREF ...) is DISP_E_BADVARTYPE.
  // `out` is left unchanged on failure.
  HRESULT ChangeType(VarType target, Variant& out) const;
  // Throwing form: ComError with the code above.
  Variant ChangedTo(VarType target) const;

  // Convenience conversions through ChangeType (throwing).
  int16_t ToI2() const;
  int32_t ToI4() const;
  double ToR8() const;
  Currency ToCy() const;
  bool ToBool() const;
  std::string ToText() const;

  // Same type and equal value (arrays element by element, objects by identity). An I2 1 and an
  // I4 1 are not identical; use VarCompare for value comparison. Inline but for arrays and
  // objects: rows are compared cell by cell.
  friend bool operator==(const Variant& a, const Variant& b) {
    if (a.vt_ != b.vt_)
      return false;
    switch (a.kind_) {
      case Kind::kReal:  // by value: a NaN equals nothing, -0 equals 0
        return std::bit_cast<double>(a.bits_) == std::bit_cast<double>(b.bits_);
      case Kind::kText:
        return a.text_ == b.text_;
      case Kind::kArray:
      case Kind::kObject:
        return SameHeld(a, b);
      default:
        return a.bits_ == b.bits_;
    }
  }

  // A short description for traces and test failures: "VT_I4 12", "VT_BSTR \"ab\"", "VT_NULL".
  std::string Describe() const;

 private:
  friend struct VariantAccess;

  // What the value holds, which its VT type decides. Integer types, ERROR and BOOL (-1 / 0) are
  // held as int64_t, R4, R8 and DATE as double, CY as its ten-thousandths: the eight bytes of
  // `bits_`. The array is held by value, so copying a Variant copies it.
  enum class Kind : uint8_t { kNone, kInteger, kReal, kMoney, kText, kArray, kObject };
  static constexpr bool IsPlain(Kind kind) { return kind <= Kind::kMoney; }
  Variant(VarType vt, Kind kind, uint64_t bits) noexcept : vt_(vt), kind_(kind), bits_(bits) {}
  static Variant Integer(VarType vt, int64_t v) noexcept;
  static Variant Real(VarType vt, double v) noexcept;
  // The held text, array or object of `other`, copied or moved into this value, whose bits
  // nothing holds yet.
  void ConstructFrom(const Variant& other);
  void ConstructFrom(Variant&& other) noexcept;
  // Lets go of the held text, array or object; the value is left EMPTY.
  void Destroy() noexcept;
  // operator== of two arrays or two objects of one type.
  static bool SameHeld(const Variant& a, const Variant& b);
  // The assignments where either side holds a text, an array or an object.
  Variant& AssignHeld(const Variant& other);
  Variant& AssignHeld(Variant&& other) noexcept;
  // The direct reads' checks, inline: most reads of a value are of its own type.
  [[noreturn]] static void ThrowTypeMismatch();
  int64_t IntegerOf(VarType expected) const {
    if (vt_ != expected)
      ThrowTypeMismatch();
    return static_cast<int64_t>(bits_);
  }
  double RealOf(VarType expected) const {
    if (vt_ != expected)
      ThrowTypeMismatch();
    return std::bit_cast<double>(bits_);
  }

  VarType vt_ = VT_EMPTY;
  Kind kind_ = Kind::kNone;
  union {
    uint64_t bits_ = 0;
    std::string text_;
    SafeArray array_;
    ComPtr<IUnknown> object_;
  };
};

// Prints Describe(), so test failures show the type and value.
std::ostream& operator<<(std::ostream& os, const Variant& value);

// VarCompare for the comparable scalar types (numbers, CY, DATE, BOOL, BSTR, EMPTY, NULL):
// the usual results are VARCMP_LT, VARCMP_EQ, VARCMP_GT, and VARCMP_NULL when either side is
// NULL (or a NaN leaves the values unordered). Numbers compare by value across types; a text
// compares with a number as a number when it parses and otherwise as greater; texts compare by
// UTF-16 code unit; EMPTY is 0 beside a number and the empty text beside a text. Other types
// (ERROR, objects, arrays) throw ComError(DISP_E_TYPEMISMATCH).
enum VarCmp : int { VARCMP_LT = 0, VARCMP_EQ = 1, VARCMP_GT = 2, VARCMP_NULL = 3 };
VarCmp VarCompare(const Variant& a, const Variant& b);

}  // namespace com
