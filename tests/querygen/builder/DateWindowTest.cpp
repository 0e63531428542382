#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/com/HResult.h"
#include "querygen/builder/NDfQCraftman.h"
#include "querygen/builder/NMitQCraftman.h"

namespace {

using qgen::CSlipQCraftman;

TEST(DateWindow, ExclusiveStartInclusiveEnd) {
  struct Row {
    const char* name;
    int32_t onHeader;
    int32_t from;
    int32_t to;
    std::string expected;
  };
  const Row rows[] = {
      {"from and to", 1, 20240331, 20240430,
       "AND ( 20240331 < HEAD.NDfhYmd1 AND HEAD.NDfhYmd1 <= 20240430 ) "},
      {"open start appends nothing", 1, 0, 20240430, ""},
      {"open end", 1, 20240331, 0, "AND ( HEAD.NDfhYmd1 > 20240331 ) "},
      {"one day", 1, 20240430, 20240430, "AND ( HEAD.NDfhYmd1 = 20240430 ) "},
      {"detail column", 0, 20240331, 20240430,
       "AND ( 20240331 < DITL.NDfhYmd1 AND DITL.NDfhYmd1 <= 20240430 ) "},
      {"reversed kept", 1, 20240430, 20240331,
       "AND ( 20240430 < HEAD.NDfhYmd1 AND HEAD.NDfhYmd1 <= 20240331 ) "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    qgen::CNDfQCraftman q;
    q.Append("SELECT * FROM NDfh HEAD WHERE ( HEAD.NDfhDkbn = 50 ) ");
    const std::string before = q.GetText();
    q.AddDateWindow(row.onHeader, "NDfhYmd1", row.from, row.to);
    EXPECT_EQ(q.GetText(), before + row.expected);
    EXPECT_EQ(q.GetWhereFlag(), 0);
  }
}

TEST(DateWindow, ContinuesTheOnClauseOfTheFromClause) {
  qgen::CNDfQCraftman q;
  q.AddSlipKind(50);
  q.BuildSelectFromTables("HEAD.* ", {1});
  q.AddDateWindow(1, "NDfhYmd1", 20240331, 20240430);
  EXPECT_EQ(q.GetText(),
            "SELECT HEAD.* FROM NDfh HEAD INNER JOIN NDf DITL ON  ( HEAD.NDfhID = DITL.NDfNHedID "
            ") AND ( DITL.NDfConditionClass = 1 ) AND ( HEAD.NDfhConditionClass = 1 ) AND ( "
            "DITL.NDfDkbn = 50 ) AND ( HEAD.NDfhDkbn = 50 ) AND ( 20240331 < HEAD.NDfhYmd1 AND "
            "HEAD.NDfhYmd1 <= 20240430 ) ");
  // The WHERE flag stays 0, so the first automatic connector still writes WHERE.
  q.AddCompare(5, 2, "DITL.NDfMkbn", 0);
  EXPECT_TRUE(q.GetText().ends_with("WHERE ( DITL.NDfMkbn = 0 ) "));
}

TEST(DateWindow, RefusesATextWithNoClauseToContinue) {
  // "AND" after a bare FROM (or on an empty text) would not be T-SQL.
  qgen::CNMitQCraftman head;
  head.BuildSelectHead("HEAD.NMithID");
  qgen::CNDfQCraftman empty;
  qgen::CNDfQCraftman quoted;
  quoted.Append("SELECT 'x WHERE y ON z' FROM NDfh HEAD ");  // keywords inside a literal count not
  for (CSlipQCraftman* q : std::vector<CSlipQCraftman*>{&head, &empty, &quoted}) {
    SCOPED_TRACE(q->GetText());
    const std::string before = q->GetText();
    try {
      q->AddDateWindow(1, "NMithYmd1", 20240331, 20240430);
      ADD_FAILURE() << "window accepted";
    } catch (const com::ComError& e) {
      EXPECT_EQ(e.hr(), com::E_UNEXPECTED);
    }
    EXPECT_EQ(q->GetText(), before);
    q->AddDateWindow(1, "NMithYmd1", 0, 20240430);  // an open window is still nothing at all
    EXPECT_EQ(q->GetText(), before);
  }
}

TEST(ProjectGroup, SubSelectOfTheGroupsInTheRange) {
  std::string from = "A", to = "B";
  EXPECT_EQ(CSlipQCraftman::MakeProjectGroupCondition("DITL.NDfPj1ID", "100", from, to),
            "( DITL.NDfPj1ID IN ( SELECT PjID FROM Pj INNER JOIN PjGroupEntry ON "
            "(PjGroupEntryPjID = PjID) INNER JOIN PjGroup ON (PjGroupID = PjGroupEntryPjGroupID) "
            "WHERE (PjPjClassCode = '100') AND (PjGroupEntryPjClassCode = '100') AND "
            "(PjGroupPjClassCode = '100') AND ( PjGroupCode BETWEEN 'A' AND 'B' )   ) ) ");
  struct Row {
    const char* name;
    const char* column;
    const char* from;
    const char* to;
    std::string range;  // "" for the empty text
  };
  const Row rows[] = {
      {"equal bounds", "C", "A", "A", "( PjGroupCode = 'A' ) "},
      {"from only", "C", "A", " ", "( PjGroupCode >= 'A' ) "},
      {"to only", "C", "", "Z", "( PjGroupCode <= 'Z' ) "},
      {"both blank", "C", " ", "", ""},
      {"empty column", "", "A", "B", ""},
      {"quote doubled", "C", "O'N", "O'N", "( PjGroupCode = 'O''N' ) "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::string f = row.from, t = row.to;
    const std::string text = CSlipQCraftman::MakeProjectGroupCondition(row.column, "200", f, t);
    if (row.range.empty()) {
      EXPECT_EQ(text, "");
    } else {
      EXPECT_EQ(text, std::string("( C IN ( SELECT PjID FROM Pj INNER JOIN PjGroupEntry ON "
                                  "(PjGroupEntryPjID = PjID) INNER JOIN PjGroup ON (PjGroupID = "
                                  "PjGroupEntryPjGroupID) WHERE (PjPjClassCode = '200') AND "
                                  "(PjGroupEntryPjClassCode = '200') AND (PjGroupPjClassCode = "
                                  "'200') AND ") +
                          row.range + "  ) ) ");
    }
  }
}

TEST(ProjectGroup, KindsAndClassCodes) {
  for (const int16_t k : {47, 48, 49})
    EXPECT_EQ(CSlipQCraftman::IsProjectGroupKind(k), 1);
  for (const int16_t k : {46, 50, 0, -1})
    EXPECT_EQ(CSlipQCraftman::IsProjectGroupKind(k), 0);
  EXPECT_EQ(CSlipQCraftman::GetProjectClassCode(44), "100");
  EXPECT_EQ(CSlipQCraftman::GetProjectClassCode(47), "100");
  EXPECT_EQ(CSlipQCraftman::GetProjectClassCode(45), "200");
  EXPECT_EQ(CSlipQCraftman::GetProjectClassCode(48), "200");
  EXPECT_EQ(CSlipQCraftman::GetProjectClassCode(46), "300");
  EXPECT_EQ(CSlipQCraftman::GetProjectClassCode(49), "300");
  EXPECT_EQ(CSlipQCraftman::GetProjectClassCode(43), "");
}

TEST(SlipKinds, EachKindOnceInOrderOfAdding) {
  qgen::CNDfQCraftman q;
  q.AddSlipKind(50);
  q.AddSlipKind(50);
  q.AddSlipKind(10);
  EXPECT_EQ(q.GetSlipKinds(), (std::vector<int16_t>{50, 10}));
}

TEST(SelectKind, MapsSelectionCodesToKeyKinds) {
  const std::pair<int32_t, int32_t> rows[] = {{0, 0},   {11, 11}, {12, 12}, {13, 11}, {14, 12},
                                              {15, 13}, {16, 14}, {17, 17}, {-1, -1}, {100, 100}};
  for (const auto& [code, kind] : rows) {
    SCOPED_TRACE(code);
    EXPECT_EQ(CSlipQCraftman::MapSelectKind(code), kind);
  }
}

}  // namespace
