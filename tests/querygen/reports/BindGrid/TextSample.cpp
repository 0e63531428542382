/*
 * Thins the texts of many calls down to a sample. Take files each text under a candidate, and
 * Chosen returns the sample once the calls are in. In Whole mode there is one text per name shape;
 * otherwise candidates also collect numbered facts, and Chosen picks texts until every fact is
 * covered.
 */
#include "tests/querygen/reports/BindGrid/TextSample.h"

#include <algorithm>
#include <queue>
#include <utility>

#include "tests/querygen/reports/ShapeGrid/TextShape.h"

namespace qgen_grid {

void TextSample::Take(const MethodGrid& method, const CallArgs& args, const GridRunner::Row& row,
                      const std::string& text) {
  // A text seen before skips Place but still adds its call's facts below.
  const size_t hash = std::hash<std::string>()(text);
  const auto seen = byText_.find(hash);
  std::vector<std::string_view> names;
  const size_t index = seen != byText_.end() ? seen->second : Place(method, args, row, text, names);
  byText_.emplace(hash, index);
  if (mode_ == Mode::Whole)
    return;
  Candidate& c = candidates_[index];
  for (std::string_view name : names)
    Stands(c, std::string(name));
  Stands(c, "method " + method.name);
  for (size_t i = 0; i < args.numbers.size(); ++i)
    Stands(c, method.name + " argument " + std::to_string(i) + " = " +
                  std::to_string(args.numbers[i]));
  for (size_t i = 0; i < args.texts.size(); ++i)
    Stands(c, method.name + " argument " + std::to_string(args.numbers.size() + i) + " = '" +
                  args.texts[i] + "'");
  // A field's values count for the class: a key kind or a switch is covered once by any method
  // that reads it.
  for (int r = 0; r < 2; ++r) {
    for (const auto& [field, value] : row.fields[r])
      Stands(c, "row " + std::to_string(r) + " " + field + " = " + ValueText(value));
  }
}

// Returns the candidate's index, and leaves names filled only when that candidate is new. The
// names are views into text.
size_t TextSample::Place(const MethodGrid& method, const CallArgs& args, const GridRunner::Row& row,
                         const std::string& text, std::vector<std::string_view>& names) {
  std::string key;
  if (mode_ == Mode::Whole) {
    key = NameShape(text);
  } else {
    names = NameTokens(text);
    std::vector<std::string_view> sorted = names;
    // Sorted, so texts with the same names in another order share a candidate.
    std::sort(sorted.begin(), sorted.end());
    for (std::string_view name : sorted) {
      key += name;
      key += ' ';
    }
  }
  // The size is the index the new candidate gets, so it must be pushed before anything else is.
  const auto [at, added] = byKey_.try_emplace(std::move(key), candidates_.size());
  if (added)
    candidates_.push_back({{method.name, GridRunner::Describe(method, args, row), text}, {}});
  else
    names.clear();  // the candidate stands for them already
  return at->second;
}

void TextSample::Stands(Candidate& candidate, const std::string& fact) {
  // Facts are numbered from 0 without gaps, which lets Chosen index covered by them.
  candidate.stands.insert(facts_.try_emplace(fact, facts_.size()).first->second);
}

std::vector<GridText> TextSample::Chosen() const {
  std::vector<GridText> chosen;
  if (mode_ == Mode::Whole) {
    for (const Candidate& c : candidates_)
      chosen.push_back(c.text);
    return chosen;
  }
  // Greedy, lazily: a candidate's gain only falls as others are taken, so the one on top whose
  // gain is still what it was counted at is the best.
  std::vector<bool> covered(facts_.size(), false);
  auto gainOf = [&](size_t i) {
    size_t gain = 0;
    for (size_t fact : candidates_[i].stands)
      gain += covered[fact] ? 0 : 1;
    return gain;
  };
  // Most gain first; among equals the earliest call.
  auto lower = [](const std::pair<size_t, size_t>& a, const std::pair<size_t, size_t>& b) {
    return a.first != b.first ? a.first < b.first : a.second > b.second;
  };
  std::priority_queue<std::pair<size_t, size_t>, std::vector<std::pair<size_t, size_t>>,
                      decltype(lower)>
      queue(lower);
  for (size_t i = 0; i < candidates_.size(); ++i)
    queue.emplace(candidates_[i].stands.size(), i);
  std::vector<size_t> picks;
  while (!queue.empty()) {
    // The count may be out of date. With 5 and 4 facts, 3 of them shared, the first is taken; the
    // second then gains 1, not 4, and is queued again at 1.
    const auto [counted, i] = queue.top();
    queue.pop();
    const size_t gain = gainOf(i);
    // Gains never rise, so this candidate can be dropped for good.
    if (gain == 0)
      continue;
    if (gain < counted) {
      queue.emplace(gain, i);
      continue;
    }
    picks.push_back(i);
    for (size_t fact : candidates_[i].stands)
      covered[fact] = true;
  }
  // Back to the order in which the candidates were first met.
  std::sort(picks.begin(), picks.end());
  for (size_t i : picks)
    chosen.push_back(candidates_[i].text);
  return chosen;
}

}  // namespace qgen_grid
