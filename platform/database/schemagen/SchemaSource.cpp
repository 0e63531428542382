/*
 * Parses line-based schema files into a SchemaSource and throws SchemaSourceError at the first
 * fault. ReadSchemaSource passes the files in order to one Reader, which cuts the comment off each
 * line and chooses a handler by the first word; the handlers add to the table or layout opened
 * last. References to other tables are resolved while reading, so they reach only upwards and the
 * order of the files matters. Checks that need a complete block wait for Finish.
 */
#include "platform/database/schemagen/SchemaSource.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "platform/database/Names.h"

namespace schemagen {
namespace {

using database::SameName;

// Accepts ASCII letters, digits and underscores whatever the locale: A1_b passes, while 1A, A-b
// and the empty word fail. Many of the names tested here become parts of C++ identifiers in the
// generated files.
bool IsIdentifier(std::string_view word) {
  if (word.empty() || (word[0] >= '0' && word[0] <= '9'))
    return false;
  for (char c : word) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!letter && !(c >= '0' && c <= '9') && c != '_')
      return false;
  }
  return true;
}

// The carriage return is trimmed as well, so a file with CRLF line ends reads the same where the
// stream leaves it in.
std::string Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return std::string(s);
}

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::istringstream in{std::string(text)};
  for (std::string word; in >> word;)
    words.push_back(word);
  return words;
}

std::vector<std::string> SplitList(std::string_view list) {
  std::vector<std::string> items;
  size_t start = 0;
  // The test is <= so that the end of the list still counts as an item: "A," gives A and an empty
  // item, and an empty list gives one empty item. Empty items are kept so that a stray comma stays
  // visible to later checks.
  while (start <= list.size()) {
    const size_t comma = list.find(',', start);
    const size_t end = comma == std::string_view::npos ? list.size() : comma;
    items.emplace_back(list.substr(start, end - start));
    start = end + 1;
  }
  return items;
}

// The position of one line, for messages.
struct Where {
  std::string file;
  int line = 0;

  // The callers rely on this not returning: after a failed test they go straight on to use the
  // value or pointer they tested.
  [[noreturn]] void Fail(const std::string& message) const {
    throw SchemaSourceError(file + ":" + std::to_string(line) + ": " + message);
  }
};

// The words after the first two of a line, as attribute=value pairs.
std::map<std::string, std::string> Attributes(const std::vector<std::string>& words, size_t from,
                                              const std::set<std::string>& allowed,
                                              const Where& where) {
  // The map sorts by key, so callers handle attributes in alphabetical order, not as written; no
  // handler may count on one attribute coming before another in the line.
  std::map<std::string, std::string> out;
  for (size_t i = from; i < words.size(); ++i) {
    // The split is at the first '=', so a value may contain further ones. Both sides must be
    // non-empty, which spares the callers a test for empty values.
    const size_t eq = words[i].find('=');
    if (eq == std::string::npos || eq == 0 || eq + 1 == words[i].size())
      where.Fail("expected attribute=value, found \"" + words[i] + "\"");
    const std::string key = words[i].substr(0, eq);
    if (!allowed.count(key))
      where.Fail("unknown attribute \"" + key + "\"");
    // emplace leaves an existing entry alone and reports false, which is how a repeated attribute
    // is noticed.
    if (!out.emplace(key, words[i].substr(eq + 1)).second)
      where.Fail("attribute \"" + key + "\" given twice");
  }
  return out;
}

Treatment ParseTreatment(const std::string& word, const Where& where) {
  if (word == "copy")
    return Treatment::kCopy;
  if (word == "leave")
    return Treatment::kLeave;
  if (word == "fixed")
    return Treatment::kFixed;
  where.Fail("field-table treatment must be copy, leave or fixed, not \"" + word + "\"");
}

// Returns null when no column matches. The pointer leads into table.columns and holds only until
// that vector grows.
const SourceColumn* FindColumn(const SourceTable& table, std::string_view name) {
  for (const SourceColumn& c : table.columns) {
    if (SameName(c.name, name))
      return &c;
  }
  return nullptr;
}

// Use one Reader for all files: ReadFile for each, then Finish once, which moves the result out.
// Entry i of `places_` belongs to table i of `source_`, so the two must grow together.
class Reader {
 public:
  void ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in)
      throw SchemaSourceError(path.string() + ": cannot be read");
    // The group is the file name without folder and extension. Generated headers are named after
    // it, so two files with the same stem are refused even when they lie in different folders.
    const std::string group = path.stem().string();
    for (const std::string& known : source_.groups) {
      if (known == group)
        throw SchemaSourceError(path.string() + ": a second file of group \"" + group + "\"");
    }
    source_.groups.push_back(group);
    // The line count starts at 0 because the loop raises it before reading each line, so the first
    // line is reported as 1.
    where_ = {path.filename().string(), 0};
    group_ = group;
    // Closes the last block of the previous file, so a column at the top of this one fails instead
    // of joining that table.
    table_ = -1;
    pending_.clear();
    for (std::string text; std::getline(in, text);) {
      ++where_.line;
      ReadLine(text);
    }
  }

  SchemaSource Finish() {
    // A fault found here is reported at the line that declared the table, not at the line of the
    // faulty key, index or list.
    for (size_t i = 0; i < source_.tables.size(); ++i)
      CheckTable(source_.tables[i], places_[i]);
    return std::move(source_);
  }

 private:
  void ReadLine(const std::string& text) {
    // The first '#' starts the comment wherever it stands; there is no quoting. Without one,
    // `hash` is npos and substr takes the whole line.
    const size_t hash = text.find('#');
    const std::string code = Trim(std::string_view(text).substr(0, hash));
    // The test for npos is needed: npos + 1 wraps to 0, and the whole line would become its own
    // comment.
    const std::string comment =
        hash == std::string::npos ? std::string() : Trim(std::string_view(text).substr(hash + 1));
    if (code.empty()) {
      // Comment lines gather for a record below them; a blank line ends them.
      if (hash == std::string::npos)
        pending_.clear();
      else
        pending_.push_back(comment);
      return;
    }
    const std::vector<std::string> words = Words(code);
    // These words are compared exactly and are reserved at the start of a line, so no column can
    // be called table, index or form. Any other first word is taken as a column name.
    if (words[0] == "table" || words[0] == "layout") {
      StartTable(words, comment);
    } else if (words[0] == "index" || words[0] == "unique") {
      AddIndex(words);
    } else if (words[0] == "record") {
      AddRecord(words, comment);
    } else if (words[0] == "form") {
      AddForm(words, comment);
    } else if (words[0] == "columns") {
      AddColumnList(words);
    } else {
      AddColumn(words, comment);
    }
    // Any line with code uses up the gathered comments, whether its handler took them or not, so
    // they reach only the line directly below them.
    pending_.clear();
  }

  // The reference holds only until a table is added, which none of the handlers calling this does.
  SourceTable& Current(std::string_view what) {
    if (table_ < 0)
      where_.Fail(std::string(what) + " before any table or layout");
    return source_.tables[static_cast<size_t>(table_)];
  }

  void StartTable(const std::vector<std::string>& words, const std::string& comment) {
    const bool stored = words[0] == "table";
    if (words.size() < 2 || !IsIdentifier(words[1]))
      where_.Fail(words[0] + " needs a name");
    // The new table is not yet in `source_`, so this search, and the ones below, see only earlier
    // tables; a table cannot refer to itself.
    if (source_.Find(words[1]) != nullptr)
      where_.Fail("\"" + words[1] + "\" declared twice");
    // A layout takes only `base`; a number, keys, identity, twin or field table on it fails as an
    // unknown attribute.
    const std::set<std::string> allowed =
        stored ? std::set<std::string>{"number", "keys", "identity", "like", "fields"}
               : std::set<std::string>{"base"};
    const auto attributes = Attributes(words, 2, allowed, where_);

    SourceTable table;
    table.name = words[1];
    table.group = group_;
    table.comment = comment;
    table.stored = stored;
    for (const auto& [key, value] : attributes) {
      if (key == "number") {
        const auto [end, ec] =
            std::from_chars(value.data(), value.data() + value.size(), table.number);
        // All of the value must be used up: for "12x" from_chars stops before the x, so `end`
        // falls short. A value too large for the field sets `ec`. Refusing 0 leaves it free to
        // mean "no number" in the output code.
        if (ec != std::errc() || end != value.data() + value.size() || table.number <= 0)
          where_.Fail("table number must be a positive number, not \"" + value + "\"");
        for (const SourceTable& other : source_.tables) {
          if (other.number == table.number)
            where_.Fail("table number " + value + " is also " + other.name + "'s");
        }
      } else if (key == "keys") {
        // The columns follow on later lines, so whether the keys exist is left to CheckTable; the
        // same goes for `identity`.
        table.keys = SplitList(value);
      } else if (key == "identity") {
        table.identity = value;
      } else if (key == "fields") {
        if (!IsIdentifier(value))
          where_.Fail("field table getter \"" + value + "\" is no name");
        for (const SourceTable& other : source_.tables) {
          if (other.fieldTable == value)
            where_.Fail("field table " + value + " is also " + other.name + "'s");
        }
        table.fieldTable = value;
      } else if (key == "like" || key == "base") {
        const SourceTable* other = source_.Find(value);
        // The referenced table must be stored, so neither a twin nor a base can be a layout. What
        // is kept below is the name as declared, not as written in the reference, because
        // generated array names are built from it.
        if (other == nullptr || !other->stored)
          where_.Fail("\"" + value + "\" is no table declared above");
        (key == "like" ? table.like : table.base) = other->name;
        if (key == "like") {
          // The twin's records are its own: its columns come without their record marks.
          table.columns = other->columns;
          // Everything else about the columns is copied along: types, comments, field table
          // treatments and fixed blocks. The twin's block is already closed, so its column list is
          // complete.
          for (SourceColumn& column : table.columns)
            column.records.clear();
        }
      }
    }
    // The table is added only after all its attributes have passed, together with its place, and
    // then becomes the open block.
    source_.tables.push_back(std::move(table));
    places_.push_back(where_);
    table_ = static_cast<int>(source_.tables.size()) - 1;
  }

  void AddIndex(const std::vector<std::string>& words) {
    SourceTable& table = Current("index");
    if (!table.stored)
      where_.Fail("a layout has no indexes");
    if (words.size() < 3 || !IsIdentifier(words[1]))
      where_.Fail("index needs a name and at least one column");
    // Looks through all tables, not just this one, because the generated arrays are named after
    // the index alone.
    for (const SourceTable& other : source_.tables) {
      for (const SourceIndex& index : other.indexes) {
        if (SameName(index.name, words[1]))
          where_.Fail("index \"" + words[1] + "\" declared twice");
      }
    }
    SourceIndex index{words[1], {}, words[0] == "unique", {}};
    // Words up to `when` are columns, the rest conditions. For "unique IX A B when C>0" the
    // columns are A and B, with one condition on C.
    auto word = words.begin() + 2;
    for (; word != words.end() && *word != "when"; ++word)
      index.columns.push_back(*word);
    // Still needed after the count above: "unique IX when A>0" has enough words but no column.
    if (index.columns.empty())
      where_.Fail("index needs a name and at least one column");
    if (word != words.end()) {
      if (!index.unique)
        where_.Fail("only a unique index takes a condition");
      // The increment steps over `when` itself and finds a line that ends there.
      if (++word == words.end())
        where_.Fail("when needs at least one term");
      for (; word != words.end(); ++word)
        index.conditions.push_back(Condition(*word));
    }
    table.indexes.push_back(std::move(index));
  }

  // COLUMN>N, COLUMN!=N or COLUMN=N[,N...].
  SourceCondition Condition(const std::string& term) const {
    // Position 0 would mean an empty column name, so it fails together with a term that has no
    // operator.
    const size_t at = term.find_first_of("!=>");
    if (at == std::string::npos || at == 0)
      where_.Fail("condition \"" + term + "\" is not COLUMN>N, COLUMN!=N or COLUMN=N,...");
    SourceCondition condition;
    condition.column = term.substr(0, at);
    // "!=" is tried first because it is two characters long; otherwise the one character found is
    // the operator. A!=3 splits into A, != and 3, and A=1,2 into A, = and 1,2. A>=5 yields the
    // operator > with the values "=5", which the digit test refuses.
    condition.op = term.compare(at, 2, "!=") == 0 ? "!=" : term.substr(at, 1);
    condition.values = term.substr(at + condition.op.size());
    // `digit` tells whether a character has come since the last comma. In "1,,2" the second comma
    // finds it false, and "1," ends with it false, so both fail. Commas are accepted after = only.
    bool digit = false;
    bool valid = !condition.values.empty();
    for (const char c : condition.values) {
      if (c == ',') {
        valid = valid && digit && condition.op == "=";
        digit = false;
      } else {
        valid = valid && c >= '0' && c <= '9';
        digit = true;
      }
    }
    // A lone "!" comes this far as an operator, for instance from A!5, and is refused here.
    if (!valid || !digit || !IsIdentifier(condition.column) || condition.op == "!")
      where_.Fail("condition \"" + term + "\" is not COLUMN>N, COLUMN!=N or COLUMN=N,...");
    return condition;
  }

  void AddColumnList(const std::vector<std::string>& words) {
    SourceTable& table = Current("columns");
    if (words.size() < 3)
      where_.Fail("columns needs a name and at least one column");
    SourceColumnList* list = nullptr;
    // Looks through all tables because a list name may belong to one table only. Finding it in the
    // current table is no fault: the line then continues that list.
    for (SourceTable& other : source_.tables) {
      for (SourceColumnList& known : other.lists) {
        if (known.name != words[1])
          continue;
        if (&other != &table)
          where_.Fail("columns " + words[1] + " is a list of " + other.name);
        list = &known;
      }
    }
    // The pointer is taken after push_back, which may move the lists. The comment lines above are
    // kept from the first line of a list only.
    if (list == nullptr) {
      table.lists.push_back({words[1], {}, pending_});
      list = &table.lists.back();
    }
    // "columns L A B" followed by "columns L C" gives A, B, C. Unknown and repeated names are
    // found in CheckTable.
    list->columns.insert(list->columns.end(), words.begin() + 2, words.end());
  }

  void AddRecord(const std::vector<std::string>& words, const std::string& comment) {
    SourceTable& table = Current("record");
    if (words.size() < 2 || !IsIdentifier(words[1]))
      where_.Fail("record needs a name");
    // Record names must differ even across namespaces, because RecordMembersText puts an array
    // named after each record into one shared namespace.
    for (const SourceTable& other : source_.tables) {
      for (const SourceRecord& record : other.records) {
        if (record.name == words[1])
          where_.Fail("record " + words[1] + " declared twice");
      }
    }
    // The namespace is nuvschema unless the attribute below replaces it. The comment at the end of
    // the line is added after the comment lines above it.
    SourceRecord record{words[1], "nuvschema", pending_};
    if (!comment.empty())
      record.comment.push_back(comment);
    const auto attributes = Attributes(words, 2, {"namespace"}, where_);
    if (const auto it = attributes.find("namespace"); it != attributes.end()) {
      if (!IsIdentifier(it->second))
        where_.Fail("namespace \"" + it->second + "\" is no name");
      record.ns = it->second;
    }
    table.records.push_back(std::move(record));
  }

  void AddForm(const std::vector<std::string>& words, const std::string& comment) {
    SourceTable& table = Current("form");
    if (words.size() < 2 || !IsIdentifier(words[1]))
      where_.Fail("form needs a name");
    for (const SourceTable& other : source_.tables) {
      for (const SourceForm& form : other.forms) {
        if (form.name == words[1])
          where_.Fail("form " + words[1] + " declared twice");
      }
    }
    SourceForm form{words[1], "", {}, pending_};
    if (!comment.empty())
      form.comment.push_back(comment);
    const auto attributes = Attributes(words, 2, {"namespace", "except"}, where_);
    const auto ns = attributes.find("namespace");
    // Unlike a record, a form has no default namespace, since FormOutput collects the forms into
    // headers by this name.
    if (ns == attributes.end() || !IsIdentifier(ns->second))
      where_.Fail("form " + form.name + " needs namespace=NAME: the screen it is for");
    form.ns = ns->second;
    // The names are checked in CheckTable, because columns may still follow this line.
    if (const auto it = attributes.find("except"); it != attributes.end())
      form.except = SplitList(it->second);
    table.forms.push_back(std::move(form));
  }

  void AddColumn(const std::vector<std::string>& words, const std::string& comment) {
    SourceTable& table = Current("column \"" + words[0] + "\"");
    // The columns of a twin were copied when its `table` line was read; one more would make it
    // differ from the array its catalogue entry points to.
    if (!table.like.empty())
      where_.Fail(table.name + " has the columns of " + table.like + " and no others");
    if (!IsIdentifier(words[0]))
      where_.Fail("\"" + words[0] + "\" is no column name");
    if (words.size() < 2)
      where_.Fail("column " + words[0] + " needs a type");
    if (FindColumn(table, words[0]) != nullptr)
      where_.Fail("column " + words[0] + " declared twice in " + table.name);

    SourceColumn column;
    column.name = words[0];
    column.comment = comment;
    // `stored` takes the type from the column of the same name in the base table. A table has no
    // base, so there the word fails; it works only in a layout with `base`. The type is copied for
    // the record and form members, while `asStored` makes the catalogue write kAsStored.
    if (words[1] == "stored") {
      const SourceTable* base = table.base.empty() ? nullptr : source_.Find(table.base);
      const SourceColumn* stored = base == nullptr ? nullptr : FindColumn(*base, column.name);
      if (stored == nullptr)
        where_.Fail(column.name + " is `stored` but its layout's base table has no such column");
      column.type = stored->type;
      column.asStored = true;
    } else {
      const auto type = database::ColumnType::Parse(words[1]);
      if (!type)
        where_.Fail("unknown type \"" + words[1] + "\" of " + column.name);
      // A table's columns are the database's: the other ADO forms are for handing a layout out.
      if (type->layoutOnly() && table.stored)
        where_.Fail(words[1] + " of " + column.name + " is a layout field's type, not a column's");
      column.type = *type;
    }

    const auto attributes =
        Attributes(words, 2, {"insert", "update", "class", "in", "fixed"}, where_);
    for (const auto& [key, value] : attributes) {
      // `in` and `fixed` end with continue because they concern records and forms; the attributes
      // after them need a table with a field table.
      if (key == "in") {
        column.records = SplitList(value);
        continue;
      }
      if (key == "fixed") {
        if (column.type.type != database::SqlType::NVarChar)
          where_.Fail("fixed=" + value + " of " + column.name + ", which holds no text");
        column.fixedBlock = std::atoi(value.c_str());
        // A block is one larger than the text it holds, as in nvarchar(n) with n + 1, so 2 is the
        // smallest that leaves room for a character. A value that does not start with a number
        // reads as 0 and fails too.
        if (column.fixedBlock < 2)
          where_.Fail("fixed=" + value + " of " + column.name + " holds no character");
        continue;
      }
      if (table.fieldTable.empty())
        where_.Fail("\"" + key + "\" belongs to a field table, and " + table.name + " has none");
      // Only insert, update and class can get here, so the last three branches test the value of
      // `class` without naming the key.
      if (key == "insert") {
        column.insert = ParseTreatment(value, where_);
      } else if (key == "update") {
        column.update = ParseTreatment(value, where_);
      } else if (value == "program") {
        column.role = ColumnRole::kProgramClass;
      } else if (value == "vendor") {
        column.role = ColumnRole::kVendorType;
      } else {
        where_.Fail("column class must be program or vendor, not \"" + value + "\"");
      }
    }
    table.columns.push_back(std::move(column));
  }

  // The checks that need the whole block: keys, identity, indexes, column lists and record
  // marks.
  void CheckTable(const SourceTable& table, const Where& where) {
    if (table.columns.empty())
      where.Fail(table.name + " has no columns");
    for (const std::string& key : table.keys) {
      if (FindColumn(table, key) == nullptr)
        where.Fail("key \"" + key + "\" is not a column of " + table.name);
    }
    for (const SourceIndex& index : table.indexes) {
      for (const std::string& column : index.columns) {
        if (FindColumn(table, column) == nullptr)
          where.Fail("index column \"" + column + "\" is not a column of " + table.name);
      }
      for (const SourceCondition& condition : index.conditions) {
        if (FindColumn(table, condition.column) == nullptr)
          where.Fail("condition column \"" + condition.column + "\" is not a column of " +
                     table.name);
      }
    }
    if (!table.identity.empty()) {
      bool isKey = false;
      // The keys were matched against the columns above, so an identity that is among them is a
      // column as well.
      for (const std::string& key : table.keys)
        isKey = isKey || SameName(key, table.identity);
      if (!isKey)
        where.Fail("identity \"" + table.identity + "\" must be the key of " + table.name);
    }
    for (const SourceColumnList& list : table.lists) {
      for (size_t i = 0; i < list.columns.size(); ++i) {
        if (FindColumn(table, list.columns[i]) == nullptr)
          where.Fail("\"" + list.columns[i] + "\" of columns " + list.name +
                     " is not a column of " + table.name);
        // Each name is compared with those before it, using SameName as the column lookup does, so
        // a repeat is found even when the list was spread over several lines.
        for (size_t j = 0; j < i; ++j) {
          if (SameName(list.columns[i], list.columns[j]))
            where.Fail("columns " + list.name + " lists " + list.columns[i] + " twice");
        }
      }
    }
    for (const SourceForm& form : table.forms) {
      for (const std::string& name : form.except) {
        if (FindColumn(table, name) == nullptr)
          where.Fail("form " + form.name + " excepts \"" + name + "\", no column of " + table.name);
      }
      // Only the columns the form keeps are tested, so a layout with a variant column can still
      // have a form that excepts it.
      for (const SourceColumn* column : table.Members(form)) {
        if (column->type.form == database::AdoForm::kVariant)
          where.Fail(column->name + " is a variant, which no form member can hold");
      }
    }
    for (const SourceColumn& column : table.columns) {
      // Stricter than for forms: one variant column rules out records for the whole block,
      // whatever its `in` marks say.
      if (column.type.form == database::AdoForm::kVariant && !table.records.empty())
        where.Fail(column.name + " is a variant, which no record member can hold");
      // Marks copied from a twin would fail here, as its records belong to the other table; that
      // is why `like` clears them.
      for (const std::string& name : column.records) {
        bool known = false;
        for (const SourceRecord& record : table.records)
          known = known || record.name == name;
        if (!known)
          where.Fail(column.name + " is marked in=" + name + ", no record of " + table.name);
      }
    }
  }

  SchemaSource source_;
  std::vector<Where> places_;  // where each table was declared
  // The line being read; the handlers report their faults through it.
  Where where_;
  std::string group_;
  // Index of the open block in source_.tables, or -1 when none is open. An index stays right when
  // the vector grows, where a pointer would not.
  int table_ = -1;
  std::vector<std::string> pending_;  // comment lines above the current line
};

}  // namespace

// Marks turn a record from "all columns" into "only these". If any column is marked for it, just
// the marked ones are members; otherwise all are. With columns A, B (in=R) and C, record R gets B
// alone, and a record S that no mark names gets all three. The pointers lead into this table's
// columns and do not outlive them.
std::vector<const SourceColumn*> SourceTable::Members(const SourceRecord& record) const {
  bool marked = false;
  for (const SourceColumn& column : columns) {
    for (const std::string& name : column.records)
      marked = marked || name == record.name;
  }
  std::vector<const SourceColumn*> members;
  for (const SourceColumn& column : columns) {
    bool in = !marked;
    for (const std::string& name : column.records)
      in = in || name == record.name;
    if (in)
      members.push_back(&column);
  }
  return members;
}

// Starts from all columns and drops the excepted ones, keeping column order. `in` marks play no
// part, and the result is empty when every column is excepted.
std::vector<const SourceColumn*> SourceTable::Members(const SourceForm& form) const {
  std::vector<const SourceColumn*> members;
  for (const SourceColumn& column : columns) {
    bool excepted = false;
    for (const std::string& name : form.except)
      excepted = excepted || SameName(name, column.name);
    if (!excepted)
      members.push_back(&column);
  }
  return members;
}

// Returns null when no name matches. During reading it sees only the tables added so far, which is
// what limits references to earlier declarations.
const SourceTable* SchemaSource::Find(std::string_view name) const {
  for (const SourceTable& table : tables) {
    if (SameName(table.name, name))
      return &table;
  }
  return nullptr;
}

// A table may have its twin or base in another file, but that file must come earlier in `files`.
// The same order decides the order of groups and tables in the result.
SchemaSource ReadSchemaSource(const std::vector<std::filesystem::path>& files) {
  Reader reader;
  for (const std::filesystem::path& file : files)
    reader.ReadFile(file);
  return reader.Finish();
}

}  // namespace schemagen
