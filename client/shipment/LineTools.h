// The tool commands of the detail line under the cursor: the prices applied on the customer's
// last five shipments of the line's product; the stock inquiry, whose warehouse, cases and
// quantity go into the line as if typed; the rate calculation of a price or amount cell; the
// discount back-calculation of a discount line; and the set products written from an empty line.
// Each value a dialog gives takes the cell's own commit, so it is checked as typed input is.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "client/slipkit/FormTypes.h"
#include "client/slipkit/SlipPieces.h"
#include "platform/com/Currency.h"
#include "platform/com/Variant.h"
#include "platform/ui/Types.h"

namespace j9460 {

class LineLookups;
class ShipmentSlip;
class SlipArithmetic;
class StartLoads;
class DetailCellCommit;
class SetProductEntry;

class LineTools {
 public:
  struct Context : slipkit::SlipPieces<ShipmentSlip> {
    LineLookups& lookups;
    StartLoads& loads;
    SlipArithmetic& arithmetic;
    nuvclient::CNuvTbl2& grid;
    ui::CWnd& owner;
    DetailCellCommit& commit;
    // The automatic-display switch the stock inquiry leaves, for the grid's quantity cells.
    std::function<void(int32_t mode)> setStockMode;
  };

  explicit LineTools(Context context);
  ~LineTools();
  using Binder = std::function<void(ui::UINT id, std::function<void()> handler)>;
  void BindCommands(const Binder& bind);

  // 前５回の適用売価参照 of the grid's current line; nothing without a current line.
  void OnLastPrices();
  // 在庫数の照会 of the grid's current line (also posted by the grid on entering the cases or
  // quantity); nothing without a product on the line. `openKey` is the key that entered the
  // cell (Right or Down), 0 by command.
  void OnStockInquiry(int32_t openKey = 0);
  // The automatic-display switch stored for this screen in the area's configuration file.
  static int32_t StoredStockMode();
  // 単価等の掛率計算 on the current cell: the rate of a reference price, cut to the line's price
  // decimals, into the unit price, cost unit price, amount or cost amount cell it stands on.
  void OnRateCalculation();
  // 値引額の逆算 on the current discount line: the amount that brings the chosen slip figure to
  // the value typed.
  void OnDiscountBack();
  SetProductEntry& setProducts() { return *setProducts_; }

 private:
  // The cell commit of (`key`, `row`) with `value`, as typed, `old` put back when it is
  // refused (the cell's value by default); false when it was refused.
  bool Commit(const std::string& key, int32_t row, com::Variant value,
              const std::optional<com::Variant>& old = std::nullopt);
  // The gross profit total as shown: 0 for a clerk who sees no gross profit.
  com::Currency ShownProfitTotal() const;
  void DiscountInto(int32_t row, int32_t base, com::Currency target, com::Currency profitTotal,
                    const com::Variant& old);

  Context c_;
  std::unique_ptr<SetProductEntry> setProducts_;
};

}  // namespace j9460
