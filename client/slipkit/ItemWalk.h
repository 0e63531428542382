// The order in which a clerk walks the columns of a detail row, over the screen's item table:
// entry i of the walk stands for the column whose item code is items[i] and says whether the
// cursor stops at it: 0 always, 1 only when not stepping column by column, 2 never. The screen
// fills the entries by its own rules (the line's kind, the clerk's input-item settings); the walk
// keeps the item being entered and the one before it and chooses where the input goes next.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace slipkit {

template <size_t N>
class ItemWalk {
 public:
  // `items` outlives the walk (a screen's constant table).
  explicit constexpr ItemWalk(const std::array<int32_t, N>& items) : items_(&items) {}

  std::array<int32_t, N>& skip() { return skip_; }
  const std::array<int32_t, N>& skip() const { return skip_; }
  const std::array<int32_t, N>& items() const { return *items_; }

  // Entries `from` to `to` (both included) take `value`.
  void Set(int from, int to, int32_t value) {
    for (int i = from; i <= to; ++i)
      skip_[static_cast<size_t>(i)] = value;
  }

  // 1 when the column of entry `index` is entered now, 0 when another item was chosen (in
  // curItem and prevItem). Stepping column by column past an entry that is not always entered
  // moves both items one on in the direction of travel, for the caller to ask again; otherwise an
  // entry never entered sends the input to the first entry that is, or to `fallbackItem` when
  // none is. `blocked` is an entry taken as never entered now (-1: none).
  int NextColumn(int index, int blocked, int32_t fallbackItem) {
    const auto entry = [&](int i) { return i == blocked ? 2 : skip_[static_cast<size_t>(i)]; };
    if (stepping == 1 && std::abs(prevItem - curItem) <= 1) {
      stepping = 0;
      if (entry(index) == 0)
        return 1;
      stepping = 1;
      const int32_t step = prevItem < curItem ? 1 : -1;
      prevItem += step;
      curItem += step;
      return 0;
    }
    if (entry(index) != 2)
      return 1;
    curItem = fallbackItem;
    for (int i = 0; i < static_cast<int>(N); ++i) {
      if (entry(i) != 2) {
        curItem = (*items_)[static_cast<size_t>(i)];
        break;
      }
    }
    return 0;
  }

  int32_t curItem = 0;
  int32_t prevItem = 0;
  int32_t stepping = 0;

 protected:
  std::array<int32_t, N> skip_{};

 private:
  const std::array<int32_t, N>* items_;
};

}  // namespace slipkit
