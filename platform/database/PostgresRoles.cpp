/*
 * Creates and grants the PostgreSQL roles through which a site's clerks reach its tables. AddClerk
 * first runs SetUpClerksGroup, which commits a transaction of its own, and then makes or changes
 * the clerk's login role and adds it to the group in a second one. PostgreSQL takes no bound
 * parameters in role and grant statements, so RunQuoted has the server build the command's text
 * from bound values and then executes that text.
 */
#include "platform/database/PostgresRoles.h"

#include <libpq-fe.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/database/DatabaseError.h"
#include "platform/database/PostgresLibrary.h"
#include "platform/database/PostgresLink.h"

namespace database {
namespace {

// PostgreSQL keeps names of at most 63 bytes (and would cut a longer one short without a word).
constexpr size_t kMaxNameBytes = 63;

void CheckName(const std::string& name, std::string_view what) {
  // The length counts bytes, not characters. A zero byte is refused because the names travel on as
  // C strings, which would end at it.
  if (name.empty() || name.size() > kMaxNameBytes || name.find('\0') != std::string::npos)
    throw std::invalid_argument(std::string(what) + " must be 1 to 63 bytes long");
}

// `sql` run with `values` bound as its text parameters; throws DatabaseError saying `what`.
PostgresLink::Result RunWithText(PostgresLink& link, const std::string& sql,
                                 const std::vector<std::string>& values, std::string_view what) {
  // These pointers borrow the texts of `values`, which must stay unchanged until execParams
  // returns.
  std::vector<const char*> bound;
  for (const std::string& value : values)
    bound.push_back(value.c_str());
  return link.Check(
      PostgresLink::Result(Pq().execParams(link.conn(), sql.c_str(), static_cast<int>(bound.size()),
                                           nullptr, bound.data(), nullptr, nullptr, 0)),
      what);
}

std::string FirstText(const PostgresLink::Result& result) {
  return Pq().ntuples(result.get()) > 0 && !Pq().getisnull(result.get(), 0, 0)
             ? Pq().getvalue(result.get(), 0, 0)
             : std::string();
}

// A command whose names and texts are quoted by the server (format's %I and %L) from bound
// values, then run: what the values hold never changes what the command does.
void RunQuoted(PostgresLink& link, const std::string& pattern,
               const std::vector<std::string>& values, std::string_view what) {
  // For the pattern "GRANT %I TO %I" and two values this grows to SELECT format($1::text,
  // $2::text, $3::text). The casts are needed because format takes arguments of any type, so the
  // server could not infer one for the parameters.
  std::string sql = "SELECT format($1::text";
  std::vector<std::string> bound{pattern};
  for (const std::string& value : values) {
    bound.push_back(value);
    sql += ", $" + std::to_string(bound.size()) + "::text";
  }
  const std::string command = FirstText(RunWithText(link, sql + ")", bound, what));
  link.Check(PostgresLink::Result(Pq().exec(link.conn(), command.c_str())), what);
}

bool RoleExists(PostgresLink& link, const std::string& role) {
  return Pq().ntuples(RunWithText(link, "SELECT 1 FROM pg_roles WHERE rolname = $1", {role},
                                  "Looking the role up")
                          .get()) > 0;
}

}  // namespace

std::string PostgresRoles::SetUpClerksGroup(const std::string& location) {
  const std::shared_ptr<PostgresLink> link = PostgresLink::Connect(location);
  link->Exec("BEGIN");
  const PostgresLink::Result names = RunWithText(
      *link,
      "SELECT current_schema(), CASE WHEN current_schema() = 'public' THEN current_database() "
      "ELSE current_schema() END || '_clerks'",
      {}, "Naming the clerks' group");
  // current_schema() is NULL when no schema on the search path exists, and the group's name built
  // from it is then NULL or meaningless.
  if (Pq().ntuples(names.get()) == 0 || Pq().getisnull(names.get(), 0, 0))
    throw DatabaseError(DatabaseErrorKind::Schema, "The site's schema does not exist");
  const std::string schema = Pq().getvalue(names.get(), 0, 0);
  const std::string group = Pq().getvalue(names.get(), 0, 1);
  // The suffix adds 7 bytes: a base name of 56 bytes still fits, while one of 57 gives 64 and is
  // refused here before any role is made.
  CheckName(group, "The clerks' group name");
  if (!RoleExists(*link, group))
    RunQuoted(*link, "CREATE ROLE %I NOLOGIN", {group}, "Creating the clerks' group");
  const std::string to = "Granting the clerks' group its rights";
  RunQuoted(*link, "GRANT USAGE ON SCHEMA %I TO %I", {schema, group}, to);
  RunQuoted(*link, "GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA %I TO %I",
            {schema, group}, to);
  // Ids are taken from the tables' sequences, and set forward past an id given explicitly.
  RunQuoted(*link, "GRANT USAGE, SELECT, UPDATE ON ALL SEQUENCES IN SCHEMA %I TO %I",
            {schema, group}, to);
  link->Exec("COMMIT");
  return group;
}

std::string PostgresRoles::AddClerk(const std::string& location, const std::string& clerk,
                                    const std::string& password) {
  CheckName(clerk, "A clerk's name");
  const std::string group = SetUpClerksGroup(location);
  const std::shared_ptr<PostgresLink> link = PostgresLink::Connect(location);
  std::string verifier;
  if (!password.empty()) {
    // libpq allocates the verifier, so PQfreemem has to release it. Naming the algorithm spares
    // libpq from asking the server for its setting.
    std::unique_ptr<char, decltype(Pq().freemem)> made(
        Pq().encryptPasswordConn(link->conn(), password.c_str(), clerk.c_str(), "scram-sha-256"),
        Pq().freemem);
    if (!made)
      throw DatabaseError(DatabaseErrorKind::Other, "The clerk's password cannot be encrypted");
    verifier = made.get();
  }
  link->Exec("BEGIN");
  const bool exists = RoleExists(*link, clerk);
  const std::string what = "Making the clerk's role";
  // An existing role with no password given matches none of these branches: its attributes stay as
  // they are and it is only added to the group.
  if (!exists && verifier.empty()) {
    RunQuoted(*link, "CREATE ROLE %I LOGIN", {clerk}, what);
  } else if (!exists) {
    RunQuoted(*link, "CREATE ROLE %I LOGIN PASSWORD %L", {clerk, verifier}, what);
  } else if (!verifier.empty()) {
    RunQuoted(*link, "ALTER ROLE %I LOGIN PASSWORD %L", {clerk, verifier}, what);
  }
  RunQuoted(*link, "GRANT %I TO %I", {group, clerk}, "Adding the clerk to the clerks' group");
  link->Exec("COMMIT");
  return group;
}

}  // namespace database
