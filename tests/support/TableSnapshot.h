// Every table of a test's database as it stands, to show what a call changed, and that a call
// refused changed nothing at all.
//
//   const nuvo_test::CallOutcome outcome = nuvo_test::RunComparingTables([&] {
//     return front->InsertNDenpyo2(50, header, lines, ...);
//   });   // or comparer.Run(...) with a TableComparer kept for many calls
//   EXPECT_EQ(outcome.hr, NDFREG_E_DITL_INFO);
//   EXPECT_EQ(outcome.error, "金額が入力できる範囲を超えています。");
//   EXPECT_EQ(outcome.changes, "");  // each changed row named, table by table
//
// A snapshot holds every stored table of the schema catalogue, each row as the text of its stored
// values, so that a value stored in another form (a real where the column holds an integer) shows
// as a change too. The service store (program and record locks, the error log) is not in it: the
// lock services keep it apart from the business calls, and the error log records a failure by
// design.
//
// A road followed by its inverse is compared the same way, without what such a pair moves by
// design (RoundTripLeftOut): the numbering series and the update times.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/com/HResult.h"

namespace database {
class Session;
}

namespace nuvo_test {

// Table name → its rows, each the stored values' text joined by "|" (NULL as "NULL"), sorted.
using TableSnapshot = std::map<std::string, std::vector<std::string>>;

// The thread's session's view of every catalogue table.
TableSnapshot SnapshotTables();

// What a snapshot leaves out: the tables named, and the columns `column` answers true for (given
// its table's name and its own in lower case).
struct LeftOut {
  std::set<std::string> tables;
  std::function<bool(const std::string& table, const std::string& column)> column;
};
// What a road followed by its inverse changes by design, and what `more` names besides: the
// numbering series (NDen: a number handed out is not given back) and the columns whose names end
// in "UpdateTime" (every write moves them).
LeftOut RoundTripLeftOut(LeftOut more = {});
// The thread's session's view of every catalogue table but what `leftOut` names.
TableSnapshot SnapshotTables(const LeftOut& leftOut);

// The rows of `after` that `before` lacks ("+ ") and those it lost ("- "), under a line with
// their table's name; "" when both hold the same rows.
std::string TableChanges(const TableSnapshot& before, const TableSnapshot& after);

// The money cells of every catalogue table stored as a floating-point number ("table.column:
// value", one a line; "" when none). Only SQLite can hold one: a PostgreSQL money column is an
// integer column.
std::string MoneyStoredAsReal();

struct CallOutcome {
  com::HRESULT hr = com::S_OK;
  std::string error;    // the description of the error information the call left ("" when none)
  std::string changes;  // TableChanges from before the call to after it
};

// Compares every table before and after calls, through a session of its own on the site's
// database (kept while the comparer lives, so a test making many calls prepares its reads once):
// it reads what was committed, nothing a call's own session kept. Make it after the site is set
// up and let it end before the site does.
class TableComparer {
 public:
  TableComparer();
  ~TableComparer();
  TableComparer(const TableComparer&) = delete;
  TableComparer& operator=(const TableComparer&) = delete;

  // What is committed now.
  TableSnapshot Snapshot();

  // Runs `call` in a fresh state: the thread's session is closed before the call (so the call
  // reads nothing this thread's session read or kept) and after it (so nothing of it stays
  // open); error information is cleared before the call and taken after it.
  CallOutcome Run(const std::function<com::HRESULT()>& call);

 private:
  std::shared_ptr<database::Session> session_;
};

// TableComparer().Run(call), for a test that makes one call.
CallOutcome RunComparingTables(const std::function<com::HRESULT()>& call);

}  // namespace nuvo_test
