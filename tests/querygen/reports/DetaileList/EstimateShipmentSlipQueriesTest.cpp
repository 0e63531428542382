// The estimate list (NMith/NMitd) and the shipment slip list (NSykh/NSykd): the standard frame
// on the estimate and shipment slip builders.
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

// Pins two list statements in two ways. An all-empty condition is compared with the whole expected
// text, put together from select templates, SlipJoins and literal parts; then single changes to
// that condition are checked by counting the fragments they bring in or remove. The column sets
// feed SlipJoins, and the two ListCall constants let ExpectFragments drive either list. The
// estimate's consignee column is empty because its expected text uses no consignee join.
const SlipColumns kEstimateColumns{"NMithNTmsmOldID", "NMithTanOldID",    "NMithBmnOldID", "",
                                   "NMitdNSmsmOldID", "NMitdNEmsSoOldID", "NMitdPj"};
// The values are matched by position: party, staff, department, consignee, product, warehouse,
// project. All are strings, so a swapped pair still compiles and shows up only as a wrong join.
// The project entry is a prefix: NSykdPj becomes NSykdPj1ID, NSykdPj2ID and NSykdPj3ID.
const SlipColumns kShipmentSlipColumns{"NSykhLink1OldID", "NSykhTanOldID",   "NSykhBmnOldID",
                                       "NSykhCykOldID",   "NSykdNSmsmOldID", "NSykdNEmsSoOldID",
                                       "NSykdPj"};

const ListCall kEstimate = [](INUVODetaileList* l, ado::Recordset* c) {
  return l->SetEstimateCondition(c);
};
// The slip list is built by SetHShipmentCondition; SetShipmentCondition is a different method of
// the same interface.
const ListCall kShipmentSlip = [](INUVODetaileList* l, ado::Recordset* c) {
  return l->SetHShipmentCondition(c);
};

using EstimateAndShipmentSlipLists = DetaileListTest;

TEST_F(EstimateAndShipmentSlipLists, AllEmptyRowsListEveryLine) {
  const ado::RecordsetPtr estimate = EstimateEmptyRow().Build();
  ASSERT_EQ(list()->SetEstimateCondition(estimate.get()), com::S_OK);
  // The reference date is 0 here, so the customer join, for one, is expected with NTmsmStartDate
  // <= 0 AND 0 < NTmsmEndDate.
  const SlipJoins e("0", kEstimateColumns);
  // The staff joins have to keep this order: staffEntry refers to the alias that staff introduces,
  // and staffName to the one from staffEntry. Empty dates and slip numbers add no condition, so
  // the ON part ends after the two NMithDkbn and NMitdDkbn compares.
  EXPECT_EQ(Text(), "SELECT " + Fill(kEstimateSelect, kDepartmentKeys) +
                        "FROM NMith HEAD INNER JOIN NMitd DITL ON  ( HEAD.NMithID = "
                        "DITL.NMitdNMithID ) AND ( DITL.NMitdConditionClass IN ( 0, 1 ) ) AND ( "
                        "HEAD.NMithConditionClass IN ( 0, 1 ) ) AND ( DITL.NMitdDkbn = 90 ) AND ( "
                        "HEAD.NMithDkbn = 90 ) " +
                        e.customer + e.product + e.warehouse + e.staff + e.staffEntry +
                        e.staffName + e.department + e.projects +
                        "WHERE ( DITL.NMitdMkbn IN ( 0, 1, 2, 3, 4 ) ) ORDER BY Key1Code, "
                        "Key2Code, HEAD.NMithYmd1, HEAD.NMithDenno, HEAD.NMithID, DITL.NMitdEda ");

  // The same object is used again; this call replaces the estimate text, so the comparison below
  // sees the shipment statement alone.
  const ado::RecordsetPtr shipment = ShipmentSlipEmptyRow().Build();
  ASSERT_EQ(list()->SetHShipmentCondition(shipment.get()), com::S_OK);
  const SlipJoins s("0", kShipmentSlipColumns);
  // The consignee join stands between customer and product, unlike in the estimate. The comparison
  // is case-sensitive, so the spelling DITL.NsykdDkbn is part of the expected text.
  EXPECT_EQ(Text(), "SELECT " + Fill(kHShipmentSelect, kDepartmentKeys) +
                        "FROM NSykh HEAD INNER JOIN NSykd DITL ON  ( HEAD.NSykhID = "
                        "DITL.NSykdNHedID ) AND ( DITL.NSykdConditionClass IN ( 0, 1 ) ) AND ( "
                        "HEAD.NSykhConditionClass IN ( 0, 1 ) ) AND ( DITL.NsykdDkbn = 25 ) AND ( "
                        "HEAD.NSykhDkbn = 25 ) " +
                        s.customer + s.consignee + s.product + s.warehouse + s.staff +
                        s.staffEntry + s.staffName + s.department + s.projects +
                        "WHERE ( DITL.NSykdMkbn IN ( 0, 1, 2, 3, 4 ) ) ORDER BY Key1Code, "
                        "Key2Code, HEAD.NSykhYmd1, HEAD.NSykhDenno, HEAD.NSykhID, DITL.NSykdEda ");
}

TEST_F(EstimateAndShipmentSlipLists, EstimateConditionsBecomeTheirFragments) {
  // Three switches select the NMithKamoku states: sh_item_estimatezan stands for 0,
  // sh_item_agreement for 1 and sh_item_cancel for 2. One chosen state gives a plain compare, two
  // give an IN list, none gives no condition. The date compared depends on the state too:
  // NMithYmd1 for state 0, otherwise NMithYmd2.
  const Fragment rows[] = {
      {"no state chosen: every state, 2 is not chosen",
       [](ConditionRow& r) { r.Short("sh_item_cancel", 2); }, "AND ( HEAD.NMithKamoku", 0},
      {"agreed estimates", [](ConditionRow& r) { r.Short("sh_item_agreement", 1); },
       "AND ( HEAD.NMithKamoku = 1 ) ", 1},
      {"open and cancelled estimates",
       [](ConditionRow& r) { r.Long("sh_item_estimatezan", 1).Short("sh_item_cancel", 1); },
       "AND ( HEAD.NMithKamoku IN ( 0, 2 ) ) ", 1},
      {"the date by state, equal dates",
       [](ConditionRow& r) { r.Long("sh_startdate", 20240331).Long("sh_enddate", 20240331); },
       "AND ( CASE HEAD.NMithKamoku WHEN 0 THEN HEAD.NMithYmd1 ELSE HEAD.NMithYmd2 END  = "
       "20240331 ) ",
       1},
      {"the ON conditions in their order",
       [](ConditionRow& r) {
         // Two different dates give BETWEEN, while the slip number has only its upper bound and
         // gives <= 50. The fragment runs on into INNER JOIN, which proves that these conditions
         // close the ON part of the first join and that nothing follows them.
         r.Long("sh_startdate", 20240301)
             .Long("sh_enddate", 20240331)
             .Long("sh_denpend", 50)
             .Short("sh_item_agreement", 1)
             .Short("sh_approvaltype", 2);
       },
       "AND ( CASE HEAD.NMithKamoku WHEN 0 THEN HEAD.NMithYmd1 ELSE HEAD.NMithYmd2 END  BETWEEN "
       "20240301 AND 20240331 ) AND ( HEAD.NMithDenno <= 50 ) AND ( HEAD.NMithKamoku = 1 ) AND ( "
       "HEAD.NMithCheckDate = 0 ) INNER JOIN",
       1},
      {"the estimate date as first key", [](ConditionRow& r) { r.Short("sh_goto_type", 42); },
       "ISNULL(NULL, 0) AS Key1ID, ISNULL(HEAD.NMithYmd1, '') AS Key1Code", 1},
      {"the estimate date as first key leaves it out of the sort",
       [](ConditionRow& r) { r.Short("sh_goto_type", 42); },
       "ORDER BY Key1Code, Key2Code, HEAD.NMithDenno, HEAD.NMithID, DITL.NMitdEda ", 1},
      {"summary text 6 as key", [](ConditionRow& r) { r.Short("sh_betumeisai_type", 43); },
       "ISNULL(NULL, 0) AS Key2ID, ISNULL(HEAD.NMithTekmei6, '') AS Key2Code", 1},
      {"the line remark keeps kind 4 out", [](ConditionRow& r) { r.Short("sh_goto_type", 14); },
       "WHERE ( DITL.NMitdMkbn IN ( 0, 1, 2, 3 ) ) ", 1},
      {"a project key and a project group range",
       [](ConditionRow& r) {
         // The key brings its own join, DITL_PJ1_CODE, placed right before WHERE, and the range
         // becomes a subselect on the project ID. The fragment stops at SELECT PjID, so the bound
         // A is not checked here.
         r.Short("sh_goto_type", 44).Short("sh_koumoku1_type", 47).Text("sh_hani1from_type", "A");
       },
       "LEFT OUTER JOIN Pj DITL_PJ1_CODE ON (DITL_PJ1_CODE.PjID = DITL.NMitdPj1ID ) WHERE ( "
       "DITL.NMitdMkbn IN ( 0, 1, 2, 3 ) ) AND ( DITL.NMitdPj1ID IN ( SELECT PjID",
       1},
      {"tax lines", [](ConditionRow& r) { r.Short("sh_gettaxmeisai", 1); },
       "WHERE ( DITL.NMitdMkbn IN ( 0, 1, 2, 3, 4, 7 ) ) ", 1},
  };
  // Every row starts from a fresh copy of the empty condition, so changes do not add up. A failing
  // call ends the loop, while a wrong count is reported and the next row still runs.
  ExpectFragments(EstimateEmptyRow(), kEstimate, rows);
}

TEST_F(EstimateAndShipmentSlipLists, ShipmentSlipConditionsBecomeTheirFragments) {
  // The width of a field matters: a 4-byte 1 in sh_gettaxmeisai leaves kind 7 out, while the
  // 2-byte 1 in the estimate rows adds it. A slip date used as first key leaves the sort columns,
  // since Key1Code already sorts by it.
  const Fragment rows[] = {
      {"the ON conditions in their order",
       [](ConditionRow& r) {
         // One-sided bounds give one compare each: only an end date gives <= 20240331, only a
         // first slip number gives >= 5. With sh_regist_type 5 the condition class of line and
         // head becomes = 1 instead of IN ( 0, 1 ), and sh_approvaltype 1 asks for a check date
         // other than 0, where 2 in the estimate rows asks for 0.
         r.Long("sh_enddate", 20240331)
             .Long("sh_denpstart", 5)
             .Short("sh_shipdispmode", 1)
             .Short("sh_approvaltype", 1)
             .Short("sh_regist_type", 5);
       },
       "AND ( DITL.NSykdConditionClass = 1 ) AND ( HEAD.NSykhConditionClass = 1 ) AND ( "
       "DITL.NsykdDkbn = 25 ) AND ( HEAD.NSykhDkbn = 25 ) AND ( HEAD.NSykhYmd1 <= 20240331 ) AND ( "
       "HEAD.NSykhDenno >= 5 ) AND ( DITL.NSykdSumiFlg = 0 ) AND ( HEAD.NSykhCheckDate <> 0 ) "
       "INNER JOIN",
       1},
      {"no done-flag filter for 2", [](ConditionRow& r) { r.Short("sh_shipdispmode", 2); },
       "SumiFlg = 0", 0},
      {"the slip date as first key", [](ConditionRow& r) { r.Short("sh_goto_type", 19); },
       "ISNULL(NULL, 0) AS Key1ID, ISNULL(HEAD.NSykhYmd1, '') AS Key1Code", 1},
      {"and out of the sort", [](ConditionRow& r) { r.Short("sh_goto_type", 19); },
       "ORDER BY Key1Code, Key2Code, HEAD.NSykhDenno, HEAD.NSykhID, DITL.NSykdEda ", 1},
      {"the product as second key keeps kind 4 out",
       [](ConditionRow& r) { r.Short("sh_betumeisai_type", 20); },
       "WHERE ( DITL.NSykdMkbn IN ( 0, 1, 2, 3 ) ) ", 1},
      {"tax lines as a 4-byte 1 count as 0", [](ConditionRow& r) { r.Long("sh_gettaxmeisai", 1); },
       "WHERE ( DITL.NSykdMkbn IN ( 0, 1, 2, 3, 4 ) ) ", 1},
      {"a project group 2 range",
       [](ConditionRow& r) {
         // Kind 48 filters on the second project column, as 47 does on the first in the estimate
         // rows. With both bounds filled the group code is compared with BETWEEN 'A' AND 'B', and
         // the spaces before the closing brackets count as well.
         r.Short("sh_koumoku1_type", 48)
             .Text("sh_hani1from_type", "A")
             .Text("sh_hani1to_type", "B");
       },
       "AND ( DITL.NSykdPj2ID IN ( SELECT PjID FROM Pj INNER JOIN PjGroupEntry ON "
       "(PjGroupEntryPjID = PjID) INNER JOIN PjGroup ON (PjGroupID = PjGroupEntryPjGroupID) WHERE "
       "(PjPjClassCode = '200') AND (PjGroupEntryPjClassCode = '200') AND (PjGroupPjClassCode = "
       "'200') AND ( PjGroupCode BETWEEN 'A' AND 'B' )   ) ) ",
       1},
  };
  ExpectFragments(ShipmentSlipEmptyRow(), kShipmentSlip, rows);
}

}  // namespace
}  // namespace qdetail_test
