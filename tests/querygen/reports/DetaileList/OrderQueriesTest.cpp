// The order-received and purchase-order detail lists over NJuch/NJucd.
#include <string>

#include "tests/querygen/builder/GoldenText.h"
#include "tests/querygen/reports/DetaileList/DetailListRows.h"
#include "tests/querygen/reports/DetaileList/DetailListTemplates.h"
#include "tests/querygen/reports/DetaileList/DetaileListFixture.h"

namespace qdetail_test {
namespace {

using qgen_test::Fill;

// Checks the statement text of the two lists over the order tables, orders received under slip
// kind 80 and purchase orders under 85. The first test compares whole statements for empty rows,
// putting the expected text together from a filled select list, the ON clause, the joins and the
// sort. The other two start from a sample row, change a few fields per case and count a fragment
// in the text. These column names let the shared join builder write its joins for the order
// tables.
const SlipColumns kOrderColumns{"NJuchLink1OldID", "NJuchTanOldID",   "NJuchBmnOldID",
                                "NJuchCykOldID",   "NJucdNSmsmOldID", "NJucdNEmsSoOldID",
                                "NJucdPj"};

constexpr char kOrderListWithDate[] =
    "ORDER BY Key1Code, Key2Code, HEAD.NJuchYmd1, HEAD.NJuchDenno, HEAD.NJuchID, DITL.NJucdEda ";
// When the first key is the slip date itself the statement sorts without NJuchYmd1, as Key1Code
// already orders by it. That key is number 38 for orders received and 37 for purchase orders.
constexpr char kOrderListWithoutDate[] =
    "ORDER BY Key1Code, Key2Code, HEAD.NJuchDenno, HEAD.NJuchID, DITL.NJucdEda ";

// A sample: March 2024, both condition classes, keys department and product.
ConditionRow Sample(ConditionRow row) {
  // 20 makes the product the second key, and that keeps line kind 4 out. Cases that need kind 4 in
  // the list therefore set sh_betumeisai_type back to 0.
  row.Long("sh_enddate", 20240331).Long("sh_startdate", 20240301).Short("sh_betumeisai_type", 20);
  return row;
}

using OrderList = DetaileListTest;

TEST_F(OrderList, AllEmptyRowsListEveryOrderLine) {
  const SlipJoins j("0", kOrderColumns);
  const std::string on =
      "FROM NJuch HEAD INNER JOIN NJucd DITL ON  ( HEAD.NJuchID = DITL.NJucdNHedID ) AND ( "
      "DITL.NJucdConditionClass IN ( 0, 1 ) ) AND ( HEAD.NJuchConditionClass IN ( 0, 1 ) ) AND ( "
      "DITL.NJucdDkbn = %d ) AND ( HEAD.NJuchDkbn = %d ) ";
  const std::string tail = j.staff + j.staffEntry + j.staffName + j.department + j.consignee +
                           j.product + j.warehouse + j.projects;

  const ado::RecordsetPtr receive = ReceiveEmptyRow().Build();
  ASSERT_EQ(list()->SetReceiveCondition(receive.get()), com::S_OK);
  EXPECT_EQ(Text(), "SELECT " + Fill(kReceiveSelect, kDepartmentKeys) + Fill(on, {"80", "80"}) +
                        j.customer + tail + "WHERE ( DITL.NJucdMkbn IN ( 0, 1, 2, 3, 4 ) ) " +
                        kOrderListWithDate);

  // The same list object takes the second call, so comparing the whole text also shows that
  // nothing of the first statement is left in it. Line kind 3 is listed for orders received but
  // not here.
  const ado::RecordsetPtr order = OrderEmptyRow().Build();
  ASSERT_EQ(list()->SetOrderCondition(order.get()), com::S_OK);
  EXPECT_EQ(Text(), "SELECT " + Fill(kOrderSelect, kDepartmentKeys) + Fill(on, {"85", "85"}) +
                        j.supplier + tail + "WHERE ( DITL.NJucdMkbn IN ( 0, 1, 2, 4 ) ) " +
                        kOrderListWithDate);
}

TEST_F(OrderList, ReceiveConditionsBecomeTheirFragments) {
  // A count of 1 is the normal case, because these lists read one pair of tables and have no
  // second half; 0 means the text must not occur.
  const Fragment rows[] = {
      {"the ON conditions in their order",
       [](ConditionRow& r) {
         // The fragment runs from the condition classes to the first join, so it fixes the order
         // and also that nothing comes after the approval condition. sh_regist_type 2 gives class
         // 0, and sh_orderdispmode 1 gives NJucdSumiFlg = 0.
         r.Long("sh_denpstart", 100)
             .Long("sh_denpend", 200)
             .Short("sh_deliveryflg", 1)
             .Long("sh_startdateex", 20240401)
             .Long("sh_enddateex", 20240430)
             .Short("sh_orderdispmode", 1)
             .Short("sh_approvaltype", 1)
             .Short("sh_regist_type", 2);
       },
       "AND ( DITL.NJucdConditionClass = 0 ) AND ( HEAD.NJuchConditionClass = 0 ) AND ( "
       "DITL.NJucdDkbn = 80 ) AND ( HEAD.NJuchDkbn = 80 ) AND ( HEAD.NJuchYmd1 BETWEEN 20240301 "
       "AND 20240331 ) AND ( HEAD.NJuchDenno BETWEEN 100 AND 200 ) AND ( HEAD.NJuchYmd2 BETWEEN "
       "20240401 AND 20240430 ) AND ( DITL.NJucdSumiFlg = 0 ) AND ( HEAD.NJuchCheckDate <> 0 ) "
       "INNER JOIN NTmsm",
       1},
      {"the delivery window on with no dates adds nothing",
       [](ConditionRow& r) {
         // The blank at the end of the searched text matters: it matches a comparison such as
         // NJuchYmd2 BETWEEN, but not the column followed by a comma.
         r.Short("sh_deliveryflg", 1).Long("sh_startdateex", 0).Long("sh_enddateex", 0);
       },
       "NJuchYmd2 ", 0},
      {"the delivery window off reads no date",
       [](ConditionRow& r) { r.Short("sh_deliveryflg", 2); }, "NJuchYmd2 ", 0},
      {"all lines for 2", [](ConditionRow& r) { r.Short("sh_orderdispmode", 2); }, "SumiFlg = 0",
       0},
      {"slips not approved", [](ConditionRow& r) { r.Short("sh_approvaltype", 2); },
       "AND ( HEAD.NJuchCheckDate = 0 ) ", 1},
      {"the product as second key keeps kind 4 out", [](ConditionRow&) {},
       "WHERE ( DITL.NJucdMkbn IN ( 0, 1, 2, 3 ) ) ", 1},
      {"a line remark as first key keeps kind 4 out",
       [](ConditionRow& r) { r.Short("sh_betumeisai_type", 0).Short("sh_goto_type", 14); },
       "ISNULL(NULL, 0) AS Key1ID, ISNULL(DITL.NJucdBiko, '') AS Key1Code", 1},
      {"a key not of the product or its lines keeps kind 4 in",
       [](ConditionRow& r) { r.Short("sh_betumeisai_type", 0).Short("sh_goto_type", 1); },
       "WHERE ( DITL.NJucdMkbn IN ( 0, 1, 2, 3, 4 ) ) ", 1},
      {"tax lines as a 2-byte 1", [](ConditionRow& r) { r.Short("sh_gettaxmeisai", 1); },
       "WHERE ( DITL.NJucdMkbn IN ( 0, 1, 2, 3, 7 ) ) ", 1},
      {"tax lines as a 4-byte 1 count as 0", [](ConditionRow& r) { r.Long("sh_gettaxmeisai", 1); },
       "WHERE ( DITL.NJucdMkbn IN ( 0, 1, 2, 3 ) ) ", 1},
      {"the slip date as first key (38)", [](ConditionRow& r) { r.Short("sh_goto_type", 38); },
       kOrderListWithoutDate, 1},
      {"the delivery date as key", [](ConditionRow& r) { r.Short("sh_goto_type", 39); },
       "ISNULL(NULL, 0) AS Key1ID, ISNULL(HEAD.NJuchYmd2, '') AS Key1Code", 1},
      {"a project group range on the line's project 1",
       [](ConditionRow& r) {
         r.Short("sh_koumoku1_type", 47)
             .Text("sh_hani1from_type", "G")
             .Text("sh_hani1to_type", "G");
       },
       "WHERE ( DITL.NJucdMkbn IN ( 0, 1, 2, 3 ) ) AND ( DITL.NJucdPj1ID IN ( SELECT PjID", 1},
      {"equal bounds give BETWEEN inside the sub-select",
       [](ConditionRow& r) {
         // Text ranges keep BETWEEN even when both bounds are the same. The group range tests
         // PjGroupCode inside the sub-select, while the outer condition compares the line's
         // project ID.
         r.Short("sh_koumoku1_type", 47)
             .Text("sh_hani1from_type", "G")
             .Text("sh_hani1to_type", "G");
       },
       "AND ( PjGroupCode BETWEEN 'G' AND 'G' )   ) ) ", 1},
  };
  ExpectFragments(
      Sample(ReceiveEmptyRow()),
      [](nuvqgenhan::INUVODetaileList* l, ado::Recordset* c) { return l->SetReceiveCondition(c); },
      rows);
}

TEST_F(OrderList, OrderConditionsBecomeTheirFragments) {
  const Fragment rows[] = {
      {"no subject chosen: every subject (the column is selected only)", [](ConditionRow&) {},
       "NJuchKamoku", 1},
      {"one subject", [](ConditionRow& r) { r.Short("sh_hikiateorder", 1); },
       "AND ( HEAD.NJuchDenno <= 9 ) AND ( HEAD.NJuchKamoku = 1 ) AND ( HEAD.NJuchYmd2", 1},
      {"every subject",
       [](ConditionRow& r) {
         // sh_hikiateorder is a 4-byte 1 here and still counts as chosen, unlike sh_gettaxmeisai
         // in the orders-received list. With all four flags on, the single = of the case before
         // becomes an IN list.
         r.Short("sh_kobetuorder", 1)
             .Long("sh_hikiateorder", 1)
             .Short("sh_zaikoorder", 1)
             .Short("sh_tehaiorder", 1);
       },
       "AND ( HEAD.NJuchKamoku IN ( 0, 1, 2, 3 ) ) ", 1},
      {"a flag of 2 is not chosen", [](ConditionRow& r) { r.Short("sh_tehaiorder", 2); },
       "AND ( HEAD.NJuchKamoku", 0},
      {"tax lines are not read", [](ConditionRow& r) { r.Short("sh_gettaxmeisai", 1); },
       "WHERE ( DITL.NJucdMkbn IN ( 0, 1, 2 ) ) ", 1},
      {"the slip date as first key (37)", [](ConditionRow& r) { r.Short("sh_goto_type", 37); },
       kOrderListWithoutDate, 1},
      {"38 keeps the date", [](ConditionRow& r) { r.Short("sh_goto_type", 38); },
       kOrderListWithDate, 1},
      {"the party's staff is the supplier's", [](ConditionRow& r) { r.Short("sh_goto_type", 4); },
       "LEFT OUTER JOIN Employee HEAD_NRMSM_EMPLOYEE_STAN", 1},
  };
  ConditionRow sample = Sample(OrderEmptyRow());
  // These fields put a condition on either side of the subject, NJuchDenno <= 9 before it and
  // NJuchYmd2 after it, which lets the one-subject case check its place. A start date of 0 leaves
  // that side of the window open.
  sample.Long("sh_denpend", 9)
      .Short("sh_deliveryflg", 1)
      .Long("sh_startdateex", 0)
      .Long("sh_enddateex", 20240430);
  ExpectFragments(
      sample,
      [](nuvqgenhan::INUVODetaileList* l, ado::Recordset* c) { return l->SetOrderCondition(c); },
      rows);
}

}  // namespace
}  // namespace qdetail_test
