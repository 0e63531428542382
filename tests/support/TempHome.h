// A fresh NUVO_HOME for one test: a new temporary folder, set in the environment while the
// object lives, removed with everything in it afterwards.
//
// With NUVO_TEST_DATABASE naming a PostgreSQL database ("postgresql://..."), the home's
// database is a fresh schema of its own in it (the registry value "Database" names it through
// the URI's search_path), dropped afterwards; the same tests then run on PostgreSQL.
#pragma once

#include <libpq-fe.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/win/Registry.h"

namespace nuvo_test {

// The PostgreSQL database the tests run on, or "" for SQLite files.
inline std::string TestDatabase() {
  const char* uri = std::getenv("NUVO_TEST_DATABASE");
  return uri != nullptr ? uri : "";
}

class TempHome {
 public:
  TempHome() {
    std::string pattern = (std::filesystem::temp_directory_path() / "nuvo-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
      throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
    if (const char* old = std::getenv("NUVO_HOME"))
      previous_ = old;
    setenv("NUVO_HOME", path_.c_str(), 1);
    if (const std::string server = TestDatabase(); !server.empty())
      UseSchemaOn(server);
  }
  ~TempHome() {
    if (!schema_.empty())
      RunOn(server_, "DROP SCHEMA IF EXISTS " + schema_ + " CASCADE");
    if (previous_) {
      setenv("NUVO_HOME", previous_->c_str(), 1);
    } else {
      unsetenv("NUVO_HOME");
    }
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempHome(const TempHome&) = delete;
  TempHome& operator=(const TempHome&) = delete;

  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  // The home's database as the registry names it ("" for the default file).
  const std::string& database() const { return database_; }

 private:
  // Runs one command on the server; false when it failed.
  static bool RunOn(const std::string& server, const std::string& sql) {
    PGconn* conn = PQconnectdb(server.c_str());
    bool ok = PQstatus(conn) == CONNECTION_OK;
    if (ok) {
      PQclear(PQexec(conn, "SET lock_timeout = 5000"));
      PQclear(PQexec(conn, "SET client_min_messages = warning"));
      PGresult* result = PQexec(conn, sql.c_str());
      ok = PQresultStatus(result) == PGRES_COMMAND_OK;
      PQclear(result);
    }
    PQfinish(conn);
    return ok;
  }

  void UseSchemaOn(const std::string& server) {
    static int counter = 0;
    std::string name = "home_" + std::to_string(::getpid()) + "_" + std::to_string(++counter);
    if (!RunOn(server, "CREATE SCHEMA " + name))
      throw std::runtime_error("cannot create a schema on NUVO_TEST_DATABASE");
    server_ = server;
    schema_ = name;
    database_ = server + (server.find('?') == std::string::npos ? "?" : "&") +
                "options=-csearch_path%3D" + name;
    win::Registry::SetString(win::RegistryRoot::LocalMachine, "SOFTWARE\\Nuv\\NUVO\\SERVER",
                             "Database", database_);
  }

  std::string path_;
  std::optional<std::string> previous_;
  std::string server_;
  std::string schema_;
  std::string database_;
};

}  // namespace nuvo_test
