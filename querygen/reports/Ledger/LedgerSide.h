// The side of a ledger, chosen by the condition field sh_dkbn:
//   2          customers (NTmsm): trade slips 50 (sales), settlement slips 60 (receipts)
//   0 and 1    suppliers (NRmsm): 10 (purchases) and 20 (payments), only slips whose account
//              subject NDfhKamoku equals sh_dkbn
//   any other  suppliers, every account subject
#pragma once

#include <cstdint>

#include "querygen/builder/PartyMasters.h"

namespace qgen {

struct LedgerSide {
  const TradeSide& trade;
  bool bySubject;  // NDfhKamoku must equal the side code
};

inline LedgerSide LedgerSideOf(int16_t dkbn) {
  return {TradeSideOf(dkbn), dkbn == 0 || dkbn == 1};
}

}  // namespace qgen
