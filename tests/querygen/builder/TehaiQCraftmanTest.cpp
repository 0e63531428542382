/*
 * Checks a query builder that selects from HanTehai (alias HEADH) joined to NJuch headers and
 * NJucd lines. The list kind drives it: 50 works at header level, the other kinds tried here at
 * line level. BuildJoinCatalogue turns that kind and the reference date into numbered join texts,
 * AddKeyJoins appends the entries a key needs, and the column and ORDER BY methods name the
 * aliases that go with them. The kind has to be set before the catalogue is built, because
 * finished texts do not follow a later change.
 */
#include "querygen/builder/TehaiQCraftman.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GoldenText.h"
#include "tests/querygen/builder/GoldenText.h"

namespace {

using qgen_test::Replaced;

using qgen::CTehaiQCraftman;
using qgen_test::CatalogueRow;
using qgen_test::Fill;

// The catalogue reads the list kind: it is set before the catalogue is built.
std::unique_ptr<CTehaiQCraftman> Built(int16_t listKind) {
  auto q = std::make_unique<CTehaiQCraftman>();
  q->SetListKind(listKind);
  // The entries come out with the date already written in, so it is set before the build as well.
  q->SetStdDate(20240401);
  q->BuildJoinCatalogue();
  return q;
}

// Text form of the date that Built sets. It fills the %d slots of the expected formats, once for
// the start and once for the end comparison of each dated join.
const std::string N = "20240401";

TEST(TehaiQCraftman, JoinCatalogueAtEitherLevel) {
  // Entries that must read the same for every list kind tried. Entry 58 holds two joins, product
  // and warehouse, hence its six arguments; entry 71 has no date test and no slots. Entries 71 and
  // 72 build on aliases from 36 and 71, so in a statement they have to follow in that order.
  const std::vector<CatalogueRow> always = {
      {36,
       "LEFT OUTER JOIN Employee HEADH_EMPLOYEE_TAN ON  ( HEADH_EMPLOYEE_TAN.EmployeeOldID = "
       "HEADH.%s ) AND ( HEADH_EMPLOYEE_TAN.EmployeeStartDate <= %d AND %d < "
       "HEADH_EMPLOYEE_TAN.EmployeeEndDate ) ",
       {"HanTehaiTanOldID", N, N}},
      {71,
       "LEFT OUTER JOIN Hojo1 HEADH_EMPLOYEE_HOJO1_TANMEI ON ( "
       "HEADH_EMPLOYEE_HOJO1_TANMEI.Hojo1H1GroupCode = HEADH_EMPLOYEE_TAN.EmployeeGroupCode ) "
       "AND ( HEADH_EMPLOYEE_HOJO1_TANMEI.Hojo1MasterOldID = HEADH_EMPLOYEE_TAN.EmployeeOldID ) ",
       {}},
      {72,
       "LEFT OUTER JOIN Match HEADH_EMPLOYEE_HOJO1_MATCH_TANMEI ON\t( "
       "HEADH_EMPLOYEE_HOJO1_MATCH_TANMEI.MatchOldID = "
       "HEADH_EMPLOYEE_HOJO1_TANMEI.Hojo1MatchOldID ) AND ( "
       "HEADH_EMPLOYEE_HOJO1_MATCH_TANMEI.MatchStartDate <= %d AND %d < "
       "HEADH_EMPLOYEE_HOJO1_MATCH_TANMEI.MatchEndDate ) ",
       {N, N}},
      {37,
       "LEFT OUTER JOIN Soshiki HEADH_SOSHIKI_BMN ON  ( HEADH_SOSHIKI_BMN.SoshikiOldID = "
       "HEADH.%s ) AND ( HEADH_SOSHIKI_BMN.SoshikiStartDate <= %d AND %d < "
       "HEADH_SOSHIKI_BMN.SoshikiEndDate ) ",
       {"HanTehaiBmnOldID", N, N}},
      {58,
       "INNER JOIN NSmsm HEADH_NSMSM ON ( HEADH_NSMSM.NSmsmOldID = HEADH.%s ) AND ( "
       "HEADH_NSMSM.NSmsmStartDate <= %d AND %d < HEADH_NSMSM.NSmsmEndDate ) LEFT OUTER JOIN "
       "NEms HEADH_NEMS_SOKO  ON ( HEADH_NEMS_SOKO.NEmsOldID = HEADH.%s ) AND ( "
       "HEADH_NEMS_SOKO.NEmsStartDate <= %d AND %d < HEADH_NEMS_SOKO.NEmsEndDate ) ",
       {"HanTehaiNSmsmOldID", N, N, "HanTehaiNEmsSoOldID", N, N}},
  };
  // Expected only for list kind 50. Entry 55 reads the class from HEADH_NSMSM, the alias that
  // entry 58 introduces, so a statement needs 58 before it.
  const std::vector<CatalogueRow> header = {
      {55,
       "INNER JOIN NEms HEAD_NSMSM_NEMS_SKBN1 ON  ( HEAD_NSMSM_NEMS_SKBN1.NEmsOldID = "
       "HEADH_NSMSM.NSmsmNEmsS1OldID ) AND ( HEAD_NSMSM_NEMS_SKBN1.NEmsStartDate <= %d AND %d < "
       "HEAD_NSMSM_NEMS_SKBN1.NEmsEndDate ) ",
       {N, N}},
      {68,
       "LEFT OUTER JOIN Pj HEADH_PJ1_CODE ON ( HEADH.%s = HEADH_PJ1_CODE.PjID ) ",
       {"HanTehaiPj1ID"}},
  };
  // Expected for the other list kinds. The class now comes from DITL_NSMSM_SCD, the line's product
  // joined by entry 39, so a statement needs 39 before it.
  const std::vector<CatalogueRow> line = {
      {43,
       "LEFT OUTER JOIN NEms HEADH_NEMS_SCH1 ON ( DITL_NSMSM_SCD.NSmsmNEmsS1OldID = "
       "HEADH_NEMS_SCH1.NEmsOldID ) AND ( HEADH_NEMS_SCH1.NEmsSkbn = 21 ) AND ( "
       "HEADH_NEMS_SCH1.NEmsStartDate <= %d AND %d < HEADH_NEMS_SCH1.NEmsEndDate ) ",
       {N, N}},
  };
  // A plain slip builder with the same date is the reference for entries that must stay as the
  // base writes them.
  qgen::CSlipQCraftman base;
  base.SetStdDate(20240401);
  base.BuildJoinCatalogue();
  qgen::CSlipQCraftman sales(qgen::kFamilySales);
  // Of these kinds only 50 takes the header branch below; 0 and 51 must both give the line texts.
  for (const int16_t listKind : {50, 0, 51}) {
    SCOPED_TRACE(listKind);
    const auto q = Built(listKind);
    for (const CatalogueRow& row : always) {
      SCOPED_TRACE(row.entry);
      EXPECT_EQ(q->GetJoinEntry(row.entry), Fill(row.format, row.args));
    }
    // Entries 39 and 48 are the sales formats on the purchase-order lines.
    EXPECT_EQ(q->GetJoinEntry(39),
              "INNER JOIN NSmsm DITL_NSMSM_SCD ON  ( DITL_NSMSM_SCD.NSmsmOldID = "
              "DITL.NJucdNSmsmOldID ) AND ( DITL_NSMSM_SCD.NSmsmStartDate <= 20240401 AND 20240401 "
              "< DITL_NSMSM_SCD.NSmsmEndDate ) ");
    EXPECT_EQ(q->GetJoinEntry(48),
              "LEFT OUTER JOIN NEms DITL_NEMS_SOKO ON  ( DITL_NEMS_SOKO.NEmsOldID = "
              "DITL.NJucdNEmsSoOldID ) AND ( DITL_NEMS_SOKO.NEmsStartDate <= 20240401 AND 20240401 "
              "< DITL_NEMS_SOKO.NEmsEndDate ) ");
    // Numbers without a join in this builder give an empty text rather than an error.
    for (const int16_t empty : {0, 18, 38, 49, 65, 66, 67}) {
      SCOPED_TRACE(empty);
      EXPECT_EQ(q->GetJoinEntry(empty), "");
    }
    if (listKind == 50) {
      for (const CatalogueRow& row : header) {
        SCOPED_TRACE(row.entry);
        EXPECT_EQ(q->GetJoinEntry(row.entry), Fill(row.format, row.args));
      }
      // Entries 56 and 57 may differ from 55 only in the class number: for 56, SKBN1 in the alias
      // becomes SKBN2 and NSmsmNEmsS1OldID becomes NSmsmNEmsS2OldID.
      const std::string e55 = q->GetJoinEntry(55);
      EXPECT_EQ(q->GetJoinEntry(56),
                Replaced(Replaced(e55, "SKBN1", "SKBN2"), "S1OldID", "S2OldID"));
      EXPECT_EQ(q->GetJoinEntry(57),
                Replaced(Replaced(e55, "SKBN1", "SKBN3"), "S1OldID", "S3OldID"));
      EXPECT_EQ(
          q->GetJoinEntry(69),
          "LEFT OUTER JOIN Pj HEADH_PJ2_CODE ON ( HEADH.HanTehaiPj2ID = HEADH_PJ2_CODE.PjID ) ");
      EXPECT_EQ(
          q->GetJoinEntry(70),
          "LEFT OUTER JOIN Pj HEADH_PJ3_CODE ON ( HEADH.HanTehaiPj3ID = HEADH_PJ3_CODE.PjID ) ");
      // At header level the line-level class joins are not replaced, so 43 to 45 still equal the
      // base builder's texts.
      for (const int16_t kept : {43, 44, 45})
        EXPECT_EQ(q->GetJoinEntry(kept), base.GetJoinEntry(kept));
    } else {
      for (const CatalogueRow& row : line) {
        SCOPED_TRACE(row.entry);
        EXPECT_EQ(q->GetJoinEntry(row.entry), Fill(row.format, row.args));
      }
      // Here the class number shows in three places, because the NEmsSkbn filter moves with it: 21
      // in entry 43, 22 in 44 and 23 in 45.
      const std::string e43 = q->GetJoinEntry(43);
      EXPECT_EQ(q->GetJoinEntry(44),
                Replaced(Replaced(Replaced(e43, "SCH1", "SCH2"), "S1OldID", "S2OldID"),
                         "NEmsSkbn = 21", "NEmsSkbn = 22"));
      EXPECT_EQ(q->GetJoinEntry(45),
                Replaced(Replaced(Replaced(e43, "SCH1", "SCH3"), "S1OldID", "S3OldID"),
                         "NEmsSkbn = 21", "NEmsSkbn = 23"));
      EXPECT_EQ(q->GetJoinEntry(68),
                "LEFT OUTER JOIN Pj DITL_PJ1_CODE ON (DITL_PJ1_CODE.PjID = DITL.NJucdPj1ID ) ");
      EXPECT_EQ(q->GetJoinEntry(70),
                "LEFT OUTER JOIN Pj DITL_PJ3_CODE ON (DITL_PJ3_CODE.PjID = DITL.NJucdPj3ID ) ");
      // The reverse of the header case: 55 to 57 keep the base texts at line level.
      for (const int16_t kept : {55, 56, 57})
        EXPECT_EQ(q->GetJoinEntry(kept), base.GetJoinEntry(kept));
    }
  }
}

TEST(TehaiQCraftman, ListKindSetAfterTheCatalogueLeavesItsTexts) {
  const auto q = Built(0);
  const std::string e43 = q->GetJoinEntry(43);
  q->SetListKind(50);
  EXPECT_EQ(q->GetJoinEntry(43), e43);
  // GetCodeColumn reads the list kind at the time of the call, unlike the stored joins. After a
  // late change the columns therefore name aliases of the new level while the catalogue still
  // holds joins for the old one.
  EXPECT_EQ(q->GetCodeColumn(11), "HEAD_NSMSM_NEMS_SKBN1.NEmsCode");
}

TEST(TehaiQCraftman, FromClause) {
  CTehaiQCraftman q;
  // Even with no slip kind added, the join to NJuch is limited to kind 85.
  EXPECT_EQ(q.BuildSelectFrom("HEADH.* "),
            "SELECT HEADH.* FROM HanTehai HEADH INNER JOIN NJuch HEAD ON  ( HEADH.HanTehaiID = "
            "HEAD.NJuchNMithID ) AND ( HEAD.NJuchDkbn = 85 ) INNER JOIN NJucd DITL ON  ( "
            "HEAD.NJuchID = DITL.NJucdNHedID ) ");
  // An added kind is tested on both line and header, so the header test now appears twice, which
  // does not change the rows found. The second call returns a complete statement again, not a
  // continuation of the first.
  q.AddSlipKind(85);
  EXPECT_EQ(
      q.BuildSelectFrom("HEADH.* "),
      "SELECT HEADH.* FROM HanTehai HEADH INNER JOIN NJuch HEAD ON  ( HEADH.HanTehaiID = "
      "HEAD.NJuchNMithID ) AND ( HEAD.NJuchDkbn = 85 ) INNER JOIN NJucd DITL ON  ( "
      "HEAD.NJuchID = DITL.NJucdNHedID ) AND ( DITL.NJucdDkbn = 85 ) AND ( HEAD.NJuchDkbn = 85 "
      ") ");
}

TEST(TehaiQCraftman, OrderBy) {
  struct Row {
    int16_t key;
    int16_t product;
    int16_t list;
    const char* expected;
  };
  // The key's column comes first, then the product column for 50 (header) or 51 (line), then the
  // HanTehai number and ID. Products 0 and 7 add no column, and key 3 adds no leading one. The
  // tail depends on the list kind: for 50 it is NJuchDenno and HanTehaiYmd1, otherwise NJuchYmd1
  // and NJuchDenno.
  const Row rows[] = {
      {0, 50, 50,
       "ORDER BY HEADH_SOSHIKI_BMN.SoshikiCode, HEADH_NSMSM.NSmsmScd, HEADH.HanTehaiDenno, "
       "HEADH.HanTehaiID, HEAD.NJuchDenno, HEADH.HanTehaiYmd1 "},
      {3, 0, 0, "ORDER BY HEADH.HanTehaiDenno, HEADH.HanTehaiID, HEAD.NJuchYmd1, HEAD.NJuchDenno "},
      {15, 51, 51,
       "ORDER BY DITL_NEMS_SOKO.NEmsCode, DITL_NSMSM_SCD.NSmsmScd, HEADH.HanTehaiDenno, "
       "HEADH.HanTehaiID, HEAD.NJuchYmd1, HEAD.NJuchDenno "},
      {12, 50, 50,
       "ORDER BY HEAD_NSMSM_NEMS_SKBN2.NEmsCode, HEADH_NSMSM.NSmsmScd, HEADH.HanTehaiDenno, "
       "HEADH.HanTehaiID, HEAD.NJuchDenno, HEADH.HanTehaiYmd1 "},
      {46, 7, 7,
       "ORDER BY DITL_PJ3_CODE.PjCode, HEADH.HanTehaiDenno, HEADH.HanTehaiID, HEAD.NJuchYmd1, "
       "HEAD.NJuchDenno "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.key << "/" << row.product << "/" << row.list);
    CTehaiQCraftman q;
    // MakeOrderBy only names columns, so no catalogue is built here; the list kind is enough.
    q.SetListKind(row.list);
    EXPECT_EQ(q.MakeOrderBy(row.key, row.product), row.expected);
  }
}

TEST(TehaiQCraftman, KeyJoinsAndColumnsByListKind) {
  struct Row {
    int16_t list;
    int16_t key;
    std::vector<int16_t> joins;
    const char* code;
    const char* oldId;
  };
  // An empty join list does not mean that the column needs no join: key 0 reads HEADH_SOSHIKI_BMN,
  // which entry 37 introduces, yet AddKeyJoins does not add it, so the statement must get that
  // entry separately. Keys 47 and 49 return the bare project ID as both code and old ID. Keys 50
  // and 51 name the header and the line product even when the list kind is of the other level.
  const Row rows[] = {
      {50, 0, {}, "HEADH_SOSHIKI_BMN.SoshikiCode", "HEADH.HanTehaiBmnOldID"},
      {0, 1, {}, "HEADH_EMPLOYEE_TAN.EmployeeCode", "HEADH.HanTehaiTanOldID"},
      {50, 11, {55}, "HEAD_NSMSM_NEMS_SKBN1.NEmsCode", "HEAD_NSMSM_NEMS_SKBN1.NEmsOldID"},
      {0, 11, {43}, "HEADH_NEMS_SCH1.NEmsCode", "HEADH_NEMS_SCH1.NEmsOldID"},
      {50, 13, {57}, "HEAD_NSMSM_NEMS_SKBN3.NEmsCode", "HEAD_NSMSM_NEMS_SKBN3.NEmsOldID"},
      {0, 12, {44}, "HEADH_NEMS_SCH2.NEmsCode", "HEADH_NEMS_SCH2.NEmsOldID"},
      {50, 15, {}, "HEADH_NEMS_SOKO.NEmsCode", "HEADH.HanTehaiNEmsSoOldID"},
      {0, 15, {}, "DITL_NEMS_SOKO.NEmsCode", "DITL_NEMS_SOKO.NEmsOldID"},
      {50, 44, {68}, "HEADH_PJ1_CODE.PjCode", "HEADH.HanTehaiPj1ID"},
      {0, 45, {69}, "DITL_PJ2_CODE.PjCode", "DITL.NJucdPj2ID"},
      {50, 47, {}, "HEADH.HanTehaiPj1ID", "HEADH.HanTehaiPj1ID"},
      {0, 49, {}, "DITL.NJucdPj3ID", "DITL.NJucdPj3ID"},
      {0, 50, {}, "HEADH_NSMSM.NSmsmScd", "HEADH.HanTehaiNSmsmOldID"},
      {50, 51, {}, "DITL_NSMSM_SCD.NSmsmScd", "DITL.NJucdNSmsmOldID"},
      {0, 20, {}, "DITL_NSMSM_SCD.NSmsmScd", "DITL_NSMSM_SCD.NSmsmOldID"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "list " << row.list << " key " << row.key);
    const auto q = Built(row.list);
    q->AddKeyJoins(row.key);
    std::string joins;
    // The expected text is put together from the builder's own entries, so this checks which joins
    // are appended and in what order; their wording is checked by JoinCatalogueAtEitherLevel.
    for (const int16_t e : row.joins)
      joins += q->GetJoinEntry(e);
    EXPECT_EQ(q->GetText(), joins);
    EXPECT_EQ(q->GetCodeColumn(row.key), row.code);
    EXPECT_EQ(q->GetOldIdColumn(row.key), row.oldId);
  }
}

}  // namespace
