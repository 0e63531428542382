#include "platform/resource/MessageCatalogue.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/com/HResult.h"
#include "platform/com/Text.h"

namespace {

TEST(MessageCatalogue, ShippedCatalogueIsWellFormedAndHoldsTheCitedMessages) {
  const nvoresource::ParsedCatalogue parsed =
      nvoresource::ParseMessageCatalogue(nvoresource::ShippedCatalogueText());
  EXPECT_TRUE(parsed.errors.empty()) << parsed.errors.front();
  for (const int32_t number : {815, 5893, 5894}) {
    SCOPED_TRACE(number);
    EXPECT_FALSE(nvoresource::MessageText(number).empty());
    EXPECT_EQ(nvoresource::MessageText(number), parsed.messages.at(number));
  }
  EXPECT_NE(nvoresource::MessageText(5893), nvoresource::MessageText(5894))
      << "approval and withdrawal say different things";
}

TEST(MessageCatalogue, LengthThenFillGivesTheText) {
  int32_t length = -1;
  ASSERT_EQ(nvoresource::MessageTextLength(815, length), com::S_OK);
  const std::string whole = nvoresource::MessageText(815);
  EXPECT_EQ(length, static_cast<int32_t>(com::text::Utf16Length(whole)));

  std::string text;
  EXPECT_EQ(nvoresource::LoadMessageText(815, length + 1, text), com::S_OK);
  EXPECT_EQ(text, whole);
  EXPECT_EQ(nvoresource::LoadMessageText(815, 512, text), com::S_OK);
  EXPECT_EQ(text, whole);

  // A buffer too small takes what fits beside its terminator, and says so.
  EXPECT_EQ(nvoresource::LoadMessageText(815, 3, text), com::S_FALSE);
  EXPECT_EQ(text, com::text::Left(whole, 2));
  EXPECT_EQ(nvoresource::LoadMessageText(815, 1, text), com::S_FALSE);
  EXPECT_EQ(text, "");
  EXPECT_EQ(nvoresource::LoadMessageText(815, 0, text), com::E_INVALIDARG);
}

TEST(MessageCatalogue, UnknownNumberIsEmptyWithAClearCode) {
  int32_t length = 99;
  EXPECT_EQ(nvoresource::MessageTextLength(999999, length), nvoresource::kMessageNotFound);
  EXPECT_EQ(length, 0);
  std::string text = "stale";
  EXPECT_EQ(nvoresource::LoadMessageText(999999, 512, text), nvoresource::kMessageNotFound);
  EXPECT_EQ(text, "");
  EXPECT_EQ(nvoresource::MessageText(-1), "");
  EXPECT_TRUE(com::FAILED(nvoresource::kMessageNotFound));
}

TEST(MessageCatalogue, ParsesLinesEscapesAndReportsMalformedLines) {
  const std::string file =
      "# comment\r\n"
      "\n"
      "1\tplain\r\n"
      "2\ttwo\\nlines\\tand a tab, a \\\\ and a \\q\n"
      "3\t\n"
      "4\t%s stays as written\n"
      "x\tnot a number\n"
      "0\tzero is no number\n"
      "5 no tab\n"
      "1\tagain\n"
      "6\t\xFF\xFE\n"
      "7\tlast line without a line end";
  const nvoresource::ParsedCatalogue parsed = nvoresource::ParseMessageCatalogue(file);
  EXPECT_EQ(parsed.messages.at(1), "plain");
  EXPECT_EQ(parsed.messages.at(2), "two\nlines\tand a tab, a \\ and a \\q");
  EXPECT_EQ(parsed.messages.at(3), "");
  EXPECT_EQ(parsed.messages.at(4), "%s stays as written");
  EXPECT_EQ(parsed.messages.at(7), "last line without a line end");
  EXPECT_EQ(parsed.messages.size(), 5u);
  ASSERT_EQ(parsed.errors.size(), 5u);
  EXPECT_NE(parsed.errors[0].find("line 7"), std::string::npos) << parsed.errors[0];
  EXPECT_NE(parsed.errors[3].find("appears twice"), std::string::npos) << parsed.errors[3];
  EXPECT_NE(parsed.errors[4].find("UTF-8"), std::string::npos) << parsed.errors[4];
}

}  // namespace
