#include "client/shipment/RegistrationJournal.h"

#include <memory>
#include <string>

#include "client/slipkit/JournalText.h"

namespace j9460 {
namespace {

// One walk of the item for writing (a const item) and reading.
template <class Item>
void VisitItem(slipkit::JournalText& text, Item& item) {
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
  return {"J9460", SlipRegistration::kLogFileName,
          [](const QueuedSlip& item) {
            slipkit::JournalText text;
            if (item.slip)
              VisitItem(text, item);
            return text.text();
          },
          [](const std::string& written) {
            slipkit::JournalText text(written);
            QueuedSlip item;
            item.slip = std::make_unique<ShipmentSlipBlock>();
            VisitItem(text, item);
            return item;
          }};
}

}  // namespace j9460
