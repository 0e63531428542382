// The maker's number-range field: a from value and a to value ("from ～ to"), each of at most
// Digits digits. A typed value must lie between MinValue and MaxValue; one outside is refused
// when its part is left by a key (the part keeps the focus, its text selected) and put back to
// its last value when the mouse takes the focus away. So is a typed value that would reverse the
// range (a from value above the to value: "500～100"). An empty part reads 0 (no bound).
#pragma once

#include "platform/com/Currency.h"
#include "platform/ui/EventSink.h"
#include "platform/ui/controls/MakerControls.h"

namespace ui {

class INuvNumSetControl : public IMakerControl {
 public:
  enum Dispid : int32_t {
    kMinValue = 1,
    kMaxValue = 2,
    kDigits = 4,
    kSetting5 = 5,
    kSetting6 = 6,
    kValue = 7,
    kPartFlag = 8,
  };
  enum PartIndex : int32_t { kFrom = 0, kTo = 1 };

  virtual com::Currency GetMinValue() const = 0;
  virtual void SetMinValue(com::Currency value) = 0;
  virtual com::Currency GetMaxValue() const = 0;
  virtual void SetMaxValue(com::Currency value) = 0;
  virtual int32_t GetDigits() const = 0;
  virtual void SetDigits(int32_t digits) = 0;
  // Set-up values 5 and 6: kept for the screens.
  virtual int32_t GetSetting(int32_t dispid) const = 0;
  virtual void SetSetting(int32_t dispid, int32_t value) = 0;
  // The value of part 0 (from) or 1 (to); COleDispatchException(DISP_E_BADINDEX) for another
  // index. A value outside the range is refused with DISP_E_OVERFLOW.
  virtual com::Currency GetValue(int32_t index) const = 0;
  virtual void SetValue(int32_t index, com::Currency value) = 0;
  // A flag per part: false disables that part's input.
  virtual bool GetPartFlag(int32_t index) const = 0;
  virtual void SetPartFlag(int32_t index, bool on) = 0;
};

struct NumSetEvents {
  using FocusGained = ControlEvent<1, int32_t>;   // the part
  using FocusLost = ControlEvent<2, int32_t>;     // the part
  using ValueChanged = ControlEvent<3, int32_t>;  // the part left, its value changed
};

}  // namespace ui
