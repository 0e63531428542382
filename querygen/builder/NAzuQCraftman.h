// CNAzuQCraftman: the slip builder for custody slips (NAzuh, NAzud), with the caller's slip kind.
// Custody slips carry product and warehouse in the header, so those keys name header aliases
// (HEAD_NSMSM_SCD ...). Custody statements carry no condition-class filter.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "querygen/builder/SlipQCraftman.h"

namespace qgen {

class CNAzuQCraftman : public CSlipQCraftman {
 public:
  CNAzuQCraftman();
  ~CNAzuQCraftman() override;

  void BuildJoinCatalogue() override;

  // Starts a new statement: "SELECT " + list, the header-to-detail join and, for a non-empty
  // slip-kind list, the kinds of both levels.
  const std::string& BuildSelectFrom(std::string_view selectList);
};

}  // namespace qgen
