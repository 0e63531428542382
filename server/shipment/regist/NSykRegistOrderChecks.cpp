/*
 * Both checks index the order's lines by NJucdID in a sorted lookup, then walk the shipment lines
 * and look up the order line each one links to through NSykdNJucdID. The first excess ends the
 * walk with false. The order rows come from the call's kept order, so neither check queries them
 * on its own. CheckOrderRemain can hand the rows it used to its caller, which can pass them on to
 * CheckUnreflectedOrderQty. Both move the cursors of the header and lines they are given.
 */
#include "server/shipment/regist/NSykRegistOrderChecks.h"

#include <span>

#include "platform/com/Currency.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/tools/FirstById.h"
#include "platform/tools/RowColumn.h"
#include "server/framework/ComponentQuery.h"
#include "server/shipment/common/ShipmentCall.h"
#include "server/shipment/regist/NSykRegistOrderBook.h"
#include "server/shipment/regist/NSykRegistRows.h"

namespace nuvnsykregist::regist {
namespace {

using com::Currency;

constexpr int16_t kCountedSiji = 3;  // NsykdSiji of a line the unreflected check leaves out

// The order line's quantities the checks compare with, found once for the lines.
struct Columns {
  explicit Columns(const ado::Recordset& lines)
      : ordered(lines, "NJucdSuryo"),
        sold(lines, "NJucdRuikei"),
        shipped(lines, "NJucdHaraiRuikei") {}
  nuvtools::RowColumn ordered, sold, shipped;
};

// The order lines of order `orderId`, by line number.
ado::RecordsetPtr ReadOrderLines(const ShipmentCall& call, int32_t orderId) {
  return StoredOrderLines(call, orderId);
}

// The order lines by NJucdID (the first line of an id), each holding what the check compares
// with, worked out by `quantity` from the line's values as a RowColumn reads them.
template <class Quantity>
nuvtools::FirstById<Currency> ByLineId(ado::Recordset& orderLines, Quantity quantity) {
  nuvtools::FirstById<Currency> lines;
  if (HasRows(orderLines)) {
    // The walk runs on a clone because the stored lines are shared with later steps of the call,
    // whose cursor would otherwise end up past the last row.
    const ado::RecordsetPtr cursor = orderLines.Clone();
    const nuvtools::RowColumn id(*cursor, "NJucdID");
    const Columns columns(*cursor);
    lines.Reserve(static_cast<size_t>(cursor->RecordCount()));
    for (cursor->MoveFirst(); !cursor->IsEOF(); cursor->MoveNext()) {
      const std::span<const com::Variant> values = cursor->RowValues();
      lines.Add(id.Long(*cursor, values), quantity(*cursor, columns, values));
    }
  }
  // Sealed even when there were no rows, so that callers can ask an empty result for ids just the
  // same.
  lines.Seal();
  return lines;
}

}  // namespace

bool CheckOrderRemain(const ShipmentCall& call, ado::Recordset& header, ado::Recordset& lines,
                      bool zeroShipped, ado::RecordsetPtr* orderLines) {
  if (!HasRows(header) || !HasRows(lines))
    return false;
  header.MoveFirst();
  const int32_t orderId = Long(header, "NSykhNJuchID");
  if (Long(header, "NSykhCheckDate") != 0 || orderId == 0)
    return true;
  const ado::Recordset& order = StoredOrderHeader(call, orderId);
  if (!HasRows(order) || Long(order, "NJuchCheckDate") == 0)
    return true;
  ado::RecordsetPtr read = ReadOrderLines(call, orderId);
  if (!HasRows(*read))
    return true;

  const nuvtools::FirstById<Currency> open =
      ByLineId(*read, [](const ado::Recordset& line, const Columns& c, const auto& values) {
        // With 10 ordered, 3 sold and 2 shipped, 5 is open: a shipment line of 5 passes and one of
        // 6 is refused.
        return Abs(c.ordered.Amount(line, values) - c.sold.Amount(line, values) -
                   c.shipped.Amount(line, values));
      });
  const nuvtools::RowColumn orderLine(lines, "NSykdNJucdID");
  const nuvtools::RowColumn quantity(lines, "NSykdSuryo");
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    const int32_t link = orderLine.Long(lines);
    const Currency* const found = link != 0 ? open.Find(link) : nullptr;
    if (found == nullptr)
      continue;
    // With zeroShipped the comparison below cannot fail, since an absolute amount is never under
    // 0; the call then serves to hand out the order lines.
    const Currency shipped = zeroShipped ? Currency() : Abs(quantity.Amount(lines));
    if (shipped > *found)
      return false;
  }
  // Reached only after every line passed. The early returns and a refusal leave *orderLines
  // untouched, so the caller has to start it as null. Moving the pointer away is harmless to the
  // lookup, which holds amounts and not rows.
  if (orderLines != nullptr) {
    read->MoveFirst();
    *orderLines = std::move(read);
  }
  return true;
}

bool CheckUnreflectedOrderQty(const ShipmentCall& call, ado::Recordset& header,
                              ado::Recordset& lines, ado::Recordset* orderLines) {
  header.MoveFirst();
  const int32_t orderId = Long(header, "NSykhNJuchID");
  if (Short(header, "NSykhConditionClass") != 0 || orderId == 0)
    return true;
  ado::RecordsetPtr read;
  ado::Recordset* order = orderLines;
  // An empty recordset is treated like null. The local pointer read owns the lines fetched here,
  // so it must outlive order, which only points at them.
  if (order == nullptr || !HasRows(*order)) {
    read = ReadOrderLines(call, orderId);
    order = read.get();
  }
  const nuvtools::FirstById<Currency> ordered =
      ByLineId(*order, [](const ado::Recordset& line, const Columns& c, const auto& values) {
        return Abs(c.ordered.Amount(line, values));
      });
  if (ordered.empty() || !HasRows(lines))
    return true;
  const nuvtools::RowColumn orderLine(lines, "NSykdNJucdID");
  const nuvtools::RowColumn instruction(lines, "NsykdSiji");
  const nuvtools::RowColumn quantity(lines, "NSykdSuryo");
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    const int32_t link = orderLine.Long(lines);
    if (instruction.Short(lines) == kCountedSiji || link == 0)
      continue;
    const Currency* const found = ordered.Find(link);
    // Signs are dropped on both sides: a return of -12 against 10 ordered compares 12 with 10 and
    // is refused. A link to an order line that was not found passes.
    if (found != nullptr && Abs(quantity.Amount(lines)) > *found)
      return false;
  }
  return true;
}

}  // namespace nuvnsykregist::regist
