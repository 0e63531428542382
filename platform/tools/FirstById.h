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
    const auto byId = [](const Entry& a, const Entry& b) { return a.first < b.first; };
    // The ids mostly come in order already (rows read by their place): then nothing moves.
    if (!std::is_sorted(entries_.begin(), entries_.end(), byId))
      std::stable_sort(entries_.begin(), entries_.end(), byId);
    entries_.erase(std::unique(entries_.begin(), entries_.end(),
                               [](const Entry& a, const Entry& b) { return a.first == b.first; }),
                   entries_.end());
  }
  // The value of `id`, null when it has none. The id found last and the one after it are looked
  // at first: a road asks for a line again and again, and walks the lines in id order.
  const Value* Find(int32_t id) const {
    const size_t size = entries_.size();
    for (size_t at = last_; at < size && at <= last_ + 1; ++at) {
      if (entries_[at].first == id) {
        last_ = at;
        return &entries_[at].second;
      }
    }
    const auto found =
        std::lower_bound(entries_.begin(), entries_.end(), id,
                         [](const Entry& entry, int32_t wanted) { return entry.first < wanted; });
    if (found == entries_.end() || found->first != id)
      return nullptr;
    last_ = static_cast<size_t>(found - entries_.begin());
    return &found->second;
  }

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
  mutable size_t last_ = 0;  // where Find found its last id
};

}  // namespace nuvtools
