// A SELECT over one catalogue table from conditions a component has already checked: comparisons
// with values, lists of values, comparisons of two columns, a validity period that holds a
// reference date, and for a joined query the conditions on a parent table whose key the rows'
// link column names. Only catalogue names reach the text; every value is a bound parameter,
// converted to its column's type. The data components' query objects (IQueryConditions) hold
// one of these.
//
// The statement it makes:
//   SELECT <every column of the table> FROM <table>
//   WHERE <condition> AND ...                       -- in the order added; a list of values
//                                                   -- (OneOf) counts each value once, and
//                                                   -- more than a few integers go as one
//                                                   -- parameter (Dialect::IntegerList)
//     [AND <from> <= ?d AND <to> > ?d]              -- reference date
//     [AND <link> IN (SELECT <key> FROM <parent> WHERE <parent conditions>)]
//   ORDER BY <sort columns, or the table's keys>
// or SELECT COUNT(*) with the same WHERE.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "platform/database/ReadCache.h"
#include "platform/database/Statement.h"

namespace database {

class Dialect;
class Session;
struct Column;
struct TableDefinition;

class ConditionQuery {
 public:
  enum class Op { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

  // `table` (and `parent`) must outlive the query (catalogue definitions live for the process).
  explicit ConditionQuery(const TableDefinition& table);
  // A joined query: rows of `table` whose `link` column names the `parentKey` of a row of
  // `parent` that meets the conditions added with onParent.
  ConditionQuery(const TableDefinition& table, const TableDefinition& parent, std::string link,
                 std::string parentKey);

  // Every column given is one of the table's (or, with onParent, the parent's). A NULL or empty
  // value matches NULL with Equal and non-NULL with NotEqual (the caller refuses it otherwise).
  void Compare(const Column& column, bool onParent, Op op, com::Variant value);
  // column IN (values); a NULL among them also matches NULL. Values for a column that has a list
  // already join that list.
  void OneOf(const Column& column, bool onParent, com::Variant value);
  // column <op> other, two columns of one table.
  void ColumnPair(const Column& column, bool onParent, Op op, const Column& other);
  // from <= date AND to > date; a later call replaces the date.
  void ValidAt(const Column& from, const Column& to, int32_t date);
  void OrderBy(const Column& column, bool descending);
  // Answers `column` (one of the table's); a query given none answers every column. A caller
  // that needs a few columns of many rows reads only those: the rows then hold those fields,
  // in the order selected, and are never kept for later reads (which expect whole rows).
  void Select(const Column& column);

  // The matching rows, every column of the table (the selected ones, when some are), in the
  // order given (else by the table's keys), ready to step. With `lockRows`, rows read to be
  // rewritten: where the session's transaction lets other writers change rows between its
  // statements (Session::LocksReadRows), the rows read stay locked to its end, so no other
  // writer changes them in between.
  Statement Prepare(Session& session, bool lockRows = false) const;
  // SELECT COUNT(*) of the matching rows, ready to step.
  Statement PrepareCount(Session& session) const;
  // The matching rows in a new recordset of the table's layout (of the selected columns only,
  // when some are). Inside a transaction, whole rows read to be read are kept for the
  // transaction's later reads of the same rows (ReadCache.h).
  ado::RecordsetPtr Open(Session& session, bool lockRows = false) const;

 private:
  enum class Kind { Compare, OneOf, Pair };
  struct Condition {
    Kind kind;
    const Column* column;
    bool onParent;
    Op op = Op::Equal;
    std::vector<com::Variant> values;  // Compare: one value; OneOf: the list
    const Column* other = nullptr;     // Pair
  };
  struct Order {
    const Column* column;
    bool descending;
  };
  struct Validity {
    const Column* from;
    const Column* to;
    int32_t date;
  };
  struct Binding {
    com::Variant value;
    const Column* column;  // bound as this column's type; null: as it is
  };

  // How a condition reads in the text beyond its column: how many parameters it takes (a list
  // of integers bound as one value takes none of them, asList instead) and whether it tests NULL.
  struct ConditionShape {
    int parameters = 0;
    bool asList = false;
    bool withNull = false;
  };

  // What names the rows the query reads, for the session's kept reads; nullopt when the query is
  // not one to keep (a table outside the catalogue, a value that does not fit its column).
  std::optional<ReadKey> KeyOfRows() const;

  // The values to bind, in the order the text reads them, for the conditions on the table
  // (with the reference date) or on the parent; fills each condition's shape.
  void CollectBindings(const Dialect& dialect, bool parent, std::vector<Binding>& bindings,
                       std::vector<ConditionShape>& shapes) const;
  // A OneOf condition's values, each distinct value once; NULL among them is tested apart.
  static void OneOfBindings(const Dialect& dialect, const Condition& c,
                            std::vector<Binding>& bindings, ConditionShape& shape);
  // The text of the conditions on the table or on the parent, numbering parameters on from
  // `parameter`.
  std::string Conjunction(const Dialect& dialect, bool parent,
                          const std::vector<ConditionShape>& shapes, int& parameter) const;
  std::string Text(const Dialect& dialect, bool count, bool lock,
                   const std::vector<ConditionShape>& shapes) const;
  // What the text depends on, to find a text made before: its bytes, in `room` when they fit
  // there, else in `spill`.
  std::string_view ShapeKey(const Dialect& dialect, bool count, bool lock,
                            const std::vector<ConditionShape>& shapes, std::span<char> room,
                            std::string& spill) const;
  Statement Build(Session& session, bool count, bool lock) const;
  // `statement` with `bindings` bound.
  Statement Bound(Statement statement, const std::vector<Binding>& bindings) const;

  const TableDefinition& table_;
  const TableDefinition* parent_ = nullptr;
  std::string link_;
  std::string parentKey_;
  std::vector<Condition> conditions_;
  std::vector<Order> order_;
  std::vector<const Column*> selected_;  // empty: every column
  std::optional<Validity> validity_;
};

}  // namespace database
