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

TEST(HResult, DescribesKnownCodesAndNamesOthers) {
  EXPECT_EQ(ComError::DescribeHResult(DISP_E_OVERFLOW), "Out of present range.");
  EXPECT_EQ(ComError::DescribeHResult(DISP_E_TYPEMISMATCH), "Type mismatch.");
  EXPECT_EQ(ComError::DescribeHResult(REGDB_E_CLASSNOTREG), "Class not registered.");
  EXPECT_EQ(ComError::DescribeHResult(MakeHResult(0x80041234)), "HRESULT 0x80041234");
  EXPECT_EQ(ComError::DescribeHResult(7), "HRESULT 0x00000007");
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
}

}  // namespace
}  // namespace com
