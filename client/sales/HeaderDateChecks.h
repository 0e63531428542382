// The billing date checked as it is left, the projects that have not started by the sales date
// taken off the slip, and the lines priced again when the sales date moved into another
// consumption-tax period.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "client/slipkit/FormTypes.h"

namespace j6360 {

class LineEntry;

struct HeaderState;

class HeaderDateChecks {
 public:
  // What the part uses of the form: the window, the state it reads and the parts and view
  // functions it calls (the view binds them; a part made later is reached through its owner).
  struct Context {
    // The form window: its controls, messages and frame.
    ui::CWnd& form;
    // The detail grid.
    nuvclient::CNuvTbl2* grid;
    const std::unique_ptr<LineEntry>& lineEntry;
  };

  HeaderDateChecks(Context context, HeaderState& state) : c_(std::move(context)), s_(state) {}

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

  Context c_;
  HeaderState& s_;
};

}  // namespace j6360
