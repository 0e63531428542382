// A sales expression: a line's quantity as arithmetic over the line's items, written with
// numbers (up to four decimals), the names IRISU, HAKOSU, SITEM1-3 and UITEM1-3, + - * / and
// brackets. Worked out in currency, left to right with * and / before + and -.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/com/Currency.h"

namespace components {

class SalesExpression {
 public:
  // The value of a name; nullopt for a name the line does not have.
  using Values = std::function<std::optional<com::Currency>(std::string_view name)>;

  // The value of `text`; throws com::ComError (E_INVALIDARG for text that is no expression or an
  // unknown name, DISP_E_DIVBYZERO, DISP_E_OVERFLOW) with a message naming the fault.
  static com::Currency Evaluate(std::string_view text, const Values& values);
  // Calls `visit` with each name `text` holds, in capitals, whether or not it is an expression.
  static void ForEachName(std::string_view text,
                          const std::function<void(std::string_view name)>& visit);

 private:
  SalesExpression(std::string_view text, const Values& values) : text_(text), values_(values) {}
  com::Currency Sum();
  com::Currency Product();
  com::Currency Factor();
  com::Currency Number();
  com::Currency Name();
  void SkipBlanks();
  bool Take(char c);
  [[noreturn]] void Fault(const char* what) const;

  std::string_view text_;
  const Values& values_;
  size_t at_ = 0;
  int depth_ = 0;
};

}  // namespace components
