/*
 * Checks a zero-based array whose elements are Variants or 32-bit integers, as chosen at
 * construction. GetElement and PutElement report a bad index as a returned code, while at throws
 * it in a ComError. Copies own their elements.
 */
#include "platform/com/SafeArray.h"

#include <gtest/gtest.h>

#include <utility>

#include "platform/com/Variant.h"

namespace com {
namespace {

TEST(SafeArray, StartsWithEmptyOrZeroElementsFromIndexZero) {
  const SafeArray variants(VT_VARIANT, 3);
  EXPECT_EQ(variants.elementType(), VT_VARIANT);
  EXPECT_EQ(variants.size(), 3u);
  EXPECT_EQ(variants.lowerBound(), 0);
  EXPECT_EQ(variants.upperBound(), 2);
  EXPECT_EQ(variants.at(2), Variant());

  const SafeArray ints(VT_I4, 2);
  EXPECT_EQ(ints.at(1), Variant(0));

  // With an upper bound of -1, a loop from lowerBound to upperBound runs zero times.
  const SafeArray none(VT_I4, 0);
  EXPECT_EQ(none.upperBound(), -1);
}

TEST(SafeArray, RefusesOtherElementTypes) {
  // The cast gives the combined value the same type as the others, which the braced list needs.
  for (const VarType type : {VT_I2, VT_BSTR, VT_EMPTY, static_cast<VarType>(VT_ARRAY | VT_I4)}) {
    SCOPED_TRACE(type);
    try {
      SafeArray array(type, 1);
      ADD_FAILURE() << "made an array of " << type;
    } catch (const ComError& e) {
      EXPECT_EQ(e.hr(), DISP_E_BADVARTYPE);
    }
  }
}

TEST(SafeArray, IndexOutsideTheBoundsIsBadIndex) {
  SafeArray array(VT_VARIANT, 2);
  // Two elements make 0 and 1 valid, so -1 and 2 are the nearest misses.
  for (const int32_t index : {-1, 2, 1000}) {
    SCOPED_TRACE(index);
    Variant out(7);
    EXPECT_EQ(array.GetElement(index, out), DISP_E_BADINDEX);
    EXPECT_EQ(out, Variant(7));
    EXPECT_EQ(array.PutElement(index, Variant(1)), DISP_E_BADINDEX);
  }
  try {
    array.at(2);
    ADD_FAILURE() << "read past the end";
  } catch (const ComError& e) {
    EXPECT_EQ(e.hr(), DISP_E_BADINDEX);
  }
}

TEST(SafeArray, VariantElementsKeepTheirType) {
  SafeArray array(VT_VARIANT, 3);
  array.set(0, Variant(int16_t{5}));
  array.set(1, Variant::Null());
  array.set(2, Variant("x"));
  EXPECT_EQ(array.at(0).vt(), VT_I2);
  EXPECT_EQ(array.at(1), Variant::Null());
  EXPECT_EQ(array.at(2), Variant("x"));
}

// The array keeps the converted number and not the variant it was given. EMPTY converts to 0 but
// NULL is refused, and 3e9 is above the limit of 2147483647.
TEST(SafeArray, I4ElementsConvertWhatTheyAreGiven) {
  struct Row {
    const char* name;
    Variant value;
    HRESULT hr;
    int32_t stored;
  } rows[] = {
      {"I2", Variant(int16_t{-5}), S_OK, -5},
      {"text", Variant("12"), S_OK, 12},
      {"R8 rounds to even", Variant(2.5), S_OK, 2},
      {"EMPTY", Variant(), S_OK, 0},
      {"text that is no number", Variant("abc"), DISP_E_TYPEMISMATCH, 0},
      {"NULL", Variant::Null(), DISP_E_TYPEMISMATCH, 0},
      {"too large", Variant(3e9), DISP_E_OVERFLOW, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SafeArray array(VT_I4, 1);
    // No row converts to 99, so a refused PutElement that still wrote would show.
    array.set(0, 99);
    EXPECT_EQ(array.PutElement(0, row.value), row.hr);
    EXPECT_EQ(array.at(0), Variant(row.hr == S_OK ? row.stored : 99));
  }
}

TEST(SafeArray, CopiesAreIndependent) {
  SafeArray original(VT_I4, 2);
  original.set(0, 1);
  SafeArray copy = original;
  copy.set(0, 2);
  EXPECT_EQ(original.at(0), Variant(1));
  EXPECT_EQ(copy.at(0), Variant(2));

  SafeArray assigned(VT_VARIANT, 5);
  // Assignment replaces element type and size as well: five Variants become two integers.
  assigned = original;
  EXPECT_EQ(assigned, original);
  assigned.set(1, 3);
  EXPECT_NE(assigned, original);
  // Equal sizes are not enough; the element type counts too.
  EXPECT_NE(SafeArray(VT_I4, 1), SafeArray(VT_VARIANT, 1));
}

// The source must report size 0 and not its old 3, so that index 0 is refused.
TEST(SafeArray, AMovedFromArrayReadsAsEmpty) {
  SafeArray from(VT_I4, 3);
  const SafeArray to = std::move(from);
  EXPECT_EQ(to.size(), 3u);
  EXPECT_EQ(from.size(), 0u);  // NOLINT(bugprone-use-after-move): the state it is left in
  Variant out;
  EXPECT_EQ(from.GetElement(0, out), DISP_E_BADINDEX);
}

}  // namespace
}  // namespace com
