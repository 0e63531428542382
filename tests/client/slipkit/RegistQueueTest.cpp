// The registration queue over another screen's slip: the order screen's item owns its copy of
// the slip, the worker hands the items over in queue order, and what is queued when the queue
// stops is still handled.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <vector>

#include "client/slipkit/RegistQueue.h"
#include "slipforms/j5240.h"

namespace {

struct OrderItem {
  std::unique_ptr<j5240::OrderSlipHeader> header = std::make_unique<j5240::OrderSlipHeader>();
  std::vector<j5240::OrderSlipLine> lines;
};

OrderItem Item(int32_t number, int lines) {
  OrderItem item;
  item.header->NJuchDenno = number;
  item.lines.resize(static_cast<size_t>(lines));
  return item;
}

TEST(RegistQueue, HandsEachQueuedSlipToTheWorkerInQueueOrder) {
  std::mutex mutex;
  std::vector<std::pair<int32_t, size_t>> handled;
  {
    slipkit::RegistQueue<OrderItem> queue;
    queue.Start([&](const OrderItem& item) {
      std::lock_guard lock(mutex);
      handled.emplace_back(item.header->NJuchDenno, item.lines.size());
    });
    for (int32_t n = 1; n <= 20; ++n) {
      OrderItem item = Item(n, n % 3);
      ASSERT_TRUE(queue.Append(item));
    }
    queue.WaitUntilEmpty();
    EXPECT_EQ(queue.size(), 0u);
  }
  ASSERT_EQ(handled.size(), 20u);
  for (int32_t n = 1; n <= 20; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(handled[static_cast<size_t>(n - 1)].first, n);
    EXPECT_EQ(handled[static_cast<size_t>(n - 1)].second, static_cast<size_t>(n % 3));
  }
}

TEST(RegistQueue, StoppingHandlesWhatIsQueuedFirst) {
  std::vector<int32_t> handled;
  slipkit::RegistQueue<OrderItem> queue;
  // Queued before the worker starts: the stop still lets the worker take every item.
  for (int32_t n = 1; n <= 5; ++n) {
    OrderItem item = Item(n, 1);
    ASSERT_TRUE(queue.Append(item));
  }
  queue.Start([&](const OrderItem& item) { handled.push_back(item.header->NJuchDenno); });
  queue.WaitRegistThread();
  EXPECT_FALSE(queue.running());
  EXPECT_EQ(handled, (std::vector<int32_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(queue.PeekRegistItem(), nullptr);
  EXPECT_FALSE(queue.RemoveRegistItem());
}

}  // namespace
