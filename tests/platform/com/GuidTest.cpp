/*
 * Checks GUIDs as text and as values. MakeGuid turns a literal into a constant at compile time,
 * where the static_asserts check its fields, while GUID::Parse reads text at run time and answers
 * nullopt for malformed input. Printing, order and hashing are then tested against the same
 * sample.
 */
#include "platform/com/Guid.h"

#include <gtest/gtest.h>

#include <sstream>
#include <unordered_set>

namespace com {
namespace {

constexpr GUID kSample = MakeGuid("{29A4F358-A02A-4DDA-AE02-CFF65753394E}");
// The first three groups are read as numbers; the last two fill data4 byte by byte in text order,
// so AE02 starts it with 0xAE and the closing 4E is data4[7].
static_assert(kSample.data1 == 0x29A4F358 && kSample.data2 == 0xA02A && kSample.data3 == 0x4DDA);
static_assert(kSample.data4[0] == 0xAE && kSample.data4[7] == 0x4E);

// Parse takes both cases and ToString writes upper case. The row starting 00000001 shows that
// leading zeros are kept and, by its differing bytes, that none change places.
TEST(Guid, ToStringGivesTheUpperCaseRegistryForm) {
  struct Row {
    const char* text;
    const char* canonical;
  } rows[] = {
      {"{29A4F358-A02A-4DDA-AE02-CFF65753394E}", "{29A4F358-A02A-4DDA-AE02-CFF65753394E}"},
      {"{29a4f358-a02a-4dda-ae02-cff65753394e}", "{29A4F358-A02A-4DDA-AE02-CFF65753394E}"},
      {"{00000000-0000-0000-0000-000000000000}", "{00000000-0000-0000-0000-000000000000}"},
      {"{FFFFFFFF-FFFF-FFFF-FFFF-FFFFFFFFFFFF}", "{FFFFFFFF-FFFF-FFFF-FFFF-FFFFFFFFFFFF}"},
      {"{00000001-0002-0003-0405-060708090A0B}", "{00000001-0002-0003-0405-060708090A0B}"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    const auto parsed = GUID::Parse(row.text);
    // ASSERT, because the lines below dereference parsed.
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->ToString(), row.canonical);
    EXPECT_EQ(GUID::Parse(parsed->ToString()), parsed);
  }
  EXPECT_EQ(GUID::Parse("{29A4F358-A02A-4DDA-AE02-CFF65753394E}"), kSample);
  EXPECT_TRUE(GUID{}.IsNull());
  EXPECT_FALSE(kSample.IsNull());

  std::ostringstream printed;
  printed << kSample;
  EXPECT_EQ(printed.str(), "{29A4F358-A02A-4DDA-AE02-CFF65753394E}");
}

// Several rows keep the proper 38 characters, so a length check alone would let them through. The
// sign row matters because common number parsers accept a leading plus.
TEST(Guid, ParseRejectsMalformedText) {
  const char* rows[] = {
      "",
      "29A4F358-A02A-4DDA-AE02-CFF65753394E",     // no braces
      "{29A4F358-A02A-4DDA-AE02-CFF65753394E",    // no closing brace
      "{29A4F358-A02A-4DDA-AE02-CFF65753394E}x",  // trailing text
      " {29A4F358-A02A-4DDA-AE02-CFF65753394E}",  // leading blank
      "(29A4F358-A02A-4DDA-AE02-CFF65753394E)",   // other brackets
      "{29A4F358-A02A-4DDA-AE02-CFF65753394G}",   // not a hex digit
      "{29A4F358-A02A-4DDA-AE02-CFF6575339 4E}",  // blank inside
      "{+9A4F358-A02A-4DDA-AE02-CFF65753394E}",   // sign where a digit belongs
      "{29A4F358A02A-4DDA-AE02-CFF65753394E0}",   // dash missing
      "{29A4F35-8A02A-4DDA-AE02-CFF65753394E}",   // dash misplaced
      "{29A4F358-A02A-4DDA-AE02-CFF65753394}",    // digit missing
      "{29A4F358-A02A-4DDA-AE02-CFF65753394EE}",  // digit too many
      "{29A4F358-A02A-4DDA-AE02CFF65753394E}",    // last group joined
      "{29A4F358_A02A_4DDA_AE02_CFF65753394E}",   // other separators
  };
  for (const char* text : rows) {
    SCOPED_TRACE(text);
    EXPECT_EQ(GUID::Parse(text), std::nullopt);
  }
}

// The two differ only in the last byte, 4E against 4F, so a comparison that stops early would take
// them for equal. The repeated kSample adds nothing to the set.
TEST(Guid, OrdersAndHashesByValue) {
  const GUID other = MakeGuid("{29A4F358-A02A-4DDA-AE02-CFF65753394F}");
  EXPECT_LT(kSample, other);
  const std::unordered_set<GUID> set = {kSample, other, kSample};
  EXPECT_EQ(set.size(), 2u);
}

}  // namespace
}  // namespace com
