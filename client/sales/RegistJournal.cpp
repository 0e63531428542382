/*
 * Describes how a queued slip is written to its journal and read back. One walk, VisitItem, serves
 * both directions, so the names and their order can't drift apart between writing and reading.
 * RegistJournal hands that walk to the kit's ItemJournal.
 */
#include "client/sales/RegistJournal.h"

#include <algorithm>
#include <string>
#include <type_traits>

#include "client/sales/ScreenConstants.h"
#include "client/slipkit/ItemJournal.h"

namespace j6360 {
namespace {

// One walk of the item for writing (a const item) and reading.
template <class Item>
void VisitItem(slipkit::JournalText& text, Item& item) {
  text.VisitEach("stored", item.stored, "lockSlipId", item.lockSlipId, "lockSlipId2",
                 item.lockSlipId2, "lockOrderId", item.lockOrderId, "lockShipmentId",
                 item.lockShipmentId, "lockTakeOverId", item.lockTakeOverId, "approve",
                 item.approve, "updateArrivalDate", item.updateArrivalDate, "keepsDrawnNumber",
                 item.keepsDrawnNumber);
  auto& slip = *item.slip;
  text.VisitSlip(slip.header, slip.lines, "taxLine", slip.taxLines);
  size_t rows = item.rowCodes.size();
  text.Visit("rowCodes", rows);
  // When reading, the list is sized before its rows are visited, and never beyond
  // SalesSlip::kLines, however large the count in the text is. A const item being written keeps
  // its size.
  if constexpr (!std::is_const_v<Item>)
    item.rowCodes.resize(std::min<size_t>(rows, SalesSlip::kLines));
  text.VisitRows("rowCodes", item.rowCodes, [](auto visit, auto& codes) {
    visit("taxKind", codes.taxKind, "komi2", codes.komi2, "reducedTaxHan", codes.reducedTaxHan,
          "reducedTaxShi", codes.reducedTaxShi);
  });
}

}  // namespace

RegistQueue::Journal RegistJournal() {
  return slipkit::ItemJournal<RegistItem>(
      kProgramId, "J6360.log",
      [](slipkit::JournalText& text, auto& item) { VisitItem(text, item); });
}

}  // namespace j6360
