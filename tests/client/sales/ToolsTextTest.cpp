// The tools library's text services as the sales slip screen uses them, one function per
// purpose.
#include <gtest/gtest.h>

#include "client/sales/ToolsText.h"

namespace {

using j6360::ToolsText;

TEST(ToolsText, AmountsAreGroupedAndCodesFilledWithZeros) {
  // Only the integer part is grouped, sign and decimals are kept, and text that is no number comes
  // back as it was.
  const struct {
    const char *in, *out;
  } amounts[] = {{"1234567", "1,234,567"},
                 {"-1234567.5", "-1,234,567.5"},
                 {"999", "999"},
                 {"1000", "1,000"},
                 {"0", "0"},
                 {"12a", "12a"},
                 {"", ""}};
  for (const auto& c : amounts)
    EXPECT_EQ(ToolsText::AmountDisplayText(c.in), c.out) << c.in;
  EXPECT_EQ(ToolsText::ZeroFilledCode("12", 4), "0012");
  // A code longer than the width is not cut, and one with a letter is not filled.
  EXPECT_EQ(ToolsText::ZeroFilledCode("12345", 4), "12345");
  EXPECT_EQ(ToolsText::ZeroFilledCode("A1", 4), "A1");
}

TEST(ToolsText, DisplayWidthAndCp932BytesAreTwoMeasures) {
  // The mixed text counts 2 × 2 for the kanji, 1 for the space and 5 for "500ml": 10 in both
  // measures.
  const struct {
    const char* text;
    size_t width, bytes;
  } cases[] = {{"ABC", 3, 3}, {"商品", 4, 4}, {"ｱｲｳ", 3, 3}, {"緑茶 500ml", 10, 10}};
  for (const auto& c : cases) {
    EXPECT_EQ(ToolsText::DisplayWidth(c.text), c.width) << c.text;
    EXPECT_EQ(ToolsText::Cp932ByteLength(c.text), c.bytes) << c.text;
  }
  // A character CP932 cannot hold has a width but no byte length.
  EXPECT_EQ(ToolsText::DisplayWidth("𠮷"), 2u);
  EXPECT_ANY_THROW(ToolsText::Cp932ByteLength("𠮷"));
}

TEST(ToolsText, TextsAreFittedToCellsAndNumbersFormatted) {
  EXPECT_EQ(ToolsText::FitToCell("株式会社東京商店", 4), "株式会社");
  EXPECT_EQ(ToolsText::FitToCell("短い", 28), "短い");
  // The limit fits a count of UTF-16 units: the last character needs two, and 2 + 2 exceeds 3, so
  // it is dropped whole.
  EXPECT_EQ(ToolsText::FitToCell("ab𠮷", 3), "ab");
  EXPECT_EQ(ToolsText::FormatNumberText("1234567", 20), "1,234,567");
  // Zero in any spelling becomes blank here, whereas AmountDisplayText keeps "0".
  EXPECT_EQ(ToolsText::FormatNumberText("0", 20), "");
  EXPECT_EQ(ToolsText::FormatNumberText("-0.00", 20), "");
  // Grouping comes before the cut, so the comma takes one of the five places.
  EXPECT_EQ(ToolsText::FormatNumberText("1234567", 5), "1,234");
}

}  // namespace
