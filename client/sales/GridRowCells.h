// The detail grid's cells as RowCells (area 0, the body of the grid).
#pragma once

#include "client/sales/RowCells.h"
#include "client/slipkit/FormTypes.h"

namespace j6360 {

class GridRowCells : public RowCells {
 public:
  explicit GridRowCells(nuvclient::CNuvTbl2& grid) : grid_(grid) {}

  com::Currency Number(int32_t row, std::string_view key) const override;
  bool IsEmpty(int32_t row, std::string_view key) const override;
  void SetNumber(int32_t row, std::string_view key, com::Currency value) override;
  void SetEmpty(int32_t row, std::string_view key) override;

 private:
  nuvclient::CNuvTbl2& grid_;
};

}  // namespace j6360
