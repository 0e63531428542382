// The header row an order slip is stored with, built from the client's header: what the client
// may set copied, the input date, user and program stamped, the slip number drawn when the
// client left it open, and the approval state taken from the company's settings.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "server/order/common/OrderFwd.h"

namespace nuvnjucregist::regist {

struct HeaderRecordInput {
  int16_t slipKind = 0;  // 80 or 85; the second purchase kind 86 arrives as 85 with `kind86`
  bool updateJournalNumber = false;  // record a client's own number as the kind's last
  std::string_view programClass;
  int16_t vendorType = 0;
  bool kind86 = false;
  std::string_view callerName;  // the caller's account, stamped as the input user
};

// The company's approval mode for a slip kind's side (CompLastDenApproveModeJucyu for 80,
// CompLastDenApproveModeCyumon otherwise): 0 slips need no approval, 1 approval reflects them.
int16_t ApprovalMode(const OrderCall& call, int16_t slipKind);

// The header result: a new one-row recordset of the NJuch layout (NJUCREG_E_CREATE_SCHEMA when
// the layout cannot be made). NJuchDkbn is the slip kind of `input` (85 for a kind-86 slip, the
// kind its lines are stored with and read back by). A kind-86 slip never draws a number; any
// other slip without one (<= 0) draws the kind's next (NJUCREG_E_GET_DENNO when that fails). The
// approval and close stamps start empty: a slip the roads may write is never approved or closed,
// so a stamp a client sends is never stored.
ado::RecordsetPtr BuildHeaderRecord(const OrderCall& call, const HeaderRecordInput& input,
                                    ado::Recordset& client);

}  // namespace nuvnjucregist::regist
