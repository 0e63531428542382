// Hands text shapes to the parser script (scripts/sql-shape-check.py: sqlglot in its T-SQL
// dialect and the project's own checks) and reads back the ones it rejects.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/querygen/reports/ShapeGrid/GridRunner.h"

namespace qgen_grid {

// The index into `shapes` of each rejected shape, with the reason. Throws std::runtime_error when
// the script could not be run or did not finish.
std::map<size_t, std::string> JudgeShapes(const std::vector<GridText>& shapes);

}  // namespace qgen_grid
