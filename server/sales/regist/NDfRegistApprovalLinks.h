// What an approval (or its withdrawal) that turns a slip reflected or unreflected does to the
// slip it was made from: a sales slip made from a shipment moves the shipment lines' invoiced
// quantities and then the order the shipment came from; otherwise the lines of the linked order
// received or purchase order take the delivered quantities (an over-delivery or a closing line,
// NDfSiji 3, sets the ordered quantity to what was delivered and recomputes the order's amounts).
// Taken back, the order gets back everything the reflection did to it, as on the slip's delete
// (LockLinkedPrograms): what was sold, and what was changed beyond that.
// Runs under the program lock of the source slip's screen ("J9460T", "J5240T", "P5240T"), owned
// by the caller's account and released on every exit; a lock refused is NDFREG_E_PRG_LOCK.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/HResult.h"
#include "server/sales/regist/NDfRegistFwd.h"

namespace nuvndfregist::regist {

// The linked slips' rows an approval worked on, each null unless its path ran: the order
// received or purchase order's header and lines, or the shipment's.
struct LinkedSlipRows {
  ado::RecordsetPtr orderHeader;
  ado::RecordsetPtr orderLines;
  ado::RecordsetPtr shipmentHeader;
  ado::RecordsetPtr shipmentLines;
};

// `direction` -1: the slip becomes reflected (its quantities are added); 0: taken back. The
// source slip's rows worked on are handed out in `worked`. The slip's recordsets are read through
// clones. The order's backlog and a purchase order's arrangement figures follow its lines.
// Answers S_OK; failures are thrown.
com::HRESULT ApplyApprovalToLinkedSlips(const RegistCall& call, int32_t slipId,
                                        ado::Recordset& header, ado::Recordset& details,
                                        int16_t direction, std::string_view programClass,
                                        int16_t vendorType, LinkedSlipRows& worked);

}  // namespace nuvndfregist::regist
