/*
 * Pins how the base query builder grows a statement and what state it keeps between calls.
 * Conditions arrive with a connector kind, and a WHERE flag shared by successive calls decides
 * whether kinds 5 and 6 open the clause or continue it. Init resets the text and the flags but
 * leaves the reference date, which is held either as a number or as a column expression. The
 * static text, index and blank helpers are tested without a builder.
 */
#include "querygen/builder/QCraftman.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/com/HResult.h"

namespace {

using qgen::CQCraftman;

TEST(QCraftmanConnector, FollowsTheWhereFlag) {
  struct Row {
    const char* name;
    std::vector<int32_t> kinds;
    std::vector<std::string> texts;
    int32_t whereAfter;
  };
  // Kinds 5 and 6 raise the flag with their first WHERE and give AND or OR from then on; kind 3
  // gives WHERE without raising it. So 3 followed by 5 yields two WHEREs, and the final 1 comes
  // from the 5.
  const Row rows[] = {
      {"kind 5 writes WHERE then AND", {5, 5}, {"WHERE ", "AND "}, 1},
      {"kind 6 writes WHERE then OR", {6, 6}, {"WHERE ", "OR "}, 1},
      {"kind 3 leaves the flag, so kind 5 writes a second WHERE", {3, 5}, {"WHERE ", "WHERE "}, 1},
      {"fixed kinds", {1, 2, 4}, {"AND ", "OR ", "ON "}, 0},
      {"unknown kinds give nothing", {0, 7, -1}, {"", "", ""}, 0},
      {"kind 5 after 6 continues with AND", {6, 5}, {"WHERE ", "AND "}, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CQCraftman q;
    for (size_t i = 0; i < row.kinds.size(); ++i) {
      EXPECT_EQ(q.MakeConnector(row.kinds[i]), row.texts[i]);
    }
    EXPECT_EQ(q.GetWhereFlag(), row.whereAfter);
    // MakeConnector only returns the connector and may raise the flag; it appends nothing to the
    // statement.
    EXPECT_EQ(q.GetText(), "");
  }
}

TEST(QCraftmanCondition, AddConditionWritesConnectorOnlyForNonEmptyCondition) {
  CQCraftman q;
  q.AddCondition(3, "( NMON_BASE.NMonKkbn = 2 ) ");
  // Kind 3 left the flag at 0, so the next condition asks for AND through kind 1; kind 5 would
  // write a second WHERE.
  q.AddCondition(1, "( NMON_BASE.NMonDkbn = 5 ) ");
  EXPECT_EQ(q.GetText(), "WHERE ( NMON_BASE.NMonKkbn = 2 ) AND ( NMON_BASE.NMonDkbn = 5 ) ");
  EXPECT_EQ(q.GetWhereFlag(), 0);

  CQCraftman e;
  // An empty condition must not use up the WHERE: the flag stays 0, so the next real condition
  // still opens the clause.
  e.AddCondition(5, "");
  EXPECT_EQ(e.GetText(), "");
  EXPECT_EQ(e.GetWhereFlag(), 0);
  e.AddCondition(5, "( A = 1 ) ");
  EXPECT_EQ(e.GetText(), "WHERE ( A = 1 ) ");

  CQCraftman n;
  // An unknown kind drops only the connector; the condition itself is still written.
  n.AddCondition(9, "( A = 1 ) ");
  EXPECT_EQ(n.GetText(), "( A = 1 ) ");
}

TEST(QCraftmanCondition, AppendConditionStartsWithWhere) {
  CQCraftman q;
  // The first argument is not a connector kind: once WHERE is written, 0 continues with OR and 1
  // with AND. The empty condition is skipped and leaves the WHERE to the next one.
  q.AppendCondition(0, "");
  q.AppendCondition(0, "( A = 1 ) ");
  q.AppendCondition(0, "( B = 2 ) ");
  q.AppendCondition(1, "( C = 3 ) ");
  EXPECT_EQ(q.GetText(), "WHERE ( A = 1 ) OR ( B = 2 ) AND ( C = 3 ) ");
  EXPECT_EQ(q.GetWhereFlag(), 1);
}

TEST(QCraftmanState, InitKeepsTheReferenceDate) {
  CQCraftman q;
  EXPECT_EQ(q.SetStdDate(20240401), 0);
  q.SetCustomerSide(1);
  q.SetOcdSide(1);
  q.AddCondition(5, "( A = 1 ) ");
  q.Init();
  EXPECT_EQ(q.GetText(), "");
  EXPECT_EQ(q.IsCustomerSide(), 0);
  EXPECT_EQ(q.IsOcdSide(), 0);
  EXPECT_EQ(q.GetStdDate(), 20240401);
  // WHERE appearing again shows that Init also cleared the flag raised by the earlier condition.
  q.AddCondition(5, "( B = 2 ) ");
  EXPECT_EQ(q.GetText(), "WHERE ( B = 2 ) ");
}

TEST(QCraftmanState, ReferenceDateAndItsText) {
  CQCraftman q;
  EXPECT_EQ(q.GetStdDateText(), "");
  EXPECT_EQ(q.SetStdDate(20240401), 0);
  EXPECT_EQ(q.GetStdDateText(), "20240401");
  EXPECT_EQ(q.SetStdDate(-5), 20240401);
  EXPECT_EQ(q.GetStdDateText(), "-5");
  // A column expression displaces the number, so GetStdDate falls back to 0 while the text form
  // gives the expression.
  q.SetStdDateColumn("HEAD.NDfhYmd1");
  EXPECT_EQ(q.GetStdDate(), 0);
  EXPECT_EQ(q.GetStdDateText(), "HEAD.NDfhYmd1");
  // A column expression is never cut, however long.
  const std::string longExpression(300, 'X');
  q.SetStdDateColumn(longExpression);
  EXPECT_EQ(q.GetStdDateText(), longExpression);
}

TEST(QCraftmanState, SideFlagsReturnThePreviousValue) {
  CQCraftman q;
  EXPECT_EQ(q.SetCustomerSide(1), 0);
  EXPECT_EQ(q.SetCustomerSide(0), 1);
  EXPECT_EQ(q.SetOcdSide(1), 0);
  EXPECT_EQ(q.IsOcdSide(), 1);
}

TEST(QCraftmanText, JoinQualifyAndFormat) {
  // An empty alias still leaves the dot in place, so callers have to pass an alias to get a usable
  // column name.
  EXPECT_EQ(CQCraftman::QualifyColumn("", "NDfhYmd1"), ".NDfhYmd1");
  EXPECT_EQ(CQCraftman::QualifyColumn("HEAD", "NDfhYmd1"), "HEAD.NDfhYmd1");
  // Empty parts are left out together with their AND. The blank before AND is the trailing one
  // that each condition brings along.
  EXPECT_EQ(CQCraftman::JoinConditions("( A = 1 ) ", "", "( B = 2 ) "), "( A = 1 ) AND ( B = 2 ) ");
  EXPECT_EQ(CQCraftman::JoinConditions(""), "");
  EXPECT_EQ(CQCraftman::JoinConditions("", "( B = 2 ) "), "( B = 2 ) ");
  EXPECT_EQ(CQCraftman::Format("%s=%d;%ld%%", "a", -7, 2147483647), "a=-7;2147483647%");
  // A formatted text longer than any fixed buffer comes out whole.
  const std::string big(20000, 'y');
  EXPECT_EQ(CQCraftman::Format("[%s]", big).size(), big.size() + 2);
}

TEST(QCraftmanText, AddConditionFormat) {
  CQCraftman q;
  q.AddConditionFormat(5, "( %s = %d ) ", "HEAD.NDfhDkbn", 50);
  q.AddConditionFormat(0, "%s.NDfhDenku NOT IN(5, 6) ", "HEAD");
  EXPECT_EQ(q.GetText(), "WHERE ( HEAD.NDfhDkbn = 50 ) HEAD.NDfhDenku NOT IN(5, 6) ");
}

TEST(QCraftmanText, AddUniqueIndexRecordsEachIndexOnce) {
  // -1 marks a free slot. A new value takes the first free one and its position is returned; -1
  // comes back both for a value already listed and for a list without room, so the result alone
  // does not tell these apart.
  std::array<int16_t, 3> list{3, -1, -1};
  EXPECT_EQ(CQCraftman::AddUniqueIndex(list, 3), -1);
  EXPECT_EQ(CQCraftman::AddUniqueIndex(list, 7), 1);
  EXPECT_EQ(list, (std::array<int16_t, 3>{3, 7, -1}));
  EXPECT_EQ(CQCraftman::AddUniqueIndex(list, 8), 2);
  EXPECT_EQ(CQCraftman::AddUniqueIndex(list, 9), -1);  // full
  EXPECT_EQ(CQCraftman::AddUniqueIndex(std::span<int16_t>(), 1), -1);
}

TEST(QCraftmanBlank, BlankTestsNormaliseInPlace) {
  EXPECT_EQ(CQCraftman::IsBlankText(nullptr), 1);
  EXPECT_EQ(CQCraftman::NormalizeText("", 8192), "");

  std::string padded = "  A  ";
  EXPECT_EQ(CQCraftman::IsBlankText(&padded), 0);
  EXPECT_EQ(padded, "A");
  // The three bytes are the UTF-8 form of the ideographic space, which is trimmed like an ordinary
  // blank.
  std::string blanks = " \xE3\x80\x80 ";
  EXPECT_EQ(CQCraftman::IsBlankText(&blanks), 1);
  EXPECT_EQ(blanks, "");

  // The second bound is looked at only when the first is blank.
  std::string from = " X ", to = "  ";
  EXPECT_EQ(CQCraftman::AreBothBlank(&from, &to), 0);
  EXPECT_EQ(to, "  ");
  // With the first bound blank the second is trimmed as well; only then can a caller count on a
  // normalised second bound.
  std::string from2 = " ", to2 = " ";
  EXPECT_EQ(CQCraftman::AreBothBlank(&from2, &to2), 1);
  EXPECT_EQ(to2, "");
  std::string from3 = " ", to3 = " Y";
  EXPECT_EQ(CQCraftman::AreBothBlank(&from3, &to3), 0);
  EXPECT_EQ(to3, "Y");
}

}  // namespace
