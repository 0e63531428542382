// Newest slips, first unused slip numbers, the earliest journal date and the accounts in use.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/database/Database.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"

#include "tests/querygen/builder/GoldenText.h"
#include "tests/querygen/reports/SlipRegist/SlipRegistFixture.h"

namespace qreports_test {
namespace {

using com::HRESULT;
using nuvqgenhan::INUVOSlipRegist;
using qgen_test::Fill;

using LastSlipQueries = SlipRegistTest;

// Checks the SELECT statements that INUVOSlipRegist stores for slip lookups by comparing whole
// texts, so a changed space, tab or letter case fails a test. Most tests are tables: a row pairs
// one call with the statement it must leave, and LastSlipCheck makes the call and reads the
// statement back through GetQueryString. A row with an empty text expects a refusal instead. One
// test goes further and runs the journal date statement against database rows, because its result
// depends on which journals are linked to slips. The account statements are rebuilt by a helper,
// since they repeat one pattern per column.
struct LastSlipRow {
  const char* name;
  std::function<HRESULT(INUVOSlipRegist*)> call;
  std::string text;
};

// A row without a text is a call that selects nothing: refused, the stored text kept.
void LastSlipCheck(INUVOSlipRegist* slip, const LastSlipRow& row) {
  // The trace adds the row's name to a failure message. A failed ASSERT below leaves only this
  // helper, so the caller's loop still goes on to the next row.
  SCOPED_TRACE(row.name);
  // Read before the call, because a refused call is judged by what was stored up to then, whatever
  // that text happens to be.
  std::string before;
  ASSERT_EQ(slip->GetQueryString(&before), com::S_OK);
  // A refusal must give E_INVALIDARG and an accepted call exactly S_OK; another success code would
  // fail the row as well.
  if (row.text.empty()) {
    EXPECT_EQ(row.call(slip), com::E_INVALIDARG);
  } else {
    ASSERT_EQ(row.call(slip), com::S_OK);
  }
  std::string text;
  ASSERT_EQ(slip->GetQueryString(&text), com::S_OK);
  // In both cases the text is compared, so a refused call that cleared or half rewrote the
  // statement fails here even though its return code was right.
  EXPECT_EQ(text, row.text.empty() ? before : row.text);
}

TEST_F(LastSlipQueries, FindTheNewestSlipOfAKind) {
  // The newest slip is the first row in descending ID order, limited to one kind. The sales rows
  // differ from the others: they order by NDfhOldID, accept condition classes 0 and 1, and take a
  // second argument that picks NDfh for 0 and OldNDfh otherwise, tried here with 5. A negative
  // kind is not refused but written as it is, giving "NSykhDkbn = -1". The arrangement call takes
  // no kind; its join keeps only arrangements that some NJuch row points to through NJuchNMithID.
  const LastSlipRow rows[] = {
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
  for (const LastSlipRow& row : rows)
    LastSlipCheck(slip(), row);
}

TEST_F(LastSlipQueries, FindTheFirstUnusedSlipNumber) {
  // The statement returns the start number itself when no slip has it. Otherwise it takes the
  // smallest used number, from the start upwards, whose successor is free, and adds 1. With a
  // start of 1000 and 1000, 1001 and 1003 in use, 1001 and 1003 have free successors, the minimum
  // is 1001 and the answer is 1002. The sales form repeats its NDfhDenku and class filters in the
  // count and in both inner selects, so all three look at the same slips; the custody form filters
  // by kind alone.
  const LastSlipRow rows[] = {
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
  for (const LastSlipRow& row : rows)
    LastSlipCheck(slip(), row);
}

TEST_F(LastSlipQueries, FindTheEarliestJournalDateBySelector) {
  // Selector 0 leaves out linked journals separately in the current and archived tables, then
  // keeps dates inside the term with the smallest start date. Selectors 1 and 2 do the reverse:
  // they keep linked journals of the listed slip kinds and apply no term. Both 3 and -1 must be
  // refused, which covers values on either side of the accepted range 0 to 2.
  const LastSlipRow rows[] = {
      {"0: journals not made from slips, in the first term",
       [](INUVOSlipRegist* s) { return s->SetNDfFirstSlipNoCondition(0); },
       "SELECT MIN(DfhJournalDate) FROM ( SELECT DfhJournalDate FROM Dfh WHERE DfhID NOT IN ( "
       "SELECT DfhID FROM Dfh, NDfh WHERE DfhID = NDfhDfhID ) UNION ALL SELECT DfhJournalDate FROM "
       "OldDfh WHERE DfhID NOT IN ( SELECT DfhID FROM OldDfh, OldNDfh WHERE DfhID = NDfhDfhID ) "
       ")TempDfh, ( SELECT * FROM CompTerm WHERE CompTermStartDate =  ( SELECT "
       "MIN(CompTermStartDate) AS CompTermStartDate FROM CompTerm ) ) FirstCompTerm WHERE ( "
       "DfhJournalDate BETWEEN CompTermStartDate AND CompTermEndDate ) "},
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
  for (const LastSlipRow& row : rows)
    LastSlipCheck(slip(), row);
}

// The earliest journal date of journal slips not made from slips, run on a database: current
// journal slips 1 to 4 (2024-05-01, 04-10, 04-05, 04-20) and an archived one 10 (04-02), in the
// first term (2024-04-01 to 2025-03-31); journal slip 5 lies in the second term. Each case links
// some of them to slips, current or archived.
TEST_F(LastSlipQueries, EarliestJournalDateNotMadeFromSlipsHoldsAnyNumberOfSlipJournals) {
  // The statement is built once and its text copied, then the same text runs in all cases below;
  // only the linked slips change.
  ASSERT_EQ(slip()->SetNDfFirstSlipNoCondition(0), com::S_OK);
  const std::string text = Text();
  database::Database::CreateSchema();
  auto session = database::Database::ThreadSession();
  // The archive of journal slips, where the schema does not make it yet.
  session->Execute("CREATE TABLE IF NOT EXISTS OldDfh (DfhID int, DfhJournalDate int)");
  // Dates are integers written year, month, day, so numeric order is also date order and BETWEEN
  // and MIN work on them directly.
  const std::pair<int32_t, int32_t> journals[] = {
      {1, 20240501}, {2, 20240410}, {3, 20240405}, {4, 20240420}, {5, 20250405}};
  for (const auto& [id, date] : journals) {
    session->Execute("INSERT INTO Dfh (DfhID, DfhJournalDate) VALUES (" + std::to_string(id) +
                     ", " + std::to_string(date) + ")");
  }
  // This is the earliest date of all, so the expected result shows at once whether the archived
  // half of the union was read and whether its own links were honoured.
  session->Execute("INSERT INTO OldDfh (DfhID, DfhJournalDate) VALUES (10, 20240402)");
  // The second term is there so that choosing the smallest start date matters: journal 5 belongs
  // to it and must stay out even when it is the only unlinked journal left.
  session->Execute(
      "INSERT INTO CompTerm (CompTermID, CompTermStartDate, CompTermEndDate) VALUES "
      "(1, 20240401, 20250331), (2, 20250401, 20260331)");

  struct Case {
    const char* name;
    std::vector<int32_t> slipJournals;      // NDfhDfhID of current slips
    std::vector<int32_t> archivedJournals;  // NDfhDfhID of archived slips
    int32_t earliest;                       // 0: none
  };
  // The expected date is the earliest among the unlinked journals of the first term. With current
  // links to 3 and 2 and an archived link to 10, journals 1 and 4 remain, dated 20240501 and
  // 20240420, so the answer is 20240420. A link of 0 matches no DfhID and so excludes nothing.
  // Linking 2 twice must have the same effect as linking it once.
  const Case cases[] = {
      {"no slips", {}, {}, 20240402},
      {"one archived slip journal", {}, {10}, 20240405},
      {"one slip journal", {3}, {10}, 20240410},
      {"two slip journals", {3, 2}, {10}, 20240420},
      {"three, one of them twice", {2, 3, 4, 2}, {10}, 20240501},
      {"slips without journal slips leave every journal in", {0, 0}, {0}, 20240402},
      {"every journal slip of the first term made from slips", {1, 2, 3, 4}, {10}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both link tables are emptied so that no case inherits links from the one before; the
    // journals and terms stay.
    session->Execute("DELETE FROM NDfh");
    session->Execute("DELETE FROM OldNDfh");
    // One counter serves both tables, so slip IDs stay distinct within a case, starting at 101
    // because it is incremented before use.
    int32_t slipId = 100;
    for (const int32_t journal : c.slipJournals) {
      session->Execute("INSERT INTO NDfh (NDfhID, NDfhDfhID) VALUES (" + std::to_string(++slipId) +
                       ", " + std::to_string(journal) + ")");
    }
    for (const int32_t journal : c.archivedJournals) {
      session->Execute("INSERT INTO OldNDfh (NDfhID, NDfhDfhID) VALUES (" +
                       std::to_string(++slipId) + ", " + std::to_string(journal) + ")");
    }
    database::Statement query = session->Prepare(text);
    // MIN without GROUP BY yields one row even if no journal qualifies, so a step must succeed in
    // the last case too; the missing date shows up as a null column.
    ASSERT_TRUE(query.Step());
    const com::Variant earliest = query.Get(0);
    // Null is mapped to 0, the table's mark for no date, before any conversion is tried.
    EXPECT_EQ(earliest.IsNull() ? 0 : earliest.ToI4(), c.earliest);
  }
  database::Database::CloseThreadSession();
}

// The accounts text written out from its description: one branch per account column over current
// and archived journals.
std::string UsedAccounts(const std::string& company, const std::string& termStart) {
  const char* const columns[] = {"DfDrKmkOldID", "DfCrKmkOldID", "DfDrTaxKmkOldID",
                                 "DfCrTaxKmkOldID"};
  std::string text = "SELECT DISTINCT DfKmkOldID FROM (";
  for (int i = 0; i < 4; ++i) {
    const std::string c = columns[i];
    // This condition is used twice per column, for current and for archived journals, so whatever
    // it contains appears eight times in the full text.
    std::string w =
        "DfhAdminClass = 0 AND DfhJournalNumberClass NOT IN (1, 2, 3, 4) AND DfJournalDate >= "
        "(SELECT TOP 1 " +
        company + " FROM CompLast) AND ";
    // An empty start means no term. Otherwise the start goes in twice, once as the lower bound and
    // once to look up the end date of the term that begins on that day.
    if (!termStart.empty()) {
      w += "DfJournalDate >= " + termStart +
           " AND DfJournalDate <= (SELECT TOP 1 CompTermEndDate FROM CompTerm WHERE "
           "CompTermStartDate = " +
           termStart + ") AND ";
    }
    w += c + " > 0";
    if (i > 0)
      text += " UNION ALL ";
    // UNION ALL keeps repeated accounts inside the branches; the outer SELECT DISTINCT removes
    // them once for the whole list.
    text += "SELECT " + c + " AS DfKmkOldID FROM (SELECT " + c +
            " FROM Df INNER JOIN Dfh ON DfDfhID = DfhID WHERE " + w + " UNION ALL SELECT " + c +
            " FROM OldDf INNER JOIN OldDfh ON DfDfhID = DfhID WHERE " + w + ") TempDf";
  }
  // The two forms end differently: without a term a space follows TempDf, with a term the space
  // stands before the bracket and none follows. The exact comparison depends on it.
  return text + (termStart.empty() ? ") TempDf " : " ) TempDf");
}

TEST_F(LastSlipQueries, ListTheAccountsJournalsHaveUsed) {
  // Side 1 takes its cut-off date from the Hanbai column and side 2 from the Shiire column; 0 and
  // 3 are refused. A term start of -3 is accepted and pasted in unchanged, so the call does not
  // check that it is a real date.
  const LastSlipRow rows[] = {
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
  for (const LastSlipRow& row : rows)
    LastSlipCheck(slip(), row);

  ASSERT_EQ(slip()->SetNDfUsedAccountSlipCondition(1), com::S_OK);
  // Four account columns times two journal tables give 8 uses of the cut-off column. The zero
  // count for the other column shows that the sides are not mixed.
  EXPECT_EQ(CountOf(Text(), "CompLastIntroduceDateHanbai"), 8u);
  EXPECT_EQ(CountOf(Text(), "CompLastIntroduceDateShiire"), 0u);
  ASSERT_EQ(slip()->SetNDfUsedAccountSlipInPeriodCondition(1, 20240401), com::S_OK);
  // The term start stands twice in each of the 8 conditions, hence 16.
  EXPECT_EQ(CountOf(Text(), "20240401"), 16u);
}

}  // namespace
}  // namespace qreports_test
