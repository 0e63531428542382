// Temporary slips, slips without their arrival date, and parties without a statement.
#include <string>

#include "tests/querygen/builder/GoldenText.h"
#include "tests/querygen/reports/SlipRegist/SlipRegistFixture.h"

namespace qreports_test {
namespace {

using qgen_test::Fill;

using ArchiveChecks = SlipRegistTest;

// For one kind, this picks the parties whose newest row reaches a date. The inner MAX finds the
// largest NSstTo among rows with the same party and NSstDkbn, and the last condition drops the
// party if even that lies before the date. Fill puts the kind first and the date second.
constexpr char kLatestStatements[] =
    "SELECT NSST_BASE.NSstMstOldID FROM NSst NSST_BASE WHERE ( NSST_BASE.NSstDkbn = %d ) AND ( "
    "NSST_BASE.NSstTo = ( SELECT MAX( NSST_MAX.NSstTo ) FROM NSST NSST_MAX WHERE ( "
    "NSST_MAX.NSstMstOldID = NSST_BASE.NSstMstOldID ) AND (NSST_MAX.NSstDkbn = "
    "NSST_BASE.NSstDkbn) ) ) AND ( NSST_BASE.NSstTo >= %ld ) ";
// A party with no partner in the joined list gets NULL from the LEFT OUTER JOIN, which ISNULL
// turns into 0 and CASE into 1, so the sum counts the parties that are missing. With three parties
// of which one is listed, NSstErrorCount is 2. In SQL the sum is NULL, not 0, when no party passes
// the WHERE.
constexpr char kSupplierCount[] =
    "SELECT SUM( CASE ISNULL( NSST_WHERE.NSstMstOldID, 0 ) WHEN 0 THEN 1 ELSE 0 END ) AS "
    "NSstErrorCount FROM NRmsm LEFT OUTER JOIN ( %s ) NSST_WHERE ON  ( NRmsmOldID = "
    "NSST_WHERE.NSstMstOldID ) WHERE ( NRmsmSmb <> 0 ) AND ( NRmsmOldID = NRmsmOcdOldID ) AND ( "
    "NRmsmStartDate <= %ld AND %ld < NRmsmEndDate ) AND ( NRmsmRealStartDate <= %ld AND %ld < "
    "NRmsmRealEndDate ) ";
// Same count on NTmsm. Both periods are half open: a party whose end date equals the given date is
// already out.
constexpr char kCustomerCount[] =
    "SELECT SUM( CASE ISNULL( NSST_WHERE.NSstMstOldID, 0 ) WHEN 0 THEN 1 ELSE 0 END ) AS "
    "NSstErrorCount FROM NTmsm LEFT OUTER JOIN ( %s ) NSST_WHERE ON  ( NTmsmOldID = "
    "NSST_WHERE.NSstMstOldID ) WHERE ( NTmsmSmb <> 0 ) AND ( NTmsmOldID = NTmsmOcdOldID ) AND ( "
    "NTmsmStartDate <= %ld AND %ld < NTmsmEndDate ) AND ( NTmsmRealStartDate <= %ld AND %ld < "
    "NTmsmRealEndDate ) ";

TEST_F(ArchiveChecks, CountSlipsThatStopTheMove) {
  ASSERT_EQ(slip()->IsTempNDfDenpExist(20240331), com::S_OK);
  EXPECT_EQ(Text(),
            "SELECT DISTINCT NDfhDkbn FROM NDfh WHERE (NDfhConditionClass = 0) AND (NDfhYmd1 <= "
            "20240331) AND NOT( (NDFhDkbn = 50 and NDfhDenku in (5, 6)) or (NDFhDkbn = 10 and "
            "NDfhDenku in (6)) ) ");
  // The -1 has to appear in the text as given, so a negative date is neither refused nor changed
  // to 0.
  ASSERT_EQ(slip()->MityakuNDfDenpCount(-1), com::S_OK);
  EXPECT_EQ(Text(),
            "SELECT COUNT(*) AS RecordCount FROM NDfh WHERE (NDfhDkbn = 50) AND (NDfhDenku NOT IN "
            "(5, 6)) AND (NDfhKijun IN (1, 2) ) AND (NDfhConditionClass = 1) AND (NDfhYmd3 = 0) "
            "AND (NDfhYmd1 <= -1) ");
}

TEST_F(ArchiveChecks, CountPartiesWithoutAStatementReachingTheDate) {
  const ado::RecordsetPtr condition = ConditionRow().Long("sh_startdate", 20240401).Build();
  ASSERT_EQ(slip()->SetOldNDfErrorCountCondition(2, condition.get()), com::S_OK);
  EXPECT_EQ(Text(), Fill(kCustomerCount, {Fill(kLatestStatements, {"2", "20240401"}), "20240401",
                                          "20240401", "20240401", "20240401"}));
  // One date comes from the inner list and four from the two period checks, which makes 5.
  EXPECT_EQ(CountOf(Text(), "20240401"), 5u);
  ASSERT_EQ(slip()->SetOldNDfErrorCountCondition(0, condition.get()), com::S_OK);
  EXPECT_EQ(Text(), Fill(kSupplierCount, {Fill(kLatestStatements, {"0", "20240401"}), "20240401",
                                          "20240401", "20240401", "20240401"}));
  // Another kind is refused, the stored text kept, but only after the date was read.
  const std::string kept = Text();
  EXPECT_EQ(slip()->SetOldNDfErrorCountCondition(1, condition.get()), com::E_INVALIDARG);
  EXPECT_EQ(Text(), kept);
  const ado::RecordsetPtr noDate = ConditionRow().Long("sh_enddate", 1).Build();
  // Kind 1 is invalid here too, yet the missing field is what gets reported, which proves the
  // order of the two checks.
  EXPECT_EQ(slip()->SetOldNDfErrorCountCondition(1, noDate.get()), com::ADO_E_ITEMNOTFOUND);
  EXPECT_EQ(slip()->SetOldNDfErrorCountCondition(1, nullptr), com::E_POINTER);

  const ado::RecordsetPtr textDate = ConditionRow().Text("sh_startdate", "20240401").Build();
  // A date held as text is no error: it is read as 0, and 0 lands in all five places.
  ASSERT_EQ(slip()->SetOldNDfErrorCountCondition(2, textDate.get()), com::S_OK);
  EXPECT_EQ(Text(),
            Fill(kCustomerCount, {Fill(kLatestStatements, {"2", "0"}), "0", "0", "0", "0"}));
}

}  // namespace
}  // namespace qreports_test
