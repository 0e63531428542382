// The consumption-tax rate a material purchase order takes: the rate period (NTaxRate rows, as
// the order slip reader's GetNJucNTaxRate gives them) of the product's tax kind that holds the
// date (start <= date < end, the end exclusive). The periods are read once per call and every
// answer is looked up by its own date, so lines dated in two periods take their own rates.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/com/Currency.h"

namespace nuvhantehai {

struct ArrangementCall;

class ArrangementTaxRates {
 public:
  void Clear() { periods_.reset(); }

  // The rate of tax kind `taxKind` (the product's NSmsmTax) at `date`: the period's reduced rate
  // when `reduced` is 1 and the period has one, else its standard rate; 0 for tax kind 0 and
  // when no period holds the date. The order slip reader that cannot be created surfaces as the
  // COM error E_POINTER; its own failure as its COM error.
  com::Currency GetTaxRate(const ArrangementCall& call, int32_t date, int16_t taxKind,
                           int16_t reduced);

 private:
  struct Period {
    int16_t kind = 0;
    int32_t start = 0;
    int32_t end = 0;  // exclusive
    com::Currency rate;
    bool hasReduced = false;
    com::Currency reducedRate;
  };

  void Load();

  std::optional<std::vector<Period>> periods_;  // read at the first use in a call
};

}  // namespace nuvhantehai
