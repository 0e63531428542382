// The detail grid's layouts: the one of sixteen that the mode and the clerk's input items choose
// (2, 3 or 4 rows a line, the project on a row of its own, the expansion items on one more), the
// grid refilled after a layout is loaded, and its rows numbered 1 to 200.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "client/slipkit/FormTypes.h"

namespace ui {
class ResourceModule;
}

namespace j5240 {

class GridTables {
 public:
  static constexpr int32_t kRows = 200;

  // "IDR_TABLE" + rows + "P" (project row) + "S" (purchase order) + "E" (expansion items).
  static std::string TableName(int32_t rows, bool projectInUse, bool purchaseOrder, bool extended);
  // The rows setting of the clerk's items: 2, plus the project's row, plus the row of the product's
  // 規格, colour and size.
  static int32_t RowsSetting(bool projectInUse, bool specRow) {
    return 2 + (projectInUse ? 1 : 0) + (specRow ? 1 : 0);
  }

  // The input item of a detail column (31 SCODE to 59 ZEIKUBUN); 0 for a column of none.
  static int32_t ItemOfColumn(std::string_view key);
  static std::string_view ColumnOfItem(int32_t item);
  // The message whose text is the column's hint in the status bar; 0 for none.
  static int32_t HintOfColumn(std::string_view key, bool orderReceived);

  // A one-row panel (partner, direct delivery) emptied, its row kept.
  static void EmptyPanel(nuvclient::CNuvTbl2& panel);

  GridTables(nuvclient::CNuvTbl2& grid, const ui::ResourceModule& resources)
      : grid_(grid), resources_(resources) {}

  // Loads the layout and gives the grid its 200 rows back at the row it showed first; the
  // project column's caption is the class's short name. False when the layout is missing.
  bool Choose(int32_t rows, bool projectInUse, bool purchaseOrder, bool extended,
              std::string_view projectCaption);
  // "1" to "200" in the line-number column.
  void NumberRows();
  const std::string& loaded() const { return loaded_; }

 private:
  nuvclient::CNuvTbl2& grid_;
  const ui::ResourceModule& resources_;
  std::string loaded_;
};

}  // namespace j5240
