#include "client/order/CommandStates.h"

#include "client/order/ViewState.h"

namespace j5240 {
namespace {

constexpr ui::UINT kCommands[] = {32771, 32772, 32773, 32775, 32774, 32776, 32777, 32779, 32780,
                                  32781, 32783, 32784, 32785, 32786, 32787, 32788, 32789, 32790,
                                  32791, 32792, 32796, 32797, 32798, 32800, 57606, 57634, 57637};

// The price commands: enabled on a used line of the kind the column is for, disabled in other
// columns; a column of the rule with no fitting line leaves the command as it was.
std::optional<bool> PriceRule(const ViewState& s, const CommandStates::Slip& slip) {
  const auto line = [&](auto fits) -> std::optional<bool> {
    if (slip.hasRow && slip.lineUsed && fits(slip.lineKind))
      return true;
    return std::nullopt;
  };
  switch (s.inputItem) {
    case 42:
    case 43:
      return line([](int16_t k) { return k == 0; });
    case 45:
      return line([](int16_t k) { return k == 1 || k == 2; });
    case 46:
      return line([](int16_t k) { return k == 1; });
    default:
      return false;
  }
}

}  // namespace

std::span<const ui::UINT> CommandStates::Commands() {
  return kCommands;
}

std::optional<bool> CommandStates::Enabled(ui::UINT id, const ViewState& s, const Slip& slip) {
  const bool editable = !s.readOnly && !s.inputLocked;
  switch (id) {
    case 32771:  // register
    case 32775:  // delete lines
    case 32776:  // reset
    case 32786:  // input items
    case 57637:  // paste
      return editable;
    case 32772:  // refresh
    case 32777:  // input settings
    case 32792:  // checklist
    case 32796:  // order-form settings
      return !s.inputLocked;
    case 32773:  // select all
    case 57634:  // copy
      return true;
    case 32774:  // insert a line
      return slip.singleRowSelected && slip.orderType != 3 && editable;
    case 32779:  // slip search
    case 32780:  // previous slip
    case 32781:  // next slip
      return !s.slipHandedOver;
    case 32783:  // sticky note
      if (s.readOnly && (slip.editState == 5 || slip.editState == 9))
        return true;
      return slip.partnerId != 0 && !(s.readOnly && slip.editState >= 2);
    case 32784:  // delete the slip
      return (s.slipLoaded || s.slipHandedOver) && editable;
    case 32785:  // copy the slip
      return s.slipLoaded && !s.slipHandedOver;
    case 32787:  // set products: on an empty product code, as typed there
      if (s.inputItem != kItemFirstCell || !editable)
        return false;
      if (slip.hasRow && slip.codeEmpty)
        return true;
      return std::nullopt;
    case 32788:  // stock inquiry
      return (s.inputItem == 39 || s.inputItem == 40) && slip.hasRow && slip.lineKind == 0;
    case 32789:  // discount back-calculation
      if (s.inputItem != 45)
        return false;
      if (slip.hasRow && slip.lineUsed && slip.lineKind == 3)
        return true;
      return std::nullopt;
    case 32790:  // last five prices
    case 32791:  // rate calculation
      return PriceRule(s, slip);
    case 32797: {  // last five purchase prices
      if (s.inputItem != 42 && s.inputItem != 45)
        return false;
      const bool fits =
          s.inputItem == 42 ? slip.lineKind == 0 : (slip.lineKind == 1 || slip.lineKind == 2);
      if (slip.hasRow && slip.lineUsed && fits)
        return true;
      return std::nullopt;
    }
    case 32800:  // approve
      return (s.approveRight && slip.editState == 0) ||
             (s.unapproveRight && (slip.conditionClass == 0 || slip.conditionClass == 1));
    case 57606:  // page setup
      return slip.purchaseOrder;
    case 32798:  // print the purchase-order form
      return !slip.printRunning && slip.purchaseOrder && (s.slipLoaded || s.slipHandedOver) &&
             !s.inputLocked && slip.conditionClass != 0;
    default:
      return std::nullopt;
  }
}

}  // namespace j5240
