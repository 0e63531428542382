// CHanKanseiQCraftman: the statements of the completion detail list, which read the sales slip
// tables at two levels:
//   HEADH  completion slip headers (kind 10, NDfhHoho 1, condition class 0 or 1)  first slot
//   DITLH  their detail lines with NDfMkbn 0                                      second slot
//   HEAD   headers of kind 30 whose NDfhNMithID holds the completion's NDfhOldID  third slot
//   DITL   the detail lines of those slips                                        fourth slot
// The four table names stay slots "%s"; the completion list query fills them four times
// (current and archived tables in each pairing) with FillTableSlots and joins the statements.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "querygen/builder/SlipQCraftman.h"

namespace qgen {

class CHanKanseiQCraftman : public CSlipQCraftman {
 public:
  CHanKanseiQCraftman();
  ~CHanKanseiQCraftman() override;

  void BuildJoinCatalogue() override;
  std::string GetCodeColumn(int16_t keyKind) const override;
  std::string GetOldIdColumn(int16_t keyKind) const override;

  // The list's own key joins, in place of the slip builder's: 0 -> 37, 1 -> 36, 3 -> 7,
  // 4 -> 24, 11..13 -> 43..45, 44..46 -> 68..70; the other keys of the list append nothing.
  void AddKeyJoins(int16_t keyKind);
  // Whether AddKeyJoins takes the key: a key outside the list's table names a master the list
  // never joins (ForeignKeyRefusal), and AddKeyJoins throws E_INVALIDARG for it.
  bool CanJoinKey(int16_t keyKind) const;
  // "ORDER BY ", the key's code column and ", " for the keys 0, 1, 3, 4, 11..13, 15, 44..46,
  // then the columns of list kind 50 (by completed product) or 51 (by the linked line's
  // product). Throws E_INVALIDARG for any other list kind: the clause would end in a comma.
  std::string MakeOrderBy(int16_t keyKind, int16_t listKind) const;
  // Starts a new statement over the four slots; returns the query text.
  const std::string& BuildSelectFrom(std::string_view selectList,
                                     const std::vector<int16_t>& conditionClasses);
};

}  // namespace qgen
