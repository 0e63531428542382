// The parser check itself: it accepts statements of the forms the query classes write and rejects
// each kind of hole the grid looks for, so that a check gone blind fails here and not silently.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/querygen/reports/ShapeGrid/ShapeJudge.h"
#include "tests/querygen/reports/ShapeGrid/TextShape.h"

namespace qgen_grid {
namespace {

struct Case {
  const char* text;
  bool statement;
};

TEST(ShapeJudge, AcceptsStatementsAndRejectsEveryHole) {
  const Case cases[] = {
      {"SELECT TOP 10 HEAD.NDfhID AS Key1ID FROM NDfh HEAD WHERE ( HEAD.NDfhDkbn = 50 ) ", true},
      {"( SELECT a FROM t ) UNION ALL ( SELECT a FROM u ) ORDER BY a ", true},
      {"SELECT a FROM ( SELECT TOP 100 PERCENT a FROM t ORDER BY a ) X ORDER BY a OPTION (FAST "
       "100)",
       true},
      {"UPDATE NDfh SET NDfhRequestFlg = 1 WHERE ( NDfhID = 5 ) AND ( NDfhPg = 'O''B' ) ", true},
      {"DELETE NZan WHERE ( NZanDkbn = 2 ) ", true},
      {"SELECT GETDATE(), COUNT(*), RIGHT(c,1) FROM t WHERE a = 1 AND RIGHT(b,1) = '1'", true},
      {"", false},
      {"FROM t WHERE ( a = 1 ) ", false},
      {"INNER JOIN Soshiki S ON ( S.a = 1 ) WHERE ( b = 2 ) ", false},
      {"SELECT a,  AS Key2ID FROM t ", false},
      {"SELECT . AS Key1ID FROM t ", false},
      {"SELECT MST. AS Key1ID FROM t ", false},
      {"SELECT a FROM t WHERE AND ( b = 1 ) ", false},
      {"SELECT a FROM t WHERE ( b = 1 ) AND ( OR ( c = 2 ) ) ", false},
      {"SELECT a FROM t WHERE ( b = 1 ) AND ( ) ", false},
      {"SELECT a FROM t WHERE b IN ( ) ", false},
      {"SELECT a FROM t INNER JOIN ( ) MASTER ON ( MASTER.x = a ) ", false},
      {"SELECT CASE WHEN  THEN 1 ELSE 0 END FROM t ", false},
      {"SELECT SUM( CASE WHEN ( ( k = 1 ) AND  ) THEN 1 ELSE 0 END ) FROM t ", false},
      {"SELECT TOP -1 a FROM t ", false},
      {"SELECT a FROM t ORDER BY MasterOcdCode, ", false},
      {"SELECT FROM LEFT OUTER JOIN t ON ( a = b ) ", false},
      {"SELECT a FROM t WHERE ( b = 1 ", false},
  };
  std::vector<GridText> texts;
  for (const Case& c : cases)
    texts.push_back({"case", "", c.text});
  const std::map<size_t, std::string> rejected = JudgeShapes(texts);
  for (size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE(cases[i].text);
    EXPECT_EQ(rejected.count(i) == 0, cases[i].statement)
        << (rejected.count(i) ? rejected.at(i) : std::string("accepted"));
  }
}

TEST(TextShape, KeepsTheFormAndDropsValuesAndRepeatedPlainConditions) {
  EXPECT_EQ(TextShape("SELECT a FROM t WHERE ( t.b = 20240331 ) AND ( t.c = 'x''y' ) "),
            TextShape("SELECT a FROM t WHERE ( t.b = -1 )"));
  EXPECT_EQ(TextShape("WHERE x IN ( 1, 2, 3 )"), TextShape("WHERE x IN ( 7 )"));
  EXPECT_NE(TextShape("SELECT a FROM t WHERE ( . = 1 )"),
            TextShape("SELECT a FROM t WHERE ( b = 1 )"));
  EXPECT_NE(TextShape("SELECT Key1ID FROM t"), TextShape("SELECT Key2ID FROM t"));
  EXPECT_NE(TextShape("SELECT TOP -1 a FROM t"), TextShape("SELECT TOP 1 a FROM t"));
  EXPECT_EQ(ReasonShape("key kind 99 has no column in sh_hani1from_type"),
            "key kind 9 has no column in sh_hani1from_type");
}

}  // namespace
}  // namespace qgen_grid
