// The PostgreSQL client library (libpq), loaded the first time a site's PostgreSQL database is
// used: a process on an SQLite site never loads it, nor the libraries it pulls in (TLS, Kerberos,
// LDAP), which cost every program's start. Its functions are reached through Pq(), named as libpq
// names them without their "PQ": Pq().exec(connection, sql) is PQexec(connection, sql). The
// header gives libpq's types only.
#pragma once

#include <libpq-fe.h>

namespace database {

struct PostgresLibrary {
  decltype(&::PQbackendPID) backendPID;
  decltype(&::PQclear) clear;
  decltype(&::PQcmdTuples) cmdTuples;
  decltype(&::PQconnectdbParams) connectdbParams;
  decltype(&::PQconninfoFree) conninfoFree;
  decltype(&::PQconninfoParse) conninfoParse;
  decltype(&::PQconsumeInput) consumeInput;
  decltype(&::PQdescribePrepared) describePrepared;
  decltype(&::PQencryptPasswordConn) encryptPasswordConn;
  decltype(&::PQenterPipelineMode) enterPipelineMode;
  decltype(&::PQerrorMessage) errorMessage;
  decltype(&::PQexec) exec;
  decltype(&::PQexecParams) execParams;
  decltype(&::PQexecPrepared) execPrepared;
  decltype(&::PQexitPipelineMode) exitPipelineMode;
  decltype(&::PQfinish) finish;
  decltype(&::PQfname) fname;
  decltype(&::PQfreemem) freemem;
  decltype(&::PQftable) ftable;
  decltype(&::PQftablecol) ftablecol;
  decltype(&::PQftype) ftype;
  decltype(&::PQgetResult) getResult;
  decltype(&::PQgetisnull) getisnull;
  decltype(&::PQgetvalue) getvalue;
  decltype(&::PQmakeEmptyPGresult) makeEmptyPGresult;
  decltype(&::PQnfields) nfields;
  decltype(&::PQntuples) ntuples;
  decltype(&::PQpingParams) pingParams;
  decltype(&::PQpipelineSync) pipelineSync;
  decltype(&::PQprepare) prepare;
  decltype(&::PQresultErrorField) resultErrorField;
  decltype(&::PQresultErrorMessage) resultErrorMessage;
  decltype(&::PQresultStatus) resultStatus;
  decltype(&::PQsendQueryParams) sendQueryParams;
  decltype(&::PQsendFlushRequest) sendFlushRequest;
  decltype(&::PQsendPrepare) sendPrepare;
  decltype(&::PQsendQueryPrepared) sendQueryPrepared;
  decltype(&::PQsetNoticeProcessor) setNoticeProcessor;
  decltype(&::PQsocket) socket;
  decltype(&::PQstatus) status;
  decltype(&::PQtransactionStatus) transactionStatus;
};

// The library, loaded on first use and kept for the process. Throws DatabaseError (CannotOpen)
// when it cannot be loaded or lacks a function; a later call tries again.
const PostgresLibrary& Pq();

}  // namespace database
