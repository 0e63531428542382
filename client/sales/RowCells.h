// The cells of the detail grid as the line arithmetic reads and writes them: one value by row
// and column key. The form's grid is one; the arithmetic needs nothing else of it.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/com/Currency.h"

namespace j6360 {

class RowCells {
 public:
  virtual ~RowCells() = default;
  // The number in the cell; an empty cell or one holding no number gives 0.
  virtual com::Currency Number(int32_t row, std::string_view key) const = 0;
  virtual bool IsEmpty(int32_t row, std::string_view key) const = 0;
  virtual void SetNumber(int32_t row, std::string_view key, com::Currency value) = 0;
  virtual void SetEmpty(int32_t row, std::string_view key) = 0;
};

}  // namespace j6360
