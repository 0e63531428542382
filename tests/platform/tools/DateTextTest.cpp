// The date texts the screens show: zero-filled and blank-filled widths, eras.
#include "platform/tools/DateText.h"

#include <gtest/gtest.h>

namespace {

// The 0 in %04Y and %02M fills with zeros, while %2M fills with blanks, so May gives "05" or " 5".
// Without a width, 20240105 gives "202415".
TEST(DateTextTest, WidthsFillWithZerosOrBlanks) {
  const struct {
    const char* pattern;
    int32_t date;
    const char* text;
  } cases[] = {
      {"%04Y/%02M/%02D", 20240515, "2024/05/15"},
      {"%4Y/%2M/%2D", 20240515, "2024/ 5/15"},
      {"%4Y/%2M/%2D", 20241105, "2024/11/ 5"},
      {"%N %2n/%2M/%2D", 20240515, "令和  6/ 5/15"},
      {"%N %2n/%2M/%2D", 20190430, "平成 31/ 4/30"},
      {"%Y%M%D", 20240105, "202415"},
      {"%4Y/%2M/%2D", 0, ""},
      {"%2", 20240515, "%2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pattern);
    // Date 0 gives an empty text, and a lone "%2" without a letter is kept as it stands.
    EXPECT_EQ(nuvtools::FormatDate(c.pattern, c.date), c.text);
  }
}

}  // namespace
