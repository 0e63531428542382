// CNDfQCraftman: the slip builder for sales slips, header NDfh under HEAD and detail NDf under
// DITL, or their archive twins OldNDfh and OldNDf (same columns).
//
// Shape of the FROM clause it starts (everything after ON stays inside the ON clause of the
// detail join, so later conditions may continue it with "AND "):
//   SELECT <list>FROM NDfh HEAD INNER JOIN NDf DITL ON  ( HEAD.NDfhID = DITL.NDfNHedID )
//   AND <condition classes of DITL> AND <of HEAD> [AND <slip kinds of DITL> AND <of HEAD>]
//   [AND <slip classes of HEAD.NDfhDenku>]
// Unfilled, the two table names stay as the slots "%s" (header first); the query classes fill
// them with FillTableSlots (StatementScan.h), once for the current and once for the archive
// tables.
//
// Slip kind 70 (between two warehouses) has detail lines of kinds 71 and 72: the detail test
// turns 70 into 71 and 72, the header test turns 71 and 72 into 70.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "querygen/builder/SlipQCraftman.h"

namespace qgen {

class CNDfQCraftman : public CSlipQCraftman {
 public:
  CNDfQCraftman();
  ~CNDfQCraftman() override;

  void BuildJoinCatalogue() override;

  // Not 0: the filled FROM clause names OldNDfh and OldNDf. Returns the previous flag.
  int32_t SetUseOldTables(int32_t flag);
  int32_t GetUseOldTables() const { return m_useOldTables; }
  // Appends the slip class of each non-zero switch (positions 0..8 give classes 0, 1, 2, 3, 5,
  // 6, 4, 8, 9); repeated calls append again.
  void AddDenkuFlags(const std::array<int16_t, 9>& switches);
  const std::vector<int16_t>& GetDenkuList() const { return m_denku; }

  // The in-list of HEAD.NDfhDkbn (header flag set; 71, 72 become 70) or of DITL.NDfDkbn (70
  // becomes 71, 72); the empty text for an empty list.
  static std::string MakeSlipKindCondition(int32_t onHeader, const std::vector<int16_t>& kinds);
  void AddSlipKindCondition(int32_t kind, int32_t onHeader, const std::vector<int16_t>& kinds);

  // Starts a new statement (see the shape above); returns the query text.
  const std::string& BuildSelectFrom(std::string_view selectList, int32_t fillTables,
                                     const std::vector<int16_t>& conditionClasses);
  const std::string& BuildSelectFromTables(std::string_view selectList,
                                           const std::vector<int16_t>& conditionClasses);

 private:
  std::vector<int16_t> m_denku;
  int32_t m_useOldTables = 0;
};

}  // namespace qgen
