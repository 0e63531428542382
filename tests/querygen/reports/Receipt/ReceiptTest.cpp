// NUVODA.NUVOReceipt: the goods receipt and issue list, its five union branches compared byte for
// byte with the texts the report program runs, and the way the class fails.
#include <functional>
#include <string>
#include <vector>

#include "querygen/builder/StatementScan.h"
#include "tests/querygen/builder/DatedJoinText.h"
#include "tests/querygen/builder/GoldenText.h"
#include "tests/querygen/reports/common/ClassChecks.h"
#include "tests/querygen/reports/common/HostileTexts.h"
#include "tests/querygen/reports/common/QueryClassTest.h"

namespace {

using nuvqgenhan::INUVOReceipt;
using qgen_test::ConditionRow;
using qgen_test::Fill;
using qgen_test::InnerJoin;
using qgen_test::LeftJoin;

class Receipt : public qgen_test::QueryClassTest<INUVOReceipt> {
 protected:
  Receipt() : QueryClassTest(nuvqgenhan::kProgIdNUVOReceipt) {}

  std::string Build(const ConditionRow& row, int32_t closingDate) {
    const ado::RecordsetPtr rs = row.Build();
    EXPECT_EQ(query()->SetCondition(rs.get(), closingDate), com::S_OK);
    return Text();
  }
};

// Warehouse 7 and product 9 up to the end of March 2024, no Key1; only the fields mode 0 reads.
ConditionRow OneWarehouseRow() {
  ConditionRow row;
  row.Long("sh_enddate", 20240331)
      .Short("sh_goto_type", 21)
      .Short("sh_koumoku1_type", 21)
      .Short("sh_koumoku2_type", 21)
      .Short("sh_koumoku3_type", 21)
      .Short("sh_selectcreatemode", 0)
      .Long("sh_soukooldid", 7)
      .Long("sh_shohinoldid", 9);
  return row;
}

// Three code ranges: product P1 to P9, customer from C1, product class 1 up to K9, with Key1 the
// product class 1; only the fields range mode reads.
ConditionRow RangeRow() {
  ConditionRow row;
  row.Long("sh_enddate", 20240331)
      .Short("sh_goto_type", 11)
      .Short("sh_koumoku1_type", 20)
      .Short("sh_koumoku2_type", 17)
      .Short("sh_koumoku3_type", 11)
      .Short("sh_selectcreatemode", 1)
      .Text("sh_hani1from_type", "P1")
      .Text("sh_hani1to_type", "P9")
      .Text("sh_hani2from_type", "C1")
      .Text("sh_hani2to_type", "")
      .Text("sh_hani3from_type", "")
      .Text("sh_hani3to_type", "K9");
  return row;
}

// ---- The expected texts, written from the list's formats --------------------------------------

std::string ReceiptItems(const std::vector<std::string>& items) {
  std::string list;
  for (size_t i = 0; i < items.size(); ++i)
    list += items[i] + (i + 1 < items.size() ? ", " : " ");
  return list;
}

struct Key1 {
  std::string oldId;
  std::string id;
  std::string code;
};

std::string ReceiptSalesSelect(const Key1& k) {
  return ReceiptItems({
      "DITL_NEMS_SOKO.NEmsOldID AS NEmsSoOldID",
      "DITL_NEMS_SOKO.NEmsID AS NEmsSoID",
      "DITL_NEMS_SOKO.NEmsCode AS NEmsSoCode",
      k.oldId + " AS Key1OldID",
      k.id + " AS Key1ID",
      k.code + " AS Key1Code",
      "DITL_NSMSM_SCD.NSmsmOldID",
      "DITL_NSMSM_SCD.NSmsmID",
      "DITL_NSMSM_SCD.NSmsmScd",
      "DITL_NSMSM_SCD.NSmsmIri",
      "DITL_NZMS.NZmsLocno",
      "HEAD.NDfhYMD1 AS YMD",
      "HEAD.NDfhDenku AS Denku",
      "DITL.NDfDkbn AS Dkbn",
      "HEAD.NDfhDenno AS Denno",
      "HEAD.NDfhID AS ID",
      "HEAD.NDfhOldID AS OLDID",
      "DITL.NDfEda AS Eda",
      "DITL.NDfKu AS Ku",
      "DITL.NDfTanka AS Tanka",
      "DITL.NDfSuryo AS Suryo",
      "CASE DITL.NDfDkbn WHEN 10 THEN ISNULL( HEAD.NDfhLink1OldID, 0 ) WHEN 30 THEN CASE "
      "HEAD.NDfhHoho WHEN 0 THEN ISNULL( HEAD.NDfhLink1OldID, 0 ) WHEN 1 THEN "
      "ISNULL(SEIHIN.NDfNSmsmOldID, 0) WHEN 2 THEN ISNULL( HEAD.NDfhLink1OldID, 0 ) END WHEN 50 "
      "THEN ISNULL( HEAD.NDfhLink1OldID, 0 ) WHEN 71 THEN ISNULL( HEAD.NDfhNMithID, 0 ) WHEN 72 "
      "THEN ISNULL( HEAD.NDfhNJuchID, 0 ) END AS AiteOldID",
      "CASE DITL.NDfDkbn WHEN 10 THEN ISNULL( NRMSM.NRmsmRcdID, 0 ) WHEN 30 THEN CASE "
      "HEAD.NDfhHoho WHEN 0 THEN ISNULL( NTMSM.NTmsmTcdID, 0 ) WHEN 1 THEN ISNULL(SEIHIN.NSmsmID, "
      "0) WHEN 2 THEN ISNULL( NTMSM.NTmsmTcdID, 0 ) END WHEN 50 THEN ISNULL( NTMSM.NTmsmTcdID, 0 ) "
      "WHEN 71 THEN ISNULL( NEMS_SYUKO.NEmsID, 0 ) WHEN 72 THEN ISNULL( NEMS_NYUKO.NEmsID, 0 ) END "
      "AS AiteID",
      "DITL.NDfTketa AS Tketa",
      "DITL.NDfSketa AS Sketa",
      "HEAD.NDfhHoho AS Hoho",
  });
}

std::string CustodySelect(const Key1& k) {
  return ReceiptItems({
      "HEAD_NEMS_SOKO.NEmsOldID AS NEmsSoOldID",
      "HEAD_NEMS_SOKO.NEmsID AS NEmsSoID",
      "HEAD_NEMS_SOKO.NEmsCode AS NEmsSoCode",
      k.oldId + " AS Key1OldID",
      k.id + " AS Key1ID",
      k.code + " AS Key1Code",
      "HEAD_NSMSM_SCD.NSmsmOldID",
      "HEAD_NSMSM_SCD.NSmsmID",
      "HEAD_NSMSM_SCD.NSmsmScd",
      "HEAD_NSMSM_SCD.NSmsmIri",
      "HEAD_NZMS.NZmsLocno",
      "DITL.NAzudYmd AS YMD",
      "0 AS Denku",
      "DITL.NAzudDkbn AS Dkbn",
      "HEAD.NAzuhDenno AS Denno",
      "HEAD.NAzuhID AS ID",
      "HEAD.NAzuhID AS OLDID",
      "DITL.NAzudEda AS Eda",
      "DITL.NAzudKu AS Ku",
      "0 AS Tanka",
      "DITL.NAzudSuryo AS Suryo",
      "HEAD.NAzuhNTmsmOldID AS AiteOldID",
      "HEAD_NTMSM_TCD.NTmsmTcdID AS AiteID",
      "0 AS Tketa",
      "DITL.NAzudSketa",
      "CAST( 0 AS smallint ) AS Hoho",
  });
}

std::string ShipmentSelect(const Key1& k, bool atClosing) {
  return ReceiptItems({
      "DITL_NEMS_SOKO.NEmsOldID AS NEmsSoOldID",
      "DITL_NEMS_SOKO.NEmsID AS NEmsSoID",
      "DITL_NEMS_SOKO.NEmsCode AS NEmsSoCode",
      k.oldId + " AS Key1OldID",
      k.id + " AS Key1ID",
      k.code + " AS Key1Code",
      "DITL_NSMSM_SCD.NSmsmOldID",
      "DITL_NSMSM_SCD.NSmsmID",
      "DITL_NSMSM_SCD.NSmsmScd",
      "DITL_NSMSM_SCD.NSmsmIri",
      "DITL_NZMS.NZmsLocno",
      atClosing ? "HEAD.NSykhDenpEndDateFlg AS YMD" : "HEAD.NSykhYMD1 AS YMD",
      atClosing ? "CAST(0 AS smallint) AS Denku" : "CAST( 0 AS smallint ) AS Denku",
      atClosing ? "CAST(26 AS smallint) AS Dkbn" : "DITL.NSykdDkbn AS Dkbn",
      "HEAD.NSykhDenno AS Denno",
      "HEAD.NSykhID AS ID",
      "HEAD.NSykhID AS OLDID",
      "DITL.NSykdEda AS Eda",
      "CAST( 0 AS smallint ) AS Ku",
      "DITL.NSykdTanka AS Tanka",
      atClosing ? "DITL.NSykdRUikei2 AS Suryo" : "DITL.NSykdSuryo AS Suryo",
      "HEAD.NSykhLink1OldID AS AiteOldID",
      "NTMSM.NTmsmTcdID AS AiteID",
      "DITL.NSykdTketa AS Tketa",
      "DITL.NSykdSketa AS Sketa",
      "CAST( 0 AS smallint ) AS Hoho",
  });
}

std::string SalesMasterJoins(const std::string& d) {
  return Fill(
      "INNER JOIN NSmsm DITL_NSMSM_SCD ON  ( DITL_NSMSM_SCD.NSmsmOldID = DITL.NDfNSmsmOldID ) AND "
      "( DITL_NSMSM_SCD.NSmsmSyskbn <> 1 ) AND ( DITL_NSMSM_SCD.NSmsmMkbn = 0 ) AND ( "
      "DITL_NSMSM_SCD.NSmsmZkbn = 0 ) AND ( DITL_NSMSM_SCD.NSmsmStartDate <= %ld AND %ld < "
      "DITL_NSMSM_SCD.NSmsmEndDate ) LEFT OUTER JOIN NRmsm NRMSM ON  ( NRMSM.NRmsmOldID = "
      "HEAD.NDfhLink1OldID ) AND ( NRMSM.NRmsmStartDate <= %ld AND %ld < NRMSM.NRmsmEndDate ) LEFT "
      "OUTER JOIN NTmsm NTMSM ON  ( NTMSM.NTmsmOldID = HEAD.NDfhLink1OldID ) AND ( "
      "NTMSM.NTmsmStartDate <= %ld AND %ld < NTMSM.NTmsmEndDate ) LEFT OUTER JOIN NEms NEMS_NYUKO "
      "ON  ( NEMS_NYUKO.NEmsOldID = HEAD.NDfhNJuchID ) AND ( NEMS_NYUKO.NEmsStartDate <= %ld AND "
      "%ld < NEMS_NYUKO.NEmsEndDate ) LEFT OUTER JOIN NEms NEMS_SYUKO ON  ( NEMS_SYUKO.NEmsOldID = "
      "HEAD.NDfhNMithID ) AND ( NEMS_SYUKO.NEmsStartDate <= %ld AND %ld < NEMS_SYUKO.NEmsEndDate "
      ") ",
      {d, d, d, d, d, d, d, d, d, d});
}

std::string CompletionSlips(const std::string& head, const std::string& detail) {
  return "SELECT HEAD.NDfhOldID, DITL.NDfNSmsmOldID FROM " + head + " HEAD INNER JOIN " + detail +
         " DITL ON  ( HEAD.NDfhID = DITL.NDfNHedID ) AND ( DITL.NDfConditionClass = 1 ) AND ( "
         "HEAD.NDfhConditionClass = 1 ) AND ( DITL.NDfDkbn = 10 ) AND ( HEAD.NDfhDkbn = 10 ) AND "
         "NDfhHoho = 1 AND NDfEda = 0 ";
}

std::string FinishedProductJoin(const std::string& d) {
  const std::string slips = "( " + CompletionSlips("NDfh", "NDf") + ") UNION ALL ( " +
                            CompletionSlips("OldNDfh", "OldNDf") + ") ";
  return Fill(
      "LEFT OUTER JOIN ( SELECT NDfhOldID, NDfNSmsmOldID, NSmsmID FROM (%s) KANSEI INNER JOIN "
      "NSmsm ON KANSEI.NDfNSmsmOldID = NSmsmOldID AND NSmsmStartDate <= %ld AND %ld < "
      "NSmsmEndDate) SEIHIN ON HEAD.NDfhNMithID = SEIHIN.NDfhOldID AND HEAD.NDfhDkbn = 30 AND "
      "HEAD.NDfhHoho = 1 ",
      {slips, d, d});
}

// What the cases vary, per branch family.
struct BranchExpect {
  Key1 key1;
  std::string keyJoins;
  std::string selection;  // the WHERE clause of the selection, or ""
};

struct ReceiptExpected {
  std::string d;                                          // the end date as the joins write it
  std::function<std::string(const std::string&)> window;  // the date window on a column
  BranchExpect sales;
  BranchExpect custody;
  BranchExpect shipment;
};

std::string ReceiptSalesBranch(const ReceiptExpected& e, const std::string& head,
                               const std::string& detail) {
  const std::string notMadeFromShipment =
      "NOT (HEAD.NDfhDkbn = 50 AND SEARCHNSYKD.NSykdID IS NOT NULL ) ";
  return "SELECT " + ReceiptSalesSelect(e.sales.key1) + "FROM " + head + " HEAD INNER JOIN " +
         detail +
         " DITL ON  ( HEAD.NDfhID = DITL.NDfNHedID ) AND ( DITL.NDfConditionClass = 1 ) AND ( "
         "HEAD.NDfhConditionClass = 1 ) AND ( DITL.NDfDkbn IN ( 10, 30, 50, 71, 72 ) ) AND ( "
         "HEAD.NDfhDkbn IN ( 10, 30, 50, 70 ) ) "
         "AND ( DITL.NDfMkbn = 0 ) AND ( ( ( DITL.NDfDkbn IN ( 10, 50 ) ) AND ( DITL.NDfKu <> 2 "
         ") ) OR  ( ( DITL.NDfDkbn = 30 ) AND ( DITL.NDfSuryo <> 0 ) ) OR\t( DITL.NDfDkbn IN ( 71, "
         "72 ) ) ) AND\t( ( ( HEAD.NDfhDkbn IN ( 10, 50 ) ) AND ( HEAD.NDfhDenku <> 6 ) ) OR\t( "
         "HEAD.NDfhDkbn IN ( 30, 70 ) ) ) " +
         e.window("HEAD.NDfhYmd1") + SalesMasterJoins(e.d) +
         LeftJoin("NEms", "DITL_NEMS_SOKO", "DITL.NDfNEmsSoOldID", e.d) +
         "INNER JOIN NZms DITL_NZMS ON  ( DITL_NZMS.NZmsNEmsSoOldID = DITL.NDfNEmsSoOldID ) AND ( "
         "DITL_NZMS.NZmsNSmsmOldID = DITL.NDfNSmsmOldID ) " +
         LeftJoin("NRmsm", "DITL_NZMS_NRMSM_RCD", "DITL_NZMS.NZmsNRmsmOldID", e.d) +
         e.sales.keyJoins + FinishedProductJoin(e.d) +
         "LEFT OUTER JOIN NSykd SEARCHNSYKD ON ( HEAD.NDfhDkbn = 50 ) AND\t( DITL.NDfNSykdID = "
         "SEARCHNSYKD.NSykdID ) " +
         (e.sales.selection.empty() ? "WHERE " : e.sales.selection + "AND ") + notMadeFromShipment;
}

std::string CustodyBranch(const ReceiptExpected& e) {
  return "SELECT " + CustodySelect(e.custody.key1) +
         "FROM NAzuh HEAD INNER JOIN NAzud DITL ON  ( HEAD.NAzuhID = DITL.NAzudNAzuhID ) AND ( "
         "DITL.NAzudDkbn = 40 ) AND ( HEAD.NAzuhDkbn = 40 ) " +
         e.window("DITL.NAzudYmd") +
         Fill(
             "INNER JOIN NSmsm HEAD_NSMSM_SCD ON  ( HEAD_NSMSM_SCD.NSmsmOldID = "
             "HEAD.NAzuhNSmsmOldID ) AND ( HEAD_NSMSM_SCD.NSmsmSyskbn <> 1 ) AND ( "
             "HEAD_NSMSM_SCD.NSmsmMkbn = 0 ) AND ( HEAD_NSMSM_SCD.NSmsmZkbn = 0 ) AND ( "
             "HEAD_NSMSM_SCD.NSmsmStartDate <= %ld AND %ld < HEAD_NSMSM_SCD.NSmsmEndDate ) ",
             {e.d, e.d}) +
         InnerJoin("NTmsm", "HEAD_NTMSM_TCD", "HEAD.NAzuhNTmsmOldID", e.d) +
         InnerJoin("NEms", "HEAD_NEMS_SOKO", "HEAD.NAzuhNEmsSoOldID", e.d) +
         "INNER JOIN NZms HEAD_NZMS ON  ( HEAD_NZMS.NZmsNEmsSoOldID = HEAD.NAzuhNEmsSoOldID ) AND "
         "( HEAD_NZMS.NZmsNSmsmOldID = HEAD.NAzuhNSmsmOldID ) " +
         e.custody.keyJoins + e.custody.selection;
}

std::string ShipmentBranch(const ReceiptExpected& e, bool atClosing) {
  return "SELECT " + ShipmentSelect(e.shipment.key1, atClosing) +
         "FROM NSykh HEAD INNER JOIN NSykd DITL ON  ( HEAD.NSykhID = DITL.NSykdNHedID ) AND ( "
         "DITL.NSykdConditionClass = 1 ) AND ( HEAD.NSykhConditionClass = 1 ) AND ( "
         "DITL.NsykdDkbn = 25 ) AND ( HEAD.NSykhDkbn = 25 ) AND ( DITL.NSykdMkbn = 0 ) " +
         (atClosing ? "AND ( DITL.NSykdRuikei2 <> 0 ) " : "AND ( DITL.NSykdSuryo <> 0 ) ") +
         e.window(atClosing ? "HEAD.NSykhDenpEndDateFlg" : "HEAD.NSykhYmd1") +
         Fill(
             "INNER JOIN NSmsm DITL_NSMSM_SCD ON  ( DITL_NSMSM_SCD.NSmsmOldID = "
             "DITL.NSykdNSmsmOldID ) AND ( DITL_NSMSM_SCD.NSmsmSyskbn <> 1 ) AND ( "
             "DITL_NSMSM_SCD.NSmsmMkbn = 0 ) AND ( DITL_NSMSM_SCD.NSmsmZkbn = 0 ) AND ( "
             "DITL_NSMSM_SCD.NSmsmStartDate <= %ld AND %ld < DITL_NSMSM_SCD.NSmsmEndDate ) LEFT "
             "OUTER JOIN NTmsm NTMSM ON  ( NTMSM.NTmsmOldID = HEAD.NSykhLink1OldID ) AND ( "
             "NTMSM.NTmsmStartDate <= %ld AND %ld < NTMSM.NTmsmEndDate ) ",
             {e.d, e.d, e.d, e.d}) +
         LeftJoin("NEms", "DITL_NEMS_SOKO", "DITL.NSykdNEmsSoOldID", e.d) +
         "INNER JOIN NZms DITL_NZMS ON  ( DITL_NZMS.NZmsNEmsSoOldID = DITL.NSykdNEmsSoOldID ) AND "
         "( DITL_NZMS.NZmsNSmsmOldID = DITL.NSykdNSmsmOldID ) " +
         LeftJoin("NRmsm", "DITL_NZMS_NRMSM_RCD", "DITL_NZMS.NZmsNRmsmOldID", e.d) +
         e.shipment.keyJoins + e.shipment.selection;
}

std::string ReceiptText(const ReceiptExpected& e) {
  return "( " + ReceiptSalesBranch(e, "NDfh", "NDf") + ") UNION ALL ( " +
         ReceiptSalesBranch(e, "OldNDfh", "OldNDf") + ") UNION ALL ( " + CustodyBranch(e) +
         ") UNION ALL ( " + ShipmentBranch(e, false) + ") UNION ALL ( " + ShipmentBranch(e, true) +
         ") ORDER BY NEmsSoCode, Key1Code, NSmsmScd, YMD, Dkbn, Denno, OLDID, Eda ";
}

const Key1 kReceiptNoKey{"NULL", "NULL", "NULL"};

ReceiptExpected OneWarehouse() {
  const std::string detailSelection =
      "WHERE ( DITL_NEMS_SOKO.NEmsOldID = 7 ) AND ( DITL_NSMSM_SCD.NSmsmOldID = 9 ) ";
  return {"20240331",
          [](const std::string& q) {
            return "AND ( 20240229 < " + q + " AND " + q + " <= 20240331 ) ";
          },
          {kReceiptNoKey, "", detailSelection},
          {kReceiptNoKey, "",
           "WHERE ( HEAD_NEMS_SOKO.NEmsOldID = 7 ) AND ( HEAD_NSMSM_SCD.NSmsmOldID = 9 ) "},
          {kReceiptNoKey, "", detailSelection}};
}

struct ReceiptCase {
  const char* name;
  ConditionRow row;
  int32_t closingDate;
  std::function<void(ReceiptExpected&)> change;
};

TEST_F(Receipt, TextsMatchTheListFormatsBranchByBranch) {
  const Key1 productClassDetail{"DITL_NSMSM_NEMS_SKBN1.NEmsOldID", "DITL_NSMSM_NEMS_SKBN1.NEmsID",
                                "DITL_NSMSM_NEMS_SKBN1.NEmsCode"};
  const Key1 productClassHead{"HEAD_NSMSM_NEMS_SKBN1.NEmsOldID", "HEAD_NSMSM_NEMS_SKBN1.NEmsID",
                              "HEAD_NSMSM_NEMS_SKBN1.NEmsCode"};
  const ReceiptCase cases[] = {
      {"one warehouse and one product after the closing date", OneWarehouseRow(), 20240229,
       [](ReceiptExpected&) {}},
      {"closing date 0: no date window at all", OneWarehouseRow(), 0,
       [](ReceiptExpected& e) { e.window = [](const std::string&) { return std::string(); }; }},
      {"closing date on the end date: that one day", OneWarehouseRow(), 20240331,
       [](ReceiptExpected& e) {
         e.window = [](const std::string& q) { return "AND ( " + q + " = 20240331 ) "; };
       }},
      {"end date 0: open window, masters valid at 0", OneWarehouseRow().Long("sh_enddate", 0),
       20240229,
       [](ReceiptExpected& e) {
         e.d = "0";
         e.window = [](const std::string& q) { return "AND ( " + q + " > 20240229 ) "; };
       }},
      {"OldIDs 0 and of another type stay equalities with 0",
       OneWarehouseRow().Text("sh_soukooldid", "7").Long("sh_shohinoldid", 0), 20240229,
       [](ReceiptExpected& e) {
         const std::string detail =
             "WHERE ( DITL_NEMS_SOKO.NEmsOldID = 0 ) AND ( DITL_NSMSM_SCD.NSmsmOldID = 0 ) ";
         e.sales.selection = detail;
         e.shipment.selection = detail;
         e.custody.selection =
             "WHERE ( HEAD_NEMS_SOKO.NEmsOldID = 0 ) AND ( HEAD_NSMSM_SCD.NSmsmOldID = 0 ) ";
       }},
      {"a mode given as a text counts as 0", OneWarehouseRow().Text("sh_selectcreatemode", "1"),
       20240229, [](ReceiptExpected&) {}},
      {"three ranges, a product range and a range key equal to Key1", RangeRow(), 20240229,
       [&](ReceiptExpected& e) {
         const std::string detailWhere =
             "WHERE ( DITL_NSMSM_SCD.NSmsmScd BETWEEN 'P1' AND 'P9' ) AND ( "
             "HEAD_NTMSM_TCD.NTmsmTcd >= 'C1' ) AND ( DITL_NSMSM_NEMS_SKBN1.NEmsCode <= 'K9' ) ";
         const std::string productClass =
             InnerJoin("NEms", "DITL_NSMSM_NEMS_SKBN1", "DITL_NSMSM_SCD.NSmsmNEmsS1OldID", e.d);
         e.sales = {productClassDetail,
                    productClass + InnerJoin("NTmsm", "HEAD_NTMSM_TCD", "HEAD.NDfhLink1OldID", e.d),
                    detailWhere};
         e.shipment = {
             productClassDetail,
             productClass + InnerJoin("NTmsm", "HEAD_NTMSM_TCD", "HEAD.NSykhLink1OldID", e.d),
             detailWhere};
         // The custody customer is joined by the head already.
         e.custody = {
             productClassHead,
             InnerJoin("NEms", "HEAD_NSMSM_NEMS_SKBN1", "HEAD_NSMSM_SCD.NSmsmNEmsS1OldID", e.d),
             "WHERE ( HEAD_NSMSM_SCD.NSmsmScd BETWEEN 'P1' AND 'P9' ) AND ( "
             "HEAD_NTMSM_TCD.NTmsmTcd >= 'C1' ) AND ( HEAD_NSMSM_NEMS_SKBN1.NEmsCode <= 'K9' ) "};
       }},
      {"open ranges select nothing more",
       RangeRow()
           .Short("sh_goto_type", 21)
           .Text("sh_hani1from_type", " ")
           .Text("sh_hani1to_type", "")
           .Text("sh_hani2from_type", "")
           .Text("sh_hani3to_type", ""),
       20240229,
       [](ReceiptExpected& e) {
         // The range keys' joins stay, in field order: customer (17), then product class (11).
         const std::string productClass =
             InnerJoin("NEms", "DITL_NSMSM_NEMS_SKBN1", "DITL_NSMSM_SCD.NSmsmNEmsS1OldID", e.d);
         e.sales = {kReceiptNoKey,
                    InnerJoin("NTmsm", "HEAD_NTMSM_TCD", "HEAD.NDfhLink1OldID", e.d) + productClass,
                    ""};
         e.shipment = {
             kReceiptNoKey,
             InnerJoin("NTmsm", "HEAD_NTMSM_TCD", "HEAD.NSykhLink1OldID", e.d) + productClass, ""};
         e.custody = {
             kReceiptNoKey,
             InnerJoin("NEms", "HEAD_NSMSM_NEMS_SKBN1", "HEAD_NSMSM_SCD.NSmsmNEmsS1OldID", e.d),
             ""};
       }},
      {"Key1 the product: its master is joined once", OneWarehouseRow().Short("sh_goto_type", 20),
       20240229,
       [](ReceiptExpected& e) {
         const Key1 detail{"DITL_NSMSM_SCD.NSmsmOldID", "DITL_NSMSM_SCD.NSmsmID",
                           "DITL_NSMSM_SCD.NSmsmScd"};
         e.sales.key1 = detail;
         e.shipment.key1 = detail;
         e.custody.key1 = {"HEAD_NSMSM_SCD.NSmsmOldID", "HEAD_NSMSM_SCD.NSmsmID",
                           "HEAD_NSMSM_SCD.NSmsmScd"};
       }},
      {"Key1 the warehouse: joined by every head already",
       OneWarehouseRow().Short("sh_goto_type", 15), 20240229,
       [](ReceiptExpected& e) {
         const Key1 detail{"DITL_NEMS_SOKO.NEmsOldID", "DITL_NEMS_SOKO.NEmsID",
                           "DITL_NEMS_SOKO.NEmsCode"};
         e.sales.key1 = detail;
         e.shipment.key1 = detail;
         e.custody.key1 = {"HEAD_NEMS_SOKO.NEmsOldID", "HEAD_NEMS_SOKO.NEmsID",
                           "HEAD_NEMS_SOKO.NEmsCode"};
       }},
  };
  for (const ReceiptCase& c : cases) {
    SCOPED_TRACE(c.name);
    ReceiptExpected e = OneWarehouse();
    c.change(e);
    EXPECT_EQ(Build(c.row, c.closingDate), ReceiptText(e));
  }
}

TEST_F(Receipt, IsRegisteredAndStartsEmpty) {
  qgen_test::ExpectRegistered({nuvqgenhan::kClsidNUVOReceipt,
                               "{F29ABDE4-8468-4A03-8D75-1E16FF343721}", "NUVODA.NUVOReceipt.1",
                               "NUVODA.NUVOReceipt", "NUVO Receipt Class"});
  qgen_test::ExpectQueryObject(query());
  Build(OneWarehouseRow(), 20240229);
  EXPECT_EQ(query()->Clear(), com::S_OK);
  EXPECT_EQ(Text(), "");
}

TEST_F(Receipt, FailuresKeepTheStoredText) {
  const std::string stored = Build(OneWarehouseRow(), 20240229);
  ASSERT_FALSE(stored.empty());
  struct Failure {
    const char* name;
    std::function<com::HRESULT(INUVOReceipt*)> call;
    com::HRESULT hr;
  };
  const auto with = [](ConditionRow row) {
    return [row](INUVOReceipt* q) { return q->SetCondition(row.Build().get(), 20240229); };
  };
  const Failure failures[] = {
      {"null condition", [](INUVOReceipt* q) { return q->SetCondition(nullptr, 20240229); },
       com::E_POINTER},
      {"no end date", with(OneWarehouseRow().Without("sh_enddate")), com::ADO_E_ITEMNOTFOUND},
      {"no third range key", with(OneWarehouseRow().Without("sh_koumoku3_type")),
       com::ADO_E_ITEMNOTFOUND},
      {"mode 0 without the product", with(OneWarehouseRow().Without("sh_shohinoldid")),
       com::ADO_E_ITEMNOTFOUND},
      {"range mode without an upper bound", with(RangeRow().Without("sh_hani2to_type")),
       com::ADO_E_ITEMNOTFOUND},
  };
  for (const Failure& f : failures) {
    SCOPED_TRACE(f.name);
    qgen_test::ExpectFailureKeepsText<INUVOReceipt>(
        query(), nuvqgenhan::kProgIdNUVOReceipt, [&] { return f.call(query()); }, f.hr);
  }
  EXPECT_EQ(Text(), stored);
}

TEST_F(Receipt, HostileRangeTextsStayLiteralsInEveryBranch) {
  const auto row = [](const std::string& from) {
    return RangeRow().Text("sh_hani1from_type", from).Text("sh_hani1to_type", "Z");
  };
  const std::string plainShape = qgen::StatementShape(Build(row("x"), 20240229));
  for (const qgen_test::HostileText& h : qgen_test::HostileTexts()) {
    SCOPED_TRACE(h.name);
    const ado::RecordsetPtr rs = row(h.value).Build();
    if (!h.literal) {
      const std::string before = Text();
      EXPECT_EQ(query()->SetCondition(rs.get(), 20240229), com::E_INVALIDARG);
      EXPECT_EQ(Text(), before);
      continue;
    }
    ASSERT_EQ(query()->SetCondition(rs.get(), 20240229), com::S_OK);
    const std::string text = Text();
    EXPECT_EQ(qgen::StatementShape(text), plainShape);
    const std::string range = ".NSmsmScd BETWEEN '" + *h.literal + "' AND 'Z' ) ";
    size_t count = 0;
    for (size_t at = text.find(range); at != std::string::npos; at = text.find(range, at + 1))
      ++count;
    EXPECT_EQ(count, 5u) << "one range in each branch";
  }
}

}  // namespace
