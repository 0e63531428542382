/*
 * Checks the result codes and the ComError that carries them. The top bit alone marks failure, so
 * S_FALSE counts as success and ThrowIfFailed lets it pass. ComError shows the text it was given,
 * or else the description of its code.
 */
#include "platform/com/HResult.h"

#include <gtest/gtest.h>

namespace com {
namespace {

TEST(HResult, TopBitMarksFailure) {
  EXPECT_TRUE(SUCCEEDED(S_OK));
  EXPECT_TRUE(SUCCEEDED(S_FALSE));
  EXPECT_TRUE(FAILED(E_FAIL));
  EXPECT_TRUE(FAILED(DISP_E_OVERFLOW));
  EXPECT_EQ(static_cast<uint32_t>(DISP_E_OVERFLOW), 0x8002000Au);
}

// The numbered texts count from 0x80040200: 0x80041234 - 0x80040200 = 0x1034, which is 4148. The
// rows mark the ends of that range, 0x80040201 and 0x8004FFFF; the codes just outside it are
// printed in hex.
TEST(HResult, DescribesKnownCodesAndNamesOthers) {
  struct Row {
    uint32_t code;
    const char* text;
  };
  const Row rows[] = {
      {0x8002000A, "Out of present range."},
      {0x80020005, "Type mismatch."},
      {0x80040154, "Class not registered."},
      {0x800401F9, "The module of the class could not be loaded."},
      // The servers' own codes: no system text, whatever the system calls the same value.
      {0x80040201, "IDispatch error #1"},
      {0x80041234, "IDispatch error #4148"},
      {0x8004FFFF, "IDispatch error #65023"},
      {0x80040200, "Unknown error 0x80040200"},
      {0x80050000, "Unknown error 0x80050000"},
      {7, "Unknown error 0x7"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(ComError::DescribeHResult(MakeHResult(row.code)), row.text);
  }
}

TEST(HResult, ThrowIfFailedThrowsOnlyFailures) {
  EXPECT_NO_THROW(ThrowIfFailed(S_OK));
  EXPECT_NO_THROW(ThrowIfFailed(S_FALSE));
  try {
    ThrowIfFailed(DISP_E_DIVBYZERO);
    ADD_FAILURE() << "no ComError";
  } catch (const ComError& e) {
    EXPECT_EQ(e.hr(), DISP_E_DIVBYZERO);
    EXPECT_STREQ(e.what(), "Division by zero.");
  }
  const ComError withText(E_FAIL, "the slip is locked");
  EXPECT_STREQ(withText.what(), "the slip is locked");
  EXPECT_TRUE(withText.HasDescription());
  // what() has a text here too, so only HasDescription tells whether the thrower supplied one.
  const ComError bare(MakeHResult(0x80040207));
  EXPECT_STREQ(bare.what(), "IDispatch error #7");  // the code's system text
  EXPECT_FALSE(bare.HasDescription());
}

}  // namespace
}  // namespace com
