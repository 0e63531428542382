/*
 * Works out what a purchase order made from an estimate holds in stock and backlog, and books only
 * the change. Read takes a snapshot before the order's lines are altered, and Move takes a second
 * one and applies the difference per product and warehouse. Without a Read first, the order's
 * whole holding would be booked as new.
 */
#include "server/sales/regist/NDfRegistArrangementFigures.h"

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/tools/NumericValues.h"
#include "server/framework/ComponentQuery.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesRowValues.h"
#include "server/sales/common/SalesSlipKinds.h"
#include "server/sales/regist/NDfRegistCall.h"
#include "server/sales/regist/NDfRegistStockBalance.h"

namespace nuvndfregist::regist {

using com::Currency;
using framework::ComponentQuery;
using nuvtools::AmountValue;

// The call is held by reference and must outlive this object.
ArrangementFigures::ArrangementFigures(const RegistCall& call) : call_(call) {}

void ArrangementFigures::Read(int32_t orderId) {
  before_ = ReadCounted(orderId);
}

ArrangementFigures::Counted ArrangementFigures::ReadCounted(int32_t orderId) const {
  Counted counted;
  // An empty result means the order holds nothing. If it counted at Read and no longer does at
  // Move, its whole earlier holding is taken out.
  if (orderId == 0)
    return counted;
  const auto tables = CreateComponent<components::ITableQueryFactory>(
      components::kClsidOrderSlipTableComponent, call_.errorText);
  const ado::RecordsetPtr header = ComponentQuery::Rows(*tables, database::kTableNJuch)
                                       .Equal("NJuchID", com::Variant(orderId))
                                       .Open(call_.userContext, 3, 3, 3);
  if (!HasAnyRow(*header))
    return counted;
  header->MoveFirst();
  if (ShortValue(*header, "NJuchDkbn") != kPurchaseOrderSlip ||
      LongValue(*header, "NJuchNMithID") == 0)
    return counted;
  const bool closed = LongValue(*header, "NJuchCloseDate") != 0;
  const ado::RecordsetPtr lines = ComponentQuery::Rows(*tables, database::kTableNJucd)
                                      .Equal("NJucdNHedID", com::Variant(orderId))
                                      .Open(call_.userContext, 3, 3, 3);
  if (!HasAnyRow(*lines))
    return counted;
  for (lines->MoveFirst(); !lines->IsEOF(); lines->MoveNext()) {
    // Lines sharing a product and warehouse add up in one entry, which starts at zero.
    Figures& place =
        counted[{LongValue(*lines, "NJucdNSmsmOldID"), LongValue(*lines, "NJucdNEmsSoOldID")}];
    const Currency needed = AmountValue(*lines, "NJucdSuryo2");
    if (closed) {
      place.stock += needed;
      continue;
    }
    // With 10 needed and 10 ordered, receiving 4 turns stock 0 and backlog 10 into 4 and 6, so
    // Move books +4 and -4.
    const Currency open = AmountValue(*lines, "NJucdSuryo") - AmountValue(*lines, "NJucdRuikei");
    place.stock += needed - open;
    place.backlog += open;
  }
  return counted;
}

void ArrangementFigures::Move(int32_t orderId) {
  Counted after = ReadCounted(orderId);
  Counted moved = after;
  for (const auto& [place, figures] : before_) {
    // A place missing from the new snapshot is created at zero here, so its old figures come out
    // negative.
    moved[place].stock -= figures.stock;
    moved[place].backlog -= figures.backlog;
  }
  // Renewed so that a second Move without changes books nothing.
  before_ = std::move(after);
  for (const auto& [place, figures] : moved) {
    if (figures.stock != Currency() || figures.backlog != Currency())
      ApplyArrangementDelta(call_, place.first, place.second, figures.stock, figures.backlog, -1);
  }
}

}  // namespace nuvndfregist::regist
