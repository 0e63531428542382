// The company's code settings at the slip date: the lengths and zero filling of the partner,
// direct-delivery, staff and department codes the header's editors take, and of the product code
// and project columns of the detail grid. A setting not found keeps what was read before; a
// length of 0 after the start means the company has not set that master up.
#pragma once

#include <cstdint>

namespace nuvclient {
class CNuvTbl2;
}

namespace j5240 {

class CJ5240Doc;
struct ViewState;

class CodeSettings {
 public:
  CodeSettings(ViewState& state, CJ5240Doc& doc, nuvclient::CNuvTbl2& grid)
      : s_(state), doc_(doc), grid_(grid) {}

  // Reads them for `date`; a COM error is shown and ends the reading.
  void Load(int32_t date);
  // The partner, product and staff code lengths the screen cannot work without are all set.
  bool Complete() const;

 private:
  ViewState& s_;
  CJ5240Doc& doc_;
  nuvclient::CNuvTbl2& grid_;
};

}  // namespace j5240
