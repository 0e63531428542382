// CHanIFRSListQCraftman: the statements of the IFRS sales lists. The list query makes two:
//   inner  sales slips and lines, as the sales builder selects them, its FROM clause left with the
//          two table slots "%s" (filled once with NDfh/NDf and once with OldNDfh/OldNDf, the two
//          joined by "UNION ALL ");
//   outer  "SELECT list FROM %s TEMPNDF ": the slot takes the parenthesised inner union, and the
//          masters join the columns of TEMPNDF instead of HEAD and DITL.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "querygen/builder/SlipQCraftman.h"

namespace qgen {

class CHanIFRSListQCraftman : public CSlipQCraftman {
 public:
  CHanIFRSListQCraftman();
  ~CHanIFRSListQCraftman() override;

  void BuildJoinCatalogue() override;
  std::string GetCodeColumn(int16_t keyKind) const override;
  std::string GetOldIdColumn(int16_t keyKind) const override;

  // Positions 0..6 give the slip classes 0, 1, 2, 3, 4, 8, 9; positions 7 and 8 are ignored.
  void AddDenkuFlags(const std::array<int16_t, 9>& switches);
  const std::vector<int16_t>& GetDenkuList() const { return m_denku; }
  // The sales builder's slip-kind rule (header: 71, 72 -> 70; detail: 70 -> 71, 72).
  static std::string MakeSlipKindCondition(int32_t onHeader, const std::vector<int16_t>& kinds);
  // The inner statement: the sales builder's FROM clause with the table slots kept.
  const std::string& BuildSelectFrom(std::string_view selectList,
                                     const std::vector<int16_t>& conditionClasses);
  // The outer statement "SELECT list FROM %s TEMPNDF "; the class list is not used.
  const std::string& BuildSelectFromWork(std::string_view selectList,
                                         const std::vector<int16_t>& conditionClasses);
  // The stock joins on TEMPNDF, with the product group join when withGroup is exactly 1; the
  // query text is not touched.
  std::string MakeStockJoins(int32_t withGroup) const;
  // Whether MakeStockJoins with the flag joins the product group (DITL_NSMSM_H2GROUP).
  static bool StockJoinsWithGroup(int32_t withGroup) { return withGroup == 1; }
  // Before the key joins: the statement will end with MakeStockJoins(withGroup), which with the
  // group brings the master of key 54 (MarkProductGroupJoined); without it key 54 is refused.
  void ExpectStockJoins(int32_t withGroup) {
    if (StockJoinsWithGroup(withGroup))
      MarkProductGroupJoined();
  }

 private:
  std::vector<int16_t> m_denku;
};

}  // namespace qgen
