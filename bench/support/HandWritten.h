// The raw side of the reads and the write roads: the statements of one operation of the project,
// as a careful program would run them, replayed raw on the files it ran on (or on copies).
//
// The program is derived from what the operation ran (StopRecordingWithFiles), statement by
// statement, by these rules, so that it does the same work (the same rows read, written, locked
// and committed, with the same values) and nothing twice:
//   1. savepoints go (SAVEPOINT, RELEASE, ROLLBACK TO): the program has one transaction per
//      file and nothing in it to undo part-way;
//   2. a transaction that writes nothing goes, its reads kept (BEGIN ... ROLLBACK or COMMIT
//      around reads only);
//   3. a query of rows already read on the same file goes: each row is read once, with every
//      column the program needs (the same rows: the same text from FROM on, whatever the order
//      and columns, a one-value IN list taken as an equality), and a count of rows the program
//      reads anyway goes;
//   4. a query of a table the operation has already written goes: the program knows what it
//      wrote (and takes a new row's id from the insert);
//   5. everything else stays: every insert, update and delete, as the operation ran it, and each
//      transaction that writes, with its commit.
// The count of the program is the `replayed` counter. Every write stays as the operation ran it,
// so this is the raw side's work, not the least the work needs: that is written by hand (below).
//
// Each statement is prepared once from its own text, with its parameters, and each run binds the
// values the operation bound (read back from the text with the values), as a program with
// prepared statements does: the 200 line inserts are one statement bound 200 times. A write road
// replays on copies of the files it ran on, which keep the project's books apart from the
// replay's writes; each round replays the same statements with the same values, so a row one
// statement removed the first time is not there to remove in a later round. A lock row is
// released by its id, which the replay's insert makes anew each round: the replay's release
// takes the lock row its round inserted.
//
// Copies made after the operation hold what it wrote: replayed there, its updates find their
// rows already as they leave them, and SQLite, finding a new row the same as the old one, has
// less to write and commit. A replay can instead start where the operation started: the site's
// database copied before the operation (SnapshotDatabase), each run there ending its
// transactions in ROLLBACK instead of COMMIT, so that every run does the writes for real from
// the same state. That run commits nothing: its instructions compare, its CPU and wall time
// (without the log write and sync of a commit) do not.
//
// Beside this trace-derived program, each bench writes down by hand the minimum a careful program
// needs for its call, a number with its reasoning beside it (a short table: which table, how
// many statements, why), checked by nothing but review. The trace keeps every write as the call
// ran it, so a statement per row never shows there as excess; the hand-written count is what the
// call's count is judged against. One rule for every bench:
//   - a transaction is its BEGIN and its COMMIT; a write that is a transaction of its own (one
//     statement) needs neither; nothing is undone part-way, so there are no savepoints; a call
//     that reads several tables for one answer reads them in one transaction;
//   - each table is read once: every row the call needs of it in one query (all the keys in one
//     list, the rows of two conditions by OR); a second query only where its keys come from rows
//     an earlier query answered (the customer who is billed, named by the customer's row);
//   - nothing the call wrote is read back (the program knows it), and nothing is counted that a
//     query already read;
//   - each table is written by one statement for each kind of change, whatever the number of
//     rows: rows that differ only in their values go in one set-based statement (a multi-row
//     INSERT, an INSERT ... ON CONFLICT DO UPDATE of several rows, an UPDATE or DELETE of every
//     row one condition names, an UPDATE ... FROM (VALUES ...) giving rows values of their own);
//     a value known only once a row is inserted (its own id, its number taken last) is written by
//     one UPDATE after it;
//   - a program lock nobody holds is taken in the lock store by one statement, a transaction of
//     its own: the new holder inserted where no row holds the id (INSERT ... SELECT ... WHERE NOT
//     EXISTS ... RETURNING its id) (1); it is released by deleting its own row by its id (1);
//   - the counts are the bench's own case: its number of lines, the rows that exist as the bench
//     finds them (the stock and totals rows a slip moves exist in daily use).
#pragma once

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "RawReplay.h"

namespace nuvo_bench {

std::vector<RecordedStatement> ReplayedProgram(const std::vector<RecordedStatement>& ran);

// The statement counters of a call, each bench's beside its times:
//   statements     what the call ran (every statement SQLite's trace saw on this thread, the
//                  transactions' own statements and the savepoints included)
//   replayed       what ReplayedProgram derives from them
//   hand_written   the minimum written by hand in the bench (the rule above)
//   over_hand_written  statements / hand_written
void ReportStatements(benchmark::State& state, const std::vector<RecordedStatement>& ran,
                      int handWritten);

// A value bound to a parameter: NULL, an integer, a real or a text.
using BoundValue = std::variant<std::monostate, int64_t, double, std::string>;

// The values `expanded` (sqlite3_expanded_sql) holds where `text` has its parameters, by
// parameter number ("?NNN" as numbered, "?" as SQLite numbers it). Throws std::runtime_error when
// the two texts do not match.
std::vector<BoundValue> BoundValues(const std::string& text, const std::string& expanded);

// Copies the database at `from` (its committed content, now) to `to`.
void CopyDatabase(const std::string& from, const std::string& to);

// Copies the database at `path` (its committed content, now) to where a ProgramReplay of
// Files::kFromSnapshot finds it.
void SnapshotDatabase(const std::string& path);

class ProgramReplay {
 public:
  enum class Files { kCopies, kInPlace, kFromSnapshot };

  // kCopies copies each file `program` names (its committed content, now) beside it and runs
  // there; kInPlace runs on the files themselves (a program that only reads); kFromSnapshot runs
  // on `snapshot` as SnapshotDatabase copied it before the operation, each of its transactions
  // rolled back at its end, and on copies made now of the other files. Every statement is
  // prepared once on a raw connection per file.
  ProgramReplay(std::vector<RecordedStatement> program, Files files,
                const std::string& snapshot = {});
  ~ProgramReplay();
  ProgramReplay(const ProgramReplay&) = delete;
  ProgramReplay& operator=(const ProgramReplay&) = delete;

  // Binds and steps every statement in order to its end, reading each column of each row.
  void Run();
  // The same inside one read transaction on each file, as a program reading one slip whole
  // reads it: one snapshot, and the file's shared lock taken once rather than per statement.
  // For a program that only reads (its own transactions, dropped by rule 2, are not replayed).
  void RunInReadTransaction();
  // The same, keeping every value read, as a program answering its caller with the rows holds
  // them: integers, reals and texts, each a cell of its own. Answers the cells kept.
  size_t RunKeepingRows();
  size_t size() const { return steps_.size(); }

 private:
  struct Step {
    sqlite3* db;
    sqlite3_stmt* stmt;
    std::vector<BoundValue> values;
  };
  void Bind(const Step& step);

  struct File {
    std::string path;  // the copy, or the file itself
    sqlite3* db = nullptr;
    bool copied = false;
    bool rolledBack = false;  // the snapshot: each transaction rolled back
  };
  std::map<std::string, File> files_;
  std::map<std::pair<sqlite3*, std::string>, sqlite3_stmt*> prepared_;
  std::vector<Step> steps_;
  volatile int64_t sink_ = 0;  // keeps the column reads
};

}  // namespace nuvo_bench
