#include "querygen/builder/FieldRange.h"

#include <gtest/gtest.h>

#include <string>

#include "querygen/builder/SlipQCraftman.h"

namespace {

// A range of two fields is written by how many bounds are given, never by their values.
TEST(FieldRange, TwoBoundsAlwaysGiveBetween) {
  struct Row {
    const char* from;
    const char* to;
    const char* column;
    std::string expected;
  };
  const Row rows[] = {
      {"A", "A", "T.Code", "( T.Code BETWEEN 'A' AND 'A' ) "},
      {" A ", "A", "T.Code", "( T.Code BETWEEN 'A' AND 'A' ) "},
      {"B", "A", "T.Code", "( T.Code BETWEEN 'B' AND 'A' ) "},
      {"A", "", "T.Code", "( T.Code >= 'A' ) "},
      {"", "O'K", "T.Code", "( T.Code <= 'O''K' ) "},
      {"  ", "\t", "T.Code", ""},
      {"A", "B", "", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.from) + "|" + row.to + "|" + row.column);
    std::string from = row.from;
    std::string to = row.to;
    EXPECT_EQ(qgen::MakeFieldTextRange(row.column, from, to), row.expected);
  }
}

TEST(FieldRange, ProjectGroupsShareTheSubSelect) {
  std::string from = "G1";
  std::string to = "G1";
  const std::string sub =
      "SELECT PjID FROM Pj INNER JOIN PjGroupEntry ON (PjGroupEntryPjID = PjID) INNER JOIN "
      "PjGroup ON (PjGroupID = PjGroupEntryPjGroupID) WHERE (PjPjClassCode = '200') AND "
      "(PjGroupEntryPjClassCode = '200') AND (PjGroupPjClassCode = '200') AND ";
  EXPECT_EQ(qgen::MakeFieldProjectGroupCondition("DITL.NDfPj2ID", "200", from, to),
            "( DITL.NDfPj2ID IN ( " + sub + "( PjGroupCode BETWEEN 'G1' AND 'G1' )   ) ) ");
  // The builder's own form keeps its equality for two equal bounds.
  EXPECT_EQ(qgen::CSlipQCraftman::MakeProjectGroupCondition("DITL.NDfPj2ID", "200", from, to),
            "( DITL.NDfPj2ID IN ( " + sub + "( PjGroupCode = 'G1' )   ) ) ");
  std::string blank;
  std::string alsoBlank = " ";
  EXPECT_EQ(qgen::MakeFieldProjectGroupCondition("DITL.NDfPj2ID", "200", blank, alsoBlank), "");
  EXPECT_EQ(qgen::CSlipQCraftman::WrapProjectGroupRange("DITL.NDfPj2ID", "200", ""), "");
}

}  // namespace
