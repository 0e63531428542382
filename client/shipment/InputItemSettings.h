// The clerk's input items of the shipment screen (section J9460 of the area's settings, kept by
// the input-items dialog): which header items and detail cells stop the cursor, which detail
// layout is shown, and where staff, department, a line's name, price and cost and the arrival
// mark take their values from. Read through the dialog's own loader, the one reader of these
// keys, at start-up and after the dialog closes.
#pragma once

#include <bitset>
#include <cstdint>

#include "client/common/InputItemDlg.h"
#include "client/shipment/HeaderEntryState.h"

namespace j9460 {

class InputItemSettings {
 public:
  // The settings as stored; a missing key takes the dialog's default.
  static InputItemSettings Load();

  const nuvclient::CInputItemDlg::TabStops& tabStops() const { return tabStops_; }
  const nuvclient::CInputItemDlg::Defaults& defaults() const { return defaults_; }
  bool Stops(int32_t key) const;

  // The flags the detail grid's cell locks read, TABSTOP00 upwards.
  std::bitset<64> CellStops() const;
  // Lines per grid row: 2, one more with 規格, colour and size shown, one more with
  // project 1 in use.
  int32_t GridLayout(bool project1) const;
  // The expansion items get a row of their own.
  bool WideGrid() const { return Stops(31); }
  bool showCosts() const { return Stops(17); }
  // An empty slip number is not filled in when the date is passed over but the number is not.
  bool noNumberPrefill() const { return !Stops(0) && Stops(1); }

  int16_t staffSource() const { return defaults_[0] != 0 ? 1 : 0; }
  int16_t deptSource() const { return defaults_[1] != 0 ? 1 : 0; }
  int16_t nameSource() const { return defaults_[2] != 0 ? 1 : 0; }
  int16_t priceSource() const { return defaults_[3] != 0 ? 1 : 0; }
  // 0 last cost, 1 standard, 2 purchase, 3 valuation; any other stored value keeps `current`.
  int16_t CostSource(int16_t current) const;
  // 0 makes arrival marks on the lines, anything else makes none.
  int32_t arrivalDefault() const { return defaults_[5]; }

 private:
  nuvclient::CInputItemDlg::TabStops tabStops_{};
  nuvclient::CInputItemDlg::Defaults defaults_{};
};

}  // namespace j9460
