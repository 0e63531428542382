// Drives one query class over its grid. For each method: every combination of its argument
// values on empty condition rows; then, from each distinct outcome, rows that the method answers
// (found by setting one field at a time, following the refusals as they move on); from each such
// row every condition field the method read, alone, over the field values (each code of the
// tables and past them, dates, texts), and the fields a value opens in their turn; last a fixed
// number of seeded random rows mixing those fields. Every call must either be refused (a failure
// code with error information from the class, the stored text kept) or answer a text; the
// distinct shapes of the texts are kept for the parser.
//
// How far the walk goes is a GridWalk: the whole grid, or a sample that still calls every
// method with each argument value and sets each field it reads to each value, from one answered
// row, without the random rows.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/com/Unknown.h"
#include "tests/querygen/reports/ShapeGrid/MethodGrid.h"
#include "tests/querygen/reports/ShapeGrid/ProbeCondition.h"

namespace qgen_grid {

// A call that broke the contract, or a text shape to judge.
struct GridText {
  std::string method;
  std::string call;  // the arguments and the fields set
  std::string text;  // the text (of the first call of its shape), or what went wrong
};

struct GridReport {
  int64_t calls = 0;
  int64_t texts = 0;                        // calls answered with a text
  std::map<std::string, int64_t> refusals;  // by reason (its description, numbers as 9)
  std::vector<GridText> broken;             // refusals without error information and the like
  std::vector<GridText> shapes;             // each distinct text shape once
};

struct GridWalk {
  // Above this many argument combinations only each argument alone is varied.
  size_t maxTuples;
  // Rows answered that a method's sweep starts from, per argument outcome.
  size_t maxBases;
  // How deep a value that opens further fields is followed.
  int maxDepth;
  // Seeded random rows per method.
  int mixedRows;
};

// The whole grid, and the sample of it.
inline constexpr GridWalk kWholeGrid{
    .maxTuples = 4000, .maxBases = 4, .maxDepth = 2, .mixedRows = 300};
inline constexpr GridWalk kGridSample{.maxTuples = 1, .maxBases = 1, .maxDepth = 2, .mixedRows = 0};

class GridRunner {
 public:
  struct Row {
    FieldValues fields[2];
  };
  // Called with every text a call answers.
  using TextSink = std::function<void(const MethodGrid& method, const CallArgs& args,
                                      const Row& row, const std::string& text)>;

  GridRunner(com::IUnknown* object, const ClassGrid& grid, GridWalk walk = kWholeGrid,
             TextSink sink = nullptr)
      : object_(object), grid_(grid), walk_(walk), sink_(std::move(sink)) {}
  GridReport Run();

  // The call as the grid writes it: the method, its arguments and the fields set.
  static std::string Describe(const MethodGrid& method, const CallArgs& args, const Row& row);

  struct Outcome {
    bool answered = false;
    std::string signature;  // the refusal's reason or the text's shape
    FieldNames read[2];
  };

 private:
  void RunMethod(const MethodGrid& method);
  std::vector<CallArgs> ArgumentTuples(const MethodGrid& method) const;
  std::vector<Row> FindAnsweredRows(const MethodGrid& method, const CallArgs& args);
  void Sweep(const MethodGrid& method, const CallArgs& args, const Row& base,
             const Outcome& baseOutcome, int depth);
  void Mix(const MethodGrid& method, const std::vector<std::pair<CallArgs, Row>>& bases,
           const FieldNames (&fields)[2]);
  Outcome Call(const MethodGrid& method, const CallArgs& args, const Row& row);
  void Refused(const MethodGrid& method, const CallArgs& args, const Row& row, Outcome& outcome);
  void Answered(const MethodGrid& method, const CallArgs& args, const Row& row, Outcome& outcome);

  com::IUnknown* object_;
  const ClassGrid& grid_;
  const GridWalk walk_;
  const TextSink sink_;
  GridReport report_;
  std::unordered_set<std::string> shapesSeen_;
  std::unordered_set<std::string> sweptFrom_;  // the shapes a method's sweeps started from
  std::string stored_;  // the text the object holds: the last one it answered
};

// The values a condition field takes in the grid.
const std::vector<com::Variant>& FieldValueSet();

// A field's value as a call's description writes it: 3 (2 bytes), 3L (4 bytes), 'text'.
std::string ValueText(const com::Variant& v);

}  // namespace qgen_grid
