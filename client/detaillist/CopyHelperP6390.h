// The copy text of the P6390 detail list's rows: its grid's columns in their order.
#pragma once

#include "client/detaillist/CopyHelper.h"

namespace j6390 {

class CCopyHelperP6390 : public CCopyHelper {
 public:
  using CCopyHelper::CCopyHelper;

  void AppendRowText(std::string& text, const CNDfDetailRow& row, uint32_t displayFlags,
                     uint32_t secondFlags, int16_t gotoType, int16_t betumeisaiType) const override;
  int32_t GetCellCode(int16_t lineKind, int32_t column, int16_t lineClass) const override;

 protected:
  std::span<const CopyColumn> Columns() const override;
};

}  // namespace j6390
