// CNuvNumSet: the wrapper of the maker's number-range field (NumSetControl.h): a from value
// (index 0) and a to value (index 1). Events 1 and 2 (ui::NumSetEvents) tell the window it lies
// on which part got or lost the focus, 3 that a part's value changed.
//
// Slip-number ranges: minimum 1, maximum 99999999, 8 digits.
#pragma once

#include "client/common/NuvControl.h"
#include "platform/com/Currency.h"
#include "platform/ui/controls/NumSetControl.h"

namespace nuvclient {

class CNuvNumSet : public CNuvControl {
 public:
  static constexpr com::GUID kClsid = ui::kClsidNuvNumSet;
  CNuvNumSet() : CNuvControl(kClsid) {}

  using CNuvControl::Create;
  using CNuvControl::get_Appearance;
  using CNuvControl::get_BackColor;
  using CNuvControl::get_BackStyle;
  using CNuvControl::get_BorderStyle;
  using CNuvControl::get_Font;
  using CNuvControl::get_ForeColor;
  using CNuvControl::get_TabStop;
  using CNuvControl::put_Appearance;
  using CNuvControl::put_BackColor;
  using CNuvControl::put_BackStyle;
  using CNuvControl::put_BorderStyle;
  using CNuvControl::put_Font;
  using CNuvControl::put_ForeColor;
  using CNuvControl::put_TabStop;
  using CNuvControl::putref_Font;

  // Dispatch ids 1 and 2.
  com::Currency get_MinValue() const { return NumSet().GetMinValue(); }
  void put_MinValue(com::Currency value) { NumSet().SetMinValue(value); }
  com::Currency get_MaxValue() const { return NumSet().GetMaxValue(); }
  void put_MaxValue(com::Currency value) { NumSet().SetMaxValue(value); }
  // Dispatch ids 1 and 2 as the checklist screens name them.
  void put_Min(com::Currency value) { put_MinValue(value); }
  void put_Max(com::Currency value) { put_MaxValue(value); }
  // Dispatch id 4.
  int32_t get_Digits() const { return NumSet().GetDigits(); }
  void put_Digits(int32_t digits) { NumSet().SetDigits(digits); }
  // Dispatch ids 5 and 6: set-up values the import and export screen gives.
  int32_t get_Setting5() const { return NumSet().GetSetting(ui::INuvNumSetControl::kSetting5); }
  void put_Setting5(int32_t value) { NumSet().SetSetting(ui::INuvNumSetControl::kSetting5, value); }
  int32_t get_Setting6() const { return NumSet().GetSetting(ui::INuvNumSetControl::kSetting6); }
  void put_Setting6(int32_t value) { NumSet().SetSetting(ui::INuvNumSetControl::kSetting6, value); }
  // Dispatch id 7, indexed: 0 from, 1 to. Another index raises DISP_E_BADINDEX, a value
  // outside the range DISP_E_OVERFLOW.
  com::Currency get_Value(int32_t index) const { return NumSet().GetValue(index); }
  void put_Value(int32_t index, com::Currency value) { NumSet().SetValue(index, value); }
  // Dispatch id 8, indexed: false disables a part.
  bool get_Flag8(int32_t index) const { return NumSet().GetPartFlag(index); }
  void put_Flag8(int32_t index, bool on) { NumSet().SetPartFlag(index, on); }

 private:
  ui::INuvNumSetControl& NumSet() const { return Control<ui::INuvNumSetControl>(); }
};

}  // namespace nuvclient
