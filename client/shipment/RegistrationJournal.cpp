/*
 * Writes a queued shipment slip to journal text and reads it back through one template, so the
 * order of the fields cannot differ between the two directions. RegistrationJournal hands that
 * walk to the slip kit's ItemJournal under this screen's program class and log file name.
 */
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
    // An item being read may hold no slip yet, and the walk below dereferences it.
    if (!item.slip)
      item.slip = std::make_unique<ShipmentSlipBlock>();
  } else if (!item.slip) {
    // An item without a slip writes nothing at all, not even its flags.
    return;
  }
  text.VisitEach("update", item.update, "editOrderLock", item.editOrderLock, "editSlipLock",
                 item.editSlipLock, "orderLock", item.orderLock, "numberDrawn", item.numberDrawn,
                 "markDefault", item.markDefault, "costRight", item.costRight);
  auto& slip = *item.slip;
  text.VisitSlip(slip.header, slip.lines, "taxLine", slip.taxLines);
  text.VisitRows("product", item.products, [](auto visit, auto& product) {
    visit("komi2", product.komi2, "reducedHan", product.reducedTaxHan, "reducedShi",
          product.reducedTaxShi, "tax", product.taxKind);
  });
}

}  // namespace

slipkit::RegistQueue<QueuedSlip>::Journal RegistrationJournal() {
  return slipkit::ItemJournal<QueuedSlip>(
      "J9460", SlipRegistration::kLogFileName,
      [](slipkit::JournalText& text, auto& item) { VisitItem(text, item); });
}

}  // namespace j9460
