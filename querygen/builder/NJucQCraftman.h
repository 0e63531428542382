// CNJucQCraftman: the slip builder for order-received and purchase-order slips (NJuch, NJucd); slip
// kind 80 for orders received, 85 for purchase orders.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "querygen/builder/SlipQCraftman.h"

namespace qgen {

class CNJucQCraftman : public CSlipQCraftman {
 public:
  CNJucQCraftman();
  ~CNJucQCraftman() override;

  void BuildJoinCatalogue() override;

  // Starts a new statement: "SELECT " + list, the header-to-detail join, the condition classes
  // (class 1 for an empty list) and, for a non-empty slip-kind list, the kinds of both levels.
  const std::string& BuildSelectFrom(std::string_view selectList,
                                     const std::vector<int16_t>& conditionClasses);
};

}  // namespace qgen
