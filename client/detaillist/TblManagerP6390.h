// The grid of the purchase detail list (P6390, "仕入明細表"): the sales grid's rules over its own
// layout IDR_TABLE_P6390: purchase dates and order numbers, one amount column, purchase items
// (31, 32, 33) in the UITEM columns.
#pragma once

#include "client/detaillist/TblManager.h"

namespace j6390 {

class CTblManagerP6390 : public CTblManager {
 public:
  // Items of IsItemBlank.
  enum Item : int32_t { kSouko = 1, kTani = 5, kKingaku = 7 };

  explicit CTblManagerP6390(const SlipClassTable* slipClasses) : CTblManager(slipClasses) {}

  bool LoadLayout(const ui::ResourceModule& module) override;
  void SetHeaderCaptions(int16_t nameKind, const std::array<std::string, 3>& projectNames) override;
  void SetRow(int32_t gridRow, const CNDfDetailRow& row, int32_t previousSlipId,
              uint32_t displayFlags, uint32_t secondFlags, int16_t gotoType,
              int16_t nameKind) override;
  int32_t IsItemBlank(int16_t lineKind, int32_t item, int16_t transactionKind) const override;

 protected:
  std::span<const ColumnBit> ColumnBits() const override;

 private:
  // The list's expansion items: the product's three and the slip's own.
  static constexpr std::array<int16_t, 6> kItemCodes{11, 12, 13, 31, 32, 33};
  // The cells of a detail line: its slip's columns unless an earlier line of the slip showed
  // them (slip-wise grouping), its own, the figures its detail kind leaves.
  void DetailLine(RowCells& c, const CNDfDetailRow& row, int32_t previousSlipId, uint32_t flags,
                  uint32_t second, bool slipWise, int16_t nameKind) const;
};

}  // namespace j6390
