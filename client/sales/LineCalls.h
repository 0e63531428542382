// What the line parts ask of the document beyond the slip itself: line n worked out by its
// product's sales expression (the line calculator), and whether the screen still runs. The
// document answers; the parts take this in place of it.
#pragma once

#include <string_view>

namespace j6360 {

class LineCalls {
 public:
  // Line n's pieces per case, cases, quantity and six items worked out by its product's sales
  // expression after the grid column `key` changed; false when nothing came back (no
  // expression, or a failure, which is reported) and the line is as it was.
  virtual bool CalcRowByExpression(int n, std::string_view key, bool firstEntry) = 0;
  // False once the screen is closing: the form's late events change nothing then.
  virtual bool running() const = 0;

 protected:
  ~LineCalls() = default;
};

}  // namespace j6360
