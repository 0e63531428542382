// The system's database: where it is, and the sessions on it.
//
// The database is named by the registry value HKLM "SOFTWARE\Nuv\NUVO\SERVER" "Database" (a
// file path); without it, <NUVO_HOME>/nuvo.db. Each thread works through one session of its own
// (ThreadSession); SQLite serialises writers across sessions, threads and processes.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

namespace database {

class Session;

class Database {
 public:
  static constexpr std::string_view kRegistryKey = "SOFTWARE\\Nuv\\NUVO\\SERVER";
  static constexpr std::string_view kRegistryValue = "Database";
  static constexpr std::string_view kDefaultFileName = "nuvo.db";

  // The database's path as configured now (read on every call).
  static std::string Path();

  // A new session of its own on Path() / on `path` (created empty when missing). Throws
  // DatabaseError: NotADatabase (the file is left untouched), CannotOpen.
  static std::shared_ptr<Session> Open();
  static std::shared_ptr<Session> Open(const std::string& path);

  // The calling thread's session on Path(), opened on first use and kept until the thread ends.
  // When Path() has changed since (a new NUVO_HOME), the next call outside a transaction opens
  // a session on the new path.
  static std::shared_ptr<Session> ThreadSession();
  // Closes the calling thread's session (rolling back a transaction left open on it).
  static void CloseThreadSession();

  // How long a session waits for another session's write lock before failing with DB_E_BUSY,
  // for every session of the process (default 30 s). Tests shorten it.
  static void SetBusyTimeout(std::chrono::milliseconds timeout);

  // Creates what is missing of the catalogue's schema in Path() (idempotent).
  static void CreateSchema();
};

}  // namespace database
