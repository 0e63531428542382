#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "querygen/builder/HanKanseiQCraftman.h"
#include "querygen/builder/NAzuQCraftman.h"
#include "querygen/builder/NDfQCraftman.h"
#include "querygen/builder/NJucQCraftman.h"
#include "querygen/builder/NMitQCraftman.h"
#include "querygen/builder/SlipQCraftman.h"
#include "querygen/builder/TehaiQCraftman.h"
#include "tests/querygen/builder/KeyColumnText.h"

namespace {

using qgen::CSlipQCraftman;

// The builder of a slip family, its catalogue filled with the family's entries: the sales tables'
// for the families without a builder of their own here.
std::unique_ptr<CSlipQCraftman> FamilyBuilder(int32_t family) {
  switch (family) {
    case qgen::kFamilyCustody:
      return std::make_unique<qgen::CNAzuQCraftman>();
    case qgen::kFamilyOrder:
      return std::make_unique<qgen::CNJucQCraftman>();
    case qgen::kFamilyEstimate:
      return std::make_unique<qgen::CNMitQCraftman>();
    default:
      return std::make_unique<qgen::CNDfQCraftman>();
  }
}

// A slip builder with its catalogue filled for a date, and what AddKeyJoins appended: the slip
// base alone (whose family entries stay empty) or a family's builder.
struct Keyed {
  Keyed(int32_t family, int32_t customer, int32_t ocd, bool withFamily = false)
      : owned(withFamily ? FamilyBuilder(family) : std::make_unique<CSlipQCraftman>(family)),
        q(*owned) {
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
  std::unique_ptr<CSlipQCraftman> owned;
  CSlipQCraftman& q;
};

struct KeyJoinRow {
  int16_t key;
  int32_t customer;
  int32_t ocd;
  int32_t family;
  const char* alias;
  std::vector<int16_t> joins;
};

constexpr int32_t kOther = qgen::kFamilySales;
constexpr int32_t kCustody = qgen::kFamilyCustody;

// On a family's builder with nothing joined yet: the key's own entries of the key table, each
// after the entries it hangs on (the party of its own side, the product, the stock row). Key 16
// on a line joins the stock row's supplier (49, 50) that its columns name.
TEST(KeyJoins, AliasAndEntriesFollowSidesAndFamily) {
  const KeyJoinRow rows[] = {
      {0, 0, 0, kOther, "HEAD_SOSHIKI_BMN", {37}},
      {1, 1, 1, kOther, "HEAD_EMPLOYEE_TAN", {36}},
      {3, 1, 0, kOther, "HEAD_NTMSM_SEENTRY_SOSHIKI_SBMN", {0, 7, 8}},
      {3, 1, 1, kOther, "HEAD_NTMSM_NTMSM_SEENTRY_SOSHIKI_OBMN", {0, 9, 16, 17}},
      {3, 0, 0, kOther, "HEAD_NRMSM_SEENTRY_SOSHIKI_SBMN", {18, 25, 26}},
      {3, 0, 1, kOther, "HEAD_NRMSM_NRMSM_SEENTRY_SOSHIKI_OBMN", {18, 27, 34, 35}},
      {4, 1, 0, kOther, "HEAD_NTMSM_EMPLOYEE_STAN", {0, 6}},
      {4, 1, 1, kOther, "HEAD_NTMAM_NTMSM_EMPLOYEE_OTAN", {0, 9, 15}},
      {4, 0, 0, kOther, "HEAD_NRMSM_EMPLOYEE_STAN", {18, 24}},
      {4, 0, 1, kOther, "HEAD_NTMAM_NRMSM_EMPLOYEE_OTAN", {18, 27, 33}},
      {5, 1, 0, kOther, "HEAD_NTMSM_NEMS_TKBN1", {0, 3}},
      {6, 1, 0, kOther, "HEAD_NTMSM_NEMS_TKBN2", {0, 4}},
      {7, 1, 1, kOther, "HEAD_NTMSM_NTMSM_NEMS_OKBN3", {0, 9, 14}},
      {8, 0, 0, kOther, "HEAD_NRMSM_NEMS_RKBN1", {18, 21}},
      {9, 0, 1, kOther, "HEAD_NRMSM_NRMSM_NEMS_OKBN2", {18, 27, 31}},
      {10, 0, 0, kOther, "HEAD_NRMSM_NEMS_RKBN3", {18, 23}},
      {11, 0, 0, kOther, "DITL_NSMSM_NEMS_SKBN1", {39, 43}},
      {12, 0, 0, kCustody, "HEAD_NSMSM_NEMS_SKBN2", {51, 56}},
      {13, 0, 0, kOther, "DITL_NSMSM_NEMS_SKBN3", {39, 45}},
      {15, 0, 0, kOther, "DITL_NEMS_SOKO", {48}},
      {15, 0, 0, kCustody, "HEAD_NEMS_SOKO", {60}},
      {16, 0, 0, kOther, "DITL_NZMS_NRMSM_RCD", {49, 50}},
      {16, 0, 0, kCustody, "HEAD_NZMS_NRMSM_RCD", {61, 62}},
      {17, 1, 0, kOther, "HEAD_NTMSM_TCD", {0}},
      {17, 1, 1, kOther, "HEAD_NTMSM_NTMSM_OCD", {0, 9}},
      {18, 0, 0, kOther, "HEAD_NRMSM_RCD", {18}},
      {18, 0, 1, kOther, "HEAD_NRMSM_NRMSM_OCD", {18, 27}},
      {20, 0, 0, kOther, "DITL_NSMSM_SCD", {39}},
      {20, 0, 0, kCustody, "HEAD_NSMSM_SCD", {51}},
      {21, 1, 1, kOther, "NULL", {}},
      {28, 1, 0, kOther, "HEAD_NTMSM_TCD", {0}},
      {36, 1, 1, kOther, "HEAD_NTMSM_NTMSM_OCD", {0, 9}},
      {34, 0, 0, kOther, "HEAD_NEMS_SYUKASOKO", {64}},
      {35, 0, 0, kOther, "HEAD_NEMS_NYUKASOKO", {63}},
      {44, 0, 0, kOther, "DITL_PJ1_CODE", {68}},
      {46, 0, 0, kCustody, "DITL_PJ3_CODE", {70}},
      {53, 1, 0, kOther, "HEAD_NTMSM_NTMSM_OCD", {0, 9}},
      {53, 1, 1, kCustody, "HEAD_NTMSM_NTMSM_OCD", {0, 9}},
      {2, 0, 0, kOther, "", {}},
      {47, 0, 0, kOther, "", {}},
      {-1, 0, 0, kOther, "", {}},
  };
  for (const KeyJoinRow& row : rows) {
    SCOPED_TRACE(testing::Message() << "key " << row.key << " customer " << row.customer << " ocd "
                                    << row.ocd << " family " << row.family);
    Keyed k(row.family, row.customer, row.ocd, true);
    EXPECT_EQ(k.q.GetKeyAlias(row.key), row.alias);
    EXPECT_TRUE(k.q.CanJoinKey(row.key));
    k.q.AddKeyJoins(row.key);
    EXPECT_EQ(k.q.GetText(), k.JoinsOf(row.joins));
    k.q.AddKeyJoins(row.key);  // asked again: nothing more
    EXPECT_EQ(k.q.GetText(), k.JoinsOf(row.joins));
  }
}

// A key the list cannot carry is refused and appends nothing: its slip has no column for an
// entry it needs, or the entry it hangs on is the party of the other side of the list.
TEST(KeyJoins, AKeyTheListCannotCarryIsRefused) {
  struct Row {
    int16_t key;
    int32_t customer;
    int32_t family;
    const char* reason;
  };
  const Row rows[] = {
      {0, 1, kCustody,
       "key kind 0 is no key of this list: its slip has no column for HEAD_SOSHIKI_BMN"},
      {1, 1, kCustody,
       "key kind 1 is no key of this list: its slip has no column for HEAD_EMPLOYEE_TAN"},
      {8, 1, kCustody,
       "key kind 8 is no key of this list: its slip has no column for HEAD_NRMSM_RCD"},
      {18, 1, qgen::kFamilyEstimate,
       "key kind 18 is no key of this list: its slip has no column for HEAD_NRMSM_RCD"},
      {35, 0, qgen::kFamilyOrder,
       "key kind 35 is no key of this list: its slip has no column for HEAD_NEMS_NYUKASOKO"},
      {34, 1, qgen::kFamilyEstimate,
       "key kind 34 is no key of this list: its slip has no column for HEAD_NEMS_SYUKASOKO"},
      {5, 0, kOther,
       "key kind 5 is no key of this list: HEAD_NTMSM_TCD is the party of the other side"},
      {8, 1, kOther,
       "key kind 8 is no key of this list: HEAD_NRMSM_RCD is the party of the other side"},
      {36, 0, kOther,
       "key kind 36 is no key of this list: HEAD_NTMSM_TCD is the party of the other side"},
      {28, 0, qgen::kFamilyOrder,
       "key kind 28 is no key of this list: HEAD_NTMSM_TCD is the party of the other side"},
      {53, 0, kOther,
       "key kind 53 is no key of this list: HEAD_NTMSM_TCD is the party of the other side"},
      {54, 1, kOther, "key kind 54 is no key of this list: no join of it gives DITL_NSMSM_H2GROUP"},
      {54, 1, kCustody,
       "key kind 54 is no key of this list: no join of it gives DITL_NSMSM_H2GROUP"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message()
                 << "key " << row.key << " customer " << row.customer << " family " << row.family);
    Keyed k(row.family, row.customer, 0, true);
    EXPECT_FALSE(k.q.CanJoinKey(row.key));
    try {
      k.q.AddKeyJoins(row.key);
      ADD_FAILURE() << "not refused";
    } catch (const com::ComError& e) {
      EXPECT_EQ(e.hr(), com::E_INVALIDARG);
      EXPECT_STREQ(e.what(), row.reason);
    }
    EXPECT_EQ(k.q.GetText(), "");
  }
}

// The party keys themselves (17, 18) on a list of the other side: joined on the slip's one party
// column they would key another party's slips, or none, so they are refused as their classes
// are. A list that reads slips of both sides in one text (the goods movements: purchases, sales,
// moves) keeps each party's own join; a list of moves alone has no party to key.
TEST(KeyJoins, APartyKeyOfTheOtherSideIsRefusedWhereTheListHoldsNoSlipOfIt) {
  struct Row {
    int16_t key;
    int32_t customer;
    int32_t ocd;
    std::vector<int16_t> kinds;
    bool withoutParty;
    std::vector<int16_t> joins;  // when taken
    const char* reason;          // nullptr: taken
  };
  const Row rows[] = {
      {17,
       0,
       0,
       {10},
       false,
       {},
       "key kind 17 is no key of this list: HEAD_NTMSM_TCD is the party of the other side"},
      {17,
       0,
       1,
       {20},
       false,
       {},
       "key kind 17 is no key of this list: HEAD_NTMSM_TCD is the party of the other side"},
      {18,
       1,
       0,
       {50},
       false,
       {},
       "key kind 18 is no key of this list: HEAD_NRMSM_RCD is the party of the other side"},
      {18,
       1,
       1,
       {60},
       false,
       {},
       "key kind 18 is no key of this list: HEAD_NRMSM_RCD is the party of the other side"},
      {18,
       1,
       0,
       {},
       false,
       {},
       "key kind 18 is no key of this list: HEAD_NRMSM_RCD is the party of the other side"},
      {17,
       0,
       0,
       {70},
       true,
       {},
       "key kind 17 is no key of this list: its slips have no party for HEAD_NTMSM_TCD"},
      {18,
       0,
       0,
       {70},
       true,
       {},
       "key kind 18 is no key of this list: its slips have no party for HEAD_NRMSM_RCD"},
      {17, 1, 0, {50}, false, {0}, nullptr},
      {18, 0, 0, {10}, false, {18}, nullptr},
      {17, 0, 0, {10, 30, 50, 70}, false, {0}, nullptr},
      {18, 0, 0, {10, 30, 50, 70}, false, {18}, nullptr},
      {5,
       0,
       0,
       {10, 30, 50, 70},
       false,
       {},
       "key kind 5 is no key of this list: HEAD_NTMSM_TCD is the party of the other side"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "key " << row.key << " customer " << row.customer << " ocd "
                                    << row.ocd << " kinds " << row.kinds.size());
    Keyed k(kOther, row.customer, row.ocd, true);
    for (const int16_t kind : row.kinds)
      k.q.AddSlipKind(kind);
    if (row.withoutParty)
      k.q.ReadSlipsWithoutParty();
    if (row.reason == nullptr) {
      EXPECT_TRUE(k.q.CanJoinKey(row.key));
      k.q.AddKeyJoins(row.key);
      EXPECT_EQ(k.q.GetText(), k.JoinsOf(row.joins));
      continue;
    }
    EXPECT_FALSE(k.q.CanJoinKey(row.key));
    try {
      k.q.AddKeyJoins(row.key);
      ADD_FAILURE() << "not refused";
    } catch (const com::ComError& e) {
      EXPECT_EQ(e.hr(), com::E_INVALIDARG);
      EXPECT_STREQ(e.what(), row.reason);
    }
    EXPECT_EQ(k.q.GetText(), "");
  }
}

// The arrangement and completion lists have key tables of their own. A key outside them falls
// back on the slip builder's columns, whose masters (the parties and their classes, the stock
// row, a move's warehouses) those lists never join: refused, nothing appended. The line's product
// (20) and no key (21) stay keys of both.
TEST(KeyJoins, TheListsWithKeyTablesOfTheirOwnRefuseTheKeysOutsideThem) {
  struct Row {
    bool arrangement;
    int16_t key;
    const char* reason;  // nullptr: taken
  };
  const Row rows[] = {
      {true, 5, "key kind 5 is no key of this list: it never joins HEAD_NTMSM_NEMS_TKBN1"},
      {true, 17, "key kind 17 is no key of this list: it never joins HEAD_NTMSM_TCD"},
      {true, 36, "key kind 36 is no key of this list: it never joins HEAD_NTMSM_TCD"},
      {true, 16, "key kind 16 is no key of this list: it never joins DITL_NZMS_NRMSM_RCD"},
      {true, 34, "key kind 34 is no key of this list: it never joins HEAD_NEMS_SYUKASOKO"},
      {false, 17, "key kind 17 is no key of this list: it never joins HEAD_NTMSM_TCD"},
      {false, 9, "key kind 9 is no key of this list: it never joins HEAD_NRMSM_NEMS_RKBN2"},
      {false, 18, "key kind 18 is no key of this list: it never joins HEAD_NRMSM_RCD"},
      {false, 35, "key kind 35 is no key of this list: it never joins HEAD_NEMS_NYUKASOKO"},
      {true, 20, nullptr},
      {true, 21, nullptr},
      {true, 11, nullptr},
      {false, 20, nullptr},
      {false, 3, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message()
                 << (row.arrangement ? "arrangement" : "completion") << " key " << row.key);
    qgen::CTehaiQCraftman arrangement;
    qgen::CHanKanseiQCraftman completion;
    CSlipQCraftman& q = row.arrangement ? static_cast<CSlipQCraftman&>(arrangement) : completion;
    q.SetStdDate(20240401);
    q.SetCustomerSide(0);
    q.BuildJoinCatalogue();
    const bool taken =
        row.arrangement ? arrangement.CanJoinKey(row.key) : completion.CanJoinKey(row.key);
    EXPECT_EQ(taken, row.reason == nullptr);
    try {
      row.arrangement ? arrangement.AddKeyJoins(row.key) : completion.AddKeyJoins(row.key);
      EXPECT_EQ(row.reason, nullptr) << "not refused";
    } catch (const com::ComError& e) {
      EXPECT_EQ(e.hr(), com::E_INVALIDARG);
      EXPECT_STREQ(e.what(), row.reason == nullptr ? "(taken)" : row.reason);
    }
    if (row.reason != nullptr) {
      EXPECT_EQ(q.GetText(), "");
    }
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
      {54, 0, 0, kOther, "DITL_NSMSM_H2GROUP.H2GroupCode", "NULL", "NULL"},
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

// An entry a key hangs on that the list joined itself is not joined again; neither is the same
// entry when another key asks for it.
TEST(KeyJoins, PrerequisitesAreTheCallersToAppendFirst) {
  Keyed k(kOther, 1, 0);
  k.q.UseJoin(0);
  k.q.AddKeyJoins(5);
  k.q.AddKeyJoins(17);  // entry 0 again: nothing
  EXPECT_EQ(k.q.GetText(), k.JoinsOf({0, 3}));
}

}  // namespace
