// A finished statement as a derived table: the one slot of an outer statement takes the nested
// statement whole, values and all.
#include <gtest/gtest.h>

#include <string>

#include "platform/com/HResult.h"
#include "querygen/builder/StatementScan.h"

namespace {

TEST(FillStatementSlot, PutsTheNestedStatementInTheOneSlotOutsideLiterals) {
  // The nested text is copied as it is: its own "%s", "%d" and "%" stay, inside and outside its
  // literals, and the outer literal's "%s" is a value.
  EXPECT_EQ(qgen::FillStatementSlot("SELECT X FROM %s T WHERE ( T.A = '%s' ) ",
                                    "( SELECT 5 % 2 AS X, '%s%d' AS Y FROM %s H ) "),
            "SELECT X FROM ( SELECT 5 % 2 AS X, '%s%d' AS Y FROM %s H )  T WHERE ( T.A = '%s' ) ");
  EXPECT_EQ(qgen::FillStatementSlot("FROM %s T ", "( SELECT 'it''s' AS A ) "),
            "FROM ( SELECT 'it''s' AS A )  T ");
}

TEST(FillStatementSlot, RefusesAnythingButOneSlotAndAClosedNestedStatement) {
  struct Row {
    const char* name;
    const char* statement;
    const char* nested;
  };
  const Row rows[] = {
      {"no slot", "FROM T ", "( SELECT 1 ) "},
      {"two slots", "FROM %s T INNER JOIN %s U ", "( SELECT 1 ) "},
      {"slot only inside a literal", "WHERE A = '%s' ", "( SELECT 1 ) "},
      {"template ends inside a literal", "FROM %s T WHERE A = 'x ", "( SELECT 1 ) "},
      {"nested statement leaves a literal open", "FROM %s T WHERE A = 'x' ", "( SELECT 'a ) "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    try {
      qgen::FillStatementSlot(row.statement, row.nested);
      ADD_FAILURE() << "not refused";
    } catch (const com::ComError& e) {
      EXPECT_EQ(e.hr(), com::E_INVALIDARG);
    }
  }
}

}  // namespace
