// The detail grid's layouts: two to five lines a row, chosen by the lines per row the clerk set,
// whether the company uses project 1 and whether the six extra item columns are shown. Loading
// one gives its header cells the company's project caption and the extra items' names.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nuvclient {
class CNuvTbl2;
}
namespace ui {
class ResourceModule;
}

namespace slipkit {

class GridLayouts {
 public:
  // "IDR_TABLE2", "IDR_TABLE3P", "IDR_TABLE4PE"...: any other count of lines than 2 or 3 is four
  // (five with the extra items).
  static std::string_view LayoutName(int16_t lines, bool wide, bool project1);
  // Loads the layout into `grid` with its captions (an empty project caption when the company
  // does not use project 1, no item names unless the extra items are shown); false when the layout
  // cannot be loaded (the grid keeps the one it had).
  static bool Load(nuvclient::CNuvTbl2& grid, const ui::ResourceModule& module,
                   std::string_view name, const std::u16string& projectCaption,
                   const std::array<std::u16string, 6>* itemNames);
  // Shows or keeps back the values of whole columns (the cost columns of a clerk who may not, or
  // chose not to, see costs). Screens written for the older grid set style 529 or 530 on them;
  // here each column keeps its alignment and input style and only the kept-back bit changes.
  static void ShowColumnValues(nuvclient::CNuvTbl2& grid, std::initializer_list<const char*> keys,
                               bool shown);
  // The cells of `keys` on `row` (-1: the whole columns) take input. Screens written for the
  // older grid set style 25 on them; here only the editable bit is added, so the cells keep
  // their alignment and reference button.
  static void MakeCellsEditable(nuvclient::CNuvTbl2& grid, std::initializer_list<const char*> keys,
                                int32_t row);
  // The positions in `keys` of the cells of `row`, in the loaded layout's tab order (the order the
  // grid itself steps in); cells out of the tab order come last, in the order of `keys`. A screen
  // that hands a passed-over cell's input on walks this order, so that its walk and the grid's
  // never send the input round the same line.
  static std::vector<size_t> TabOrder(const nuvclient::CNuvTbl2& grid,
                                      std::span<const std::string_view> keys, int32_t row);
};

}  // namespace slipkit
