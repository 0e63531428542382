// Seeded random runs over the retrying fronts of every write server (BooksRun.h): after every
// step the book check finds no difference, and once every slip is deleted again every stock
// figure and monthly total is where it started. A failing seed prints the steps that led to it
// and how to run it again.
//
// Short by default; a longer run is asked for through the environment:
//   NUVO_BOOKS_LONG        set: the long run, 40 seeds of 3,000 steps (the defaults below then)
//   NUVO_BOOKS_SEEDS       how many seeds (default 2), NUVO_BOOKS_FIRST_SEED the first (default 1)
//   NUVO_BOOKS_STEPS       steps per seed (default 60)
//   NUVO_BOOKS_ROADS       the roads, separated by commas, or "all" (default: every road but
//                          those kLeftOut names)
//   NUVO_BOOKS_LOG         set: print every seed's steps
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <string_view>

#include "BooksRun.h"
#include "platform/database/Statement.h"

namespace books_test {
namespace {

// The roads a default run leaves out, each until the fault it shows is mended on main (none
// now), each named with that fault.
constexpr std::array<std::string_view, 0> kLeftOut = {};

int FromEnvironment(const char* name, int otherwise) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::atoi(value) : otherwise;
}

Roads RunRoads() {
  const char* named = std::getenv("NUVO_BOOKS_ROADS");
  if (named != nullptr && *named != '\0') {
    std::vector<std::string> unknown;
    Roads roads = ParseRoads(named, unknown);
    for (const std::string& name : unknown)
      ADD_FAILURE() << "NUVO_BOOKS_ROADS names no road " << name;
    return roads;
  }
  Roads roads = AllRoads();
  for (const std::string_view road : kLeftOut)
    roads.erase(std::string(road));
  return roads;
}

class BooksRandom : public BooksSite {
 protected:
  // Every stock row and monthly total that holds something, row by row.
  static std::string Balances() {
    std::string text;
    for (const char* select :
         {"SELECT NZmsNSmsmOldID, NZmsNEmsSoOldID, NZmsZai, NZmsHzan, NZmsKzan, NZmsJzan, "
          "NZmsShip, NZmsZai2, NZmsHzan2 FROM NZms WHERE NZmsZai <> 0 OR NZmsHzan <> 0 OR "
          "NZmsKzan <> 0 OR NZmsJzan <> 0 OR NZmsShip <> 0 OR NZmsZai2 <> 0 OR NZmsHzan2 <> 0 "
          "ORDER BY 1, 2",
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
  const bool longRun = std::getenv("NUVO_BOOKS_LONG") != nullptr;
  const int seeds = FromEnvironment("NUVO_BOOKS_SEEDS", longRun ? 40 : 2);
  const int first = FromEnvironment("NUVO_BOOKS_FIRST_SEED", 1);
  const int steps = FromEnvironment("NUVO_BOOKS_STEPS", longRun ? 3000 : 60);
  const Roads roads = RunRoads();
  std::printf("roads: %s\n", RoadsText(roads).c_str());
  int totalSteps = 0;
  for (int seed = first; seed < first + seeds; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const std::string replay = "NUVO_BOOKS_FIRST_SEED=" + std::to_string(seed) +
                               " NUVO_BOOKS_SEEDS=1 NUVO_BOOKS_STEPS=" + std::to_string(steps) +
                               " NUVO_BOOKS_ROADS=" + RoadsText(roads);
    SetApprovalMode(0);
    Execute("UPDATE CompLast SET CompLastUriageUchizeiTax = 0");
    const std::string start = Balances();
    BooksRun run(fronts(), static_cast<uint32_t>(seed), roads);
    bool added = true;
    for (int step = 0; step < steps && added; ++step) {
      run.Step();
      const std::string differences = BookDifferences();
      added = differences.empty();
      if (!added)
        ADD_FAILURE() << "seed " << seed << ", after step " << run.log().size()
                      << " (again: " << replay << "):\n"
                      << differences << "steps:\n"
                      << Steps(run);
    }
    // The site is left as the failure found it: later seeds would only report it again.
    if (!added)
      return;
    totalSteps += steps;
    ASSERT_TRUE(run.DeleteEverything()) << "seed " << seed << " (again: " << replay << "):\n"
                                        << Steps(run);
    EXPECT_EQ(BookDifferences(), "") << "seed " << seed << " (again: " << replay << "):\n"
                                     << Steps(run);
    EXPECT_EQ(Balances(), start) << "seed " << seed << " (again: " << replay << "):\n"
                                 << Steps(run);
    // A run that refused nearly everything proves nothing.
    EXPECT_GT(run.succeeded(), steps / 3) << Steps(run);
    std::string done;
    for (const auto& [action, count] : run.done())
      done += (done.empty() ? " " : ", ") + action + " ×" + std::to_string(count);
    std::printf("seed %d: %d steps, %d calls succeeded:%s\n", seed, steps, run.succeeded(),
                done.c_str());
    if (std::getenv("NUVO_BOOKS_LOG") != nullptr)
      std::printf("%s", Steps(run).c_str());
  }
  std::printf("%d steps in all\n", totalSteps);
}

}  // namespace
}  // namespace books_test
