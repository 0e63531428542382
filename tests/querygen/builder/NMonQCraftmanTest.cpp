// The monthly-totals and budget builders: key columns, data kinds and the dated master joins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "querygen/builder/NYsnQCraftman.h"
#include "tests/querygen/builder/GoldenText.h"
#include "tests/querygen/builder/MonthlyJoinsGolden.h"

namespace {

using qgen::CNMonQCraftman;
using qgen::CNYsnQCraftman;
using qgen_test::InnerJoin;
using qgen_test::KeyJoins;

struct NMonKeyRow {
  int16_t key;
  const char* oldId;
  const char* code;
  int16_t partyKind;
  int16_t billingKind;
};

TEST(NMonQCraftman, KeyColumnsAndDataKindsOfEveryCode) {
  const NMonKeyRow rows[] = {
      {0, "SOSHIKI_BASE.SoshikiOldID", "SOSHIKI_BASE.SoshikiCode", 80, 80},
      {1, "EMPLOYEE_BASE.EmployeeOldID", "EMPLOYEE_BASE.EmployeeCode", 60, 60},
      {2, "0", "''", 0, 0},
      {3, "SOSHIKI_BASE.SoshikiOldID", "SOSHIKI_BASE.SoshikiCode", 71, 72},
      {4, "EMPLOYEE_BASE.EmployeeOldID", "EMPLOYEE_BASE.EmployeeCode", 51, 52},
      {5, "NEMS_BASE_T1.NEmsOldID", "NEMS_BASE_T1.NEmsCode", 31, 34},
      {6, "NEMS_BASE_T2.NEmsOldID", "NEMS_BASE_T2.NEmsCode", 32, 35},
      {7, "NEMS_BASE_T3.NEmsOldID", "NEMS_BASE_T3.NEmsCode", 33, 36},
      {8, "NEMS_BASE_R1.NEmsOldID", "NEMS_BASE_R1.NEmsCode", 31, 34},
      {9, "NEMS_BASE_R2.NEmsOldID", "NEMS_BASE_R2.NEmsCode", 32, 35},
      {10, "NEMS_BASE_R3.NEmsOldID", "NEMS_BASE_R3.NEmsCode", 33, 36},
      {11, "NEMS_BASE_S1.NEmsOldID", "NEMS_BASE_S1.NEmsCode", 41, 41},
      {12, "NEMS_BASE_S2.NEmsOldID", "NEMS_BASE_S2.NEmsCode", 42, 42},
      {13, "NEMS_BASE_S3.NEmsOldID", "NEMS_BASE_S3.NEmsCode", 43, 43},
      // The slip builders know 14 to 16 (remarks, warehouse, the product's supplier); the
      // monthly totals have no rows by them.
      {14, "0", "''", 0, 0},
      {15, "0", "''", 0, 0},
      {16, "0", "''", 0, 0},
      {17, "NTMSM_BASE.NTmsmOldID", "NTMSM_BASE.NTmsmTcd", 10, 10},
      {18, "NRMSM_BASE.NRmsmOldID", "NRMSM_BASE.NRmsmRcd", 10, 10},
      {19, "0", "''", 0, 0},
      {20, "NSMSM_BASE.NSmsmOldID", "NSMSM_BASE.NSmsmScd", 20, 20},
      {21, "0", "''", 0, 0},
      {26, "0", "''", 0, 0},
      {53, "0", "''", 0, 0},
      {-1, "0", "''", 0, 0},
      {-32768, "0", "''", 0, 0},
  };
  for (const NMonKeyRow& r : rows) {
    SCOPED_TRACE(r.key);
    CNYsnQCraftman q;
    EXPECT_EQ(q.GetKeyColumn(1, r.key), r.oldId);
    EXPECT_EQ(q.GetKeyColumn(-7, r.key), r.oldId);
    EXPECT_EQ(q.GetKeyColumn(0, r.key), r.code);
    EXPECT_EQ(CNMonQCraftman::GetDataKind(0, r.key), r.partyKind);
    EXPECT_EQ(CNMonQCraftman::GetDataKind(1, r.key), r.billingKind);
    EXPECT_EQ(CNMonQCraftman::GetDataKind(-2, r.key), r.billingKind);
    EXPECT_EQ(CNYsnQCraftman::GetBudgetDataKind(r.key), r.partyKind);
    EXPECT_EQ(q.GetText(), "");
  }
}

struct NMonJoinRow {
  int16_t key;
  std::string party;    // NMon on the party basis; NYsn the same with NYSN_BASE.NYsnOldID
  std::string billing;  // NMon on the billing-party basis
};

TEST(NMonQCraftman, JoinsPerKeyOnBothBasesAndForBudgets) {
  const std::string d = "20250331";
  const std::string id = "NMON_BASE.NMonOldID";
  const std::string id2 = "NMON_BASE.NMonOldID2";
  std::vector<NMonJoinRow> rows;
  for (const int key : {0, 1, 3, 4, 5, 7, 9, 12, 17, 18, 20, 2, 14, 19, 21, -4})
    rows.push_back(
        {static_cast<int16_t>(key), KeyJoins(key, id, id, d), KeyJoins(key, id, id2, d)});
  auto budget = [](std::string text) {
    for (size_t at = text.find("NMON_BASE.NMonOldID"); at != std::string::npos;
         at = text.find("NMON_BASE.NMonOldID", at))
      text.replace(at, 19, "NYSN_BASE.NYsnOldID");
    return text;
  };
  for (const NMonJoinRow& r : rows) {
    SCOPED_TRACE(r.key);
    const std::string head = "FROM NMon NMON_BASE ";
    CNYsnQCraftman q;
    q.SetStdDate(20250331);
    q.Append(head);
    q.AddNMonKeyJoins(0, r.key);
    EXPECT_EQ(q.GetText(), head + r.party);
    q.Init();
    q.AddNMonKeyJoins(1, r.key);
    EXPECT_EQ(q.GetText(), r.billing);
    q.Init();
    q.AddNYsnKeyJoins(r.key);
    EXPECT_EQ(q.GetText(), budget(r.party));
    q.Init();
    q.AddKeyJoins(0, r.key);
    EXPECT_EQ(q.GetText(), r.party);
    q.Init();
    q.AddKeyJoins(1, r.key);
    EXPECT_EQ(q.GetText(), budget(r.party));
    for (const int16_t selector : {2, 3, -1}) {
      q.Init();
      q.AddKeyJoins(selector, r.key);
      EXPECT_EQ(q.GetText(), "") << "selector " << selector;
    }
  }
}

TEST(NMonQCraftman, ProductJoinsSpelledOut) {
  CNYsnQCraftman q;
  q.SetStdDate(20240930);
  q.AddNYsnKeyJoins(20);
  EXPECT_EQ(q.GetText(),
            "INNER JOIN NSmsm NSMSM_BASE ON  ( NSMSM_BASE.NSmsmOldID = NYSN_BASE.NYsnOldID ) AND ( "
            "NSMSM_BASE.NSmsmStartDate <= 20240930 AND 20240930 < NSMSM_BASE.NSmsmEndDate ) INNER "
            "JOIN NEms NEMS_BASE_S1 ON  ( NEMS_BASE_S1.NEmsOldID = NSMSM_BASE.NSmsmNEmsS1OldID ) "
            "AND ( NEMS_BASE_S1.NEmsStartDate <= 20240930 AND 20240930 < NEMS_BASE_S1.NEmsEndDate "
            ") INNER JOIN NEms NEMS_BASE_S2 ON  ( NEMS_BASE_S2.NEmsOldID = "
            "NSMSM_BASE.NSmsmNEmsS2OldID ) AND ( NEMS_BASE_S2.NEmsStartDate <= 20240930 AND "
            "20240930 < NEMS_BASE_S2.NEmsEndDate ) INNER JOIN NEms NEMS_BASE_S3 ON  ( "
            "NEMS_BASE_S3.NEmsOldID = NSMSM_BASE.NSmsmNEmsS3OldID ) AND ( "
            "NEMS_BASE_S3.NEmsStartDate <= 20240930 AND 20240930 < NEMS_BASE_S3.NEmsEndDate ) ");
}

TEST(NMonQCraftman, JoinsOfABuilderWithoutDateCompareWithZero) {
  CNMonQCraftman q;
  q.AddNMonKeyJoins(0, 1);
  EXPECT_EQ(q.GetText(), InnerJoin("Employee", "EMPLOYEE_BASE", "NMON_BASE.NMonOldID", "0"));
}

}  // namespace
