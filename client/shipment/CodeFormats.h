// The company's code settings valid at the shipment date: the lengths and zero filling of the
// customer, product and staff codes, the department code length, and the detail grid's product
// and project columns shaped by them. A screen without a customer, product or staff code length
// cannot take input and asks to be closed.
#pragma once

#include <cstdint>
#include <functional>

#include "client/shipment/StartLoads.h"
#include "client/slipkit/FormTypes.h"
#include "platform/com/HResult.h"

namespace j9460 {

class CodeFormats {
 public:
  // Code styles of the grid's code columns: plain, and filled with leading zeros.
  static constexpr int32_t kCodeStyle = 0x400020;
  static constexpr int32_t kZeroFilledCodeStyle = 0x400021;

  // Reads the settings at `date` and shapes the grid's SCODE and (for project class 1 on lines)
  // PROJECT columns. A component that cannot be created leaves every length 0, as missing
  // settings do; any failure goes to `showError` and leaves the rest as read.
  void Load(int32_t date, nuvclient::CNuvTbl2& grid, const ProjectClassSetting& project1,
            const std::function<void(const com::ComError&)>& showError);

  // True when every code the screen needs has its length.
  bool Complete() const { return custCodeLen > 0 && prodCodeLen > 0 && staffCodeLen > 0; }

  bool custZeroFill = false;
  int32_t custCodeLen = 0;
  bool prodZeroFill = false;
  int32_t prodCodeLen = 0;
  bool staffZeroFill = false;
  int32_t staffCodeLen = 0;
  int32_t deptCodeLen = 0;
};

}  // namespace j9460
