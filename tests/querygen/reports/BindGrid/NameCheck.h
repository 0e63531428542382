// Hands texts to scripts/sql-bind-check.py with the schema catalogue, and reads back for each
// text the names its scope does not provide, the T-SQL form the translation could not carry over,
// and its statements in the backend's dialect.
#pragma once

#include <string>
#include <vector>

namespace qgen_grid {

struct NameVerdict {
  std::vector<std::string> faults;  // "HEAD.NDfhYmd1: HEAD has no column NDfhYmd1", ...
  std::string form;                 // the T-SQL form left in T-SQL, "" when translated
  std::vector<std::string> statements;
};

// One verdict per text, in order. `dialect` is "sqlite" or "postgres"; `cache` the script's
// file of verdicts kept from an earlier run ("" none). Throws std::runtime_error when the script
// could not be run or wrote what it should not.
std::vector<NameVerdict> CheckNames(const std::vector<std::string>& texts,
                                    const std::string& dialect, const std::string& cache = "");

}  // namespace qgen_grid
