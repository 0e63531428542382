// Several imports of one file at once, on threads of their own, for every slip type that takes
// its slip numbers from the file: each number is stored once, the other runs reject its slip with
// "R", and what is stored adds up to the file's amounts.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "FrontLines.h"
#include "ImportSite.h"
#include "OrderLines.h"
#include "SlipLines.h"
#include "client/transfer/HanyoHachu.h"
#include "client/transfer/HanyoJuc.h"
#include "client/transfer/HanyoMit.h"
#include "client/transfer/HanyoNSyk.h"
#include "client/transfer/HanyoNyukin.h"
#include "client/transfer/HanyoSiharai.h"
#include "client/transfer/HanyoSiire.h"
#include "client/transfer/HanyoSyukka.h"
#include "client/transfer/HanyoUri.h"
#include "client/transfer/ImportFormat.h"
#include "platform/database/Database.h"

namespace {

// Writes one file of twelve slips per slip type, imports it on four threads at once and, after
// joining them, compares the outcomes' counters, the joined logs and the stored rows with what a
// single import would leave. A table supplies the importer, the line builder, the query and the
// amount of one slip, so one loop drives all types. The threads share the file and the database,
// while each has its own importer and its own slot in the outcomes.
constexpr int32_t kRuns = 4;
// The file holds one line per slip, so this is also its number of lines.
constexpr int32_t kSlips = 12;

struct SlipType {
  std::string name;
  // Called inside each thread, so no two runs share an importer.
  std::function<std::unique_ptr<transfer::CHanyoBase>()> make;
  std::function<std::string(int32_t number)> line;
  // The stored slips of the runs: their count, distinct numbers and the sum of their amounts.
  std::string stored;
  // In whole units, while the stored sum is compared at 10000 times that: 12 slips of 800 give
  // 96000000.
  int64_t amount;  // of one slip
};

const std::vector<SlipType>& SlipTypes() {
  // Wraps a lambda returning a raw pointer to one importer class into one returning an owning base
  // pointer, which is what the field make holds.
  const auto made = [](auto type) {
    return [type] { return std::unique_ptr<transfer::CHanyoBase>(type()); };
  };
  // Builds the query from a table prefix and a slip kind. The kind filter matters because five of
  // the types store into NDfh under the same slip numbers.
  const auto sales = [](const std::string& prefix, int32_t kind) {
    return "SELECT COUNT(*), COUNT(DISTINCT " + prefix + "Denno), SUM(" + prefix +
           "Kingaku1) FROM " + prefix + " WHERE " + prefix + "Dkbn = " + std::to_string(kind);
  };
  // Static, so every call returns the same vector; the test subtracts data() from an element's
  // address to get its index.
  static const std::vector<SlipType> types = {
      {"sales", made([] { return new transfer::CHanyoUri; }),
       [](int32_t n) { return transfer_test::SalesLine(n); }, sales("NDfh", 50), 800},
      {"purchase", made([] { return new transfer::CHanyoSiire; }),
       [](int32_t n) { return transfer_test::PurchaseLine(n); }, sales("NDfh", 10), 600},
      {"receipt", made([] { return new transfer::CHanyoNyukin; }),
       [](int32_t n) { return transfer_test::ReceiptLine(n); }, sales("NDfh", 60), 1000},
      {"payment", made([] { return new transfer::CHanyoSiharai; }),
       [](int32_t n) { return transfer_test::PaymentLine(n); }, sales("NDfh", 20), 1000},
      {"goods issue", made([] { return new transfer::CHanyoSyukka; }),
       [](int32_t n) { return transfer_test::ShipmentLine(n); }, sales("NDfh", 30), 600},
      {"order received", made([] { return new transfer::CHanyoJuc; }),
       [](int32_t n) { return transfer_test::OrderLine(n); }, sales("NJuch", 80), 800},
      {"purchase order", made([] { return new transfer::CHanyoHachu; }),
       [](int32_t n) { return transfer_test::PurchaseOrderLine(n); }, sales("NJuch", 85), 600},
      {"quotation", made([] { return new transfer::CHanyoMit; }),
       [](int32_t n) { return transfer_test::QuotationLine(n); }, sales("NMith", 90), 800},
      {"sales shipment", made([] { return new transfer::CHanyoNSyk; }),
       [](int32_t n) { return transfer_test::SalesShipmentLine(n); }, sales("NSykh", 25), 800},
  };
  return types;
}

class ConcurrentImportTest : public transfer_test::ImportSite {
 protected:
  // The one row of a query as text, its columns separated by "|".
  std::string Row(const std::string& sql) {
    auto query = session().Prepare(sql);
    std::string text;
    // The queries of the table are aggregates and give one row; further rows would be appended
    // without a break.
    while (query.Step()) {
      for (int i = 0; i < query.ColumnCount(); ++i)
        text += query.Get(i).ToText() + "|";
    }
    return text;
  }
};

TEST_F(ConcurrentImportTest, EveryNumberOfAFileImportedAtOnceIsStoredOnce) {
  for (const SlipType& type : SlipTypes()) {
    SCOPED_TRACE(type.name);
    std::vector<std::string> lines;
    // Numbers 701 to 712, the same for each slip type.
    for (int32_t number = 1; number <= kSlips; ++number)
      lines.push_back(type.line(700 + number));
    const std::string file =
        home_.path() + "/" + std::to_string(&type - SlipTypes().data()) + ".txt";
    {
      // The stream closes at the end of this block, so the file is complete before a thread reads
      // it.
      std::ofstream out(file, std::ios::binary);
      out << transfer_test::Encoded(lines, "utf8");
    }
    // Sized before the threads start, so each can write its own element without a lock or a
    // reallocation.
    std::vector<Outcome> outcomes(kRuns);
    std::vector<std::thread> runs;
    for (int32_t run = 0; run < kRuns; ++run) {
      // The run number is captured by value because the loop changes it; the references hold
      // because the threads are joined within this iteration.
      runs.emplace_back([&, run] {
        const auto slipType = type.make();
        outcomes[static_cast<size_t>(run)] = ImportFile(*slipType, file);
        database::Database::CloseThreadSession();
      });
    }
    for (std::thread& run : runs)
      run.join();

    int32_t registered = 0;
    int32_t failures = 0;
    std::string logs;
    for (const Outcome& outcome : outcomes) {
      EXPECT_EQ(outcome.checkErrors, 0) << outcome.errorList;
      EXPECT_EQ(outcome.failureMessages, std::vector<std::string>());
      registered += outcome.registered;
      failures += outcome.failures;
      logs += outcome.log;
    }
    // Which run wins a number is left open, so the sums are compared: 12 registered and 12 * 3 =
    // 36 failures over the four runs.
    EXPECT_EQ(registered, kSlips);
    EXPECT_EQ(failures, kSlips * (kRuns - 1));
    // Every losing run logged the slip with "R", and nothing else.
    size_t logged = 0;
    for (const std::string& line : lines) {
      const std::string rejected = transfer::WithCheckLetter(line, 0, 'R') + "\r\n";
      int32_t times = 0;
      for (size_t at = logs.find(rejected); at != std::string::npos;
           at = logs.find(rejected, at + 1))
        ++times;
      EXPECT_EQ(times, kRuns - 1) << line;
      logged += static_cast<size_t>(times) * rejected.size();
    }
    // The matched lines' lengths add up to the whole log, so any other text in it would show as a
    // surplus.
    EXPECT_EQ(logged, logs.size()) << logs;
    EXPECT_EQ(Row(type.stored), std::to_string(kSlips) + "|" + std::to_string(kSlips) + "|" +
                                    std::to_string(kSlips * type.amount * 10000) + "|");
  }
}

}  // namespace
