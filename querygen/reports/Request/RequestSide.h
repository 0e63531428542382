// The side of the billing output, chosen by the condition field sh_dkbn: 2 is the sales side
// (customers NTmsm, trade kind 50 sales slips, money kind 60 receipt slips, balances of NZanDkbn
// 2); every other value is the purchase side (suppliers NRmsm, 10 purchases, 20 payments).
#pragma once

#include <cstdint>
#include <string_view>

namespace qgen {

struct RequestSide {
  bool sales;
  int16_t tradeKind;
  int16_t moneyKind;
  std::string_view partyTable;  // "NTmsm" or "NRmsm"
  std::string_view ocdLink;     // the billing-party link column, "NTmsmOcdOldID" / "NRmsmOcdOldID"
};

inline RequestSide RequestSideOf(int16_t dkbn) {
  if (dkbn == 2)
    return {true, 50, 60, "NTmsm", "NTmsmOcdOldID"};
  return {false, 10, 20, "NRmsm", "NRmsmOcdOldID"};
}

}  // namespace qgen
