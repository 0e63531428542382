// CNSykQCraftman: the slip builder for shipment slips (NSykh, NSykd), slip kind 25.
// The detail kind column is written "NsykdDkbn", with a small s, as the statements have always
// named it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "querygen/builder/SlipQCraftman.h"

namespace qgen {

class CNSykQCraftman : public CSlipQCraftman {
 public:
  CNSykQCraftman();
  ~CNSykQCraftman() override;

  void BuildJoinCatalogue() override;

  // Starts a new statement: "SELECT " + list, the header-to-detail join, the condition classes
  // (class 1 for an empty list) and, for a non-empty slip-kind list, the kinds of both levels.
  const std::string& BuildSelectFrom(std::string_view selectList,
                                     const std::vector<int16_t>& conditionClasses);
};

}  // namespace qgen
