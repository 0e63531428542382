// A detail cell taking the input: its column becomes the item entered, with the column's hint in
// the status bar; a quantity about to be typed opens the stock inquiry as the clerk's setting
// asks, and a code column opens its reference at once when the clerk's switch is on.
#pragma once

#include <cstdint>
#include <string>

#include "client/slipkit/FormTypes.h"

namespace j5240 {

class OrderSlip;
struct ViewState;

class CellFocus {
 public:
  // The stock inquiry's command, posted to the form.
  static constexpr uint32_t kCmdStockInquiry = 32788;

  CellFocus(ui::CWnd& form, ViewState& state, OrderSlip& slip, nuvclient::CNuvTbl2& grid)
      : form_(form), s_(state), slip_(slip), grid_(grid) {}

  void OnDetailCellFocus(const std::string& key, int32_t row);
  // The status bar's hint of cell (`key`, `row`), wherever the cursor came from; none for a
  // column without one.
  void ShowHint(const std::string& key, int32_t row);

 private:
  bool StockInquiryOpens(int32_t row) const;
  bool ReferenceOpens() const;

  ui::CWnd& form_;
  ViewState& s_;
  OrderSlip& slip_;
  nuvclient::CNuvTbl2& grid_;
};

}  // namespace j5240
