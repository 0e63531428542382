/*
 * Passes a step's refusal on to the call's business object; `where` is handed through so that the
 * step's own line is reported, not this one.
 */
#include "server/shipment/common/ShipmentCall.h"

#include "server/shipment/common/NSykRegistBase.h"

namespace nuvnsykregist {

void ShipmentCall::Refuse(com::HRESULT code, std::string_view message,
                          std::source_location where) const {
  base.Refuse(code, message, where);
}

}  // namespace nuvnsykregist
