// The disposal slip of a cancelled in-transit remainder: a slip of kind 30 in the sales slip
// tables writing off each goods line's remainder, registered through the sales slip server. It
// names the shipment in NDfhNJuchID with NDfhHoho 2, by which the restore finds it again.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/ado/Recordset.h"
#include "server/shipment/common/ShipmentFwd.h"

namespace nuvnsykregist::regist {

enum class DisposalOutcome { NotNeeded, Made, MasterMissing };

struct DisposalRequest {
  int32_t partner = 0;
  int32_t date = 0;
  int32_t number = 0;
  std::string_view computerName;
  std::string_view programClass;
  int16_t vendorType = 0;
};

// Builds and registers the slip from the stored shipment header and lines; `written` receives
// its written header. MasterMissing (nothing written) when a master of the slip is not valid on
// the disposal date; the registration's failures are raised.
DisposalOutcome MakeDisposalSlip(const ShipmentCall& call, const DisposalRequest& request,
                                 ado::Recordset& header, ado::Recordset& lines,
                                 ado::RecordsetPtr& written);

// The numbers of the live disposal slips made from shipment `slipId`, current table first.
std::vector<int32_t> FindDisposalSlips(const ShipmentCall& call, int32_t slipId);

}  // namespace nuvnsykregist::regist
