// The smallest C++ program that does what a program of this system starts with: it opens an
// SQLite database file, runs one query (the file's user version, read from its header) and prints
// the answer. The start-up bench (StartupBench.cpp) runs nuvo-host beside it; the query leaves the
// schema unread so that the figure is the two programs' start-up, not the site's tables.
#include <sqlite3.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: nuvo_minimal_sqlite DATABASE\n");
    return 2;
  }
  const std::string path = argv[1];
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    std::fprintf(stderr, "%s: %s\n", path.c_str(), sqlite3_errmsg(db));
    sqlite3_close(db);
    return 1;
  }
  sqlite3_stmt* statement = nullptr;
  int version = -1;
  if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &statement, nullptr) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW)
    version = sqlite3_column_int(statement, 0);
  sqlite3_finalize(statement);
  sqlite3_close(db);
  std::printf("user version %d\n", version);
  return version < 0 ? 1 : 0;
}
