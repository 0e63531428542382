// The texts of one class's grid that the binding check reads and runs.
//
// The whole grid: every text of its own name shape (NameShape: the same names in the same
// places), so that no text goes unread whose names differ from another's. The sample, for every
// build: a few texts that between them hold every name the class's texts hold, and stand for
// every method, every value of each argument and every value a condition field was set to in a
// call that answered: each text stands for all the calls that gave a text of its names (the
// same tables, aliases and columns), and texts are taken greedily, the one standing for most of
// what is not yet covered first, in the order of the calls, so the sample is the same on every
// run.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "tests/querygen/reports/ShapeGrid/GridRunner.h"

namespace qgen_grid {

class TextSample {
 public:
  enum class Mode { Sample, Whole };
  explicit TextSample(Mode mode) : mode_(mode) {}

  // One call that answered `text`.
  void Take(const MethodGrid& method, const CallArgs& args, const GridRunner::Row& row,
            const std::string& text);

  // The texts to check, each with the first call that gave it, in the order of the calls.
  std::vector<GridText> Chosen() const;
  // Texts of distinct names among those answered.
  size_t distinct() const { return candidates_.size(); }

 private:
  struct Candidate {
    GridText text;
    // What it stands for (names, methods, argument and field values), by their numbers in
    // facts_.
    std::unordered_set<size_t> stands;
  };
  // The candidate of a text not seen before; `names` gets its names when it is a new one.
  size_t Place(const MethodGrid& method, const CallArgs& args, const GridRunner::Row& row,
               const std::string& text, std::vector<std::string_view>& names);
  void Stands(Candidate& candidate, const std::string& fact);

  Mode mode_;
  std::vector<Candidate> candidates_;
  std::unordered_map<std::string, size_t> byKey_;  // a text's names (or name shape): its candidate
  // A text's hash: its candidate. Most calls answer a text answered before, whose names need not
  // be read again.
  std::unordered_map<size_t, size_t> byText_;
  std::unordered_map<std::string, size_t> facts_;
};

}  // namespace qgen_grid
