// The tool commands of the detail line under the cursor that only show what the servers know of
// it: the prices applied on the customer's last five shipments of the line's product.
#pragma once

#include <functional>

#include "platform/ui/Types.h"

namespace nuvclient {
class CNuvTbl2;
}

namespace ui {
class CWnd;
}

namespace j9460 {

class CJ9460Doc;

class LineTools {
 public:
  struct Context {
    CJ9460Doc& doc;
    nuvclient::CNuvTbl2& grid;
    ui::CWnd& owner;
  };

  explicit LineTools(Context context) : c_(context) {}
  using Binder = std::function<void(ui::UINT id, std::function<void()> handler)>;
  void BindCommands(const Binder& bind);

  // 前５回の適用売価参照 of the grid's current line; nothing without a current line.
  void OnLastPrices();

 private:
  Context c_;
};

}  // namespace j9460
