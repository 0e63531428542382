#include "tests/querygen/reports/ShapeGrid/TextShape.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <unordered_set>
#include <vector>

namespace qgen_grid {
namespace {

// Letters, digits, _ @ # $ and every byte of a multi-byte character, by a table: this is asked of
// every character of every text the grids see.
constexpr std::array<bool, 256> kWordChars = [] {
  std::array<bool, 256> word{};
  for (int c = 0; c < 256; ++c) {
    word[c] = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
              c == '_' || c == '@' || c == '#' || c == '$' || c >= 0x80;
  }
  return word;
}();

bool IsWordChar(char c) {
  return kWordChars[static_cast<unsigned char>(c)];
}

bool IsDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// The end of the quoted literal that opens at `open` (a doubled quote stays inside it).
size_t LiteralEnd(std::string_view text, size_t open) {
  size_t i = open + 1;
  while (i < text.size()) {
    if (text[i] == '\'') {
      if (i + 1 < text.size() && text[i + 1] == '\'') {
        i += 2;
        continue;
      }
      return i + 1;
    }
    ++i;
  }
  return text.size();
}

// A word with the dots and words after it (HEAD.NDfhID), or a bare dot.
size_t NameEnd(std::string_view text, size_t i) {
  while (i < text.size() && (IsWordChar(text[i]) || text[i] == '.'))
    ++i;
  return i;
}

// The tokens of a text: literals as '?', numbers as 9, names, operators and single characters,
// each a view of the text or of a constant.
std::vector<std::string_view> Tokens(std::string_view text) {
  std::vector<std::string_view> tokens;
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (std::isspace(static_cast<unsigned char>(c)) != 0) {
      ++i;
    } else if (c == '\'') {
      tokens.emplace_back("'?'");
      i = LiteralEnd(text, i);
    } else if (IsDigit(c)) {
      size_t end = i;
      while (end < text.size() && (IsDigit(text[end]) || text[end] == '.'))
        ++end;
      // Digits glued to letters after them are a name.
      if (end < text.size() && IsWordChar(text[end])) {
        end = NameEnd(text, end);
        tokens.emplace_back(text.substr(i, end - i));
      } else {
        tokens.emplace_back("9");
      }
      i = end;
    } else if (IsWordChar(c) || c == '.') {
      const size_t end = NameEnd(text, i + 1);
      tokens.emplace_back(text.substr(i, end - i));
      i = end;
    } else if ((c == '<' || c == '>') && i + 1 < text.size() &&
               (text[i + 1] == '=' || text[i + 1] == '>')) {
      tokens.emplace_back(text.substr(i, 2));
      i += 2;
    } else {
      tokens.push_back(text.substr(i, 1));
      ++i;
    }
  }
  return tokens;
}

bool IsKeyword(std::string_view t) {
  if (t.size() < 2 || t.size() > 6)
    return false;
  static constexpr std::array<std::string_view, 22> kKeywords = {
      "AND",  "OR",    "NOT",   "SELECT", "FROM", "WHERE", "ON",   "AS",  "IN",   "JOIN", "INNER",
      "LEFT", "RIGHT", "OUTER", "CASE",   "WHEN", "THEN",  "ELSE", "END", "NULL", "LIKE", "BY"};
  return std::any_of(kKeywords.begin(), kKeywords.end(), [&](std::string_view k) {
    return k.size() == t.size() && std::equal(k.begin(), k.end(), t.begin(), [](char a, char b) {
             return a == std::toupper(static_cast<unsigned char>(b));
           });
  });
}

bool IsName(std::string_view t) {
  return !t.empty() && (IsWordChar(t[0]) && !IsDigit(t[0])) && t.back() != '.' &&
         t.find("..") == std::string::npos && !IsKeyword(t);
}

bool IsValue(std::string_view t) {
  return t == "'?'" || t == "9" || t == "NULL" || IsName(t);
}

bool IsComparison(std::string_view t) {
  return t == "=" || t == "<>" || t == "<" || t == ">" || t == "<=" || t == ">=" || t == "LIKE";
}

// At i a whole comparison of a name with a value in brackets, ( HEAD.NDfhDkbn = 9 ): its length.
size_t SimpleComparison(const std::vector<std::string_view>& t, size_t i) {
  if (i + 4 >= t.size() || t[i] != "(" || !IsName(t[i + 1]) || !IsComparison(t[i + 2]))
    return 0;
  size_t v = i + 3;
  if (t[v] == "-" && v + 1 < t.size() && t[v + 1] == "9")
    ++v;
  if (v + 1 >= t.size() || !IsValue(t[v]) || t[v + 1] != ")")
    return 0;
  return v + 2 - i;
}

// At i a list of values in brackets after IN: its length.
size_t ValueList(const std::vector<std::string_view>& t, size_t i) {
  if (i + 2 >= t.size() || t[i] != "(" || t[i + 1] == ")")
    return 0;
  size_t k = i + 1;
  while (k + 1 < t.size()) {
    if (t[k] == "-")
      ++k;
    if (t[k] != "9" && t[k] != "'?'")
      return 0;
    if (t[k + 1] == ")")
      return k + 2 - i;
    if (t[k + 1] != ",")
      return 0;
    k += 2;
  }
  return 0;
}

}  // namespace

std::string TextShape(std::string_view text) {
  const std::vector<std::string_view> t = Tokens(text);
  std::vector<std::string_view> out;
  out.reserve(t.size());
  for (size_t i = 0; i < t.size();) {
    if (!out.empty() && out.back() == "IN") {
      if (const size_t n = ValueList(t, i)) {
        out.emplace_back("(9)");
        i += n;
        continue;
      }
    }
    if (const size_t n = SimpleComparison(t, i)) {
      // A run of AND ( comparison ) counts once: the parser learns nothing from the second.
      if (out.size() >= 2 && out.back() == "AND" && out[out.size() - 2] == "(C)")
        out.pop_back();
      else
        out.emplace_back("(C)");
      i += n;
      continue;
    }
    out.push_back(t[i]);
    ++i;
  }
  std::string shape;
  shape.reserve(text.size());
  for (std::string_view token : out) {
    shape += token;
    shape += ' ';
  }
  return shape;
}

std::string NameShape(std::string_view text) {
  std::string shape;
  shape.reserve(text.size());
  for (std::string_view token : Tokens(text)) {
    shape += token;
    shape += ' ';
  }
  return shape;
}

std::vector<std::string_view> NameTokens(std::string_view text) {
  // The tokens of Tokens() that are names, found without copying any: this runs on every text.
  std::vector<std::string_view> names;
  std::unordered_set<std::string_view> seen;
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '\'') {
      i = LiteralEnd(text, i);
    } else if (IsDigit(c)) {
      while (i < text.size() && (IsDigit(text[i]) || text[i] == '.'))
        ++i;
      if (i < text.size() && IsWordChar(text[i]))
        i = NameEnd(text, i);  // digits glued to letters: a name, but not one that is taken
    } else if (IsWordChar(c) || c == '.') {
      const size_t end = NameEnd(text, i + 1);
      const std::string_view token = text.substr(i, end - i);
      if (IsName(token) && seen.insert(token).second)
        names.push_back(token);
      i = end;
    } else {
      ++i;
    }
  }
  return names;
}

std::string ReasonShape(std::string_view description) {
  std::string shape;
  for (size_t i = 0; i < description.size();) {
    const bool wordBefore = i > 0 && IsWordChar(description[i - 1]);
    if (IsDigit(description[i]) && !wordBefore) {
      while (i < description.size() && IsDigit(description[i]))
        ++i;
      shape += '9';
    } else {
      shape += description[i++];
    }
  }
  return shape;
}

}  // namespace qgen_grid
