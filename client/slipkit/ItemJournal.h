// A screen's journal of queued slips (RegistQueue::Journal) from one walk of its item over a
// JournalText: `walk(text, item)` visits every value of the item, a const item when the text is
// written and a fresh one when it is read.
#pragma once

#include <string>
#include <utility>

#include "client/slipkit/JournalText.h"
#include "client/slipkit/RegistQueue.h"

namespace slipkit {

template <class Item, class Walk>
typename RegistQueue<Item>::Journal ItemJournal(std::string programId, std::string failureLog,
                                                Walk walk) {
  return {std::move(programId), std::move(failureLog),
          [walk](const Item& item) {
            JournalText text;
            walk(text, item);
            return text.text();
          },
          [walk](const std::string& written) {
            JournalText text(written);
            Item item;
            walk(text, item);
            return item;
          }};
}

}  // namespace slipkit
