// What a clerk is shown for a failure: a database's refusal without the statement it refused, in
// either form the database layer words it; any other text as it is.
#include <gtest/gtest.h>

#include <string>

#include "client/slipkit/ScreenBoxes.h"
#include "platform/com/HResult.h"

namespace {

TEST(ClerkFailureText, ARefusedStatementIsLeftOutOfTheText) {
  const struct {
    const char* text;
    const char* shown;
  } cases[] = {
      {"UNIQUE constraint failed: NJuch.NJuchID (INSERT INTO \"NJuch\" (\"NJuchID\") VALUES (?1))",
       "UNIQUE constraint failed: NJuch.NJuchID"},
      {"UPDATE \"NJuch\" SET \"NJuchTekmei\" = ?1 WHERE \"NJuchID\" = ?2: database disk image is "
       "malformed",
       "database disk image is malformed"},
      {"伝票の状態が最新ではないので修正できません。",
       "伝票の状態が最新ではないので修正できません。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(slipkit::ClerkFailureText(com::ComError(com::E_FAIL, c.text)), c.shown);
  }
  // A statement with no word of the database's: the system's text of the code.
  EXPECT_EQ(slipkit::ClerkFailureText(com::ComError(com::E_FAIL, "(DELETE FROM \"NJuch\")")),
            com::ComError::DescribeHResult(com::E_FAIL));
}

}  // namespace
