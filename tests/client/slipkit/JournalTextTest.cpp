// The journal text's walks of the values a screen keeps beside its slip: named values in turn,
// and per-line values of which only the lines that hold any are written and read back in place.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include "client/slipkit/JournalText.h"

namespace {

struct LineCodes {
  int16_t taxKind = 0;
  int16_t reduced = 0;
};

struct Item {
  bool approve = false;
  int32_t lockId = 0;
  std::array<LineCodes, 5> codes{};
};

template <class I>
void Walk(slipkit::JournalText& text, I& item) {
  text.VisitEach("approve", item.approve, "lockId", item.lockId);
  text.VisitRows("codes", item.codes,
                 [](auto visit, auto& c) { visit("taxKind", c.taxKind, "reduced", c.reduced); });
}

TEST(JournalTextTest, OnlyLinesHoldingValuesAreWrittenAndTheyReadBackInPlace) {
  Item item;
  item.approve = true;
  item.lockId = 4711;
  item.codes[1] = {3, 0};
  item.codes[4] = {0, 1};
  slipkit::JournalText out;
  Walk(out, std::as_const(item));
  EXPECT_EQ(out.text(),
            "approve\t1\nlockId\t4711\ncodes.1.taxKind\t3\ncodes.1.reduced\t0\n"
            "codes.4.taxKind\t0\ncodes.4.reduced\t1\n");

  slipkit::JournalText in(out.text());
  Item read;
  read.codes[2] = {9, 9};  // a line the text does not name keeps what it had
  Walk(in, read);
  EXPECT_TRUE(read.approve);
  EXPECT_EQ(read.lockId, 4711);
  EXPECT_EQ(read.codes[1].taxKind, 3);
  EXPECT_EQ(read.codes[4].reduced, 1);
  EXPECT_EQ(read.codes[2].taxKind, 9);
  EXPECT_EQ(read.codes[0].taxKind, 0);
}

TEST(JournalTextTest, AValueNotOfItsTypeIsRefused) {
  slipkit::JournalText in("approve\t1\nlockId\tx\n");
  Item read;
  EXPECT_THROW(Walk(in, read), std::runtime_error);
}

}  // namespace
