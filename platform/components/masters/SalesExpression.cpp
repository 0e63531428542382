/*
 * Works out an expression by recursive descent, without building a tree: Evaluate starts Sum,
 * which calls Product, which calls Factor, which reads a number, a name, or a bracket that leads
 * back to Sum. That nesting gives * and / their precedence. The methods share the position `at_`,
 * which only moves forward, and the nesting count `depth_`. Faults leave by exception, and the
 * half-read expression goes with them. ForEachName scans on its own and checks no grammar.
 */
#include "platform/components/masters/SalesExpression.h"

#include <string>

#include "platform/com/HResult.h"
#include "platform/components/ComponentCall.h"

namespace components {
namespace {

// Deeper brackets than any expression needs are refused rather than recursed into.
constexpr int kMaxDepth = 32;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

char Upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

com::Currency Checked(com::HRESULT hr, com::Currency value, const char* what) {
  if (com::FAILED(hr))
    ThrowFailure(hr, std::string("The sales expression ") + what);
  return value;
}

}  // namespace

com::Currency SalesExpression::Evaluate(std::string_view text, const Values& values) {
  SalesExpression expression(text, values);
  const com::Currency value = expression.Sum();
  expression.SkipBlanks();
  // Sum stops at the first character it cannot use, so anything left over is a fault: "2 3" stops
  // at the 3 and "2)" at the bracket.
  if (expression.at_ != text.size())
    expression.Fault("has text after its end");
  return value;
}

void SalesExpression::ForEachName(std::string_view text,
                                  const std::function<void(std::string_view name)>& visit) {
  for (size_t at = 0; at < text.size();) {
    if (IsDigit(text[at])) {  // a number's digits are no name, nor what follows them
      // Takes "2SITEM1" as one piece, so no SITEM1 is reported; Evaluate refuses the same text at
      // character 2.
      while (at < text.size() && (IsDigit(text[at]) || IsLetter(text[at]) || text[at] == '.'))
        ++at;
    } else if (IsLetter(text[at])) {
      std::string name;
      while (at < text.size() && (IsLetter(text[at]) || IsDigit(text[at])))
        name.push_back(Upper(text[at++]));
      visit(name);
    } else {
      ++at;
    }
  }
}

void SalesExpression::SkipBlanks() {
  while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t'))
    ++at_;
}

bool SalesExpression::Take(char c) {
  SkipBlanks();
  if (at_ < text_.size() && text_[at_] == c) {
    ++at_;
    return true;
  }
  return false;
}

void SalesExpression::Fault(const char* what) const {
  ThrowFailure(com::E_INVALIDARG, "The sales expression " + std::string(what) + " at character " +
                                      std::to_string(at_ + 1));
}

com::Currency SalesExpression::Sum() {
  com::Currency value = Product();
  // Folding into `value` in a loop groups from the left: 10-3-2 is taken as (10-3)-2, where
  // recursion on the right would make it 10-(3-2).
  for (;;) {
    com::Currency result;
    if (Take('+'))
      value = Checked(com::Currency::Add(value, Product(), result), result, "overflows");
    else if (Take('-'))
      value = Checked(com::Currency::Subtract(value, Product(), result), result, "overflows");
    else
      return value;
  }
}

com::Currency SalesExpression::Product() {
  com::Currency value = Factor();
  for (;;) {
    com::Currency result;
    if (Take('*')) {
      value = Checked(com::Currency::Multiply(value, Factor(), result), result, "overflows");
    } else if (Take('/')) {
      const com::Currency divisor = Factor();
      // Tested before Divide, so that a zero divisor gets its own error code and message.
      if (divisor == com::Currency())
        ThrowFailure(com::DISP_E_DIVBYZERO, "The sales expression divides by 0");
      value = Checked(com::Currency::Divide(value, divisor, result), result, "overflows");
    } else {
      return value;
    }
  }
}

com::Currency SalesExpression::Factor() {
  // Signs count as well as brackets, since each calls Factor again: "-(2)" reaches depth 3. A
  // number inside 31 brackets still passes, one inside 32 does not, which bounds the recursion
  // whatever the text.
  if (++depth_ > kMaxDepth)
    Fault("is nested too deeply");
  com::Currency value;
  if (Take('-')) {
    com::Currency result;
    value =
        Checked(com::Currency::Subtract(com::Currency(), Factor(), result), result, "overflows");
  } else if (Take('+')) {
    value = Factor();
  } else if (Take('(')) {
    value = Sum();
    if (!Take(')'))
      Fault("lacks a closing bracket");
  } else {
    SkipBlanks();
    if (at_ < text_.size() && IsDigit(text_[at_]))
      value = Number();
    else if (at_ < text_.size() && IsLetter(text_[at_]))
      value = Name();
    else
      Fault("lacks a value");
  }
  --depth_;
  return value;
}

com::Currency SalesExpression::Number() {
  const size_t start = at_;
  while (at_ < text_.size() && IsDigit(text_[at_]))
    ++at_;
  if (at_ < text_.size() && text_[at_] == '.') {
    // `point` is the index just after the dot, so `at_ - point` counts the decimals: "1.25" gives
    // 4 - 2 = 2, while "1." gives 0 and is refused.
    const size_t point = ++at_;
    while (at_ < text_.size() && IsDigit(text_[at_]))
      ++at_;
    if (at_ == point || at_ - point > 4)
      Fault("has a number with no or more than four decimals");
  }
  com::Currency value;
  if (com::FAILED(com::Currency::FromText(text_.substr(start, at_ - start), value)))
    ThrowFailure(com::DISP_E_OVERFLOW, "The sales expression has a number out of range");
  return value;
}

com::Currency SalesExpression::Name() {
  std::string name;
  while (at_ < text_.size() && (IsLetter(text_[at_]) || IsDigit(text_[at_])))
    name.push_back(Upper(text_[at_++]));
  const std::optional<com::Currency> value = values_(name);
  if (!value)
    ThrowFailure(com::E_INVALIDARG, "The sales expression names no item of the line: " + name);
  return *value;
}

}  // namespace components
