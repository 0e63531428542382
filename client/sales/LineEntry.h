// What the clerk types into a detail line besides prices and amounts: the product code (checked
// against the product master and the sales slip server, which gives the line its defaults), the
// quantity, the number of cases and a gross profit or profit rate computed back into the line's
// price or amount. A refused entry leaves the line as it was, puts the old value back into the
// cell and asks for the cursor to return to it (LineArithmetic's return request).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "client/sales/ProductRow.h"
#include "client/slipkit/FormTypes.h"
#include "client/slipkit/SlipPieces.h"
#include "platform/com/Currency.h"

namespace j6360 {

class LineCalls;
class SalesSlipStore;
class SlipFigures;
class LineArithmetic;
class LineTaxCode;
class RowCells;
class RowDisplay;

class LineEntry {
 public:
  // The product's old id by code at `date`, nullopt when the master has none; failures throw
  // com::ComError.
  using ProductFinder =
      std::function<std::optional<int32_t>(const std::string& code, int32_t date)>;
  struct Parts : slipkit::SlipPieces<SalesSlipStore> {
    SlipFigures& figures;
    LineCalls& calls;
    nuvclient::CNuvTbl2& grid;
    RowCells& cells;
    LineArithmetic& arithmetic;
    LineTaxCode& taxCode;
    RowDisplay& rows;
  };
  // What the form does after a line changed: the totals and the row count shown again.
  std::function<void()> showTotals;
  // Whether the arrival-date box is checked (the line's arrival date goes to the server then).
  std::function<bool()> arrivalChecked;

  LineEntry(const Parts& parts, ProductFinder findProduct)
      : p_(parts), find_(std::move(findProduct)) {}

  // The message that refuses a product the server answered with `result`; 0 accepts it.
  static int32_t ProductRefusalMessage(int32_t result);

  // True when the code was taken or nothing had to be done; false when refused.
  bool ApplyProductCode(int32_t row, const std::string& typed, const std::string& old);
  void ShowProductRow(int32_t row);
  bool EnterQuantity(int32_t row, com::Currency quantity, com::Currency old);
  bool EnterCases(int32_t row, com::Currency cases, com::Currency old);
  // kind 0: a gross profit typed into "ARARI"; 1: a profit rate in per cent into "RIEKIRITSU".
  void EnterProfit(int kind, int32_t row, com::Currency value, com::Currency old);
  // A line whose amount was set from outside the grid, computed and shown again.
  void RecalcRow(int32_t row);
  // The line's tax kind, rate and text for its tax code ("F0"/"H0" exempt at rate 0).
  void ShowTaxCells(int32_t row);

  // The server's price choices for a new line (the company's settings).
  int32_t optName = 0, optTanka = 0, optGenka = 0;
  // Set while the slip's arrival marks are never set by an entry.
  bool suppressArrivalMark = false;

 private:
  bool RefuseProduct(int32_t row, const std::string& old, int32_t message);
  std::optional<ProductRecord> AskServer(int32_t productOldId);
  void AcceptProduct(int32_t row, const ProductRecord& product);
  void SetArrivalMark(int32_t row, const ProductRecord* product);
  void RefuseCell(int32_t row, const char* key, com::Currency old, int32_t message);
  std::optional<com::Currency> ProfitTarget(int kind, int32_t row, com::Currency value);
  void AfterLineChanged(int32_t row);

  Parts p_;
  ProductFinder find_;
  std::optional<ProductRecord> current_;
};

}  // namespace j6360
