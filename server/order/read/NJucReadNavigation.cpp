/*
 * Binds the shared slip-table reads to one call and to a constant description of the order slip
 * table.
 */
#include "server/order/read/NJucReadNavigation.h"

#include "platform/components/interfaces/ComponentIds.h"
#include "platform/database/TableNumbers.h"

namespace nuvnjucregist::read {
namespace {

// Filled by position: component, table number, then the columns for kind, id, date and slip
// number.
constexpr framework::SlipHeaderTable kOrderSlips{components::kClsidOrderSlipTableComponent,
                                                 database::kTableNJuch,
                                                 "NJuchDkbn",
                                                 "NJuchID",
                                                 "NJuchYmd1",
                                                 "NJuchDenno"};

}  // namespace

SlipReads Slips(const OrderCall& call) {
  return {call, kOrderSlips};
}

}  // namespace nuvnjucregist::read
