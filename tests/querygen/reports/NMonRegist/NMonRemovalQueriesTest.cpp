// The removal and sum texts of a monthly totals rebuilding run.
#include <string>
#include <vector>

#include "tests/querygen/reports/NMonRegist/NMonRegistFixture.h"

namespace qnmonregist_test {
namespace {

using NMonRemoval = NMonRegistTest;
using NMonSum = NMonRegistTest;

// Fills the four fields that both query texts read: side, data kind and two yyyymm bounds, 0 being
// an open one. Cases chain further setters onto the row; one that names an existing field has to
// replace its value and type.
ConditionRow NMonRemovalMonths(int16_t kkbn, int16_t dkbn, int32_t startYm, int32_t endYm) {
  ConditionRow row;
  row.Short("sh_kkbn", kkbn)
      .Short("sh_dkbn", dkbn)
      .Long("sh_startym", startYm)
      .Long("sh_endym", endYm);
  return row;
}

struct NMonRemovalCase {
  const char* name;
  ConditionRow condition;
  std::string text;
};

// Side 2 is matched alone, while 0, 1 and 5 give < 2. Two different months give BETWEEN, equal
// ones =, and a single open bound leaves >= or <=.
TEST_F(NMonRemoval, RemovesOneSideAndDataKindForTheMonthsGiven) {
  // The 4-byte case cuts 65538 to 2 and 65556 to 20. In the last case the text "2" reads as side
  // 0, hence < 2, and the double and text months read as 0, so the month condition drops out
  // although 202404 and 202503 were given.
  const std::vector<NMonRemovalCase> cases = {
      {"sales customers, fiscal year April to March", NMonRemovalMonths(2, 10, 202404, 202503),
       "DELETE NMon WHERE ( NMonKkbn = 2 ) AND ( NMonDkbn = 10 ) AND ( NMonYm BETWEEN 202404 AND "
       "202503 ) "},
      {"purchase side, a period across the year end", NMonRemovalMonths(0, 20, 202411, 202502),
       "DELETE NMon WHERE ( NMonKkbn < 2 ) AND ( NMonDkbn = 20 ) AND ( NMonYm BETWEEN 202411 AND "
       "202502 ) "},
      {"side 1 and side 5 are the purchase side too", NMonRemovalMonths(5, 80, 202412, 202412),
       "DELETE NMon WHERE ( NMonKkbn < 2 ) AND ( NMonDkbn = 80 ) AND ( NMonYm = 202412 ) "},
      {"both months open: every month", NMonRemovalMonths(1, 0, 0, 0),
       "DELETE NMon WHERE ( NMonKkbn < 2 ) AND ( NMonDkbn = 0 ) "},
      {"first month only", NMonRemovalMonths(2, 31, 202410, 0),
       "DELETE NMon WHERE ( NMonKkbn = 2 ) AND ( NMonDkbn = 31 ) AND ( NMonYm >= 202410 ) "},
      {"last month only, as 2-byte kinds of a 4-byte side", NMonRemovalMonths(2, 72, 0, 202503),
       "DELETE NMon WHERE ( NMonKkbn = 2 ) AND ( NMonDkbn = 72 ) AND ( NMonYm <= 202503 ) "},
      {"a 4-byte side counts by its low 16 bits",
       NMonRemovalMonths(2, 10, 0, 0).Long("sh_kkbn", 65538).Long("sh_dkbn", 65536 + 20),
       "DELETE NMon WHERE ( NMonKkbn = 2 ) AND ( NMonDkbn = 20 ) "},
      {"values of another type count as 0",
       NMonRemovalMonths(2, 10, 0, 0)
           .Text("sh_kkbn", "2")
           .Value("sh_startym", ado::adDouble, com::Variant(202404.0))
           .Text("sh_endym", "202503"),
       "DELETE NMon WHERE ( NMonKkbn < 2 ) AND ( NMonDkbn = 10 ) "},
  };
  for (const NMonRemovalCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ado::RecordsetPtr rs = c.condition.Build();
    // A failed call ends the test here, since a text left from the previous case would just add a
    // misleading mismatch.
    ASSERT_EQ(regist()->SetRemoveCondition(rs.get()), com::S_OK);
    EXPECT_EQ(Text(), c.text);
  }
}

// Ends in a blank because the WHERE clause is appended directly. NMonOldID and NMonOldID2 are not
// selected even when the sums are grouped by them.
constexpr char kNMonRemovalSumSelect[] =
    "SELECT NMonKkbn, NMonYm, SUM(NMonXuris) AS NMonXuris, SUM(NMonXurig) AS NMonXurig, "
    "SUM(NMonXuria) AS NMonXuria, SUM(NMonXurij) AS NMonXurij, SUM(NMonXuriz) AS NMonXuriz "
    "FROM NMon ";

// Adds the grouping: 0 for side and month alone, 1 for NMonOldID too, 2 for NMonOldID2 too.
// Groupings 1 and 2 also read sh_mstoldid, which the caller must add; the missing-field test uses
// rows without it.
ConditionRow NMonRemovalSum(int16_t kkbn, int16_t dkbn, int32_t startYm, int32_t endYm,
                            int32_t type) {
  return NMonRemovalMonths(kkbn, dkbn, startYm, endYm).Long("sh_type", type);
}

// The year-earlier bound is the yyyymm value minus 100, so 202411 to 202502 becomes 202311 to
// 202402. Each bound is shifted by itself, and a negative result counts as open: 50 leaves just <=
// 202403, and 50 with 99 leaves no second range, though the outer parentheses stay. INT32_MIN -
// 100 does not fit 32 bits, so that bound must come out open without such a subtraction.
TEST_F(NMonSum, SumsTheMonthsAndTheSameMonthsOneYearEarlier) {
  const std::string sales =
      std::string(kNMonRemovalSumSelect) + "WHERE ( NMonKkbn = 2 ) AND ( NMonDkbn = 10 ) ";
  const std::string byMonth = "GROUP BY NMonKkbn, NMonYm ORDER BY NMonKkbn, NMonYm ";
  const std::vector<NMonRemovalCase> cases = {
      {"one customer over a fiscal year April to March",
       NMonRemovalSum(2, 10, 202404, 202503, 1).Long("sh_mstoldid", 123),
       sales +
           "AND ( ( NMonYm BETWEEN 202404 AND 202503 ) OR ( NMonYm BETWEEN 202304 AND 202403 ) ) "
           "AND ( NMonOldID = 123 ) GROUP BY NMonKkbn, NMonYm, NMonOldID ORDER BY NMonKkbn, "
           "NMonYm, NMonOldID "},
      {"all customers, a period across the year end", NMonRemovalSum(2, 10, 202411, 202502, 0),
       sales +
           "AND ( ( NMonYm BETWEEN 202411 AND 202502 ) OR ( NMonYm BETWEEN 202311 AND 202402 ) ) " +
           byMonth},
      {"one billing party by NMonOldID2 on the purchase side",
       NMonRemovalSum(0, 10, 202401, 202412, 2).Long("sh_mstoldid", 2002),
       std::string(kNMonRemovalSumSelect) +
           "WHERE ( NMonKkbn < 2 ) AND ( NMonDkbn = 10 ) AND ( ( NMonYm BETWEEN 202401 AND 202412 "
           ") OR ( NMonYm BETWEEN 202301 AND 202312 ) ) AND ( NMonOldID2 = 2002 ) GROUP BY "
           "NMonKkbn, NMonYm, NMonOldID2 ORDER BY NMonKkbn, NMonYm, NMonOldID2 "},
      {"first month only", NMonRemovalSum(2, 10, 202404, 0, 0),
       sales + "AND ( ( NMonYm >= 202404 ) OR ( NMonYm >= 202304 ) ) " + byMonth},
      {"last month only", NMonRemovalSum(2, 10, 0, 202503, 0),
       sales + "AND ( ( NMonYm <= 202503 ) OR ( NMonYm <= 202403 ) ) " + byMonth},
      {"one month", NMonRemovalSum(2, 10, 202501, 202501, 0),
       sales + "AND ( ( NMonYm = 202501 ) OR ( NMonYm = 202401 ) ) " + byMonth},
      {"no months", NMonRemovalSum(2, 10, 0, 0, 0), sales + byMonth},
      {"a month below 100 has an open year-earlier bound", NMonRemovalSum(2, 10, 50, 202503, 0),
       sales + "AND ( ( NMonYm BETWEEN 50 AND 202503 ) OR ( NMonYm <= 202403 ) ) " + byMonth},
      {"both year-earlier bounds open", NMonRemovalSum(2, 10, 50, 99, 0),
       sales + "AND ( ( NMonYm BETWEEN 50 AND 99 ) ) " + byMonth},
      {"the lowest month does not overflow", NMonRemovalSum(2, 10, INT32_MIN, 0, 0),
       sales + "AND ( ( NMonYm >= -2147483648 ) ) " + byMonth},
  };
  for (const NMonRemovalCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ado::RecordsetPtr rs = c.condition.Build();
    ASSERT_EQ(regist()->SetRegistCondition(rs.get()), com::S_OK);
    EXPECT_EQ(Text(), c.text);
  }
}

// A grouping outside the table would leave the sums beside NMonKkbn and NMonYm without a GROUP
// BY: refused, naming the field, and the stored text stays.
TEST_F(NMonSum, AGroupingOutsideTheTableIsRefused) {
  const std::string marker = StoreMarker();
  // 3 and -1 lie just outside 0 to 2. The low 16 bits of 65536 are 0, so cutting it as the side is
  // cut would turn it into grouping 0; the refusal shows that the whole 32-bit value is checked.
  for (const int32_t type : {3, -1, 65536}) {
    SCOPED_TRACE(type);
    const ado::RecordsetPtr rs = NMonRemovalSum(2, 10, 0, 0, type).Build();
    EXPECT_EQ(regist()->SetRegistCondition(rs.get()), com::E_INVALIDARG);
    // rfind from position 0 is a prefix test: the message must begin with the field name, and the
    // blank keeps a longer name from matching.
    EXPECT_EQ(LastError().rfind("sh_type ", 0), 0u) << LastError();
    EXPECT_EQ(Text(), marker);
  }
}

TEST_F(NMonSum, FailsOnAMissingFieldAndKeepsTheStoredText) {
  const std::string marker = StoreMarker();
  struct Failure {
    const char* name;
    ConditionRow condition;
  };
  // An absent field is an error, unlike a field holding 0: sh_endym = 0 means an open month, while
  // a row without sh_endym fails.
  const Failure failures[] = {
      {"sh_mstoldid for grouping 1", NMonRemovalSum(2, 10, 0, 0, 1)},
      {"sh_mstoldid for grouping 2", NMonRemovalSum(2, 10, 0, 0, 2)},
      {"sh_type", NMonRemovalMonths(2, 10, 0, 0)},
      {"sh_endym", NMonRemovalSum(2, 10, 202404, 0, 0).Without("sh_endym")},
  };
  for (const Failure& f : failures) {
    SCOPED_TRACE(f.name);
    const ado::RecordsetPtr rs = f.condition.Build();
    EXPECT_EQ(regist()->SetRegistCondition(rs.get()), com::ADO_E_ITEMNOTFOUND);
    EXPECT_EQ(Text(), marker);
  }
  EXPECT_EQ(regist()->SetRegistCondition(nullptr), com::E_POINTER);
  EXPECT_EQ(regist()->SetRemoveCondition(nullptr), com::E_POINTER);
  EXPECT_EQ(Text(), marker);
}

}  // namespace
}  // namespace qnmonregist_test
