/*
 * Turns the two messages of a pending-slip list into changes of the form. Both handlers find their
 * header item through ItemOf, and a window that is neither reference button changes nothing. A
 * picked row is read completely before any member or control changes; the picked id then stays
 * until the next pick, a left list or Reset.
 */
#include "client/shipment/SlipNumberPicks.h"

#include <string>

#include "client/shipment/CommandStates.h"
#include "client/shipment/FormControls.h"
#include "client/shipment/ShipmentSlip.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/Wnd.h"

namespace j9460 {

int32_t SlipNumberPicks::ItemOf(ui::HWND window) const {
  // Refused before the comparisons, because GetSafeHwnd gives null for a button without a window
  // and a null handle would match it.
  if (window == ui::HWND{})
    return -1;
  if (window == c_.controls.btnEstimateRef.GetSafeHwnd())
    return kEstimateItem;
  if (window == c_.controls.btnOrderRef.GetSafeHwnd())
    return kOrderItem;
  return -1;
}

ui::LRESULT SlipNumberPicks::OnPicked(ui::WPARAM button, ui::LPARAM rows) {
  // The sender hands its reference over: released here on every road.
  const ado::RecordsetPtr record =
      ado::RecordsetPtr::Attach(reinterpret_cast<ado::Recordset*>(rows));
  const int32_t item = ItemOf(ui::HwndFromParam(button));
  if (item < 0)
    return 0;
  int32_t slipId = 0;
  std::string number;
  try {
    // A missing or empty recordset takes the same road as an unreadable column: shown below,
    // answered with -1.
    if (!record || record->RecordCount() == 0)
      throw com::ComError(com::E_POINTER);
    record->MoveFirst();
    slipId = record->GetValue("SlipID").ToI4();
    number = std::to_string(record->GetValue("Denno").ToI4());
  } catch (const com::ComError& error) {
    if (c_.showComError)
      c_.showComError(error);
    return -1;
  }
  // Set before the header step, so whatever that step runs already finds the pick.
  pickedFromRef_ = true;
  pickedSlipId_ = slipId;
  c_.controls.editHelper1.put_Text(number);
  c_.state.currentItem = item;
  if (c_.moveHeaderItem)
    c_.moveHeaderItem(1);
  return 0;
}

ui::LRESULT SlipNumberPicks::OnLeft(ui::WPARAM record) {
  const auto* window = reinterpret_cast<const ui::HWND*>(record);
  if (window == nullptr)
    return 0;
  const ShipmentSlipHeader& h = c_.slip.header();
  switch (ItemOf(*window)) {
    case kEstimateItem:
      pickedSlipId_ = 0;
      c_.controls.editEstimateNo.SetWindowText(std::to_string(h.NSykhNMithDenno));
      break;
    case kOrderItem:
      pickedSlipId_ = 0;
      c_.controls.editOrderNo.SetWindowText(std::to_string(h.NSykhNJuchDenno));
      break;
    default:
      break;
  }
  return 0;
}

}  // namespace j9460
