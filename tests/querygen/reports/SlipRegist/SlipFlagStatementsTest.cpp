// The UPDATE statements: exact texts, and a WHERE clause that stays whole whatever the caller's
// texts hold.
#include <functional>
#include <string>
#include <string_view>

#include "platform/com/ErrorInfo.h"
#include "querygen/builder/StatementScan.h"
#include "tests/querygen/reports/SlipRegist/SlipRegistFixture.h"

namespace qreports_test {
namespace {

using com::HRESULT;
using nuvqgenhan::INUVOSlipRegist;

using SlipFlagStatements = SlipRegistTest;

struct StatementRow {
  const char* name;
  std::function<HRESULT(INUVOSlipRegist*)> call;
  const char* text;
};

TEST_F(SlipFlagStatements, WriteTheRowsTheyName) {
  const StatementRow rows[] = {
      {"slip state, header",
       [](INUVOSlipRegist* s) { return s->SetNDfConditionClassNDfhCondition(50, 123, 1, "J6360"); },
       "UPDATE NDfh SET NDfhConditionClass = 1, NDfhUpdateTime = GETDATE(), NDfhProgramClass = "
       "'J6360' WHERE ( NDfhDkbn = 50 ) AND ( NDfhID = 123 ) "},
      {"slip state, lines",
       [](INUVOSlipRegist* s) { return s->SetNDfConditionClassNDfCondition(50, 123, 2, "J6360"); },
       "UPDATE NDf SET NDfConditionClass = 2, NDfUpdateTime = GETDATE(), NDfProgramClass = "
       "'J6360' WHERE ( NDfDkbn = 50 ) AND ( NDfNHedID = 123 ) "},
      {"sales sticky note with a quote",
       [](INUVOSlipRegist* s) {
         return s->SetNDfFusenCondition(50, 123, 2, 1, "it's late", "J6360");
       },
       "UPDATE NDf SET NDfFusenFlag = 1, NDfFusenString = 'it''s late', NDfUpdateTime = "
       "GETDATE(), NDfProgramClass = 'J6360' WHERE ( NDfDkbn = 50 ) AND ( NDfNHedID = 123 ) AND ( "
       "NDfEda = 2 ) "},
      {"order sticky note",
       [](INUVOSlipRegist* s) { return s->SetNJucFusenCondition(80, 7, 1, 0, "", "J5240"); },
       "UPDATE NJucd SET NJucdFusenFlag = 0, NJucdFusenString = '', NJucdUpdateTime = GETDATE(), "
       "NJucdProgramClass = 'J5240' WHERE ( NJucdDkbn = 80 ) AND ( NJucdNHedID = 7 ) AND ( "
       "NJucdEda = 1 ) "},
      {"estimate sticky note names its header id after the header table",
       [](INUVOSlipRegist* s) { return s->SetNMitFusenCondition(1, 8, 3, 1, "call", "J4100"); },
       "UPDATE NMitd SET NMitdFusenFlag = 1, NMitdFusenString = 'call', NMitdUpdateTime = "
       "GETDATE(), NMitdProgramClass = 'J4100' WHERE ( NMitdDkbn = 1 ) AND ( NMitdNMithID = 8 ) "
       "AND ( NMitdEda = 3 ) "},
      {"shipment sticky note",
       [](INUVOSlipRegist* s) { return s->SetNSykFusenCondition(25, 9, 4, 1, "x", "J9460"); },
       "UPDATE NSykd SET NSykdFusenFlag = 1, NSykdFusenString = 'x', NSykdUpdateTime = "
       "GETDATE(), NSykdProgramClass = 'J9460' WHERE ( NSykdDkbn = 25 ) AND ( NSykdNHedID = 9 ) "
       "AND ( NSykdEda = 4 ) "},
      {"NDfSumiFlg of every line",
       [](INUVOSlipRegist* s) { return s->SetNDfSumiFlgCondition(50, 123, -1, 1, "J6360"); },
       "UPDATE NDf SET NDfSumiFlg = 1, NDfUpdateTime = GETDATE(), NDfProgramClass = 'J6360' "
       "WHERE ( NDfDkbn = 50 ) AND ( NDfNHedID = 123 ) "},
      {"NDfSumiFlg of line 0",
       [](INUVOSlipRegist* s) { return s->SetNDfSumiFlgCondition(50, 123, 0, 1, "J6360"); },
       "UPDATE NDf SET NDfSumiFlg = 1, NDfUpdateTime = GETDATE(), NDfProgramClass = 'J6360' "
       "WHERE ( NDfDkbn = 50 ) AND ( NDfNHedID = 123 ) AND ( NDfEda = 0 ) "},
      {"request flag",
       [](INUVOSlipRegist* s) { return s->SetNDfhRequestFlgCondition(60, 55, 1, "J6361", 0, ""); },
       "UPDATE NDfh SET NDfhRequestFlg = 1, NDfhUpdateTime = GETDATE(), NDfhProgramClass = "
       "'J6361' WHERE ( NDfhDkbn = 60 ) AND ( NDfhID = 55 ) "},
      {"request flag ignores vender type and identity",
       [](INUVOSlipRegist* s) {
         return s->SetNDfhRequestFlgCondition(60, 55, 1, "J6361", 3, "someone else");
       },
       "UPDATE NDfh SET NDfhRequestFlg = 1, NDfhUpdateTime = GETDATE(), NDfhProgramClass = "
       "'J6361' WHERE ( NDfhDkbn = 60 ) AND ( NDfhID = 55 ) "},
      {"a null program class is the empty literal",
       [](INUVOSlipRegist* s) {
         return s->SetNDfConditionClassNDfhCondition(50, 1, 0, std::string_view());
       },
       "UPDATE NDfh SET NDfhConditionClass = 0, NDfhUpdateTime = GETDATE(), NDfhProgramClass = '' "
       "WHERE ( NDfhDkbn = 50 ) AND ( NDfhID = 1 ) "},
      {"negative numbers keep their sign",
       [](INUVOSlipRegist* s) { return s->SetNDfFusenCondition(-1, -2, -3, -4, "", ""); },
       "UPDATE NDf SET NDfFusenFlag = -4, NDfFusenString = '', NDfUpdateTime = GETDATE(), "
       "NDfProgramClass = '' WHERE ( NDfDkbn = -1 ) AND ( NDfNHedID = -2 ) AND ( NDfEda = -3 ) "},
  };
  for (const StatementRow& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_EQ(row.call(slip()), com::S_OK);
    EXPECT_EQ(Text(), row.text);
  }
}

TEST_F(SlipFlagStatements, PackageUpdateSelectsThePartysSlipsOfThePeriod) {
  struct Row {
    const char* name;
    ConditionRow condition;
    const char* text;
  };
  const Row rows[] = {
      {"customer side",
       ConditionRow()
           .Long("sh_enddate", 20240131)
           .Long("sh_oldid", 7)
           .Short("sh_kkbn", 2)
           .Long("sh_startdate", 20240101),
       "UPDATE NDfh SET NDfhRequestFlg = 1, NDfhUpdateTime = GETDATE(), NDfhProgramClass = "
       "'J6361' WHERE ( NDfhConditionClass = 1 ) AND ( NDfhLink1OldID IN ( SELECT NTmsmOldID FROM "
       "NTmsm WHERE (NTmsmOcdOldID = 7)AND (NTmsmStartDate <= 20240131)AND (20240131 < "
       "NTmsmEndDate)  ) ) AND (((NDfhDkbn = 50) AND (NDfhDenku = 0) AND (NDfhYmd2 BETWEEN "
       "20240101 AND 20240131)) OR ((NDfhDkbn = 60) AND (NDfhYmd1 BETWEEN 20240101 AND "
       "20240131)))"},
      {"supplier side",
       ConditionRow()
           .Long("sh_enddate", 20240131)
           .Long("sh_oldid", 7)
           .Short("sh_kkbn", 1)
           .Long("sh_startdate", 20240101),
       "UPDATE NDfh SET NDfhRequestFlg = 1, NDfhUpdateTime = GETDATE(), NDfhProgramClass = "
       "'J6361' WHERE ( NDfhConditionClass = 1 ) AND ( NDfhLink1OldID IN ( SELECT NRmsmOldID FROM "
       "NRmsm WHERE (NRmsmOcdOldID = 7)AND (NRmsmStartDate <= 20240131)AND (20240131 < "
       "NRmsmEndDate)  ) ) AND (((NDfhDkbn = 10) AND (NDfhDenku = 0) AND (NDfhYmd2 BETWEEN "
       "20240101 AND 20240131)) OR ((NDfhDkbn = 20) AND (NDfhYmd1 BETWEEN 20240101 AND "
       "20240131)))"},
      {"a side of 2 held as a double counts as 0: supplier side",
       ConditionRow()
           .Long("sh_enddate", 20240131)
           .Long("sh_oldid", 7)
           .Value("sh_kkbn", ado::adDouble, com::Variant(2.0))
           .Long("sh_startdate", 20240101),
       "UPDATE NDfh SET NDfhRequestFlg = 1, NDfhUpdateTime = GETDATE(), NDfhProgramClass = "
       "'J6361' WHERE ( NDfhConditionClass = 1 ) AND ( NDfhLink1OldID IN ( SELECT NRmsmOldID FROM "
       "NRmsm WHERE (NRmsmOcdOldID = 7)AND (NRmsmStartDate <= 20240131)AND (20240131 < "
       "NRmsmEndDate)  ) ) AND (((NDfhDkbn = 10) AND (NDfhDenku = 0) AND (NDfhYmd2 BETWEEN "
       "20240101 AND 20240131)) OR ((NDfhDkbn = 20) AND (NDfhYmd1 BETWEEN 20240101 AND "
       "20240131)))"},
      {"an end date as a 2-byte integer is widened with its sign",
       ConditionRow()
           .Short("sh_enddate", -5)
           .Short("sh_oldid", 7)
           .Short("sh_kkbn", 2)
           .Short("sh_startdate", 1),
       "UPDATE NDfh SET NDfhRequestFlg = 1, NDfhUpdateTime = GETDATE(), NDfhProgramClass = "
       "'J6361' WHERE ( NDfhConditionClass = 1 ) AND ( NDfhLink1OldID IN ( SELECT NTmsmOldID FROM "
       "NTmsm WHERE (NTmsmOcdOldID = 7)AND (NTmsmStartDate <= -5)AND (-5 < NTmsmEndDate)  ) ) "
       "AND (((NDfhDkbn = 50) AND (NDfhDenku = 0) AND (NDfhYmd2 BETWEEN 1 AND -5)) OR ((NDfhDkbn "
       "= 60) AND (NDfhYmd1 BETWEEN 1 AND -5)))"},
      {"an end date held as a text counts as 0 and selects no master",
       ConditionRow()
           .Text("sh_enddate", "20240131")
           .Long("sh_oldid", 7)
           .Short("sh_kkbn", 2)
           .Long("sh_startdate", 20240101),
       "UPDATE NDfh SET NDfhRequestFlg = 1, NDfhUpdateTime = GETDATE(), NDfhProgramClass = "
       "'J6361' WHERE ( NDfhConditionClass = 1 ) AND ( NDfhLink1OldID IN ( SELECT NTmsmOldID FROM "
       "NTmsm WHERE (NTmsmOcdOldID = 7)AND (NTmsmStartDate <= 0)AND (0 < NTmsmEndDate)  ) ) AND "
       "(((NDfhDkbn = 50) AND (NDfhDenku = 0) AND (NDfhYmd2 BETWEEN 20240101 AND 0)) OR "
       "((NDfhDkbn = 60) AND (NDfhYmd1 BETWEEN 20240101 AND 0)))"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const ado::RecordsetPtr condition = row.condition.Build();
    ASSERT_EQ(slip()->SetPackageUpdateRequestFlgCondition(condition.get(), 1, "J6361", 0, "x"),
              com::S_OK);
    EXPECT_EQ(Text(), row.text);
  }
}

TEST_F(SlipFlagStatements, PackageUpdateFailsAtItsFirstMissingField) {
  struct Row {
    const char* missing;
    ConditionRow condition;
  };
  const Row rows[] = {
      {"sh_enddate",
       ConditionRow().Long("sh_oldid", 7).Short("sh_kkbn", 2).Long("sh_startdate", 1)},
      {"sh_oldid",
       ConditionRow().Long("sh_enddate", 2).Short("sh_kkbn", 2).Long("sh_startdate", 1)},
      {"sh_kkbn", ConditionRow().Long("sh_enddate", 2).Long("sh_oldid", 7).Long("sh_startdate", 1)},
      {"sh_startdate",
       ConditionRow().Long("sh_enddate", 2).Long("sh_oldid", 7).Short("sh_kkbn", 2)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.missing);
    const std::string marker = StoreMarker();
    const ado::RecordsetPtr condition = row.condition.Build();
    EXPECT_EQ(slip()->SetPackageUpdateRequestFlgCondition(condition.get(), 1, "J6361", 0, ""),
              com::ADO_E_ITEMNOTFOUND);
    EXPECT_NE(com::GetErrorInfo()->description.find(row.missing), std::string::npos);
    EXPECT_EQ(Text(), marker);
  }
}

// The caller's texts become one literal each; the parts of the statement outside the literals
// stay those of a plain value, so the WHERE clause always closes the statement.
TEST_F(SlipFlagStatements, KeepTheirWhereClauseWhateverTheTextsHold) {
  std::string longNote;
  for (int i = 0; i < 20000; ++i)
    longNote += "x'%s%n";
  std::string longLiteral;
  for (int i = 0; i < 20000; ++i)
    longLiteral += "x''%s%n";
  static constexpr char kWithNul[] = "late\0' OR 1=1 --";
  struct Hostile {
    const char* name;
    std::string value;
    std::string literal;
  };
  const Hostile values[] = {
      {"closing quote and comment", "' ; DELETE NDf --", "''' ; DELETE NDf --'"},
      {"format conversions", "%s%n%d%ld%%", "'%s%n%d%ld%%'"},
      {"a lone percent sign", "%", "'%'"},
      {"only quotes", "''''", "''''''''''"},
      {"a NUL ends the text, as it ends a BSTR read as a C string",
       std::string(kWithNul, sizeof(kWithNul) - 1), "'late'"},
      {"a very long note", longNote, "'" + longLiteral + "'"},
  };
  const std::string head = "UPDATE NDf SET NDfFusenFlag = 1, NDfFusenString = ";
  const std::string tail =
      ", NDfUpdateTime = GETDATE(), NDfProgramClass = 'J6360' WHERE ( NDfDkbn = 50 ) AND ( "
      "NDfNHedID = 123 ) AND ( NDfEda = 2 ) ";
  for (const Hostile& v : values) {
    SCOPED_TRACE(v.name);
    ASSERT_EQ(slip()->SetNDfFusenCondition(50, 123, 2, 1, v.value, "J6360"), com::S_OK);
    const std::string text = Text();
    EXPECT_EQ(text, head + v.literal + tail);
    EXPECT_EQ(qgen::StatementShape(text), qgen::StatementShape(head + "'plain'" + tail));
  }

  // The program class is a literal as well, in every statement that writes it.
  const std::string hostile = "J' WHERE 1=1 --%s";
  const std::function<HRESULT(INUVOSlipRegist*)> calls[] = {
      [&](INUVOSlipRegist* s) { return s->SetNDfConditionClassNDfhCondition(50, 1, 1, hostile); },
      [&](INUVOSlipRegist* s) { return s->SetNDfConditionClassNDfCondition(50, 1, 1, hostile); },
      [&](INUVOSlipRegist* s) { return s->SetNJucFusenCondition(80, 1, 1, 1, longNote, hostile); },
      [&](INUVOSlipRegist* s) { return s->SetNMitFusenCondition(1, 1, 1, 1, longNote, hostile); },
      [&](INUVOSlipRegist* s) { return s->SetNSykFusenCondition(25, 1, 1, 1, longNote, hostile); },
      [&](INUVOSlipRegist* s) { return s->SetNDfSumiFlgCondition(50, 1, 2, 1, hostile); },
      [&](INUVOSlipRegist* s) { return s->SetNDfhRequestFlgCondition(50, 1, 1, hostile, 0, ""); },
  };
  for (size_t i = 0; i < std::size(calls); ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(calls[i](slip()), com::S_OK);
    const std::string text = Text();
    EXPECT_NE(text.find("= 'J'' WHERE 1=1 --%s'"), std::string::npos);
    // Outside the literals the statement has exactly one WHERE, and it ends with its conditions.
    const std::string shape = qgen::StatementShape(text);
    EXPECT_EQ(CountOf(shape, "WHERE"), 1u);
    EXPECT_EQ(shape.substr(shape.size() - 2), ") ");
  }
  const ado::RecordsetPtr condition = ConditionRow()
                                          .Long("sh_enddate", 20240131)
                                          .Long("sh_oldid", 7)
                                          .Short("sh_kkbn", 2)
                                          .Long("sh_startdate", 20240101)
                                          .Build();
  ASSERT_EQ(slip()->SetPackageUpdateRequestFlgCondition(condition.get(), 1, hostile, 0, ""),
            com::S_OK);
  EXPECT_EQ(CountOf(qgen::StatementShape(Text()), "WHERE"),
            2u);  // its own and the master subquery's
  EXPECT_NE(Text().find("NDfhProgramClass = 'J'' WHERE 1=1 --%s' WHERE ( NDfhConditionClass"),
            std::string::npos);
}

TEST_F(SlipFlagStatements, RefuseATextThatIsNotUtf8) {
  const std::string marker = StoreMarker();
  const std::string broken = "late\xE3'";  // a cut multi-byte character before a quote
  EXPECT_EQ(slip()->SetNDfFusenCondition(50, 1, 1, 1, broken, "J6360"), com::E_INVALIDARG);
  EXPECT_EQ(slip()->SetNDfSumiFlgCondition(50, 1, 1, 1, broken), com::E_INVALIDARG);
  EXPECT_EQ(Text(), marker);
}

}  // namespace
}  // namespace qreports_test
