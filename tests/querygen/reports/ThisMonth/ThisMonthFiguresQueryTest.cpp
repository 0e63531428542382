// This month's figures text.
#include <string>
#include <vector>

#include "querygen/builder/StatementScan.h"
#include "tests/querygen/reports/ThisMonth/ThisMonthFixture.h"
#include "tests/querygen/reports/common/HostileTexts.h"

namespace qthismonth_test {
namespace {

using ThisMonthFigures = ThisMonthTest;

// The period conditions of December().
const std::string kMonthFiguresThisMonth = "( NMON_MST.NMonYm = 202412 ) ";
// The periods overlap on purpose: a row of 202411 counts both as the previous month and within
// this year's range, so one base row can feed several columns.
const std::string kPreviousMonth = "( NMON_MST.NMonYm = 202411 ) ";
// This month comes from sh_endymex, which is also the upper end of last year's range below.
const std::string kSameMonthLastYear = "( NMON_MST.NMonYm = 202312 ) ";
const std::string kMonthFiguresThisYear = "( NMON_MST.NMonYm BETWEEN 202404 AND 202412 ) ";
const std::string kLastYear = "( NMON_MST.NMonYm BETWEEN 202304 AND 202312 ) ";
// The budget has its own table alias and month column, so its periods need separate texts even
// where the months are the same. It has no last-year or previous-month condition because no budget
// column uses one.
const std::string kBudgetThisMonth = "( NYSN_MST.NYsnYm = 202412 ) ";
const std::string kBudgetThisYear = "( NYSN_MST.NYsnYm BETWEEN 202404 AND 202412 ) ";

// The prefix of the name decides which half of the statement computes the column: "NYsn" puts it
// in the budget select, and any other name in the monthly one.
struct SalesColumn {
  std::string name;
  std::string condition;
  std::string column;  // summed column; an NYsn column for the budget
};

// The value columns of the sales form, in output order.
std::vector<SalesColumn> SalesColumns() {
  // Short names for the five summed monthly columns keep the table below to one line per output
  // column.
  const std::string s = "NMonXuris", g = "NMonXurig", a = "NMonXuria", j = "NMonXurij",
                    z = "NMonXuriz";
  // The first three measures have seven columns each, five monthly and two budget; the last two
  // have only the five monthly ones, which makes 31 in all. The order is that of the output list,
  // so a new column must go in at its exact place.
  return {
      {"NMonTohgetsuSuryo", kMonthFiguresThisMonth, s},
      {"NYsnTohgetsuSuryo", kBudgetThisMonth, "NYsnXuris"},
      {"NMonZengetsuSuryo", kPreviousMonth, s},
      {"NMonDohgetsuSuryo", kSameMonthLastYear, s},
      {"NMonTohnenSuryo", kMonthFiguresThisYear, s},
      {"NYsnTohnenSuryo", kBudgetThisYear, "NYsnXuris"},
      {"NMonZennenSuryo", kLastYear, s},
      {"NMonTohgetsuKingaku", kMonthFiguresThisMonth, g},
      {"NYsnTohgetsuKingaku", kBudgetThisMonth, "NYsnXurig"},
      {"NMonZengetsuKingaku", kPreviousMonth, g},
      {"NMonDohgetsuKingaku", kSameMonthLastYear, g},
      {"NMonTohnenKingaku", kMonthFiguresThisYear, g},
      {"NYsnTohnenKingaku", kBudgetThisYear, "NYsnXurig"},
      {"NMonZennenKingaku", kLastYear, g},
      {"NMonTogenArari", kMonthFiguresThisMonth, a},
      {"NYsnTogenArari", kBudgetThisMonth, "NYsnXuria"},
      {"NMonZengenArari", kPreviousMonth, a},
      {"NMonDogenArari", kSameMonthLastYear, a},
      {"NMonTohnenArari", kMonthFiguresThisYear, a},
      {"NYsnTohnenArari", kBudgetThisYear, "NYsnXuria"},
      {"NMonZennenArari", kLastYear, a},
      {"NMonTogenJyunUri", kMonthFiguresThisMonth, j},
      {"NMonZengenJyunUri", kPreviousMonth, j},
      {"NMonDogenJyunUri", kSameMonthLastYear, j},
      {"NMonTohnenJyunUri", kMonthFiguresThisYear, j},
      {"NMonZennenJyunUri", kLastYear, j},
      {"NMonTohgetsuUchizei", kMonthFiguresThisMonth, z},
      {"NMonZengetsuUchizei", kPreviousMonth, z},
      {"NMonDohgetsuUchizei", kSameMonthLastYear, z},
      {"NMonTohnenUchizei", kMonthFiguresThisYear, z},
      {"NMonZennenUchizei", kLastYear, z},
  };
}

// The kind is the NMonKkbn value a row must have to be summed into the column, 0 or 1.
struct PurchaseColumn {
  std::string name;
  int kind;
  std::string condition;
  std::string column;
};

// Measure, then Shiire (0) before Igai (1), then the five periods.
std::vector<PurchaseColumn> PurchaseColumns() {
  const std::vector<std::pair<std::string, std::string>> periods = {
      {"Tohgetsu", kMonthFiguresThisMonth},
      {"Zengetsu", kPreviousMonth},
      {"Dohgetsu", kSameMonthLastYear},
      {"Tohnen", kMonthFiguresThisYear},
      {"Zennen", kLastYear}};
  std::vector<PurchaseColumn> columns;
  // The nesting gives 3 x 2 x 5 = 30 columns. The first is NMonTohgetsuShiireSuryo, the sixth
  // NMonTohgetsuIgaiSuryo and the eleventh NMonTohgetsuShiireKingaku. The temporary vector is
  // itself the range of the loop, so it lives until the loop ends and the bound references stay
  // valid.
  for (const auto& [measure, column] : std::vector<std::pair<std::string, std::string>>{
           {"Suryo", "NMonXuris"}, {"Kingaku", "NMonXurig"}, {"Uchizei", "NMonXuriz"}}) {
    for (const auto& [kind, word] :
         std::vector<std::pair<int, std::string>>{{0, "Shiire"}, {1, "Igai"}}) {
      for (const auto& [period, condition] : periods)
        columns.push_back({"NMon" + period + word + measure, kind, condition, column});
    }
  }
  return columns;
}

// The base rows of the monthly totals up to their FROM, with the master columns and amount.
std::string MonthlyBase(const std::string& id, const std::string& oldId, const std::string& code,
                        bool net) {
  // The fourth slot comes directly before the word NMonXurig. It becomes either the qualifier
  // "NMON_BASE." or the expression "( NMON_BASE.NMonXurig - NMON_BASE.NMonXuriz ) AS ". The column
  // has the same name either way, so the outer sums need not know whether the amounts are net.
  return Fill(
      "SELECT %s AS NMonMstID, %s AS NMonMstOldID, %s AS NMonMstCode, NMON_BASE.NMonKkbn, "
      "NMON_BASE.NMonDkbn, NMON_BASE.NMonYm, NMON_BASE.NMonXuris, %sNMonXurig, "
      "NMON_BASE.NMonXuria, NMON_BASE.NMonXurij, NMON_BASE.NMonXuriz FROM NMon NMON_BASE ",
      {id, oldId, code, net ? "( NMON_BASE.NMonXurig - NMON_BASE.NMonXuriz ) AS " : "NMON_BASE."});
}

// Three alternatives cover all five periods: this month ends the second range and the same month
// of last year ends the third. The previous month is named separately because it can fall outside
// this year's range, as it does when the year starts in 202412.
const std::string kMonthFilter =
    "WHERE ( ( NMON_BASE.NMonYm = 202411 ) OR ( NMON_BASE.NMonYm BETWEEN 202404 AND 202412 ) OR "
    "( NMON_BASE.NMonYm BETWEEN 202304 AND 202312 ) ) ";
const std::string kMonthlyGroup =
    ") NMON_MST GROUP BY NMON_MST.NMonMstCode, NMON_MST.NMonMstID, NMON_MST.NMonMstOldID ";

// The master's three columns, its join of the monthly part and of the budget part, and its
// selection (or nothing).
struct Master {
  // These are pieces of text pasted in as they stand. Joins and selection must end with a space or
  // be empty. The selection goes into both the monthly and the budget part, so it may only name
  // MST_BASE, the alias that both joins define.
  std::string id, oldId, code;
  std::string monthlyJoin, budgetJoin;
  std::string selection;
};

// The two kinds filter different tables and can differ: the billing-party staff case reads monthly
// rows under 72 and budgets under 71. The net flag reaches only the monthly rows; budget amounts
// are never reduced.
std::string MonthFiguresSalesForm(const Master& m, int dataKind, int budgetKind, bool net) {
  std::vector<std::string> outer, middle, budget, notZero;
  for (const SalesColumn& c : SalesColumns()) {
    const bool isBudget = c.name.starts_with("NYsn");
    // The full join leaves one half NULL for a master that has only monthly rows or only budgets,
    // so each output column falls back to 0.
    outer.push_back(c.name + " = ISNULL( " + c.name + ", 0 )");
    const std::string sum = "SUM( CASE WHEN " + c.condition + " THEN " +
                            (isBudget ? "NYSN_MST." : "NMON_MST.") + c.column +
                            " ELSE 0 END ) AS " + c.name;
    (isBudget ? budget : middle).push_back(sum);
    // The Uchizei columns are put out but do not decide whether a row appears, which leaves 26 of
    // the 31 columns in the filter. A master whose only figure is an Uchizei amount is therefore
    // not listed. In a half that the join left NULL no comparison is true, so the other half must
    // supply the nonzero value.
    if (!c.name.ends_with("Uchizei"))
      notZero.push_back("( " + std::string(isBudget ? "NYSN." : "NMON.") + c.name + " <> 0 )");
  }
  // The master columns come from the monthly half and fall back to the budget half, so that a
  // master with budgets alone keeps its identity. NYsnExist adds 1 per budget row of the year:
  // three rows give 3, and a master without budgets gets 0 through ISNULL. The halves are joined
  // on code, ID and OldID together.
  return "SELECT NMonMstID = ISNULL( NMON.MstID, NYSN.MstID ), NMonMstOldID = ISNULL( "
         "NMON.MstOldID, NYSN.MstOldID ), NMonMstCode = ISNULL( NMON.MstCode, NYSN.MstCode ), "
         "NYsnExist = ISNULL( NYsnExist, 0 ), " +
         Joined(outer, ", ") +
         " FROM ( SELECT NMON_MST.NMonMstID AS MstID, NMON_MST.NMonMstOldID AS MstOldID, "
         "NMON_MST.NMonMstCode AS MstCode, " +
         Joined(middle, ", ") + " FROM ( " + MonthlyBase(m.id, m.oldId, m.code, net) +
         m.monthlyJoin + kMonthFilter +
         "AND ( NMON_BASE.NMonKkbn = 2 ) AND ( NMON_BASE.NMonDkbn = " + std::to_string(dataKind) +
         " ) " + m.selection + kMonthlyGroup +
         ") NMON FULL JOIN ( SELECT NYSN_MST.NYsnMstID AS MstID, NYSN_MST.NYsnMstOldID AS "
         "MstOldID, NYSN_MST.NYsnMstCode AS MstCode, SUM( CASE WHEN " +
         kBudgetThisYear + " THEN 1 ELSE 0 END ) AS NYsnExist, " + Joined(budget, ", ") +
         " FROM ( " +
         Fill(
             "SELECT %s AS NYsnMstID, %s AS NYsnMstOldID, %s AS NYsnMstCode, "
             "NYSN_BASE.NYsnKkbn, NYSN_BASE.NYsnDkbn, NYSN_BASE.NYsnYm, NYSN_BASE.NYsnXuris, "
             "NYSN_BASE.NYsnXurig, NYSN_BASE.NYsnXuria FROM NYsn NYSN_BASE ",
             {m.id, m.oldId, m.code}) +
         m.budgetJoin +
         "WHERE ( NYSN_BASE.NYsnYm BETWEEN 202404 AND 202412 ) AND ( NYSN_BASE.NYsnKkbn = 2 ) "
         "AND ( NYSN_BASE.NYsnDkbn = " +
         std::to_string(budgetKind) + " ) " + m.selection +
         ") NYSN_MST GROUP BY NYSN_MST.NYsnMstCode, NYSN_MST.NYsnMstID, NYSN_MST.NYsnMstOldID "
         ") NYSN ON ( NMON.MstCode = NYSN.MstCode ) AND\t( NMON.MstID = NYSN.MstID ) AND\t( "
         "NMON.MstOldID = NYSN.MstOldID ) WHERE " +
         Joined(notZero, " OR\t") + " ORDER BY NMonMstCode ";
}

// There is no budget half here, so budgetJoin is not read and may be empty. The amounts are always
// taken gross, with the net flag fixed to false. One grouped select carries both kinds, which are
// told apart inside each sum.
std::string MonthFiguresPurchaseForm(const Master& m, int dataKind) {
  std::vector<std::string> outer, middle, notZero;
  for (const PurchaseColumn& c : PurchaseColumns()) {
    outer.push_back("NMON." + c.name);
    middle.push_back("SUM( CASE WHEN ( ( NMON_MST.NMonKkbn = " + std::to_string(c.kind) +
                     " ) AND " + c.condition + " ) THEN NMON_MST." + c.column +
                     " ELSE 0 END ) AS " + c.name);
    // As in the sales form, Uchizei is left out of the filter, so 20 of the 30 columns decide
    // whether a row is shown.
    if (!c.name.ends_with("Uchizei"))
      notZero.push_back("( ISNULL( NMON." + c.name + ", 0 ) <> 0 )");
  }
  return "SELECT NMON.NMonMstID, NMON.NMonMstOldID, NMON.NMonMstCode, " + Joined(outer, ", ") +
         " FROM ( SELECT NMON_MST.NMonMstID, NMON_MST.NMonMstOldID, NMON_MST.NMonMstCode, " +
         Joined(middle, ", ") + " FROM ( " + MonthlyBase(m.id, m.oldId, m.code, false) +
         m.monthlyJoin + kMonthFilter +
         "AND ( NMON_BASE.NMonKkbn IN ( 0, 1 ) ) AND ( NMON_BASE.NMonDkbn = " +
         std::to_string(dataKind) + " ) " + m.selection + kMonthlyGroup + ") NMON WHERE " +
         Joined(notZero, " OR  ") + " ORDER BY NMON.NMonMstCode ";
}

// The two join columns are separate parameters because each half joins the master through its own
// table: NMonOldID and NYsnOldID for the customer, NMonOldID2 and NYsnOldID2 for the billing
// party.
Master Customer(const std::string& on, const std::string& budgetOn, const std::string& selection) {
  return {"MST_BASE.NTmsmTcdID",
          "MST_BASE.NTmsmOldID",
          "MST_BASE.NTmsmTcd",
          MasterJoin("NTmsm", "NTmsmOldID", on),
          MasterJoin("NTmsm", "NTmsmOldID", budgetOn),
          selection};
}

struct MonthFiguresCase {
  const char* name;
  int16_t side;
  ConditionRow condition;
  std::string text;
};

TEST_F(ThisMonthFigures, WritesEachFormOfTheReport) {
  const std::string id = "NMON_BASE.NMonOldID";
  const std::string budgetId = "NYSN_BASE.NYsnOldID";
  // Used under monthly kinds 72 and 80, with budgets under 71 both times. The empty selection
  // means that no single department is chosen.
  const Master department{"MST_BASE.SoshikiID",
                          "MST_BASE.SoshikiOldID",
                          "MST_BASE.SoshikiCode",
                          MasterJoin("Soshiki", "SoshikiOldID", id),
                          MasterJoin("Soshiki", "SoshikiOldID", budgetId),
                          ""};
  // Each case pins one choice. sh_intaxout 1 gives net amounts, and a nonzero sh_inquiryoldid
  // selects by OldID without reading the code. For key 3 a sh_customertotal of -1 gives kind 72,
  // so the flag is not limited to 1. The sales case runs without sh_vendortotal and the supplier
  // case without sh_customertotal. Side 1 needs neither and has no NMonKkbn condition. The last
  // key, 65536 + 20 = 65556, has 20 in its low 16 bits and expects the product's text under kind
  // 20.
  const std::vector<MonthFiguresCase> cases = {
      {"sales by customer, one customer by code, net amounts", 2,
       December(17).Without("sh_vendortotal").Long("sh_intaxout", 1).Text("sh_inquirycode", "C003"),
       MonthFiguresSalesForm(Customer(id, budgetId, "AND ( MST_BASE.NTmsmTcd = 'C003' ) "), 10, 10,
                             true)},
      {"sales by billing party, one by OldID; sh_inquirycode is not read", 2,
       December(17)
           .Long("sh_customertotal", 1)
           .Long("sh_inquiryoldid", 1002)
           .Without("sh_inquirycode"),
       MonthFiguresSalesForm(Customer("NMON_BASE.NMonOldID2", "NYSN_BASE.NYsnOldID2",
                                      "AND ( MST_BASE.NTmsmOldID = 1002 ) "),
                             10, 10, false)},
      {"sales by the department of the billing party's staff: budgets under 71", 2,
       December(3).Long("sh_customertotal", -1), MonthFiguresSalesForm(department, 72, 71, false)},
      {"sales by department: budgets under 71", 2, December(0),
       MonthFiguresSalesForm(department, 80, 71, false)},
      {"sales by staff member: budgets under 51", 2, December(1),
       MonthFiguresSalesForm({"MST_BASE.EmployeeID", "MST_BASE.EmployeeOldID",
                              "MST_BASE.EmployeeCode", MasterJoin("Employee", "EmployeeOldID", id),
                              MasterJoin("Employee", "EmployeeOldID", budgetId), ""},
                             60, 51, false)},
      {"purchases by supplier", 0, December(18).Without("sh_customertotal"),
       MonthFiguresPurchaseForm({"MST_BASE.NRmsmRcdID", "MST_BASE.NRmsmOldID", "MST_BASE.NRmsmRcd",
                                 MasterJoin("NRmsm", "NRmsmOldID", id), "", ""},
                                10)},
      {"purchases by supplier class on the billing-party basis", 0,
       December(9).Long("sh_vendortotal", 1),
       MonthFiguresPurchaseForm({"MST_BASE.NEmsID", "MST_BASE.NEmsOldID", "MST_BASE.NEmsCode",
                                 MasterJoin("NEms", "NEmsOldID", id), "", ""},
                                35)},
      {"all masters: constants, no join and no master fields", 0,
       December(26).Without("sh_inquiryoldid").Without("sh_inquirycode"),
       MonthFiguresPurchaseForm({"0", "0", "''", "", "", ""}, 0)},
      {"a side with no form: the base rows alone, billing-party basis, no account kind", 1,
       December(4).Without("sh_vendortotal").Without("sh_customertotal"),
       MonthlyBase("MST_BASE.EmployeeID", "MST_BASE.EmployeeOldID", "MST_BASE.EmployeeCode",
                   false) +
           MasterJoin("Employee", "EmployeeOldID", id) + kMonthFilter +
           "AND ( NMON_BASE.NMonDkbn = 52 ) "},
      {"a product with a 4-byte key", 1, December(0).Long("sh_inquiry", 65536 + 20),
       MonthlyBase("MST_BASE.NSmsmID", "MST_BASE.NSmsmOldID", "MST_BASE.NSmsmScd", false) +
           MasterJoin("NSmsm", "NSmsmOldID", id) + kMonthFilter +
           "AND ( NMON_BASE.NMonDkbn = 20 ) "},
  };
  // The trace names the failing case, which matters because the texts are long and differ from
  // each other in only a few places.
  for (const MonthFiguresCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(Figures(c.side, c.condition), com::S_OK);
    EXPECT_EQ(Text(), c.text);
  }
}

TEST_F(ThisMonthFigures, AYearOfOneMonthComparesForEquality) {
  // The start equals the end month 202412, so the range shrinks to an equality. A start of 0 for
  // last year drops the lower bound and leaves "<= 202312". Side 1 has no surrounding form, so the
  // whole text stays short enough to write out.
  ASSERT_EQ(Figures(1, December(13).Long("sh_startym", 202412).Long("sh_startymex", 0)), com::S_OK);
  EXPECT_EQ(Text(),
            MonthlyBase("MST_BASE.NEmsID", "MST_BASE.NEmsOldID", "MST_BASE.NEmsCode", false) +
                MasterJoin("NEms", "NEmsOldID", "NMON_BASE.NMonOldID") +
                "WHERE ( ( NMON_BASE.NMonYm = 202411 ) OR ( NMON_BASE.NMonYm = 202412 ) "
                "OR ( NMON_BASE.NMonYm <= 202312 ) ) AND ( NMON_BASE.NMonDkbn = 43 ) ");
  // The equality must also reach the sums of the sales form, where the year column then has the
  // same condition as the current month.
  ASSERT_EQ(Figures(2, December(13).Long("sh_startym", 202412)), com::S_OK);
  EXPECT_NE(Text().find("SUM( CASE WHEN ( NMON_MST.NMonYm = 202412 )  THEN NMON_MST.NMonXuris "
                        "ELSE 0 END ) AS NMonTohnenSuryo"),
            std::string::npos);
}

TEST_F(ThisMonthFigures, AKeyOutsideTheTableIsRefusedAndTheTextKept) {
  ASSERT_EQ(Figures(2, December(17)), com::S_OK);
  const std::string kept = Text();
  // These keys lie in gaps between accepted ones, just past 26, and below zero. The text is
  // compared after each call, so a failure names the key that changed it.
  for (const int16_t key : {2, 14, 21, 25, 27, -1}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(Figures(2, December(key)), com::E_INVALIDARG);
    EXPECT_EQ(Text(), kept);
  }
  EXPECT_EQ(Figures(2, December(17).Without("sh_startymex")), com::ADO_E_ITEMNOTFOUND);
  // Here sh_inquiryoldid is 0, so the code has to be read and its absence is an error. With an
  // OldID of 1002 the same missing field is accepted, as the billing-party case shows.
  EXPECT_EQ(Figures(2, December(17).Without("sh_inquirycode")), com::ADO_E_ITEMNOTFOUND);
  // On side 0 this key needs sh_vendortotal, a field the sales side never asks for.
  EXPECT_EQ(Figures(0, December(17).Without("sh_vendortotal")), com::ADO_E_ITEMNOTFOUND);
  EXPECT_EQ(query()->SetCondition(2, nullptr), com::E_POINTER);
  EXPECT_EQ(Text(), kept);
}

TEST_F(ThisMonthFigures, TheMasterCodeStaysALiteralInBothParts) {
  // The reference shape comes from a code that is not empty, so it already contains the condition
  // on NTmsmTcd in both halves.
  ASSERT_EQ(Figures(2, December(17).Text("sh_inquirycode", "x")), com::S_OK);
  const std::string benign = qgen::StatementShape(Text());
  for (const qgen_test::HostileText& h : qgen_test::HostileTexts()) {
    SCOPED_TRACE(h.name);
    const ConditionRow condition = December(17).Text("sh_inquirycode", h.value);
    if (!h.literal) {
      const std::string kept = Text();
      EXPECT_EQ(Figures(2, condition), com::E_INVALIDARG);
      EXPECT_EQ(Text(), kept);
      continue;
    }
    ASSERT_EQ(Figures(2, condition), com::S_OK);
    const std::string text = Text();
    EXPECT_EQ(qgen::StatementShape(text), benign);
    // The pattern stops at the "N" that NMON_MST and NYSN_MST share, so one string serves both
    // searches. Both must succeed, because the code is written once into the monthly rows and once
    // into the budget rows.
    const std::string selection = "AND ( MST_BASE.NTmsmTcd = '" + *h.literal + "' ) ) N";
    EXPECT_NE(text.find(selection + "MON_MST"), std::string::npos);
    EXPECT_NE(text.find(selection + "YSN_MST"), std::string::npos);
  }
}

}  // namespace
}  // namespace qthismonth_test
