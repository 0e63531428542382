/*
 * Hands the shared lookup template one call and the sales reader's class id.
 */
#include "server/order/read/NJucReadLookups.h"

namespace nuvnjucregist::read {

SalesLookups Lookups(const OrderCall& call) {
  return {call, nuvndfregist::kClsidNUVONDfRead};
}

}  // namespace nuvnjucregist::read
