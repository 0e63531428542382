// The grid of the sales detail list (J6390, "売上明細表"): its layout IDR_TABLE_J6390, the
// columns its display option bits show, and the cells each kind of row fills: detail lines
// with their slip columns, headings across the first four columns, slip totals, group and grand
// totals in their colours, tax-rate and tax rows.
#pragma once

#include "client/detaillist/TblManager.h"

namespace j6390 {

class CTblManagerJ6390 : public CTblManager {
 public:
  // Items of IsItemBlank.
  enum Item : int32_t {
    kSouko = 1,
    kTani = 5,
    kUriage = 7,
    kGenka = 9,
    kArarieki = 10,
    kUrikingaku = 13
  };

  explicit CTblManagerJ6390(const SlipClassTable* slipClasses) : CTblManager(slipClasses) {}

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
  static constexpr std::array<int16_t, 6> kItemCodes{11, 12, 13, 21, 22, 23};
  // The cells of a detail line: its slip's columns unless an earlier line of the slip showed
  // them (slip-wise grouping), its own, the figures its detail kind leaves.
  void DetailLine(RowCells& c, const CNDfDetailRow& row, int32_t previousSlipId, uint32_t flags,
                  uint32_t second, bool slipWise, int16_t nameKind) const;
  static void CostTotals(RowCells& c, const CNDfDetailRow& row, int32_t colour);
};

}  // namespace j6390
