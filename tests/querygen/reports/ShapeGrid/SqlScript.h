// Runs one of the project's SQL checking scripts (scripts/<name>, under the interpreter that has
// python3-sqlglot) over lines of JSON written to a temporary file, and hands back what it printed,
// line by line.
#pragma once

#include <string>
#include <vector>

namespace qgen_grid {

// `text` as a JSON string, quotes included.
std::string JsonString(const std::string& text);

// The lines the script printed for `input` (one JSON object a line), run with `arguments` before
// the input file's name. Each argument is passed as one word. Throws std::runtime_error when the
// script could not be run or did not finish with status 0.
std::vector<std::string> RunSqlScript(const std::string& script,
                                      const std::vector<std::string>& arguments,
                                      const std::vector<std::string>& input);

// A file in the temporary folder named after `stem` and the process, removed when done.
class TempFile {
 public:
  explicit TempFile(const std::string& stem);
  ~TempFile();
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace qgen_grid
