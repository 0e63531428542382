#include "client/sales/RegistJournal.h"

#include <algorithm>
#include <string>
#include <type_traits>

#include "client/sales/J6360Doc.h"
#include "client/slipkit/ItemJournal.h"

namespace j6360 {
namespace {

// One walk of the item for writing (a const item) and reading.
template <class Item>
void VisitItem(slipkit::JournalText& text, Item& item) {
  text.Visit("stored", item.stored);
  text.Visit("lockSlipId", item.lockSlipId);
  text.Visit("lockSlipId2", item.lockSlipId2);
  text.Visit("lockOrderId", item.lockOrderId);
  text.Visit("lockShipmentId", item.lockShipmentId);
  text.Visit("lockTakeOverId", item.lockTakeOverId);
  text.Visit("approve", item.approve);
  text.Visit("updateArrivalDate", item.updateArrivalDate);
  text.Visit("keepsDrawnNumber", item.keepsDrawnNumber);
  auto& slip = *item.slip;
  text.VisitRecord("header", slip.header);
  text.VisitRecords("line", slip.lines);
  text.VisitRecords("taxLine", slip.taxLines);
  size_t rows = item.rowCodes.size();
  text.Visit("rowCodes", rows);
  if constexpr (!std::is_const_v<Item>)
    item.rowCodes.resize(std::min<size_t>(rows, SalesSlip::kLines));
  for (size_t i = 0; i < item.rowCodes.size(); ++i) {
    const std::string key = "rowCodes." + std::to_string(i) + ".";
    auto& codes = item.rowCodes[i];
    text.Visit(key + "taxKind", codes.taxKind);
    text.Visit(key + "komi2", codes.komi2);
    text.Visit(key + "reducedTaxHan", codes.reducedTaxHan);
    text.Visit(key + "reducedTaxShi", codes.reducedTaxShi);
  }
}

}  // namespace

RegistQueue::Journal RegistJournal() {
  return slipkit::ItemJournal<RegistItem>(
      kProgramId, "J6360.log",
      [](slipkit::JournalText& text, auto& item) { VisitItem(text, item); });
}

}  // namespace j6360
