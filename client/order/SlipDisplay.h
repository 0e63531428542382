// The slip in the document shown on the order form: its header in the header fields, the partner
// and direct-delivery panels, its lines in the detail grid by their kind (with each line's number
// formats and tax cell colours), and the form emptied for a fresh slip, every block of it.
#pragma once

#include "platform/tools/TaxCodeRecord.h"

#include <utility>

#include <vector>

#include <functional>

#include <cstdint>
#include <string>
#include <string_view>

#include "client/order/OrderSlip.h"
#include "client/slipkit/FormTypes.h"

namespace j5240 {

class OrderLookups;
class OrderSlip;
struct CompanyDates;
class DisplayStates;
struct ViewState;

class SlipDisplay {
 public:
  SlipDisplay(ui::CWnd& form, ViewState& state, OrderSlip& slip, OrderLookups& lookups,
              const CompanyDates& companyDates,
              const std::vector<nuvtools::TaxCodeRecord>& taxRateCodes,
              std::function<void()> clearAllLines, DisplayStates& display,
              nuvclient::CNuvTbl2& grid)
      : form_(form),
        s_(state),
        slip_(slip),
        lookups_(lookups),
        companyDates_(companyDates),
        taxRateCodes_(taxRateCodes),
        clearAllLines_(std::move(clearAllLines)),
        display_(display),
        grid_(grid) {}

  void ShowSlipHeader();
  // An empty grid of 200 numbered rows, no lines in the document, no direct-delivery destination,
  // the partner panel and the totals emptied.
  void ResetDetailGrid();
  // Line `row` (or every line for -1) from the document into the grid; unused lines are left.
  void ShowLine(int32_t row);
  // Every cell of line `row`, used or not (a product just set, no quantity yet).
  void ShowLineCells(int32_t row);
  void SetLineCellFormats(int32_t row);
  void SetTaxCellColors(int32_t row, std::string_view taxCode);
  // The cost, gross profit and profit rate columns closed, for a clerk who may not see them.
  void HideCostColumns();
  // Message 1424 from the estimate reference button (`button`): the slip's estimate number back
  // in its field, the estimate chosen meanwhile dropped. From any other window nothing.
  void OnEstimateButtonMessage(const ui::CWnd* button);

  // The partner panel from the header's partner (names, address, telephone, tax mode, billing).
  void ShowPartnerPanel();

  bool gridReady = true;

 private:
  void ShowOneLine(int32_t row);
  void ShowDates();
  std::string TaxText(const OrderSlipLine& line) const;
  void ShowProgress(int32_t row, const OrderSlipLine& line);
  void Cell(const char* key, int32_t row, const std::string& text);

  ui::CWnd& form_;
  ViewState& s_;
  OrderSlip& slip_;
  OrderLookups& lookups_;
  const CompanyDates& companyDates_;
  const std::vector<nuvtools::TaxCodeRecord>& taxRateCodes_;
  // All lines emptied for the order-received screen (the document's, with its tax tables).
  std::function<void()> clearAllLines_;
  DisplayStates& display_;
  nuvclient::CNuvTbl2& grid_;
};

}  // namespace j5240
