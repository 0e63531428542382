// How a transaction takes the database's write lock. A transaction begins at its first statement,
// not when it is opened, so that nothing is held while its caller prepares or waits.
//
//   Read   a snapshot of the committed data at the first statement; no write lock. Readers never
//          wait for a writer. Should it write after all, it asks for the write lock then, and
//          fails with DB_E_CONFLICT when another session committed since its snapshot.
//   Write  the write lock at the first statement (waiting for it, holding nothing, behind any
//          other writer) and kept to the end: writers run one at a time, so a row read and then
//          written back (a slip number series) cannot change in between.
#pragma once

namespace database {

enum class TransactionMode { Read, Write };

}  // namespace database
