// CTehaiQCraftman: the statements of the arrangement detail list, three levels:
//   HEADH  HanTehai  arrangement slips
//   HEAD   NJuch     purchase-order headers of kind 85 whose NJuchNMithID is the HanTehaiID
//   DITL   NJucd     the purchase-order lines
// The list kind chooses the level that product, warehouse, classes and projects come from:
// 50 the arrangement header, any other value the purchase-order lines. The arrangement query
// sets it before the catalogue is built; the catalogue, the key columns and the ORDER BY read it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "querygen/builder/SlipQCraftman.h"

namespace qgen {

class CTehaiQCraftman : public CSlipQCraftman {
 public:
  CTehaiQCraftman();
  ~CTehaiQCraftman() override;

  int16_t GetListKind() const { return m_listKind; }
  void SetListKind(int16_t listKind) { m_listKind = listKind; }

  // The joins on the arrangement header carry the numeric reference date, those on the lines
  // the reference date text; the arrangement query sets the date with SetStdDate, so both agree.
  void BuildJoinCatalogue() override;
  std::string GetCodeColumn(int16_t keyKind) const override;
  std::string GetOldIdColumn(int16_t keyKind) const override;

  // 11..13: entries 55..57 at list kind 50, else 43..45; 44..46: entries 68..70; the other keys
  // of the list append nothing (the query appends the department, staff and warehouse joins
  // itself).
  void AddKeyJoins(int16_t keyKind);
  // Whether AddKeyJoins takes the key: a key outside the list's table names a master the list
  // never joins (ForeignKeyRefusal), and AddKeyJoins throws E_INVALIDARG for it.
  bool CanJoinKey(int16_t keyKind) const;
  // "ORDER BY ", the key's code column for keys 0, 1, 11..13, 15, 44..46, the product column of
  // product kind 50 or 51, then the slip order of the list kind.
  std::string MakeOrderBy(int16_t keyKind, int16_t productKind) const;
  // Starts a new statement over HanTehai, NJuch (kind 85) and NJucd; returns the query text.
  const std::string& BuildSelectFrom(std::string_view selectList);

 private:
  bool HeaderLevel() const { return m_listKind == 50; }
  // The entries that differ by level, for the reference date `n`: the product's classes and the
  // header's projects on the header level, the schedule classes and the lines' projects else.
  void FillHeaderLevelEntries(int32_t n);
  void FillLineLevelEntries(int32_t n);

  int16_t m_listKind = 0;  // the line level until the query sets it
};

}  // namespace qgen
