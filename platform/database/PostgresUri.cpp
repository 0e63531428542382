#include "platform/database/PostgresUri.h"

namespace database {
namespace {

constexpr std::string_view kMask = "***";

bool StartsWith(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

}  // namespace

bool IsPostgresUri(std::string_view location) {
  return StartsWith(location, "postgresql://") || StartsWith(location, "postgres://");
}

PostgresLocation SplitPostgresUri(std::string_view location) {
  const size_t hash = location.find('#');
  if (hash == std::string_view::npos)
    return {std::string(location), {}};
  return {std::string(location.substr(0, hash)), std::string(location.substr(hash + 1))};
}

std::string RedactPostgresUri(std::string_view location) {
  std::string out(location);
  const size_t scheme = out.find("://");
  if (scheme == std::string::npos)
    return out;
  const size_t authority = scheme + 3;
  // The user part ends at the last '@' before the query: an '@' or a '/' inside a password
  // written without escapes counts as part of it, so nothing of it shows.
  const size_t queryStart = out.find_first_of("?#", authority);
  const size_t at = out.rfind('@', queryStart == std::string::npos ? out.size() : queryStart);
  if (at != std::string::npos && at >= authority) {
    const size_t colon = out.find(':', authority);
    if (colon != std::string::npos && colon < at)
      out.replace(colon + 1, at - colon - 1, kMask);
  }
  // A "password=" parameter of the query part, up to the next '&' or '#'.
  const size_t query = out.find('?');
  for (size_t at2 = query; at2 != std::string::npos && at2 < out.size();) {
    const size_t start = at2 + 1;
    if (out.compare(start, 9, "password=") == 0) {
      const size_t valueStart = start + 9;
      const size_t valueEnd = out.find_first_of("&#", valueStart);
      out.replace(valueStart, (valueEnd == std::string::npos ? out.size() : valueEnd) - valueStart,
                  kMask);
    }
    at2 = out.find('&', start);
    const size_t fragment = out.find('#', start);
    if (fragment != std::string::npos && at2 != std::string::npos && fragment < at2)
      break;
  }
  return out;
}

std::string ScrubSecret(std::string text, std::string_view secret) {
  if (secret.empty())
    return text;
  for (size_t at = text.find(secret); at != std::string::npos;
       at = text.find(secret, at + kMask.size())) {
    text.replace(at, secret.size(), kMask);
  }
  return text;
}

}  // namespace database
