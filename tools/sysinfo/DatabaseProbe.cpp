#include "tools/sysinfo/DatabaseProbe.h"

#include <libpq-fe.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/database/Database.h"
#include "platform/database/PostgresUri.h"
#include "tools/sysinfo/LinuxFacts.h"
#include "tools/sysinfo/ReportText.h"
#include "tools/sysinfo/SecretMask.h"

namespace sysdoc::database_probe {
namespace {

constexpr const char* kConnectTimeoutSeconds = "10";
constexpr const char* kQuery =
    "select version(), current_setting('server_version'), "
    "(select datcollate from pg_database where datname = current_database())";

std::string JournalMode(const std::string& path) {
  sqlite3* db = nullptr;
  std::string mode = "unknown";
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
      const auto* text = sqlite3_column_text(statement, 0);
      if (text != nullptr)
        mode = reinterpret_cast<const char*>(text);
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return mode;
}

std::optional<std::string> SqliteServer(const std::string& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error)
    return std::nullopt;
  return Printf("%s(SQLite):\r\n\tSQLite %s\r\n\tSize: %llu bytes\r\n\tJournal mode: %s\r\n\r\n",
                path.c_str(), sqlite3_libversion(), static_cast<unsigned long long>(size),
                JournalMode(path).c_str());
}

// The newest installed PostgreSQL server package, as "PostgreSQL - version (package)".
std::string ServerPackageLine() {
  const std::string status = linux_facts::ReadFile("/var/lib/dpkg/status").value_or("");
  std::string line;
  for (const ProgramRecord& record : linux_facts::ParseDpkgStatus(status)) {
    const std::string& name = record.name;
    if (name.starts_with("postgresql-") &&
        name.find_first_not_of("0123456789", 11) == std::string::npos && name.size() > 11)
      line = "PostgreSQL - " + record.version.substr(1) + " (" + name + ")";
  }
  return line;
}

std::optional<ServerDescription> AskServer(const std::string& uri) {
  const char* keywords[] = {"dbname", "connect_timeout", "fallback_application_name", nullptr};
  const char* values[] = {uri.c_str(), kConnectTimeoutSeconds, "SysdocV5", nullptr};
  std::unique_ptr<PGconn, decltype(&PQfinish)> conn(PQconnectdbParams(keywords, values, 1),
                                                    &PQfinish);
  if (!conn || PQstatus(conn.get()) != CONNECTION_OK)
    return std::nullopt;
  std::unique_ptr<PGresult, decltype(&PQclear)> result(PQexec(conn.get(), kQuery), &PQclear);
  if (PQresultStatus(result.get()) != PGRES_TUPLES_OK || PQntuples(result.get()) != 1)
    return std::nullopt;
  return DescribePostgres(PQgetvalue(result.get(), 0, 0), PQgetvalue(result.get(), 0, 1),
                          PQgetvalue(result.get(), 0, 2));
}

}  // namespace

std::string ClientSettings() {
  std::string text = "\tDatabase=" + MaskSecrets(database::Database::Path()) + "\r\n";
  for (const char* name :
       {"PGHOST", "PGPORT", "PGDATABASE", "PGUSER", "PGSERVICE", "PGSSLMODE", "PGPASSWORD"}) {
    const char* value = std::getenv(name);
    if (value == nullptr)
      continue;
    const bool secret = std::string_view(name) == "PGPASSWORD";
    text += "\t" + std::string(name) + "=" + (secret ? std::string("(set)") : MaskSecrets(value)) +
            "\r\n";
  }
  return text;
}

std::optional<std::string> Servers(bool connect) {
  const std::string path = database::Database::Path();
  if (!database::IsPostgresUri(path))
    return SqliteServer(path);
  const std::string uri = WithoutPassword(database::SplitPostgresUri(path).conninfo);
  if (connect) {
    if (const auto server = AskServer(uri))
      return ConnectedBlock(uri, *server);
  }
  const std::string line = ServerPackageLine();
  return line.empty() ? std::string() : RegInfoBlock(uri, line);
}

ServerDescription DescribePostgres(std::string_view version, std::string_view serverVersion,
                                   std::string_view collation) {
  ServerDescription server;
  const size_t on = version.find(" on ");
  server.product = std::string(version.substr(0, on));
  if (on != std::string_view::npos) {
    const std::string_view rest = version.substr(on + 4);
    server.platform = std::string(rest.substr(0, rest.find(',')));
  }
  if (const size_t comma = version.rfind(", "); comma != std::string_view::npos)
    server.edition = std::string(version.substr(comma + 2));
  server.level = std::string(serverVersion);
  server.collation = std::string(collation);
  return server;
}

std::string ConnectedBlock(std::string_view name, const ServerDescription& server) {
  return std::string(name) + "(Connected):\r\n\t" + server.product + "(" + server.level + ") " +
         server.edition + " (" + server.platform +
         ")\r\n\tAuthentication:" + server.authentication + "     Collation:" + server.collation +
         "\r\n\r\n";
}

std::string RegInfoBlock(std::string_view name, std::string_view line) {
  return std::string(name) + "(RegInfo):\r\n\t" + std::string(line) + "\r\n\r\n";
}

std::string WithoutPassword(std::string_view uri) {
  std::string out(uri);
  const size_t scheme = out.find("://");
  if (scheme == std::string::npos)
    return out;
  const size_t authority = scheme + 3;
  const size_t pathStart = std::min(out.find_first_of("/?#", authority), out.size());
  const size_t at = out.rfind('@', pathStart);
  if (at != std::string::npos && at >= authority) {
    const size_t colon = out.find(':', authority);
    if (colon < at)
      out.erase(colon, at - colon);
  }
  const size_t query = out.find('?');
  if (query == std::string::npos)
    return out;
  std::string kept;
  size_t start = query + 1;
  while (start <= out.size()) {
    const size_t end = std::min(out.find('&', start), out.size());
    const std::string parameter = out.substr(start, end - start);
    const size_t equals = parameter.find('=');
    if (!parameter.empty() && !IsSecretUriKey(std::string_view(parameter).substr(0, equals)))
      kept += (kept.empty() ? "" : "&") + parameter;
    start = end + 1;
  }
  return out.substr(0, query) + (kept.empty() ? "" : "?" + kept);
}

}  // namespace sysdoc::database_probe
