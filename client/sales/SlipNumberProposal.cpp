/*
 * Fills an empty slip-number field from the slip's header or, when that holds 0, with a number
 * drawn through the server object, and keeps a drawn number in the header so that a later proposal
 * reuses it instead of drawing again.
 */
#include "client/sales/SlipNumberProposal.h"

#include <string>

#include "client/common/ComCheck.h"
#include "client/sales/HeaderState.h"
#include "client/sales/SalesSlipStore.h"
#include "client/sales/ScreenConstants.h"
#include "client/slipkit/ScreenMessages.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/ui/Wnd.h"
#include "server/sales/NDfRegistWrapInterface.h"

namespace j6360 {
namespace {

constexpr int32_t kNumberField = 19101;
constexpr int16_t kUpdate = -1;

int32_t DrawNextNumber(int16_t denku) {
  com::ComPtr<nuvndfregist::INUVONDfRegistWrap> front;
  if (com::FAILED(com::CreateInstance(nuvndfregist::kClsidNUVONDfRegistWrap, front)) || !front)
    throw com::ComError(com::E_FAIL);
  int32_t number = 0;
  nuvclient::Check(front->GetNDenno(kSalesDataKind, denku, kUpdate, &number));
  return number;
}

}  // namespace

SlipNumberProposal::SlipNumberProposal(HeaderState& state)
    : nextNumber(DrawNextNumber), s_(state) {}

void SlipNumberProposal::ProposeSlipNumber() {
  if (s_.numberOptional || s_.autoNumber || !s_.form.GetDlgItemText(kNumberField).empty())
    return;
  SalesSlipHeader& header = s_.slip.working().header;
  if (header.NDfhDenno != 0) {
    s_.form.SetDlgItemText(kNumberField, std::to_string(header.NDfhDenno));
    return;
  }
  try {
    // The draw comes first: a com::ComError here is shown and leaves the field, the drawn number
    // and the header as they were.
    const int32_t number = nextNumber(header.NDfhDenku);
    s_.form.SetDlgItemText(kNumberField, std::to_string(number));
    s_.slip.SetDrawnSlipNumber(number);
    header.NDfhDenno = number;
  } catch (const com::ComError& error) {
    s_.messages.ShowComError(error);
  }
}

// autoNumber and a filled field still stop the proposal. A failed draw is caught inside
// ProposeSlipNumber, so the saved flag is put back then too.
void SlipNumberProposal::ProposeRequired() {
  const bool optional = s_.numberOptional;
  s_.numberOptional = false;
  ProposeSlipNumber();
  s_.numberOptional = optional;
}

}  // namespace j6360
