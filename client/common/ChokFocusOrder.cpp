/*
 * Works out where Tab and Shift+Tab lead from position numbers and settings alone, without
 * touching a window. NextFocusPosition steps through the field positions and asks IsFocusStop
 * about each, which joins the stored tab setting with whether the field applies to the destination
 * as it stands. The selector and the two buttons lie outside that search and are reached by fixed
 * jumps.
 */
#include "client/common/ChokFocusOrder.h"

#include <cstddef>

namespace nuvclient {
namespace {

using namespace chokfocus;

constexpr int32_t kFieldCount = 34;  // positions 0 to 33

bool TakenOver(const ChokFocusSettings& s) {
  return s.partnerTakenOver == 1;
}
// Zero-based, unlike CChokInfo::personality, which is 1 for an individual and 2 for a corporation.
bool Individual(const ChokFocusSettings& s) {
  return s.personalityIndex == 0;
}
bool Corporation(const ChokFocusSettings& s) {
  return s.personalityIndex == 1;
}

// Whether the field exists for the destination as it stands now.
bool Applies(const ChokFocusSettings& s, int32_t position) {
  if (position <= 3)
    return !TakenOver(s);
  if (position <= 5)
    return true;
  if (position == 15 || position == 18)
    return Individual(s) && !TakenOver(s);
  if (position == 17)
    return Corporation(s) && !TakenOver(s);
  if (position <= kPartnerLast)
    return !TakenOver(s);
  if (position <= kPersonLast)
    return Corporation(s);
  return true;
}

}  // namespace

bool IsFocusStop(const ChokFocusSettings& settings, int32_t position) {
  if (position < 0 || position >= kFieldCount)
    return false;
  const int32_t setting = settings.tabStops[static_cast<size_t>(position)];
  if (position == kArrivalDays)
    return setting != 0 && setting != 2;  // 2: the box is not checked
  return setting != 0 && Applies(settings, position);
}

int32_t NextFocusPosition(const ChokFocusSettings& settings, int32_t from, int32_t direction) {
  if (direction > 0) {
    if (from == kRegister)
      return kCancel;
    if (from == kArrivalDays || from == kCancel)
      return kSelector;
    // With all settings at 1 and no partner taken over, Tab from 14 reaches 16 for a corporation,
    // as 15 is for individuals; for an individual 18 leads to 31.
    for (int32_t p = from < 0 ? 0 : from + 1; p < kFieldCount; ++p) {
      if (IsFocusStop(settings, p))
        return p;
    }
    return kSelector;
  }
  if (from == kCancel)
    return kRegister;
  if (from == kSelector)
    return kCancel;
  // From the register button (34) the search starts at 33.
  for (int32_t p = from > kFieldCount ? kFieldCount - 1 : from - 1; p >= 0; --p) {
    if (IsFocusStop(settings, p))
      return p;
  }
  return TakenOver(settings) ? kCancel : kSelector;
}

int32_t PageOfPosition(int32_t position) {
  if (position >= 0 && position <= kPartnerLast)
    return 0;
  if (position >= kPersonFirst && position <= kPersonLast)
    return 1;
  if (position >= kHonorific && position <= kArrivalDays)
    return 2;
  return -1;
}

}  // namespace nuvclient
