// The billing date checked as it is left, the projects that have not started by the sales date
// taken off the slip, and the lines priced again when the sales date moved into another
// consumption-tax period.
#pragma once

#include <cstdint>
#include <string>

namespace j6360 {

class CJ6360View;
struct HeaderState;

class HeaderDateChecks {
 public:
  HeaderDateChecks(CJ6360View& view, HeaderState& state) : view_(view), s_(state) {}

  // 1 when the billing date may stay (or its control is off), 0 after its message with the
  // control corrected.
  int CheckBillingDate();
  // Projects 2 and 3 of the header and project 1 of each line that start after the sales date
  // are taken off; a failed read is shown and ends it.
  void DropProjectsBeforeStart();
  // The sales date moved from `former` to `date` with products entered: when the two lie in
  // different tax periods the clerk is asked (6757) whether every line is priced again.
  void SalesDateMoved(int32_t former, int32_t date);
  // Every line priced again at the slip's dates.
  void RecalcRows();

 private:
  bool AnyProductEntered() const;
  bool StartsAfter(const char* group, const std::string& code, int32_t date) const;

  CJ6360View& view_;
  HeaderState& s_;
};

}  // namespace j6360
