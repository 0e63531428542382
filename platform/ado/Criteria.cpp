/*
 * Parses two small texts against a recordset's fields: a Find criterion (field, operator, value)
 * and a sort order (fields with ASC or DESC). Both are read by a Reader that only moves forward.
 * Parse converts the value to suit the field once, so Matches can test one value after another
 * without parsing again. Malformed text throws ADO_E_INVALIDARGUMENT with the whole text quoted,
 * and an unknown field throws ADO_E_ITEMNOTFOUND.
 */
#include "platform/ado/Criteria.h"

#include <charconv>
#include <limits>
#include <optional>

#include "platform/ado/FieldLayout.h"
#include "platform/ado/ValueOrder.h"
#include "platform/com/HResult.h"

namespace ado {
namespace {

[[noreturn]] void Malformed(std::string_view what, std::string_view text) {
  throw com::ComError(com::ADO_E_INVALIDARGUMENT,
                      std::string(what) + " in \"" + std::string(text) + "\"");
}

// This test and the two below compare ASCII characters directly, so unlike isspace and isdigit
// they do not depend on the locale.
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
bool IsWildcard(char c) {
  return c == '*' || c == '%';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Reads the text of a criterion from left to right; every failure names the whole text.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  std::string_view text() const { return text_; }
  bool AtEnd() const { return pos_ >= text_.size(); }
  // Answers '\0' at the end, so callers can compare the next character without asking AtEnd first.
  char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
  std::string_view Rest() const { return text_.substr(pos_); }
  // Does not check the end. Callers skip only characters they have already seen, since Rest would
  // throw std::out_of_range with pos_ past the size.
  void Skip(size_t n) { pos_ += n; }
  void SkipBlanks() {
    while (!AtEnd() && IsBlank(text_[pos_]))
      ++pos_;
  }
  // What is left, without trailing blanks; the reader is then at the end.
  std::string_view TakeRestTrimmed() {
    std::string_view rest = Rest();
    while (!rest.empty() && IsBlank(rest.back()))
      rest.remove_suffix(1);
    pos_ = text_.size();
    return rest;
  }

  // A field name: "[any name]" or a run up to a blank, an operator or a comma.
  std::string_view ReadFieldName() {
    SkipBlanks();
    if (Peek() == '[') {
      // Between brackets, blanks and operators belong to the name, as in "[Unit Price] >= 5". The
      // first ] ends it, so a name holding a ] cannot be written.
      const size_t close = text_.find(']', pos_ + 1);
      if (close == std::string_view::npos)
        Malformed("Unclosed [", text_);
      const std::string_view name = text_.substr(pos_ + 1, close - pos_ - 1);
      if (name.empty())
        Malformed("Empty field name", text_);
      pos_ = close + 1;
      return name;
    }
    const size_t start = pos_;
    // Stopping at an operator lets it touch the name: "Qty>=5" gives "Qty" and leaves ">=5". The
    // comma serves sort orders such as "Name,Code".
    while (!AtEnd() && !IsBlank(Peek()) && Peek() != '<' && Peek() != '>' && Peek() != '=' &&
           Peek() != ',') {
      ++pos_;
    }
    if (pos_ == start)
      Malformed("Missing field name", text_);
    return text_.substr(start, pos_ - start);
  }

  // A run of ASCII letters (a keyword such as LIKE or DESC); empty when there is none.
  std::string_view ReadWord() {
    // Leading blanks are not skipped here; with the reader on a blank the word comes back empty,
    // so callers skip blanks first.
    const size_t start = pos_;
    while (!AtEnd() && ((Peek() >= 'A' && Peek() <= 'Z') || (Peek() >= 'a' && Peek() <= 'z'))) {
      ++pos_;
    }
    return text_.substr(start, pos_ - start);
  }

 private:
  // A view, not a copy: the text has to outlive the reader and the names and words read from it.
  std::string_view text_;
  size_t pos_ = 0;
};

int32_t LookUpField(std::string_view name, const FieldLayout& layout) {
  const int32_t index = layout.Find(name);
  if (index < 0) {
    throw com::ComError(com::ADO_E_ITEMNOTFOUND, "No field \"" + std::string(name) + "\"");
  }
  return index;
}

// A value as written in a Find criterion.
struct Literal {
  enum Kind { Number, Text, Date } kind;
  com::Variant value;   // VT_I4, VT_I8 or VT_R8; VT_BSTR; VT_DATE
  std::string written;  // the text of a number as written, for comparison with a text field
};

// The whole shape is checked before converting, because from_chars stops at the first character it
// cannot use and would read "12abc" as 12. Text of any other shape gives nothing.
std::optional<com::Variant> ParseNumber(std::string_view s) {
  // [+-] digits [. digits] [e [+-] digits], or with no digits before the point.
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-'))
    ++i;
  size_t digits = 0;
  // Cleared by a point or an exponent, so "5.0" and "5e0" become doubles although their value is
  // whole.
  bool whole = true;
  while (i < s.size() && IsDigit(s[i]))
    ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    whole = false;
    ++i;
    while (i < s.size() && IsDigit(s[i]))
      ++i, ++digits;
  }
  // Refuses "", "-" and "."; ".5" and "5." have a digit and pass. From here on the text is known
  // not to be empty, which s[0] below relies on.
  if (digits == 0)
    return std::nullopt;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    whole = false;
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
      ++i;
    size_t exponentDigits = 0;
    while (i < s.size() && IsDigit(s[i]))
      ++i, ++exponentDigits;
    if (exponentDigits == 0)
      return std::nullopt;
  }
  if (i != s.size())
    return std::nullopt;

  // from_chars takes no leading '+'.
  const std::string_view unsigned_ = s[0] == '+' ? s.substr(1) : s;
  const char* first = unsigned_.data();
  const char* last = first + unsigned_.size();
  if (whole) {
    int64_t n = 0;
    // The smallest type that holds the number is used: 12 becomes VT_I4 and 3000000000 VT_I8. A
    // whole number beyond 64 bits fails here and falls through to the double.
    if (std::from_chars(first, last, n).ec == std::errc()) {
      if (n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max()) {
        return com::Variant(static_cast<int32_t>(n));
      }
      return com::Variant::Int64(n);
    }
  }
  double d = 0;
  // A number out of a double's range, such as 1e999, ends here and is reported by ReadLiteral as
  // not a number.
  if (std::from_chars(first, last, d).ec != std::errc())
    return std::nullopt;
  return com::Variant(d);
}

// The first character decides the kind: a quote opens text, # opens a date, and anything else must
// be a number. The value has to be the last thing in the criterion; only blanks may follow it.
Literal ReadLiteral(Reader& reader) {
  reader.SkipBlanks();
  const char open = reader.Peek();
  if (open == '\'') {
    reader.Skip(1);
    std::string text;
    for (;;) {
      if (reader.AtEnd())
        Malformed("Unclosed quote", reader.text());
      const char c = reader.Peek();
      reader.Skip(1);
      if (c == '\'') {
        // 'it''s' reads as it's. At the end of the text Peek gives '\0', so a last single quote
        // closes the value.
        if (reader.Peek() != '\'')
          break;
        reader.Skip(1);  // a doubled quote stands for one
      }
      text += c;
    }
    reader.SkipBlanks();
    if (!reader.AtEnd())
      Malformed("Text after the value", reader.text());
    return Literal{Literal::Text, com::Variant(std::move(text)), {}};
  }
  if (open == '#') {
    reader.Skip(1);
    const std::string_view rest = reader.Rest();
    const size_t close = rest.find('#');
    if (close == std::string_view::npos)
      Malformed("Unclosed #", reader.text());
    com::Variant date;
    if (com::FAILED(com::Variant(rest.substr(0, close)).ChangeType(com::VT_DATE, date))) {
      Malformed("Not a date", reader.text());
    }
    reader.Skip(close + 1);
    reader.SkipBlanks();
    if (!reader.AtEnd())
      Malformed("Text after the value", reader.text());
    return Literal{Literal::Date, std::move(date), {}};
  }
  // Trailing blanks have to go because ParseNumber refuses any character after the number.
  const std::string_view written = reader.TakeRestTrimmed();
  auto number = ParseNumber(written);
  if (!number)
    Malformed("Not a number, quoted text or #date#", reader.text());
  return Literal{Literal::Number, std::move(*number), std::string(written)};
}

// The literal as the field's kind of value, so that Matches compares like with like.
com::Variant OperandFor(Literal literal, com::VarType fieldType, std::string_view text) {
  com::VarType target = com::VT_EMPTY;  // keep the literal as it is
  switch (fieldType) {
    case com::VT_VARIANT:
      break;
    case com::VT_BSTR:
      // The number is compared as it was written, so "Code = 007" looks for the text "007" and not
      // "7".
      if (literal.kind == Literal::Number)
        return com::Variant(std::move(literal.written));
      target = com::VT_BSTR;
      break;
    case com::VT_BOOL:
      target = com::VT_BOOL;
      break;
    case com::VT_CY:
    case com::VT_DATE:
      // Only quoted text is converted for money and date fields; a number or a #date# is compared
      // as it stands.
      if (literal.kind == Literal::Text)
        target = fieldType;
      break;
    default:
      // Other numbers compare by value as a double, so that 1.5 is not rounded to the field.
      if (literal.kind == Literal::Text)
        target = com::VT_R8;
      break;
  }
  if (target == com::VT_EMPTY || literal.value.vt() == target)
    return std::move(literal.value);
  com::Variant converted;
  // Text that does not convert, such as 'abc' for a number field, is refused while parsing and not
  // when rows are compared.
  if (com::FAILED(literal.value.ChangeType(target, converted))) {
    Malformed("Value does not suit the field", text);
  }
  return converted;
}

}  // namespace

FindCriterion FindCriterion::Parse(std::string_view text, const FieldLayout& layout) {
  Reader reader(text);
  const std::string_view name = reader.ReadFieldName();
  reader.SkipBlanks();

  FindCriterion criterion;
  const std::string_view rest = reader.Rest();
  // The two-character operators are tested first; otherwise "<=5" would be taken as "<" and leave
  // "=5" as the value.
  if (rest.starts_with("<=")) {
    criterion.op_ = Op::LessEqual;
  } else if (rest.starts_with(">=")) {
    criterion.op_ = Op::GreaterEqual;
  } else if (rest.starts_with("<>")) {
    criterion.op_ = Op::NotEqual;
  } else if (rest.starts_with("=")) {
    criterion.op_ = Op::Equal;
  } else if (rest.starts_with("<")) {
    criterion.op_ = Op::Less;
  } else if (rest.starts_with(">")) {
    criterion.op_ = Op::Greater;
  } else if (EqualIgnoringCase(reader.ReadWord(), "LIKE")) {
    criterion.op_ = Op::Like;
  } else {
    Malformed("Missing operator", text);
  }
  // ReadWord has already moved past LIKE, while the symbols were only looked at through Rest and
  // still have to be skipped.
  if (criterion.op_ != Op::Like) {
    reader.Skip(criterion.op_ == Op::Equal || criterion.op_ == Op::Less ||
                        criterion.op_ == Op::Greater
                    ? 1
                    : 2);
  }
  Literal literal = ReadLiteral(reader);
  // Looked up after the value is read, so a criterion with both a bad value and an unknown field
  // reports the value.
  criterion.field_ = LookUpField(name, layout);

  if (criterion.op_ == Op::Like) {
    if (literal.kind != Literal::Text)
      Malformed("LIKE needs a quoted text", text);
    std::string_view pattern = literal.value.bstr();
    // At most one wildcard is taken from each end. A lone "*" counts as leading and leaves an
    // empty pattern, so trailing is false and it becomes a prefix of no characters.
    const bool leading = !pattern.empty() && IsWildcard(pattern.front());
    if (leading)
      pattern.remove_prefix(1);
    const bool trailing = !pattern.empty() && IsWildcard(pattern.back());
    if (trailing)
      pattern.remove_suffix(1);
    for (char c : pattern) {
      if (IsWildcard(c))
        Malformed("LIKE takes wildcards only at the end or at both ends", text);
    }
    // '*abc' is refused, while 'abc*' and '*abc*' pass. The test for an empty pattern lets the
    // lone wildcard through.
    if (leading && !trailing && !pattern.empty()) {
      Malformed("LIKE takes wildcards only at the end or at both ends", text);
    }
    // 'ab*' becomes the prefix "ab", '*ab*' looks for "ab" anywhere, and 'ab' has to equal the
    // whole text, ignoring case.
    criterion.pattern_ = trailing && leading   ? Pattern::Contains
                         : trailing || leading ? Pattern::Prefix
                                               : Pattern::Exact;
    criterion.likeText_ = std::string(pattern);
    return criterion;
  }
  criterion.operand_ = OperandFor(std::move(literal), layout.varType(criterion.field_), text);
  return criterion;
}

bool FindCriterion::Matches(const com::Variant& value) const {
  // A null or empty value matches no operator, not even <>, so "Qty <> 5" passes over rows without
  // a Qty.
  if (value.IsNull() || value.IsEmpty())
    return false;
  if (op_ == Op::Like) {
    // Declared outside the branch because `text` below may view into it until the comparison is
    // done.
    std::string converted;
    if (value.vt() != com::VT_BSTR) {
      try {
        // Converting lets LIKE work on fields that hold no text: the number 123 is matched by
        // '12*'.
        converted = value.ToText();
      } catch (const com::ComError&) {
        return false;  // an object or array is no text and matches no pattern
      }
    }
    const std::string_view text = value.vt() == com::VT_BSTR ? value.bstr() : converted;
    switch (pattern_) {
      case Pattern::Exact:
        return EqualIgnoringCase(text, likeText_);
      case Pattern::Prefix:
        return StartsWithIgnoringCase(text, likeText_);
      case Pattern::Contains:
        return ContainsIgnoringCase(text, likeText_);
    }
    return false;
  }
  const int c = CompareValues(value, operand_);
  switch (op_) {
    case Op::Equal:
      return c == 0;
    case Op::NotEqual:
      return c != 0;
    case Op::Less:
      return c < 0;
    case Op::Greater:
      return c > 0;
    case Op::LessEqual:
      return c <= 0;
    case Op::GreaterEqual:
      return c >= 0;
    case Op::Like:
      break;
  }
  return false;
}

// Keys come back in the order written, the first one leading: "Name DESC, Code" gives Name
// descending and then Code. Blank text gives no keys.
std::vector<SortKey> ParseSortOrder(std::string_view text, const FieldLayout& layout) {
  std::vector<SortKey> keys;
  Reader reader(text);
  reader.SkipBlanks();
  if (reader.AtEnd())
    return keys;
  for (;;) {
    const std::string_view name = reader.ReadFieldName();
    SortKey key;
    reader.SkipBlanks();
    // Empty when a comma or the end follows the name; `descending` then keeps its default, as it
    // does for ASC.
    const std::string_view word = reader.ReadWord();
    if (EqualIgnoringCase(word, "DESC")) {
      key.descending = true;
    } else if (!word.empty() && !EqualIgnoringCase(word, "ASC")) {
      Malformed("Sort direction must be ASC or DESC", text);
    }
    key.field = LookUpField(name, layout);
    keys.push_back(key);
    reader.SkipBlanks();
    if (reader.AtEnd())
      return keys;
    if (reader.Peek() != ',')
      Malformed("Expected a comma", text);
    // A comma has to be followed by another field, so "Name," throws for a missing field name on
    // the next round.
    reader.Skip(1);
  }
}

}  // namespace ado
