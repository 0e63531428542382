/*
 * Tests message lookup by number, both against the catalogue the program ships and against a small
 * text written in the test. The shipped text is parsed afresh into a map of messages and a list of
 * errors, and the lookups by number are held against that result. Lists of numbers per screen
 * drive one test, which asks that each number has a text. Length and fill calls are checked as a
 * pair, including short buffers and unknown numbers. The parser's rules are pinned with the test's
 * own string, so rewording a shipped message cannot disturb them.
 */
#include "platform/resource/MessageCatalogue.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "platform/com/HResult.h"
#include "platform/com/Text.h"

namespace {

// The message numbers the sales slip screen and its dialogs show.
constexpr int32_t kSalesSlip[] = {
    64,   353,  356,  383,  386,  427,  446,  469,  475,  483,  591,  592,  737,  879,  881,  1514,
    1749, 1755, 1756, 1772, 1774, 1775, 1788, 1789, 1790, 1791, 1792, 1793, 1794, 1795, 1796, 1797,
    1798, 1799, 1800, 1801, 1802, 1803, 1804, 1805, 1806, 1807, 1808, 1809, 1810, 1811, 1812, 1813,
    1814, 1815, 1816, 1817, 1818, 1819, 1820, 1822, 1823, 1824, 1825, 1827, 1831, 1834, 1842, 1846,
    1859, 1882, 1901, 1960, 1961, 1962, 1963, 1964, 1965, 1966, 1967, 1968, 1969, 1970, 1971, 1976,
    1977, 1978, 1979, 1980, 1981, 1982, 1983, 1984, 1985, 1986, 1987, 1988, 1989, 1990, 1991, 1992,
    1993, 1994, 1995, 1996, 1997, 1998, 1999, 2000, 2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008,
    2009, 2010, 2011, 2012, 2013, 2014, 2015, 2016, 2017, 2018, 2019, 2020, 2021, 2107, 2183, 2184,
    2185, 2186, 2187, 2188, 2189, 2215, 2222, 2294, 2295, 2296, 2297, 2298, 2299, 2300, 2301, 2302,
    2303, 2304, 2305, 2306, 2307, 2308, 2309, 2310, 2311, 2312, 2313, 2314, 2315, 2316, 2317, 2318,
    2319, 2320, 2321, 2322, 2323, 2410, 2411, 2412, 2413, 2414, 2415, 2416, 2417, 2418, 2419, 2420,
    2421, 2422, 2423, 2424, 2425, 2426, 2427, 2428, 2429, 2430, 2431, 2432, 2433, 2434, 2435, 2436,
    2437, 2438, 2439, 2440, 2441, 2442, 2443, 2444, 2445, 2446, 2447, 2448, 2920, 2922, 2938, 2949,
    3024, 4041, 4042, 4987, 5034, 5138, 5177, 5367, 5415, 5416, 5419, 5634, 5635, 5645, 5666, 5667,
    5668, 5669, 5670, 5671, 5672, 5799, 6254, 6255, 6307, 6308, 6309, 6310, 6311, 6312, 6313, 6314,
    6319, 6320, 6321, 6322, 6336, 6384, 6524, 6531, 6532, 6533, 6534, 6539, 6552, 6664, 6757};

// The message numbers the order-received and purchase-order screen and its dialogs show.
constexpr int32_t kOrderSlip[] = {
    64,   353,  356,  383,  386,  427,  446,  469,  475,  483,  737,  881,  1514, 1749, 1755,
    1756, 1757, 1759, 1772, 1773, 1774, 1775, 1788, 1791, 1792, 1793, 1794, 1795, 1797, 1798,
    1799, 1800, 1801, 1802, 1803, 1804, 1805, 1807, 1808, 1809, 1810, 1813, 1814, 1815, 1816,
    1817, 1818, 1819, 1820, 1822, 1832, 1836, 1859, 1882, 1888, 1903, 1962, 1963, 1964, 1965,
    1966, 1967, 1968, 1969, 1970, 1971, 2000, 2004, 2005, 2006, 2007, 2008, 2010, 2011, 2012,
    2013, 2014, 2016, 2017, 2024, 2025, 2028, 2029, 2030, 2031, 2107, 2183, 2184, 2185, 2186,
    2187, 2188, 2189, 2190, 2191, 2192, 2215, 2216, 2251, 2252, 2253, 2254, 2255, 2256, 2258,
    2259, 2260, 2261, 2262, 2263, 2395, 2396, 2397, 2398, 2399, 2400, 2402, 2412, 2413, 2416,
    2417, 2418, 2419, 2420, 2424, 2425, 2426, 2427, 2428, 2431, 2432, 2433, 2434, 2435, 2436,
    2437, 2438, 2439, 2440, 2441, 2442, 2443, 2444, 2447, 2448, 2453, 2941, 2942, 2943, 2944,
    2945, 2946, 2947, 2948, 3438, 3439, 4040, 4042, 5034, 5138, 5177, 5367, 5406, 5415, 5416,
    5419, 5634, 5645, 5666, 5667, 5668, 5669, 5670, 5671, 5672, 5799, 6232, 6336, 6757};

// The message numbers the shipment slip screen and its dialogs show.
constexpr int32_t kShipmentSlip[] = {
    353,  356,  383,  386,  427,  446,  469,  475,  483,  591,  592,  737,  879,  881,  1514,
    1749, 1755, 1756, 1772, 1774, 1775, 1788, 1789, 1791, 1793, 1794, 1795, 1797, 1798, 1799,
    1800, 1801, 1802, 1803, 1804, 1805, 1806, 1807, 1808, 1809, 1810, 1811, 1812, 1813, 1814,
    1815, 1816, 1817, 1818, 1819, 1820, 1822, 1824, 1831, 1859, 1882, 1962, 1963, 1964, 1965,
    1966, 1967, 1968, 1969, 1970, 1971, 1980, 1983, 1984, 1985, 1986, 1987, 1988, 1989, 1990,
    1991, 1992, 1993, 2006, 2007, 2008, 2010, 2011, 2012, 2013, 2014, 2015, 2016, 2017, 2018,
    2019, 2020, 2021, 2183, 2184, 2185, 2186, 2187, 2188, 2189, 2215, 2294, 2295, 2296, 2297,
    2298, 2299, 2300, 2301, 2302, 2303, 2309, 2310, 2311, 2312, 2313, 2314, 2315, 2316, 2317,
    2318, 2319, 2320, 2321, 2322, 2412, 2413, 2416, 2417, 2418, 2419, 2420, 2421, 2422, 2423,
    2424, 2425, 2426, 2427, 2428, 2429, 2431, 2432, 2433, 2434, 2435, 2436, 2437, 2438, 2439,
    2440, 2441, 2442, 2443, 2444, 2445, 2446, 2447, 2448, 2459, 2920, 2922, 2949, 4042, 5034,
    5138, 5177, 5367, 5406, 5415, 5416, 5419, 5634, 5666, 5667, 5668, 5669, 5670, 5671, 5672,
    5799, 6292, 6293, 6315, 6336, 6338, 6388, 6389, 6514, 6518, 6519, 6535, 6714, 6757};

// The message numbers the checklists and the detail list show.
constexpr int32_t kChecklists[] = {383,  446,  897,  1795, 1822, 1823, 1846, 2618, 2619, 2654, 2655,
                                   4987, 5177, 5889, 5890, 5891, 5892, 5924, 5925, 5926, 5927, 5928,
                                   5929, 5930, 5931, 5932, 5933, 5934, 5935, 5936, 5939, 5940, 5941,
                                   5942, 5943, 5944, 6034, 6035, 6309, 6510, 6515};

// The message numbers the general data import and export show.
constexpr int32_t kImport[] = {6,    386,  483,  651,  1623, 1626, 1627, 1628,
                               1633, 1689, 1690, 2214, 2650, 2651, 2653, 2751,
                               2985, 3826, 4043, 5177, 5588, 5589, 5590};

TEST(MessageCatalogue, ShippedCatalogueIsWellFormedAndHoldsTheCitedMessages) {
  const nvoresource::ParsedCatalogue parsed =
      nvoresource::ParseMessageCatalogue(nvoresource::ShippedCatalogueText());
  // The streamed expression runs only when the check fails, so front() is never called on an empty
  // error list.
  EXPECT_TRUE(parsed.errors.empty()) << parsed.errors.front();
  for (const int32_t number : {815, 5893, 5894}) {
    SCOPED_TRACE(number);
    EXPECT_FALSE(nvoresource::MessageText(number).empty());
    // Ties the lookup to the parsed map. The check before it is still needed, since two empty
    // texts would also be equal.
    EXPECT_EQ(nvoresource::MessageText(number), parsed.messages.at(number));
  }
  // The loop above would pass if both numbers carried the same text, as each is compared only with
  // its own entry.
  EXPECT_NE(nvoresource::MessageText(5893), nvoresource::MessageText(5894))
      << "approval and withdrawal say different things";
}

// Covers just the numbers in the lists above: one that a screen newly shows has to be added there
// to be checked. An entry with an empty text parses without error, so a clean parse alone does not
// prove this.
TEST(MessageCatalogue, EveryNumberAScreenShowsHasAText) {
  const struct {
    const char* screen;
    // A span lets lists of different lengths share one table without copying them.
    std::span<const int32_t> numbers;
  } screens[] = {{"sales slip", kSalesSlip},
                 {"order slip", kOrderSlip},
                 {"shipment slip", kShipmentSlip},
                 {"checklists", kChecklists},
                 {"import and export", kImport}};
  for (const auto& screen : screens) {
    for (const int32_t number : screen.numbers) {
      // EXPECT rather than ASSERT, so a single run names every missing text. The screen is printed
      // because lists overlap: 5177 stands in all five.
      EXPECT_FALSE(nvoresource::MessageText(number).empty())
          << screen.screen << " shows message " << number << ", which has no text";
    }
  }
}

// The screens fill printf fields of a text they format; a '%' in any other text would be read as
// one, so only the message that takes the date has a field.
TEST(MessageCatalogue, OnlyTheDateMessageCarriesAField) {
  const nvoresource::ParsedCatalogue parsed =
      nvoresource::ParseMessageCatalogue(nvoresource::ShippedCatalogueText());
  for (const auto& [number, text] : parsed.messages) {
    SCOPED_TRACE(number);
    // Works both ways: 737 must contain a '%', and every other message in the catalogue, listed
    // above or not, must contain none.
    EXPECT_EQ(text.find('%') != std::string::npos, number == 737) << text;
  }
  // The loop proves only that 737 has some '%'; this requires a string field.
  EXPECT_NE(nvoresource::MessageText(737).find("%s"), std::string::npos);
}

TEST(MessageCatalogue, LengthThenFillGivesTheText) {
  // Starts at a value no length can have, so a call that left it untouched would be noticed.
  int32_t length = -1;
  ASSERT_EQ(nvoresource::MessageTextLength(815, length), com::S_OK);
  const std::string whole = nvoresource::MessageText(815);
  // The length is in UTF-16 units, not in the bytes of the UTF-8 string, and leaves out the
  // terminator.
  EXPECT_EQ(length, static_cast<int32_t>(com::text::Utf16Length(whole)));

  std::string text;
  // The size passed in counts the terminator, so length + 1 is the smallest that takes the whole
  // text.
  EXPECT_EQ(nvoresource::LoadMessageText(815, length + 1, text), com::S_OK);
  EXPECT_EQ(text, whole);
  EXPECT_EQ(nvoresource::LoadMessageText(815, 512, text), com::S_OK);
  EXPECT_EQ(text, whole);

  // A buffer too small takes what fits beside its terminator, and says so.
  EXPECT_EQ(nvoresource::LoadMessageText(815, 3, text), com::S_FALSE);
  // Size 3 leaves two units for text and one for the terminator.
  EXPECT_EQ(text, com::text::Left(whole, 2));
  // Size 1 holds the terminator alone: the text is cut to nothing, yet the code is still S_FALSE.
  // Size 0 has no room even for that and is refused as an invalid argument.
  EXPECT_EQ(nvoresource::LoadMessageText(815, 1, text), com::S_FALSE);
  EXPECT_EQ(text, "");
  EXPECT_EQ(nvoresource::LoadMessageText(815, 0, text), com::E_INVALIDARG);
}

TEST(MessageCatalogue, UnknownNumberIsEmptyWithAClearCode) {
  // Not zero beforehand, so the zero expected below must have been written by the call.
  int32_t length = 99;
  EXPECT_EQ(nvoresource::MessageTextLength(999999, length), nvoresource::kMessageNotFound);
  EXPECT_EQ(length, 0);
  // Old content must be cleared on failure, or a caller ignoring the code would show the previous
  // message.
  std::string text = "stale";
  EXPECT_EQ(nvoresource::LoadMessageText(999999, 512, text), nvoresource::kMessageNotFound);
  EXPECT_EQ(text, "");
  EXPECT_EQ(nvoresource::MessageText(-1), "");
  // Must count as a failure, unlike the S_FALSE of a shortened text, which passes a FAILED check.
  EXPECT_TRUE(com::FAILED(nvoresource::kMessageNotFound));
}

TEST(MessageCatalogue, ParsesLinesEscapesAndReportsMalformedLines) {
  // Mixes CRLF and LF line ends. The doubled backslashes reach the parser as single ones, so it
  // sees the escapes \n, \t and \\, and the unknown \q.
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
  // The later line for number 1 is reported and does not replace this text. The carriage return is
  // not part of it either.
  EXPECT_EQ(parsed.messages.at(1), "plain");
  // Known escapes are turned into their characters; an unknown one keeps its backslash.
  EXPECT_EQ(parsed.messages.at(2), "two\nlines\tand a tab, a \\ and a \\q");
  // A number and tab with nothing after them make a valid, empty message.
  EXPECT_EQ(parsed.messages.at(3), "");
  EXPECT_EQ(parsed.messages.at(4), "%s stays as written");
  EXPECT_EQ(parsed.messages.at(7), "last line without a line end");
  // Numbers 1, 2, 3, 4 and 7. Malformed lines add nothing and do not stop the parse.
  EXPECT_EQ(parsed.messages.size(), 5u);
  // ASSERT, because the checks below index into the list. The five are the lines starting with x,
  // 0, 5, the second 1, and 6, in that order.
  ASSERT_EQ(parsed.errors.size(), 5u);
  // Comment and blank lines count too: the x line is the fifth with content but the seventh in the
  // text.
  EXPECT_NE(parsed.errors[0].find("line 7"), std::string::npos) << parsed.errors[0];
  EXPECT_NE(parsed.errors[3].find("appears twice"), std::string::npos) << parsed.errors[3];
  EXPECT_NE(parsed.errors[4].find("UTF-8"), std::string::npos) << parsed.errors[4];
}

}  // namespace
