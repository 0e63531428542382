// The credit-limit check before a slip is registered or approved: the slip goes to the sales
// slip server, which says whether it keeps the customer within the trade limit; when it does
// not, the clerk sees the figures and decides whether to go on.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "client/slipkit/FormTypes.h"
#include "platform/com/Currency.h"

namespace ado {
class Recordset;
}

namespace slipkit {
class ScreenMessages;
}

namespace j6360 {

class InputOrder;

class SalesSlipStore;

class CreditLimitCheck {
 public:
  // What the part uses of the form: the window, the state it reads and the parts and view
  // functions it calls (the view binds them; a part made later is reached through its owner).
  struct Context {
    // The form window: its controls, messages and frame.
    ui::CWnd& form;
    // The clerk's item order.
    InputOrder& order;
  };

  CreditLimitCheck(Context context, SalesSlipStore& slip, const slipkit::ScreenMessages& messages)
      : c_(std::move(context)), slip_(slip), messages_(messages) {}

  // True when the slip may go on: within the limit, or the clerk chose to go on. False when the
  // clerk went back (the current item is then -1) or after a reported failure.
  bool Check();
  // The dialog over the server's answer (its current row); true when the clerk confirmed.
  bool ShowDialog(const ado::Recordset& result);

 private:
  Context c_;
  SalesSlipStore& slip_;
  const slipkit::ScreenMessages& messages_;
};

}  // namespace j6360
