/*
 * Keeps idle cursors in a list ordered by recent use, found through a hash index whose keys only
 * view the texts the entries hold. Take moves a cursor out and leaves its entry behind, so Give
 * normally just refills that entry. Only a text without an entry makes Give add one, and possibly
 * evict the last. Because of the views, an entry must exist before its key is made.
 */
#include "platform/database/StatementCache.h"

#include <cctype>
#include <functional>

#include "platform/database/Cursor.h"
#include "platform/database/Names.h"

namespace database {
namespace {

// The first word of the text, skipping blanks and comments before it.
std::string_view FirstWord(std::string_view sql) {
  const size_t i = PastBlanksAndComments(sql, 0);
  size_t end = i;
  while (end < sql.size() && std::isalpha(static_cast<unsigned char>(sql[end])))
    ++end;
  return sql.substr(i, end - i);
}

}  // namespace

StatementCache::~StatementCache() {
  Clear();
}

bool StatementCache::Keeps(std::string_view sql) {
  if (sql.starts_with("SELECT "))  // as the query builders begin every query
    return true;
  const std::string_view word = FirstWord(sql);
  for (std::string_view kept : {"SELECT", "INSERT", "UPDATE", "DELETE", "REPLACE", "WITH"}) {
    if (SameName(word, kept))
      return true;
  }
  return false;
}

// Up to 256 characters the whole text is hashed. Of a text of 300, the 44 characters at offsets 64
// to 107 go unread.
size_t StatementCache::TextHash(std::string_view sql) noexcept {
  constexpr size_t kHead = 64;
  constexpr size_t kTail = 192;
  const std::hash<std::string_view> hash;
  if (sql.size() <= kHead + kTail)
    return hash(sql);
  return hash(sql.substr(0, kHead)) ^ (hash(sql.substr(sql.size() - kTail)) * 31) ^ sql.size();
}

StatementCache::Taken StatementCache::Take(std::string_view sql, size_t hash) {
  const auto found = index_.find(Key{sql, hash});
  if (found == index_.end()) {
    ++misses_;
    return {};
  }
  const auto entry = found->second;
  // The text is in use elsewhere: the caller prepares its own cursor but shares this copy of the
  // text.
  if (!entry->cursor) {
    ++misses_;
    return {nullptr, entry->sql};
  }
  ++hits_;
  // Splicing keeps list iterators valid, so the index needs no update.
  entries_.splice(entries_.begin(), entries_, entry);
  return {std::move(entry->cursor), entry->sql};
}

void StatementCache::Give(Text text, size_t hash, std::unique_ptr<Cursor> cursor) noexcept {
  if (!cursor || !text)
    return;
  try {
    cursor->Reset();
  } catch (...) {
    return;  // a statement that cannot be reset is not kept
  }
  if (capacity_ == 0)
    return;
  if (const auto found = index_.find(Key{*text, hash}); found != index_.end()) {
    if (found->second->cursor)
      return;  // one idle statement per text is enough: this one is finalized
    found->second->cursor = std::move(cursor);
    entries_.splice(entries_.begin(), entries_, found->second);
    return;
  }
  try {
    entries_.push_front(Entry{std::move(text), hash, std::move(cursor)});
  } catch (...) {
    return;
  }
  try {
    index_.emplace(Key{*entries_.front().sql, hash}, entries_.begin());
  } catch (...) {
    // An entry without an index key could never be found, so it goes too.
    entries_.pop_front();
    return;
  }
  if (entries_.size() > capacity_) {
    // The key views the entry's text, so it is erased first. The entry may be one whose cursor is
    // taken; giving that back later adds a new entry.
    index_.erase(Key{*entries_.back().sql, entries_.back().hash});
    entries_.pop_back();
  }
}

void StatementCache::Clear() noexcept {
  index_.clear();
  entries_.clear();
}

}  // namespace database
