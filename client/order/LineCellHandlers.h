// The detail cells whose change reaches beyond the line's own arithmetic: the line's project from
// the project master, the tax class from the tax-rate master, a gross profit or profit rate the
// price is worked back from, the percentage of a discount line; the row emptied, the line's
// default tax class and its tax worked again for a new date or partner.
#pragma once

#include <vector>

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "client/slipkit/FormTypes.h"
#include "client/slipkit/SlipPieces.h"
#include "platform/com/Currency.h"
#include "platform/com/Variant.h"
#include "platform/tools/TaxCodeRecord.h"

namespace j5240 {

class OrderSlip;
class TaxTables;
class SlipArithmetic;
class MasterAccess;
struct ScreenMode;
class TotalsDisplay;
struct ViewState;

class LineCellHandlers {
 public:
  // The messages of these cells.
  static constexpr int32_t kUnknownProject = 5367, kProjectNotStarted = 5415, kProjectEnded = 5416;
  static constexpr int32_t kRateChangeQuestion = 1815;
  static constexpr int32_t kRateOfHundred = 1809, kAmountSign = 1807, kOutOfRange = 1802;
  // A profit typed on a line with a unit price but no quantity: no price gives that profit.
  static constexpr int32_t kZeroQuantity = 1800;
  // Shown by the bulk-order slip's project cell.
  static constexpr const char* kBulkOrderProject = "一括発注伝票はプロジェクトの変更はできません。";

  struct Context : slipkit::SlipPieces<OrderSlip> {
    TaxTables& tax;
    SlipArithmetic& arithmetic;
    MasterAccess& masters;
    const ScreenMode& mode;
    const std::vector<nuvtools::TaxCodeRecord>& taxRateCodes;
    ViewState& state;
    nuvclient::CNuvTbl2& grid;
    TotalsDisplay& totals;
    std::function<void(int32_t row)> showLineProfit;
    // The amount and unit-price operations, which work the line's other values from them.
    std::function<int(int32_t row, const com::Variant& typed, const com::Variant& old)> setAmount;
    std::function<int(int32_t row, const com::Variant& typed, const com::Variant& old)>
        setUnitPrice;
  };

  explicit LineCellHandlers(Context context) : c_(std::move(context)) {}

  // 1 unchanged, cleared or taken; 0 refused (the old code back).
  int OnProjectCellChanged(int32_t row, const com::Variant& typed, const com::Variant& old);
  void OnTaxClassCellChanged(int32_t row, const com::Variant& typed, const com::Variant& old);
  // `mode` 0 the gross profit, 1 the profit rate in percent.
  void OnProfitCellChanged(int mode, int32_t row, const com::Variant& typed,
                           const com::Variant& old);
  void OnPercentLineQuantityChanged(int32_t row, const com::Variant& typed,
                                    const com::Variant& old);
  void ClearLineCells(int32_t row);
  void SetLineDefaultTaxClass(int32_t row);
  // The line's tax class and tax for the slip's date and partner as they are now.
  void RecalcLine(int32_t row);
  void RecalcAllLines();

  // "免税", "非課税", "税込み" or "税抜き" for line `row`'s class.
  std::string TaxText(int32_t row) const;

 private:
  std::span<const nuvtools::TaxCodeRecord> TaxCodes() const;
  int TaxCodeIndex(const std::string& code) const;
  void ShowTaxClass(int32_t row, const std::string& code);

  Context c_;
};

}  // namespace j5240
