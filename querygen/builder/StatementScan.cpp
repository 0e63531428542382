#include "querygen/builder/StatementScan.h"

#include <algorithm>

#include "querygen/builder/BuilderError.h"
#include "querygen/builder/TextFormat.h"

namespace qgen {
namespace {

// A quote toggles between statement and literal; the doubled quote inside a literal toggles twice
// and so leaves the scan inside it.
constexpr char kQuote = '\'';

// ASCII letters, digits and "_"; bytes of UTF-8 sequences are never part of a T-SQL keyword.
bool IsWordChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsTableName(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), IsWordChar);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return upper(x) == upper(y); });
}

// find_first_of would look each character up in the set with a call of its own.
size_t FindQuoteOrPercent(std::string_view text, size_t from) {
  for (size_t i = from; i < text.size(); ++i) {
    if (text[i] == kQuote || text[i] == '%')
      return i;
  }
  return std::string_view::npos;
}

// Fills the slots outside the literals, in order, with the values; every other character is
// copied unchanged. The values are checked by the callers.
std::string FillSlots(std::string_view statement, std::span<const std::string_view> values) {
  size_t extra = 0;
  for (const std::string_view value : values)
    extra += value.size();
  std::string out;
  out.reserve(statement.size() + extra);
  size_t next = 0;
  bool inLiteral = false;
  size_t i = 0;
  while (i < statement.size()) {
    // Copy up to the next character that matters: the closing quote inside a literal, a quote or
    // a "%" outside one.
    const size_t stop = inLiteral ? statement.find(kQuote, i) : FindQuoteOrPercent(statement, i);
    if (stop == std::string_view::npos) {
      out.append(statement.substr(i));
      break;
    }
    out.append(statement.substr(i, stop - i));
    i = stop;
    if (statement[i] == kQuote) {
      inLiteral = !inLiteral;
      out += kQuote;
      ++i;
    } else if (i + 1 < statement.size() && statement[i + 1] == 's') {
      if (next == values.size()) {
        ThrowInvalidArgument(Format("statement template has more than %d table slots",
                                    static_cast<int32_t>(values.size())));
      }
      out.append(values[next++]);
      i += 2;
    } else {
      out += '%';
      ++i;
    }
  }
  if (inLiteral) {
    ThrowInvalidArgument("statement template ends inside a quoted literal");
  }
  if (next != values.size()) {
    ThrowInvalidArgument(Format("statement template has %d table slots for %d names",
                                static_cast<int32_t>(next), static_cast<int32_t>(values.size())));
  }
  return out;
}

// True when the text ends outside a literal: every quote it opens it also closes.
bool ClosesItsLiterals(std::string_view text) {
  return std::count(text.begin(), text.end(), kQuote) % 2 == 0;
}

}  // namespace

std::string FillTableSlots(std::string_view statement, std::span<const std::string_view> tables) {
  for (const std::string_view table : tables) {
    if (!IsTableName(table)) {
      ThrowInvalidArgument(Format("table slot name \"%s\" is not a table name", table));
    }
  }
  return FillSlots(statement, tables);
}

std::string FillStatementSlot(std::string_view statement, std::string_view nested) {
  // A nested text that left a literal open would turn the rest of the outer statement into a
  // value; the builders' texts never do.
  if (!ClosesItsLiterals(nested)) {
    ThrowInvalidArgument("nested statement ends inside a quoted literal");
  }
  const std::string_view values[] = {nested};
  return FillSlots(statement, values);
}

std::string FillTableSlots(std::string_view statement,
                           std::initializer_list<std::string_view> tables) {
  return FillTableSlots(statement,
                        std::span<const std::string_view>(tables.begin(), tables.size()));
}

bool HasKeyword(std::string_view statement, std::string_view word) {
  size_t i = 0;
  while (i < statement.size()) {
    const char c = statement[i];
    if (c == kQuote) {
      const size_t close = statement.find(kQuote, i + 1);
      if (close == std::string_view::npos)
        return false;
      i = close + 1;
    } else if (!IsWordChar(c)) {
      ++i;
    } else {
      const size_t start = i;
      while (i < statement.size() && IsWordChar(statement[i]))
        ++i;
      if (EqualsIgnoringCase(statement.substr(start, i - start), word))
        return true;
    }
  }
  return false;
}

std::string StatementShape(std::string_view statement) {
  std::string out;
  bool inLiteral = false;
  bool masked = false;
  for (size_t i = 0; i < statement.size(); ++i) {
    const char c = statement[i];
    if (c == kQuote) {
      if (inLiteral && i + 1 < statement.size() && statement[i + 1] == kQuote) {
        ++i;  // a quote inside the literal
        continue;
      }
      inLiteral = !inLiteral;
      if (!inLiteral && !masked)
        out += '?';
      masked = false;
      out += c;
    } else if (!inLiteral) {
      out += c;
    } else if (!masked) {
      out += '?';
      masked = true;
    }
  }
  return out;
}

}  // namespace qgen
