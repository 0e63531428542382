// The statements an operation runs on SQLite, and the plans SQLite makes for them, so that a test
// can pin how a query finds its rows (a lookup by number through the number's index, never
// through an index that hands over every slip of a day). While a recorder lives, every SQLite
// connection this process opens is traced; the thread's database session is closed first, so
// that the operation's next statement opens a traced one.
#pragma once

#include <string>
#include <vector>

namespace database {
class Session;
}

namespace nuvo_test {

class QueryRecorder {
 public:
  QueryRecorder();
  ~QueryRecorder();
  QueryRecorder(const QueryRecorder&) = delete;
  QueryRecorder& operator=(const QueryRecorder&) = delete;

  // The texts (with their parameters, not their values) of the statements run on this thread
  // since the recorder was made or last cleared, in order.
  std::vector<std::string> Statements() const;
  void Clear();
};

// SQLite's plan for `sql` on `session` (EXPLAIN QUERY PLAN, the parameters unbound): one line a
// step, as "SEARCH NDfh USING INDEX NDfh_PartyNumber (NDfhDkbn=? AND NDfhDenno=?)".
std::string QueryPlan(database::Session& session, const std::string& sql);

// Of `statements`, the queries that look rows up by `column` (a term `"column" = ?`), each with
// its plan on `session`.
struct PlannedQuery {
  std::string sql;
  std::string plan;
};
std::vector<PlannedQuery> PlansOfLookupsBy(database::Session& session,
                                           const std::vector<std::string>& statements,
                                           const std::string& column);

}  // namespace nuvo_test
