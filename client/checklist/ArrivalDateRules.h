// Which arrival dates a checklist may write: not before the company's earliest entry date (D1)
// nor the first date of its data (D2), not after the end of its latest term, and after its
// closing date (D3). A refused date is corrected to the smallest date that passes every rule
// (the term end for a date after it); when no date passes, or the terms could not be read,
// nothing can be set and the dialog closes.
#pragma once

#include <cstdint>
#include <string>

namespace j6361 {

struct ArrivalDateLimits {
  int32_t earliest = 0;  // D1 (0 none)
  int32_t first = 0;     // D2 (0 none)
  int32_t closing = 0;   // D3 (0 none)
  int32_t termEnd = 0;   // the latest term's end
  bool termsRead = false;
};

struct ArrivalDateCheck {
  bool accepted = false;
  int32_t message = 0;    // the warning's number, 0 with `text`
  std::string text;       // the reason when no date can be set
  int32_t corrected = 0;  // the date put in the control (0 none)
  bool nothingPasses = false;
};

// The texts when no arrival date can be set.
inline constexpr char kNoTermsText[] = "会計期間を読み込めなかったため、着荷日を設定できません。";
inline constexpr char kNoDateText[] = "締切日と会計期間の間に着荷日に設定できる日付がありません。";

// The smallest date every rule lets through; 0 when there is none.
int32_t SmallestArrivalDate(const ArrivalDateLimits& limits);
ArrivalDateCheck CheckArrivalDate(int32_t date, const ArrivalDateLimits& limits);

}  // namespace j6361
