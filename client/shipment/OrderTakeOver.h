// A shipment slip made from an order-received slip (80) or an estimate (90): the source
// checked, the shipment server asked to build the slip from it, the order locked for this
// screen until the shipment is registered or abandoned, and the slip in memory replaced whole.
//
// Every result but kTakenOver leaves the slip in memory, its saved copy, the order lock id and
// the approval flag exactly as they were: the new slip is read into a copy, which replaces the
// slip only once the whole answer was read.
#pragma once

#include <cstdint>
#include <functional>

#include "client/shipment/ShipmentSlip.h"

namespace j9460 {

class TaxRates;

class OrderTakeOver {
 public:
  enum Result : int32_t {
    kTakenOver = 0,
    kNothingToBuild = 1,  // the id names no slip, or the server built none
    kRefused = 3,         // the shipment server refuses the source (NSykhResult 1, its error)
    kOrderLocked = 4,     // another process holds the order
    kServerError = 5,
    kEstimateUnreflected = 6,
    kOrderUnreflected = 7,
    kEstimateNotShipped = 8,  // an estimate of an account that is not shipped (NMithKamoku not 0)
  };

  static constexpr char kEstimateUnreflectedText[] =
      "選択した見積伝票は未反映であるため使用できません。";
  static constexpr char kOrderUnreflectedText[] =
      "選択した受注伝票は未反映であるため使用できません。";
  static constexpr int32_t kUnlockFailedMessage = 353;

  struct Context {
    ShipmentSlip& slip;
    const TaxRates& taxRates;
    int32_t& orderLockId;
    bool& orderApproved;
    int16_t markDefault = 0;
    std::function<void(int32_t message)> showWarning;
  };

  // Whether order-received slip `orderId` is approved (an approval date and an approving user);
  // an order that cannot be read, or none (0), counts as not approved.
  static bool CheckOrderApproval(int32_t orderId);

  explicit OrderTakeOver(Context context) : context_(context) {}

  // Takes over the source that the header names (NSykhNJuchID for 80, NSykhMithID for 90; any
  // kind but 90 is an order) on the slip date entered so far.
  Result TakeOverOrder(int16_t kind);

 private:
  Result CheckSource(int16_t kind);
  Context context_;
};

}  // namespace j9460
