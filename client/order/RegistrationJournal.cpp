/*
 * Writes a queued registration to its journal and reads it back through one template visitor, so
 * both directions meet the same fields under the same names.
 */
#include "client/order/RegistrationJournal.h"

#include "client/slipkit/ItemJournal.h"

namespace j5240 {
namespace {

// One walk of the item for writing (a const item) and reading.
template <class Item>
void VisitItem(slipkit::JournalText& text, Item& item) {
  // A member of the queued item that is not named in this walk does not travel with the journal.
  text.VisitEach("update", item.update, "recordLock", item.recordLock, "approve", item.approve,
                 "keepsDrawnNumber", item.keepsDrawnNumber);
  // The block is dereferenced without a test, so an item must own one before it is visited.
  auto& block = *item.block;
  text.Visit("updateFlag", block.updateFlag);
  text.VisitSlip(block.header, block.lines, "taxSummary", block.taxLines);
  text.VisitRows("memo", item.memos, [](auto visit, auto& memo) {
    visit("taxInclusion", memo.komi2, "salesReduced", memo.reducedTaxHan, "purchaseReduced",
          memo.reducedTaxShi, "taxClass", memo.taxKind);
  });
}

}  // namespace

RegistrationQueue::Journal RegistrationJournal(const std::string& programId,
                                               const std::string& failureLog) {
  return slipkit::ItemJournal<RegistrationQueueItem>(
      programId, failureLog, [](slipkit::JournalText& text, auto& item) { VisitItem(text, item); });
}

}  // namespace j5240
