#include "tests/querygen/reports/ShapeGrid/SqlScript.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace qgen_grid {
namespace {

namespace fs = std::filesystem;

// A word for the shell: in single quotes, each quote inside closed, escaped and opened again.
std::string ShellWord(const std::string& word) {
  std::string out = "'";
  for (const char c : word) {
    if (c == '\'')
      out += "'\\''";
    else
      out += c;
  }
  return out + "'";
}

}  // namespace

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

TempFile::TempFile(const std::string& stem) {
  // Several files of one stem may live at once in a process (a test per thread never, but two
  // runs in one test do).
  static std::atomic<int> counter{0};
  path_ = (fs::temp_directory_path() /
           (stem + "-" + std::to_string(::getpid()) + "-" + std::to_string(++counter) + ".jsonl"))
              .string();
}

TempFile::~TempFile() {
  std::error_code ignored;
  fs::remove(path_, ignored);
}

std::vector<std::string> RunSqlScript(const std::string& script,
                                      const std::vector<std::string>& arguments,
                                      const std::vector<std::string>& input) {
  const TempFile in("qgen-" + script);
  const TempFile out("qgen-" + script + "-out");
  {
    std::ofstream file(in.path());
    for (const std::string& line : input)
      file << line << '\n';
    if (!file)
      throw std::runtime_error("cannot write " + in.path());
  }
  std::string command =
      ShellWord(NUVO_SQL_PYTHON) + " " + ShellWord(std::string(NUVO_SQL_SCRIPTS) + "/" + script);
  for (const std::string& argument : arguments)
    command += " " + ShellWord(argument);
  command += " " + ShellWord(in.path()) + " > " + ShellWord(out.path());
  const int status = std::system(command.c_str());
  if (status != 0)
    throw std::runtime_error("the script failed (" + std::to_string(status) + "): " + command);
  std::vector<std::string> lines;
  std::ifstream file(out.path());
  for (std::string line; std::getline(file, line);) {
    if (!line.empty())
      lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace qgen_grid
