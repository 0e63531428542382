// CNYsnQCraftman: the builder of the budget reports, which read the budget table NYsn (alias
// NYSN_BASE) beside the monthly totals. It gives the keys of CNMonQCraftman on the party basis
// only: a budget row knows no billing-party basis, so its data kind and joins are always those of
// the party itself.
#pragma once

#include <cstdint>

#include "querygen/builder/NMonQCraftman.h"

namespace qgen {

class CNYsnQCraftman : public CNMonQCraftman {
 public:
  CNYsnQCraftman();
  ~CNYsnQCraftman() override;

  // GetDataKind on the party basis.
  static int16_t GetBudgetDataKind(int16_t keyKind);
  // The joins of AddNMonKeyJoins on the party basis, hung on NYSN_BASE.NYsnOldID.
  void AddNYsnKeyJoins(int16_t keyKind);
  // tableSelector 0: the NMon joins on the party basis; 1: the NYsn joins; any other value
  // appends nothing.
  void AddKeyJoins(int16_t tableSelector, int16_t keyKind);
};

}  // namespace qgen
