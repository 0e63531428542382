/*
 * Checks the scanning that tells quoted SQL literals from the text around them. FillTableSlots
 * relies on it to put table names only into slots outside literals, HasKeyword to find whole
 * words, and StatementShape to mask values. AddConditionFormat with a list of names gives the same
 * slot filling through the builder, so values that look like slots survive there too.
 */
#include "querygen/builder/StatementScan.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/com/HResult.h"
#include "querygen/builder/QCraftman.h"

namespace {

TEST(FillTableSlots, FillsOnlyTheSlotsOutsideLiterals) {
  EXPECT_EQ(qgen::FillTableSlots("SELECT * FROM %s HEAD INNER JOIN %s DITL ", {"NDfh", "NDf"}),
            "SELECT * FROM NDfh HEAD INNER JOIN NDf DITL ");
  // A "%s", "%d", "%n" or "%%" inside a value stays as the value wrote it; a lone "%" outside
  // a literal stays too.
  EXPECT_EQ(
      qgen::FillTableSlots("SELECT 5 % 2 FROM %s H WHERE ( H.A = '%s%d%n%%''%s' ) ", {"NDfh"}),
      "SELECT 5 % 2 FROM NDfh H WHERE ( H.A = '%s%d%n%%''%s' ) ");
  EXPECT_EQ(qgen::FillTableSlots("no slots", {}), "no slots");
}

TEST(FillTableSlots, RefusesTemplatesThatDoNotMatchTheNames) {
  struct Row {
    const char* name;
    const char* statement;
    std::initializer_list<std::string_view> tables;
  };
  // Names and slots must match in number, counting only slots outside literals, and a name that is
  // empty or holds a quote or a blank is refused. An open literal is refused even though its one
  // slot has a name.
  const Row rows[] = {
      {"too few names", "FROM %s H INNER JOIN %s D ", {"NDfh"}},
      {"too many names", "FROM %s H ", {"NDfh", "NDf"}},
      {"slot only inside a literal", "WHERE A = '%s' ", {"NDfh"}},
      {"unterminated literal", "FROM %s H WHERE A = 'x ", {"NDfh"}},
      {"name with a quote", "FROM %s H ", {"NDfh'--"}},
      {"name with a blank", "FROM %s H ", {"NDfh H; DROP"}},
      {"empty name", "FROM %s H ", {""}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    try {
      qgen::FillTableSlots(row.statement, row.tables);
      ADD_FAILURE() << "template accepted";
    } catch (const com::ComError& e) {
      EXPECT_EQ(e.hr(), com::E_INVALIDARG);
    }
  }
}

TEST(FillTableSlots, AddConditionFormatWithATemplate) {
  qgen::CQCraftman q;
  // The braced list picks the overload that fills table slots. Kind 0 writes no connector, so the
  // two halves of the UNION simply follow each other.
  q.AddConditionFormat(0, "SELECT * FROM %s HEADH WHERE HEADH.U = 'a%sb' ", {"NDfh"});
  q.AddConditionFormat(0, "UNION SELECT * FROM %s HEADH WHERE HEADH.U = 'a%sb' ", {"OldNDfh"});
  EXPECT_EQ(q.GetText(),
            "SELECT * FROM NDfh HEADH WHERE HEADH.U = 'a%sb' UNION SELECT * FROM OldNDfh HEADH "
            "WHERE HEADH.U = 'a%sb' ");
}

TEST(StatementScan, KeywordsCountOnlyOutsideLiterals) {
  EXPECT_TRUE(qgen::HasKeyword("SELECT X FROM T WHERE A = 1 ", "WHERE"));
  EXPECT_TRUE(qgen::HasKeyword("a join b on ( x )", "ON"));
  EXPECT_FALSE(qgen::HasKeyword("SELECT 'WHERE' FROM T ", "WHERE"));
  // NTMSM_ON and ONLY contain the letters ON, but an underscore or letter next to them makes them
  // part of a longer word.
  EXPECT_FALSE(qgen::HasKeyword("SELECT NTMSM_ON FROM ONLY ", "ON"));
  // The doubled quote does not close the literal, so ON still lies inside it.
  EXPECT_FALSE(qgen::HasKeyword("SELECT 'it''s ON' FROM T ", "ON"));
}

TEST(StatementScan, ShapeMasksLiteralContents) {
  // Empty literals and those with a doubled quote shrink to the same masked form, so statements
  // that differ only in quoted values share one shape.
  EXPECT_EQ(qgen::StatementShape("A = 'O''Neil' AND B = '' AND C = 'x'"),
            "A = '?' AND B = '?' AND C = '?'");
  EXPECT_EQ(qgen::StatementShape("A = 1"), "A = 1");
  // An unclosed literal is masked to the end of the text, and no closing quote is added.
  EXPECT_EQ(qgen::StatementShape("A = 'open"), "A = '?");
}

}  // namespace
