// The tool commands of the detail line under the cursor: the prices applied on the customer's
// last five shipments of the line's product, and the stock inquiry, whose warehouse, cases and
// quantity go into the line as if typed.
#pragma once

#include <cstdint>
#include <functional>

#include <string>

#include "platform/com/Variant.h"
#include "platform/ui/Types.h"

namespace nuvclient {
class CNuvTbl2;
}

namespace ui {
class CWnd;
}

namespace j9460 {

class CJ9460Doc;
class DetailCellCommit;

class LineTools {
 public:
  struct Context {
    CJ9460Doc& doc;
    nuvclient::CNuvTbl2& grid;
    ui::CWnd& owner;
    DetailCellCommit& commit;
    // The automatic-display switch the stock inquiry leaves, for the grid's quantity cells.
    std::function<void(int32_t mode)> setStockMode;
  };

  explicit LineTools(Context context) : c_(context) {}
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

 private:
  // The cell commit of (`key`, `row`) with `value`, as typed; false when it was refused.
  bool Commit(const std::string& key, int32_t row, com::Variant value);

  Context c_;
};

}  // namespace j9460
