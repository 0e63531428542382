// The company's code settings at the slip date: the lengths and zero filling of the partner,
// direct-delivery, staff and department codes the header's editors take, and of the product code
// and project columns of the detail grid. A setting not found keeps what was read before; a
// length of 0 after the start means the company has not set that master up.
#pragma once

#include <cstdint>

#include "client/slipkit/FormTypes.h"

namespace slipkit {
class ScreenMessages;
}

namespace j5240 {

class OrderLookups;
struct ViewState;

class CodeSettings {
 public:
  CodeSettings(ViewState& state, const slipkit::ScreenMessages& messages, OrderLookups& lookups,
               nuvclient::CNuvTbl2& grid)
      : s_(state), messages_(messages), lookups_(lookups), grid_(grid) {}

  // Reads them for `date`; a COM error is shown and ends the reading.
  void Load(int32_t date);
  // The partner, product and staff code lengths the screen cannot work without are all set.
  bool Complete() const;

 private:
  ViewState& s_;
  const slipkit::ScreenMessages& messages_;
  OrderLookups& lookups_;
  nuvclient::CNuvTbl2& grid_;
};

}  // namespace j5240
