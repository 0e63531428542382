// The copy text of the J6390 detail list's rows: its grid's columns in their order.
#pragma once

#include "client/detaillist/CopyHelper.h"

namespace j6390 {

class CCopyHelperJ6390 : public CCopyHelper {
 public:
  using CCopyHelper::CCopyHelper;

  void AppendRowText(std::string& text, const CNDfDetailRow& row, uint32_t displayFlags,
                     uint32_t secondFlags, int16_t gotoType, int16_t betumeisaiType) const override;
  int32_t GetCellCode(int16_t lineKind, int32_t column, int16_t lineClass) const override;

 protected:
  std::span<const CopyColumn> Columns() const override;

 private:
  void ShownAmount(std::string& text, const CNDfDetailRow& row, RowKind kind, int32_t column,
                   com::Currency value) const;
  void PriceCells(std::string& text, const CNDfDetailRow& row, RowKind kind, uint32_t flags,
                  uint32_t second) const;
};

}  // namespace j6390
