#include "server/order/regist/NJucRegistStockRun.h"

#include <optional>
#include <utility>

#include "server/framework/ComFailure.h"
#include "server/order/common/OrderCall.h"

namespace nuvnjucregist::regist {
namespace {

com::Currency Sum(com::Currency kept, com::Currency added) {
  com::Currency sum;
  if (com::FAILED(com::Currency::Add(kept, added, sum)))
    throw framework::ComFailure(com::DISP_E_OVERFLOW, std::nullopt);
  return sum;
}

}  // namespace

void StockRun::Add(const StockChange& change, ado::Recordset& header, ado::Recordset& lines) {
  // The order's own moves are gathered apart, and the run's new sums of the places it moves are
  // all worked out before any is kept: an order refused on a sum leaves the run as it was, and
  // the run is not copied for every order.
  framework::OrderBacklog::Gathered backlog;
  ArrangementSums arrangement;
  header.MoveFirst();
  framework::OrderBacklog::Gather(header, lines, backlog);
  header.MoveFirst();
  GatherArrangement(change, header, lines, arrangement);

  for (auto& [kind, places] : backlog) {
    const auto run = backlog_.find(kind);
    for (auto& [place, open] : places) {
      if (run == backlog_.end())
        continue;
      if (const auto kept = run->second.find(place); kept != run->second.end())
        open = Sum(kept->second, open);
    }
  }
  for (auto& [place, figures] : arrangement) {
    if (const auto kept = arrangement_.find(place); kept != arrangement_.end())
      figures = {Sum(kept->second.first, figures.first), Sum(kept->second.second, figures.second)};
  }

  for (const auto& [kind, places] : backlog) {
    for (const auto& [place, sum] : places)
      backlog_[kind][place] = sum;
  }
  for (const auto& [place, figures] : arrangement)
    arrangement_[place] = figures;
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
