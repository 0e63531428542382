// The registration queue's journal: a slip queued by a process that died before storing it is
// handed to the next queue of that screen, whole, and names its screen to the client's next
// start; a live queue's slips are never taken; what cannot be read goes to the failure log with
// the reason; the files are the user's alone and never written through a link, and a queue that
// cannot keep a slip tells the clerk and hands it back. Real files, a real child process killed
// mid-queue.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "client/slipkit/FailureLog.h"
#include "client/slipkit/ItemJournal.h"
#include "client/slipkit/RegistQueue.h"
#include "platform/com/Text.h"
#include "slipforms/j5240.h"
#include "support/TempHome.h"

namespace {

namespace fs = std::filesystem;

// An order slip as a screen's item holds it: the header and the lines, with a flag beside.
struct OrderBlock {
  j5240::OrderSlipHeader header;
  j5240::OrderSlipLine lines[200];
  friend bool operator==(const OrderBlock&, const OrderBlock&) = default;
};

struct OrderItem {
  std::unique_ptr<OrderBlock> block = std::make_unique<OrderBlock>();
  bool approve = false;
};

using Queue = slipkit::RegistQueue<OrderItem>;

// One walk of the item, for writing and reading, as a screen binds its journal.
Queue::Journal OrderJournal() {
  return slipkit::ItemJournal<OrderItem>("J5240", "J5240.log",
                                         [](slipkit::JournalText& text, auto& item) {
                                           text.Visit("approve", item.approve);
                                           text.VisitRecord("header", item.block->header);
                                           text.VisitRecords("line", item.block->lines);
                                         });
}

OrderItem Order(int32_t number) {
  OrderItem item;
  item.approve = number % 2 == 0;
  item.block->header.NJuchDenno = number;
  item.block->header.NJuchKingaku1 = com::Currency::FromRaw(1234567);
  item.block->header.NJuchUpdateTime = 46000.123456789;
  item.block->lines[0].NJucdMei.AssignUtf8("りんご\tジュース\n1L\\");
  item.block->lines[0].NJucdSuryo = com::Currency::FromRaw(30000);
  item.block->lines[7].NJucdNSmsmScd.AssignUtf8("P002");
  return item;
}

// Files under the journal (folders excluded), by path.
std::vector<fs::path> JournalFiles(const std::string& home) {
  std::vector<fs::path> files;
  const fs::path root = fs::path(home) / "Journal";
  if (!fs::exists(root))
    return files;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    if (e.is_regular_file())
      files.push_back(e.path());
  }
  return files;
}

std::vector<OrderItem> Drain(Queue& queue) {
  std::vector<OrderItem> handled;
  queue.Start([&](const OrderItem& item) {
    OrderItem copy;
    copy.approve = item.approve;
    *copy.block = *item.block;
    handled.push_back(std::move(copy));
  });
  queue.WaitRegistThread();
  return handled;
}

// A child process queues `count` orders whose registration never ends, and dies.
void QueueAndDie(int count) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto* queue = new Queue;  // never destroyed: the process dies with it
    queue->KeepJournal(OrderJournal());
    queue->Start([](const OrderItem&) { pause(); });
    for (int32_t n = 1; n <= count; ++n) {
      OrderItem item = Order(n);
      if (!queue->Append(item))
        _exit(3);
    }
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

bool Append(Queue& queue, int32_t number) {
  OrderItem item = Order(number);
  return queue.Append(item);
}

TEST(SlipJournal, TheNextQueueOfTheScreenStoresWhatADeadOneKept) {
  nuvo_test::TempHome home;
  QueueAndDie(3);
  // Kept by the user alone: the entries 0600 in folders 0700.
  const std::vector<fs::path> kept = JournalFiles(home.path());
  int entries = 0;
  for (const fs::path& file : kept) {
    if (file.extension() != ".slip")
      continue;
    ++entries;
    struct stat st {};
    ASSERT_EQ(stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << file;
    ASSERT_EQ(stat(file.parent_path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u) << file.parent_path();
  }
  EXPECT_EQ(entries, 3);
  // The client's next start opens the screen whose journal holds them.
  EXPECT_EQ(slipkit::SlipJournal::ScreensWithSlipsLeft(), std::vector<std::string>{"J5240"});

  std::vector<OrderItem> handled;
  {
    Queue queue;
    queue.KeepJournal(OrderJournal());
    EXPECT_TRUE(slipkit::SlipJournal::ScreensWithSlipsLeft().empty()) << "taken over";
    EXPECT_TRUE(Append(queue, 4));  // typed in this session: after the ones left
    handled = Drain(queue);
  }
  ASSERT_EQ(handled.size(), 4u);
  for (int32_t n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    const OrderItem expected = Order(n);
    EXPECT_EQ(handled[static_cast<size_t>(n - 1)].approve, expected.approve);
    EXPECT_TRUE(*handled[static_cast<size_t>(n - 1)].block == *expected.block);
  }
  // Stored: nothing is left to store again.
  EXPECT_TRUE(JournalFiles(home.path()).empty());
  Queue again;
  again.KeepJournal(OrderJournal());
  EXPECT_TRUE(Drain(again).empty());
}

TEST(SlipJournal, ALiveQueuesSlipsAreNeverTaken) {
  nuvo_test::TempHome home;
  Queue first;
  first.KeepJournal(OrderJournal());
  EXPECT_TRUE(Append(first, 1));  // no worker yet: the slip waits in the first queue
  EXPECT_TRUE(slipkit::SlipJournal::ScreensWithSlipsLeft().empty()) << "its queue lives";
  Queue second;
  second.KeepJournal(OrderJournal());
  EXPECT_TRUE(Drain(second).empty());
  const std::vector<OrderItem> handled = Drain(first);
  ASSERT_EQ(handled.size(), 1u);
  EXPECT_EQ(handled[0].block->header.NJuchDenno, 1);
}

TEST(SlipJournal, AnEntryThatCannotBeReadGoesToTheFailureLogWithTheReason) {
  nuvo_test::TempHome home;
  QueueAndDie(1);
  std::vector<fs::path> entries;
  for (const fs::path& file : JournalFiles(home.path())) {
    if (file.extension() == ".slip")
      entries.push_back(file);
  }
  ASSERT_EQ(entries.size(), 1u);
  std::ofstream(entries[0], std::ios::trunc) << "header.NJuchDenno\tabc\n";
  {
    Queue queue;
    queue.KeepJournal(OrderJournal());
    EXPECT_TRUE(Drain(queue).empty());
  }
  std::ifstream in(slipkit::FailureLogPath("J5240.log"), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string log = com::text::FromUtf16Le(bytes);
  EXPECT_NE(log.find("登録待ちの伝票を読めませんでした。bad value of header.NJuchDenno: abc"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("header.NJuchDenno\tabc\r\n"), std::string::npos) << log;
  EXPECT_EQ(JournalFiles(home.path()), std::vector<fs::path>{});
}

// A queue that cannot keep its journal (here a link stands at the journal's folder) takes no
// slip: it tells the clerk why and hands the slip back, and nothing goes through the link.
TEST(SlipJournal, ASlipTheJournalCannotKeepIsHandedBackAndTheClerkTold) {
  nuvo_test::TempHome home;
  const fs::path elsewhere = fs::path(home.path()) / "elsewhere";
  fs::create_directory(elsewhere);
  fs::create_directory_symlink(elsewhere, fs::path(home.path()) / "Journal");
  std::vector<std::string> told;
  std::vector<OrderItem> handled;
  {
    Queue queue;
    queue.KeepJournal(OrderJournal(), [&](const std::string& text) { told.push_back(text); });
    OrderItem item = Order(1);
    EXPECT_FALSE(queue.Append(item));
    EXPECT_EQ(item.block->header.NJuchDenno, 1) << "the slip is the caller's again";
    handled = Drain(queue);
  }
  EXPECT_TRUE(handled.empty());
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].rfind(Queue::kNotKeptText, 0), 0u) << told[0];
  EXPECT_TRUE(fs::is_empty(elsewhere));
}

// What a build that kept every account's entries under the screen's id alone left behind is
// taken over by the screen's next queue as the account's own.
TEST(SlipJournal, EntriesAnEarlierBuildLeftAreTakenOver) {
  nuvo_test::TempHome home;
  QueueAndDie(2);
  const fs::path account = fs::path(slipkit::SlipJournal::FolderOf("J5240")).parent_path();
  const fs::path legacy = account.parent_path() / "J5240";
  fs::rename(fs::path(slipkit::SlipJournal::FolderOf("J5240")), legacy);
  EXPECT_EQ(slipkit::SlipJournal::ScreensWithSlipsLeft(), std::vector<std::string>{"J5240"});
  Queue queue;
  queue.KeepJournal(OrderJournal());
  const std::vector<OrderItem> handled = Drain(queue);
  ASSERT_EQ(handled.size(), 2u);
  EXPECT_EQ(handled[1].block->header.NJuchDenno, 2);
  for (const auto& entry : fs::recursive_directory_iterator(legacy))
    EXPECT_NE(entry.path().extension(), ".slip") << entry.path();
}

}  // namespace
