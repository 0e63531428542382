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

bool IsSecretKey(std::string_view key) {
  const std::string lower = Lower(key);
  // "Pwd" (ODBC) and "SharedAccessSignature" (a storage account's token) name secrets too.
  return IsSecretName(key) || lower.find("pwd") != std::string::npos ||
         lower.find("signature") != std::string::npos;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// `text` with its %XX escapes decoded; a '%' not followed by two hex digits stays as it is.
std::string PercentDecoded(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
        HexDigit(text[i + 2]) >= 0) {
      out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

bool IsSecretUriKey(std::string_view key) {
  return IsSecretKey(PercentDecoded(key));
}

namespace {

// Masks the secret parameters of a query (from its '?' to `end`) in place.
void MaskQuery(std::string& text, size_t query, size_t& end) {
  size_t at = query + 1;
  while (at < end) {
    size_t next = text.find_first_of("&#", at);
    if (next == std::string::npos || next > end)
      next = end;
    const size_t equals = text.find('=', at);
    if (equals != std::string::npos && equals < next &&
        IsSecretUriKey(std::string_view(text).substr(at, equals - at)) && next > equals + 1) {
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

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Characters that end a connection string's key on its left.
bool EndsKey(char c) {
  return IsBlank(c) || std::string_view(";=\"'{}(),?&/@").find(c) != std::string_view::npos;
}

// Characters after which a pair may start: a URI's '?', '&' and '/' are not among them.
bool StartsPair(char c) {
  return IsBlank(c) || std::string_view(";=\"'{(,").find(c) != std::string_view::npos;
}

// The end of a value that starts at `at` (after the blanks that follow its '='): past the closing
// quote or brace of a quoted one (the end of the text when it is not closed), else at the next
// ';' or line end, trailing blanks left out.
// Past the closing `close` of a value quoted from `at`, a doubled one standing for itself (ADO,
// ODBC); the end of the text when it is not closed.
size_t DoubledQuoteEnd(std::string_view text, size_t at, char close) {
  for (size_t i = at + 1; i < text.size(); ++i) {
    if (text[i] != close)
      continue;
    if (i + 1 < text.size() && text[i + 1] == close) {
      ++i;
      continue;
    }
    return i + 1;
  }
  return text.size();
}

// The same as libpq reads a quoted value: a backslash takes the character after it as it is.
size_t EscapedQuoteEnd(std::string_view text, size_t at, char close) {
  for (size_t i = at + 1; i < text.size(); ++i) {
    if (text[i] == '\\')
      ++i;
    else if (text[i] == close)
      return i + 1;
  }
  return text.size();
}

size_t ValueEnd(std::string_view text, size_t at) {
  if (at >= text.size())
    return at;
  const char open = text[at];
  if (open == '{')
    return DoubledQuoteEnd(text, at, '}');
  // Which reader will take the text is not known: the longer reading is masked, so that no
  // part of the value is shown however it is read.
  if (open == '"' || open == '\'')
    return std::max(DoubledQuoteEnd(text, at, open), EscapedQuoteEnd(text, at, open));
  size_t end = text.find_first_of(";\r\n", at);
  if (end == std::string_view::npos)
    end = text.size();
  while (end > at && IsBlank(text[end - 1]))
    --end;
  return end;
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

std::string MaskConnectionStringSecrets(std::string_view input) {
  std::string text;
  size_t copied = 0;  // input up to here is in `text`
  for (size_t equals = input.find('='); equals != std::string_view::npos;
       equals = input.find('=', equals + 1)) {
    size_t keyEnd = equals;
    while (keyEnd > copied && IsBlank(input[keyEnd - 1]))
      --keyEnd;
    size_t keyStart = keyEnd;
    while (keyStart > copied && !EndsKey(input[keyStart - 1]))
      --keyStart;
    const bool pair = keyStart < keyEnd && (keyStart == 0 || StartsPair(input[keyStart - 1]));
    if (!pair || !IsSecretKey(input.substr(keyStart, keyEnd - keyStart)))
      continue;
    size_t valueStart = equals + 1;
    while (valueStart < input.size() && IsBlank(input[valueStart]) && input[valueStart] != '\r' &&
           input[valueStart] != '\n')
      ++valueStart;
    const size_t valueEnd = ValueEnd(input, valueStart);
    if (valueEnd == valueStart)
      continue;  // an empty value holds no secret
    text.append(input.substr(copied, valueStart - copied));
    text.append(kMasked);
    copied = valueEnd;
    equals = valueEnd - 1;  // a masked value is not searched for further pairs
  }
  text.append(input.substr(copied));
  return text;
}

std::string MaskSecrets(std::string_view text) {
  return MaskConnectionStringSecrets(MaskUriPasswords(text));
}

}  // namespace sysdoc
