#include "server/framework/OrderBacklog.h"

#include <algorithm>
#include <span>
#include <utility>

#include "platform/ado/Recordset.h"
#include "platform/ado/VisitRows.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/StockInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/NumericValues.h"
#include "platform/tools/RowColumn.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentCreation.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/SlipKinds.h"

namespace framework {
namespace {

// The difference handed to the stock component is a slip of the fields it reads, not the whole
// slip layouts: a save moves the backlog once per order.
constexpr nuvschema::FieldDefinition kDeltaHeader[] = {{"NJuchDkbn", 2},
                                                       {"NJuchConditionClass", 2}};
constexpr nuvschema::FieldDefinition kDeltaLines[] = {
    {"NJucdMkbn", 2}, {"NJucdNSmsmOldID", 4}, {"NJucdNEmsSoOldID", 4}, {"NJucdSuryo", 8}};

ado::RecordsetPtr Delta(std::span<const nuvschema::FieldDefinition> fields) {
  ado::RecordsetPtr rows;
  CheckComResult(nuvschema::MakeRecordsetFromDefinition(fields, rows));
  if (!rows)
    throw ComFailure(com::E_POINTER, std::nullopt);
  return rows;
}

}  // namespace

OrderBacklog::OrderBacklog(const std::string& userContext, ErrorText& errorText,
                           com::HRESULT refusal)
    : userContext_(userContext), errorText_(errorText), refusal_(refusal) {}

void OrderBacklog::Read(int32_t orderId) {
  before_ = ReadCounted(orderId);
}

OrderBacklog::Reading OrderBacklog::ReadCounted(int32_t orderId) const {
  if (orderId == 0)
    return Reading{};
  const auto tables = CreateComponent<components::ITableQueryFactory>(
      components::kClsidOrderSlipTableComponent, errorText_, refusal_);
  const ado::RecordsetPtr header = ComponentQuery::Rows(*tables, database::kTableNJuch)
                                       .Equal("NJuchID", com::Variant(orderId))
                                       .Open(userContext_, 3, 3, 3);
  if (header->IsBOF() && header->IsEOF())
    return Reading{};
  header->MoveFirst();
  if (nuvtools::ShortValue(*header, "NJuchConditionClass") != 1 ||
      nuvtools::LongValue(*header, "NJuchCloseDate") != 0)
    return {nuvtools::ShortValue(*header, "NJuchDkbn"), {}};
  const ado::RecordsetPtr lines = ComponentQuery::Rows(*tables, database::kTableNJucd)
                                      .Equal("NJucdNHedID", com::Variant(orderId))
                                      .Open(userContext_, 3, 3, 3);
  return Count(*header, *lines);
}

OrderBacklog::Reading OrderBacklog::Count(const ado::Recordset& header, ado::Recordset& lines) {
  Reading reading;
  if (header.IsBOF() && header.IsEOF())
    return reading;
  reading.kind = nuvtools::ShortValue(header, "NJuchDkbn");
  if (nuvtools::ShortValue(header, "NJuchConditionClass") != 1 ||
      nuvtools::LongValue(header, "NJuchCloseDate") != 0)
    return reading;
  if (lines.IsBOF() && lines.IsEOF())
    return reading;
  // Counted before and after every save, over all of the order's lines: each column found once.
  const nuvtools::RowColumn productColumn(lines, "NJucdNSmsmOldID");
  const nuvtools::RowColumn kindColumn(lines, "NJucdMkbn");
  const nuvtools::RowColumn finishedColumn(lines, "NJucdSumiFlg");
  const nuvtools::RowColumn quantityColumn(lines, "NJucdSuryo");
  const nuvtools::RowColumn soldColumn(lines, "NJucdRuikei");
  const nuvtools::RowColumn shippedColumn(lines, "NJucdHaraiRuikei");
  const nuvtools::RowColumn warehouseColumn(lines, "NJucdNEmsSoOldID");
  // An order's lines name a few places, each many times: summed in place, in the places'
  // order, each line added to its place in the lines' order. The place found last is looked at
  // first, then the one after it (lines that go round their places in turn).
  Open& counted = reading.open;
  size_t last = 0;
  ado::VisitRows(lines, [&](std::span<const com::Variant> line) {
    const int32_t product = productColumn.Long(lines, line);
    if (kindColumn.Short(lines, line) != 0 || product == 0 ||
        finishedColumn.Short(lines, line) != 0)
      return;
    com::Currency open = quantityColumn.Amount(lines, line) - soldColumn.Amount(lines, line);
    if (reading.kind == kOrderReceivedSlip)
      open -= shippedColumn.Amount(lines, line);
    const Place place{product, warehouseColumn.Long(lines, line)};
    const size_t next = last + 1 < counted.size() ? last + 1 : 0;
    if (last < counted.size() && counted[last].first != place && counted[next].first == place)
      last = next;
    if (last >= counted.size() || counted[last].first != place) {
      auto at = std::lower_bound(counted.begin(), counted.end(), place,
                                 [](const auto& sum, const Place& p) { return sum.first < p; });
      if (at == counted.end() || at->first != place)
        at = counted.emplace(at, place, com::Currency());
      last = static_cast<size_t>(at - counted.begin());
    }
    counted[last].second += open;
  });
  return reading;
}

void OrderBacklog::Read(const ado::Recordset& header, ado::Recordset& lines) {
  before_ = Count(header, lines);
}

com::HRESULT OrderBacklog::Move(int32_t orderId, std::string_view programClass,
                                int16_t vendorType) {
  return MoveTo(ReadCounted(orderId), programClass, vendorType);
}

com::HRESULT OrderBacklog::Move(const ado::Recordset& header, ado::Recordset& lines,
                                std::string_view programClass, int16_t vendorType) {
  return MoveTo(Count(header, lines), programClass, vendorType);
}

com::HRESULT OrderBacklog::MoveTo(Reading after, std::string_view programClass,
                                  int16_t vendorType) {
  const int16_t kind = after.kind != 0 ? after.kind : before_.kind;
  // What each place counts now less what it counted, in the places' order, 0s left out.
  Open moved;
  moved.reserve(after.open.size() + before_.open.size());
  auto now = after.open.begin();
  const auto take = [&moved](const Place& place, com::Currency quantity) {
    if (quantity != com::Currency())
      moved.emplace_back(place, quantity);
  };
  for (const auto& [place, open] : before_.open) {
    for (; now != after.open.end() && now->first < place; ++now)
      take(now->first, now->second);
    com::Currency quantity;
    if (now != after.open.end() && now->first == place)
      quantity = (now++)->second;
    quantity -= open;
    take(place, quantity);
  }
  for (; now != after.open.end(); ++now)
    take(now->first, now->second);
  before_ = std::move(after);
  return Hand(kind, moved, programClass, vendorType);
}

void OrderBacklog::Gather(const ado::Recordset& header, ado::Recordset& lines, Gathered& run) {
  const Reading counted = Count(header, lines);
  if (counted.kind != kOrderReceivedSlip && counted.kind != kPurchaseOrderSlip)
    return;
  Counted& sums = run[counted.kind];
  for (const auto& [place, open] : counted.open) {
    // A place an order moves by 0 is not handed over (Move); one it moves is, even when the
    // run's orders cancel out there, so the same rows exist as when each order moved its own.
    if (open == com::Currency())
      continue;
    com::Currency& sum = sums[place];
    if (com::FAILED(com::Currency::Add(sum, open, sum)))
      throw ComFailure(com::DISP_E_OVERFLOW, std::nullopt);
  }
}

com::HRESULT OrderBacklog::MoveGathered(const Gathered& run, std::string_view programClass,
                                        int16_t vendorType) {
  com::HRESULT hr = com::S_OK;
  for (const auto& [kind, moved] : run)
    hr = Hand(kind, Open(moved.begin(), moved.end()), programClass, vendorType);
  return hr;
}

com::HRESULT OrderBacklog::Hand(int16_t kind, const Open& moved, std::string_view programClass,
                                int16_t vendorType) const {
  if (kind != kOrderReceivedSlip && kind != kPurchaseOrderSlip)
    return com::S_OK;
  if (moved.empty())
    return com::S_OK;

  // The difference as a reflected slip of the order's kind, one goods line per place it moved.
  const ado::RecordsetPtr header = Delta(kDeltaHeader);
  header->AddNew();
  header->SetValue("NJuchDkbn", com::Variant(kind));
  header->SetValue("NJuchConditionClass", com::Variant(int16_t{1}));
  header->Update();
  const ado::RecordsetPtr lines = Delta(kDeltaLines);
  std::vector<com::Variant> line;
  for (const auto& [place, quantity] : moved) {
    // The fields of kDeltaLines, in their order.
    line = {com::Variant(int16_t{0}), com::Variant(place.first), com::Variant(place.second),
            com::Variant(quantity)};
    lines->AppendRow(line);
  }
  const auto stock = CreateComponent<components::IStockBalanceSlip>(
      components::kClsidStockBalanceComponent, errorText_, refusal_);
  header->MoveFirst();
  lines->MoveFirst();
  const com::HRESULT hr = stock->ApplySlip(kind, header.get(), lines.get(), -1,
                                           std::string(programClass), vendorType, std::string());
  CheckComResult(hr);
  return hr;
}

}  // namespace framework
