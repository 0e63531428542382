// The forms of a PostgreSQL location as the registry value "Database" holds it:
//
//   postgresql://[user[:password]@][host][:port]/dbname[?param=value&...][#domain]
//
// libpq reads everything before '#'. The fragment is ours: it names a writer-lock domain inside
// the database (the service store writes apart from the business calls, "#service"), and is
// never sent to the server. A password may stand in the URI, so the URI is shown only redacted.
#pragma once

#include <string>
#include <string_view>

namespace database {

// "postgresql://..." or "postgres://...".
bool IsPostgresUri(std::string_view location);

struct PostgresLocation {
  std::string conninfo;  // what libpq reads
  std::string domain;    // the fragment, "" without one
};
PostgresLocation SplitPostgresUri(std::string_view location);

// The URI with a password (in the user part or a "password" parameter) replaced by "***".
std::string RedactPostgresUri(std::string_view location);

// `text` with every occurrence of `secret` replaced by "***" (nothing when the secret is empty).
std::string ScrubSecret(std::string text, std::string_view secret);

}  // namespace database
