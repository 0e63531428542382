// The heading of a customer (or supplier) inside a statement that covers several, and the lines
// that close a slip (WriteCustomerHeadingLine, WriteSlipTrailerLines). Names come from the
// master row valid at the period end (SH_Kikan_End); without one the heading keeps empty names
// and no direct-delivery line is written.
//
//   line                         kind  when
//   customer heading             0     before the slips of each customer (code, "■" unless
//                                      SH_Out is 5 and the first name; the last name in NSstMei1)
//   receipt or payment memo      2     SH_Inji4 1 and a memo
//   slip memo                    13    SH_Inji2 1, a memo and not SH_Inji1 1
//   slip total                   12    SH_Inji1 1: the memo (with SH_Inji2 1) or " ", and the
//                                      slip's amount (with its tax for tax kinds 2 and 3)
//   direct-delivery destination  14    billing, SH_Inji8 1, a destination: "直送先：" (SH_Out 0),
//                                      the last and first name; cut to 45 wide with SH_Out 0
//
// Texts are indented "  " with SH_Out 0. A memo counts when its first 34 characters, trimmed,
// are not empty; the line prints it whole.
#pragma once

#include <cstdint>
#include <string>

#include "platform/com/Currency.h"
#include "server/statement/making/DetailLines.h"

namespace ado {
class Recordset;
}

namespace nsst {

// The heading of the customer (billing, kind 2) or supplier of the source row's MasterOldID.
void WriteCustomerHeadingLine(LineContext& context, int16_t statementKind,
                              const ado::Recordset& source);

// The slip just dispatched, by its values.
struct SlipValues {
  int16_t kind = 0;         // NDfDkbn
  int32_t destination = 0;  // NDfhCykOldID
  com::Currency amount;     // NDfhKingaku1
  com::Currency tax;        // NDfhKingaku2
  std::string memo;         // NDfhTekmei
};

void WriteSlipTrailerLines(LineContext& context, int16_t statementKind, int16_t taxKind,
                           const SlipValues& slip);

}  // namespace nsst
