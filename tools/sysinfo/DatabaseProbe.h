// The database sections of the report: the site's database setting and the libpq variables that
// are set (never a password: a password variable shows as "(set)", a URI's password as
// "********"), and the database server: for SQLite the library, the file, its size and journal
// mode; for PostgreSQL, when the dialog's option asks for it, what the server answers to a
// connection made with the tool user's own credentials, else the installed server package.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sysdoc::database_probe {

std::string ClientSettings();
// nullopt when no database is there to describe.
std::optional<std::string> Servers(bool connect);

struct ServerDescription {
  std::string product;
  std::string platform;
  std::string edition;
  std::string level;
  std::string collation;
  std::string authentication = "Unknown";
};

// The description of a PostgreSQL server from its version() text ("PostgreSQL 15.6 (Debian ...)
// on x86_64-pc-linux-gnu, compiled by ..., 64-bit"), its server_version and its collation.
ServerDescription DescribePostgres(std::string_view version, std::string_view serverVersion,
                                   std::string_view collation);
std::string ConnectedBlock(std::string_view name, const ServerDescription& server);
std::string RegInfoBlock(std::string_view name, std::string_view line);

// A PostgreSQL URI without its password (in the authority and in the query): a connection made
// with it proves itself with the tool user's own credentials (a password file, or the operating
// system account over a local socket), never with a password kept in the site's settings.
std::string WithoutPassword(std::string_view uri);

}  // namespace sysdoc::database_probe
