// CNMitQCraftman: the slip builder for estimates (NMith, NMitd), slip kind 90.
// Estimates have no supplier (entry 18) and no consignee (entry 38): those entries stay empty.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "querygen/builder/SlipQCraftman.h"

namespace qgen {

class CNMitQCraftman : public CSlipQCraftman {
 public:
  CNMitQCraftman();
  ~CNMitQCraftman() override;

  void BuildJoinCatalogue() override;

  // Starts a new statement: "SELECT " + list, the header-to-detail join, the condition classes
  // (class 1 for an empty list) and, for a non-empty slip-kind list, the kinds of both levels.
  const std::string& BuildSelectFrom(std::string_view selectList,
                                     const std::vector<int16_t>& conditionClasses);
  // A header-only statement: "SELECT list FROM NMith HEAD ", with no detail join and no filter.
  const std::string& BuildSelectHead(std::string_view selectList);

  // The date an estimate counts by: an open one (NMithKamoku 0) its estimate date, an agreed or
  // cancelled one its second date. The blank at its end belongs to the expression as written.
  static constexpr std::string_view kStateDate =
      "CASE HEAD.NMithKamoku WHEN 0 THEN HEAD.NMithYmd1 ELSE HEAD.NMithYmd2 END ";
};

}  // namespace qgen
