// Ranges whose bounds come from two condition fields: equal texts stay two bounds.
#include "querygen/builder/FieldRange.h"

#include <gtest/gtest.h>

#include <string>

#include "querygen/builder/QCraftman.h"
#include "querygen/builder/SlipQCraftman.h"

namespace {

struct RangeRow {
  const char* name;
  std::string column;
  std::string from;
  std::string to;
  std::string expected;
};

TEST(FieldTextRange, KeepsEqualBoundsAsABetween) {
  const RangeRow rows[] = {
      {"both open", "C.Code", "", "", ""},
      {"blank bounds are open", "C.Code", " \t", "\x01", ""},
      {"empty column", "", "A", "B", ""},
      {"lower only", "C.Code", "A", "", "( C.Code >= 'A' ) "},
      {"upper only", "C.Code", "", "B", "( C.Code <= 'B' ) "},
      {"both", "C.Code", "A", "B", "( C.Code BETWEEN 'A' AND 'B' ) "},
      {"equal texts", "C.Code", "A", "A", "( C.Code BETWEEN 'A' AND 'A' ) "},
      {"trimmed and quoted", "C.Code", " O'Neil ", "P", "( C.Code BETWEEN 'O''Neil' AND 'P' ) "},
  };
  for (const RangeRow& row : rows) {
    SCOPED_TRACE(row.name);
    std::string from = row.from, to = row.to;
    EXPECT_EQ(qgen::MakeFieldTextRange(row.column, from, to), row.expected);
    // The builder's own range differs only for equal texts.
    std::string from2 = row.from, to2 = row.to;
    const std::string builder = qgen::CQCraftman::MakeTextRange(row.column, from2, to2);
    if (row.from != row.to) {
      EXPECT_EQ(builder, row.expected);
    }
  }
}

TEST(FieldProjectGroupCondition, WrapsTheFieldRangeInTheGroupSubselect) {
  const std::string head =
      "( DITL.NSykdPj2ID IN ( SELECT PjID FROM Pj INNER JOIN PjGroupEntry ON (PjGroupEntryPjID = "
      "PjID) INNER JOIN PjGroup ON (PjGroupID = PjGroupEntryPjGroupID) WHERE (PjPjClassCode = "
      "'200') AND (PjGroupEntryPjClassCode = '200') AND (PjGroupPjClassCode = '200') AND ";
  const RangeRow rows[] = {
      {"equal texts", "DITL.NSykdPj2ID", "G1", "G1",
       head + "( PjGroupCode BETWEEN 'G1' AND 'G1' )   ) ) "},
      {"lower only", "DITL.NSykdPj2ID", "G1", "", head + "( PjGroupCode >= 'G1' )   ) ) "},
      {"both open", "DITL.NSykdPj2ID", "", "", ""},
      {"empty column", "", "G1", "G2", ""},
  };
  for (const RangeRow& row : rows) {
    SCOPED_TRACE(row.name);
    std::string from = row.from, to = row.to;
    EXPECT_EQ(qgen::MakeFieldProjectGroupCondition(row.column, "200", from, to), row.expected);
  }
  // Apart from equal texts it is the builder's own project group condition.
  std::string from = "G1", to = "G2", from2 = "G1", to2 = "G2";
  EXPECT_EQ(qgen::MakeFieldProjectGroupCondition("DITL.NSykdPj2ID", "200", from, to),
            qgen::CSlipQCraftman::MakeProjectGroupCondition("DITL.NSykdPj2ID", "200", from2, to2));
}

}  // namespace
