// The runs of columns the slip screens' texts share, written from a table over a record's
// column binding: each field in its place, the costs empty without the gross-profit right.
#include "client/slipkit/SlipTextTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "slipforms/j9460.h"

namespace {

using com::Currency;
using Runs = slipkit::LineTextRuns<j9460::ShipmentSlipLineColumns>;

// Both tests let WriteFields append a record's columns to a string through a SlipTextWriter, a tab
// after each field. The first compares the whole text with and without the right; the second
// writes four runs one after another into one string and counts the tabs.
TEST(SlipTextTable, TheAmountsRunHidesTheCostsWithoutTheRight) {
  j9460::ShipmentSlipLine line;
  line.NSykdTanka = Currency::Text("120.5");
  line.NSykdGentan = Currency::Int(80);
  line.NSykdKingaku = Currency::Int(1205);
  line.NSykdGenka = Currency::Int(800);
  // The tab inside this text comes out as a space, since a tab in a field would shift the columns
  // behind it.
  line.NSykdBiko.AssignUtf8("急\t便");
  line.NSykdArari = Currency::Int(405);
  line.NSykdMark = 1;
  for (const bool right : {true, false}) {
    std::u16string text;
    slipkit::SlipTextWriter w(text);
    slipkit::WriteFields<j9460::ShipmentSlipLine>(w, line, Runs::kAmounts, right);
    // Without the right these three fields turn empty but keep their tabs, so the later columns
    // stay in place.
    const std::u16string costs = right ? u"80" : u"", cost = right ? u"800" : u"",
                         profit = right ? u"405" : u"";
    EXPECT_EQ(text, u"120.5\t" + costs + u"\t1205\t" + cost + u"\t急 便\t0\t0\t1\t0\t0\t" + profit +
                        u"\t0\t0\t0\t");
  }
}

TEST(SlipTextTable, EveryRunWritesOneFieldARow) {
  const j9460::ShipmentSlipLine line;
  std::u16string text;
  slipkit::SlipTextWriter w(text);
  slipkit::WriteFields<j9460::ShipmentSlipLine>(w, line, Runs::kProduct);
  slipkit::WriteFields<j9460::ShipmentSlipLine>(w, line, Runs::kNames);
  slipkit::WriteFields<j9460::ShipmentSlipLine>(w, line, Runs::kItems);
  slipkit::WriteFields<j9460::ShipmentSlipLine>(w, line, Runs::kReducedTax);
  // Counting tabs counts fields because a tab also follows the last field of a run.
  EXPECT_EQ(static_cast<size_t>(std::count(text.begin(), text.end(), u'\t')),
            std::size(Runs::kProduct) + std::size(Runs::kNames) + std::size(Runs::kItems) +
                std::size(Runs::kReducedTax));
}

}  // namespace
