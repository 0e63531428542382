/*
 * Moves the input position through an ordered table of items, running item checks on the way.
 * SetItems and the settings calls fill two parallel vectors, items_ and set_, which the queries
 * index after a linear search by item code. Forward and Backward pick the next stop through Stop
 * and leave the code of a refusing item in refused_, to be read after kRefused.
 */
#include "client/slipkit/ItemWalk.h"

#include <utility>

namespace slipkit {

void ItemWalk::SetItems(std::vector<Item> items, int32_t end) {
  items_ = std::move(items);
  set_.assign(items_.size(), true);
  end_ = end;
}

void ItemWalk::ReadSettings(std::span<const int32_t> tabStops) {
  for (size_t i = 0; i < items_.size(); ++i) {
    const int32_t key = items_[i].setting;
    // A setting number past the end of tabStops counts as off.
    set_[i] = key < 0 || (key < static_cast<int32_t>(tabStops.size()) &&
                          tabStops[static_cast<size_t>(key)] == 1);
  }
}

void ItemWalk::SetSetting(int32_t item, bool on) {
  const size_t at = PositionOf(item);
  if (at < items_.size())
    set_[at] = on;
}

// The table's size means not found, so callers compare with it before indexing; of duplicate codes
// the first wins.
size_t ItemWalk::PositionOf(int32_t item) const {
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i].item == item)
      return i;
  return items_.size();
}

bool ItemWalk::IsSet(int32_t item) const {
  const size_t at = PositionOf(item);
  return at < items_.size() && set_[at];
}

bool ItemWalk::Qualifies(int32_t item) const {
  const size_t at = PositionOf(item);
  return at < items_.size() && (!items_[at].qualifies || items_[at].qualifies());
}

bool ItemWalk::Stop(int32_t item) const {
  if (item == end_)
    return true;
  return IsSet(item) && Qualifies(item);
}

bool ItemWalk::OpensReference(int32_t item) const {
  const size_t at = PositionOf(item);
  return at < items_.size() && items_[at].opensReference && items_[at].opensReference();
}

int32_t ItemWalk::FieldOf(int32_t item) const {
  const size_t at = PositionOf(item);
  return at < items_.size() ? items_[at].field : 0;
}

int32_t ItemWalk::ItemOfField(int32_t field) const {
  for (const Item& item : items_)
    if (item.field != 0 && item.field == field)
      return item.item;
  return -1;
}

bool ItemWalk::Passes(size_t position, bool left, int direction) {
  const Item& item = items_[position];
  if (!item.check || (!left && !item.checkPassed) || item.check(direction))
    return true;
  refused_ = item.item;
  return false;
}

// With startDate 10 and slipDate 9, item 6 entered from 5 gives 5; entered from 6 it gives
// nothing, as going back would lead to itself.
std::optional<int32_t> ItemWalk::ProjectEntry(int32_t item, int32_t previous, bool inUse,
                                              int32_t startDate, int32_t slipDate) {
  if (!inUse || (slipDate < startDate && previous == item))
    return std::nullopt;
  return slipDate < startDate ? previous : item;
}

int32_t ItemWalk::Forward(int32_t from) {
  refused_ = -1;
  const size_t count = items_.size();
  // With items 1, 2, 3 and 2 no stop, Forward(1) checks 1, then 2 if its checkPassed is set, and
  // returns 3 unchecked.
  for (size_t at = PositionOf(from); at < count; ++at) {
    if (!Passes(at, items_[at].item == from, +1))
      return kRefused;
    if (at + 1 < count && Stop(items_[at + 1].item))
      return items_[at + 1].item;
  }
  return end_;
}

int32_t ItemWalk::Backward(int32_t from) {
  refused_ = -1;
  // Starting one higher lets the unsigned index reach 0 without wrapping. An unknown item starts
  // just past the last one, where there is no check to run.
  for (size_t at = PositionOf(from) + 1; at-- > 0;) {
    if (at < items_.size() && !Passes(at, items_[at].item == from, -1))
      return kRefused;
    if (at == 0)
      return from;
    if (Stop(items_[at - 1].item))
      return items_[at - 1].item;
  }
  return from;
}

}  // namespace slipkit
