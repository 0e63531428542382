// The estimate number of an order-received slip (見積番号): a typed number is looked up among the
// customer's estimates and, once the clerk has chosen it in the pending-slip list, taken over
// into the slip, header and lines; a cleared number takes the estimate and its lines away again.
#pragma once

#include "client/slipkit/FormTypes.h"
#include "client/slipkit/SlipPieces.h"

#include <cstdint>
#include <functional>

namespace j5240 {

class OrderSlip;
struct ScreenMode;
class SlipDisplay;
class TotalsDisplay;
struct ViewState;

class EstimateEntry {
 public:
  // The number names no estimate of the customer; an estimate that can no longer be taken over.
  static constexpr int32_t kNoEstimate = 4042, kEstimateUsed = 6336;
  // The server's refusals of a take-over: not buildable; the slip could not be read.
  static constexpr int32_t kNotBuildable = 4040, kNotRead = 475;
  static constexpr char kNotReflectedText[] = "選択した見積伝票は未反映であるため使用できません。";

  struct Context : slipkit::SlipPieces<OrderSlip> {
    const ScreenMode& mode;
    // The document's take-over of the estimate the header names (its answer codes).
    std::function<int(int16_t kind, int32_t number)> takeOverEstimate;
    ViewState& state;
    ui::CWnd& form;
    SlipDisplay& display;
    TotalsDisplay& totals;
    // The slip the take-over built shown whole: header, lines and their profit, totals.
    std::function<void()> showTakenOver;
  };

  explicit EstimateEntry(Context context) : c_(std::move(context)) {}

  // The estimate number field left: true when accepted (taken over, cleared or unchanged);
  // false after a refusal, the slip's own number back in the field (or, when the clerk closed
  // the list without a choice, the typed number left for another try).
  bool CheckEstimateNumber();

 private:
  // The estimate's lines and direct delivery taken off the slip.
  void ClearEstimate();
  // The id the clerk chose for `number`: 0 after a refusal shown, -1 when the list was closed.
  int32_t ChooseEstimate(int32_t number);
  bool TakeOver(int32_t number);
  bool Refuse(int32_t message, bool information = false, const char* text = nullptr);

  Context c_;
};

}  // namespace j5240
