// The detail grid showing the document's rows: the cells of a row by its line kind, the number
// formats by the product's decimals, the gross profit and profit rate of a line, the cleared
// row and the count of rows in use.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "client/slipkit/FormTypes.h"

namespace j6360 {

class SalesSlipStore;
class SlipFigures;
class LineTaxCode;

class RowDisplay {
 public:
  RowDisplay(SalesSlipStore& slip, SlipFigures& figures, nuvclient::CNuvTbl2& grid,
             LineTaxCode& taxCode)
      : slip_(slip), figures_(figures), grid_(grid), taxCode_(taxCode) {}

  // Row -1 shows all rows. Nothing is shown before a customer is entered.
  void ShowRows(int32_t row);
  void ClearRowCells(int32_t row);
  // The row's used mark; answers the number of rows in use.
  int32_t ShowRowCount(int32_t row);
  void SetRowFormats(int32_t row);
  // Gross profit and profit rate of a line after its amounts changed.
  void ShowRowProfit(int32_t row);
  void ShowRowProfitRate(int32_t row);
  // The cost columns keep their values from a user who may not see costs.
  void HideCostColumns();
  // Shows or keeps back the values of the columns `keys`; each keeps the rest of its layout style.
  static void ShowColumnValues(nuvclient::CNuvTbl2& grid, std::initializer_list<const char*> keys,
                               bool shown);
  // The product and warehouse cells of `row` (-1: every row) take input.
  void SetProductCellAttrs(int32_t row);
  // The six extra item cells of `row`: a goods line's items, empty on any other kind of line.
  void ShowExtraItems(int32_t row);

  bool customerSet = false;

 private:
  void ShowRow(int32_t row);

  SalesSlipStore& slip_;
  SlipFigures& figures_;
  nuvclient::CNuvTbl2& grid_;
  LineTaxCode& taxCode_;
};

}  // namespace j6360
