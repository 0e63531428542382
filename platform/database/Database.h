// The system's database: where it is, and the sessions on it.
//
// The database is named by the registry value HKLM "SOFTWARE\Nuv\NUVO\SERVER" "Database": a
// file path (SQLite) or a "postgresql://" URI (PostgreSQL, PostgresUri.h); without it,
// <NUVO_HOME>/nuvo.db. Each thread works through one session of its own (ThreadSession). On
// SQLite writers run one at a time across sessions, threads and processes; on PostgreSQL writers
// run side by side, serialised by the rows they share (PostgresLink.h).
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace database {

class Session;

class Database {
 public:
  static constexpr std::string_view kRegistryKey = "SOFTWARE\\Nuv\\NUVO\\SERVER";
  static constexpr std::string_view kRegistryValue = "Database";
  static constexpr std::string_view kDefaultFileName = "nuvo.db";

  // The database's path as configured now: read on every call, but once in a business call (a
  // steady view of the registry, win::Registry::SteadyView), which keeps it while the view sees
  // the same settings. The home folder of the default file is made when missing (once per call
  // in a business call); std::filesystem::filesystem_error when it cannot be.
  static std::string Path();
  // `path` as it may be shown or logged: a URI without its password.
  static std::string Shown(const std::string& path);
  // A database beside Path() that commits apart from it (the service store): the file
  // "<path>-<name>", or on PostgreSQL the same database with a writer lock of its own.
  static std::string CompanionPath(const std::string& name);

  // A new session of its own on Path() / on `path` (created empty when missing). Throws
  // DatabaseError: NotADatabase (the file is left untouched), CannotOpen.
  static std::shared_ptr<Session> Open();
  static std::shared_ptr<Session> Open(const std::string& path);

  // The account the database itself vouches for: on PostgreSQL the role the session
  // authenticated as (so a clerk's process cannot act under another clerk's name); nullopt on
  // SQLite, whose callers are their operating-system accounts. Throws DatabaseError when the
  // database cannot be reached.
  static std::optional<std::string> AuthenticatedAccount();

  // The calling thread's session on Path(), opened on first use and kept until the thread ends.
  // When Path() has changed since (a new NUVO_HOME), or its connection was lost, the next call
  // outside a transaction opens a new session.
  static std::shared_ptr<Session> ThreadSession();
  // Closes the calling thread's session (rolling back a transaction left open on it).
  static void CloseThreadSession();

  // How long a session waits for another session's write lock before failing with DB_E_BUSY,
  // for every session of the process (default 30 s). Tests shorten it.
  static void SetBusyTimeout(std::chrono::milliseconds timeout);
  // How many waits of this process for a lock of Path()'s database ran out of the busy timeout:
  // on SQLite a writer's wait for the write lock (each wait once, however it waited), counted
  // while the process keeps a connection to the file open; on PostgreSQL a statement's wait for
  // a row, table or key lock. For tests and figures.
  static int64_t LockWaitsRunOut();

  // Creates what is missing of the catalogue's schema in Path(), and of the service store's tables
  // (ServiceTables.h) in CompanionPath("service") (idempotent).
  static void CreateSchema();
};

}  // namespace database
