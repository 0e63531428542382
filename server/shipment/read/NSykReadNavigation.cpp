/*
 * Binds the shared slip navigation to the shipment slip table through one constant description.
 */
#include "server/shipment/read/NSykReadNavigation.h"

#include "platform/components/interfaces/ComponentIds.h"
#include "platform/database/TableNumbers.h"

namespace nuvnsykregist::read {
namespace {

// The four column names are matched by position: kind, id, date, number. Two swapped names would
// still compile but query the wrong columns.
constexpr framework::SlipHeaderTable kShipmentSlips{components::kClsidShipmentSlipTableComponent,
                                                    database::kTableNSykh,
                                                    "NSykhDkbn",
                                                    "NSykhID",
                                                    "NSykhYmd1",
                                                    "NSykhDenno"};

}  // namespace

SlipReads Slips(const ShipmentCall& call) {
  return {call, kShipmentSlips};
}

}  // namespace nuvnsykregist::read
