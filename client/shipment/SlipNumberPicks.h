// The estimate or order picked in the pending-slip list of its reference button (message 1324,
// a one-row recordset of "SlipID" and "Denno"), and the list left without a pick (message
// 1424). A pick goes in as if its number were typed: the number into the helper editor and the
// header moves on, which commits and checks it; leaving the list puts back the slip's number.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/com/HResult.h"
#include "platform/ui/Types.h"

namespace j9460 {

struct FormControls;
struct FormState;
class ShipmentSlip;

class SlipNumberPicks {
 public:
  // The header items of the estimate and the order number.
  static constexpr int32_t kEstimateItem = 3;
  static constexpr int32_t kOrderItem = 4;
  static constexpr ui::UINT kMsgPicked = 1324;
  static constexpr ui::UINT kMsgLeft = 1424;

  struct Context {
    FormControls& controls;
    FormState& state;
    const ShipmentSlip& slip;
    // The header walk's step to the next item (+1).
    std::function<void(int32_t step)> moveHeaderItem;
    std::function<void(const com::ComError&)> showComError;
  };

  explicit SlipNumberPicks(Context context) : c_(std::move(context)) {}

  // 1324: `button` the reference button's window, `rows` the recordset taken over. 0 taken (or
  // not a button of these), -1 when the row cannot be read (the error shown, nothing changed).
  ui::LRESULT OnPicked(ui::WPARAM button, ui::LPARAM rows);
  // 1424: `record` points to a record whose first field is the button's window.
  ui::LRESULT OnLeft(ui::WPARAM record);

  bool pickedFromRef() const { return pickedFromRef_; }
  int32_t pickedSlipId() const { return pickedSlipId_; }
  void Reset() {
    pickedFromRef_ = false;
    pickedSlipId_ = 0;
  }

 private:
  // kEstimateItem or kOrderItem for the window of its button, else -1.
  int32_t ItemOf(ui::HWND window) const;

  Context c_;
  bool pickedFromRef_ = false;
  int32_t pickedSlipId_ = 0;
};

}  // namespace j9460
