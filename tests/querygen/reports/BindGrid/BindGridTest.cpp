// Every text of every query class binds on the schema: the grid's texts (one of each name shape
// of the sample walk, which calls every method with every argument value and sets every field to
// every value, key kinds and switches; the whole grid with NUVO_BIND_GRID=whole)
// are read against the schema catalogue (scripts/sql-bind-check.py: each table a table of the
// schema, each alias.column a column of a source its scope joins, each bare column a column of
// one source), translated from T-SQL to the backend's dialect there, and run on the site's
// database, empty and then with the sample company, each statement rolled back. A text the
// database refuses for a name fails, as does a text whose names the catalogue lacks even where
// the database would not look; a text the translation cannot carry over is counted by its form,
// which must be one known today (TranslatorForms.h). One test per class; each prints its calls,
// texts run, bound and refused by reason, and the forms left.
//
// On PostgreSQL (NUVO_TEST_DATABASE, scripts/test.sh) the same texts run there; the script's
// verdicts on them, kept by the SQLite run of the same build (its --cache), are not made again.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/com/ComPtr.h"
#include "platform/sample/SampleCompany.h"
#include "tests/querygen/reports/BindGrid/NameCheck.h"
#include "tests/querygen/reports/BindGrid/StatementRun.h"
#include "tests/querygen/reports/BindGrid/TextSample.h"
#include "tests/querygen/reports/BindGrid/TranslatorForms.h"
#include "tests/querygen/reports/ShapeGrid/GridRunner.h"
#include "tests/querygen/reports/ShapeGrid/MethodGrid.h"
#include "tests/querygen/reports/common/QueryClassTest.h"

namespace qgen_grid {
namespace {

// How many faults of one kind a failure lists before it only counts them, and how much of a
// text it shows (the call gives it whole).
constexpr size_t kListed = 15;
constexpr size_t kShown = 600;

std::string Shown(const std::string& text) {
  return text.size() <= kShown ? text : text.substr(0, kShown) + " ...";
}

std::string GridKnob() {
  const char* knob = std::getenv("NUVO_BIND_GRID");
  return knob != nullptr ? std::string(knob) : std::string();
}

bool WholeGrid() {
  return GridKnob() == "whole";
}

// Every build checks a text of each name shape the sample walk makes; NUVO_BIND_GRID=sample
// checks only the few texts that between them stand for all (a quick look).
TextSample::Mode SampleMode() {
  return GridKnob() == "sample" ? TextSample::Mode::Sample : TextSample::Mode::Whole;
}

// What became of the checked texts.
struct Tally {
  int64_t run = 0;    // ran on both databases
  int64_t bound = 0;  // the databases accepted their names (those run among them)
  std::map<std::string, int64_t> forms;  // left in a form the translation does not carry over
  int64_t unboundTexts = 0;
  std::vector<std::string> unbound;  // a name the schema lacks, or that no join provides
  std::vector<std::string> unknown;  // refused for a reason no known form gives
};

class BindGrid : public nuvo_test::SiteFixture, public ::testing::WithParamInterface<ClassGrid> {
 protected:
  BindGrid() : SiteFixture(nuvo_test::Site{.modules = {qgen_test::kModulePath}}) {}

  static std::string Backend() { return nuvo_test::TestDatabase().empty() ? "sqlite" : "postgres"; }
};

// The worst of a text's statements on the database as it stands now.
StatementOutcome RunText(const NameVerdict& verdict) {
  StatementOutcome worst;
  for (const std::string& sql : verdict.statements) {
    StatementOutcome o = RunRolledBack(*database::Database::ThreadSession(), sql);
    if (o.result > worst.result)
      worst = std::move(o);
  }
  return worst;
}

// With NUVO_GRID_DUMP naming a folder, every fault and refusal, with its call and whole text, go
// to <folder>/<class>.bind.txt, for reading by eye.
void Dump(const ClassGrid& grid, const Tally& tally) {
  const char* folder = std::getenv("NUVO_GRID_DUMP");
  if (folder == nullptr)
    return;
  std::ofstream out(std::filesystem::path(folder) / (ClassName(grid) + ".bind.txt"));
  for (const std::string& fault : tally.unbound)
    out << "== unbound: " << fault << "\n";
  for (const std::string& refusal : tally.unknown)
    out << "== " << refusal << "\n";
}

void PrintReport(const ClassGrid& grid, const GridReport& report, const TextSample& sample,
                 size_t checked, const Tally& tally, const std::string& backend) {
  int64_t refusals = 0;
  for (const auto& [reason, count] : report.refusals)
    refusals += count;
  std::printf(
      "%s: %lld calls, %lld texts (%zu of distinct names), %zu checked on %s: %lld run, %lld "
      "bound, %lld unbound, %zu refused otherwise; %lld calls refused\n",
      grid.progId, static_cast<long long>(report.calls), static_cast<long long>(report.texts),
      sample.distinct(), checked, backend.c_str(), static_cast<long long>(tally.run),
      static_cast<long long>(tally.bound), static_cast<long long>(tally.unboundTexts),
      tally.unknown.size(), static_cast<long long>(refusals));
  for (const auto& [form, count] : tally.forms)
    std::printf("  form left %lld x %s\n", static_cast<long long>(count), form.c_str());
  for (const auto& [reason, count] : report.refusals)
    std::printf("  refused %lld x %s\n", static_cast<long long>(count), reason.c_str());
}

TEST_P(BindGrid, EveryTextNamesOnlyWhatTheSchemaHolds) {
  const ClassGrid& grid = GetParam();
  const std::string backend = Backend();
  com::ComPtr<com::IUnknown> object;
  ASSERT_EQ(com::CreateInstance(grid.progId, grid.iid, object.put_void()), com::S_OK);

  TextSample sample(SampleMode());
  const GridReport report =
      GridRunner(object.get(), grid, WholeGrid() ? kWholeGrid : kGridSample,
                 [&](const MethodGrid& method, const CallArgs& args, const GridRunner::Row& row,
                     const std::string& text) { sample.Take(method, args, row, text); })
          .Run();
  const std::vector<GridText> chosen = sample.Chosen();
  std::vector<std::string> texts;
  for (const GridText& t : chosen)
    texts.push_back(t.text);
  const std::string cache = std::string(NUVO_BIND_CACHE_DIR) + "/" + ClassName(grid) +
                            (WholeGrid()                                ? ".whole"
                             : SampleMode() == TextSample::Mode::Sample ? ".sample"
                                                                        : ".shapes") +
                            ".jsonl";
  const std::vector<NameVerdict> verdicts = CheckNames(texts, backend, cache);

  // Empty, then with the sample company.
  std::vector<StatementOutcome> onEmpty(chosen.size());
  for (size_t i = 0; i < chosen.size(); ++i) {
    if (verdicts[i].form.empty())
      onEmpty[i] = RunText(verdicts[i]);
  }
  ASSERT_TRUE(components::LoadSampleCompany(session()));
  Tally tally;
  const bool dumping = std::getenv("NUVO_GRID_DUMP") != nullptr;
  for (size_t i = 0; i < chosen.size(); ++i) {
    const NameVerdict& v = verdicts[i];
    const std::string call = "\n  call: " + chosen[i].call +
                             "\n  text: " + (dumping ? chosen[i].text : Shown(chosen[i].text));
    for (const std::string& fault : v.faults)
      tally.unbound.push_back(fault + call);
    tally.unboundTexts += v.faults.empty() ? 0 : 1;
    if (!v.form.empty()) {
      if (ScriptForm(v.form) != nullptr)
        ++tally.forms[v.form];
      else
        tally.unknown.push_back("a form the translation leaves: " + v.form + call);
      continue;
    }
    StatementOutcome outcome = RunText(v);
    if (onEmpty[i].result > outcome.result)
      outcome = onEmpty[i];
    if (!v.faults.empty())
      continue;
    if (outcome.result == StatementOutcome::kUnbound) {
      ++tally.unboundTexts;
      tally.unbound.push_back(backend + ": " + outcome.message + call);
    } else if (outcome.result == StatementOutcome::kRefused) {
      ++tally.bound;
      if (const TranslatorForm* form = DatabaseForm(backend, outcome.message))
        ++tally.forms[form->name];
      else
        tally.unknown.push_back(backend + " refused it: " + outcome.message + call);
    } else {
      ++tally.run;
      ++tally.bound;
    }
  }
  PrintReport(grid, report, sample, chosen.size(), tally, backend);
  Dump(grid, tally);
  EXPECT_GT(chosen.size(), 0u);
  for (size_t i = 0; i < tally.unbound.size() && i < kListed; ++i)
    ADD_FAILURE() << "unbound: " << tally.unbound[i];
  EXPECT_EQ(tally.unbound.size(), 0u) << "names the schema or the text's joins do not provide";
  for (size_t i = 0; i < tally.unknown.size() && i < kListed; ++i)
    ADD_FAILURE() << tally.unknown[i];
  EXPECT_EQ(tally.unknown.size(), 0u) << "refused for a reason no known translator form gives";
}

INSTANTIATE_TEST_SUITE_P(QueryClasses, BindGrid, ::testing::ValuesIn(AllClassGrids()),
                         [](const ::testing::TestParamInfo<ClassGrid>& info) {
                           return ClassName(info.param);
                         });

}  // namespace
}  // namespace qgen_grid
