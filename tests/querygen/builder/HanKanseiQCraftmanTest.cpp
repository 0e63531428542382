#include "querygen/builder/HanKanseiQCraftman.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GoldenText.h"
#include "platform/com/HResult.h"
#include "querygen/builder/StatementScan.h"
#include "tests/querygen/builder/GoldenText.h"

namespace {

using qgen_test::Replaced;

using qgen::CHanKanseiQCraftman;
using qgen_test::CatalogueRow;
using qgen_test::Fill;

TEST(HanKanseiQCraftman, JoinCatalogue) {
  CHanKanseiQCraftman q;
  q.SetStdDate(20240401);
  q.BuildJoinCatalogue();
  const std::string D = "20240401";
  const std::vector<CatalogueRow> rows = {
      {7,
       "INNER JOIN NTmsm DITLH_NTMSM_FOR_BMN ON ( DITLH_NTMSM_FOR_BMN.NTmsmOldID = HEAD.%s ) "
       "AND ( DITLH_NTMSM_FOR_BMN.NTmsmStartDate <= %s AND %s < "
       "DITLH_NTMSM_FOR_BMN.NTmsmEndDate )  LEFT OUTER JOIN SEEntry DITLH_NTMSM_SEENTRY_SBMN  "
       "ON ( DITLH_NTMSM_SEENTRY_SBMN.SEEntryEmployeeOldID = "
       "DITLH_NTMSM_FOR_BMN.NTmsmEmployeeOldID ) AND ( "
       "DITLH_NTMSM_SEENTRY_SBMN.SEEntryStartDate <= %s AND %s < "
       "DITLH_NTMSM_SEENTRY_SBMN.SEEntryEndDate ) INNER JOIN Soshiki "
       "HEAD_NTMSM_SEENTRY_SOSHIKI_SBMN ON ( HEAD_NTMSM_SEENTRY_SOSHIKI_SBMN.SoshikiOldID = "
       "DITLH_NTMSM_SEENTRY_SBMN.SEEntrySoshikiOldID ) AND ( "
       "HEAD_NTMSM_SEENTRY_SOSHIKI_SBMN.SoshikiStartDate <= %s AND %s < "
       "HEAD_NTMSM_SEENTRY_SOSHIKI_SBMN.SoshikiEndDate ) ",
       {"NDfhLink1OldID", D, D, D, D, D, D}},
      {24,
       "LEFT OUTER JOIN NTmsm DITLH_NTMSM_FOR_TANTO ON ( DITLH_NTMSM_FOR_TANTO.NTmsmOldID = "
       "HEAD.%s ) AND ( DITLH_NTMSM_FOR_TANTO.NTmsmStartDate <= %s AND %s < "
       "DITLH_NTMSM_FOR_TANTO.NTmsmEndDate ) LEFT OUTER JOIN Employee HEAD_NTMSM_EMPLOYEE_STAN "
       "ON ( HEAD_NTMSM_EMPLOYEE_STAN.EmployeeOldID = DITLH_NTMSM_FOR_TANTO.NTmsmEmployeeOldID "
       ") AND ( HEAD_NTMSM_EMPLOYEE_STAN.EmployeeStartDate <= %s AND %s < "
       "HEAD_NTMSM_EMPLOYEE_STAN.EmployeeEndDate ) ",
       {"NDfhLink1OldID", D, D, D, D}},
      {36,
       "LEFT OUTER JOIN Employee HEAD_EMPLOYEE_TAN ON ( HEAD_EMPLOYEE_TAN.EmpLoyeeOldID = "
       "HEADH.%s ) AND ( HEAD_EMPLOYEE_TAN.EmployeeStartDate <= %s AND %s < "
       "HEAD_EMPLOYEE_TAN.EmployeeEndDate ) ",
       {"NDfhTanOldID", D, D}},
      {37,
       "LEFT OUTER JOIN Soshiki HEAD_SOSHIKI_BMN ON ( HEAD_SOSHIKI_BMN.SoshikiOldID = HEADH.%s "
       ") AND ( HEAD_SOSHIKI_BMN.SoshikiStartDate <= %s AND %s < "
       "HEAD_SOSHIKI_BMN.SoshikiEndDate ) ",
       {"NDfhBmnOldID", D, D}},
      {43,
       "LEFT OUTER JOIN NEms DITL_NSMSM_NEMS_SKBN1 ON ( DITL_NSMSM_SCD.NSmsmNEmsS1OldID = "
       "DITL_NSMSM_NEMS_SKBN1.NEmsOldID ) AND ( DITL_NSMSM_NEMS_SKBN1.NEmsSkbn = 21 ) AND ( "
       "DITL_NSMSM_NEMS_SKBN1.NEmsStartDate <= %s AND %s < DITL_NSMSM_NEMS_SKBN1.NEmsEndDate ) ",
       {D, D}},
      {46,
       "INNER JOIN NSmsm DITL_NSMSM_SCD ON ( DITL_NSMSM_SCD.NSmsmOldID = DITL.%s ) AND ( "
       "DITL_NSMSM_SCD.NSmsmStartDate <= %s AND %s < DITL_NSMSM_SCD.NSmsmEndDate ) INNER JOIN "
       "NEms DITL_NEMS_SOKO ON ( DITL_NEMS_SOKO.NEmsOldID = DITL.%s ) AND ( "
       "DITL_NEMS_SOKO.NEmsStartDate <= %s AND %s < DITL_NEMS_SOKO.NEmsEndDate ) ",
       {"NDfNSmsmOldID", D, D, "NDfNEmsSoOldID", D, D}},
      {58,
       "INNER JOIN NSmsm HEAD_NSMSM_SCD ON ( HEAD_NSMSM_SCD.NSmsmOldID = DITLH.%s ) AND ( "
       "HEAD_NSMSM_SCD.NSmsmStartDate <= %s AND %s < HEAD_NSMSM_SCD.NSmsmEndDate ) INNER JOIN "
       "NEms HEAD_NEMS_SOKO ON ( HEAD_NEMS_SOKO.NEmsOldID = DITLH.%s ) AND ( "
       "HEAD_NEMS_SOKO.NEmsStartDate <= %s AND %s < HEAD_NEMS_SOKO.NEmsEndDate ) ",
       {"NDfNSmsmOldID", D, D, "NDfNEmsSoOldID", D, D}},
      {68, "LEFT OUTER JOIN Pj DITL_PJ1_CODE ON ( DITL.%s = DITL_PJ1_CODE.PjID ) ", {"NDfPj1ID"}},
      {69, "LEFT OUTER JOIN Pj DITL_PJ2_CODE ON ( DITL.%s = DITL_PJ2_CODE.PjID ) ", {"NDfPj2ID"}},
      {70, "LEFT OUTER JOIN Pj DITL_PJ3_CODE ON ( DITL.%s = DITL_PJ3_CODE.PjID ) ", {"NDfPj3ID"}},
  };
  for (const CatalogueRow& row : rows) {
    SCOPED_TRACE(row.entry);
    EXPECT_EQ(q.GetJoinEntry(row.entry), Fill(row.format, row.args));
  }
  // 44 and 45 are 43 on the second and third product classification.
  const std::string entry43 = q.GetJoinEntry(43);
  EXPECT_EQ(q.GetJoinEntry(44),
            Replaced(Replaced(Replaced(entry43, "SKBN1", "SKBN2"), "S1OldID", "S2OldID"),
                     "NEmsSkbn = 21", "NEmsSkbn = 22"));
  EXPECT_EQ(q.GetJoinEntry(45),
            Replaced(Replaced(Replaced(entry43, "SKBN1", "SKBN3"), "S1OldID", "S3OldID"),
                     "NEmsSkbn = 21", "NEmsSkbn = 23"));
  for (const int16_t empty : {0, 18, 38, 39, 48, 49, 65, 66, 67}) {
    SCOPED_TRACE(empty);
    EXPECT_EQ(q.GetJoinEntry(empty), "");
  }
  // Entries it does not replace keep the slip builder's texts.
  qgen::CSlipQCraftman base;
  base.SetStdDate(20240401);
  base.BuildJoinCatalogue();
  for (const int16_t kept : {1, 3, 8, 25, 42, 55, 71, 72}) {
    SCOPED_TRACE(kept);
    EXPECT_EQ(q.GetJoinEntry(kept), base.GetJoinEntry(kept));
  }
}

TEST(HanKanseiQCraftman, FromClauseKeepsFourTableSlots) {
  CHanKanseiQCraftman q;
  q.AddSlipKind(50);  // the kinds are fixed in the ON texts: the list adds nothing
  const std::string expected =
      "SELECT HEADH.NDfhID AS KanseihID FROM %s HEADH INNER JOIN %s DITLH ON ( HEADH.NDfhID = "
      "DITLH.NDfNHedID ) AND (HEADH.NDfhConditionClass in (0, 1)) AND ( HEADH.NDFHDkbn = 10 ) "
      "AND ( HEADH.NDfhHoho = 1 ) AND ( DITLH.NDfMkbn = 0 ) INNER JOIN %s HEAD ON  ( "
      "HEADH.NDfhOldID = HEAD.NDfhNMithID ) AND ( HEADH.NDfhDkbn = 10 ) AND ( HEAD.NDfhDkbn = 30 "
      ") INNER JOIN %s DITL ON  ( HEAD.NDfhID = DITL.NDfNHedID ) ";
  EXPECT_EQ(q.BuildSelectFrom("HEADH.NDfhID AS KanseihID ", {}),
            expected + "AND ( DITL.NDfConditionClass = 1 ) AND ( HEAD.NDfhConditionClass = 1 ) ");
  EXPECT_EQ(q.BuildSelectFrom("HEADH.NDfhID AS KanseihID ", {0, 1}),
            expected +
                "AND ( DITL.NDfConditionClass IN ( 0, 1 ) ) AND ( HEAD.NDfhConditionClass IN ( 0, "
                "1 ) ) ");
  // The completion list fills the slots in the order HEADH, DITLH, HEAD, DITL.
  const std::string filled =
      qgen::FillTableSlots(q.GetText(), {"OldNDfh", "OldNDf", "NDfh", "NDf"});
  EXPECT_NE(filled.find("FROM OldNDfh HEADH INNER JOIN OldNDf DITLH ON"), std::string::npos);
  EXPECT_NE(filled.find("INNER JOIN NDfh HEAD ON  ( HEADH.NDfhOldID"), std::string::npos);
  EXPECT_NE(filled.find("INNER JOIN NDf DITL ON  ( HEAD.NDfhID"), std::string::npos);
  EXPECT_EQ(filled.find('%'), std::string::npos);
}

TEST(HanKanseiQCraftman, OrderBy) {
  CHanKanseiQCraftman q;
  struct Row {
    int16_t key;
    int16_t list;
    const char* expected;
  };
  const Row rows[] = {
      {2, 50,
       "ORDER BY HEAD_NSMSM_SCD.NSmsmScd, HEADH.NDfhYmd1, HEADH.NDfhDenno, HEAD.NDfhDenno, "
       "DITL.NDfID"},
      {15, 51,
       "ORDER BY DITL_NEMS_SOKO.NEmsCode, DITL_NSMSM_SCD.NSmsmScd, KanseidYmd1, HEAD.NDfhDenno, "
       "DITL.NDfID"},
      {0, 50,
       "ORDER BY HEAD_SOSHIKI_BMN.SoshikiCode, HEAD_NSMSM_SCD.NSmsmScd, HEADH.NDfhYmd1, "
       "HEADH.NDfhDenno, HEAD.NDfhDenno, DITL.NDfID"},
      {3, 51,
       "ORDER BY HEAD_NTMSM_SEENTRY_SOSHIKI_SBMN.SoshikiCode, DITL_NSMSM_SCD.NSmsmScd, "
       "KanseidYmd1, HEAD.NDfhDenno, DITL.NDfID"},
      {45, 51,
       "ORDER BY DITL_PJ2_CODE.PjCode, DITL_NSMSM_SCD.NSmsmScd, KanseidYmd1, HEAD.NDfhDenno, "
       "DITL.NDfID"},
      {-1, 51, "ORDER BY DITL_NSMSM_SCD.NSmsmScd, KanseidYmd1, HEAD.NDfhDenno, DITL.NDfID"},
      {17, 51, "ORDER BY DITL_NSMSM_SCD.NSmsmScd, KanseidYmd1, HEAD.NDfhDenno, DITL.NDfID"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.key << "/" << row.list);
    EXPECT_EQ(q.MakeOrderBy(row.key, row.list), row.expected);
  }
  // Any other list kind would leave "ORDER BY " without its columns.
  for (const int16_t list : {0, 49, 52, -1}) {
    SCOPED_TRACE(list);
    try {
      q.MakeOrderBy(0, list);
      ADD_FAILURE() << "list kind accepted";
    } catch (const com::ComError& e) {
      EXPECT_EQ(e.hr(), com::E_INVALIDARG);
    }
  }
}

TEST(HanKanseiQCraftman, KeyJoinsAndColumns) {
  CHanKanseiQCraftman q;
  q.SetStdDate(20240401);
  q.SetCustomerSide(1);
  q.BuildJoinCatalogue();
  struct Row {
    int16_t key;
    std::vector<int16_t> joins;
    const char* code;
    const char* oldId;
  };
  const Row rows[] = {
      {0, {37}, "HEAD_SOSHIKI_BMN.SoshikiCode", "HEADH.NDfhBmnOldID"},
      {1, {36}, "HEAD_EMPLOYEE_TAN.EmployeeCode", "HEADH.NDfhTanOldID"},
      {3,
       {7},
       "HEAD_NTMSM_SEENTRY_SOSHIKI_SBMN.SoshikiCode",
       "HEAD_NTMSM_SEENTRY_SOSHIKI_SBMN.SoshikiOldID"},
      {4, {24}, "HEAD_NTMSM_EMPLOYEE_STAN.EmployeeCode", "HEAD_NTMSM_EMPLOYEE_STAN.EmployeeOldID"},
      {11, {43}, "DITL_NSMSM_NEMS_SKBN1.NEmsCode", "DITL_NSMSM_NEMS_SKBN1.NEmsOldID"},
      {13, {45}, "DITL_NSMSM_NEMS_SKBN3.NEmsCode", "DITL_NSMSM_NEMS_SKBN3.NEmsOldID"},
      {15, {}, "DITL_NEMS_SOKO.NEmsCode", "DITL_NEMS_SOKO.NEmsOldID"},
      {44, {68}, "DITL_PJ1_CODE.PjCode", "DITL.NDfPj1ID"},
      {46, {70}, "DITL_PJ3_CODE.PjCode", "DITL.NDfPj3ID"},
      {48, {}, "DITL.NDfPj2ID", "DITL.NDfPj2ID"},
      {50, {}, "HEAD_NSMSM_SCD.NSmsmScd", "DITLH.NDfNSmsmOldID"},
      {51, {}, "DITL_NSMSM_SCD.NSmsmScd", "DITL.NDfNSmsmOldID"},
      {21, {}, "NULL", "NULL"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.key);
    q.ResetUsedJoins();
    q.Init();
    q.AddKeyJoins(row.key);
    std::string joins;
    for (const int16_t e : row.joins)
      joins += q.GetJoinEntry(e);
    EXPECT_EQ(q.GetText(), joins);
    EXPECT_EQ(q.GetCodeColumn(row.key), row.code);
    EXPECT_EQ(q.GetOldIdColumn(row.key), row.oldId);
  }
  // A key outside the table keeps the slip builder's columns (its joins are refused: KeyJoinTest).
  EXPECT_EQ(q.GetCodeColumn(17), "HEAD_NTMSM_TCD.NTmsmTcd");
  EXPECT_EQ(q.GetOldIdColumn(17), "HEAD_NTMSM_TCD.NTmsmOldID");
  EXPECT_EQ(q.GetIdColumn(17), "HEAD_NTMSM_TCD.NTmsmTcdID");
}

}  // namespace
