// The rows a business call has read, kept for the call's later reads of the same rows: one call
// asks for the same customer, employee, products and company settings from several components
// (the slip's checks, its tax lines, the monthly totals, the journal), each through a query of its
// own. A session keeps them for the transaction it has open, and only as long as the call has not
// changed them:
//   - the cache starts empty with each transaction and is emptied when the transaction ends, when
//     a savepoint is rolled back (a row read after a write the rollback undid), and when the
//     session gives up its snapshot to wait (ReleaseForWait: others may change rows meanwhile);
//   - a statement that writes a table (INSERT, UPDATE, DELETE) drops what was read of it; one
//     whose table is not plain to see drops everything (the catalogue's tables have no triggers
//     and no cascading keys, so a statement writes the one table it names);
//   - only reads made to be read (not rows locked to be rewritten) of a few rows are kept, and
//     each read is answered with a recordset of its own, which the caller may change freely.
// The key names the rows, not the text (ReadKey): the table (and a joined query's parent), the
// conditions in any order with their values converted to their columns' types, a list of one
// value taken as an equality, a validity period as its two comparisons. The two query builders
// (ConditionQuery, TableQuery) make the same key for the same rows. A read in another order is
// answered from the kept rows when they are one row or none, or sorted anew when every column of
// the order holds numbers (compared as the database compares them) and none is NULL; a read in
// no order takes kept rows read in no order, or a single row.
//
// A read the kept rows hold a part of is answered from them too (two checks of one call read the
// same masters, each its own way: the products of a whole slip, then one line's): a kept read of
// one table, no join, whose every condition the read has, or names a list of values the read's
// equality or list on that column picks from; the read's further conditions are equalities or
// lists on number columns, which pick the rows exactly as the database compares them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "platform/database/RecordsetLoader.h"

namespace database {

struct Column;
struct TableDefinition;

// The rows a query reads, as the cache knows them.
class ReadKey {
 public:
  // The operators of both query builders, in their order.
  enum class Op { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

  explicit ReadKey(const TableDefinition& table) : table_(&table) {
    // A key has a few conditions and an order or two: room for them once.
    conditions_.reserve(96);
    spans_.reserve(4);
    order_.reserve(2);
  }
  // A joined query: the rows whose `link` names the `parentKey` of a parent row meeting the
  // conditions added with onParent.
  void Parent(const TableDefinition& parent, std::string_view link, std::string_view parentKey);
  // column <op> value; false when the value does not fit the column (the query then fails on
  // its own).
  bool Compare(const Column& column, bool onParent, Op op, const com::Variant& value);
  // column IN (values); a list of one value that is not NULL is an equality.
  bool OneOf(const Column& column, bool onParent, const std::vector<com::Variant>& values);
  // column <op> other.
  void Pair(const Column& column, bool onParent, Op op, const Column& other);
  void OrderBy(const Column& column, bool descending);

  const TableDefinition& table() const { return *table_; }
  const TableDefinition* parent() const { return parent_; }
  // The conditions, whatever the order they were given in (worked out once: the cache looks a
  // read up and then keeps it under the same key).
  const std::string& Rows() const;
  // Rows(), handed over: the key names no rows afterwards.
  std::string TakeRows() &&;
  struct Order {
    const Column* column;
    bool descending;
  };
  const std::vector<Order>& order() const { return order_; }

 private:
  void Put(std::string& into, const void* bytes, size_t size) const;
  // Starts a condition's bytes in conditions_; EndCondition marks where it ends.
  void BeginCondition() { begun_ = conditions_.size(); }
  void EndCondition();

  const TableDefinition* table_;
  const TableDefinition* parent_ = nullptr;
  std::string join_;
  // Every condition's bytes one after the other, each a span of them: a few conditions a key,
  // held without a string of their own.
  std::string conditions_;
  std::vector<std::pair<uint32_t, uint32_t>> spans_;  // offset, length
  size_t begun_ = 0;
  std::vector<Order> order_;
  mutable std::string rows_;  // Rows(), empty until asked for and after a condition is added
};

class ReadCache {
 public:
  static constexpr size_t kRowsKept = 16;      // a read of more rows is not kept
  static constexpr size_t kEntriesKept = 256;  // beyond this, the oldest reads are dropped

  // A new recordset of the key's table holding the rows kept for `key`, in its order; null when
  // none is kept that fits.
  ado::RecordsetPtr Find(const ReadKey& key) const;
  // How many rows `key` names, when they are kept.
  std::optional<int64_t> Count(const ReadKey& key) const;
  // Keeps the rows `read` holds (its cursor is left on the first row) as the rows of `key`.
  void Keep(ReadKey&& key, ado::Recordset& read);

  // A value the transaction derived from rows it read of `tables` (the answer of a check over the
  // masters a slip names), kept for its later steps as those rows are: dropped when a statement
  // writes one of the tables, and with every kept read (Clear). A business object called inside
  // another's call (another module's) finds what its caller's steps, or an earlier call of its
  // own, derived. Keys name their maker ("<module>.<check>|<inputs>"), so no two makers share
  // one, and a key says the type of its value: the maker casts it back. Null when nothing is
  // kept under `key`.
  std::shared_ptr<const void> FindDerived(std::string_view key) const;
  void KeepDerived(std::string key, std::vector<std::string> tables,
                   std::shared_ptr<const void> value);

  // A statement is about to run on the session: a write drops what was read of its table.
  void BeforeStatement(std::string_view sql);
  void Clear();
  bool empty() const { return entries_.empty() && derived_.empty(); }

 private:
  struct Entry {
    std::vector<ReadKey::Order> order;
    std::array<const TableDefinition*, 2> tables;  // the table and a joined query's parent
    // Shared with the recordset that read them, and with each answered from them: each copies
    // them before changing them, so no answer sees another's changes (ado::ShareRows).
    ado::SharedRows rows;
    size_t age = 0;
  };
  // The kept rows in `order`, when they can be given so; `asKept` when that is the order they
  // were kept in.
  static std::optional<std::vector<const std::vector<com::Variant>*>> InOrder(
      const Entry& entry, const std::vector<ReadKey::Order>& order, bool& asKept);
  // The rows `key` names as a part of a kept read's (see above); null when no kept read holds
  // them.
  ado::RecordsetPtr FindPart(const ReadKey& key) const;
  // Kept rows in `order`, as InOrder gives them.
  static std::optional<std::vector<const std::vector<com::Variant>*>> RowsInOrder(
      std::vector<const std::vector<com::Variant>*> rows, const TableDefinition& table,
      const std::vector<ReadKey::Order>& keptOrder, const std::vector<ReadKey::Order>& order,
      bool& asKept);
  void Forget(std::string_view table);

  std::map<std::string, Entry> entries_;
  size_t age_ = 0;
  struct Derived {
    std::vector<std::string> tables;
    std::shared_ptr<const void> value;
  };
  std::map<std::string, Derived, std::less<>> derived_;
};

// What makes two values converted to one column's type the same value: equal keys for equal
// values (a text by its characters, a real or a date by its bits).
std::string SameValueKey(const com::Variant& converted);
// The same key appended to `into`.
void AppendSameValueKey(std::string& into, const com::Variant& converted);

// The rows of `rows` in a recordset of the layout `table`'s name names (RecordsetLoader::Load);
// the catalogue's own table is that layout, taken without a look-up by name.
ado::RecordsetPtr LoadAsLayoutOf(Statement& rows, const TableDefinition& table);

// A query's rows: those `kept` holds for `key` when it holds them; else the rows of the statement
// `prepare` gives, in a recordset of `layout`'s, kept under `key` when there is one. No `kept` (a
// read that locks its rows, or a session that keeps none) always reads.
template <class Prepare>
ado::RecordsetPtr ReadThroughKept(ReadCache* kept, std::optional<ReadKey> key, Prepare&& prepare,
                                  const TableDefinition& layout) {
  const bool keeps = kept != nullptr && key.has_value();
  if (keeps) {
    if (ado::RecordsetPtr found = kept->Find(*key))
      return found;
  }
  auto rows = prepare();
  ado::RecordsetPtr read = LoadAsLayoutOf(rows, layout);
  if (keeps)
    kept->Keep(std::move(*key), *read);
  return read;
}

}  // namespace database
