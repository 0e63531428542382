// Cancelling the in-transit remainder of a reflected shipment slip on a date, and restoring it.
// Cancelling finishes every line but tax lines, records the remainder as cancelled (NSykdRuikei2),
// gives it back to the stock and to the order it ships from, and stamps the date and the user;
// restoring undoes that and names the disposal slips made at cancellation. Requests that do not
// fit the slip are answered in the business result; faults are raised.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/HResult.h"
#include "platform/com/Variant.h"
#include "server/shipment/common/ShipmentFwd.h"

namespace nuvnsykregist::regist {

// The notice of a restore whose cancellation made disposal slips (a success code).
inline constexpr com::HRESULT kNoticeDisposalSlips = com::MakeHResult(0x0004020E);

struct CloseRequest {
  int16_t slipKind = 0;
  bool cancel = false;
  int32_t slipId = 0;
  int32_t closeDate = 0;
  bool disposal = false;
  int32_t disposalPartner = 0;
  int32_t disposalDate = 0;
  int32_t disposalNumber = 0;
  const com::Variant* updateTime = nullptr;
  std::string_view userId;
  std::string_view computerName;
  std::string_view programClass;
  int16_t vendorType = 0;
};

struct CloseAnswer {
  ado::RecordsetPtr result;    // the business result
  ado::RecordsetPtr disposal;  // the disposal slip's written header, when one was made
};

void CloseSlip(const ShipmentCall& call, const CloseRequest& request, CloseAnswer& answer);

// What restoring the cancelled remainder of a shipment's stored `lines` is refused for when it
// would ship more of an order line of order `orderId` than is open on it (another shipment or sale
// took the cancelled quantity meanwhile, or the line was lowered since): a finished line ships
// nothing more (framework::kOrderShippedMessage, as an insert is refused), an open one no more
// than it has left (kTextRestoreOverRemainder). Empty when the restore fits.
std::string_view RestoreOverOrder(const ShipmentCall& call, int32_t orderId, ado::Recordset& lines);

// Whether the stored slip (`header`, `lines`) was cancelled in transit and its order can no longer
// take the remainder back (RestoreOverOrder refuses it): only a reflected slip of an order gave its
// remainder back to the order at the cancel. Such a slip cannot be restored; its approval may still
// be withdrawn (the stamp only) and it may be deleted. Both recordsets are left at their first row.
bool StaysCancelled(const ShipmentCall& call, ado::Recordset& header, ado::Recordset& lines);

}  // namespace nuvnsykregist::regist
