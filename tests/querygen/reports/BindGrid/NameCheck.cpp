/*
 * Sends the texts to sql-bind-check.py as JSON lines numbered by their index, beside a temporary
 * JSON file of the schema's stored tables. The script answers in tab-separated lines, each led by
 * that index, so an answer finds its text whatever order the lines arrive in. An answer that does
 * not fit this shape throws rather than being passed over.
 */
#include "tests/querygen/reports/BindGrid/NameCheck.h"

#include <fstream>
#include <stdexcept>

#include "platform/database/SchemaCatalogue.h"
#include "tests/querygen/reports/ShapeGrid/SqlScript.h"

namespace qgen_grid {
namespace {

// The catalogue's tables and their columns as the script reads them:
// {"tables": {"NDfh": ["NDfhID", ...], ...}}.
void WriteCatalogue(const std::string& path) {
  std::ofstream out(path);
  out << "{\"tables\": {";
  bool firstTable = true;
  for (const database::TableDefinition& table :
       database::SchemaCatalogue::Instance().definitions()) {
    // Skipped tables write nothing, so the comma hangs on firstTable and not on the loop's
    // position.
    if (!table.stored)
      continue;
    out << (firstTable ? "" : ", ") << JsonString(table.name) << ": [";
    firstTable = false;
    for (size_t i = 0; i < table.columns.size(); ++i)
      out << (i ? ", " : "") << JsonString(table.columns[i].name);
    out << "]";
  }
  out << "}}\n";
  if (!out)
    throw std::runtime_error("cannot write " + path);
}

// The last field of an output line, with \t \n \r \\ written back.
std::string Unescape(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    // Steps past the escaped character, so an escaped backslash followed by t gives a backslash
    // and a t, not a tab.
    const char c = text[++i];
    out += c == 't' ? '\t' : c == 'n' ? '\n' : c == 'r' ? '\r' : c;
  }
  return out;
}

}  // namespace

std::vector<NameVerdict> CheckNames(const std::vector<std::string>& texts,
                                    const std::string& dialect, const std::string& cache) {
  const TempFile catalogue("qgen-catalogue");
  WriteCatalogue(catalogue.path());
  std::vector<std::string> input;
  input.reserve(texts.size());
  for (size_t i = 0; i < texts.size(); ++i)
    input.push_back("{\"id\": " + std::to_string(i) + ", \"text\": " + JsonString(texts[i]) + "}");
  // Sized beforehand: a text the script sends no line for keeps an empty verdict.
  std::vector<NameVerdict> verdicts(texts.size());
  std::vector<std::string> arguments = {"--catalogue", catalogue.path(), "--dialect", dialect};
  if (!cache.empty()) {
    arguments.push_back("--cache");
    arguments.push_back(cache);
  }
  for (const std::string& line : RunSqlScript("sql-bind-check.py", arguments, input)) {
    const size_t tab1 = line.find('\t');
    // For "3\tsql\tSELECT 1" the tabs are at 1 and 5, giving id 3, kind "sql" and the rest as
    // value. A missing first tab leaves tab2 npos too, so one check covers both.
    const size_t tab2 = tab1 == std::string::npos ? tab1 : line.find('\t', tab1 + 1);
    if (tab2 == std::string::npos)
      throw std::runtime_error("unreadable line of sql-bind-check.py: " + line);
    const size_t id = std::stoul(line.substr(0, tab1));
    const std::string kind = line.substr(tab1 + 1, tab2 - tab1 - 1);
    std::string value = Unescape(std::string_view(line).substr(tab2 + 1));
    if (id >= verdicts.size())
      throw std::runtime_error("sql-bind-check.py answered for no text: " + line);
    // Faults and statements gather in line order; a repeated form replaces the earlier one.
    NameVerdict& v = verdicts[id];
    if (kind == "fault")
      v.faults.push_back(std::move(value));
    else if (kind == "form")
      v.form = std::move(value);
    else if (kind == "sql")
      v.statements.push_back(std::move(value));
    else
      throw std::runtime_error("unknown line of sql-bind-check.py: " + line);
  }
  return verdicts;
}

}  // namespace qgen_grid
