#include <gtest/gtest.h>

#include <string>

#include "platform/com/HResult.h"
#include "querygen/builder/StatementScan.h"

namespace {

// A derived table goes into the one slot outside the literals; every other "%" and the literals
// stay as they are.
TEST(FillStatementSlot, PutsTheNestedStatementIntoTheOneSlot) {
  EXPECT_EQ(qgen::FillStatementSlot("SELECT ISNULL(X, '%s') FROM %s T WHERE a LIKE '5%' ",
                                    "( SELECT 'it''s' AS X ) "),
            "SELECT ISNULL(X, '%s') FROM ( SELECT 'it''s' AS X )  T WHERE a LIKE '5%' ");
}

TEST(FillStatementSlot, RefusesWhatWouldNotBeOneStatement) {
  struct Row {
    const char* name;
    const char* statement;
    const char* nested;
  };
  const Row rows[] = {
      {"no slot", "SELECT 1 ", "( SELECT 2 ) "},
      {"two slots", "SELECT %s, %s ", "( SELECT 2 ) "},
      {"the template ends inside a literal", "SELECT %s WHERE a = 'x ", "( SELECT 2 ) "},
      {"the nested text leaves a literal open", "SELECT * FROM %s T ", "( SELECT 'x ) "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    try {
      qgen::FillStatementSlot(row.statement, row.nested);
      ADD_FAILURE() << "accepted";
    } catch (const com::ComError& e) {
      EXPECT_EQ(e.hr(), com::E_INVALIDARG);
    }
  }
}

}  // namespace
