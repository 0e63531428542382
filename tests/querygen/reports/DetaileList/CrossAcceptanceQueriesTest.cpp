// The cross list and the bill lists: sales slip tables, current and archived halves in
// parentheses.
#include <string>

#include "tests/querygen/builder/GoldenText.h"
#include "tests/querygen/reports/DetaileList/DetailListRows.h"
#include "tests/querygen/reports/DetaileList/DetailListTemplates.h"
#include "tests/querygen/reports/DetaileList/DetaileListFixture.h"

namespace qdetail_test {
namespace {

using nuvqgenhan::INUVODetaileList;
using qgen_test::Fill;

// Checks the cross list and the two bill lists in two ways: full statements for the base rows,
// then tables of fragments for single changes to those rows. CrossHalf() and BillHalf() write one
// half of a statement for given table names, and this helper joins the current and archived
// halves, leaving the ORDER BY to the caller. The fragment tables go with a base row and one of
// the ListCall adapters to ExpectFragments. Their last number is an occurrence count, so a
// condition written into both halves is expected twice.
std::string InParentheses(const std::string& current, const std::string& archived) {
  return "( " + current + "UNION ALL " + archived + ") ";
}

// Expected half for an unchanged CrossRow(). The slip date window and the NDfhCheckDate condition
// stand in the ON clause of the line join, ahead of the master joins, and WHERE holds nothing but
// the range on the shipping side.
std::string CrossHalf(const std::string& head, const std::string& line) {
  // The joins are dated with the end of the slip date window, 20240331, the same value that d
  // passes to the two NEms joins below.
  const SalesJoins j("20240331");
  const std::string d = "20240331";
  // Only fragments with places go through Fill; table names and ready joins are concatenated
  // around them. The NEms fragment needs the date four times, twice per join, as each one tests
  // start <= date and date < end.
  return "SELECT " +
         Fill(kCrossSelect, {"HEAD_NEMS_NYUKASOKO.NEmsOldID", "HEAD_NEMS_NYUKASOKO.NEmsCode",
                             "DITL_NSMSM_SCD.NSmsmOldID", "DITL_NSMSM_SCD.NSmsmScd"}) +
         "FROM " + head + " HEAD INNER JOIN " + line +
         " DITL ON  ( HEAD.NDfhID = DITL.NDfNHedID ) AND ( DITL.NDfConditionClass IN ( 0, 1 ) ) "
         "AND ( HEAD.NDfhConditionClass IN ( 0, 1 ) ) AND ( DITL.NDfDkbn = 72 ) AND ( "
         "HEAD.NDfhDkbn = 70 ) AND ( HEAD.NDfhYmd1 BETWEEN 20240301 AND 20240331 ) AND ( "
         "HEAD.NDfhCheckDate <> 0 ) " +
         j.product + j.warehouse +
         Fill(
             "INNER JOIN NEms HEAD_NEMS_NYUKASOKO ON  ( HEAD_NEMS_NYUKASOKO.NEmsOldID = "
             "HEAD.NDfhNJuchID ) AND ( HEAD_NEMS_NYUKASOKO.NEmsStartDate <= %s AND %s < "
             "HEAD_NEMS_NYUKASOKO.NEmsEndDate ) INNER JOIN NEms HEAD_NEMS_SYUKASOKO ON  ( "
             "HEAD_NEMS_SYUKASOKO.NEmsOldID = HEAD.NDfhNMithID ) AND ( "
             "HEAD_NEMS_SYUKASOKO.NEmsStartDate <= %s AND %s < HEAD_NEMS_SYUKASOKO.NEmsEndDate ) ",
             {d, d, d, d}) +
         "WHERE ( HEAD_NEMS_SYUKASOKO.NEmsCode BETWEEN 'S1' AND 'S2' ) ";
}

// The three list methods have different names, so each is wrapped in an adapter of one common
// type. That lets ExpectFragments drive any of them without knowing which list it tests.
const ListCall kCross = [](INUVODetaileList* l, ado::Recordset* c) {
  return l->SetCrossCondition(c);
};
const ListCall kReceivable = [](INUVODetaileList* l, ado::Recordset* c) {
  return l->SetAcceptanceReceivableCondition(c);
};
const ListCall kPayable = [](INUVODetaileList* l, ado::Recordset* c) {
  return l->SetAcceptancePayableCondition(c);
};

using CrossAndBillLists = DetaileListTest;

// Compares the whole statement, which pins the order of joins and conditions. The fragment test
// below can then look at single places and rely on this one for the rest.
TEST_F(CrossAndBillLists, TheCrossListOfTheReceivingSide) {
  const ado::RecordsetPtr c = CrossRow().Build();
  ASSERT_EQ(list()->SetCrossCondition(c.get()), com::S_OK);
  EXPECT_EQ(Text(), InParentheses(CrossHalf("NDfh", "NDf"), CrossHalf("OldNDfh", "OldNDf")) +
                        "ORDER BY Key1Code, Key2Code, DITL_NSMSM_SCD.NSmsmScd, HEAD.NDfhYmd1, "
                        "HEAD.NDfhDenno, HEAD.NDfhID, DITL.NDfEda ");
}

TEST_F(CrossAndBillLists, CrossConditionsBecomeTheirFragments) {
  // A count of 2 means once per half, 1 means once behind the union, as for the ORDER BY, and 0
  // means absent. For a shared join the 2 is the point: with key 35 also used as range key, a
  // second join of the same alias would raise the count to 4.
  const Fragment rows[] = {
      {"the shipping side for any other first key",
       [](ConditionRow& r) { r.Short("sh_goto_type", 34); },
       "AND ( DITL.NDfDkbn = 71 ) AND ( HEAD.NDfhDkbn = 70 ) ", 2},
      {"condition class 0", [](ConditionRow& r) { r.Short("sh_regist_type", 2); },
       "AND ( DITL.NDfConditionClass = 0 ) AND ( HEAD.NDfhConditionClass = 0 ) ", 2},
      {"slips not approved", [](ConditionRow& r) { r.Short("sh_approvaltype", 2); },
       "AND ( HEAD.NDfhCheckDate = 0 ) INNER JOIN", 2},
      {"no range: no WHERE clause",
       [](ConditionRow& r) { r.Text("sh_hani1from_type", "").Null("sh_hani1to_type"); }, "WHERE",
       0},
      {"only range 2 opens WHERE",
       [](ConditionRow& r) {
         // Both bounds of range 1 must be emptied, as one remaining bound would still open WHERE
         // and push range 2 behind an AND. Item 20 puts range 2 on the product code, and its upper
         // bound alone gives "<=".
         r.Text("sh_hani1from_type", "").Text("sh_hani1to_type", "");
         r.Short("sh_koumoku2_type", 20).Text("sh_hani2to_type", "P9");
       },
       "WHERE ( DITL_NSMSM_SCD.NSmsmScd <= 'P9' ) ", 2},
      {"a project group kind is a plain text range",
       [](ConditionRow& r) { r.Short("sh_koumoku3_type", 47).Text("sh_hani3from_type", "7"); },
       "AND ( DITL.NDfPj1ID >= '7' ) ", 2},
      {"the first key joined once as a range key too",
       [](ConditionRow& r) { r.Short("sh_koumoku2_type", 35); }, "HEAD_NEMS_NYUKASOKO ON", 2},
      {"no key column: NULL bare", [](ConditionRow& r) { r.Short("sh_betu_type", 21); },
       "NULL AS Key2ID, NULL AS Key2Code, ", 2},
      {"any other order by date first", [](ConditionRow& r) { r.Short("sh_jyun_type", 31); },
       ") ORDER BY Key1Code, Key2Code, HEAD.NDfhYmd1, DITL_NSMSM_SCD.NSmsmScd, HEAD.NDfhDenno, "
       "HEAD.NDfhID, DITL.NDfEda ",
       1},
      {"no dates: masters of the date 0 and no window",
       [](ConditionRow& r) { r.Long("sh_startdate", 0).Long("sh_enddate", 0); },
       "AND ( HEAD.NDfhCheckDate <> 0 ) INNER JOIN NSmsm DITL_NSMSM_SCD ON  ( "
       "DITL_NSMSM_SCD.NSmsmOldID = DITL.NDfNSmsmOldID ) AND ( DITL_NSMSM_SCD.NSmsmStartDate <= 0 "
       "AND 0 < ",
       2},
  };
  ExpectFragments(CrossRow(), kCross, rows);
}

// The same kind number is used for slip and line, 60 for receivables and 20 for payables, unlike
// the cross list, where the two differ. The party join comes before projects and department, and
// the where text may be empty.
std::string BillHalf(const std::string& select, const std::string& kind, const std::string& head,
                     const std::string& line, const std::string& party, const std::string& where) {
  // The expected master joins carry the date 0, because the row used for these texts gives no slip
  // dates.
  const SalesJoins j("0");
  return "SELECT " + select + "FROM " + head + " HEAD INNER JOIN " + line +
         " DITL ON  ( HEAD.NDfhID = DITL.NDfNHedID ) AND ( DITL.NDfConditionClass = 1 ) AND ( "
         "HEAD.NDfhConditionClass = 1 ) AND ( DITL.NDfDkbn = " +
         kind + " ) AND ( HEAD.NDfhDkbn = " + kind + " ) AND ( DITL.NDfKu = 3 ) " + party +
         j.projects + j.department + where;
}

// One row serves both calls, since the two bill lists accept the same empty conditions. The
// results differ in the kind number, the party join, the WHERE on the master kinds and the extra
// NDfhKamoku in the payable order.
TEST_F(CrossAndBillLists, AllEmptyRowsListEveryBill) {
  const SalesJoins j("0");
  const ado::RecordsetPtr c = BillEmptyRow().Build();
  ASSERT_EQ(list()->SetAcceptanceReceivableCondition(c.get()), com::S_OK);
  const std::string receivable = Fill(kReceivableSelect, kDepartmentKeys);
  const std::string mkbn = "WHERE ( HEAD_NTMSM_TCD.NTmsmMkbn IN ( 0, 1 ) ) ";
  EXPECT_EQ(Text(),
            InParentheses(BillHalf(receivable, "60", "NDfh", "NDf", j.customer, mkbn),
                          BillHalf(receivable, "60", "OldNDfh", "OldNDf", j.customer, mkbn)) +
                "ORDER BY Key1Code, Key2Code, DITL.NDfNJucdID, HEAD.NDfhYmd1, NDfhLink1Code, "
                "DITL.NDfMei, HEAD.NDfhDenno ");

  // Runs on the same object, so the exact comparison also shows that the new text replaces the
  // receivable one instead of being added to it.
  ASSERT_EQ(list()->SetAcceptancePayableCondition(c.get()), com::S_OK);
  const std::string payable = Fill(kPayableSelect, kDepartmentKeys);
  EXPECT_EQ(Text(),
            InParentheses(BillHalf(payable, "20", "NDfh", "NDf", j.supplier, ""),
                          BillHalf(payable, "20", "OldNDfh", "OldNDf", j.supplier, "")) +
                "ORDER BY Key1Code, Key2Code, DITL.NDfNJucdID, HEAD.NDfhYmd1, NDfhLink1Code, "
                "DITL.NDfMei, HEAD.NDfhKamoku, HEAD.NDfhDenno ");
}

TEST_F(CrossAndBillLists, BillConditionsBecomeTheirFragments) {
  // The sort selector depends on the list: 17 orders receivables by party and 41 orders payables
  // by party. Each value is also tried on the other list, where it must fall back to the order by
  // NDfNJucdID.
  const Fragment receivable[] = {
      {"the range on the first key follows the master kinds",
       [](ConditionRow& r) { r.Short("sh_goto_type", 17).Text("sh_hani1from_type", "C1"); },
       "WHERE ( HEAD_NTMSM_TCD.NTmsmMkbn IN ( 0, 1 ) ) AND ( HEAD_NTMSM_TCD.NTmsmTcd >= 'C1' ) ",
       2},
      {"the customer as first key is joined once",
       [](ConditionRow& r) { r.Short("sh_goto_type", 17); }, "INNER JOIN NTmsm HEAD_NTMSM_TCD", 2},
      {"the bill date window with its end only",
       [](ConditionRow& r) {
         // The flag switches the window on and a 0 bound counts as open, so 0 to 20240430 becomes
         // "<= 20240430". The fragment runs on to INNER JOIN, which places the window at the end
         // of the line join's conditions.
         r.Short("sh_draftflg", 1).Long("sh_draftdatefrom", 0).Long("sh_draftdateto", 20240430);
       },
       "AND ( DITL.NDfKu = 3 ) AND ( DITL.NDfNJucdID <= 20240430 ) INNER JOIN", 2},
      {"the bill date window on without dates",
       [](ConditionRow& r) {
         // Switched on but open at both ends, the window must add no condition at all rather than
         // a comparison with 0.
         r.Short("sh_draftflg", 1).Long("sh_draftdatefrom", 0).Long("sh_draftdateto", 0);
       },
       "NJucdID <=", 0},
      {"the window off reads no date", [](ConditionRow& r) { r.Short("sh_draftflg", 2); },
       "NDfNJucdID BETWEEN", 0},
      {"the slip date window before the bill dates",
       [](ConditionRow& r) {
         // Sets both windows in one row to fix their order. The slip dates differ and give
         // BETWEEN; the bill dates are both 20240401 and give an equality.
         r.Long("sh_startdate", 20240301)
             .Long("sh_enddate", 20240331)
             .Short("sh_draftflg", 1)
             .Long("sh_draftdatefrom", 20240401)
             .Long("sh_draftdateto", 20240401);
       },
       "AND ( HEAD.NDfhYmd1 BETWEEN 20240301 AND 20240331 ) AND ( DITL.NDfNJucdID = 20240401 ) ",
       2},
      {"ordered by customer", [](ConditionRow& r) { r.Short("sh_betumeisai_type", 17); },
       ") ORDER BY Key1Code, Key2Code, NDfhLink1Code, NDfNJucdID, NDfhYmd1, NDfMei, NDfhDenno ", 1},
      {"41 is not the receivable's selector",
       [](ConditionRow& r) { r.Short("sh_betumeisai_type", 41); },
       "ORDER BY Key1Code, Key2Code, DITL.NDfNJucdID", 1},
  };
  ExpectFragments(BillEmptyRow(), kReceivable, receivable);

  // The first fragment begins with the end of the department join, which shows that WHERE follows
  // it directly. The last one changes nothing in the row and counts 0, so it tests the base
  // statement itself for the absence of the master kinds.
  const Fragment payable[] = {
      {"a range opens WHERE", [](ConditionRow& r) { r.Text("sh_hani1to_type", "D9"); },
       "SoshikiEndDate ) WHERE ( HEAD_SOSHIKI_BMN.SoshikiCode <= 'D9' ) ", 2},
      {"ordered by supplier for 41", [](ConditionRow& r) { r.Short("sh_betumeisai_type", 41); },
       ") ORDER BY Key1Code, Key2Code, NDfhLink1Code, NDfNJucdID, NDfhYmd1, NDfMei, NDfhKamoku, "
       "NDfhDenno ",
       1},
      {"17 is not the payable's selector",
       [](ConditionRow& r) { r.Short("sh_betumeisai_type", 17); },
       "ORDER BY Key1Code, Key2Code, DITL.NDfNJucdID", 1},
      {"no master-kind condition", [](ConditionRow&) {}, "NTmsmMkbn", 0},
  };
  ExpectFragments(BillEmptyRow(), kPayable, payable);
}

}  // namespace
}  // namespace qdetail_test
