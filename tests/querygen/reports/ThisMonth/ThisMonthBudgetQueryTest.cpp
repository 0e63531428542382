// This month's budget text.
#include <string>
#include <vector>

#include "querygen/builder/StatementScan.h"
#include "tests/querygen/reports/ThisMonth/ThisMonthFixture.h"
#include "tests/querygen/reports/common/HostileTexts.h"

namespace qthismonth_test {
namespace {

using ThisMonthBudget = ThisMonthTest;

// The period conditions keep their trailing space. Between "CASE WHEN " and " THEN" this gives two
// spaces before THEN, and the tests compare whole texts, so trimming it here would make them fail.
const std::string kMonthBudgetThisMonth = "( NYSN_MST.NYsnYm = 202412 ) ";
const std::string kMonthBudgetThisYear = "( NYSN_MST.NYsnYm BETWEEN 202404 AND 202412 ) ";

// Fills the three master columns and stops just after FROM with a trailing space, so a join or a
// WHERE can be appended directly. The master columns may also be constants: the all-masters case
// passes NULL three times and adds no join.
std::string Base(const std::string& id, const std::string& oldId, const std::string& code) {
  return Fill(
      "SELECT %s AS NYsnMstID, %s AS NYsnMstOldID, %s AS NYsnMstCode, NYSN_BASE.NYsnKkbn, "
      "NYSN_BASE.NYsnDkbn, NYSN_BASE.NYsnYm, NYSN_BASE.NYsnXuris, NYSN_BASE.NYsnXurig, "
      "NYSN_BASE.NYsnXuria FROM NYsn NYSN_BASE ",
      {id, oldId, code});
}

// The leading parenthesis closes the "FROM ( " that both forms open before their base rows. The ")
// NYSN" that follows in each form closes the grouped select around it.
const std::string kGroup =
    ") NYSN_MST GROUP BY NYSN_MST.NYsnMstCode, NYSN_MST.NYsnMstID, NYSN_MST.NYsnMstOldID ";

// The sales form around its base rows, joins and conditions.
std::string MonthBudgetSalesForm(const std::string& rows) {
  // Each measure is summed twice from the same base rows. A row of 202412 meets both conditions
  // and counts in the month and the year column, while a row of 202405 counts in the year column
  // only. The tabs after OR belong to the expected text.
  return "SELECT NYSN.NYsnMstID, NYSN.NYsnMstOldID, NYSN.NYsnMstCode, NYSN.NYsnTohgetsuSuryo, "
         "NYSN.NYsnTohnenSuryo, NYSN.NYsnTohgetsuKingaku, NYSN.NYsnTohnenKingaku, "
         "NYSN.NYsnTohgetsuArari, NYSN.NYsnTohnenArari FROM ( SELECT NYSN_MST.NYsnMstID, "
         "NYSN_MST.NYsnMstOldID, NYSN_MST.NYsnMstCode, SUM( CASE WHEN " +
         kMonthBudgetThisMonth +
         " THEN NYSN_MST.NYsnXuris ELSE 0 END ) AS NYsnTohgetsuSuryo, SUM( CASE WHEN " +
         kMonthBudgetThisYear +
         " THEN NYSN_MST.NYsnXuris ELSE 0 END ) AS NYsnTohnenSuryo, SUM( CASE WHEN " +
         kMonthBudgetThisMonth +
         " THEN NYSN_MST.NYsnXurig ELSE 0 END ) AS NYsnTohgetsuKingaku, SUM( CASE WHEN " +
         kMonthBudgetThisYear +
         " THEN NYSN_MST.NYsnXurig ELSE 0 END ) AS NYsnTohnenKingaku, SUM( CASE WHEN " +
         kMonthBudgetThisMonth +
         " THEN NYSN_MST.NYsnXuria ELSE 0 END ) AS NYsnTohgetsuArari, SUM( CASE WHEN " +
         kMonthBudgetThisYear + " THEN NYSN_MST.NYsnXuria ELSE 0 END ) AS NYsnTohnenArari FROM ( " +
         rows + kGroup +
         ") NYSN WHERE ( NYSN.NYsnTohgetsuSuryo <> 0 ) OR\t( NYSN.NYsnTohnenSuryo <> 0 ) OR\t( "
         "NYSN.NYsnTohgetsuKingaku <> 0 ) OR\t( NYSN.NYsnTohnenKingaku <> 0 ) OR\t( "
         "NYSN.NYsnTohgetsuArari <> 0 ) OR\t( NYSN.NYsnTohnenArari <> 0 ) ORDER BY "
         "NYSN.NYsnMstCode ";
}

std::string MonthBudgetPurchaseForm(const std::string& rows) {
  // Each row holds the output name, the NYsnKkbn value, the period condition and the summed
  // column. The row order is the column order of the statement, since the select lists and the
  // filter are all built from it in one pass.
  const std::vector<std::vector<std::string>> columns = {
      {"NYsnTohgetsuShiireSuryo", "0", kMonthBudgetThisMonth, "NYsnXuris"},
      {"NYsnTohnenShiireSuryo", "0", kMonthBudgetThisYear, "NYsnXuris"},
      {"NYsnTohgetsuIgaiSuryo", "1", kMonthBudgetThisMonth, "NYsnXuris"},
      {"NYsnTohnenIgaiSuryo", "1", kMonthBudgetThisYear, "NYsnXuris"},
      {"NYsnTohgetsuShiireKingaku", "0", kMonthBudgetThisMonth, "NYsnXurig"},
      {"NYsnTohnenShiireKingaku", "0", kMonthBudgetThisYear, "NYsnXurig"},
      {"NYsnTohgetsuIgaiKingaku", "1", kMonthBudgetThisMonth, "NYsnXurig"},
      {"NYsnTohnenIgaiKingaku", "1", kMonthBudgetThisYear, "NYsnXurig"},
  };
  std::vector<std::string> outer, middle, notZero;
  for (const auto& c : columns) {
    outer.push_back("NYSN." + c[0]);
    // The first row gives "SUM( CASE WHEN ( ( NYSN_MST.NYsnKkbn = 0 ) AND ( NYSN_MST.NYsnYm =
    // 202412 )  ) THEN NYSN_MST.NYsnXuris ELSE 0 END ) AS NYsnTohgetsuShiireSuryo", with two
    // spaces where the condition's own trailing space meets the next piece.
    middle.push_back("SUM( CASE WHEN ( ( NYSN_MST.NYsnKkbn = " + c[1] + " ) AND " + c[2] +
                     " ) THEN NYSN_MST." + c[3] + " ELSE 0 END ) AS " + c[0]);
    // This form wraps the sums in ISNULL before comparing them, where the sales form compares them
    // bare.
    notZero.push_back("( ISNULL( NYSN." + c[0] + ", 0 ) <> 0 )");
  }
  return "SELECT NYSN.NYsnMstID, NYSN.NYsnMstOldID, NYSN.NYsnMstCode, " + Joined(outer, ", ") +
         " FROM ( SELECT NYSN_MST.NYsnMstID, NYSN_MST.NYsnMstOldID, NYSN_MST.NYsnMstCode, " +
         Joined(middle, ", ") + " FROM ( " + rows + kGroup + ") NYSN WHERE " +
         Joined(notZero, " OR  ") + " ORDER BY NYSN.NYsnMstCode ";
}

const std::string kMonthBudgetId = "NYSN_BASE.NYsnOldID";
// The range runs from sh_startym to sh_endym of December(). It already contains the current month,
// so one filter serves both period columns.
const std::string kYear = "WHERE ( NYSN_BASE.NYsnYm BETWEEN 202404 AND 202412 ) ";

struct MonthBudgetCase {
  const char* name;
  int16_t side;
  ConditionRow condition;
  std::string text;
};

TEST_F(ThisMonthBudget, ListsTheBudgetOfThisMonthAndThisYear) {
  // Both department cases share these rows and differ only in the data kind appended after them:
  // 80 for the key's own kind, 72 when sh_customertotal is 1.
  const std::string department =
      Base("MST_BASE.SoshikiID", "MST_BASE.SoshikiOldID", "MST_BASE.SoshikiCode") +
      MasterJoin("Soshiki", "SoshikiOldID", kMonthBudgetId) + kYear +
      "AND ( NYSN_BASE.NYsnKkbn = 2 ) ";
  // A Without() call proves that a field is not read, because reading an absent field fails with
  // ADO_E_ITEMNOTFOUND, as the next test shows for sh_startym. With key 17, sh_customertotal moves
  // the join to NYsnOldID2 but leaves the data kind at 10. Side 2 expects the sales form and side
  // 0 the purchase form; side 5 expects the base rows without grouping or order.
  const std::vector<MonthBudgetCase> cases = {
      {"sales by department: the key's own data kind 80", 2, December(0),
       MonthBudgetSalesForm(department + "AND ( NYSN_BASE.NYsnDkbn = 80 ) ")},
      {"sales by department of the billing party's staff: 72", 2,
       December(3).Long("sh_customertotal", 1),
       MonthBudgetSalesForm(department + "AND ( NYSN_BASE.NYsnDkbn = 72 ) ")},
      {"sales by billing party, one by code; the figures' fields are not read", 2,
       December(17)
           .Long("sh_customertotal", 1)
           .Text("sh_inquirycode", "C002")
           .Without("sh_intaxout")
           .Without("sh_beforemonth")
           .Without("sh_endymex")
           .Without("sh_startymex")
           .Without("sh_vendortotal"),
       MonthBudgetSalesForm(
           Base("MST_BASE.NTmsmTcdID", "MST_BASE.NTmsmOldID", "MST_BASE.NTmsmTcd") +
           MasterJoin("NTmsm", "NTmsmOldID", "NYSN_BASE.NYsnOldID2") + kYear +
           "AND ( NYSN_BASE.NYsnKkbn = 2 ) AND ( NYSN_BASE.NYsnDkbn = 10 ) AND ( "
           "MST_BASE.NTmsmTcd = 'C002' ) ")},
      {"purchases by product, one by OldID", 0, December(20).Long("sh_inquiryoldid", 3005),
       MonthBudgetPurchaseForm(
           Base("MST_BASE.NSmsmID", "MST_BASE.NSmsmOldID", "MST_BASE.NSmsmScd") +
           MasterJoin("NSmsm", "NSmsmOldID", kMonthBudgetId) + kYear +
           "AND ( NYSN_BASE.NYsnKkbn IN ( 0, 1 ) ) AND ( NYSN_BASE.NYsnDkbn = 20 ) AND ( "
           "MST_BASE.NSmsmOldID = 3005 ) ")},
      {"all masters: NULL columns, no join, data kind 0", 0,
       December(26).Without("sh_inquiryoldid").Without("sh_inquirycode"),
       MonthBudgetPurchaseForm(
           Base("NULL", "NULL", "NULL") + kYear +
           "AND ( NYSN_BASE.NYsnKkbn IN ( 0, 1 ) ) AND ( NYSN_BASE.NYsnDkbn = 0 ) ")},
      {"a side with no form: the base rows alone", 5, December(5),
       Base("MST_BASE.NEmsID", "MST_BASE.NEmsOldID", "MST_BASE.NEmsCode") +
           MasterJoin("NEms", "NEmsOldID", kMonthBudgetId) + kYear +
           "AND ( NYSN_BASE.NYsnDkbn = 34 ) "},
  };
  for (const MonthBudgetCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A failed call ends the test here, since Text() would then not belong to this case. A wrong
    // text is only recorded, and the remaining cases still run.
    ASSERT_EQ(Budget(c.side, c.condition), com::S_OK);
    EXPECT_EQ(Text(), c.text);
  }
}

TEST_F(ThisMonthBudget, AKeyOutsideTheTableIsRefusedAndTheTextKept) {
  // A successful call comes first so that there is a text to keep; the three failing calls below
  // must all leave it unchanged.
  ASSERT_EQ(Budget(2, December(0)), com::S_OK);
  const std::string kept = Text();
  EXPECT_EQ(Budget(2, December(19)), com::E_INVALIDARG);
  EXPECT_EQ(Budget(2, December(0).Without("sh_startym")), com::ADO_E_ITEMNOTFOUND);
  // The null recordset goes straight to the method because Budget() always builds one from its
  // condition.
  EXPECT_EQ(query()->SetNYsnCondition(2, nullptr), com::E_POINTER);
  EXPECT_EQ(Text(), kept);
}

TEST_F(ThisMonthBudget, TheMasterCodeStaysALiteral) {
  // The plain code "x" gives the reference shape. It must not be empty, because December()'s empty
  // code stands for no chosen master and the statement would then lack the condition on NTmsmTcd.
  ASSERT_EQ(Budget(2, December(17).Text("sh_inquirycode", "x")), com::S_OK);
  const std::string benign = qgen::StatementShape(Text());
  for (const qgen_test::HostileText& h : qgen_test::HostileTexts()) {
    SCOPED_TRACE(h.name);
    const ConditionRow condition = December(17).Text("sh_inquirycode", h.value);
    // An entry without a literal is one the query must refuse. The text kept is then that of the
    // last accepted entry, or of "x" if none came before.
    if (!h.literal) {
      const std::string kept = Text();
      EXPECT_EQ(Budget(2, condition), com::E_INVALIDARG);
      EXPECT_EQ(Text(), kept);
      continue;
    }
    ASSERT_EQ(Budget(2, condition), com::S_OK);
    EXPECT_EQ(qgen::StatementShape(Text()), benign);
    // The shape shows that the structure is unchanged, and this search pins the value itself. The
    // closing "' ) ) NYSN_MST" also proves that the quoted code is directly followed by the end of
    // the base rows.
    EXPECT_NE(Text().find("AND ( MST_BASE.NTmsmTcd = '" + *h.literal + "' ) ) NYSN_MST"),
              std::string::npos);
  }
}

}  // namespace
}  // namespace qthismonth_test
