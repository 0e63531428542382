// Runs one statement on a session in a transaction of its own, rolled back whatever it did, and
// tells whether the database accepted its names.
#pragma once

#include <cstdint>
#include <string>

namespace database {
class Session;
}

namespace qgen_grid {

struct StatementOutcome {
  enum Result {
    kRan,      // compiled and ran to its last row
    kUnbound,  // refused for a name: a table, alias or column it lacks, an ambiguous column,
               // a column neither grouped nor summed
    kRefused,  // refused for anything else (a type, a function)
  } result = kRan;
  std::string message;  // the database's message, when refused
  int64_t rows = 0;     // the rows it gave, when it ran
};

StatementOutcome RunRolledBack(database::Session& session, const std::string& sql);

}  // namespace qgen_grid
