// One state of a slip as a slip screen holds it: the header, the detail lines and the tax lines
// (in the line's layout), records made from the schema. The document keeps two, the slip being
// typed and its copy as last loaded or registered, and the registration queue keeps copies: a
// block is copied, compared and cleared as a whole, its records field by field.
#pragma once

namespace slipkit {

template <class Header, class Line, int Lines, int TaxLines>
struct SlipBlock {
  static constexpr int kLines = Lines;
  static constexpr int kTaxLines = TaxLines;

  Header header;
  Line lines[Lines];
  Line taxLines[TaxLines];

  friend bool operator==(const SlipBlock&, const SlipBlock&) = default;
};

}  // namespace slipkit
