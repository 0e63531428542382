// The credit-limit check before a slip is registered or approved: the slip goes to the sales
// slip server, which says whether it keeps the customer within the trade limit; when it does
// not, the clerk sees the figures and decides whether to go on.
#pragma once

#include "platform/com/Currency.h"

namespace ado {
class Recordset;
}

namespace j6360 {

class CJ6360Doc;
class CJ6360View;

class CreditLimitCheck {
 public:
  CreditLimitCheck(CJ6360View& view, CJ6360Doc& doc) : view_(view), doc_(doc) {}

  // True when the slip may go on: within the limit, or the clerk chose to go on. False when the
  // clerk went back (the current item is then -1) or after a reported failure.
  bool Check();
  // The dialog over the server's answer (its current row); true when the clerk confirmed.
  bool ShowDialog(const ado::Recordset& result);

 private:
  CJ6360View& view_;
  CJ6360Doc& doc_;
};

}  // namespace j6360
