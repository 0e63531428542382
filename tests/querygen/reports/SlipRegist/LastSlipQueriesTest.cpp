// Newest slips, first unused slip numbers, the earliest journal date and the accounts in use.
#include <functional>
#include <string>

#include "tests/querygen/builder/GoldenText.h"
#include "tests/querygen/reports/SlipRegist/SlipRegistFixture.h"

namespace qreports_test {
namespace {

using com::HRESULT;
using nuvqgenhan::INUVOSlipRegist;
using qgen_test::Fill;

using LastSlipQueries = SlipRegistTest;

struct Row {
  const char* name;
  std::function<HRESULT(INUVOSlipRegist*)> call;
  std::string text;
};

void Check(INUVOSlipRegist* slip, const Row& row) {
  SCOPED_TRACE(row.name);
  ASSERT_EQ(row.call(slip), com::S_OK);
  std::string text;
  ASSERT_EQ(slip->GetQueryString(&text), com::S_OK);
  EXPECT_EQ(text, row.text);
}

TEST_F(LastSlipQueries, FindTheNewestSlipOfAKind) {
  const Row rows[] = {
      {"orders received", [](INUVOSlipRegist* s) { return s->SetNJucLastSlipCondition(80); },
       "SELECT TOP 1 HEAD.NJuchID AS NJuchID FROM NJuch HEAD WHERE ( NJuchDkbn = 80 ) ORDER BY "
       "HEAD.NJuchID DESC "},
      {"custody", [](INUVOSlipRegist* s) { return s->SetNAzuLastSlipCondition(1); },
       "SELECT TOP 1 HEAD.NAzuhID AS NAzuhID FROM NAzuh HEAD WHERE ( NAzuhDkbn = 1 ) ORDER BY "
       "HEAD.NAzuhID DESC "},
      {"estimates", [](INUVOSlipRegist* s) { return s->SetNMitLastSlipCondition(2); },
       "SELECT TOP 1 HEAD.NMithID AS NMithID FROM NMith HEAD WHERE ( NMithDkbn = 2 ) ORDER BY "
       "HEAD.NMithID DESC "},
      {"shipments, a negative kind",
       [](INUVOSlipRegist* s) { return s->SetNSykLastSlipCondition(-1); },
       "SELECT TOP 1 HEAD.NSykhID AS NSykhID FROM NSykh HEAD WHERE ( NSykhDkbn = -1 ) ORDER BY "
       "HEAD.NSykhID DESC "},
      {"sales, current table", [](INUVOSlipRegist* s) { return s->SetNDfLastSlipCondition(50, 0); },
       "SELECT TOP 1 HEAD.NDfhOldID AS NDfhOldID FROM NDfh HEAD WHERE (( HEAD.NDfhConditionClass "
       "= 0 ) OR ( HEAD.NDfhConditionClass = 1 )) AND\t( HEAD.NDfhDkbn = 50 ) ORDER BY "
       "HEAD.NDfhOldID DESC "},
      {"sales, any switch but 0 reads the archive",
       [](INUVOSlipRegist* s) { return s->SetNDfLastSlipCondition(10, 5); },
       "SELECT TOP 1 HEAD.NDfhOldID AS NDfhOldID FROM OldNDfh HEAD WHERE (( "
       "HEAD.NDfhConditionClass = 0 ) OR ( HEAD.NDfhConditionClass = 1 )) AND\t( HEAD.NDfhDkbn = "
       "10 ) ORDER BY HEAD.NDfhOldID DESC "},
      {"arrangements that an order refers to",
       [](INUVOSlipRegist* s) { return s->SetHanTehaiLastSlipCondition(); },
       "SELECT TOP 1 HanTehaiID, HanTehaiYmd1 FROM HanTehai INNER JOIN NJuch ON HanTehaiID = "
       "NJuchNMithID ORDER BY HanTehaiID DESC "},
  };
  for (const Row& row : rows)
    Check(slip(), row);
}

TEST_F(LastSlipQueries, FindTheFirstUnusedSlipNumber) {
  const Row rows[] = {
      {"sales family",
       [](INUVOSlipRegist* s) { return s->SetNDfNextUnusedDennoCondition(1000, 50, 0); },
       "SELECT 50 AS NDfhDkbn, 0 AS NDfhDenku, CASE DenpCount WHEN 0 THEN 1000 ELSE ( SELECT "
       "ISNULL(MIN(NDfhDenno) + 1, 0) FROM NDfh WHERE NDfhDenno >= 1000 AND NDfhDkbn = 50 AND "
       "NDfhDenku = 0 AND NDfhConditionClass IN(0, 1) AND NDfhDenno + 1  NOT IN( SELECT NDfhDenno "
       "FROM NDfh WHERE NDfhDenno >= 1000 AND NDfhDkbn = 50 AND NDfhDenku = 0 AND "
       "NDfhConditionClass IN(0, 1) )) END  AS NDfhDenno FROM (SELECT COUNT(*) AS DenpCount FROM "
       "NDfh WHERE NDfhDenno = 1000 AND NDfhDkbn = 50 AND NDfhDenku = 0 AND NDfhConditionClass "
       "IN(0, 1)) Denp "},
      {"custody", [](INUVOSlipRegist* s) { return s->SetNAzuNextUnusedDennoCondition(77, 3); },
       "SELECT 3 AS NAzuhDkbn, CASE DenpCount WHEN 0 THEN 77 ELSE ( SELECT ISNULL(MIN(NAzuhDenno) "
       "+ 1, 0) FROM NAzuh WHERE NAzuhDenno >= 77 AND NAzuhDkbn = 3 AND NAzuhDenno + 1  NOT IN( "
       "SELECT NAzuhDenno FROM NAzuh WHERE NAzuhDenno >= 77 AND NAzuhDkbn = 3 )) END  AS "
       "NAzuhDenno FROM (SELECT COUNT(*) AS DenpCount FROM NAzuh WHERE NAzuhDenno = 77 AND "
       "NAzuhDkbn = 3 ) Denp "},
  };
  for (const Row& row : rows)
    Check(slip(), row);
}

TEST_F(LastSlipQueries, FindTheEarliestJournalDateBySelector) {
  const Row rows[] = {
      {"0: journals not made from slips, in the first term",
       [](INUVOSlipRegist* s) { return s->SetNDfFirstSlipNoCondition(0); },
       "SELECT MIN(DfhJournalDate) FROM ( SELECT DfhJournalDate FROM Dfh WHERE DfhID NOT IN ( CASE "
       "(SELECT COUNT(NDfhID) FROM NDfh) WHEN 0 THEN 0 ELSE ( SELECT DfhID FROM Dfh, NDfh WHERE "
       "DfhID = NDfhDfhID ) END ) UNION ALL SELECT DfhJournalDate FROM OldDfh WHERE DfhID NOT IN "
       "( CASE (SELECT COUNT(NDfhID) FROM OldNDfh) WHEN 0 THEN 0 ELSE ( SELECT DfhID FROM OldDfh, "
       "OldNDfh WHERE DfhID = NDfhDfhID ) END ) )TempDfh, ( SELECT * FROM CompTerm WHERE "
       "CompTermStartDate =  ( SELECT MIN(CompTermStartDate) AS CompTermStartDate FROM CompTerm ) "
       ") FirstCompTerm WHERE ( DfhJournalDate BETWEEN CompTermStartDate AND CompTermEndDate ) "},
      {"1: sales slips", [](INUVOSlipRegist* s) { return s->SetNDfFirstSlipNoCondition(1); },
       "SELECT MIN(DfhJournalDate) FROM ( SELECT DfhJournalDate FROM Dfh, NDfh WHERE DfhID = "
       "NDfhDfhID AND NDfhDkbn IN(50, 60) UNION ALL SELECT DfhJournalDate FROM OldDfh, OldNDfh "
       "WHERE DfhID = NDfhDfhID AND NDfhDkbn IN(50, 60) )TempDfh "},
      {"2: purchase slips", [](INUVOSlipRegist* s) { return s->SetNDfFirstSlipNoCondition(2); },
       "SELECT MIN(DfhJournalDate) FROM ( SELECT DfhJournalDate FROM Dfh, NDfh WHERE DfhID = "
       "NDfhDfhID AND NDfhDkbn IN(10, 20, 30, 70) UNION ALL SELECT DfhJournalDate FROM OldDfh, "
       "OldNDfh WHERE DfhID = NDfhDfhID AND NDfhDkbn IN(10, 20, 30, 70) )TempDfh "},
      {"3: nothing", [](INUVOSlipRegist* s) { return s->SetNDfFirstSlipNoCondition(3); }, ""},
      {"-1: nothing", [](INUVOSlipRegist* s) { return s->SetNDfFirstSlipNoCondition(-1); }, ""},
  };
  for (const Row& row : rows)
    Check(slip(), row);
}

// The accounts text written out from its description: one branch per account column over current
// and archived journals.
std::string UsedAccounts(const std::string& company, const std::string& termStart) {
  const char* const columns[] = {"DfDrKmkOldID", "DfCrKmkOldID", "DfDrTaxKmkOldID",
                                 "DfCrTaxKmkOldID"};
  std::string text = "SELECT DISTINCT DfKmkOldID FROM (";
  for (int i = 0; i < 4; ++i) {
    const std::string c = columns[i];
    std::string w =
        "DfhAdminClass = 0 AND DfhJournalNumberClass NOT IN (1, 2, 3, 4) AND DfJournalDate >= "
        "(SELECT TOP 1 " +
        company + " FROM CompLast) AND ";
    if (!termStart.empty()) {
      w += "DfJournalDate >= " + termStart +
           " AND DfJournalDate <= (SELECT TOP 1 CompTermEndDate FROM CompTerm WHERE "
           "CompTermStartDate = " +
           termStart + ") AND ";
    }
    w += c + " > 0";
    if (i > 0)
      text += " UNION ALL ";
    text += "SELECT " + c + " AS DfKmkOldID FROM (SELECT " + c +
            " FROM Df INNER JOIN Dfh ON DfDfhID = DfhID WHERE " + w + " UNION ALL SELECT " + c +
            " FROM OldDf INNER JOIN OldDfh ON DfDfhID = DfhID WHERE " + w + ") TempDf";
  }
  return text + (termStart.empty() ? ") TempDf " : " ) TempDf");
}

TEST_F(LastSlipQueries, ListTheAccountsJournalsHaveUsed) {
  const Row rows[] = {
      {"sales side", [](INUVOSlipRegist* s) { return s->SetNDfUsedAccountSlipCondition(1); },
       UsedAccounts("CompLastIntroduceDateHanbai", "")},
      {"purchase side", [](INUVOSlipRegist* s) { return s->SetNDfUsedAccountSlipCondition(2); },
       UsedAccounts("CompLastIntroduceDateShiire", "")},
      {"no side", [](INUVOSlipRegist* s) { return s->SetNDfUsedAccountSlipCondition(0); }, ""},
      {"sales side in a term",
       [](INUVOSlipRegist* s) { return s->SetNDfUsedAccountSlipInPeriodCondition(1, 20240401); },
       UsedAccounts("CompLastIntroduceDateHanbai", "20240401")},
      {"purchase side in a term",
       [](INUVOSlipRegist* s) { return s->SetNDfUsedAccountSlipInPeriodCondition(2, -3); },
       UsedAccounts("CompLastIntroduceDateShiire", "-3")},
      {"no side in a term",
       [](INUVOSlipRegist* s) { return s->SetNDfUsedAccountSlipInPeriodCondition(3, 20240401); },
       ""},
  };
  for (const Row& row : rows)
    Check(slip(), row);

  ASSERT_EQ(slip()->SetNDfUsedAccountSlipCondition(1), com::S_OK);
  EXPECT_EQ(CountOf(Text(), "CompLastIntroduceDateHanbai"), 8u);
  EXPECT_EQ(CountOf(Text(), "CompLastIntroduceDateShiire"), 0u);
  ASSERT_EQ(slip()->SetNDfUsedAccountSlipInPeriodCondition(1, 20240401), com::S_OK);
  EXPECT_EQ(CountOf(Text(), "20240401"), 16u);
}

}  // namespace
}  // namespace qreports_test
