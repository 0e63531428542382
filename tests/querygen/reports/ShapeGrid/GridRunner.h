// Drives one query class over its grid. For each method: every combination of its argument
// values on empty condition rows; then, from each distinct outcome, rows that the method answers
// (found by setting one field at a time, following the refusals as they move on); from each such
// row every condition field the method read, alone, over the field values (each code of the
// tables and past them, dates, texts), and the fields a value opens in their turn; last a fixed
// number of seeded random rows mixing those fields. Every call must either be refused (a failure
// code with error information from the class, the stored text kept) or answer a text; the
// distinct shapes of the texts are kept for the parser.
#pragma once

#include <cstdint>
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

class GridRunner {
 public:
  GridRunner(com::IUnknown* object, const ClassGrid& grid) : object_(object), grid_(grid) {}
  GridReport Run();

  struct Outcome {
    bool answered = false;
    std::string signature;  // the refusal's reason or the text's shape
    FieldNames read[2];
  };
  struct Row {
    FieldValues fields[2];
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
  std::string Describe(const MethodGrid& method, const CallArgs& args, const Row& row) const;

  com::IUnknown* object_;
  const ClassGrid& grid_;
  GridReport report_;
  std::unordered_set<std::string> shapesSeen_;
  std::unordered_set<std::string> sweptFrom_;  // the shapes a method's sweeps started from
  std::string stored_;  // the text the object holds: the last one it answered
};

// The values a condition field takes in the grid.
const std::vector<com::Variant>& FieldValueSet();

}  // namespace qgen_grid
