// The clerk's walk over a slip form's items, the header's and the detail grid's, in one piece.
//
// The header: a table of the items in walk order, each with its display field, the input-item
// setting (TABSTOPnn) that makes it a stop, a rule it must also meet to be one, its check as the
// walk leaves or passes it, and whether entering it opens its reference. Forward and Backward
// run the checks and return the next stop; the screen decides what a refusal does.
//
// The grid (ColumnWalk): entry i of the walk stands for the column whose item code is items[i]
// and says whether the cursor stops at it: 0 always, 1 only when not stepping column by column,
// 2 never. The screen fills the entries by its own rules; the walk keeps the item being entered
// and the one before it and chooses where the input goes next.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace slipkit {

class ItemWalk {
 public:
  // +1 the walk goes forward, -1 back.
  using Check = std::function<bool(int direction)>;
  struct Item {
    int32_t item = 0;
    int32_t field = 0;     // the display field an editor lies over (0: a control of its own)
    int32_t setting = -1;  // the TABSTOPnn that makes it a stop; -1: always a stop
    std::function<bool()> qualifies;  // empty: always
    Check check;                      // empty: passes
    // The check runs also when the walk passes the item over (else only when it is left).
    bool checkPassed = true;
    std::function<bool()> opensReference;  // the clerk's switch of the item's reference
  };
  // Forward and Backward: a check refused the item refused().
  static constexpr int32_t kRefused = -1;

  ItemWalk() = default;
  ItemWalk(std::vector<Item> items, int32_t end) { SetItems(std::move(items), end); }

  // `end` is where the walk goes past the last item (the grid); an item not in the table walks
  // as from there.
  void SetItems(std::vector<Item> items, int32_t end);
  // The clerk's settings: each item's own TABSTOPnn switched on (1).
  void ReadSettings(std::span<const int32_t> tabStops);
  void SetSetting(int32_t item, bool on);

  // The clerk's setting of `item` is on (an item without one: always).
  bool IsSet(int32_t item) const;
  // Its own rule holds (the projects' class at the slip date, manual numbering).
  bool Qualifies(int32_t item) const;
  bool Stop(int32_t item) const;
  bool OpensReference(int32_t item) const;
  int32_t FieldOf(int32_t item) const;
  int32_t ItemOfField(int32_t field) const;

  // The stop after `from`: `from` checked as it is left, then each item passed; kRefused when a
  // check refused.
  int32_t Forward(int32_t from);
  // The stop before `from`, checked likewise; `from` itself when there is none before.
  int32_t Backward(int32_t from);
  int32_t refused() const { return refused_; }
  int32_t end() const { return end_; }

  // The rules of several screens' items. A project item of level 2 or 3 is a stop only when its
  // class is in use and applies at the slip date.
  static bool ProjectApplies(bool inUse, int32_t startDate, int32_t slipDate) {
    return inUse && slipDate >= startDate;
  }
  // Where entering such a project item leads: nowhere while its class is not in use; while the
  // class does not apply yet at the slip date, back to the item the input came from (nowhere
  // when it came from the project itself); else the item itself.
  static std::optional<int32_t> ProjectEntry(int32_t item, int32_t previous, bool inUse,
                                             int32_t startDate, int32_t slipDate);
  // The slip number is a stop only under manual numbering.
  static bool NumberTyped(bool autoNumber) { return !autoNumber; }

 private:
  size_t PositionOf(int32_t item) const;
  bool Passes(size_t position, bool left, int direction);

  std::vector<Item> items_;
  std::vector<bool> set_;
  int32_t end_ = 0;
  int32_t refused_ = -1;
};

template <size_t N>
class ColumnWalk : public ItemWalk {
 public:
  // `items` outlives the walk (a screen's constant table).
  explicit constexpr ColumnWalk(const std::array<int32_t, N>& items) : items_(&items) {}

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

  // The item being entered (a header item or a column) and the one before it.
  int32_t curItem = 0;
  int32_t prevItem = 0;
  int32_t stepping = 0;

 protected:
  std::array<int32_t, N> skip_{};

 private:
  const std::array<int32_t, N>* items_;
};

}  // namespace slipkit
