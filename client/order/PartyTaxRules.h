// The party's settings the order slip's arithmetic follows (the last customer or supplier row
// read): the document keeps them, the party's entry fills them.
#pragma once

#include <cstdint>

namespace j5240 {

struct PartyTaxRules {
  int16_t NTmsmKan = 0;  // 1 lines tax-included, 2 tax-excluded, other: the product's
  int16_t NTmsmTax = 0;  // 5 on a supplier: tax-excluded lines
};

}  // namespace j5240
