// Values kept by an int id, each id once (the first value added for it), found by binary search:
// the few hundred lines of a slip or an order looked up by id without a tree node apiece.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace nuvtools {

template <class Value>
class FirstById {
 public:
  using Entry = std::pair<int32_t, Value>;

  void Add(int32_t id, Value value) { entries_.emplace_back(id, std::move(value)); }
  // Orders what was added by id and keeps the first value of each id; Find and the walk in id
  // order hold from here until the next Add.
  void Seal() {
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.first < b.first; });
    entries_.erase(std::unique(entries_.begin(), entries_.end(),
                               [](const Entry& a, const Entry& b) { return a.first == b.first; }),
                   entries_.end());
  }
  // The value of `id`, null when it has none.
  const Value* Find(int32_t id) const {
    const auto found =
        std::lower_bound(entries_.begin(), entries_.end(), id,
                         [](const Entry& entry, int32_t wanted) { return entry.first < wanted; });
    return found != entries_.end() && found->first == id ? &found->second : nullptr;
  }

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
};

}  // namespace nuvtools
