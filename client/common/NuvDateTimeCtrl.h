// CNuvDateTimeCtrl: the wrapper of the maker's date field (DateControl.h). Events 1 and 2
// (ui::DateEvents) tell the window it lies on that the field got or lost the focus; the
// navigation keys come as NUVM_KEYNAVIGATE.
//
// Screens set the style 1 (era) or 2 (Western) by the company's setting, the input mode 4, the
// range from the company's smallest date to 40001231, and link from/to pairs with SetPartner
// (the from field kind 1 with its to field's window, the to field kind 2 with the from's).
#pragma once

#include "client/common/NuvControl.h"
#include "platform/ui/controls/DateControl.h"

namespace nuvclient {

class CNuvDateTimeCtrl : public CNuvControl {
 public:
  static constexpr com::GUID kClsid = ui::kClsidNuvDateTime;
  static constexpr int32_t kHighestDate = 40001231;
  CNuvDateTimeCtrl() : CNuvControl(kClsid) {}

  using CNuvControl::get_Enabled;
  using CNuvControl::get_Font;
  using CNuvControl::put_Enabled;
  using CNuvControl::put_Font;
  using CNuvControl::putref_Font;

  // Dispatch id 1: yyyymmdd, 0 for none. A value that is no calendar day raises
  // COleDispatchException.
  int32_t get_Date() const { return Date().GetDate(); }
  // The date of the date field `id` of `form`, 0 when it has none.
  static int32_t DateOfField(const ui::CWnd& form, int32_t id);
  void put_Date(int32_t yyyymmdd);
  // Dispatch id 4: 1 era, 2 Western years.
  int32_t get_DateStyle() const { return Date().GetDateStyle(); }
  void put_DateStyle(int32_t style) { Date().SetDateStyle(style); }
  // Dispatch id 5.
  int32_t get_InputMode() const { return Date().GetInputMode(); }
  void put_InputMode(int32_t mode) { Date().SetInputMode(mode); }
  // Dispatch id 6.
  bool SetPartner(int32_t kind, ui::HWND partner) { return Date().SetPartner(kind, partner); }
  // Method 6 under the names the checklist and order screens give it: the position (1 from,
  // 2 to) and the other field of the pair.
  bool SetPairWindow(int32_t position, const ui::HWND& partner) {
    return SetPartner(position, partner);
  }
  bool SetPairedControl(int32_t position, ui::HWND partner) {
    return SetPartner(position, partner);
  }
  // Dispatch ids 8 and 9.
  bool GetRange(int32_t* minDate, int32_t* maxDate) const {
    return Date().GetRange(minDate, maxDate);
  }
  bool SetRange(int32_t minDate, int32_t maxDate) { return Date().SetRange(minDate, maxDate); }
  // The part of SetFocusPart that is the whole field, selected: what is typed replaces it.
  static constexpr int32_t kPartWhole = 4;
  // Dispatch id 11: 4 puts the focus into the whole field.
  bool SetFocusPart(int32_t part) { return Date().SetFocusPart(part); }
  // Dispatch id 12.
  void SetOptionFlags(int32_t flags) { Date().SetOptionFlags(flags); }

 private:
  ui::INuvDateControl& Date() const { return Control<ui::INuvDateControl>(); }
};

}  // namespace nuvclient
