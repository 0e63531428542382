// The budget against actual texts.
#include <string>
#include <vector>

#include "querygen/builder/StatementScan.h"
#include "tests/querygen/builder/GoldenText.h"
#include "tests/querygen/builder/MonthlyJoinsGolden.h"
#include "tests/querygen/reports/common/HostileTexts.h"
#include "tests/querygen/reports/common/QueryClassTest.h"

namespace qbudget_test {
namespace {

using qgen_test::ConditionRow;
using qgen_test::Fill;
using qgen_test::KeyJoins;

// Both helpers return the call's HRESULT unchecked, so the same fixture serves tests that expect
// success and tests that expect a refusal. Text() then reads back the statement the query object
// holds.
class BudgetQueries : public qgen_test::QueryClassTest<nuvqgenhan::INUVOBudget> {
 protected:
  BudgetQueries() : QueryClassTest(nuvqgenhan::kProgIdNUVOBudget) {}

  com::HRESULT Comp(const ConditionRow& condition, int16_t side = 2) {
    // The local pointer owns the recordset until the call returns; the query object gets a raw
    // pointer.
    const ado::RecordsetPtr rs = condition.Build();
    return query()->SetBudgetCompCondition(side, rs.get());
  }
  com::HRESULT Change(const ConditionRow& condition, int16_t side = 2) {
    const ado::RecordsetPtr rs = condition.Build();
    return query()->SetBudgetChangeCondition(side, rs.get());
  }
};

// Fills all ten condition fields, since a missing one makes the call fail. The four code bounds
// start blank, which writes no range; a test sets the bounds it needs on top, or takes a field
// away with Without. The master date is fixed and must agree with the date in Halves::Text.
ConditionRow BudgetKeys(int16_t key1, int16_t key2, int16_t key3, int32_t startYm, int32_t endYm) {
  ConditionRow row;
  row.Short("sh_goto_type", key1)
      .Short("sh_betu_type", key2)
      .Short("sh_betusyukei_type", key3)
      .Long("sh_startym", startYm)
      .Long("sh_endym", endYm)
      .Long("sh_endmasterdate", 20250331)
      .Text("sh_hani1from_type", "")
      .Text("sh_hani1to_type", "")
      .Text("sh_hani2from_type", "")
      .Text("sh_hani2to_type", "");
  return row;
}

// The outer select adds up the rows of both halves. DType stays a grouping column, so the actual
// and the budget figures of one key never run into one sum.
constexpr char kCompOuter[] =
    "SELECT NYSN.Key1ID, MIN( NYSN.Key1Code ) AS Key1Code, NYSN.Key2ID, MIN( NYSN.Key2Code ) AS "
    "Key2Code, NYSN.Key3ID, MIN( NYSN.Key3Code ) AS Key3Code, MIN( NYSN.Mkbn ) AS Mkbn, MIN( "
    "NYSN.Jsk ) AS Jsk, MAX( NYSN.Sketa ) AS Sketa, NYSN.DType, SUM( NYSN.XurisTotal ) AS "
    "XurisTotal, SUM( NYSN.XurigTotal ) AS XurigTotal, SUM( NYSN.XurijTotal ) AS XurijTotal, SUM( "
    "NYSN.XuriaTotal ) AS XuriaTotal, SUM( NYSN.Xuris ) AS Xuris, SUM( NYSN.Xurig ) AS Xurig, SUM( "
    "NYSN.Xurij ) AS Xurij, SUM( NYSN.Xuria ) AS Xuria FROM ( ";
// The Total columns take every month of the range, while the CASE columns take the last month
// only. All four placeholders get that end month: for 202404 to 202503 each is 202503, so a row of
// 202410 counts in XurisTotal but adds 0 to Xuris.
constexpr char kCompActual[] =
    "1 AS DType, NMON_BASE.NMonXuris AS XurisTotal, ( NMON_BASE.NMonXurig - NMON_BASE.NMonXuriz "
    ") AS XurigTotal, NMON_BASE.NMonXurij AS XurijTotal, NMON_BASE.NMonXuria AS XuriaTotal, CASE "
    "WHEN NMON_BASE.NMonYm = %ld THEN NMON_BASE.NMonXuris ELSE 0 END AS Xuris, CASE WHEN "
    "NMON_BASE.NMonYm = %ld THEN ( NMON_BASE.NMonXurig - NMON_BASE.NMonXuriz ) ELSE 0 END AS "
    "Xurig, CASE WHEN NMON_BASE.NMonYm = %ld THEN NMON_BASE.NMonXurij ELSE 0 END AS Xurij, CASE "
    "WHEN NMON_BASE.NMonYm = %ld THEN NMON_BASE.NMonXuria ELSE 0 END AS Xuria FROM NMon NMON_BASE ";
// Columns stand in the same order as in the actual half, because UNION ALL matches them by
// position and not by name. The amount is taken as it is here, while the actual half subtracts
// NMonXuriz from NMonXurig.
constexpr char kCompBudget[] =
    "0 AS DType, NYSN_BASE.NYsnXuris AS XurisTotal, NYSN_BASE.NYsnXurig AS XurigTotal, "
    "NYSN_BASE.NYsnXurij AS XurijTotal, NYSN_BASE.NYsnXuria AS XuriaTotal, CASE WHEN "
    "NYSN_BASE.NYsnYm = %ld THEN NYSN_BASE.NYsnXuris ELSE 0 END AS Xuris, CASE WHEN "
    "NYSN_BASE.NYsnYm = %ld THEN NYSN_BASE.NYsnXurig ELSE 0 END AS Xurig, CASE WHEN "
    "NYSN_BASE.NYsnYm = %ld THEN NYSN_BASE.NYsnXurij ELSE 0 END AS Xurij, CASE WHEN "
    "NYSN_BASE.NYsnYm = %ld THEN NYSN_BASE.NYsnXuria ELSE 0 END AS Xuria FROM NYsn NYSN_BASE ";
// Closes the derived table that the outer select opens. DType comes last in the order, so under
// one set of keys the budget row (0) precedes the actual row (1).
constexpr char kCompTail[] =
    ") NYSN GROUP BY NYSN.Key1ID, NYSN.Key2ID, NYSN.Key3ID, NYSN.DType ORDER BY Key1Code, "
    "Key2Code, Key3Code, NYSN.DType ";
// No sums here: each source row comes through with its own month, so this form has neither GROUP
// BY nor a CASE on the end month.
constexpr char kChangeOuter[] =
    "SELECT NYSN.Key1ID, NYSN.Key1Code, NYSN.Key2ID, NYSN.Key2Code, NYSN.Key3ID, NYSN.Key3Code, "
    "NYSN.Mkbn, NYSN.Jsk, NYSN.Sketa, NYSN.DType, NYSN.Ym, NYSN.Uris, NYSN.Urig, NYSN.Uria, "
    "NYSN.Urij, NYSN.Uriz FROM ( ";
// Holds no placeholders, so the cases pass it on without Fill. Uria precedes Urij here, the
// reverse of the comparison text; the budget half must follow the same order.
constexpr char kChangeActual[] =
    "1 AS DType, NMON_BASE.NMonYm AS Ym, NMON_BASE.NMonXuris AS Uris, ( NMON_BASE.NMonXurig - "
    "NMON_BASE.NMonXuriz ) AS Urig, NMON_BASE.NMonXuria AS Uria, NMON_BASE.NMonXurij AS Urij, "
    "NMON_BASE.NMonXuriz AS Uriz FROM NMon NMON_BASE ";
constexpr char kChangeBudget[] =
    "0 AS DType, NYSN_BASE.NYsnYm AS Ym, NYSN_BASE.NYsnXuris AS Uris, NYSN_BASE.NYsnXurig AS "
    "Urig, NYSN_BASE.NYsnXuria AS Uria, NYSN_BASE.NYsnXurij AS Urij, NYSN_BASE.NYsnXuriz AS Uriz "
    "FROM NYsn NYSN_BASE ";
// Ym ends the sort, which lists the months of one key and one DType in sequence.
constexpr char kChangeTail[] =
    ") NYSN ORDER BY NYSN.Key1Code, NYSN.Key2Code, NYSN.Key3Code, NYSN.DType, NYSN.Ym ";

// Takes exactly nine expressions, an ID and a code for each of three keys, then Mkbn, Jsk and
// Sketa. Where a key has no such column the caller passes a constant, "0" or "''", so that the
// column count stays the same.
std::string RowHead(const std::vector<std::string>& columns) {
  return Fill(
      "SELECT %s AS Key1ID, %s AS Key1Code, %s AS Key2ID, %s AS Key2Code, %s AS Key3ID, %s AS "
      "Key3Code, %s AS Mkbn, %s AS Jsk, %s AS Sketa, ",
      columns);
}

// The two halves of one text: the row head, each half's piece, its joins and its conditions
// (code ranges included), the budget check of the actual half.
struct Halves {
  // Written at the start of both halves, which keeps the key columns of the UNION ALL aligned.
  std::string head;
  std::string actualPiece;
  std::string budgetPiece;
  int key3;
  // The kinds of the two halves may differ: the staff case reads actual rows of kind 60 against
  // budget rows of kind 51.
  int actualKind;
  int budgetKind;
  std::string months;  // the range after "NMON_BASE.NMonYm" or "NYSN_BASE.NYsnYm", or empty
  // Complete "AND ( ... ) " conditions, or empty. They name only joined master tables, so the same
  // text fits both halves.
  std::string ranges;
  // The bounds of the budget check. They are kept apart from months because the check is written
  // even when there is no month condition.
  std::string start;
  std::string end;

  // Joins the pieces in the order the statement has them; the comparison is exact, so each piece
  // brings its own trailing space. Only the actual half carries the COUNT check, which keeps an
  // actual row if its NMonOldID has at least one budget row of budgetKind between start and end.
  std::string Text(const char* outer, const char* tail) const {
    const std::string d = "20250331";
    // The opening "AND ( " is added here and the closing parenthesis comes with months. "= 202412
    // ) " thus gives "AND ( NMON_BASE.NMonYm = 202412 ) ", and an empty months drops the whole
    // condition.
    const std::string actualMonths = months.empty() ? "" : "AND ( NMON_BASE.NMonYm " + months;
    const std::string budgetMonths = months.empty() ? "" : "AND ( NYSN_BASE.NYsnYm " + months;
    return outer + head + actualPiece +
           KeyJoins(key3, "NMON_BASE.NMonOldID", "NMON_BASE.NMonOldID", d) +
           "WHERE ( NMON_BASE.NMonKkbn = 2 ) AND ( NMON_BASE.NMonDkbn = " +
           std::to_string(actualKind) + " ) " + actualMonths + ranges +
           Fill(
               "AND (( SELECT COUNT(NYsnID) FROM NYsn NYSN_CHECK WHERE ( NYSN_CHECK.NYsnKkbn = "
               "NMON_BASE.NMonKkbn ) AND ( NYSN_CHECK.NYsnDkbn = %d ) AND ( "
               "NYSN_CHECK.NYsnOldID = NMON_BASE.NMonOldID ) AND ( NYSN_CHECK.NYsnYm BETWEEN "
               "%ld AND %ld ) ) > 0 ) ",
               {std::to_string(budgetKind), start, end}) +
           "UNION ALL " + head + budgetPiece +
           KeyJoins(key3, "NYSN_BASE.NYsnOldID", "NYSN_BASE.NYsnOldID", d) +
           "WHERE ( NYSN_BASE.NYsnKkbn = 2 ) AND ( NYSN_BASE.NYsnDkbn = " +
           std::to_string(budgetKind) + " ) " + budgetMonths + ranges + tail;
  }
};

// comparison picks the method: true calls SetBudgetCompCondition, false SetBudgetChangeCondition.
// The outer and tail texts used for the expected text must be of the same form.
struct BudgetCase {
  const char* name;
  bool comparison;
  ConditionRow condition;
  std::string text;
};

TEST_F(BudgetQueries, SetTheBudgetAgainstTheActualFigures) {
  // Keys 3, 4 and 17 select the department, the employee and the customer master. Mkbn and Sketa
  // are constants, as only Jsk is read from the customer table.
  const std::string customerHead =
      RowHead({"SOSHIKI_BASE.SoshikiOldID", "SOSHIKI_BASE.SoshikiCode",
               "EMPLOYEE_BASE.EmployeeOldID", "EMPLOYEE_BASE.EmployeeCode", "NTMSM_BASE.NTmsmOldID",
               "NTMSM_BASE.NTmsmTcd", "0", "NTMSM_BASE.NTmsmJsk", "0"});
  // 202503 is the last month of the range 202404 to 202503, so it fills all the CASE columns.
  const std::string fiscalYear = Fill(kCompActual, {"202503", "202503", "202503", "202503"});
  const std::string fiscalBudget = Fill(kCompBudget, {"202503", "202503", "202503", "202503"});
  // The cases cover each month form: a range gives BETWEEN, equal start and end give "=", and 0 to
  // 0 gives no condition. They also cover the code ranges: lower bound only gives ">=", upper only
  // "<=", both BETWEEN.
  const std::vector<BudgetCase> cases = {
      {"comparison by customer over a fiscal year from April", true,
       BudgetKeys(3, 4, 17, 202404, 202503).Text("sh_hani1from_type", "1"),
       Halves{customerHead, fiscalYear, fiscalBudget, 17, 10, 10, "BETWEEN 202404 AND 202503 ) ",
              "AND ( SOSHIKI_BASE.SoshikiCode >= '1' ) ", "202404", "202503"}
           .Text(kCompOuter, kCompTail)},
      {"comparison by staff member: budgets under 51", true, BudgetKeys(1, 21, 1, 202404, 202503),
       Halves{RowHead({"EMPLOYEE_BASE.EmployeeOldID", "EMPLOYEE_BASE.EmployeeCode", "0", "''",
                       "EMPLOYEE_BASE.EmployeeOldID", "EMPLOYEE_BASE.EmployeeCode", "0", "0", "0"}),
              fiscalYear, fiscalBudget, 1, 60, 51, "BETWEEN 202404 AND 202503 ) ", "", "202404",
              "202503"}
           .Text(kCompOuter, kCompTail)},
      {"comparison by department: budgets under 71; one month", true,
       BudgetKeys(0, 0, 0, 202412, 202412),
       Halves{RowHead({"SOSHIKI_BASE.SoshikiOldID", "SOSHIKI_BASE.SoshikiCode",
                       "SOSHIKI_BASE.SoshikiOldID", "SOSHIKI_BASE.SoshikiCode",
                       "SOSHIKI_BASE.SoshikiOldID", "SOSHIKI_BASE.SoshikiCode", "0", "0", "0"}),
              Fill(kCompActual, {"202412", "202412", "202412", "202412"}),
              Fill(kCompBudget, {"202412", "202412", "202412", "202412"}), 0, 80, 71, "= 202412 ) ",
              "", "202412", "202412"}
           .Text(kCompOuter, kCompTail)},
      {"change by product across the year end, both code ranges", false,
       BudgetKeys(11, 12, 20, 202411, 202502)
           .Text("sh_hani1from_type", "A")
           .Text("sh_hani1to_type", "B")
           .Text("sh_hani2to_type", "Z"),
       Halves{RowHead({"NEMS_BASE_S1.NEmsOldID", "NEMS_BASE_S1.NEmsCode", "NEMS_BASE_S2.NEmsOldID",
                       "NEMS_BASE_S2.NEmsCode", "NSMSM_BASE.NSmsmOldID", "NSMSM_BASE.NSmsmScd",
                       "NSMSM_BASE.NSmsmMkbn", "NSMSM_BASE.NSmsmJsk", "NSMSM_BASE.NSmsmSketa"}),
              kChangeActual, kChangeBudget, 20, 20, 20, "BETWEEN 202411 AND 202502 ) ",
              "AND ( NEMS_BASE_S1.NEmsCode BETWEEN 'A' AND 'B' ) AND ( NEMS_BASE_S2.NEmsCode <= "
              "'Z' ) ",
              "202411", "202502"}
           .Text(kChangeOuter, kChangeTail)},
      {"change with a key 3 that is no key and no months: the budget check asks for 0 to 0", false,
       BudgetKeys(21, 2, 2, 0, 0),
       Halves{RowHead({"0", "''", "0", "''", "0", "''", "0", "0", "0"}), kChangeActual,
              kChangeBudget, 2, 0, 0, "", "", "0", "0"}
           .Text(kChangeOuter, kChangeTail)},
  };
  for (const BudgetCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The expected text says "= 2" whichever side is passed, so 0 and -1 must give the same
    // statement as 2.
    for (const int16_t side : {2, 0, -1}) {
      // An ASSERT, because after a failed call Text() could still hold the statement of the round
      // before.
      ASSERT_EQ(c.comparison ? Comp(c.condition, side) : Change(c.condition, side), com::S_OK);
      EXPECT_EQ(Text(), c.text) << "nKkbn " << side;
    }
  }
}

// A call that fails must leave the earlier statement whole, so nothing may be stored until the
// last field has been read.
TEST_F(BudgetQueries, EveryFieldIsReadBeforeTheTextIsStored) {
  ASSERT_EQ(Comp(BudgetKeys(0, 1, 17, 202404, 202503)), com::S_OK);
  const std::string kept = Text();
  for (const char* field :
       {"sh_goto_type", "sh_betusyukei_type", "sh_endym", "sh_endmasterdate", "sh_hani2to_type"}) {
    SCOPED_TRACE(field);
    // The failing conditions have months 0 to 0, unlike the stored 202404 to 202503. A statement
    // stored too early would therefore differ from kept.
    EXPECT_EQ(Comp(BudgetKeys(0, 1, 17, 0, 0).Without(field)), com::ADO_E_ITEMNOTFOUND);
    EXPECT_EQ(Change(BudgetKeys(0, 1, 17, 0, 0).Without(field)), com::ADO_E_ITEMNOTFOUND);
    EXPECT_EQ(Text(), kept);
  }
  EXPECT_EQ(query()->SetBudgetCompCondition(2, nullptr), com::E_POINTER);
  EXPECT_EQ(query()->SetBudgetChangeCondition(2, nullptr), com::E_POINTER);
  EXPECT_EQ(Text(), kept);
}

TEST_F(BudgetQueries, CodeBoundsStayLiteralsInBothHalves) {
  // Only the lower bound of key 2 is set, so the range is written with ">=". The shape of this
  // harmless text is the measure for all the hostile ones.
  ASSERT_EQ(Change(BudgetKeys(0, 1, 17, 0, 0).Text("sh_hani2from_type", "x")), com::S_OK);
  const std::string benign = qgen::StatementShape(Text());
  for (const qgen_test::HostileText& h : qgen_test::HostileTexts()) {
    SCOPED_TRACE(h.name);
    const ConditionRow condition = BudgetKeys(0, 1, 17, 0, 0).Text("sh_hani2from_type", h.value);
    // A value with no literal form must be refused outright, and the statement of the previous
    // round must stay.
    if (!h.literal) {
      const std::string kept = Text();
      EXPECT_EQ(Change(condition), com::E_INVALIDARG);
      EXPECT_EQ(Text(), kept);
      continue;
    }
    ASSERT_EQ(Change(condition), com::S_OK);
    const std::string text = Text();
    EXPECT_EQ(qgen::StatementShape(text), benign);
    // literal is the value as it stands between the quotes. Key 2 is 1 here, which puts the bound
    // on EmployeeCode.
    const std::string range = "( EMPLOYEE_BASE.EmployeeCode >= '" + *h.literal + "' ) ";
    // The range must be found twice, once for each side of the UNION ALL. The second search starts
    // one character past the first hit, so it cannot find the same place again.
    const size_t first = text.find(range);
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(text.find(range, first + 1), std::string::npos) << "the budget half has it too";
  }
}

}  // namespace
}  // namespace qbudget_test
