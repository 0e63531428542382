/*
 * Wraps a prepared statement's cursor: turns variants into bound parameters, steps through the
 * rows and makes variants of the stored values again. Values go in by their own type or converted
 * to a column's; they come out by the column's type, where one set with SetType goes before the
 * one the cursor describes. Step moves to a row, and only then do Get and ReadRow answer; Reset,
 * Rewind and RunAnswering leave the row. The statement owns its cursor and at its end gives it to
 * its cache, if that still exists, or destroys it.
 */
#include "platform/database/Statement.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/ado/DataType.h"
#include "platform/database/Cursor.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/StatementCache.h"

namespace database {
namespace {

[[noreturn]] void ThrowBadValue(const Cursor& cursor, int index, const com::Variant& value,
                                std::string_view target) {
  throw DatabaseError(DatabaseErrorKind::Schema,
                      "Parameter " + std::to_string(index) + " cannot take " + value.Describe() +
                          (target.empty() ? std::string() : " as " + std::string(target)) + " (" +
                          cursor.Sql() + ")");
}

[[noreturn]] void ThrowBadColumn(const Cursor& cursor, int column, ColumnType type,
                                 const std::string& stored) {
  throw DatabaseError(DatabaseErrorKind::Schema, "Column " + cursor.ColumnName(column) + " holds " +
                                                     stored + ", which is no " + type.ToTSql() +
                                                     " (" + cursor.Sql() + ")");
}

// `Int` is the width the column's type allows. Null never comes here: Read answers it before the
// type is looked at.
template <class Int>
com::Variant ReadInteger(const Cursor& cursor, int column, Storage storage, ColumnType type) {
  int64_t value = 0;
  switch (storage) {
    case Storage::Integer:
      value = cursor.ColumnInteger(column);
      break;
    default: {
      // Stored as something else (written by hand): convert by the variant rules.
      com::Variant converted;
      const com::Variant text(cursor.ColumnText(column));
      if (com::FAILED(text.ChangeType(type.varType(), converted))) {
        ThrowBadColumn(cursor, column, type, text.Describe());
      }
      return converted;
    }
  }
  // Compared at 64 bits, before the cast could cut the value: 40000 in a SmallInt column throws
  // instead of turning into -25536.
  if (value < std::numeric_limits<Int>::min() || value > std::numeric_limits<Int>::max()) {
    ThrowBadColumn(cursor, column, type, std::to_string(value));
  }
  return com::Variant(static_cast<Int>(value));
}

}  // namespace

// Without a cache the weak pointer stays empty, so Release simply destroys the cursor.
Statement::Statement(std::unique_ptr<Cursor> cursor) : cursor_(std::move(cursor)) {}

// The cache is held weakly, so a statement may outlive it; key and hash are kept to hand the
// cursor back under.
Statement::Statement(std::unique_ptr<Cursor> cursor, std::weak_ptr<StatementCache> cache,
                     std::shared_ptr<const std::string> sql, size_t hash)
    : cursor_(std::move(cursor)),
      cache_(std::move(cache)),
      cacheKey_(std::move(sql)),
      cacheHash_(hash) {}

// The source is left without a cursor: its destructor then does nothing, and its other methods
// must not be called.
Statement::Statement(Statement&&) noexcept = default;

Statement& Statement::operator=(Statement&& other) noexcept {
  if (this != &other) {
    // Must come first: the old cursor goes back under its own key and hash, which the lines below
    // overwrite.
    Release();
    cursor_ = std::move(other.cursor_);
    cache_ = std::move(other.cache_);
    cacheKey_ = std::move(other.cacheKey_);
    cacheHash_ = other.cacheHash_;
    onRow_ = other.onRow_;
    columnCount_ = other.columnCount_;
    types_ = std::move(other.types_);
    fixedPlan_ = std::move(other.fixedPlan_);
  }
  return *this;
}

Statement::~Statement() {
  Release();
}

void Statement::Release() noexcept {
  if (!cursor_)
    return;
  if (const std::shared_ptr<StatementCache> cache = cache_.lock()) {
    cache->Give(std::move(cacheKey_), cacheHash_, std::move(cursor_));
  }
  // Destroys the cursor when there is no cache to take it; after a hand-over the pointer is
  // already null.
  cursor_.reset();
}

int Statement::ParameterCount() const {
  return cursor_->ParameterCount();
}

Statement& Statement::Bind(int index, const com::Variant& value) {
  if (const std::optional<int64_t> whole = ado::WholeNumberOf(value)) {
    // Whole numbers of whatever variant type take this one way in; the switch sees only what
    // WholeNumberOf leaves.
    cursor_->BindInteger(index, *whole);
    return *this;
  }
  switch (value.vt()) {
    case com::VT_EMPTY:
    case com::VT_NULL:
      cursor_->BindNull(index);
      break;
    case com::VT_UI8: {
      const int64_t v = value.integer();
      if (v < 0)
        ThrowBadValue(*cursor_, index, value, "");  // above the 64-bit signed range
      cursor_->BindInteger(index, v);
      break;
    }
    case com::VT_R4:
      cursor_->BindReal(index, value.ToR8());
      break;
    case com::VT_R8:
      cursor_->BindReal(index, value.r8());
      break;
    case com::VT_DATE:
      cursor_->BindReal(index, value.date());
      break;
    case com::VT_CY:
      // Money is stored as a whole count of ten-thousandths: 1.5 is bound as 15000, and ReadStored
      // makes it money again with FromRaw.
      cursor_->BindInteger(index, value.cy().raw());
      break;
    case com::VT_BSTR:
      cursor_->BindText(index, value.bstr());
      break;
    default:
      ThrowBadValue(*cursor_, index, value, "");
  }
  return *this;
}

Statement& Statement::Bind(int index, const com::Variant& value, ColumnType as) {
  const com::VarType target = as.varType();
  // Null and empty skip the conversion, so that both are bound as NULL whatever the column's type.
  if (value.vt() == target || value.IsNull() || value.IsEmpty())
    return Bind(index, value);
  com::Variant converted;
  if (com::FAILED(value.ChangeType(target, converted))) {
    ThrowBadValue(*cursor_, index, value, as.ToTSql());
  }
  // `converted` lives only until this returns, so it goes through the plain Bind, not the in-place
  // one.
  return Bind(index, converted);
}

// `target` must be as.varType(), handed in ready-made: a value whose type equals it is bound
// without any conversion, so a wrong `target` would let a value of another type into the column.
Statement& Statement::BindInPlace(int index, const com::Variant& value, ColumnType as,
                                  com::VarType target) {
  // Every cell of every row written comes here: a value already of its column's type (nearly
  // all of them) is bound at once.
  const com::VarType vt = value.vt();
  if (vt == target) {
    switch (vt) {
      case com::VT_BSTR:
        cursor_->BindTextInPlace(index, value.bstr());
        return *this;
      case com::VT_I2:
        cursor_->BindInteger(index, value.i2());
        return *this;
      case com::VT_I4:
        cursor_->BindInteger(index, value.i4());
        return *this;
      case com::VT_CY:
        cursor_->BindInteger(index, value.cy().raw());
        return *this;
      case com::VT_DATE:
        cursor_->BindReal(index, value.date());
        return *this;
      default:
        return Bind(index, value);
    }
  }
  if (vt == com::VT_NULL || vt == com::VT_EMPTY) {
    cursor_->BindNull(index);
    return *this;
  }
  return Bind(index, value, as);
}

Statement& Statement::BindRowInPlace(std::span<const CellInPlace> cells,
                                     std::span<const ColumnType> as) {
  // Parameters are numbered from 1.
  return BindRowInPlace(1, cells, as);
}

// The cursor binds a run of cells and answers how many it took; the cell it stopped at is bound
// here, and the cursor goes on behind it. With five cells from parameter 1 and two taken, the
// third is bound as parameter 3 and the cursor resumes at 4. A run of 0 still moves on by one
// cell. `as` needs a type for each cell.
Statement& Statement::BindRowInPlace(int first, std::span<const CellInPlace> cells,
                                     std::span<const ColumnType> as) {
  size_t k = 0;
  while (k < cells.size()) {
    k += cursor_->BindCellsInPlace(first + static_cast<int>(k), cells.subspan(k));
    if (k == cells.size())
      break;
    // A value the backend did not take as it is: converted to its column's type.
    BindInPlace(first + static_cast<int>(k), *cells[k].value, as[k], cells[k].target);
    ++k;
  }
  return *this;
}

bool Statement::Step() {
  // Cleared before the cursor moves: if its step throws, Get reports that there is no row rather
  // than reading the old one.
  onRow_ = false;
  onRow_ = cursor_->Step();
  // The columns are fixed from the first step on (a statement prepared again after a schema
  // change is so before its first row): counted once per row, not per value read.
  columnCount_ = onRow_ ? cursor_->ColumnCount() : -1;
  return onRow_;
}

void Statement::Execute() {
  while (Step()) {
  }
}

void Statement::RunAnswering(std::function<void(std::optional<std::string>)> answer) {
  // The row state is dropped first, since the run goes past Step: rows must not be read here
  // afterwards without a new Step.
  onRow_ = false;
  columnCount_ = -1;
  cursor_->RunAnswering(std::move(answer));
}

void Statement::Reset() {
  onRow_ = false;
  columnCount_ = -1;
  cursor_->Reset();
}

void Statement::Rewind() {
  onRow_ = false;
  columnCount_ = -1;
  cursor_->Rewind();
}

void Statement::CheckColumn(int column) const {
  // On a row the count is known: the common case is two comparisons.
  if (column >= 0 && column < columnCount_)
    return;
  // Off a row the count is -1 and the cursor is asked, so column names and types can be had before
  // the first Step.
  const int count = columnCount_ >= 0 ? columnCount_ : cursor_->ColumnCount();
  if (column < 0 || column >= count) {
    throw DatabaseError(DatabaseErrorKind::Misuse,
                        "No column " + std::to_string(column) + " in " + cursor_->Sql());
  }
}

int Statement::ColumnCount() const {
  return cursor_->ColumnCount();
}

// The reference points into the cursor's column descriptions, so it must not be kept longer than
// they are; the views of ColumnNames likewise.
const std::string& Statement::ColumnName(int column) const {
  CheckColumn(column);
  return cursor_->Columns().at(static_cast<size_t>(column)).name;
}

std::vector<std::string_view> Statement::ColumnNames() const {
  const std::vector<Cursor::ColumnDescription>& columns = cursor_->Columns();
  std::vector<std::string_view> names;
  names.reserve(columns.size());
  for (const Cursor::ColumnDescription& column : columns)
    names.emplace_back(column.name);
  return names;
}

bool Statement::MatchesLayout(const std::shared_ptr<const void>& layout) const {
  cursor_->Columns();  // a changed table's columns are looked up again, forgetting the match
  // The same layout object is meant, not an equal one; a null layout never matches.
  return layout != nullptr && cursor_->MatchedLayout() == layout;
}

void Statement::NoteMatchedLayout(std::shared_ptr<const void> layout) const {
  cursor_->SetMatchedLayout(std::move(layout));
}

std::optional<ColumnType> Statement::TypeOf(int column) const {
  CheckColumn(column);
  return TypeAt(column);
}

// A type from SetType wins; otherwise the cursor's description answers. With neither, the result
// is empty and the value is read by how it is stored.
std::optional<ColumnType> Statement::TypeAt(int column) const {
  const auto c = static_cast<size_t>(column);
  if (c < types_.size() && types_[c])
    return types_[c];
  return cursor_->Columns().at(c).type;
}

void Statement::SetType(int column, ColumnType type) {
  CheckColumn(column);
  if (types_.size() <= static_cast<size_t>(column)) {
    // Grown to all columns at once; those not set stay empty and still take the cursor's type.
    types_.resize(static_cast<size_t>(cursor_->ColumnCount()));
  }
  types_.at(static_cast<size_t>(column)) = type;
  // FixedPlan rebuilds only when the number of columns differs, so a plan left here would go on
  // reading with the old type.
  fixedPlan_.clear();
}

com::Variant Statement::Get(int column) const {
  CheckColumn(column);
  if (!onRow_) {
    throw DatabaseError(DatabaseErrorKind::Misuse, "No current row in " + cursor_->Sql());
  }
  return Read(column, TypeAt(column));
}

void Statement::ReadRow(std::vector<com::Variant>& values) const {
  if (!onRow_) {
    throw DatabaseError(DatabaseErrorKind::Misuse, "No current row in " + cursor_->Sql());
  }
  // The checks and the column types once for the row, not per value: this is the read of every
  // value a query answers. The cursor makes each value in its place at the row's end, as its
  // column's type says; the few it leaves are read as Get reads them.
  const size_t columns = cursor_->Columns().size();
  // The row is appended: values already in the vector stay. With four there and column 1 left over
  // by the cursor, that column's place is values[5].
  const size_t first = values.size();
  values.reserve(first + columns);
  thread_local std::vector<int> left;
  left.clear();
  try {
    cursor_->AppendRow(types_.empty() ? cursor_->ReadTypes() : FixedPlan(), values, left);
    for (const int c : left) {
      values[first + static_cast<size_t>(c)] = Read(c, TypeAt(c));
    }
  } catch (...) {
    // A value that cannot be read takes the whole row back out, so the caller never sees half a
    // row.
    values.erase(values.begin() + static_cast<std::ptrdiff_t>(first), values.end());
    throw;
  }
}

const std::vector<com::VarType>& Statement::FixedPlan() const {
  const size_t columns = cursor_->Columns().size();
  if (fixedPlan_.size() != columns) {
    fixedPlan_.clear();
    for (size_t c = 0; c < columns; ++c)
      fixedPlan_.push_back(ReadTypeOf(TypeAt(static_cast<int>(c))));
  }
  return fixedPlan_;
}

std::vector<com::VarType> Statement::MadeTypes() const {
  if (!types_.empty())
    return FixedPlan();
  // Needed before ReadTypes, which is filled as the columns are described.
  cursor_->Columns();  // described with their read types
  return cursor_->ReadTypes();
}

com::Variant Statement::Read(int column, const std::optional<ColumnType>& type) const {
  const Storage storage = cursor_->ColumnStorage(column);
  if (storage == Storage::Null)
    return com::Variant::Null();
  return ReadStored(column, storage, type);
}

com::Variant Statement::ReadStored(int column, Storage storage,
                                   const std::optional<ColumnType>& type) const {
  if (!type) {
    switch (storage) {
      case Storage::Integer: {
        const int64_t v = cursor_->ColumnInteger(column);
        // Without a type the value decides: 2147483647 comes out as a 32-bit integer, 2147483648
        // as a 64-bit one.
        if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()) {
          return com::Variant(static_cast<int32_t>(v));
        }
        return com::Variant::Int64(v);
      }
      case Storage::Real:
        return com::Variant(cursor_->ColumnReal(column));
      default:
        return com::Variant(cursor_->ColumnText(column));
    }
  }
  switch (type->type) {
    case SqlType::SmallInt:
      return ReadInteger<int16_t>(*cursor_, column, storage, *type);
    case SqlType::Int:
      return ReadInteger<int32_t>(*cursor_, column, storage, *type);
    case SqlType::Money:
      switch (storage) {
        case Storage::Integer:
          return com::Variant(com::Currency::FromRaw(cursor_->ColumnInteger(column)));
        case Storage::Real: {
          // Arithmetic in SQL over money columns (AVG, a division) works on the stored
          // ten-thousandths, so a real here counts ten-thousandths too; round half to even.
          const double v = cursor_->ColumnReal(column);
          const double raw = std::nearbyint(v);  // default rounding mode: half to even
          // Written as a negated range so that NaN fails too. The upper bound is 2^63 itself,
          // excluded, as the largest int64_t has no exact double; casting a value outside the
          // range would be undefined.
          if (!(raw >= -9223372036854775808.0 && raw < 9223372036854775808.0)) {
            ThrowBadColumn(*cursor_, column, *type, std::to_string(v));
          }
          return com::Variant(com::Currency::FromRaw(static_cast<int64_t>(raw)));
        }
        default: {
          const std::string text = cursor_->ColumnText(column);
          int64_t raw = 0;
          const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), raw);
          // The whole text must be one integer, again in ten-thousandths: "12345" gives 1.2345,
          // while "1.5", an empty text or a number too large for 64 bits throws.
          if (ec != std::errc() || end != text.data() + text.size()) {
            ThrowBadColumn(*cursor_, column, *type, "\"" + text + "\"");
          }
          return com::Variant(com::Currency::FromRaw(raw));
        }
      }
    case SqlType::Float:
    case SqlType::DateTime: {
      double v = 0;
      if (storage == Storage::Text) {
        const com::Variant text(cursor_->ColumnText(column));
        com::Variant converted;
        if (com::FAILED(text.ChangeType(type->varType(), converted))) {
          ThrowBadColumn(*cursor_, column, *type, text.Describe());
        }
        return converted;
      }
      // An integer is widened, since a whole number may be stored in a Float or DateTime column;
      // beyond 2^53 a double no longer holds every integer exactly.
      v = storage == Storage::Integer ? static_cast<double>(cursor_->ColumnInteger(column))
                                      : cursor_->ColumnReal(column);
      return type->type == SqlType::Float ? com::Variant(v) : com::Variant::Date(v);
    }
    case SqlType::NVarChar:
      return com::Variant(cursor_->ColumnText(column));
  }
  return com::Variant::Null();
}

std::string Statement::Sql() const {
  return cursor_->Sql();
}

}  // namespace database
