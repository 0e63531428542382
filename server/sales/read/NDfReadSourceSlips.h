// What a slip made from a source slip still allows (the bodies of IsDeleteMeisai and
// IsExistMotoDenp). A sales (50) or purchase (10) slip may be made from an order slip (NJuch:
// order received 80, purchase order 85) or a shipment slip (NSykh, kind 25). The slip tables of
// the order and shipment slips are created only when a check needs them (NDFREG_E_CREATE_IF when
// one cannot be); component failures are raised as COM errors.
#pragma once

#include <cstdint>

namespace nuvndfregist {

struct ReadCall;

// May lines of the slip of `kind` be deleted? Not when its order slip `orderId` is closed
// (NJuchCloseDate not 0), nor, for a sales slip, when its shipment slip `shipmentId` has been
// ended (NSykhDenpEndDateFlg 18680908 or later). A source slip that no longer exists forbids
// nothing; ids 0 name no slip; kinds other than 50 and 10 may always delete.
bool MayDeleteLines(ReadCall& call, int16_t kind, int32_t orderId, int32_t shipmentId);

// Does the source slip `id` of `kind` exist: a shipment slip for kind 25, an order slip of that
// kind otherwise? Id 0 names none.
bool SourceSlipExists(ReadCall& call, int16_t kind, int32_t id);

}  // namespace nuvndfregist
