// Seeded random runs over the retrying fronts (BooksRun.h): after every step the book check finds
// no difference, and once every slip is deleted again every balance and monthly total is where
// it started. A failing seed prints the steps that led to it.
//
// Short by default; a longer run is asked for through the environment:
//   NUVO_BOOKS_SEEDS  how many seeds (default 2), NUVO_BOOKS_FIRST_SEED  the first (default 1),
//   NUVO_BOOKS_STEPS  steps per seed (default 60), NUVO_BOOKS_LOG  set: print every seed's steps.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "BooksRun.h"
#include "platform/database/Statement.h"

namespace {

using namespace books_test;

int FromEnvironment(const char* name, int otherwise) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::atoi(value) : otherwise;
}

class BooksRandom : public BooksSite {
 protected:
  // Every stock row and monthly total that holds something, row by row.
  static std::string Balances() {
    std::string text;
    for (const char* select :
         {"SELECT NZmsNSmsmOldID, NZmsNEmsSoOldID, NZmsZai, NZmsHzan, NZmsJzan, NZmsShip FROM NZms "
          "WHERE NZmsZai <> 0 OR NZmsHzan <> 0 OR NZmsJzan <> 0 OR NZmsShip <> 0 ORDER BY 1, 2",
          "SELECT NMonKkbn, NMonDkbn, NMonOldID, NMonYm, NMonXuris, NMonXurig, NMonXuria, "
          "NMonXurij, NMonXuriz FROM NMon WHERE NMonXuris <> 0 OR NMonXurig <> 0 OR NMonXuria <> "
          "0 OR NMonXurij <> 0 OR NMonXuriz <> 0 ORDER BY 1, 2, 3, 4"}) {
      database::Statement rows = session().Prepare(select);
      while (rows.Step()) {
        for (int c = 0; c < rows.ColumnCount(); ++c)
          text += rows.Get(c).ToText() + "|";
        text += "\n";
      }
    }
    return text;
  }

  static std::string Steps(const BooksRun& run) {
    std::string text;
    for (const std::string& line : run.log())
      text += "  " + line + "\n";
    return text;
  }
};

TEST_F(BooksRandom, BooksAddUpAfterEveryStepAndEveryBalanceReturnsOnceAllIsDeleted) {
  const int seeds = FromEnvironment("NUVO_BOOKS_SEEDS", 2);
  const int first = FromEnvironment("NUVO_BOOKS_FIRST_SEED", 1);
  const int steps = FromEnvironment("NUVO_BOOKS_STEPS", 60);
  int totalSteps = 0;
  for (int seed = first; seed < first + seeds; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    SetApprovalMode(0);
    Execute("UPDATE CompLast SET CompLastUriageUchizeiTax = 0");
    const std::string start = Balances();
    BooksRun run(fronts(), static_cast<uint32_t>(seed));
    bool added = true;
    for (int step = 0; step < steps && added; ++step) {
      run.Step();
      const std::string differences = BookDifferences();
      added = differences.empty();
      if (!added)
        ADD_FAILURE() << "seed " << seed << ", after step " << run.log().size() << ":\n"
                      << differences << "steps:\n"
                      << Steps(run);
    }
    // The site is left as the failure found it: later seeds would only report it again.
    if (!added)
      return;
    totalSteps += steps;
    ASSERT_TRUE(run.DeleteEverything()) << "seed " << seed << ":\n" << Steps(run);
    EXPECT_EQ(BookDifferences(), "") << "seed " << seed << ":\n" << Steps(run);
    EXPECT_EQ(Balances(), start) << "seed " << seed << ":\n" << Steps(run);
    // A run that refused nearly everything proves nothing.
    EXPECT_GT(run.succeeded(), steps / 3) << Steps(run);
    std::string done;
    for (const auto& [action, count] : run.done())
      done += " " + action + " " + std::to_string(count);
    std::printf("seed %d: %d steps, %d succeeded:%s\n", seed, steps, run.succeeded(), done.c_str());
    if (std::getenv("NUVO_BOOKS_LOG") != nullptr)
      std::printf("%s", Steps(run).c_str());
  }
  std::printf("%d steps in all\n", totalSteps);
}

}  // namespace
