// The prepared statements of one session, kept by their text so that a statement run again
// is not compiled again (compiling is most of the cost of a small query).
//
// A statement taken from the cache belongs to its taker alone until it is given back; a text
// prepared while its cached statement is in use gets a fresh one. A statement given back is
// reset first (its rows done with, its bindings cleared to NULL), so nothing of one use reaches
// the next and an idle statement holds no snapshot. The cache keeps the most recently used
// texts, up to its capacity, with one statement each; a text's place stays while its statement
// is taken, so that taking and giving back moves nothing in memory.
//
// A cached statement still runs only through its cursor, so it starts, and is refused outside,
// the session's transaction exactly as a new one would (SqliteCursor::Step). A schema change,
// here or by another session, needs nothing from the cache: SQLite prepares a statement again
// when the schema it was compiled against has changed.
//
// Belongs to one session and so to one thread at a time; nothing here locks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/database/Cursor.h"

namespace database {

class StatementCache {
 public:
  static constexpr size_t kDefaultCapacity = 128;

  explicit StatementCache(size_t capacity = kDefaultCapacity) : capacity_(capacity) {}
  ~StatementCache();
  StatementCache(const StatementCache&) = delete;
  StatementCache& operator=(const StatementCache&) = delete;

  // Whether statements of this text are kept: queries and row changes (SELECT, INSERT, UPDATE,
  // DELETE, REPLACE, WITH). Schema changes, pragmas and transaction control are prepared anew
  // each time.
  static bool Keeps(std::string_view sql);

  // A text, held by the cache and by the statements taken from it, so that neither copies it.
  using Text = std::shared_ptr<const std::string>;
  struct Taken {
    std::unique_ptr<Cursor> cursor;  // null when there is no idle statement of the text
    Text text;                       // the cache's copy of the text, when it holds one
  };
  // The idle statement prepared from exactly `sql`, now the caller's. `hash` is TextHash(sql),
  // worked out once for the statement's use.
  Taken Take(std::string_view sql, size_t hash);
  // Takes back a statement prepared from `text` (of TextHash `hash`), resetting it. Never throws.
  void Give(Text text, size_t hash, std::unique_ptr<Cursor> cursor) noexcept;
  // Finalizes every idle statement.
  void Clear() noexcept;

  size_t size() const { return entries_.size(); }
  // How many Take calls found a statement, and how many did not (for tests and benchmarks).
  int64_t hits() const { return hits_; }
  int64_t misses() const { return misses_; }

  // Statements of one table share their long column list, and texts differ mostly in their
  // conditions at the end: the hash reads the length, the start and the end only (equal texts
  // are still told apart by comparing them whole).
  static size_t TextHash(std::string_view sql) noexcept;

 private:
  // A text with its hash, worked out once per Take or Give and kept with the entry, so that a
  // lookup, an insertion and an eviction do not each read the text again.
  struct Key {
    std::string_view sql;
    size_t hash;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const noexcept { return key.hash; }
  };
  struct KeyEqual {
    bool operator()(const Key& a, const Key& b) const noexcept {
      // A statement given back names the cache's own copy of its text.
      return a.hash == b.hash &&
             ((a.sql.data() == b.sql.data() && a.sql.size() == b.sql.size()) || a.sql == b.sql);
    }
  };
  struct Entry {
    Text sql;
    size_t hash = 0;
    std::unique_ptr<Cursor> cursor;  // null while taken
  };

  size_t capacity_;
  std::list<Entry> entries_;  // most recently taken or given back first
  // Keys view the texts held in entries_.
  std::unordered_map<Key, std::list<Entry>::iterator, KeyHash, KeyEqual> index_;
  int64_t hits_ = 0;
  int64_t misses_ = 0;
};

}  // namespace database
