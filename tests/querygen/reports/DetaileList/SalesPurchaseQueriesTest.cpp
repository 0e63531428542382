// The sales and purchase detail lists: one algorithm over the sales slip tables, two halves
// (current and archived slips) without parentheses.
#include <functional>
#include <string>

#include "tests/querygen/builder/GoldenText.h"
#include "tests/querygen/reports/DetaileList/DetailListRows.h"
#include "tests/querygen/reports/DetaileList/DetailListTemplates.h"
#include "tests/querygen/reports/DetaileList/DetaileListFixture.h"

namespace qdetail_test {
namespace {

using qgen_test::Fill;

// Checks the statement text of the sales and purchase lists, which read current slips from
// NDfh/NDf and archived ones from OldNDfh/OldNDf and combine the two with UNION ALL. The expected
// text of a half comes from SalesHalf or PurchaseHalf; a test calls the builder twice, with source
// flag 1 and then 0, and adds one sort at the end. Further tests change a few fields of a sample
// row and count a fragment in the text, where 2 stands for once per half. The last test checks
// which fields must be in the row.
constexpr char kSalesPurchaseOrderWithDate[] =
    "ORDER BY Key1Code, Key2Code, HEAD.NDfhYmd1, HEAD.NDfhDenno, HEAD.NDfhDenku, HEAD.NDfhID, "
    "DITL.NDfEda ";
// Used when the first key is the slip date: Key1Code then sorts by it already. The key number for
// this is 22 in the sales list and 23 in the purchase list, and each list keeps the date for the
// other's number.
constexpr char kSalesPurchaseOrderWithoutDate[] =
    "ORDER BY Key1Code, Key2Code, HEAD.NDfhDenno, HEAD.NDfhDenku, HEAD.NDfhID, DITL.NDfEda ";

// The purchase select list is the sales one with the account after the slip class, the
// supplier's code as the party's, and no delivery customer.
std::string PurchaseSelectTemplate() {
  // Deriving the purchase list from kSalesSelect ties the two together: a column added to the
  // sales template is expected in the purchase text too.
  std::string t = kSalesSelect;
  const auto replace = [&t](const std::string& from, const std::string& to) {
    // find gives the first match, so each searched text has to be long enough to name one place in
    // the template. A text that is no longer there is reported by name.
    const size_t at = t.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    t.replace(at, from.size(), to);
  };
  replace("HEAD.NDfhDenku, ", "HEAD.NDfhDenku, HEAD.NDfhKamoku, ");
  replace("HEAD_NTMSM_TCD.NTmsmTcd AS NDfhLink1Code", "HEAD_NRMSM_RCD.NRmsmRcd AS NDfhLink1Code");
  replace("HEAD_NTMSM_CCD.NTmsmTcd AS NDfhCykCode, ", "");
  return t;
}

// One half of the sales text, between its ON clause's fixed head and its sort.
std::string SalesHalf(const std::string& cur, const std::string& head, const std::string& line,
                      const std::string& select, const std::string& onTail,
                      const std::string& keyJoins, const std::string& where,
                      const std::string& date = "20240331") {
  // The date picks the master rows in the joins: a row counts when its start date <= date and date
  // < its end date, so the end date itself is outside. The default is the end date of SalesRow.
  const SalesJoins j(date);
  // cur goes into the one slot that callers leave open in select, the value of CurOldType.
  return "SELECT " + Fill(select, {cur}) + "FROM " + head + " HEAD INNER JOIN " + line +
         " DITL ON  ( HEAD.NDfhID = DITL.NDfNHedID ) " + onTail + j.customer + j.staff +
         j.staffEntry + j.staffName + j.department + j.consignee + j.product + j.warehouse +
         j.projects + keyJoins + where;
}

// The purchase half differs from SalesHalf in joining the supplier instead of the customer and in
// leaving out the consignee. An empty where is allowed and gives a half that ends with its joins.
std::string PurchaseHalf(const std::string& cur, const std::string& head, const std::string& line,
                         const std::string& select, const std::string& onTail,
                         const std::string& keyJoins, const std::string& where) {
  const SalesJoins j("20240331");
  return "SELECT " + Fill(select, {cur}) + "FROM " + head + " HEAD INNER JOIN " + line +
         " DITL ON  ( HEAD.NDfhID = DITL.NDfNHedID ) " + onTail + j.supplier + j.staff +
         j.staffEntry + j.staffName + j.department + j.product + j.warehouse + j.projects +
         keyJoins + where;
}

using SalesPurchaseList = DetaileListTest;

TEST_F(SalesPurchaseList, TheSalesExampleReadsCurrentAndArchivedSlips) {
  const ado::RecordsetPtr c = SalesRow().Build();
  ASSERT_EQ(list()->SetSalesCondition(c.get()), com::S_OK);
  // The key columns are filled, the CurOldType place is left for the halves.
  const std::string select =
      Fill(kSalesSelect, {"HEAD_NTMSM_TCD.NTmsmOldID", "HEAD_NTMSM_TCD.NTmsmTcd",
                          "DITL_NSMSM_SCD.NSmsmOldID", "DITL_NSMSM_SCD.NSmsmScd", "%s"});
  const std::string onTail =
      "AND ( DITL.NDfConditionClass = 1 ) AND ( HEAD.NDfhConditionClass = 1 ) AND ( DITL.NDfDkbn "
      "= 50 ) AND ( HEAD.NDfhDkbn = 50 ) AND ( HEAD.NDfhDenku IN ( 0, 1 ) ) AND ( HEAD.NDfhYmd1 "
      "BETWEEN 20240301 AND 20240331 ) ";
  const std::string where = "WHERE ( DITL.NDfMkbn IN ( 0, 1, 2, 3 ) ) ";
  // The sort stands once, after the second half, because in SQL an ORDER BY at the end applies to
  // the result of the whole union.
  EXPECT_EQ(Text(), SalesHalf("1", "NDfh", "NDf", select, onTail, "", where) + "UNION ALL " +
                        SalesHalf("0", "OldNDfh", "OldNDf", select, onTail, "", where) +
                        kSalesPurchaseOrderWithDate);
}

// Every field 0 or empty: both condition classes, every slip class, line kinds up to 4, keys of
// the department, masters of the date 0.
TEST_F(SalesPurchaseList, AnAllEmptyRowListsEverySalesSlip) {
  // The arrival window fields are not named here; with sh_shipment at 0 the call does not read
  // them.
  const ado::RecordsetPtr c =
      AllEmptyRow(
          {"sh_enddate", "sh_startdate", "sh_dispkakeproceeds", "sh_dispcashincome", "sh_dispcard",
           "sh_dispothers", "sh_dispdummydelivery", "sh_dispcontract", "sh_dispothers2",
           "sh_dispothers3", "sh_dispothers4", "sh_betumeisai_type", "sh_goto_type",
           "sh_gettaxmeisai", "sh_regist_type", "sh_approvaltype", "sh_shipment"},
          3)
          .Build();
  ASSERT_EQ(list()->SetSalesCondition(c.get()), com::S_OK);
  const std::string select =
      Fill(kSalesSelect, {"HEAD_SOSHIKI_BMN.SoshikiOldID", "HEAD_SOSHIKI_BMN.SoshikiCode",
                          "HEAD_SOSHIKI_BMN.SoshikiOldID", "HEAD_SOSHIKI_BMN.SoshikiCode", "%s"});
  // Compared with the sample row, the slip class and date conditions are gone, while slip kind 50
  // is still tested on both the line and the head.
  const std::string onTail =
      "AND ( DITL.NDfConditionClass IN ( 0, 1 ) ) AND ( HEAD.NDfhConditionClass IN ( 0, 1 ) ) AND "
      "( DITL.NDfDkbn = 50 ) AND ( HEAD.NDfhDkbn = 50 ) ";
  const std::string where = "WHERE ( DITL.NDfMkbn IN ( 0, 1, 2, 3, 4 ) ) ";
  EXPECT_EQ(Text(), SalesHalf("1", "NDfh", "NDf", select, onTail, "", where, "0") + "UNION ALL " +
                        SalesHalf("0", "OldNDfh", "OldNDf", select, onTail, "", where, "0") +
                        kSalesPurchaseOrderWithDate);
}

// The purchase list has slip kind 10 and tests its line kinds before the joins, in the ON clause.
// The sales list tests them in the WHERE clause, which is why a range there follows an AND and
// here opens the clause.
TEST_F(SalesPurchaseList, ThePurchaseTwinHasTheAccountAndLineKindsInItsOnClause) {
  const ado::RecordsetPtr c = PurchaseRow().Build();
  ASSERT_EQ(list()->SetPurchaseCondition(c.get()), com::S_OK);
  const std::string select = Fill(PurchaseSelectTemplate(),
                                  {"HEAD_NRMSM_RCD.NRmsmOldID", "HEAD_NRMSM_RCD.NRmsmRcd",
                                   "DITL_NSMSM_SCD.NSmsmOldID", "DITL_NSMSM_SCD.NSmsmScd", "%s"});
  const std::string onTail =
      "AND ( DITL.NDfConditionClass = 1 ) AND ( HEAD.NDfhConditionClass = 1 ) AND ( DITL.NDfDkbn "
      "= 10 ) AND ( HEAD.NDfhDkbn = 10 ) AND ( HEAD.NDfhDenku IN ( 0, 1 ) ) AND ( HEAD.NDfhYmd1 "
      "BETWEEN 20240301 AND 20240331 ) AND ( HEAD.NDfhKamoku = 1 ) AND ( DITL.NDfMkbn IN ( 0, 1, "
      "2, 3 ) ) ";
  // No range given: the purchase text has no WHERE clause at all.
  EXPECT_EQ(Text(), PurchaseHalf("1", "NDfh", "NDf", select, onTail, "", "") + "UNION ALL " +
                        PurchaseHalf("0", "OldNDfh", "OldNDf", select, onTail, "", "") +
                        kSalesPurchaseOrderWithDate);
}

TEST_F(SalesPurchaseList, SalesConditionsBecomeTheirFragments) {
  // A condition is expected twice, once in each half; a count of 1 would mean that one source is
  // read without it. The sort occurs once, and 0 means the text must be absent.
  const Fragment rows[] = {
      {"no slip class switch: no slip class condition",
       [](ConditionRow& r) { r.Short("sh_dispkakeproceeds", 0).Short("sh_dispcashincome", 0); },
       "NDfhDenku IN", 0},
      {"every switch on, 2 and -1 count as on",
       [](ConditionRow& r) {
         // What counts is that the value is not 0: a 2 and a 4-byte -1 turn a class on just as a 1
         // does.
         r.Short("sh_dispcard", 2).Long("sh_dispothers", -1).Short("sh_dispdummydelivery", 1);
         r.Short("sh_dispcontract", 1).Short("sh_dispothers2", 1).Short("sh_dispothers3", 1);
         // The low 16 bits of 65536 are 0, so a value cut to 2 bytes would read as off and one
         // class would be missing. The expected list is not in numeric order: 4 comes after 6.
         r.Long("sh_dispothers4", 65536);
       },
       "AND ( HEAD.NDfhDenku IN ( 0, 1, 2, 3, 5, 6, 4, 8, 9 ) ) ", 2},
      {"only the card switch",
       [](ConditionRow& r) {
         // The two switches that SalesRow has on must go off first; the one class left gives = in
         // place of an IN list.
         r.Short("sh_dispkakeproceeds", 0).Short("sh_dispcashincome", 0).Short("sh_dispcard", 1);
       },
       "AND ( HEAD.NDfhDenku = 2 ) ", 2},
      {"second key not the product, first the customer: kind 4 listed",
       [](ConditionRow& r) { r.Short("sh_betumeisai_type", 0); },
       "WHERE ( DITL.NDfMkbn IN ( 0, 1, 2, 3, 4 ) ) ", 2},
      {"first key a product class: kind 4 left out",
       [](ConditionRow& r) { r.Short("sh_betumeisai_type", 0).Short("sh_goto_type", 12); },
       "WHERE ( DITL.NDfMkbn IN ( 0, 1, 2, 3 ) ) ", 2},
      {"first key a project: kind 4 left out",
       [](ConditionRow& r) { r.Short("sh_betumeisai_type", 0).Short("sh_goto_type", 45); },
       "WHERE ( DITL.NDfMkbn IN ( 0, 1, 2, 3 ) ) ", 2},
      {"first key the warehouse: kind 4 listed",
       [](ConditionRow& r) { r.Short("sh_betumeisai_type", 0).Short("sh_goto_type", 15); },
       "WHERE ( DITL.NDfMkbn IN ( 0, 1, 2, 3, 4 ) ) ", 2},
      {"tax lines as a 2-byte 1", [](ConditionRow& r) { r.Short("sh_gettaxmeisai", 1); },
       "WHERE ( DITL.NDfMkbn IN ( 0, 1, 2, 3, 7 ) ) ", 2},
      {"tax lines as a 4-byte 1 count as 0", [](ConditionRow& r) { r.Long("sh_gettaxmeisai", 1); },
       "WHERE ( DITL.NDfMkbn IN ( 0, 1, 2, 3 ) ) ", 2},
      {"condition classes 0 and 1", [](ConditionRow& r) { r.Short("sh_regist_type", 0); },
       "AND ( DITL.NDfConditionClass IN ( 0, 1 ) ) AND ( HEAD.NDfhConditionClass IN ( 0, 1 ) ) ",
       2},
      {"condition class 0", [](ConditionRow& r) { r.Short("sh_regist_type", 2); },
       "AND ( DITL.NDfConditionClass = 0 ) AND ( HEAD.NDfhConditionClass = 0 ) ", 2},
      {"a condition class that is a text reads as 0",
       [](ConditionRow& r) { r.Text("sh_regist_type", "2"); },
       "AND ( DITL.NDfConditionClass IN ( 0, 1 ) ) ", 2},
      {"end date only", [](ConditionRow& r) { r.Long("sh_startdate", 0); },
       "AND ( HEAD.NDfhYmd1 <= 20240331 ) ", 2},
      {"start equals end", [](ConditionRow& r) { r.Long("sh_startdate", 20240331); },
       "AND ( HEAD.NDfhYmd1 = 20240331 ) ", 2},
      {"no dates: no date condition and masters of date 0",
       [](ConditionRow& r) { r.Long("sh_startdate", 0).Null("sh_enddate"); },
       "HEAD_NTMSM_TCD.NTmsmStartDate <= 0 AND 0 < HEAD_NTMSM_TCD.NTmsmEndDate", 2},
      {"approved slips", [](ConditionRow& r) { r.Short("sh_approvaltype", 1); },
       "BETWEEN 20240301 AND 20240331 ) AND ( HEAD.NDfhCheckDate <> 0 ) INNER JOIN", 2},
      {"slips not approved", [](ConditionRow& r) { r.Short("sh_approvaltype", 2); },
       "BETWEEN 20240301 AND 20240331 ) AND ( HEAD.NDfhCheckDate = 0 ) INNER JOIN", 2},
      {"arrived from a date",
       [](ConditionRow& r) {
         // An upper date of 0 leaves the window open at that end, so the condition is >= 20240305.
         // The NDfhKijun condition is there with or without dates, as the next case shows.
         r.Short("sh_shipment", 1).Long("sh_shipmentfrom", 20240305).Long("sh_shipmentto", 0);
       },
       "AND ( NDfhKijun IN ( 1, 2 ) ) AND ( NDfhYmd3 >= 20240305 ) INNER JOIN", 2},
      {"arrived without dates",
       [](ConditionRow& r) {
         // Both dates at 0 add no NDfhYmd3 condition. That is not the same as sh_shipment 2, which
         // asks for NDfhYmd3 = 0.
         r.Short("sh_shipment", 1).Long("sh_shipmentfrom", 0).Long("sh_shipmentto", 0);
       },
       "AND ( NDfhKijun IN ( 1, 2 ) ) INNER JOIN", 2},
      {"not yet arrived, without the window fields",
       [](ConditionRow& r) { r.Short("sh_shipment", 2); },
       "AND ( NDfhKijun IN ( 1, 2 ) ) AND ( NDfhYmd3 = 0 ) INNER JOIN", 2},
      {"a range follows the line kinds after AND",
       [](ConditionRow& r) { r.Short("sh_koumoku2_type", 1).Text("sh_hani2from_type", "E01"); },
       "WHERE ( DITL.NDfMkbn IN ( 0, 1, 2, 3 ) ) AND ( HEAD_EMPLOYEE_TAN.EmployeeCode >= 'E01' ) ",
       2},
      {"equal range bounds give BETWEEN",
       [](ConditionRow& r) {
         // Text bounds that are equal still give BETWEEN, whereas the equal dates above give a
         // plain =.
         r.Short("sh_koumoku1_type", 20)
             .Text("sh_hani1from_type", "P1")
             .Text("sh_hani1to_type", "P1");
       },
       "AND ( DITL_NSMSM_SCD.NSmsmScd BETWEEN 'P1' AND 'P1' ) ", 2},
      {"project group range on the line's project 3",
       [](ConditionRow& r) { r.Short("sh_koumoku3_type", 49).Text("sh_hani3to_type", "Z"); },
       "AND ( DITL.NDfPj3ID IN ( SELECT PjID FROM Pj INNER JOIN PjGroupEntry ON "
       "(PjGroupEntryPjID = PjID) INNER JOIN PjGroup ON (PjGroupID = PjGroupEntryPjGroupID) WHERE "
       "(PjPjClassCode = '300') AND (PjGroupEntryPjClassCode = '300') AND (PjGroupPjClassCode = "
       "'300') AND ( PjGroupCode <= 'Z' )   ) ) ",
       2},
      {"a key of the party's class joins it after the fixed joins",
       [](ConditionRow& r) { r.Short("sh_betumeisai_type", 7); },
       "DITL_PJ3.PjID = DITL.NDfPj3ID ) INNER JOIN NEms HEAD_NTMSM_NEMS_TKBN3 ON  ( "
       "HEAD_NTMSM_NEMS_TKBN3.NEmsOldID = HEAD_NTMSM_TCD.NTmsmNEmsT3OldID ) AND ( "
       "HEAD_NTMSM_NEMS_TKBN3.NEmsStartDate <= 20240331 AND 20240331 < "
       "HEAD_NTMSM_NEMS_TKBN3.NEmsEndDate ) WHERE",
       2},
      {"the slip date as first key (22) leaves the date out of the sort",
       [](ConditionRow& r) { r.Short("sh_goto_type", 22); }, kSalesPurchaseOrderWithoutDate, 1},
      {"23 keeps the date in the sales sort", [](ConditionRow& r) { r.Short("sh_goto_type", 23); },
       kSalesPurchaseOrderWithDate, 1},
      {"the slip date as key gives no ID", [](ConditionRow& r) { r.Short("sh_goto_type", 19); },
       "ISNULL(NULL, 0) AS Key1ID, ISNULL(HEAD.NDfhYmd1, '') AS Key1Code", 2},
      {"each half names its source", [](ConditionRow&) {},
       "0 AS CurOldType FROM OldNDfh HEAD "
       "INNER JOIN OldNDf DITL ON",
       1},
  };
  for (const Fragment& row : rows) {
    SCOPED_TRACE(row.name);
    // A new SalesRow for each case keeps the changes of one case out of the next.
    ConditionRow condition = SalesRow();
    row.change(condition);
    const ado::RecordsetPtr c = condition.Build();
    ASSERT_EQ(list()->SetSalesCondition(c.get()), com::S_OK);
    EXPECT_EQ(CountOf(Text(), row.fragment), row.count) << Text();
  }
}

TEST_F(SalesPurchaseList, PurchaseConditionsBecomeTheirFragments) {
  // For sh_kmk a 0 is a value to match and not a missing filter, unlike a 0 in the dates or in
  // sh_approvaltype. 70000 does not fit in 2 bytes; cut to them it would be 4464. In the slip
  // class case sh_dispkakekai 0 takes class 0 out of the sample's 0 and 1, and
  // sh_dispinsideproject 3 adds class 5.
  const Fragment rows[] = {
      {"account 0 is still a condition", [](ConditionRow& r) { r.Short("sh_kmk", 0); },
       "AND ( HEAD.NDfhKamoku = 0 ) AND ( DITL.NDfMkbn IN ( 0, 1, 2, 3 ) ) ", 2},
      {"a 4-byte account is not cut", [](ConditionRow& r) { r.Long("sh_kmk", 70000); },
       "AND ( HEAD.NDfhKamoku = 70000 ) ", 2},
      {"the slip classes 1 and 5 have the purchase switches",
       [](ConditionRow& r) { r.Short("sh_dispkakekai", 0).Short("sh_dispinsideproject", 3); },
       "AND ( HEAD.NDfhDenku IN ( 1, 5 ) ) ", 2},
      {"line kinds with 4 and 7 in the ON clause",
       [](ConditionRow& r) { r.Short("sh_betumeisai_type", 0).Short("sh_gettaxmeisai", 1); },
       "AND ( DITL.NDfMkbn IN ( 0, 1, 2, 3, 4, 7 ) ) INNER JOIN NRmsm", 2},
      {"only range 2: it opens the WHERE clause",
       [](ConditionRow& r) { r.Short("sh_koumoku2_type", 18).Text("sh_hani2to_type", "S9"); },
       "DITL.NDfPj3ID ) WHERE ( HEAD_NRMSM_RCD.NRmsmRcd <= 'S9' ) ", 2},
      {"the party's staff key reaches the supplier's",
       [](ConditionRow& r) { r.Short("sh_goto_type", 4); },
       "ISNULL(HEAD_NRMSM_EMPLOYEE_STAN.EmployeeOldID, 0) AS Key1ID", 2},
      {"23 leaves the date out of the purchase sort",
       [](ConditionRow& r) { r.Short("sh_goto_type", 23); }, kSalesPurchaseOrderWithoutDate, 1},
      {"22 keeps it", [](ConditionRow& r) { r.Short("sh_goto_type", 22); },
       kSalesPurchaseOrderWithDate, 1},
      {"no delivery customer join", [](ConditionRow&) {}, "HEAD_NTMSM_CCD", 0},
  };
  for (const Fragment& row : rows) {
    SCOPED_TRACE(row.name);
    // PurchaseRow gives no range, so a case that sets one sees the WHERE clause begin with it.
    ConditionRow condition = PurchaseRow();
    row.change(condition);
    const ado::RecordsetPtr c = condition.Build();
    ASSERT_EQ(list()->SetPurchaseCondition(c.get()), com::S_OK);
    EXPECT_EQ(CountOf(Text(), row.fragment), row.count) << Text();
  }
}

// The arrival window is read only when it is asked for; every other field always is.
TEST_F(SalesPurchaseList, TheArrivalWindowIsReadOnlyWhenAskedFor) {
  // SalesRow lacks window fields. With 2 the call succeeds all the same, since the condition is
  // then NDfhYmd3 = 0 and needs no dates.
  ConditionRow row = SalesRow();
  row.Short("sh_shipment", 2);
  const ado::RecordsetPtr without = row.Build();
  EXPECT_EQ(list()->SetSalesCondition(without.get()), com::S_OK);
  // Build is called again after the change, so that the second recordset holds the 1. Now the
  // missing field makes the call fail instead of counting as 0.
  row.Short("sh_shipment", 1);
  const ado::RecordsetPtr asked = row.Build();
  EXPECT_EQ(list()->SetSalesCondition(asked.get()), com::ADO_E_ITEMNOTFOUND);
  // A field that is not in the row is an error, while a field that is Null reads as 0, as the
  // sh_enddate case of the sales conditions shows.
  const ado::RecordsetPtr noAccount = PurchaseRow().Without("sh_kmk").Build();
  EXPECT_EQ(list()->SetPurchaseCondition(noAccount.get()), com::ADO_E_ITEMNOTFOUND);
}

}  // namespace
}  // namespace qdetail_test
