#include "server/order/regist/NJucRegistStockRun.h"

#include <utility>

#include "server/order/common/OrderCall.h"

namespace nuvnjucregist::regist {

void StockRun::Add(const StockChange& change, ado::Recordset& header, ado::Recordset& lines) {
  // Summed into copies first, so an order refused on a sum leaves the run as it was.
  framework::OrderBacklog::Gathered backlog = backlog_;
  ArrangementSums arrangement = arrangement_;
  header.MoveFirst();
  framework::OrderBacklog::Gather(header, lines, backlog);
  header.MoveFirst();
  GatherArrangement(change, header, lines, arrangement);
  backlog_ = std::move(backlog);
  arrangement_ = std::move(arrangement);
  programClass_ = std::string(change.programClass);
  vendorType_ = change.vendorType;
}

void StockRun::Apply(const OrderCall& call) {
  const framework::OrderBacklog::Gathered backlog = std::exchange(backlog_, {});
  const ArrangementSums arrangement = std::exchange(arrangement_, {});
  framework::OrderBacklog(call.userContext, call.errorText, NJUCREG_E_CREATE_IF)
      .MoveGathered(backlog, programClass_, vendorType_);
  ApplyArrangementSums(call, arrangement);
}

}  // namespace nuvnjucregist::regist
