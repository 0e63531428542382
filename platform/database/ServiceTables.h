// The tables of the service store (the lock services and the error log keep them apart from the
// business calls; components/services/ServiceStore.h says why): program locks, record locks and
// the error log. On SQLite they stand in a file of their own beside the database
// (Database::CompanionPath), on PostgreSQL in the database itself.
//
//   ProgramLock  PlockID (lock number), PlockProgramID, PlockUserKey, PlockComputerName (host),
//                PlockBootID, PlockProcessID, PlockStartToken, PlockOwner, PlockTime,
//                PlockLeaseUntil, PlockShared (1: held by a saver of its own program, beside other
//                such savers; 0 or null: held alone), PlockConnection (the database connection the
//                holder keeps its locks on)
//   RecordLock   RlockNo (lock number), RlockTable, RlockRecordID, RlockProgramID,
//                RlockComputerName (as the caller names it), RlockHost, RlockBootID,
//                RlockProcessID, RlockStartToken, RlockOwner, RlockTime, RlockLeaseUntil,
//                RlockConnection
//   ErrorLog     ErrorLogID, ErrorLogTime, ErrorLogHResult, ErrorLogSource,
//                ErrorLogSystemMessage, ErrorLogDescription, ErrorLogContext,
//                ErrorLogProcessID, ErrorLogComputerName
#pragma once

#include <array>

namespace database {

class Session;
struct TableDefinition;

class ServiceTables {
 public:
  static const TableDefinition& ProgramLocks();
  static const TableDefinition& RecordLocks();
  static const TableDefinition& ErrorLog();
  static std::array<const TableDefinition*, 3> All();

  // Whether every table and column above is in `session`'s database: one query, which changes
  // nothing (run outside any transaction).
  static bool Present(Session& session);
  // Makes what is missing of them there: the tables, and the columns added since a table was
  // made. Schema changes: setup runs it, as the owner of the schema.
  static void Create(Session& session);
};

}  // namespace database
