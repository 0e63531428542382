#include "tests/querygen/reports/ShapeGrid/ShapeJudge.h"

#include <stdexcept>

#include "tests/querygen/reports/ShapeGrid/SqlScript.h"

namespace qgen_grid {
namespace {

// The id and the reason of one output line: {"id": N, "reason": "..."}. The reason is kept as
// the script wrote it, escapes and all: it is only shown.
std::pair<size_t, std::string> ParseVerdict(const std::string& line) {
  const size_t id = line.find("\"id\": ");
  const size_t reason = line.find("\"reason\": ");
  if (id == std::string::npos || reason == std::string::npos)
    throw std::runtime_error("unreadable verdict: " + line);
  const size_t number = std::stoul(line.substr(id + 6));
  std::string text = line.substr(reason + 11);
  if (text.size() >= 2)
    text.resize(text.size() - 2);  // the closing quote and brace
  return {number, text};
}

}  // namespace

std::map<size_t, std::string> JudgeShapes(const std::vector<GridText>& shapes) {
  std::vector<std::string> input;
  input.reserve(shapes.size());
  for (size_t i = 0; i < shapes.size(); ++i)
    input.push_back("{\"id\": " + std::to_string(i) + ", \"text\": " + JsonString(shapes[i].text) +
                    "}");
  std::map<size_t, std::string> rejected;
  for (const std::string& line : RunSqlScript("sql-shape-check.py", {}, input))
    rejected.insert(ParseVerdict(line));
  return rejected;
}

}  // namespace qgen_grid
