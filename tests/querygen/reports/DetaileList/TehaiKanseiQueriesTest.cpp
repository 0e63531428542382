// The arrangement list (HanTehai, NJuch, NJucd) and the completion list (four levels of the sales
// slip tables, four branches): their own builders' joins, keys and orders.
#include <string>
#include <vector>

#include "tests/querygen/builder/GoldenText.h"
#include "tests/querygen/reports/DetaileList/DetailListRows.h"
#include "tests/querygen/reports/DetaileList/DetailListTemplates.h"
#include "tests/querygen/reports/DetaileList/DetaileListFixture.h"

namespace qdetail_test {
namespace {

using nuvqgenhan::INUVODetaileList;
using qgen_test::Fill;

// Runs one condition record at a time through the list object and compares the SQL text it stores
// with text put together from shared templates. A test takes the empty row of its list kind,
// changes a few fields, builds a recordset, passes it to the setter and reads the result back with
// Text(). Whole-text tests pin the joins and their order, while the table tests pin single
// fragments and how often they occur. The two refusal tests store a marker first and expect it to
// survive the failed call. The two call constants let the same table check drive either setter.
const ListCall kTehai = [](INUVODetaileList* l, ado::Recordset* c) {
  return l->SetTehaiCondition(c);
};
const ListCall kKansei = [](INUVODetaileList* l, ado::Recordset* c) {
  return l->SetKanseiCondition(c);
};

// The arrangement list's fixed joins at the date d.
std::string TehaiJoins(const std::string& d) {
  // Just the product and warehouse columns are named, in the fifth and sixth places, because those
  // are the two joins taken from SlipJoins below. The staff, department and product joins of the
  // arrangement itself come from templates filled with HEADH columns.
  const SlipJoins line(d, {"", "", "", "", "NJucdNSmsmOldID", "NJucdNEmsSoOldID", ""});
  // The tab between the two staff name joins belongs to the expected text. The result is compared
  // as a whole, so a changed blank or a swapped join fails the tests that use it.
  return Fill(kTehaiStaff, {"HanTehaiTanOldID", d, d}) + kTehaiStaffEntry + kTehaiStaffName + "\t" +
         Fill(kTehaiStaffName2, {d, d}) + Fill(kTehaiDepartment, {"HanTehaiBmnOldID", d, d}) +
         Fill(kTehaiProduct, {"HanTehaiNSmsmOldID", d, d, "HanTehaiNEmsSoOldID", d, d}) +
         line.product + line.warehouse;
}

// The text stops inside the ON clause of the NJucd join. That lets the header-level test append
// its windows as further AND conditions before the first outer join follows.
constexpr char kTehaiFrom[] =
    "FROM HanTehai HEADH INNER JOIN NJuch HEAD ON  ( HEADH.HanTehaiID = HEAD.NJuchNMithID ) AND ( "
    "HEAD.NJuchDkbn = 85 ) INNER JOIN NJucd DITL ON  ( HEAD.NJuchID = DITL.NJucdNHedID ) AND ( "
    "DITL.NJucdDkbn = 85 ) AND ( HEAD.NJuchDkbn = 85 ) ";

using TehaiAndKanseiLists = DetaileListTest;

// With no keys chosen, the department of the arrangement serves as both key 1 and key 2, so the
// select template gets the same pair of columns twice. The order still names the department code
// once. The date fields are 0, which puts 0 into the joins and leaves out the date window.
TEST_F(TehaiAndKanseiLists, AnAllEmptyRowIsALineLevelArrangementList) {
  const ado::RecordsetPtr c = TehaiEmptyRow().Build();
  ASSERT_EQ(list()->SetTehaiCondition(c.get()), com::S_OK);
  EXPECT_EQ(Text(),
            "SELECT " +
                Fill(kTehaiSelect, {"HEADH.HanTehaiBmnOldID", "HEADH_SOSHIKI_BMN.SoshikiCode",
                                    "HEADH.HanTehaiBmnOldID", "HEADH_SOSHIKI_BMN.SoshikiCode"}) +
                kTehaiFrom + TehaiJoins("0") +
                "WHERE ( DITL.NJucdMkbn = 0 ) ORDER BY HEADH_SOSHIKI_BMN.SoshikiCode, "
                "HEADH.HanTehaiDenno, HEADH.HanTehaiID, HEAD.NJuchYmd1, HEAD.NJuchDenno ");
}

// Second key 50: a header-level list, with the delivery-date and arrangement slip-number windows.
TEST_F(TehaiAndKanseiLists, TheArrangementsProductMakesAHeaderLevelList) {
  // The second item, 46, stands on the third project code. It has a from text but no to text, so
  // it becomes PjCode >= 'P' and not a BETWEEN.
  ConditionRow row = TehaiEmptyRow();
  row.Short("sh_betumeisai_type", 50)
      .Short("sh_goto_type", 11)
      .Long("sh_startdate", 20240301)
      .Long("sh_enddate", 20240331)
      .Short("sh_deliveryflg", 1)
      .Long("sh_startdateex", 20240401)
      .Long("sh_enddateex", 20240430)
      .Long("sh_denpstart", 100)
      .Long("sh_denpend", 200)
      .Short("sh_koumoku2_type", 46)
      .Text("sh_hani2from_type", "P");
  const ado::RecordsetPtr c = row.Build();
  ASSERT_EQ(list()->SetTehaiCondition(c.get()), com::S_OK);
  // The master joins are taken at the end date of the window, not at its start date.
  const std::string d = "20240331";
  // The windows go into the ON clause of the line join, ahead of the master joins, while the code
  // range goes into WHERE. The project join is outer, but the WHERE test on PjCode drops
  // arrangements without a project, since a comparison with NULL is not true. The header-level
  // order also differs from the line-level one: HEAD.NJuchYmd1 is gone and the arrangement's own
  // date comes last.
  EXPECT_EQ(
      Text(),
      "SELECT " +
          Fill(kTehaiSelect, {"HEAD_NSMSM_NEMS_SKBN1.NEmsOldID", "HEAD_NSMSM_NEMS_SKBN1.NEmsCode",
                              "HEADH.HanTehaiNSmsmOldID", "HEADH_NSMSM.NSmsmScd"}) +
          kTehaiFrom +
          "AND ( HEAD.NJuchYmd1 BETWEEN 20240301 AND 20240331 ) AND ( HEAD.NJuchYmd2 BETWEEN "
          "20240401 AND 20240430 ) AND ( HEADH.HanTehaiDenno BETWEEN 100 AND 200 ) " +
          TehaiJoins(d) + Fill(kTehaiClass1Head, {d, d}) +
          "LEFT OUTER JOIN Pj HEADH_PJ3_CODE ON ( HEADH.HanTehaiPj3ID = HEADH_PJ3_CODE.PjID ) "
          "WHERE ( DITL.NJucdMkbn = 0 ) AND ( HEADH_PJ3_CODE.PjCode >= 'P' ) ORDER BY "
          "HEAD_NSMSM_NEMS_SKBN1.NEmsCode, HEADH_NSMSM.NSmsmScd, HEADH.HanTehaiDenno, "
          "HEADH.HanTehaiID, HEAD.NJuchDenno, HEADH.HanTehaiYmd1 ");
  // The project 1 join text of the header level, as the builder keeps it.
  EXPECT_EQ(std::string(kTehaiProject1Head),
            "LEFT OUTER JOIN Pj HEADH_PJ1_CODE ON ( HEADH.%s = HEADH_PJ1_CODE.PjID ) ");
}

TEST_F(TehaiAndKanseiLists, ArrangementConditionsBecomeTheirFragments) {
  // The number closing a row is how many times the fragment must occur. A 0 pins that the text is
  // absent, as for the slip-number window of a line-level list.
  const Fragment rows[] = {
      {"a line-level list reads no window field",
       [](ConditionRow& r) { r.Short("sh_betumeisai_type", 51); }, "HanTehaiDenno BETWEEN", 0},
      {"the line's product class at the line level",
       [](ConditionRow& r) { r.Short("sh_betumeisai_type", 51).Short("sh_goto_type", 11); },
       Fill(kTehaiClass1Line, {"0", "0"}) + "WHERE", 1},
      {"the line's product then the line-level order",
       [](ConditionRow& r) { r.Short("sh_betumeisai_type", 51).Short("sh_goto_type", 50); },
       "ORDER BY DITL_NSMSM_SCD.NSmsmScd, HEADH.HanTehaiDenno, HEADH.HanTehaiID, HEAD.NJuchYmd1, "
       "HEAD.NJuchDenno ",
       1},
      {"no key: NULL, and no key in the order",
       [](ConditionRow& r) { r.Short("sh_goto_type", 21); }, "NULL AS Key1ID, NULL AS Key1Code, ",
       1},
      {"the warehouse of the line", [](ConditionRow& r) { r.Short("sh_goto_type", 15); },
       "DITL_NEMS_SOKO.NEmsOldID AS Key1ID, DITL_NEMS_SOKO.NEmsCode AS Key1Code", 1},
      {"a header-level list without the delivery window",
       [](ConditionRow& r) {
         // A slip number of 0 counts as no bound, so 0 to 7 gives HanTehaiDenno <= 7 and not a
         // BETWEEN. The fragment runs from the line join to the first outer join, which proves
         // that no other window slipped in between.
         r.Short("sh_betumeisai_type", 50)
             .Short("sh_deliveryflg", 0)
             .Long("sh_denpstart", 0)
             .Long("sh_denpend", 7);
       },
       "INNER JOIN NJucd DITL ON  ( HEAD.NJuchID = DITL.NJucdNHedID ) AND ( DITL.NJucdDkbn = 85 ) "
       "AND ( HEAD.NJuchDkbn = 85 ) AND ( HEADH.HanTehaiDenno <= 7 ) LEFT OUTER JOIN",
       1},
      {"a project group range on the arrangement",
       [](ConditionRow& r) {
         // Kind 47 selects by project group: the arrangement's project ID is tested against a
         // subquery on PjID, where the plain project kinds join the code and compare it.
         r.Short("sh_betumeisai_type", 50)
             .Short("sh_deliveryflg", 0)
             .Long("sh_denpstart", 0)
             .Long("sh_denpend", 0)
             .Short("sh_koumoku3_type", 47)
             .Text("sh_hani3to_type", "G");
       },
       "AND ( HEADH.HanTehaiPj1ID IN ( SELECT PjID", 1},
  };
  ExpectFragments(TehaiEmptyRow(), kTehai, rows);
}

// Every field 0 or empty, the list by completed product: the completion's department as key 1,
// four branches over current and archived completions and details, the builder's order.
TEST_F(TehaiAndKanseiLists, TheCompletionListJoinsFourBranches) {
  const ado::RecordsetPtr c = KanseiEmptyRow().Build();
  ASSERT_EQ(list()->SetKanseiCondition(c.get()), com::S_OK);
  const std::string d = "0";
  // Built once and shared, because the branches of a UNION ALL must agree in their columns. The
  // key IDs come from the completion's own header and detail, the codes from the joined masters.
  const std::string select =
      Fill(kKanseiSelect, {"HEADH.NDfhBmnOldID", "HEAD_SOSHIKI_BMN.SoshikiCode",
                           "DITLH.NDfNSmsmOldID", "HEAD_NSMSM_SCD.NSmsmScd"});
  // The first two names are the completion's header and detail tables, the last two those of the
  // detail slip. One header table can therefore appear twice in a branch, as HEADH with kind 10
  // and as HEAD with kind 30, linked by NDfhOldID = NDfhNMithID.
  const auto branch = [&](const std::string& hh, const std::string& hd, const std::string& h,
                          const std::string& dl) {
    return "SELECT " + select + "FROM " + hh + " HEADH INNER JOIN " + hd +
           " DITLH ON ( HEADH.NDfhID = DITLH.NDfNHedID ) AND (HEADH.NDfhConditionClass in (0, 1)) "
           "AND ( HEADH.NDFHDkbn = 10 ) AND ( HEADH.NDfhHoho = 1 ) AND ( DITLH.NDfMkbn = 0 ) "
           "INNER JOIN " +
           h +
           " HEAD ON  ( HEADH.NDfhOldID = HEAD.NDfhNMithID ) AND ( HEADH.NDfhDkbn = 10 ) AND ( "
           "HEAD.NDfhDkbn = 30 ) INNER JOIN " +
           dl +
           " DITL ON  ( HEAD.NDfhID = DITL.NDfNHedID ) AND ( DITL.NDfConditionClass IN ( 0, 1 ) ) "
           "AND ( HEAD.NDfhConditionClass IN ( 0, 1 ) ) " +
           Fill(kKansei58, {"NDfNSmsmOldID", d, d, "NDfNEmsSoOldID", d, d}) +
           Fill(kKansei46, {"NDfNSmsmOldID", d, d, "NDfNEmsSoOldID", d, d}) +
           Fill(kKansei37, {"NDfhBmnOldID", d, d}) + "WHERE ( DITL.NDfMkbn = 0 ) ";
  };
  // The pairs run current with current, archived with archived, archived completion with current
  // details, then the reverse. A completion and its details may thus lie in different table sets
  // and still be found. The single ORDER BY at the end sorts the whole union.
  EXPECT_EQ(Text(), branch("NDfh", "NDf", "NDfh", "NDf") + "UNION ALL " +
                        branch("OldNDfh", "OldNDf", "OldNDfh", "OldNDf") + "UNION ALL " +
                        branch("OldNDfh", "OldNDf", "NDfh", "NDf") + "UNION ALL " +
                        branch("NDfh", "NDf", "OldNDfh", "OldNDf") +
                        "ORDER BY HEAD_SOSHIKI_BMN.SoshikiCode, HEAD_NSMSM_SCD.NSmsmScd, "
                        "HEADH.NDfhYmd1, HEADH.NDfhDenno, HEAD.NDfhDenno, DITL.NDfID");
}

TEST_F(TehaiAndKanseiLists, CompletionConditionsBecomeTheirFragments) {
  // Fragments inside a branch must occur 4 times, once per branch, but the ORDER BY occurs once
  // because it closes the union. The bound '%s9%' in the last row would be read as a placeholder
  // if it were put into a template before that template is filled.
  const Fragment rows[] = {
      {"by detail product with the warehouse as key 1",
       [](ConditionRow& r) { r.Short("sh_betumeisai_type", 51).Short("sh_goto_type", 15); },
       "ORDER BY DITL_NEMS_SOKO.NEmsCode, DITL_NSMSM_SCD.NSmsmScd, KanseidYmd1, HEAD.NDfhDenno, "
       "DITL.NDfID",
       1},
      {"the detail product as key 2", [](ConditionRow& r) { r.Short("sh_betumeisai_type", 51); },
       "DITL.NDfNSmsmOldID AS Key2ID, DITL_NSMSM_SCD.NSmsmScd AS Key2Code", 4},
      {"the date window on the detail slip in every branch",
       [](ConditionRow& r) { r.Long("sh_startdate", 20240301).Long("sh_enddate", 20240331); },
       "AND ( HEAD.NDfhConditionClass IN ( 0, 1 ) ) AND ( HEAD.NDfhYmd1 BETWEEN 20240301 AND "
       "20240331 ) INNER JOIN NSmsm HEAD_NSMSM_SCD",
       4},
      {"a project range joins the project code and follows the line kind",
       [](ConditionRow& r) {
         // Both bounds are given, so the range becomes a BETWEEN. The fragment joins the last join
         // to the WHERE, which pins the project join directly before it and the range after the
         // line kind.
         r.Short("sh_koumoku1_type", 44)
             .Text("sh_hani1from_type", "A")
             .Text("sh_hani1to_type", "B");
       },
       Fill(kKansei68, {"NDfPj1ID"}) +
           "WHERE ( DITL.NDfMkbn = 0 ) AND ( DITL_PJ1_CODE.PjCode BETWEEN 'A' AND 'B' ) ",
       4},
      {"the party's department through the detail slip's customer",
       [](ConditionRow& r) { r.Short("sh_goto_type", 3); },
       "HEAD_NTMSM_SEENTRY_SOSHIKI_SBMN.SoshikiOldID AS Key1ID", 4},
      {"a percent sign in a bound stays in every branch",
       [](ConditionRow& r) { r.Short("sh_koumoku2_type", 51).Text("sh_hani2to_type", "%s9%"); },
       "AND ( DITL_NSMSM_SCD.NSmsmScd <= '%s9%' ) ", 4},
  };
  ExpectFragments(KanseiEmptyRow(), kKansei, rows);
}

// Only the lists by completed or detail product have an order: any other list kind fails the call
// and keeps the stored text.
TEST_F(TehaiAndKanseiLists, ACompletionListOfAnotherKindIsRefused) {
  // The marker gives the stored text a known value, so a call that fails but has already
  // overwritten the text is noticed.
  const std::string marker = StoreMarker();
  ConditionRow row = KanseiEmptyRow();
  row.Short("sh_betumeisai_type", 0).Short("sh_goto_type", 1);
  const ado::RecordsetPtr c = row.Build();
  EXPECT_EQ(list()->SetKanseiCondition(c.get()), com::E_INVALIDARG);
  EXPECT_EQ(Text(), marker);
}

// A first key outside the completion list's order set has no column to order by: refused, where
// the text would have ended its ORDER BY on a comma.
TEST_F(TehaiAndKanseiLists, AKeyOutsideTheOrderSetIsRefused) {
  const std::string marker = StoreMarker();
  ConditionRow row = KanseiEmptyRow();
  // This is the one change to a row that the four-branch test shows to be accepted, so the refusal
  // comes from the key alone.
  row.Short("sh_goto_type", 2);
  const ado::RecordsetPtr c = row.Build();
  EXPECT_EQ(list()->SetKanseiCondition(c.get()), com::E_INVALIDARG);
  EXPECT_EQ(Text(), marker);
}

}  // namespace
}  // namespace qdetail_test
