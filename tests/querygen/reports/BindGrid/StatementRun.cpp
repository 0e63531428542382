#include "tests/querygen/reports/BindGrid/StatementRun.h"

#include <array>
#include <string_view>

#include "platform/database/DatabaseError.h"
#include "platform/database/Session.h"
#include "platform/database/Transaction.h"

namespace qgen_grid {
namespace {

// How SQLite and PostgreSQL word a name they cannot bind.
constexpr std::array<std::string_view, 10> kNameMessages = {
    "no such column",                           // SQLite
    "no such table",                            // SQLite
    "ambiguous column name",                    // SQLite
    "does not match any column in the result",  // SQLite: an ORDER BY term of a UNION
    "does not exist",                           // PostgreSQL: column or relation
    "missing FROM-clause entry",                // PostgreSQL: an alias not joined
    "invalid reference to FROM-clause entry",   // PostgreSQL: an alias joined later
    "is ambiguous",                             // PostgreSQL: a column of two sources
    "must appear in the GROUP BY clause",       // PostgreSQL: neither grouped nor summed
    "specified more than once",                 // PostgreSQL: two sources of one name
};

bool NamesAName(std::string_view message) {
  for (std::string_view m : kNameMessages) {
    if (message.find(m) != std::string_view::npos)
      return !(m == "does not exist" && (message.find("function") != std::string_view::npos ||
                                         message.find("operator") != std::string_view::npos ||
                                         message.find("type") != std::string_view::npos));
  }
  return false;
}

}  // namespace

StatementOutcome RunRolledBack(database::Session& session, const std::string& sql) {
  database::Transaction transaction(session, database::TransactionMode::Write);
  int64_t rows = 0;
  try {
    database::Statement statement = session.Prepare(sql);
    while (statement.Step())
      ++rows;
  } catch (const database::DatabaseError& e) {
    const std::string message = e.detail().empty() ? e.what() : e.detail();
    transaction.Rollback();
    return {NamesAName(message) ? StatementOutcome::kUnbound : StatementOutcome::kRefused, message};
  }
  transaction.Rollback();
  return {.rows = rows};
}

}  // namespace qgen_grid
