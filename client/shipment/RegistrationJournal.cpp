#include "client/shipment/RegistrationJournal.h"

#include <memory>
#include <string>
#include <type_traits>

#include "client/slipkit/ItemJournal.h"

namespace j9460 {
namespace {

// One walk of the item for writing (a const item) and reading.
template <class Item>
void VisitItem(slipkit::JournalText& text, Item& item) {
  if constexpr (!std::is_const_v<Item>) {
    if (!item.slip)
      item.slip = std::make_unique<ShipmentSlipBlock>();
  } else if (!item.slip) {
    return;
  }
  text.Visit("update", item.update);
  text.Visit("editOrderLock", item.editOrderLock);
  text.Visit("editSlipLock", item.editSlipLock);
  text.Visit("orderLock", item.orderLock);
  text.Visit("numberDrawn", item.numberDrawn);
  text.Visit("markDefault", item.markDefault);
  text.Visit("costRight", item.costRight);
  auto& slip = *item.slip;
  text.VisitRecord("header", slip.header);
  text.VisitRecords("line", slip.lines);
  text.VisitRecords("taxLine", slip.taxLines);
  for (size_t i = 0; i < item.products.size(); ++i) {
    auto& product = item.products[i];
    if (!text.reading() &&
        !(product.komi2 || product.reducedHan || product.reducedShi || product.tax))
      continue;  // the values of an empty line: nothing to keep
    const std::string key = "product." + std::to_string(i) + ".";
    text.Visit(key + "komi2", product.komi2);
    text.Visit(key + "reducedHan", product.reducedHan);
    text.Visit(key + "reducedShi", product.reducedShi);
    text.Visit(key + "tax", product.tax);
  }
}

}  // namespace

slipkit::RegistQueue<QueuedSlip>::Journal RegistrationJournal() {
  return slipkit::ItemJournal<QueuedSlip>(
      "J9460", SlipRegistration::kLogFileName,
      [](slipkit::JournalText& text, auto& item) { VisitItem(text, item); });
}

}  // namespace j9460
