// The order-received, estimate, shipment and custody builders.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "querygen/builder/NAzuQCraftman.h"
#include "querygen/builder/NJucQCraftman.h"
#include "querygen/builder/NMitQCraftman.h"
#include "querygen/builder/NSykQCraftman.h"
#include "tests/querygen/builder/KeyColumnText.h"

namespace {

struct FamilyFromRow {
  const char* name;
  std::function<std::string()> build;
  std::string expected;
};

TEST(FamilyQCraftman, FromClauses) {
  const FamilyFromRow rows[] = {
      {"order received, kind 80",
       [] {
         qgen::CNJucQCraftman q;
         q.AddSlipKind(80);
         return q.BuildSelectFrom("HEAD.*, DITL.* ", {});
       },
       "SELECT HEAD.*, DITL.* FROM NJuch HEAD INNER JOIN NJucd DITL ON  ( HEAD.NJuchID = "
       "DITL.NJucdNHedID ) AND ( DITL.NJucdConditionClass = 1 ) AND ( HEAD.NJuchConditionClass = "
       "1 ) AND ( DITL.NJucdDkbn = 80 ) AND ( HEAD.NJuchDkbn = 80 ) "},
      {"order received, kinds 80 and 85 unchanged, classes",
       [] {
         qgen::CNJucQCraftman q;
         q.AddSlipKind(85);
         q.AddSlipKind(80);
         return q.BuildSelectFrom("X ", {0, 1});
       },
       "SELECT X FROM NJuch HEAD INNER JOIN NJucd DITL ON  ( HEAD.NJuchID = DITL.NJucdNHedID ) "
       "AND ( DITL.NJucdConditionClass IN ( 0, 1 ) ) AND ( HEAD.NJuchConditionClass IN ( 0, 1 ) "
       ") AND ( DITL.NJucdDkbn IN ( 85, 80 ) ) AND ( HEAD.NJuchDkbn IN ( 85, 80 ) ) "},
      {"estimate, kind 90",
       [] {
         qgen::CNMitQCraftman q;
         q.AddSlipKind(90);
         return q.BuildSelectFrom("X ", {});
       },
       "SELECT X FROM NMith HEAD INNER JOIN NMitd DITL ON  ( HEAD.NMithID = DITL.NMitdNMithID ) "
       "AND ( DITL.NMitdConditionClass = 1 ) AND ( HEAD.NMithConditionClass = 1 ) AND ( "
       "DITL.NMitdDkbn = 90 ) AND ( HEAD.NMithDkbn = 90 ) "},
      {"estimate header only",
       [] {
         qgen::CNMitQCraftman q;
         q.AddSlipKind(90);
         return q.BuildSelectHead("HEAD.NMithID");
       },
       "SELECT HEAD.NMithID FROM NMith HEAD "},
      {"shipment, kind 25, detail column with a small s",
       [] {
         qgen::CNSykQCraftman q;
         q.AddSlipKind(25);
         return q.BuildSelectFrom("X ", {});
       },
       "SELECT X FROM NSykh HEAD INNER JOIN NSykd DITL ON  ( HEAD.NSykhID = DITL.NSykdNHedID ) "
       "AND ( DITL.NSykdConditionClass = 1 ) AND ( HEAD.NSykhConditionClass = 1 ) AND ( "
       "DITL.NsykdDkbn = 25 ) AND ( HEAD.NSykhDkbn = 25 ) "},
      {"shipment without kinds",
       [] {
         qgen::CNSykQCraftman q;
         return q.BuildSelectFrom("X ", {1});
       },
       "SELECT X FROM NSykh HEAD INNER JOIN NSykd DITL ON  ( HEAD.NSykhID = DITL.NSykdNHedID ) "
       "AND ( DITL.NSykdConditionClass = 1 ) AND ( HEAD.NSykhConditionClass = 1 ) "},
      {"custody without kinds",
       [] {
         qgen::CNAzuQCraftman q;
         return q.BuildSelectFrom("X ");
       },
       "SELECT X FROM NAzuh HEAD INNER JOIN NAzud DITL ON  ( HEAD.NAzuhID = DITL.NAzudNAzuhID ) "},
      {"custody with kinds, no classes",
       [] {
         qgen::CNAzuQCraftman q;
         q.AddSlipKind(1);
         q.AddSlipKind(2);
         return q.BuildSelectFrom("X ");
       },
       "SELECT X FROM NAzuh HEAD INNER JOIN NAzud DITL ON  ( HEAD.NAzuhID = DITL.NAzudNAzuhID ) "
       "AND ( DITL.NAzudDkbn IN ( 1, 2 ) ) AND ( HEAD.NAzuhDkbn IN ( 1, 2 ) ) "},
  };
  for (const FamilyFromRow& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.build(), row.expected);
  }
}

TEST(FamilyQCraftman, FamiliesAndTheirKeyColumns) {
  struct Row {
    const char* name;
    std::function<std::unique_ptr<qgen::CSlipQCraftman>()> make;
    int32_t family;
    int16_t key;
    const char* code;
    const char* id;
    const char* oldId;
  };
  const auto juc = [] { return std::make_unique<qgen::CNJucQCraftman>(); };
  const auto mit = [] { return std::make_unique<qgen::CNMitQCraftman>(); };
  const auto syk = [] { return std::make_unique<qgen::CNSykQCraftman>(); };
  const auto azu = [] { return std::make_unique<qgen::CNAzuQCraftman>(); };
  const Row rows[] = {
      {"order 14", juc, 2, 14, "DITL.NJucdBiko", "NULL", "NULL"},
      {"order 27", juc, 2, 27, "HEAD.NJuchTekmei", "NULL", "NULL"},
      {"order 37", juc, 2, 37, "HEAD.NJuchYmd1", "NULL", "NULL"},
      {"order 38", juc, 2, 38, "HEAD.NJuchYmd1", "NULL", "NULL"},
      {"order 39", juc, 2, 39, "HEAD.NJuchYmd2", "NULL", "NULL"},
      {"order 48", juc, 2, 48, "DITL.NJucdPj2ID", qgen_test::kRefused, qgen_test::kRefused},
      {"order 20", juc, 2, 20, "DITL_NSMSM_SCD.NSmsmScd", "DITL_NSMSM_SCD.NSmsmID",
       "DITL_NSMSM_SCD.NSmsmOldID"},
      {"estimate 14", mit, 1, 14, "DITL.NMitdBiko", "NULL", "NULL"},
      {"estimate 42", mit, 1, 42, "HEAD.NMithYmd1", "NULL", "NULL"},
      {"estimate 43", mit, 1, 43, "HEAD.NMithTekmei6", "NULL", "NULL"},
      {"estimate 47", mit, 1, 47, "DITL.NMitdPj1ID", qgen_test::kRefused, qgen_test::kRefused},
      {"estimate 19 is no slip date here", mit, 1, 19, qgen_test::kRefused, qgen_test::kRefused,
       qgen_test::kRefused},
      {"shipment 14", syk, 6, 14, "DITL.NSykdBiko", "NULL", "NULL"},
      {"shipment 19", syk, 6, 19, "HEAD.NSykhYmd1", "NULL", "NULL"},
      {"shipment 27", syk, 6, 27, "HEAD.NSykhTekmei", "NULL", "NULL"},
      {"shipment 49", syk, 6, 49, "DITL.NSykdPj3ID", qgen_test::kRefused, qgen_test::kRefused},
      {"custody 47", azu, 4, 47, "DITL.NAzudPj1ID", qgen_test::kRefused, qgen_test::kRefused},
      {"custody 20 on the header", azu, 4, 20, "HEAD_NSMSM_SCD.NSmsmScd", "HEAD_NSMSM_SCD.NSmsmID",
       "HEAD_NSMSM_SCD.NSmsmOldID"},
      {"custody 15 on the header", azu, 4, 15, "HEAD_NEMS_SOKO.NEmsCode", "HEAD_NEMS_SOKO.NEmsID",
       "HEAD_NEMS_SOKO.NEmsOldID"},
      {"custody 14", azu, 4, 14, qgen_test::kRefused, qgen_test::kRefused, qgen_test::kRefused},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto q = row.make();
    EXPECT_EQ(q->GetSlipFamily(), row.family);
    EXPECT_EQ(qgen_test::KeyColumnText([&] { return q->GetCodeColumn(row.key); }), row.code);
    EXPECT_EQ(qgen_test::KeyColumnText([&] { return q->GetIdColumn(row.key); }), row.id);
    EXPECT_EQ(qgen_test::KeyColumnText([&] { return q->GetOldIdColumn(row.key); }), row.oldId);
  }
}

TEST(FamilyQCraftman, EntriesAFamilyLeavesOutAppendNothing) {
  qgen::CNMitQCraftman mit;
  mit.SetStdDate(20240401);
  mit.BuildJoinCatalogue();
  mit.BuildSelectFrom("X ", {});
  const std::string from = mit.GetText();
  mit.UseJoin(18);
  mit.UseJoin(38);
  EXPECT_EQ(mit.GetText(), from);

  qgen::CNAzuQCraftman azu;
  azu.SetStdDate(20240401);
  azu.BuildJoinCatalogue();
  azu.BuildSelectFrom("X ");
  const std::string azuFrom = azu.GetText();
  for (const int16_t empty : {18, 36, 37, 38, 39, 48, 49, 65, 66, 67})
    azu.UseJoin(empty);
  EXPECT_EQ(azu.GetText(), azuFrom);
  azu.AddKeyJoins(20);  // the product on the custody header
  EXPECT_EQ(azu.GetText(), azuFrom + azu.GetJoinEntry(51));
}

}  // namespace
