#include "platform/database/PostgresCursor.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/database/DatabaseError.h"
#include "platform/database/PostgresLibrary.h"
#include "platform/database/StatementCache.h"

namespace database {
namespace {

// Type oids of the results (pg_type.h); a domain's column reports its base type.
constexpr Oid kBool = 16;
constexpr Oid kInt8 = 20;
constexpr Oid kInt2 = 21;
constexpr Oid kInt4 = 23;
constexpr Oid kOid = 26;
constexpr Oid kFloat4 = 700;
constexpr Oid kFloat8 = 701;
constexpr Oid kNumeric = 1700;

// The first word of the statement, upper case, past blanks, comments and opening brackets.
std::string FirstWord(std::string_view s) {
  size_t i = PastBlanksAndComments(s, 0, "(");
  std::string word;
  while (i < s.size() && std::isalpha(static_cast<unsigned char>(s[i])))
    word += static_cast<char>(std::toupper(static_cast<unsigned char>(s[i++])));
  return word;
}

bool IsQuery(const std::string& word) {
  return word == "SELECT" || word == "VALUES" || word == "SHOW" || word == "EXPLAIN" ||
         word == "TABLE";
}

// A query that locks the rows it reads ("... FOR UPDATE", "FOR SHARE").
bool LocksRows(std::string_view sql) {
  return sql.find(" FOR UPDATE") != std::string_view::npos ||
         sql.find(" FOR NO KEY UPDATE") != std::string_view::npos ||
         sql.find(" FOR SHARE") != std::string_view::npos;
}

// How a value of a column of `type` is stored, as every backend tells it.
Storage StorageOf(Oid type, std::string_view text) {
  switch (type) {
    case kBool:
    case kInt2:
    case kInt4:
    case kInt8:
    case kOid:
      return Storage::Integer;
    case kFloat4:
    case kFloat8:
      return Storage::Real;
    case kNumeric:
      // SUM of an integer column is numeric: whole numbers stay integers, as on SQLite.
      return text.find_first_of(".eEN") == std::string_view::npos ? Storage::Integer
                                                                  : Storage::Real;
    default:
      return Storage::Text;
  }
}

// The integer of a value's text; false when the text is no whole number of 64 bits (a numeric
// past them), which is read through its real.
bool IntegerOfText(std::string_view text, int64_t& value) {
  if (text == "t") {
    value = 1;
    return true;
  }
  if (text == "f") {
    value = 0;
    return true;
  }
  const auto done = std::from_chars(text.data(), text.data() + text.size(), value);
  return done.ec == std::errc() && done.ptr == text.data() + text.size();
}

double RealOfText(std::string_view text) {
  if (text == "NaN")
    return std::nan("");
  if (text == "Infinity")
    return HUGE_VAL;
  if (text == "-Infinity")
    return -HUGE_VAL;
  if (text == "t")
    return 1;
  if (text == "f")
    return 0;
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace

std::string PostgresCursor::NumberParameters(std::string_view sql, int& count,
                                             bool& secondStatement) {
  std::string out;
  out.reserve(sql.size() + 8);
  int next = 0;
  count = 0;
  secondStatement = false;
  bool ended = false;  // a ';' outside literals and comments was seen
  size_t i = 0;
  auto copyUntil = [&](std::string_view close) {
    const size_t end = sql.find(close, i);
    const size_t stop = end == std::string_view::npos ? sql.size() : end + close.size();
    out.append(sql.substr(i, stop - i));
    i = stop;
  };
  while (i < sql.size()) {
    const char c = sql[i];
    if (ended && !std::isspace(static_cast<unsigned char>(c)) && c != ';' &&
        sql.substr(i, 2) != "--" && sql.substr(i, 2) != "/*") {
      secondStatement = true;
    }
    if (c == ';')
      ended = true;
    if (c == '\'' || c == '"') {
      // A doubled quote inside ends one literal and opens the next: the same text either way.
      out += c;
      ++i;
      copyUntil(std::string_view(&sql[i - 1], 1));
    } else if (sql.substr(i, 2) == "--") {
      copyUntil("\n");
    } else if (sql.substr(i, 2) == "/*") {
      copyUntil("*/");
    } else if (sql.substr(i, 2) == "$$") {
      out += "$$";
      i += 2;
      copyUntil("$$");
    } else if (c == '$' && i + 1 < sql.size() &&
               std::isdigit(static_cast<unsigned char>(sql[i + 1]))) {
      // Already numbered (Dialect::Parameter).
      out += c;
      ++i;
      int number = 0;
      while (i < sql.size() && std::isdigit(static_cast<unsigned char>(sql[i]))) {
        number = number * 10 + (sql[i] - '0');
        out += sql[i++];
      }
      next = std::max(next, number);
      count = std::max(count, number);
    } else if (c == '?') {
      ++i;
      int number = 0;
      const size_t digits = i;
      while (i < sql.size() && std::isdigit(static_cast<unsigned char>(sql[i])))
        number = number * 10 + (sql[i++] - '0');
      if (i == digits)
        number = next + 1;
      next = std::max(next, number);
      count = std::max(count, number);
      out += '$';
      out += std::to_string(number);
    } else {
      out += c;
      ++i;
    }
  }
  return out;
}

PostgresCursor::PostgresCursor(std::shared_ptr<PostgresLink> link, std::string sql,
                               std::string text, std::string name, int parameters, bool holdsRows,
                               bool writes, bool inserts)
    : link_(std::move(link)),
      sql_(std::move(sql)),
      text_(std::move(text)),
      name_(std::move(name)),
      number_(link_->NextCursorNumber()),
      holdsRows_(holdsRows),
      writes_(writes),
      inserts_(inserts),
      parameters_(static_cast<size_t>(parameters)) {}

PostgresCursor::~PostgresCursor() {
  if (!name_.empty())
    link_->Deallocate(name_);
}

std::unique_ptr<PostgresCursor> PostgresCursor::Prepare(std::shared_ptr<PostgresLink> link,
                                                        std::string_view sql) {
  int count = 0;
  bool secondStatement = false;
  std::string text = NumberParameters(sql, count, secondStatement);
  const std::string word = FirstWord(sql);
  if (word.empty()) {
    throw DatabaseError(DatabaseErrorKind::Misuse, "No statement in \"" + std::string(sql) + "\"");
  }
  if (secondStatement) {
    throw DatabaseError(DatabaseErrorKind::Misuse,
                        "More than one statement in \"" + std::string(sql) + "\"");
  }
  const bool query = IsQuery(word);
  std::string name = StatementCache::Keeps(sql) ? link->NextStatementName() : std::string();
  std::unique_ptr<PostgresCursor> cursor(
      new PostgresCursor(std::move(link), std::string(sql), std::move(text), std::string(), count,
                         !query || LocksRows(sql), !query, word == "INSERT"));
  // The server parses and checks the text now, so a mistake shows where the statement is
  // prepared, as on SQLite. The name is the cursor's, to let go, only once the server has it.
  cursor->PrepareOnServer(name);
  cursor->name_ = std::move(name);
  return cursor;
}

void PostgresCursor::PrepareOnServer(const std::string& name) const {
  link_->Check(PostgresLink::Result(Pq().prepare(link_->conn(), name.c_str(), text_.c_str(),
                                                 ParameterCount(), nullptr)),
               "Cannot prepare \"" + sql_ + "\"");
  if (name.empty())
    link_->SetUnnamedOwner(number_);
}

void PostgresCursor::PrepareAnew() {
  std::string fresh = link_->NextStatementName();
  PrepareOnServer(fresh);
  link_->Deallocate(std::exchange(name_, std::move(fresh)));
  replan_ = false;
}

std::optional<std::string>& PostgresCursor::Parameter(int index) {
  if (index < 1 || index > ParameterCount()) {
    throw DatabaseError(DatabaseErrorKind::Misuse,
                        "Bind: no parameter " + std::to_string(index) + " in " + sql_);
  }
  return parameters_[static_cast<size_t>(index - 1)];
}

void PostgresCursor::BindNull(int index) {
  Parameter(index).reset();
}

void PostgresCursor::BindInteger(int index, int64_t value) {
  Parameter(index) = std::to_string(value);
}

void PostgresCursor::BindReal(int index, double value) {
  std::string& text = Parameter(index).emplace();
  if (std::isnan(value)) {
    text = "NaN";
  } else if (std::isinf(value)) {
    text = value > 0 ? "Infinity" : "-Infinity";
  } else {
    char buffer[32];
    const auto done = std::to_chars(buffer, buffer + sizeof buffer, value);
    text.assign(buffer, done.ptr);
  }
}

void PostgresCursor::BindText(int index, std::string_view utf8) {
  Parameter(index) = std::string(utf8);
}

void PostgresCursor::Run(FirstValue answer) {
  link_->BeforeStatement(holdsRows_);
  if (std::exchange(*stale_, false))
    replan_ = true;  // found outdated when it was last sent with a commit
  if (replan_)
    PrepareAnew();
  if (writes_ && link_->QueuesWrites()) {
    // Sent with the COMMIT, which answers for it; nothing to read now.
    link_->Queue({name_, name_.empty() ? text_ : std::string(), parameters_, sql_, stale_,
                  std::move(answer)});
    result_.reset(Pq().makeEmptyPGresult(link_->conn(), PGRES_COMMAND_OK));
    return;
  }
  std::vector<const char*> values;
  values.reserve(parameters_.size());
  for (const auto& p : parameters_)
    values.push_back(p ? p->c_str() : nullptr);
  // First, so that the unnamed statement is prepared inside the transaction.
  if (name_.empty())
    link_->SendDeferred();
  // The unnamed statement may since have been replaced by another cursor's; prepare it again.
  if (name_.empty() && link_->unnamedOwner() != number_)
    PrepareOnServer(name_);
  PostgresLink::Result result = link_->RunPrepared(name_, values);
  if (!name_.empty() && PostgresLink::PlanOutdated(result.get())) {
    // The table changed under the kept statement: prepare it anew. Outside a transaction it runs
    // again at once; inside one the server has ended the transaction, and the call is retried.
    replan_ = true;
    if (Pq().transactionStatus(link_->conn()) == PQTRANS_IDLE && !link_->InTransaction()) {
      PrepareAnew();
      result.reset(Pq().execPrepared(link_->conn(), name_.c_str(), static_cast<int>(values.size()),
                                     values.data(), nullptr, nullptr, 0));
    }
  }
  result_ = link_->Check(std::move(result), sql_);
  if (writes_) {
    const char* changed = Pq().cmdTuples(result_.get());
    link_->SetChangedRows(changed != nullptr && *changed != '\0' ? std::atoll(changed) : 0);
    if (inserts_) {
      if (Pq().ntuples(result_.get()) > 0 && Pq().nfields(result_.get()) > 0) {
        link_->SetLastInsertId(std::atoll(Pq().getvalue(result_.get(), 0, 0)));
      } else {
        link_->SetLastInsertId(std::nullopt);
      }
    }
  }
}

bool PostgresCursor::Step() {
  if (!result_) {
    Run();
    row_ = -1;
  }
  const int rows = Pq().ntuples(result_.get());
  if (row_ < rows)
    ++row_;
  return row_ < rows;
}

void PostgresCursor::RunAnswering(FirstValue answer) {
  if (!(writes_ && link_->QueuesWrites())) {
    Cursor::RunAnswering(std::move(answer));
    return;
  }
  Run(std::move(answer));
  row_ = -1;
}

void PostgresCursor::Reset() {
  result_.reset();
  row_ = -1;
  for (auto& p : parameters_)
    p.reset();
}

void PostgresCursor::Rewind() {
  result_.reset();
  row_ = -1;
}

const PGresult* PostgresCursor::Shape() const {
  if (result_)
    return result_.get();
  if (!description_) {
    if (name_.empty() && link_->unnamedOwner() != number_)
      PrepareOnServer(name_);
    description_ = link_->Check(
        PostgresLink::Result(Pq().describePrepared(link_->conn(), name_.c_str())), sql_);
  }
  return description_.get();
}

int PostgresCursor::ColumnCount() const {
  return Pq().nfields(Shape());
}

std::string PostgresCursor::ColumnName(int column) const {
  const char* name = Pq().fname(Shape(), column);
  return name != nullptr ? name : "";
}

std::optional<ColumnType> PostgresCursor::DeclaredType(int column) const {
  const PGresult* shape = Shape();
  const Oid table = Pq().ftable(shape, column);
  if (table == InvalidOid)
    return std::nullopt;
  return link_->DeclaredType(table, Pq().ftablecol(shape, column));
}

const char* PostgresCursor::Value(int column) const {
  const PostgresLibrary& pq = Pq();
  if (!result_ || row_ < 0 || row_ >= pq.ntuples(result_.get()) || column < 0 ||
      column >= pq.nfields(result_.get())) {
    throw DatabaseError(DatabaseErrorKind::Misuse, "No such column or row in " + sql_);
  }
  return pq.getvalue(result_.get(), row_, column);
}

Storage PostgresCursor::ColumnStorage(int column) const {
  const char* value = Value(column);
  if (Pq().getisnull(result_.get(), row_, column))
    return Storage::Null;
  return StorageOf(Pq().ftype(result_.get(), column), value);
}

void PostgresCursor::RowCells(std::span<Cell> cells) const {
  if (cells.empty())
    return;
  // The row's checks once, and each value read from the result once, for the whole row.
  const PostgresLibrary& pq = Pq();
  const PGresult* result = result_.get();
  const auto count = static_cast<int>(cells.size());
  if (result == nullptr || row_ < 0 || row_ >= pq.ntuples(result) || count > pq.nfields(result))
    throw DatabaseError(DatabaseErrorKind::Misuse, "No such column or row in " + sql_);
  for (int c = 0; c < count; ++c) {
    Cell& cell = cells[static_cast<size_t>(c)];
    cell = Cell{};
    if (pq.getisnull(result, row_, c))
      continue;
    const std::string_view text = pq.getvalue(result, row_, c);
    cell.storage = StorageOf(pq.ftype(result, c), text);
    switch (cell.storage) {
      case Storage::Integer:
        cell.held = IntegerOfText(text, cell.integer);
        break;
      case Storage::Real:
        cell.real = RealOfText(text);
        cell.held = true;
        break;
      default:
        cell.text = text;
        cell.held = true;
    }
  }
}

int64_t PostgresCursor::ColumnInteger(int column) const {
  const std::string_view text = Value(column);
  int64_t value = 0;
  if (IntegerOfText(text, value))
    return value;
  return static_cast<int64_t>(RealOfText(text));
}

double PostgresCursor::ColumnReal(int column) const {
  return RealOfText(Value(column));
}

std::string PostgresCursor::ColumnText(int column) const {
  return Value(column);
}

}  // namespace database
