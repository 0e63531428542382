// Which cells of a detail row take input: for each of the row's 30 lockable columns 0 (the
// cursor stops there), 1 (Tab and Enter pass over it, a click enters it) or 2 (never entered),
// from the customer, the line's kind and instruction, the layout, the clerk's tab stops and the
// gross-profit right. Worked out again whenever the cursor enters a cell of the row.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string_view>

#include "client/shipment/ShipmentSlipBlock.h"

namespace j9460 {

class CellLocks {
 public:
  static constexpr int kColumns = 30;
  static constexpr int32_t kStop = 0, kPass = 1, kLocked = 2;
  using Locks = std::array<int32_t, kColumns>;

  struct Settings {
    bool customerEntered = false;
    // The slip ships an order line by line (rows start at SHUKKA).
    bool orderShipping = false;
    int32_t layout = 2;
    bool wide = false;
    bool projectClass1 = false;
    bool grossProfitRight = false;
    // The clerk's tab stops TABSTOP00 to TABSTOP63 (set: the cursor stops there).
    std::bitset<64> tabStops = std::bitset<64>().set();
  };

  // The lock index of a column key (SHUKKA 0 ... ZEIKUBUN 29); -1 for a column without one.
  static int IndexOf(std::string_view key);
  // The locks of `line` on a row whose SURYO cell holds `quantityZero` (0 or empty).
  static Locks Compute(const Settings& settings, const ShipmentSlipHeader& header,
                       const ShipmentSlipLine& line, bool quantityZero);

 private:
  static void FromTabStops(const Settings& s, Locks& locks);
  static void ByInstruction(int16_t instruction, Locks& locks);
  static void ByKind(const Settings& s, const ShipmentSlipLine& line, bool quantityZero,
                     Locks& locks);
};

}  // namespace j9460
