#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "querygen/builder/NAzuQCraftman.h"
#include "querygen/builder/NDfQCraftman.h"
#include "querygen/builder/SlipQCraftman.h"
#include "tests/querygen/builder/KeyColumnText.h"

namespace {

using qgen::CSlipQCraftman;

// A slip builder with its catalogue filled for a date, and what AddKeyJoins appended.
struct Keyed {
  explicit Keyed(int32_t family, int32_t customer, int32_t ocd) : q(family) {
    q.SetStdDate(20240401);
    q.SetCustomerSide(customer);
    q.SetOcdSide(ocd);
    q.BuildJoinCatalogue();
  }
  std::string JoinsOf(const std::vector<int16_t>& entries) const {
    std::string text;
    for (const int16_t e : entries)
      text += q.GetJoinEntry(e);
    return text;
  }
  CSlipQCraftman q;
};

struct KeyRow {
  int16_t key;
  int32_t customer;
  int32_t ocd;
  int32_t family;
  const char* alias;
  std::vector<int16_t> joins;
};

constexpr int32_t kOther = qgen::kFamilySales;
constexpr int32_t kCustody = qgen::kFamilyCustody;

TEST(KeyJoins, AliasAndEntriesFollowSidesAndFamily) {
  const KeyRow rows[] = {
      {0, 0, 0, kOther, "HEAD_SOSHIKI_BMN", {37}},
      {1, 1, 1, kOther, "HEAD_EMPLOYEE_TAN", {36}},
      {3, 1, 0, kOther, "HEAD_NTMSM_SEENTRY_SOSHIKI_SBMN", {7, 8}},
      {3, 1, 1, kOther, "HEAD_NTMSM_NTMSM_SEENTRY_SOSHIKI_OBMN", {16, 17}},
      {3, 0, 0, kOther, "HEAD_NRMSM_SEENTRY_SOSHIKI_SBMN", {25, 26}},
      {3, 0, 1, kOther, "HEAD_NRMSM_NRMSM_SEENTRY_SOSHIKI_OBMN", {34, 35}},
      {4, 1, 0, kOther, "HEAD_NTMSM_EMPLOYEE_STAN", {6}},
      {4, 1, 1, kOther, "HEAD_NTMAM_NTMSM_EMPLOYEE_OTAN", {15}},
      {4, 0, 0, kOther, "HEAD_NRMSM_EMPLOYEE_STAN", {24}},
      {4, 0, 1, kOther, "HEAD_NTMAM_NRMSM_EMPLOYEE_OTAN", {33}},
      {5, 0, 0, kOther, "HEAD_NTMSM_NEMS_TKBN1", {3}},
      {6, 1, 0, kOther, "HEAD_NTMSM_NEMS_TKBN2", {4}},
      {7, 0, 1, kOther, "HEAD_NTMSM_NTMSM_NEMS_OKBN3", {14}},
      {8, 1, 0, kOther, "HEAD_NRMSM_NEMS_RKBN1", {21}},
      {9, 0, 1, kOther, "HEAD_NRMSM_NRMSM_NEMS_OKBN2", {31}},
      {10, 0, 0, kOther, "HEAD_NRMSM_NEMS_RKBN3", {23}},
      {11, 0, 0, kOther, "DITL_NSMSM_NEMS_SKBN1", {43}},
      {12, 0, 0, kCustody, "HEAD_NSMSM_NEMS_SKBN2", {56}},
      {13, 0, 0, kOther, "DITL_NSMSM_NEMS_SKBN3", {45}},
      {15, 0, 0, kOther, "DITL_NEMS_SOKO", {48}},
      {15, 0, 0, kCustody, "HEAD_NEMS_SOKO", {60}},
      {16, 0, 0, kOther, "DITL_NZMS_NRMSM_RCD", {47}},
      {16, 0, 0, kCustody, "HEAD_NZMS_NRMSM_RCD", {62}},
      {17, 1, 0, kOther, "HEAD_NTMSM_TCD", {0}},
      {17, 1, 1, kOther, "HEAD_NTMSM_NTMSM_OCD", {0, 9}},
      {18, 0, 0, kOther, "HEAD_NRMSM_RCD", {18}},
      {18, 0, 1, kOther, "HEAD_NRMSM_NRMSM_OCD", {18, 27}},
      {20, 0, 0, kOther, "DITL_NSMSM_SCD", {39}},
      {20, 0, 0, kCustody, "HEAD_NSMSM_SCD", {51}},
      {21, 1, 1, kOther, "NULL", {}},
      {28, 1, 0, kOther, "HEAD_NTMSM_TCD", {}},
      {36, 1, 1, kOther, "HEAD_NTMSM_NTMSM_OCD", {}},
      {34, 0, 0, kOther, "HEAD_NEMS_SYUKASOKO", {64}},
      {35, 0, 0, kOther, "HEAD_NEMS_NYUKASOKO", {63}},
      {44, 0, 0, kOther, "DITL_PJ1_CODE", {68}},
      {46, 0, 0, kCustody, "DITL_PJ3_CODE", {70}},
      {53, 0, 0, kOther, "HEAD_NTMSM_NTMSM_OCD", {}},
      {54, 0, 0, kOther, "DITL_NSMSM_H2GROUP", {}},
      {2, 0, 0, kOther, "", {}},
      {47, 0, 0, kOther, "", {}},
      {-1, 0, 0, kOther, "", {}},
  };
  for (const KeyRow& row : rows) {
    SCOPED_TRACE(testing::Message() << "key " << row.key << " customer " << row.customer << " ocd "
                                    << row.ocd << " family " << row.family);
    Keyed k(row.family, row.customer, row.ocd);
    EXPECT_EQ(k.q.GetKeyAlias(row.key), row.alias);
    k.q.AddKeyJoins(row.key);
    EXPECT_EQ(k.q.GetText(), k.JoinsOf(row.joins));
    k.q.AddKeyJoins(row.key);  // asked again: nothing more
    EXPECT_EQ(k.q.GetText(), k.JoinsOf(row.joins));
  }
}

TEST(KeyColumns, QualifyTheKeyColumnWithItsAlias) {
  struct Row {
    int16_t key;
    int32_t customer;
    int32_t ocd;
    int32_t family;
    const char* code;
    const char* id;
    const char* oldId;
  };
  const Row rows[] = {
      {17, 1, 0, kOther, "HEAD_NTMSM_TCD.NTmsmTcd", "HEAD_NTMSM_TCD.NTmsmTcdID",
       "HEAD_NTMSM_TCD.NTmsmOldID"},
      {17, 1, 1, kOther, "HEAD_NTMSM_NTMSM_OCD.NTmsmTcd", "HEAD_NTMSM_NTMSM_OCD.NTmsmTcdID",
       "HEAD_NTMSM_NTMSM_OCD.NTmsmOldID"},
      {5, 1, 0, kOther, "HEAD_NTMSM_NEMS_TKBN1.NEmsCode", "HEAD_NTMSM_NEMS_TKBN1.NEmsID",
       "HEAD_NTMSM_NEMS_TKBN1.NEmsOldID"},
      {4, 1, 0, kOther, "HEAD_NTMSM_EMPLOYEE_STAN.EmployeeCode",
       "HEAD_NTMSM_EMPLOYEE_STAN.EmployeeID", "HEAD_NTMSM_EMPLOYEE_STAN.EmployeeOldID"},
      {20, 0, 0, kCustody, "HEAD_NSMSM_SCD.NSmsmScd", "HEAD_NSMSM_SCD.NSmsmID",
       "HEAD_NSMSM_SCD.NSmsmOldID"},
      {20, 0, 0, kOther, "DITL_NSMSM_SCD.NSmsmScd", "DITL_NSMSM_SCD.NSmsmID",
       "DITL_NSMSM_SCD.NSmsmOldID"},
      {44, 0, 0, kOther, "DITL_PJ1_CODE.PjCode", "DITL_PJ1_CODE.PjID", "DITL_PJ1_CODE.PjID"},
      {21, 1, 1, kOther, "NULL", "NULL", "NULL"},
      {21, 0, 0, kCustody, "NULL", "NULL", "NULL"},
      {53, 0, 0, kOther, "HEAD_NTMSM_NTMSM_OCD.NTmsmTcd", "HEAD_NTMSM_NTMSM_OCD.NTmsmTcdID",
       "HEAD_NTMSM_NTMSM_OCD.NTmsmOldID"},
      {54, 0, 0, kOther, "DITL_NSMSM_H2GROUP.H2GroupCode", "DITL_NSMSM_H2GROUP.H2GroupCode",
       "DITL_NSMSM_H2GROUP.H2GroupCode"},
      {35, 0, 0, kOther, "HEAD_NEMS_NYUKASOKO.NEmsCode", "HEAD_NEMS_NYUKASOKO.NEmsID",
       "HEAD_NEMS_NYUKASOKO.NEmsOldID"},
      {2, 0, 0, kOther, qgen_test::kRefused, qgen_test::kRefused, qgen_test::kRefused},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "key " << row.key << " customer " << row.customer << " ocd "
                                    << row.ocd << " family " << row.family);
    Keyed k(row.family, row.customer, row.ocd);
    EXPECT_EQ(qgen_test::KeyColumnText([&] { return k.q.GetCodeColumn(row.key); }), row.code);
    EXPECT_EQ(qgen_test::KeyColumnText([&] { return k.q.GetIdColumn(row.key); }), row.id);
    EXPECT_EQ(qgen_test::KeyColumnText([&] { return k.q.GetOldIdColumn(row.key); }), row.oldId);
  }
}

TEST(KeyJoins, PrerequisitesAreTheCallersToAppendFirst) {
  Keyed k(kOther, 1, 0);
  k.q.UseJoin(0);
  k.q.AddKeyJoins(5);
  k.q.AddKeyJoins(17);  // entry 0 again: nothing
  EXPECT_EQ(k.q.GetText(), k.JoinsOf({0, 3}));
}

}  // namespace
