#include "querygen/builder/HanIFRSListQCraftman.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GoldenText.h"
#include "tests/querygen/builder/KeyColumnText.h"

namespace {

using qgen::CHanIFRSListQCraftman;
using qgen_test::CatalogueRow;
using qgen_test::Fill;

TEST(HanIFRSListQCraftman, JoinCatalogueOnTheDerivedTable) {
  CHanIFRSListQCraftman q;
  q.SetStdDate(20240401);
  q.BuildJoinCatalogue();
  const std::string D = "20240401";
  const std::vector<CatalogueRow> rows = {
      {0,
       "INNER JOIN NTmsm HEAD_NTMSM_TCD ON  ( HEAD_NTMSM_TCD.NTmsmOldID = TEMPNDF.%s ) AND ( "
       "HEAD_NTMSM_TCD.NTmsmStartDate <= %s AND %s < HEAD_NTMSM_TCD.NTmsmEndDate ) ",
       {"NDfhLink1OldID", D, D}},
      {9,
       "LEFT OUTER JOIN NTmsm HEAD_NTMSM_NTMSM_OCD ON  ( HEAD_NTMSM_NTMSM_OCD.NTmsmOldID = "
       "HEAD_NTMSM_TCD.NTmsmOcdOldID ) AND ( HEAD_NTMSM_NTMSM_OCD.NTmsmStartDate <= %s AND %s < "
       "HEAD_NTMSM_NTMSM_OCD.NTmsmEndDate ) ",
       {D, D}},
      {36,
       "LEFT OUTER JOIN Employee HEAD_EMPLOYEE_TAN ON  ( HEAD_EMPLOYEE_TAN.EmployeeOldID = "
       "TEMPNDF.%s ) AND ( HEAD_EMPLOYEE_TAN.EmployeeStartDate <= %s AND %s < "
       "HEAD_EMPLOYEE_TAN.EmployeeEndDate ) ",
       {"NDfhTanOldID", D, D}},
      {37,
       "LEFT OUTER JOIN Soshiki HEAD_SOSHIKI_BMN ON  ( HEAD_SOSHIKI_BMN.SoshikiOldID = "
       "TEMPNDF.%s ) AND ( HEAD_SOSHIKI_BMN.SoshikiStartDate <= %s AND %s < "
       "HEAD_SOSHIKI_BMN.SoshikiEndDate ) ",
       {"NDfhBmnOldID", D, D}},
      {38,
       "LEFT OUTER JOIN NTmsm HEAD_NTMSM_CCD ON  ( HEAD_NTMSM_CCD.NTmsmOldID = TEMPNDF.%s ) AND "
       "( HEAD_NTMSM_CCD.NTmsmStartDate <= %s AND %s < HEAD_NTMSM_CCD.NTmsmEndDate ) ",
       {"NDfhCykOldID", D, D}},
      {39,
       "LEFT OUTER JOIN NSmsm DITL_NSMSM_SCD ON  ( DITL_NSMSM_SCD.NSmsmOldID = TEMPNDF.%s ) AND "
       "( DITL_NSMSM_SCD.NSmsmStartDate <= %s AND %s < DITL_NSMSM_SCD.NSmsmEndDate ) ",
       {"NDfNSmsmOldID", D, D}},
      {48,
       "LEFT OUTER JOIN NEms DITL_NEMS_SOKO ON  ( DITL_NEMS_SOKO.NEmsOldID = TEMPNDF.%s ) AND ( "
       "DITL_NEMS_SOKO.NEmsStartDate <= %s AND %s < DITL_NEMS_SOKO.NEmsEndDate ) ",
       {"NDfNEmsSoOldID", D, D}},
      {68, "LEFT OUTER JOIN Pj DITL_PJ1_CODE ON (DITL_PJ1_CODE.PjID = TEMPNDF.%s ) ", {"NDfPj1ID"}},
      {69, "LEFT OUTER JOIN Pj DITL_PJ2_CODE ON (DITL_PJ2_CODE.PjID = TEMPNDF.%s ) ", {"NDfPj2ID"}},
      {70, "LEFT OUTER JOIN Pj DITL_PJ3_CODE ON (DITL_PJ3_CODE.PjID = TEMPNDF.%s ) ", {"NDfPj3ID"}},
  };
  for (const CatalogueRow& row : rows) {
    SCOPED_TRACE(row.entry);
    EXPECT_EQ(q.GetJoinEntry(row.entry), Fill(row.format, row.args));
  }
  for (const int16_t empty : {18, 49, 65, 66, 67}) {
    SCOPED_TRACE(empty);
    EXPECT_EQ(q.GetJoinEntry(empty), "");
  }
  qgen::CSlipQCraftman base;
  base.SetStdDate(20240401);
  base.BuildJoinCatalogue();
  EXPECT_EQ(q.GetJoinEntry(71), base.GetJoinEntry(71));
  EXPECT_EQ(q.GetJoinEntry(72), base.GetJoinEntry(72));
}

TEST(HanIFRSListQCraftman, InnerAndOuterStatements) {
  CHanIFRSListQCraftman inner;
  inner.AddSlipKind(50);
  inner.AddDenkuFlags({1, 0, 1, 0, 0, 0, 0, 1, 1});
  EXPECT_EQ(
      inner.BuildSelectFrom("HEAD.*, DITL.* ", {}),
      "SELECT HEAD.*, DITL.* FROM %s HEAD INNER JOIN %s DITL ON  ( HEAD.NDfhID = "
      "DITL.NDfNHedID ) AND ( DITL.NDfConditionClass = 1 ) AND ( HEAD.NDfhConditionClass = 1 "
      ") AND ( DITL.NDfDkbn = 50 ) AND ( HEAD.NDfhDkbn = 50 ) AND ( HEAD.NDfhDenku IN ( 0, 2 ) "
      ") ");
  CHanIFRSListQCraftman kinds;
  kinds.AddSlipKind(70);
  EXPECT_EQ(
      kinds.BuildSelectFrom("X ", {0, 1}),
      "SELECT X FROM %s HEAD INNER JOIN %s DITL ON  ( HEAD.NDfhID = DITL.NDfNHedID ) AND ( "
      "DITL.NDfConditionClass IN ( 0, 1 ) ) AND ( HEAD.NDfhConditionClass IN ( 0, 1 ) ) AND ( "
      "DITL.NDfDkbn IN ( 71, 72 ) ) AND ( HEAD.NDfhDkbn = 70 ) ");

  CHanIFRSListQCraftman outer;
  EXPECT_EQ(outer.BuildSelectFromWork("TEMPNDF.* ", {0, 1}), "SELECT TEMPNDF.* FROM %s TEMPNDF ");
  EXPECT_EQ(outer.BuildSelectFromWork("TEMPNDF.* ", {}), "SELECT TEMPNDF.* FROM %s TEMPNDF ");
}

TEST(HanIFRSListQCraftman, SlipClassSwitchesIgnoreTheLastTwo) {
  CHanIFRSListQCraftman q;
  q.AddDenkuFlags({1, 1, 1, 1, 1, 1, 1, 1, 1});
  EXPECT_EQ(q.GetDenkuList(), (std::vector<int16_t>{0, 1, 2, 3, 4, 8, 9}));
  EXPECT_EQ(CHanIFRSListQCraftman::MakeSlipKindCondition(1, {71, 50}),
            "( HEAD.NDfhDkbn IN ( 70, 50 ) ) ");
}

TEST(HanIFRSListQCraftman, StockJoins) {
  CHanIFRSListQCraftman q;
  const std::string stock =
      "LEFT OUTER JOIN NZkkn DITL_NZKKN ON (DITL_NZKKN.NZkknNSmsmOldID = TEMPNDF.NDfNSmsmOldID "
      "AND DITL_NZKKN.NZkknDkbn = 0) ";
  EXPECT_EQ(q.MakeStockJoins(2), stock);
  EXPECT_EQ(q.MakeStockJoins(0), stock);
  EXPECT_EQ(q.MakeStockJoins(1),
            stock +
                "LEFT OUTER JOIN H2Group DITL_NSMSM_H2GROUP ON\t( DITL_NSMSM_H2GROUP.H2GROUPCODE = "
                "DITL_NSMSM_SCD.NSmsmGroupCode ) ");
  EXPECT_EQ(q.GetText(), "");
}

TEST(HanIFRSListQCraftman, KeyColumns) {
  CHanIFRSListQCraftman q;
  q.SetCustomerSide(1);
  struct Row {
    int16_t key;
    const char* code;
    const char* oldId;
  };
  const Row rows[] = {
      {14, "TEMPNDF.NDfBiko", "NULL"},
      {22, "TEMPNDF.NDfhYmd1", "NULL"},
      {27, qgen_test::kRefused, "NULL"},
      {47, "TEMPNDF.NDfPj1ID", qgen_test::kRefused},
      {49, "TEMPNDF.NDfPj3ID", qgen_test::kRefused},
      {52, "TEMPNDF.NDfhDenku", "NULL"},
      {54, "DITL_NSMSM_H2GROUP.H2GroupCode", "NULL"},
      {55, "TEMPNDF.NDfTaxCode", "NULL"},
      {17, "HEAD_NTMSM_TCD.NTmsmTcd", "HEAD_NTMSM_TCD.NTmsmOldID"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.key);
    EXPECT_EQ(qgen_test::KeyColumnText([&] { return q.GetCodeColumn(row.key); }), row.code);
    EXPECT_EQ(qgen_test::KeyColumnText([&] { return q.GetOldIdColumn(row.key); }), row.oldId);
  }
  EXPECT_EQ(qgen_test::KeyColumnText([&] { return q.GetIdColumn(14); }), qgen_test::kRefused);
}

// The product group of key 54 has no catalogue entry: the list carries the key only where its
// stock joins bring the group (flag 1), and says so before it asks for the key's joins.
TEST(HanIFRSListQCraftman, TheProductGroupKeyNeedsTheStockJoinsWithTheGroup) {
  EXPECT_TRUE(CHanIFRSListQCraftman::StockJoinsWithGroup(1));
  EXPECT_FALSE(CHanIFRSListQCraftman::StockJoinsWithGroup(0));
  EXPECT_FALSE(CHanIFRSListQCraftman::StockJoinsWithGroup(2));
  CHanIFRSListQCraftman q;
  q.SetStdDate(20240401);
  q.BuildJoinCatalogue();
  EXPECT_FALSE(q.CanJoinKey(54));
  q.ExpectStockJoins(2);
  EXPECT_FALSE(q.CanJoinKey(54));
  q.ExpectStockJoins(1);
  EXPECT_TRUE(q.CanJoinKey(54));
  q.AddKeyJoins(54);
  EXPECT_EQ(q.GetText(), "");
}

}  // namespace
