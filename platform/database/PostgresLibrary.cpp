/*
 * Opens libpq with dlopen and fills a table of function pointers by looking up each symbol by
 * name. The first call of Pq() runs Load, which hands the table's members to Resolve one by one; a
 * failure at either step leaves through CannotLoad as a DatabaseError. The table is complete or
 * not there at all, so callers use its pointers without testing them.
 */
#include "platform/database/PostgresLibrary.h"

#include <dlfcn.h>

#include <string>

#include "platform/database/DatabaseError.h"

namespace database {
namespace {

// The library's file: its major version is its interface (libpq has kept version 5 since
// PostgreSQL 8.0).
constexpr const char* kLibraryFile = "libpq.so.5";

// Never returns, so the code after a call may count on a handle or pointer that is not null.
[[noreturn]] void CannotLoad(const std::string& what) {
  throw DatabaseError(DatabaseErrorKind::CannotOpen,
                      "The PostgreSQL client library cannot be used: " + what);
}

// Function is deduced from the member, so the cast gives the symbol the signature libpq's header
// declares. Nothing checks the name against the member: library.clear paired with "PQfinish" would
// compile and resolve.
template <class Function>
void Resolve(void* handle, Function& function, const char* name) {
  function = reinterpret_cast<Function>(dlsym(handle, name));
  // A libpq older than pipeline mode has the same file name and opens, but stops here with
  // "libpq.so.5 has no PQenterPipelineMode".
  if (function == nullptr)
    CannotLoad(std::string(kLibraryFile) + " has no " + name);
}

PostgresLibrary Load() {
  // Never unloaded: connections and results made through it may live until the process ends.
  void* handle = dlopen(kLibraryFile, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    // dlerror() clears the error as it returns it, so its one answer is kept for both the test and
    // the message.
    const char* error = dlerror();
    CannotLoad(error != nullptr ? error : kLibraryFile);
  }
  // A member added to the struct needs its line below too: without one it stays null and crashes
  // at its first call.
  PostgresLibrary library{};
  Resolve(handle, library.backendPID, "PQbackendPID");
  Resolve(handle, library.clear, "PQclear");
  Resolve(handle, library.cmdTuples, "PQcmdTuples");
  Resolve(handle, library.connectdbParams, "PQconnectdbParams");
  Resolve(handle, library.conninfoFree, "PQconninfoFree");
  Resolve(handle, library.conninfoParse, "PQconninfoParse");
  Resolve(handle, library.consumeInput, "PQconsumeInput");
  Resolve(handle, library.describePrepared, "PQdescribePrepared");
  Resolve(handle, library.encryptPasswordConn, "PQencryptPasswordConn");
  Resolve(handle, library.enterPipelineMode, "PQenterPipelineMode");
  Resolve(handle, library.errorMessage, "PQerrorMessage");
  Resolve(handle, library.exec, "PQexec");
  Resolve(handle, library.execParams, "PQexecParams");
  Resolve(handle, library.execPrepared, "PQexecPrepared");
  Resolve(handle, library.exitPipelineMode, "PQexitPipelineMode");
  Resolve(handle, library.finish, "PQfinish");
  Resolve(handle, library.fname, "PQfname");
  Resolve(handle, library.freemem, "PQfreemem");
  Resolve(handle, library.ftable, "PQftable");
  Resolve(handle, library.ftablecol, "PQftablecol");
  Resolve(handle, library.ftype, "PQftype");
  Resolve(handle, library.getResult, "PQgetResult");
  Resolve(handle, library.getisnull, "PQgetisnull");
  Resolve(handle, library.getvalue, "PQgetvalue");
  Resolve(handle, library.makeEmptyPGresult, "PQmakeEmptyPGresult");
  Resolve(handle, library.nfields, "PQnfields");
  Resolve(handle, library.ntuples, "PQntuples");
  Resolve(handle, library.pingParams, "PQpingParams");
  Resolve(handle, library.pipelineSync, "PQpipelineSync");
  Resolve(handle, library.prepare, "PQprepare");
  Resolve(handle, library.resultErrorField, "PQresultErrorField");
  Resolve(handle, library.resultErrorMessage, "PQresultErrorMessage");
  Resolve(handle, library.resultStatus, "PQresultStatus");
  Resolve(handle, library.sendQueryParams, "PQsendQueryParams");
  Resolve(handle, library.sendFlushRequest, "PQsendFlushRequest");
  Resolve(handle, library.sendPrepare, "PQsendPrepare");
  Resolve(handle, library.sendQueryPrepared, "PQsendQueryPrepared");
  Resolve(handle, library.setNoticeProcessor, "PQsetNoticeProcessor");
  Resolve(handle, library.socket, "PQsocket");
  Resolve(handle, library.status, "PQstatus");
  Resolve(handle, library.transactionStatus, "PQtransactionStatus");
  return library;
}

}  // namespace

// The table holds plain pointers and has no destructor to run, so the reference still works in
// destructors that run at exit.
const PostgresLibrary& Pq() {
  // Loaded once, by the first thread that asks; a load that throws is tried again next time.
  static const PostgresLibrary library = Load();
  return library;
}

}  // namespace database
