/*
 * Binds the shared sales reader lookups to the sales reader's class id.
 */
#include "server/shipment/read/NSykReadLookups.h"

namespace nuvnsykregist::read {

SalesLookups Lookups(const ShipmentCall& call) {
  return {call, nuvndfregist::kClsidNUVONDfRead};
}

}  // namespace nuvnsykregist::read
