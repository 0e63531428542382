// What the order form's header parts share: the kit's slip store and message boxes, the form
// window and the view's state flags.
#pragma once

#include "client/slipkit/FormTypes.h"
#include "client/slipkit/SlipPieces.h"

namespace j5240 {

class OrderSlip;
struct ViewState;

struct FormPieces : slipkit::SlipPieces<OrderSlip> {
  ui::CWnd& form;
  ViewState& state;
};

}  // namespace j5240
