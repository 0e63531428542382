/*
 * Checks the Variant value type: the type tag each way of making one gives, direct reads,
 * conversion with ChangeType, comparison, copying, moving and the Describe text. Conversions are
 * listed as ConversionRow tables, and ExpectConversions starts each from a marker value so that a
 * failed conversion which still writes its output is noticed. Errors arrive in two ways, as an
 * HRESULT returned by ChangeType or as a thrown ComError, which ThrownBy turns back into its code.
 * Two small local classes supply one object with IDispatch and one without.
 */
#include "platform/com/SameValue.h"
#include "platform/com/Variant.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace com {
namespace {

// An automation object and a plain one, to carry in VT_DISPATCH and VT_UNKNOWN values.
class IProbe : public IDispatch {
 public:
  // Must differ from the IID of IPlain, which it does only in the last byte; with equal IIDs a
  // query could not tell the two interfaces apart.
  static constexpr IID kIid = MakeGuid("{6B0F7C1E-2D5A-4E8B-9C3F-0A1B2C3D4E5F}");
};
class Probe : public Object<Probe, IProbe> {};

class IPlain : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("{6B0F7C1E-2D5A-4E8B-9C3F-0A1B2C3D4E60}");
};
// Offers no IDispatch, so converting it to VT_DISPATCH has to fail with E_NOINTERFACE.
class Plain : public Object<Plain, IPlain> {};

// A value no conversion produces, to show that a failure leaves `out` alone.
const Variant kUntouched = Variant::Error(E_UNEXPECTED);

// An integer literal is an int and would make a VT_I4; the int16_t parameter is what selects
// VT_I2. Arguments are narrowed without an error, so I2(40000) would hold -25536.
Variant I2(int16_t v) {
  return Variant(v);
}
// Takes decimal text, so amounts such as 0.0001 do not pass through a double, which cannot hold
// them exactly.
Variant Cy(const char* text) {
  return Variant(Currency::Text(text));
}

// Builds a zero-based VT_I4 array: I4Array({1, 2}) has 1 at index 0 and 2 at index 1. The finished
// array is moved into the Variant, so its elements are not copied once more.
Variant I4Array(std::vector<int32_t> values) {
  SafeArray array(VT_I4, static_cast<uint32_t>(values.size()));
  for (size_t i = 0; i < values.size(); ++i)
    array.set(static_cast<int32_t>(i), values[i]);
  return Variant(std::move(array));
}

// Gives S_OK when nothing is thrown, so a test that expects an error code also fails if the call
// quietly succeeds. The value the call returns is discarded, and exceptions other than ComError
// pass through.
HRESULT ThrownBy(auto call) {
  try {
    call();
  } catch (const ComError& e) {
    return e.hr();
  }
  return S_OK;
}

// The three text rows are not redundant. A string literal is a pointer, and C++ prefers the
// built-in pointer-to-bool conversion to one that constructs a string object, so a careless change
// to the constructors could turn "1" into a BOOL.
TEST(Variant, KeepsTheTypeItWasMadeWith) {
  struct Row {
    Variant value;
    VarType vt;
  } rows[] = {
      {Variant(), VT_EMPTY},
      {Variant::Null(), VT_NULL},
      {I2(1), VT_I2},
      {Variant(1), VT_I4},
      {Variant(1.0), VT_R8},
      {Variant::Float(1.0f), VT_R4},
      {Cy("1"), VT_CY},
      {Variant::Date(1.0), VT_DATE},
      {Variant("1"), VT_BSTR},
      {Variant(std::string("1")), VT_BSTR},
      {Variant(std::string_view("1")), VT_BSTR},
      {Variant::Bool(true), VT_BOOL},
      {Variant::Byte(1), VT_UI1},
      {Variant::Int64(1), VT_I8},
      {Variant::Error(DISP_E_PARAMNOTFOUND), VT_ERROR},
      {Variant(SafeArray(VT_VARIANT, 1)), static_cast<VarType>(VT_ARRAY | VT_VARIANT)},
      {I4Array({1}), static_cast<VarType>(VT_ARRAY | VT_I4)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.value.Describe());
    EXPECT_EQ(row.value.vt(), row.vt);
  }
  // Equality includes the type. VarCompare, by contrast, calls these same two values equal.
  EXPECT_NE(I2(1), Variant(1)) << "an I2 and an I4 of the same value are not identical";
}

// A direct read never converts, not even where nothing could be lost: 7 held as I2 is refused by
// i4(), and a DATE is refused by r8(). Code that wants a conversion uses the To functions or
// ChangeType.
TEST(Variant, DirectReadsRefuseAnyOtherType) {
  EXPECT_EQ(I2(7).i2(), 7);
  EXPECT_EQ(Variant::Bool(true).boolean(), true);
  EXPECT_EQ(Variant::Byte(200).integer(), 200);
  EXPECT_EQ(Variant::Float(0.5f).r4(), 0.5f);
  EXPECT_EQ(Variant::Error(DISP_E_PARAMNOTFOUND).scode(), DISP_E_PARAMNOTFOUND);

  EXPECT_EQ(ThrownBy([] { return I2(7).i4(); }), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(ThrownBy([] { return Variant(7).i2(); }), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(ThrownBy([] { return Variant::Date(1).r8(); }), DISP_E_TYPEMISMATCH);
  // integer() accepts the VT_UI1 above but not a VT_I4, so it is no general reader for whole
  // numbers.
  EXPECT_EQ(ThrownBy([] { return Variant(1).integer(); }), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(ThrownBy([] { return Variant("x").cy(); }), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(ThrownBy([] { return Variant().bstr(); }), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(ThrownBy([] { return Variant(1).array(); }), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(ThrownBy([] { return Variant(1).unknown(); }), DISP_E_TYPEMISMATCH);
}

// One conversion and its outcome. `expected` counts only when hr is S_OK; failing rows fill it
// with an empty Variant that is not compared.
struct ConversionRow {
  const char* name;
  Variant from;
  VarType target;
  HRESULT hr;
  Variant expected;
};

// Runs each row from a fresh marker value, so no result can leak from one row into the next.
// Because equality includes the type, a right number under the wrong type fails as well.
void ExpectConversions(const std::vector<ConversionRow>& rows) {
  for (const ConversionRow& row : rows) {
    SCOPED_TRACE(row.name);
    Variant out = kUntouched;
    EXPECT_EQ(row.from.ChangeType(row.target, out), row.hr);
    // On failure the output must still be the marker, which proves that ChangeType wrote nothing,
    // not even an empty value.
    EXPECT_EQ(out, row.hr == S_OK ? row.expected : kUntouched);
  }
}

// Halves round to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4. The range applies to the
// rounded value: 32767.5 rounds to 32768, one above the I2 maximum, and overflows.
TEST(VariantChangeType, NumbersFitTheTargetOrOverflow) {
  const Variant none;
  // A currency is a 64-bit count of ten-thousandths, which ends near 9.2e14, so 1e16 does not fit.
  // 1.03125 lies exactly between 1.0312 and 1.0313 and goes to the even last digit. NaN has no
  // integer form and is reported as an overflow, not as a type mismatch.
  ExpectConversions({
      {"I4 40000 to I2 overflows", Variant(40000), VT_I2, DISP_E_OVERFLOW, none},
      {"I4 32767 to I2", Variant(32767), VT_I2, S_OK, I2(32767)},
      {"I4 -32768 to I2", Variant(-32768), VT_I2, S_OK, I2(-32768)},
      {"I4 -32769 to I2 overflows", Variant(-32769), VT_I2, DISP_E_OVERFLOW, none},
      {"I2 to I4", I2(-5), VT_I4, S_OK, Variant(-5)},
      {"I4 255 to UI1", Variant(255), VT_UI1, S_OK, Variant::Byte(255)},
      {"I4 -1 to UI1 overflows", Variant(-1), VT_UI1, DISP_E_OVERFLOW, none},
      {"I8 max to I4 overflows", Variant::Int64(std::numeric_limits<int64_t>::max()), VT_I4,
       DISP_E_OVERFLOW, none},
      {"I4 to I8", Variant(-7), VT_I8, S_OK, Variant::Int64(-7)},
      {"R8 2.5 to I4 rounds to even", Variant(2.5), VT_I4, S_OK, Variant(2)},
      {"R8 3.5 to I4 rounds to even", Variant(3.5), VT_I4, S_OK, Variant(4)},
      {"R8 -2.5 to I4 rounds to even", Variant(-2.5), VT_I4, S_OK, Variant(-2)},
      {"R8 2.5000001 to I4 rounds up", Variant(2.5000001), VT_I4, S_OK, Variant(3)},
      {"R8 2.5 to I2 rounds to even", Variant(2.5), VT_I2, S_OK, I2(2)},
      {"R8 32767.5 to I2 overflows", Variant(32767.5), VT_I2, DISP_E_OVERFLOW, none},
      {"R8 1e19 to I8 overflows", Variant(1e19), VT_I8, DISP_E_OVERFLOW, none},
      {"R8 NaN to I4 overflows", Variant(std::numeric_limits<double>::quiet_NaN()), VT_I4,
       DISP_E_OVERFLOW, none},
      {"CY 2.5 to I4 rounds to even", Cy("2.5"), VT_I4, S_OK, Variant(2)},
      {"CY 3.5 to I2 rounds to even", Cy("3.5"), VT_I2, S_OK, I2(4)},
      {"CY to R8", Cy("-1.25"), VT_R8, S_OK, Variant(-1.25)},
      {"R8 to CY rounds to four decimals", Variant(1.03125), VT_CY, S_OK, Cy("1.0312")},
      {"R8 1e16 to CY overflows", Variant(1e16), VT_CY, DISP_E_OVERFLOW, none},
      {"I4 to CY", Variant(-3), VT_CY, S_OK, Cy("-3")},
      {"R8 1e40 to R4 overflows", Variant(1e40), VT_R4, DISP_E_OVERFLOW, none},
      {"R8 to R4", Variant(0.5), VT_R4, S_OK, Variant::Float(0.5f)},
      {"R4 to R8", Variant::Float(0.25f), VT_R8, S_OK, Variant(0.25)},
  });
}

// Text must be rounded from its own digits, not by way of a double. 2.50000000000000001 would
// become exactly 2.5 and give 2 instead of 3, and 9223372036854775807 would become 2 to the power
// 63 and no longer fit an I8.
TEST(VariantChangeType, TextReadsAsDecimalNumber) {
  const Variant none;
  // The whole text, apart from surrounding blanks, has to be a decimal number; a valid start such
  // as the 12 in 12abc is not enough. Hexadecimal, inf and nan are refused although strtod accepts
  // them. The exponents of twelve nines exceed a 32-bit int, so reading them must not wrap: the
  // large one overflows and the small one gives 0.
  ExpectConversions({
      {"12 to I4", Variant("12"), VT_I4, S_OK, Variant(12)},
      {"blanks, sign and decimals", Variant(" -3.5 "), VT_I4, S_OK, Variant(-4)},
      {"2.5 to I2 rounds to even", Variant("2.5"), VT_I2, S_OK, I2(2)},
      {"exact decimal above the half", Variant("2.50000000000000001"), VT_I2, S_OK, I2(3)},
      {"exponent", Variant("1e3"), VT_I4, S_OK, Variant(1000)},
      {"negative exponent", Variant("25E-1"), VT_R8, S_OK, Variant(2.5)},
      {"40000 to I2 overflows", Variant("40000"), VT_I2, DISP_E_OVERFLOW, none},
      {"I8 max exactly", Variant("9223372036854775807"), VT_I8, S_OK,
       Variant::Int64(std::numeric_limits<int64_t>::max())},
      {"past I8 overflows", Variant("9223372036854775808"), VT_I8, DISP_E_OVERFLOW, none},
      {"huge exponent overflows", Variant("1e999999999999"), VT_R8, DISP_E_OVERFLOW, none},
      {"tiny exponent is 0", Variant("1e-999999999999"), VT_R8, S_OK, Variant(0.0)},
      {"to CY exactly", Variant("12.34567"), VT_CY, S_OK, Cy("12.3457")},
      {"to R8", Variant("0.1"), VT_R8, S_OK, Variant(0.1)},
      {"empty text", Variant(""), VT_I4, DISP_E_TYPEMISMATCH, none},
      {"blanks only", Variant("  "), VT_I4, DISP_E_TYPEMISMATCH, none},
      {"trailing letters", Variant("12abc"), VT_I4, DISP_E_TYPEMISMATCH, none},
      {"hexadecimal", Variant("0x10"), VT_I4, DISP_E_TYPEMISMATCH, none},
      {"infinity", Variant("inf"), VT_R8, DISP_E_TYPEMISMATCH, none},
      {"nan", Variant("nan"), VT_R8, DISP_E_TYPEMISMATCH, none},
      {"thousands separator", Variant("1,000"), VT_I4, DISP_E_TYPEMISMATCH, none},
      {"exponent without digits", Variant("1e"), VT_R8, DISP_E_TYPEMISMATCH, none},
  });
}

// EMPTY turns into the zero of the target type, such as 0, "" or False, while NULL converts only
// to NULL and EMPTY. Converting a number to EMPTY succeeds and discards it.
TEST(VariantChangeType, EmptyIsZeroAndNullIsNothing) {
  const Variant none;
  // Two failures are kept apart: DISP_E_BADVARTYPE means the target type is not supported at all,
  // DISP_E_TYPEMISMATCH that this source cannot become a supported one.
  ExpectConversions({
      {"EMPTY to I2", none, VT_I2, S_OK, I2(0)},
      {"EMPTY to R8", none, VT_R8, S_OK, Variant(0.0)},
      {"EMPTY to CY", none, VT_CY, S_OK, Cy("0")},
      {"EMPTY to BSTR", none, VT_BSTR, S_OK, Variant("")},
      {"EMPTY to BOOL", none, VT_BOOL, S_OK, Variant::Bool(false)},
      {"EMPTY to NULL", none, VT_NULL, DISP_E_TYPEMISMATCH, none},
      {"NULL to I4", Variant::Null(), VT_I4, DISP_E_TYPEMISMATCH, none},
      {"NULL to BSTR", Variant::Null(), VT_BSTR, DISP_E_TYPEMISMATCH, none},
      {"NULL to BOOL", Variant::Null(), VT_BOOL, DISP_E_TYPEMISMATCH, none},
      {"NULL to NULL", Variant::Null(), VT_NULL, S_OK, Variant::Null()},
      {"NULL to EMPTY", Variant::Null(), VT_EMPTY, S_OK, none},
      {"I4 to EMPTY", Variant(5), VT_EMPTY, S_OK, none},
      {"I4 to NULL", Variant(5), VT_NULL, DISP_E_TYPEMISMATCH, none},
      {"ERROR to I4", Variant::Error(DISP_E_PARAMNOTFOUND), VT_I4, DISP_E_TYPEMISMATCH, none},
      {"I4 to ERROR", Variant(5), VT_ERROR, DISP_E_TYPEMISMATCH, none},
      {"to UI8 is no type here", Variant(5), VT_UI8, DISP_E_BADVARTYPE, none},
      {"to DECIMAL is no type here", Variant(5), VT_DECIMAL, DISP_E_BADVARTYPE, none},
  });
}

// True is -1 as a number, so it overflows the unsigned UI1. In the other direction any nonzero
// value is true, and the test comes before any rounding: 0.1 would round to 0 as an integer but
// still gives True.
TEST(VariantChangeType, BoolIsMinusOneOrZero) {
  const Variant none;
  // Text may spell true or false in either case, or be a number that is then tested for zero;
  // other words such as yes are refused.
  ExpectConversions({
      {"TRUE to I2", Variant::Bool(true), VT_I2, S_OK, I2(-1)},
      {"FALSE to I4", Variant::Bool(false), VT_I4, S_OK, Variant(0)},
      {"TRUE to CY", Variant::Bool(true), VT_CY, S_OK, Cy("-1")},
      {"TRUE to R8", Variant::Bool(true), VT_R8, S_OK, Variant(-1.0)},
      {"TRUE to UI1 overflows", Variant::Bool(true), VT_UI1, DISP_E_OVERFLOW, none},
      {"TRUE to BSTR", Variant::Bool(true), VT_BSTR, S_OK, Variant("True")},
      {"FALSE to BSTR", Variant::Bool(false), VT_BSTR, S_OK, Variant("False")},
      {"I4 2 to BOOL", Variant(2), VT_BOOL, S_OK, Variant::Bool(true)},
      {"R8 0 to BOOL", Variant(0.0), VT_BOOL, S_OK, Variant::Bool(false)},
      {"R8 0.1 to BOOL", Variant(0.1), VT_BOOL, S_OK, Variant::Bool(true)},
      {"CY 0.0001 to BOOL", Cy("0.0001"), VT_BOOL, S_OK, Variant::Bool(true)},
      {"text true", Variant("true"), VT_BOOL, S_OK, Variant::Bool(true)},
      {"text FALSE", Variant("FALSE"), VT_BOOL, S_OK, Variant::Bool(false)},
      {"text 0", Variant("0"), VT_BOOL, S_OK, Variant::Bool(false)},
      {"text -1", Variant("-1"), VT_BOOL, S_OK, Variant::Bool(true)},
      {"text 0.0001", Variant("0.0001"), VT_BOOL, S_OK, Variant::Bool(true)},
      {"text yes", Variant("yes"), VT_BOOL, DISP_E_TYPEMISMATCH, none},
  });
}

// Reals are shown with fewer digits than an exact round trip needs: 0.1 + 0.2 is stored as
// 0.30000000000000004 but shows as 0.3. An R4 needs its own, shorter precision, since 0.1f widened
// to a double would show as about 0.10000000149. The I8 minimum is listed because it has no
// positive counterpart to format after a sign.
TEST(VariantChangeType, NumbersShowAsShortText) {
  ExpectConversions({
      {"I4", Variant(-12), VT_BSTR, S_OK, Variant("-12")},
      {"I2", I2(7), VT_BSTR, S_OK, Variant("7")},
      {"R8 -3.5", Variant(-3.5), VT_BSTR, S_OK, Variant("-3.5")},
      {"R8 0.0001", Variant(0.0001), VT_BSTR, S_OK, Variant("0.0001")},
      {"R8 0.1 + 0.2", Variant(0.1 + 0.2), VT_BSTR, S_OK, Variant("0.3")},
      {"R8 12", Variant(12.0), VT_BSTR, S_OK, Variant("12")},
      {"R8 1e20", Variant(1e20), VT_BSTR, S_OK, Variant("1E+20")},
      {"R8 -0", Variant(-0.0), VT_BSTR, S_OK, Variant("0")},
      {"R4 0.1", Variant::Float(0.1f), VT_BSTR, S_OK, Variant("0.1")},
      {"CY", Cy("1234.5000"), VT_BSTR, S_OK, Variant("1234.5")},
      {"UI1", Variant::Byte(255), VT_BSTR, S_OK, Variant("255")},
      {"I8", Variant::Int64(std::numeric_limits<int64_t>::min()), VT_BSTR, S_OK,
       Variant("-9223372036854775808")},
  });
}

// Before the epoch the sign applies to the day only, and the fraction still counts forward from
// midnight. So -1.25 is day -1, 1899/12/29, plus a quarter day, 06:00; plain subtraction would
// give 18:00 on the 28th.
TEST(VariantChangeType, DatesAreDaysSince1899December30) {
  const Variant none;
  // Time is rounded to whole seconds and left out at midnight, so 45292.9999999999 carries into
  // the next day and shows as 2024/01/02 alone. A date text must use one separator throughout and
  // name a real day. The leap day is 45292 + 59 = 45351. A number converts by value within the
  // years 100 to 9999, but digits given as text are not a date.
  ExpectConversions({
      {"DATE to text", Variant::Date(45292), VT_BSTR, S_OK, Variant("2024/01/01")},
      {"DATE with time to text", Variant::Date(45292.5), VT_BSTR, S_OK,
       Variant("2024/01/01 12:00:00")},
      {"DATE before the epoch", Variant::Date(-1.25), VT_BSTR, S_OK,
       Variant("1899/12/29 06:00:00")},
      {"DATE a hair before midnight", Variant::Date(45292.9999999999), VT_BSTR, S_OK,
       Variant("2024/01/02")},
      {"text with slashes", Variant("2024/01/01"), VT_DATE, S_OK, Variant::Date(45292)},
      {"text with dashes", Variant("2024-01-01"), VT_DATE, S_OK, Variant::Date(45292)},
      {"text with hours and minutes", Variant("2024/01/01 12:00"), VT_DATE, S_OK,
       Variant::Date(45292.5)},
      {"text with seconds", Variant("2024/01/01 06:00:00"), VT_DATE, S_OK, Variant::Date(45292.25)},
      {"text before the epoch", Variant("1899/12/29 06:00:00"), VT_DATE, S_OK,
       Variant::Date(-1.25)},
      {"leap day", Variant("2024/02/29"), VT_DATE, S_OK, Variant::Date(45351)},
      {"no such day", Variant("2023/02/29"), VT_DATE, DISP_E_TYPEMISMATCH, none},
      {"no such month", Variant("2024/13/01"), VT_DATE, DISP_E_TYPEMISMATCH, none},
      {"hour 24", Variant("2024/01/01 24:00"), VT_DATE, DISP_E_TYPEMISMATCH, none},
      {"mixed separators", Variant("2024/01-01"), VT_DATE, DISP_E_TYPEMISMATCH, none},
      {"trailing text", Variant("2024/01/01x"), VT_DATE, DISP_E_TYPEMISMATCH, none},
      {"a number is no date text", Variant("45292"), VT_DATE, DISP_E_TYPEMISMATCH, none},
      {"R8 to DATE by value", Variant(45292.25), VT_DATE, S_OK, Variant::Date(45292.25)},
      {"DATE to R8 by value", Variant::Date(45292.25), VT_R8, S_OK, Variant(45292.25)},
      {"R8 past year 9999", Variant(3e6), VT_DATE, DISP_E_OVERFLOW, none},
      {"R8 before year 100", Variant(-7e5), VT_DATE, DISP_E_OVERFLOW, none},
  });
}

TEST(VariantChangeType, ObjectsAndArraysKeepTheirKind) {
  const auto probe = MakeObject<Probe>();
  const Variant dispatch(ComPtr<IDispatch>(probe.get()));
  // The temporary object lives to the end of this statement, so the raw pointer is still valid
  // while the ComPtr is made from it; afterwards the reference held by the Variant keeps the
  // object alive.
  const Variant plain(ComPtr<IUnknown>(MakeObject<Plain>().get()));
  const Variant none;

  Variant unknown;
  // ASSERT and not EXPECT, because after a failed conversion the variable would still be empty and
  // hold no object to examine below.
  ASSERT_EQ(dispatch.ChangeType(VT_UNKNOWN, unknown), S_OK);
  EXPECT_EQ(unknown.vt(), VT_UNKNOWN);
  EXPECT_EQ(unknown.dispatch().get(), static_cast<IDispatch*>(probe.get()));
  Variant back;
  ASSERT_EQ(unknown.ChangeType(VT_DISPATCH, back), S_OK);
  EXPECT_EQ(back, dispatch);

  // An array converts to its own exact type only; elements are not converted one by one, so an I4
  // array does not become a VARIANT array. An object cannot be turned into EMPTY either, although
  // a number can.
  ExpectConversions({
      {"object without IDispatch to DISPATCH", plain, VT_DISPATCH, E_NOINTERFACE, none},
      {"DISPATCH to BSTR", dispatch, VT_BSTR, DISP_E_TYPEMISMATCH, none},
      {"DISPATCH to EMPTY", dispatch, VT_EMPTY, DISP_E_TYPEMISMATCH, none},
      {"EMPTY to DISPATCH", none, VT_DISPATCH, DISP_E_TYPEMISMATCH, none},
      {"I4 array to itself", I4Array({1, 2}), static_cast<VarType>(VT_ARRAY | VT_I4), S_OK,
       I4Array({1, 2})},
      {"I4 array to VARIANT array", I4Array({1}), static_cast<VarType>(VT_ARRAY | VT_VARIANT),
       DISP_E_TYPEMISMATCH, none},
      {"array to BSTR", I4Array({1}), VT_BSTR, DISP_E_TYPEMISMATCH, none},
      {"I4 to array", Variant(1), static_cast<VarType>(VT_ARRAY | VT_I4), DISP_E_TYPEMISMATCH,
       none},
  });
}

// The tag follows from the interface type: one derived from IDispatch is stored as VT_DISPATCH,
// any other as VT_UNKNOWN. The original interface can still be reached through As.
TEST(Variant, AnInterfacePointerTravelsAsDispatchOrUnknown) {
  const auto probe = MakeObject<Probe>();
  const Variant fromProbe(ComPtr<IProbe>(probe.get()));
  EXPECT_EQ(fromProbe.vt(), VT_DISPATCH);
  EXPECT_EQ(fromProbe.unknown().As<IProbe>().get(), probe.get());

  const auto plain = MakeObject<Plain>();
  const Variant fromPlain(ComPtr<IPlain>(plain.get()));
  EXPECT_EQ(fromPlain.vt(), VT_UNKNOWN);
  // Asking an object for an IDispatch it lacks gives a null pointer here, while ChangeType on such
  // an object returns E_NOINTERFACE.
  EXPECT_EQ(fromPlain.dispatch(), nullptr);

  // Equal by identity, not by the interface pointer held.
  EXPECT_EQ(fromProbe, Variant(ComPtr<IDispatch>(probe.get())));
  // A second Probe has the same class but is another object, so it must differ. Two null pointers,
  // compared next, are equal.
  EXPECT_NE(fromProbe, Variant(ComPtr<IDispatch>(MakeObject<Probe>().get())));
  EXPECT_EQ(Variant(ComPtr<IDispatch>()), Variant(ComPtr<IDispatch>()));
}

// The copy must be independent at every depth, so the array holds another array inside a VARIANT
// element, and both levels are changed in the copy.
TEST(Variant, CopyingAnArrayCopiesItsElements) {
  SafeArray inner(VT_I4, 1);
  SafeArray outer(VT_VARIANT, 2);
  outer.set(0, Variant(std::move(inner)));
  outer.set(1, Variant("a"));
  const Variant original(std::move(outer));

  Variant copy = original;
  copy.array().set(1, Variant("b"));
  // This is a separate Variant, so the change to its element reaches `copy` only when it is put
  // back with set.
  Variant nested = copy.array().at(0);
  nested.array().set(0, 5);
  copy.array().set(0, nested);

  EXPECT_EQ(original.array().at(1), Variant("a"));
  // The inner element was never set, so this also relies on a new VT_I4 array starting out with
  // zeros.
  EXPECT_EQ(original.array().at(0).array().at(0), Variant(0));
  EXPECT_EQ(copy.array().at(0).array().at(0), Variant(5));

  Variant assigned;
  assigned = original;
  EXPECT_EQ(assigned, original);
  assigned.array().set(1, Variant("c"));
  EXPECT_NE(assigned, original);
}

// Assigning over a value must first dispose of what it held, and that differs by kind. The 13
// kinds are therefore paired in both orders, and each with itself. The two texts differ in length
// because a short std::string usually lives inside the object and a long one on the heap, which
// makes their moves different.
TEST(Variant, EveryKindAssignsOverEveryOtherByCopyAndByMove) {
  const auto probe = MakeObject<Probe>();
  const Variant kinds[] = {Variant(),
                           Variant::Null(),
                           I2(-2),
                           Variant(int32_t{70000}),
                           Variant::Int64(-(int64_t{1} << 40)),
                           Variant(2.5),
                           Variant::Date(45000.25),
                           Cy("-12.3456"),
                           Variant::Bool(true),
                           Variant("ab"),
                           Variant("a text longer than any string keeps in place"),
                           I4Array({1, 2, 3}),
                           Variant(ComPtr<IProbe>(probe.get()))};
  for (const Variant& to : kinds) {
    for (const Variant& from : kinds) {
      Variant copied = to;
      copied = from;
      EXPECT_EQ(copied, from) << to << " <- " << from;
      Variant moved = to;
      // A copy is moved from, since the entries of `kinds` are const and are needed again by later
      // pairs.
      Variant source = from;
      moved = std::move(source);
      EXPECT_EQ(moved, from) << to << " <- " << from;
      EXPECT_EQ(Variant(std::move(moved)), from);
    }
    Variant self = to;
    // Assigning a value to itself would lose it if the old content were released before the source
    // was read. Going through a reference avoids the compiler warning for a plain self = self.
    const Variant& alias = self;
    self = alias;
    EXPECT_EQ(self, to);
  }
  // A moved-from value keeps its type with nothing in it.
  Variant text("gone");
  const Variant taken(std::move(text));
  EXPECT_EQ(text.vt(), VT_BSTR);
  EXPECT_EQ(taken, Variant("gone"));
  // Reals compare by value.
  EXPECT_EQ(Variant(0.0), Variant(-0.0));
  // Comparison by value also means that a NaN is unequal to itself, so a Variant holding one
  // cannot be checked with EXPECT_EQ.
  const Variant notANumber(std::numeric_limits<double>::quiet_NaN());
  EXPECT_NE(notANumber, notANumber);
}

// Source and output are the same object here, so the result has to be complete before the output
// is written. The failed I2 conversion leaves 40000 in place, and the next call can still turn it
// into text.
TEST(Variant, ChangeTypeLeavesOutAloneOnFailureAndMayConvertInPlace) {
  Variant value(40000);
  EXPECT_EQ(value.ChangeType(VT_I2, value), DISP_E_OVERFLOW);
  EXPECT_EQ(value, Variant(40000));
  EXPECT_EQ(value.ChangeType(VT_BSTR, value), S_OK);
  EXPECT_EQ(value, Variant("40000"));

  // The To functions convert by the same rules as ChangeType but report a failure by throwing its
  // code. Unlike the direct reads, they accept other types: ToI4 on the text 2.5 rounds to 2.
  EXPECT_EQ(ThrownBy([] { return Variant(40000).ToI2(); }), DISP_E_OVERFLOW);
  EXPECT_EQ(ThrownBy([] { return Variant::Null().ToText(); }), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(Variant("2.5").ToI4(), 2);
  EXPECT_EQ(Variant(7).ToCy(), Currency::Int(7));
  EXPECT_EQ(Variant("false").ToBool(), false);
  EXPECT_EQ(Variant::Bool(true).ToR8(), -1.0);
}

// Against a number, text that reads as a number is compared by value, so "10" is above 9 although
// it sorts before "9" as text; text that is no number ranks above the number. EMPTY acts as 0
// beside a number and as "" beside text. A NULL on either side gives VARCMP_NULL instead of an
// order.
TEST(VarCompare, ComparesByValueAcrossTypes) {
  struct Row {
    const char* name;
    Variant a;
    Variant b;
    VarCmp expected;
  } rows[] = {
      {"I2 1 and I4 1", I2(1), Variant(1), VARCMP_EQ},
      {"I4 2 and R8 2.5", Variant(2), Variant(2.5), VARCMP_LT},
      {"CY 1.5 and R8 1.5", Cy("1.5"), Variant(1.5), VARCMP_EQ},
      {"CY 0.0001 and I4 0", Cy("0.0001"), Variant(0), VARCMP_GT},
      {"CY -0.0001 and EMPTY", Cy("-0.0001"), Variant(), VARCMP_LT},
      {"I8 max and I8 max - 1", Variant::Int64(std::numeric_limits<int64_t>::max()),
       Variant::Int64(std::numeric_limits<int64_t>::max() - 1), VARCMP_GT},
      {"BOOL TRUE and I4 -1", Variant::Bool(true), Variant(-1), VARCMP_EQ},
      {"EMPTY and I4 0", Variant(), Variant(0), VARCMP_EQ},
      {"EMPTY and EMPTY", Variant(), Variant(), VARCMP_EQ},
      {"text 10 and I4 9", Variant("10"), Variant(9), VARCMP_GT},
      {"I4 9 and text 10", Variant(9), Variant("10"), VARCMP_LT},
      {"text that is no number is greater", Variant("abc"), Variant(100), VARCMP_GT},
      {"number is less than such text", Variant(100), Variant("abc"), VARCMP_LT},
      {"texts a and b", Variant("a"), Variant("b"), VARCMP_LT},
      {"texts ab and a", Variant("ab"), Variant("a"), VARCMP_GT},
      {"texts are case sensitive", Variant("B"), Variant("a"), VARCMP_LT},
      {"EMPTY and the empty text", Variant(), Variant(""), VARCMP_EQ},
      // U+FF61 is one UTF-16 unit above the surrogates that begin U+1F600.
      {"UTF-16 order, not code point order", Variant("\U0001F600"), Variant("\uFF61"), VARCMP_LT},
      {"code point order below the surrogates", Variant("\U0001F600"), Variant("\u3042"),
       VARCMP_GT},
      {"NULL on the left", Variant::Null(), Variant(1), VARCMP_NULL},
      {"NULL on the right", Variant("a"), Variant::Null(), VARCMP_NULL},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(VarCompare(row.a, row.b), row.expected);
  }
  // Errors and arrays have no order, so the comparison throws instead of answering, even for two
  // arrays with equal contents.
  EXPECT_EQ(ThrownBy([] { return VarCompare(Variant::Error(E_FAIL), Variant(1)); }),
            DISP_E_TYPEMISMATCH);
  EXPECT_EQ(ThrownBy([] { return VarCompare(I4Array({1}), I4Array({1})); }), DISP_E_TYPEMISMATCH);
}

// Each of the 16 values is checked against every other and itself, 256 ordered pairs in all. The
// list includes near misses such as I2 1 and I4 1, which VarCompare treats as equal but identity
// does not.
TEST(SameValue, AnswersAsIdentityDoes) {
  const Variant values[] = {
      Variant(),          Variant::Null(),     I2(1),        I2(2),
      Variant(1),         Variant(-1),         Cy("1.5"),    Cy("-1.5"),
      Variant(1.5),       Variant("a"),        Variant(""),  Variant::Date(45000.5),
      Variant::Date(0.0), Variant::Bool(true), I4Array({1}), I4Array({2})};
  for (const Variant& a : values) {
    for (const Variant& b : values) {
      SCOPED_TRACE(a.Describe() + " and " + b.Describe());
      EXPECT_EQ(SameValue(a, b), a == b);
    }
  }
}

// The text is the type name followed by the value. Strings are quoted, which keeps the text "12"
// apart from the number 12, errors appear in hexadecimal, and EMPTY and NULL have no value part.
// Other tests use this text to label their rows, so a change here alters their failure output too.
TEST(Variant, DescribeNamesTypeAndValue) {
  struct Row {
    Variant value;
    const char* text;
  } rows[] = {
      {Variant(12), "VT_I4 12"},
      {I2(-3), "VT_I2 -3"},
      {Variant("ab"), "VT_BSTR \"ab\""},
      {Variant::Null(), "VT_NULL"},
      {Variant(), "VT_EMPTY"},
      {Variant::Bool(false), "VT_BOOL False"},
      {Cy("1.5"), "VT_CY 1.5"},
      {Variant::Date(45292.5), "VT_DATE 2024/01/01 12:00:00"},
      {Variant::Error(DISP_E_PARAMNOTFOUND), "VT_ERROR 0x80020004"},
      {I4Array({1, 2}), "VT_ARRAY|VT_I4 {1, 2}"},
      {Variant(ComPtr<IDispatch>()), "VT_DISPATCH (nothing)"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(row.value.Describe(), row.text);
  }
}

}  // namespace
}  // namespace com
