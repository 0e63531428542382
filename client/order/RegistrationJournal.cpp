#include "client/order/RegistrationJournal.h"

#include "client/slipkit/ItemJournal.h"

namespace j5240 {
namespace {

// One walk of the item for writing (a const item) and reading.
template <class Item>
void VisitItem(slipkit::JournalText& text, Item& item) {
  text.Visit("update", item.update);
  text.Visit("recordLock", item.recordLock);
  text.Visit("approve", item.approve);
  text.Visit("keepsDrawnNumber", item.keepsDrawnNumber);
  auto& block = *item.block;
  text.Visit("updateFlag", block.updateFlag);
  text.VisitRecord("header", block.header);
  text.VisitRecords("line", block.lines);
  text.VisitRecords("taxSummary", block.taxSummaries);
  for (size_t i = 0; i < item.memos.size(); ++i) {
    auto& memo = item.memos[i];
    if (!text.reading() &&
        !(memo.taxInclusion || memo.salesReduced || memo.purchaseReduced || memo.taxClass))
      continue;  // a memo of an empty line: nothing to keep
    const std::string key = "memo." + std::to_string(i) + ".";
    text.Visit(key + "taxInclusion", memo.taxInclusion);
    text.Visit(key + "salesReduced", memo.salesReduced);
    text.Visit(key + "purchaseReduced", memo.purchaseReduced);
    text.Visit(key + "taxClass", memo.taxClass);
  }
}

}  // namespace

RegistrationQueue::Journal RegistrationJournal(const std::string& programId,
                                               const std::string& failureLog) {
  return slipkit::ItemJournal<RegistrationQueueItem>(
      programId, failureLog, [](slipkit::JournalText& text, auto& item) { VisitItem(text, item); });
}

}  // namespace j5240
