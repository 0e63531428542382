// How a transaction takes the database's write lock. A transaction begins at its first statement,
// not when it is opened, so that nothing is held while its caller prepares or waits.
//
//   Read   a snapshot of the committed data at the first statement; no write lock. Readers never
//          wait for a writer. Should it write after all, it asks for the write lock then, and
//          fails with DB_E_CONFLICT when another session committed since its snapshot.
//   Write  the write lock at the first statement (waiting for it, holding nothing, behind any
//          other writer) and kept to the end: writers run one at a time, so a row read and then
//          written back (a slip number series) cannot change in between.
//   LateWrite  a business call that writes (complus::CallScope): the write lock when the
//          transaction first needs it, and kept to the end as Write. It needs it at its first
//          writing statement, its first read of rows to rewrite (TableQuery and ConditionQuery
//          with lockRows) and its first key lock (Session::LockKey); the plain reads before run
//          on a snapshot of committed data taken at the first of them, holding no lock, so that
//          other writers go on while the call reads its masters and settings. What those reads
//          found may have changed by the time the call writes, as on PostgreSQL, whose writing
//          transactions (READ COMMITTED) are all this: a row the call rewrites is read with
//          lockRows, and a check that must still hold when the call writes runs under a key
//          lock. From the lock on, every read sees the latest data.
#pragma once

namespace database {

enum class TransactionMode { Read, Write, LateWrite };

}  // namespace database
