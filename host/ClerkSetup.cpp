/*
 * Sets up a clerk in two stages, a database role and then the user's rows, and obtains the
 * password for it. AddClerk makes the role only where the database path is a PostgreSQL URI, then
 * has AddUser write the user and its rights in one transaction, each row through InsertRow.
 * ReadClerkPassword chooses where the password comes from and leaves the reading of a line to
 * ReadLine.
 */
#include "host/ClerkSetup.h"

#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "platform/database/Database.h"
#include "platform/database/PostgresRoles.h"
#include "platform/database/PostgresUri.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"
#include "platform/database/TableQuery.h"
#include "platform/database/TableWriter.h"
#include "platform/database/Transaction.h"

namespace host {
namespace {

// Change (1) and approve (2); closing order slips and the rest stay the administrator's to give
// through the user master.
constexpr int32_t kClerkRights = 1 | 2;

// Fills one row in an empty recordset of the table's layout and has the table writer insert it. It
// commits nothing itself, so several calls can share the caller's transaction.
void InsertRow(database::Session& session, const std::string& table,
               std::initializer_list<std::pair<const char*, com::Variant>> values) {
  const auto& catalogue = database::SchemaCatalogue::Instance();
  ado::RecordsetPtr row = catalogue.EmptyRecordset(table);
  row->AddNew();
  for (const auto& [column, value] : values)
    row->SetValue(column, value);
  row->Update();
  database::TableWriter(session, catalogue.Table(table))
      .Insert(*row, database::TableWriter::Ids::Keep);
}

void AddUser(database::Session& session, const std::string& name) {
  database::Transaction transaction(session);
  database::TableQuery existing(database::SchemaCatalogue::Instance().Table("SysUser"));
  existing.Where("SysUserID", com::Variant(name));
  // Leaving here without a commit loses nothing, as only a read has been done so far.
  if (existing.Count(session) > 0)
    return;
  int32_t key = 0;
  database::Statement keys = session.Prepare("SELECT MAX(SysUserKey) FROM SysUser");
  // MAX over an empty table still answers one row, holding NULL; the key then stays 0 and the
  // first user gets 1. With 7 as the highest key, the new user gets 8.
  if (keys.Step() && !keys.Get(0).IsNull())
    key = keys.Get(0).ToI4();
  InsertRow(session, "SysUser",
            {{"SysUserID", com::Variant(name)},
             {"SysUserShortName", com::Variant(name)},
             {"SysUserKey", com::Variant(key + 1)}});
  InsertRow(session, "UserAuthority",
            {{"UserAuthorityUserID", com::Variant(name)},
             {"UserAuthorityProgram", com::Variant(int32_t{0})},
             {"UserAuthorityRights", com::Variant(kClerkRights)},
             {"UserAuthorityArari", com::Variant(int16_t{0})}});
  transaction.Commit();
}

// One line from standard input, without its line end; echo off while it is typed on a terminal.
std::string ReadLine(bool hidden) {
  termios saved{};
  // tcgetattr fails when standard input is no terminal; `saved` is then never written back.
  const bool quiet = hidden && tcgetattr(STDIN_FILENO, &saved) == 0;
  if (quiet) {
    termios silent = saved;
    silent.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    // TCSAFLUSH also drops input typed before the echo went off.
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &silent);
  }
  // Read through stdio: <iostream> would give every start of nuvo-host the standard streams'
  // set-up, for a line read only when a clerk is added.
  std::string line;
  // `c` stays an int so that EOF differs from every byte. Input that ends without a line end still
  // yields what was read.
  for (int c = std::getchar(); c != EOF && c != '\n'; c = std::getchar())
    line.push_back(static_cast<char>(c));
  if (quiet) {
    // The typed line end was not echoed, so one is printed to move the cursor on.
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
    std::fputs("\n", stderr);
  }
  if (!line.empty() && line.back() == '\r')
    line.pop_back();
  return line;
}

}  // namespace

std::string AddClerk(const std::string& name, const std::string& password) {
  if (name.empty())
    throw std::runtime_error("A clerk needs a name");
  const std::string path = database::Database::Path();
  std::string group;
  if (database::IsPostgresUri(path)) {
    group = database::PostgresRoles::AddClerk(path, name, password);
  }
  // If making the role throws, this is not reached and no user is added.
  AddUser(*database::Database::ThreadSession(), name);
  return group;
}

std::string ReadClerkPassword(const std::string& name) {
  // A variable that is set but empty counts as given: no question is asked.
  if (const char* given = std::getenv("NUVO_CLERK_PASSWORD"))
    return given;
  if (!isatty(STDIN_FILENO))
    return ReadLine(false);
  std::fprintf(stderr, "Password for %s (empty: none): ", name.c_str());
  const std::string first = ReadLine(true);
  std::fprintf(stderr, "Again: ");
  if (ReadLine(true) != first)
    throw std::runtime_error("The passwords differ");
  return first;
}

}  // namespace host
