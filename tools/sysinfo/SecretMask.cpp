#include "tools/sysinfo/SecretMask.h"

#include <algorithm>
#include <cctype>

namespace sysdoc {
namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// Where a URI's part that started at `at` ends: at a blank, a quote or the end of the text.
size_t UriEnd(std::string_view text, size_t at) {
  while (at < text.size()) {
    const char c = text[at];
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '"' || c == '\'' || c == '<' ||
        c == '>')
      break;
    ++at;
  }
  return at;
}

// Masks the "password" parameters of a query (from its '?' to `end`) in place.
void MaskQuery(std::string& text, size_t query, size_t& end) {
  size_t at = query + 1;
  while (at < end) {
    size_t next = text.find_first_of("&#", at);
    if (next == std::string::npos || next > end)
      next = end;
    const size_t equals = text.find('=', at);
    if (equals != std::string::npos && equals < next &&
        Lower(std::string_view(text).substr(at, equals - at)) == "password" && next > equals + 1) {
      text.replace(equals + 1, next - equals - 1, kMasked);
      const size_t grown = kMasked.size() - (next - equals - 1);
      next += grown;
      end += grown;
    }
    if (next < end && text[next] == '#')
      break;
    at = next + 1;
  }
}

}  // namespace

bool IsSecretName(std::string_view name) {
  const std::string lower = Lower(name);
  for (const char* word : {"password", "passwd", "secret", "token", "key"}) {
    if (lower.find(word) != std::string::npos)
      return true;
  }
  return false;
}

std::string MaskUriPasswords(std::string_view input) {
  std::string text(input);
  size_t at = 0;
  while ((at = text.find("://", at)) != std::string::npos) {
    const size_t authority = at + 3;
    size_t end = UriEnd(text, authority);
    const size_t authorityEnd = std::min(text.find_first_of("/?#", authority), end);
    const size_t atSign = text.rfind('@', authorityEnd);
    if (atSign != std::string::npos && atSign >= authority && atSign < authorityEnd) {
      const size_t colon = text.find(':', authority);
      if (colon < atSign && atSign > colon + 1) {
        text.replace(colon + 1, atSign - colon - 1, kMasked);
        end = UriEnd(text, authority);
      }
    }
    const size_t query = text.find('?', authority);
    if (query != std::string::npos && query < end)
      MaskQuery(text, query, end);
    at = end;
  }
  return text;
}

}  // namespace sysdoc
