// The credit-limit check before a slip is registered: the slip goes to the shipment server,
// which says whether it keeps the customer within the transaction limit; when it does not, the
// clerk sees the four figures and decides whether to go on ("続行する") or back to the input.
#pragma once

#include "client/slipkit/SlipPieces.h"

#include <cstdint>
#include <functional>

namespace ado {
class Recordset;
}

namespace ado {
class Recordset;
}
namespace j9460 {

class ShipmentSlip;
struct ShipmentSlipHeader;

class CreditLimitCheck {
 public:
  struct Context : slipkit::SlipPieces<ShipmentSlip> {
    // The slip's header row as the document writes it for the server (a slip on the form).
    std::function<void(ado::Recordset& rows, const ShipmentSlipHeader& header)> writeHeader;
    // The clerk went back to the input: the view's current item becomes -1.
    std::function<void()> backToInput;
  };

  explicit CreditLimitCheck(Context context) : c_(std::move(context)) {}

  // True when registration may go on: within the limit, or the clerk chose to go on. False when
  // the clerk went back, and after a failure shown as a COM error (a front that cannot be made
  // among them).
  bool CheckCreditLimit();
  // The dialog over the server's answer (its current row); true when the clerk went on.
  bool ShowCreditLimitDialog(const ado::Recordset& result);

 private:
  Context c_;
};

}  // namespace j9460
