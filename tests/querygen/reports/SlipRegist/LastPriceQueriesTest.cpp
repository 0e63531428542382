// The price history of a product for a party, current and archived slips together.
#include <string>

#include "tests/querygen/builder/GoldenText.h"
#include "tests/querygen/reports/SlipRegist/SlipRegistFixture.h"

namespace qreports_test {
namespace {

using qgen_test::Fill;

using LastPriceQueries = SlipRegistTest;

// Each half takes kind, product, kind, class limit and party, in that order, which makes ten
// values. The tabs after AND and ON belong to the expected text, as the comparison is exact. The
// closing ORDER BY sorts the whole union, newest date first and the higher line id first within a
// day.
constexpr char kFirst[] =
    "( SELECT NDfhYmd1, NDfID FROM NDfh INNER JOIN ( SELECT NDfID, NDfNHedID FROM NDf WHERE ( "
    "NDfDkbn = %d ) AND\t( NDfNSmsmOldID = %ld ) AND\t( NDfConditionClass = 1 ) ) NDF_0 ON \t( "
    "NDfhID = NDfNHedID ) WHERE ( NDfhDkbn = %d ) AND\t( NDfhDenku < %d ) AND\t( NDfhLink1OldID "
    "= %ld ) ) UNION ALL ( SELECT NDfhYmd1, NDfID FROM OldNDfh INNER JOIN ( SELECT NDfID, "
    "NDfNHedID FROM OldNDf WHERE ( NDfDkbn = %d ) AND\t( NDfNSmsmOldID = %ld ) AND\t( "
    "NDfConditionClass = 1 ) ) NDF_0 ON \t( NDfhID = NDfNHedID ) WHERE ( NDfhDkbn = %d ) AND\t( "
    "NDfhDenku < %d ) AND\t( NDfhLink1OldID = %ld ) ) ORDER BY NDfhYmd1 DESC, NDfID DESC ";

// Thirteen gaps: the row limit, then six for each half, where a line filter joins the five values
// of the first variant. The limit sits on the outermost SELECT, so it cuts the merged and sorted
// list and not each half. TOP 100 PERCENT is there because SQL Server accepts ORDER BY in a
// subquery only together with TOP; the order of the result comes from the last ORDER BY. The
// filter has two spaces before it in the first half and one in the second.
constexpr char kSecond[] =
    "SELECT %s NDfhYmd1, NDfID, NDfMkbn, NDfTanka, NDfGentan, NDfKingaku, NDfGenka, NDfTax, "
    "NDfKomi, NDfHyo, NDfMei FROM ( SELECT NDfhYmd1, NDfID, NDfMkbn, NDfTanka, NDfGentan, "
    "NDfKingaku, NDfGenka, NDfTax, NDfKomi, NDfHyo, NDfMei FROM ( SELECT NDfh.NDfhYmd1, "
    "NDF_0.NDfID, NDF_0.NDfMkbn, NDF_0.NDfTanka, NDF_0.NDfGentan, NDF_0.NDfKingaku, "
    "NDF_0.NDfGenka, NDF_0.NDfTax, NDF_0.NDfKomi, NDF_0.NDfHyo, NDF_0.NDfMei FROM NDfh INNER JOIN "
    "( SELECT NDfID, NDfNHedID, NDfMkbn, NDfTanka, NDfGentan, NDfKingaku, NDfGenka, NDfTax, "
    "NDfKomi, NDfHyo, NDfMei FROM NDf WHERE ( NDfDkbn = %d ) AND\t( NDfNSmsmOldID = %ld ) AND\t( "
    "NDfConditionClass = 1 )  %s ) AS NDF_0 ON ( NDfhID = NDfNHedID ) WHERE ( NDfhDkbn = %d ) "
    "AND\t( NDfhDenku < %d ) AND\t( NDfhLink1OldID = %ld ) )AS Tmp UNION ALL ( SELECT TOP 100 "
    "PERCENT OldNDfh.NDfhYmd1, NDF_1.NDfID, NDF_1.NDfMkbn, NDF_1.NDfTanka, NDF_1.NDfGentan, "
    "NDF_1.NDfKingaku, NDF_1.NDfGenka, NDF_1.NDfTax, NDF_1.NDfKomi, NDF_1.NDfHyo, NDF_1.NDfMei "
    "FROM OldNDfh INNER JOIN ( SELECT NDfID, NDfNHedID, NDfMkbn, NDfTanka, NDfGentan, "
    "NDfKingaku, NDfGenka, NDfTax, NDfKomi, NDfHyo, NDfMei FROM OldNDf WHERE ( NDfDkbn = %d ) "
    "AND\t( NDfNSmsmOldID = %ld ) AND\t( NDfConditionClass = 1 ) %s )AS NDF_1 ON ( NDfhID = "
    "NDfNHedID ) WHERE ( NDfhDkbn = %d ) AND\t( NDfhDenku < %d ) AND\t( NDfhLink1OldID = %ld ) "
    "ORDER BY OldNDfh.NDfhYmd1 DESC, NDF_1.NDfID DESC ) ) AS Derivedtbl ORDER BY NDfhYmd1 DESC, "
    "NDfID DESC ";

// Adds NDfhTax and NDfTKeta to the columns, and a list of classes takes the place of the upper
// limit on NDfhDenku. There are again thirteen gaps, with the class list where the limit stood.
constexpr char kThird[] =
    "SELECT %s NDfhYmd1, NDfhTax, NDfID, NDfMkbn, NDfTKeta, NDfTanka, NDfGentan, NDfKingaku, "
    "NDfGenka, NDfTax, NDfKomi, NDfHyo, NDfMei FROM ( SELECT NDfhYmd1, NDfhTax, NDfID, NDfMkbn, "
    "NDfTKeta, NDfTanka, NDfGentan, NDfKingaku, NDfGenka, NDfTax, NDfKomi, NDfHyo, NDfMei FROM ( "
    "SELECT NDfh.NDfhYmd1, NDfh.NDfhTax, NDF_0.NDfID, NDF_0.NDfMkbn, NDF_0.NDfTKeta, "
    "NDF_0.NDfTanka, NDF_0.NDfGentan, NDF_0.NDfKingaku, NDF_0.NDfGenka, NDF_0.NDfTax, "
    "NDF_0.NDfKomi, NDF_0.NDfHyo, NDF_0.NDfMei FROM NDfh INNER JOIN ( SELECT NDfID, NDfNHedID, "
    "NDfMkbn, NDfTKeta, NDfTanka, NDfGentan, NDfKingaku, NDfGenka, NDfTax, NDfKomi, NDfHyo, "
    "NDfMei FROM NDf WHERE ( NDfDkbn = %d ) AND\t( NDfNSmsmOldID = %ld ) AND\t( "
    "NDfConditionClass = 1 )  %s ) AS NDF_0 ON ( NDfhID = NDfNHedID ) WHERE ( NDfhDkbn = %d )  "
    "%s AND\t( NDfhLink1OldID = %ld ) )AS Tmp UNION ALL ( SELECT TOP 100 PERCENT "
    "OldNDfh.NDfhYmd1, OldNDfh.NDfhTax, NDF_1.NDfID, NDF_1.NDfMkbn, NDF_1.NDfTKeta, "
    "NDF_1.NDfTanka, NDF_1.NDfGentan, NDF_1.NDfKingaku, NDF_1.NDfGenka, NDF_1.NDfTax, "
    "NDF_1.NDfKomi, NDF_1.NDfHyo, NDF_1.NDfMei FROM OldNDfh INNER JOIN ( SELECT NDfID, "
    "NDfNHedID, NDfMkbn, NDfTKeta, NDfTanka, NDfGentan, NDfKingaku, NDfGenka, NDfTax, NDfKomi, "
    "NDfHyo, NDfMei FROM OldNDf WHERE ( NDfDkbn = %d ) AND\t( NDfNSmsmOldID = %ld ) AND\t( "
    "NDfConditionClass = 1 ) %s )AS NDF_1 ON ( NDfhID = NDfNHedID ) WHERE ( NDfhDkbn = %d )  %s "
    "AND\t( NDfhLink1OldID = %ld ) ORDER BY OldNDfh.NDfhYmd1 DESC, NDF_1.NDfID DESC ) ) AS "
    "Derivedtbl ORDER BY NDfhYmd1 DESC, NDfID DESC ";

// No trailing space here, unlike the class lists below: the templates supply the one before the
// closing bracket.
constexpr char kLineFilter[] = "AND (NDfKu IN(0, 1, 9) AND NDfMkbn IN(0, 1, 2, 3, 4))";
// Kind 50 leaves out class 5, which the other kinds keep; 6 and 7 are missing from both lists.
constexpr char kClassesOf50[] = "AND ( NDfhDenku IN ( 0, 1, 2, 3, 4, 8, 9 ) ) ";
constexpr char kClassesOfOthers[] = "AND ( NDfhDenku IN ( 0, 1, 2, 3, 4, 5, 8, 9 ) ) ";

TEST_F(LastPriceQueries, FirstVariantGivesDatesAndLineIds) {
  // The arguments are kind, class limit, party and product, but the text wants the product before
  // the party. Four different values make a mix-up of the two visible.
  ASSERT_EQ(slip()->SetNDfLastPriceCondition(50, 5, 1234, 5678), com::S_OK);
  EXPECT_EQ(Text(),
            Fill(kFirst, {"50", "5678", "50", "5", "1234", "50", "5678", "50", "5", "1234"}));
  // Looks for the tab after ON on its own, so a change of white space is reported plainly and not
  // only as a difference between two long texts.
  EXPECT_NE(Text().find(" ON \t( NDfhID"), std::string::npos);
  ASSERT_EQ(slip()->SetNDfLastPriceCondition(-10, -1, -2, -3), com::S_OK);
  EXPECT_EQ(Text(), Fill(kFirst, {"-10", "-3", "-10", "-1", "-2", "-10", "-3", "-10", "-1", "-2"}));
}

TEST_F(LastPriceQueries, SecondVariantAddsPricesALineFilterAndALimit) {
  struct Row {
    const char* name;
    int32_t count;
    const char* limit;
  };
  // Only a count above 0 gives a TOP; 0 and negative counts both mean the full history.
  const Row rows[] = {
      {"limit 5", 5, "TOP 5"}, {"no limit for 0", 0, ""}, {"no limit below 0", -4, ""}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The expected text is the same for types 0 and 7, so this argument must leave no trace in the
    // query.
    for (const int16_t type : {int16_t{0}, int16_t{7}}) {
      ASSERT_EQ(slip()->SetNDfLastPriceCondition2(50, 5, 1234, 5678, type, row.count), com::S_OK);
      EXPECT_EQ(Text(), Fill(kSecond, {row.limit, "50", "5678", kLineFilter, "50", "5", "1234",
                                       "50", "5678", kLineFilter, "50", "5", "1234"}));
    }
  }
  ASSERT_EQ(slip()->SetNDfLastPriceCondition2(50, 5, 1, 2, 0, 0), com::S_OK);
  // An empty limit leaves the two spaces around its gap in place. These two checks spell out the
  // start of the text without Fill.
  EXPECT_EQ(Text().substr(0, 17), "SELECT  NDfhYmd1,");
  ASSERT_EQ(slip()->SetNDfLastPriceCondition2(50, 5, 1, 2, 0, 5), com::S_OK);
  EXPECT_EQ(Text().substr(0, 22), "SELECT TOP 5 NDfhYmd1,");
}

TEST_F(LastPriceQueries, ThirdVariantListsTheSlipClassesOfTheKind) {
  struct Row {
    int16_t kind;
    const char* classes;
  };
  // Kind 50 is the special case, and 10 and 60 stand for the kinds that share the longer list.
  const Row rows[] = {{50, kClassesOf50}, {10, kClassesOfOthers}, {60, kClassesOfOthers}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.kind);
    const std::string kind = std::to_string(row.kind);
    // No class limit is passed, since the kind decides the classes. The 3 is not among the values
    // expected in the text, while the 10 becomes TOP 10.
    ASSERT_EQ(slip()->SetNDfLastPriceCondition3(row.kind, 1234, 5678, 3, 10), com::S_OK);
    EXPECT_EQ(Text(), Fill(kThird, {"TOP 10", kind, "5678", kLineFilter, kind, row.classes, "1234",
                                    kind, "5678", kLineFilter, kind, row.classes, "1234"}));
  }
}

}  // namespace
}  // namespace qreports_test
