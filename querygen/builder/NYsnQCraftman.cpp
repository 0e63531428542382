/*
 * Hangs the key joins of the monthly totals on the budget table too, reusing the base class's data
 * kinds and join writer with the billing basis fixed at 0.
 */
#include "querygen/builder/NYsnQCraftman.h"

namespace qgen {

CNYsnQCraftman::CNYsnQCraftman() = default;

CNYsnQCraftman::~CNYsnQCraftman() = default;

int16_t CNYsnQCraftman::GetBudgetDataKind(int16_t keyKind) {
  return GetDataKind(0, keyKind);
}

void CNYsnQCraftman::AddNYsnKeyJoins(int16_t keyKind) {
  AppendKeyJoins(keyKind, "NYSN_BASE", "NYsnOldID", "NYsnOldID");
}

void CNYsnQCraftman::AddKeyJoins(int16_t tableSelector, int16_t keyKind) {
  if (tableSelector == 0)
    AddNMonKeyJoins(0, keyKind);
  else if (tableSelector == 1)
    AddNYsnKeyJoins(keyKind);
}

}  // namespace qgen
