#include "server/shipment/regist/NSykRegistOrderChecks.h"

#include <map>

#include "platform/com/Currency.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "server/framework/ComponentQuery.h"
#include "server/shipment/common/ShipmentCall.h"
#include "server/shipment/regist/NSykRegistOrderBook.h"
#include "server/shipment/regist/NSykRegistRows.h"

namespace nuvnsykregist::regist {
namespace {

using com::Currency;

constexpr int16_t kCountedSiji = 3;  // NsykdSiji of a line the unreflected check leaves out

// The order lines of order `orderId`, by line number.
ado::RecordsetPtr ReadOrderLines(const ShipmentCall& call, int32_t orderId) {
  return StoredOrderLines(call, orderId);
}

// The order lines by NJucdID, each holding what the check compares with.
template <class Quantity>
std::map<int32_t, Currency> ByLineId(ado::Recordset& orderLines, Quantity quantity) {
  std::map<int32_t, Currency> lines;
  if (!HasRows(orderLines))
    return lines;
  const ado::RecordsetPtr cursor = orderLines.Clone();
  for (cursor->MoveFirst(); !cursor->IsEOF(); cursor->MoveNext())
    lines.emplace(Long(*cursor, "NJucdID"), quantity(*cursor));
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

  const std::map<int32_t, Currency> open = ByLineId(*read, [](const ado::Recordset& line) {
    return Abs(Money(line, "NJucdSuryo") - Money(line, "NJucdRuikei") -
               Money(line, "NJucdHaraiRuikei"));
  });
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    const int32_t link = Long(lines, "NSykdNJucdID");
    const auto found = link != 0 ? open.find(link) : open.end();
    if (found == open.end())
      continue;
    const Currency shipped = zeroShipped ? Currency() : Abs(Money(lines, "NSykdSuryo"));
    if (shipped > found->second)
      return false;
  }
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
  if (order == nullptr || !HasRows(*order)) {
    read = ReadOrderLines(call, orderId);
    order = read.get();
  }
  const std::map<int32_t, Currency> ordered =
      ByLineId(*order, [](const ado::Recordset& line) { return Abs(Money(line, "NJucdSuryo")); });
  if (ordered.empty() || !HasRows(lines))
    return true;
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    const int32_t link = Long(lines, "NSykdNJucdID");
    if (Short(lines, "NsykdSiji") == kCountedSiji || link == 0)
      continue;
    const auto found = ordered.find(link);
    if (found != ordered.end() && Abs(Money(lines, "NSykdSuryo")) > found->second)
      return false;
  }
  return true;
}

}  // namespace nuvnsykregist::regist
