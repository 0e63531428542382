/*
 * Character tests on UTF-16 units, and built on them the filters for text still being typed, the
 * reading of finished numbers and small sums, and the way from an amount back to text.
 * EditKindAccepts judges one character regardless of its place, while IsPartialNumber judges the
 * order of a whole text. EvaluateSum runs a recursive descent parser that hands its number tokens
 * to ParseNumber, and a failure at any depth empties the whole result. No state outlives a call.
 */
#include "platform/ui/controls/InputRules.h"

#include <algorithm>
#include <cstdlib>

#include "platform/ui/controls/EditControl.h"

namespace ui::input {

bool IsDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}
bool IsUpper(char16_t c) {
  return c >= u'A' && c <= u'Z';
}
bool IsLower(char16_t c) {
  return c >= u'a' && c <= u'z';
}
bool IsAsciiSymbol(char16_t c) {
  return c > 0x20 && c < 0x7F && !IsDigit(c) && !IsUpper(c) && !IsLower(c);
}
// The range starts at the half-width punctuation and ends with the two sound marks, so IsKana
// accepts these as well.
bool IsHalfKana(char16_t c) {
  return c >= 0xFF61 && c <= 0xFF9F;
}
bool IsHalfWidth(char16_t c) {
  return (c >= 0x20 && c < 0x7F) || IsHalfKana(c);
}
bool IsKana(char16_t c) {
  return (c >= 0x3041 && c <= 0x3096) || (c >= 0x30A1 && c <= 0x30FA) || c == 0x30FC ||
         IsHalfKana(c);
}

bool NarrowFullWidthAscii(std::u16string& text) {
  bool changed = false;
  for (char16_t& c : text) {
    char16_t narrow = c;
    if (c >= u'\uFF01' && c <= u'\uFF5E') {
      // U+FF01 to U+FF5E run in ASCII order, so one offset serves them all: U+FF11 less 0xFEE0 is
      // 0x31, "1". One unit replaces one unit, so the length and positions in the text stay valid.
      narrow = static_cast<char16_t>(c - 0xFEE0);
    } else if (c == u'\u3000') {
      narrow = u' ';
    } else if (c == u'\u2212') {
      narrow = u'-';
    }
    if (narrow != c) {
      c = narrow;
      changed = true;
    }
  }
  return changed;
}

bool EditKindAccepts(int32_t kind, char16_t c) {
  // The kind is a set of flags and each one widens what is taken; with no flag set there is no
  // restriction.
  if (kind == 0 || (kind & INuvEditControl::kAnyText) != 0)
    return true;
  if ((kind & (INuvEditControl::kDigits | INuvEditControl::kNumber | INuvEditControl::kDecimal)) &&
      IsDigit(c))
    return true;
  if ((kind & (INuvEditControl::kNumber | INuvEditControl::kDecimal)) && (c == u'-' || c == u'.'))
    return true;
  if ((kind & INuvEditControl::kUpper) && IsUpper(c))
    return true;
  if ((kind & INuvEditControl::kLower) && IsLower(c))
    return true;
  // IsAsciiSymbol leaves the blank out, so it is let in here by name.
  if ((kind & INuvEditControl::kSymbols) && (IsAsciiSymbol(c) || c == u' '))
    return true;
  return (kind & INuvEditControl::kHalfKana) && IsHalfKana(c);
}

bool IsPartialNumber(std::u16string_view text, int32_t decimals, int32_t integerDigits) {
  size_t i = 0;
  if (i < text.size() && text[i] == u'-')
    ++i;
  int32_t before = 0;
  while (i < text.size() && IsDigit(text[i])) {
    ++before;
    ++i;
  }
  if (integerDigits > 0 && before > integerDigits)
    return false;
  if (i == text.size())
    return true;
  // Reached only with a character left over. A point needs no digit before or after it, so "." and
  // "-." pass while decimals are allowed.
  if (text[i] != u'.' || decimals <= 0)
    return false;
  ++i;
  int32_t after = 0;
  while (i < text.size() && IsDigit(text[i])) {
    ++after;
    ++i;
  }
  // Anything after the decimals fails, a second point included. With one decimal and two integer
  // digits "-12.5" passes, "12.34" and "123" do not.
  return i == text.size() && after <= decimals;
}

std::optional<com::Currency> ParseNumber(std::string_view text) {
  std::string plain;
  for (const char c : text) {
    // Separators are dropped wherever they stand, their grouping unchecked: "1,2" reads as 12.
    if (c != ',' && c != ' ')
      plain += c;
  }
  if (plain.empty())
    return std::nullopt;
  com::Currency value;
  if (com::FAILED(com::Currency::FromText(plain, value)))
    return std::nullopt;
  return value;
}

namespace {

// sum := term (('+' | '-') term)*; term := factor (('*' | '/') factor)*;
// factor := '-' factor | '(' sum ')' | number
class SumParser {
 public:
  explicit SumParser(std::string_view text) : text_(text) {}

  std::optional<com::Currency> Parse() {
    auto value = Sum();
    Skip();
    // Text left over after a complete sum is an error: "12 3" stops at the 3, since a number
    // token, unlike ParseNumber itself, does not run across blanks.
    if (!value || pos_ != text_.size())
      return std::nullopt;
    return value;
  }

 private:
  void Skip() {
    while (pos_ < text_.size() && text_[pos_] == ' ')
      ++pos_;
  }
  bool Take(char c) {
    Skip();
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  std::optional<com::Currency> Sum() {
    auto value = Term();
    // Folding each term into the value so far makes operators of equal rank group from the left:
    // "9-3-2" is 4, not 8. Term does the same for its factors.
    while (value) {
      if (Take('+')) {
        value = Apply(*value, Term(), com::Currency::Add);
      } else if (Take('-')) {
        value = Apply(*value, Term(), com::Currency::Subtract);
      } else {
        break;
      }
    }
    return value;
  }
  std::optional<com::Currency> Term() {
    auto value = Factor();
    while (value) {
      if (Take('*')) {
        value = Apply(*value, Factor(), com::Currency::Multiply);
      } else if (Take('/')) {
        value = Apply(*value, Factor(), com::Currency::Divide);
      } else {
        break;
      }
    }
    return value;
  }
  std::optional<com::Currency> Factor() {
    // Bounds the recursion, since each bracket or unary minus goes one level deeper; a text nested
    // beyond 64 levels is refused instead of using up the stack.
    if (++depth_ > 64)
      return std::nullopt;
    std::optional<com::Currency> value;
    if (Take('-')) {
      // Negates by subtracting from zero. The minus takes just the next factor, so "-2*3" is
      // (-2)*3, and "2*-3" is accepted too.
      value = Apply(com::Currency(), Factor(), com::Currency::Subtract);
    } else if (Take('(')) {
      value = Sum();
      if (!Take(')'))
        value.reset();
    } else {
      Skip();
      const size_t start = pos_;
      while (pos_ < text_.size() && (IsDigit(static_cast<char16_t>(text_[pos_])) ||
                                     text_[pos_] == '.' || text_[pos_] == ','))
        ++pos_;
      if (pos_ > start)
        value = ParseNumber(text_.substr(start, pos_ - start));
    }
    --depth_;
    return value;
  }
  // Carries failure upwards: a missing right operand, as in "2+", or a failed operation gives
  // nullopt, which ends the loops in Sum and Term.
  static std::optional<com::Currency> Apply(com::Currency a, std::optional<com::Currency> b,
                                            com::HRESULT (*op)(com::Currency, com::Currency,
                                                               com::Currency&)) {
    com::Currency out;
    if (!b || com::FAILED(op(a, *b, out)))
      return std::nullopt;
    return out;
  }

  std::string_view text_;
  size_t pos_ = 0;
  int depth_ = 0;
};

}  // namespace

std::optional<com::Currency> EvaluateSum(std::string_view text) {
  return SumParser(text).Parse();
}

std::string FormatNumber(com::Currency value, int32_t decimals, bool separators, bool trimZeros) {
  decimals = std::clamp(decimals, 0, 4);
  // Rounding comes before the sign is read, so a small negative amount that rounds to zero shows
  // no "-". If rounding fails, the surplus decimals are simply cut off below.
  com::Currency rounded;
  if (com::FAILED(com::Currency::Round(value, decimals, rounded)))
    rounded = value;
  const int64_t raw = rounded.raw();
  const bool negative = raw < 0;
  // Negated as unsigned, because the lowest int64_t has no positive counterpart.
  const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(raw) : static_cast<uint64_t>(raw);
  const uint64_t units = magnitude / com::Currency::kScale;
  uint64_t fraction = magnitude % com::Currency::kScale;
  std::string digits = std::to_string(units);
  if (separators) {
    // Works from the right so that positions still to come do not shift: "1234567" becomes
    // "1234,567", then "1,234,567". Stopping above 0 keeps a comma from leading "123".
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
      digits.insert(static_cast<size_t>(i), ",");
  }
  std::string text = negative ? "-" + digits : digits;
  if (decimals > 0) {
    // Adding the scale keeps leading zeros: 45 becomes "10045", then "0045".
    std::string frac = std::to_string(fraction + com::Currency::kScale).substr(1);  // 4 digits
    frac.resize(static_cast<size_t>(decimals));
    if (trimZeros) {
      while (!frac.empty() && frac.back() == '0')
        frac.pop_back();
    }
    // With every decimal trimmed the point goes too, so 12.00 shows as "12".
    if (!frac.empty())
      text += "." + frac;
  }
  return text;
}

}  // namespace ui::input
