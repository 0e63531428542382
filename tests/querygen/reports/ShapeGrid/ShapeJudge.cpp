#include "tests/querygen/reports/ShapeGrid/ShapeJudge.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace qgen_grid {
namespace {

namespace fs = std::filesystem;

std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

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

// A file in the temporary folder, removed when done.
class TempFile {
 public:
  explicit TempFile(const std::string& stem)
      : path_(fs::temp_directory_path() / (stem + "-" + std::to_string(::getpid()) + ".jsonl")) {}
  ~TempFile() {
    std::error_code ignored;
    fs::remove(path_, ignored);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

}  // namespace

std::map<size_t, std::string> JudgeShapes(const std::vector<GridText>& shapes) {
  const TempFile input("qgen-shapes");
  const TempFile output("qgen-verdicts");
  {
    std::ofstream out(input.path());
    for (size_t i = 0; i < shapes.size(); ++i)
      out << "{\"id\": " << i << ", \"text\": " << JsonString(shapes[i].text) << "}\n";
    if (!out)
      throw std::runtime_error("cannot write " + input.path().string());
  }
  const std::string command = std::string(NUVO_SQL_PYTHON) + " " + NUVO_SQL_SHAPE_SCRIPT + " '" +
                              input.path().string() + "' > '" + output.path().string() + "'";
  const int status = std::system(command.c_str());
  if (status != 0)
    throw std::runtime_error("the parser script failed (" + std::to_string(status) +
                             "): " + command);
  std::map<size_t, std::string> rejected;
  std::ifstream in(output.path());
  for (std::string line; std::getline(in, line);) {
    if (!line.empty())
      rejected.insert(ParseVerdict(line));
  }
  return rejected;
}

}  // namespace qgen_grid
