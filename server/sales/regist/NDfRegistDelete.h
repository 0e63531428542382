// The delete road of a sales-side slip. A slip is never removed: its header and lines take the
// condition class 9 (it was reflected) or 10 (it was not), and every effect its insert applied is
// taken back: the linked order and shipment slips, the journal slips, an offset partner slip, the
// request flags, stock, related data and monthly totals. The stored version is read first and a
// version already replaced or deleted is refused, so no effect is taken back twice. Every write
// runs inside the calling method's business call; a failure leaves nothing behind once the
// frame's vote aborts it.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/com/HResult.h"
#include "server/sales/regist/NDfRegistFwd.h"

namespace nuvndfregist::regist {

// What the caller hands to the road; the three switches tell the callers apart (the delete
// methods set all three; the update road deletes the replaced version with none).
struct DeleteRequest {
  int32_t slipId = 0;     // NDfhID
  int32_t journalId = 0;  // the slip's journal slip NDfhDfhID as the caller read it; 0: not
                          // checked (the stored slip's own journal slips go with it either way)
  int16_t slipKind = 0;
  std::string_view computerName;
  std::string_view programClass;
  bool logical = true;        // false asks for a physical delete, which is refused
  bool deleteJournal = true;  // delete the slip's journal slips
  bool revertLinks = true;    // take the slip's quantities back out of its order or shipment
  int16_t vendorType = 0;
  bool standalone = true;  // check the source slip is not cancelled; move the request flags
};

// Runs the road. Answers the code of the last effect step (a success code). Refusals are thrown
// with their text stored: NDFREG_E_DELETE_PARAM (a physical delete), NDFREG_E_HEAD_INFO (no such
// slip, a replaced or deleted version, a journal id that is not the slip's, an approved slip, a
// cancelled source slip, a missing offset partner), NDFREG_E_INVALID_SIWAKE_DATE,
// NDFREG_E_MST_NOT_EXIST_DEL, NDFREG_E_DITL_INFO (an offset slip made by another, a journal slip
// with cleared lines); the pre-write check's own code without a text; those of the called steps
// unchanged.
com::HRESULT DeleteSlip(const RegistCall& call, const DeleteRequest& request);

// The request flag of a sales, purchase, payment or deposit slip that is updated (mode 1) or
// deleted (any other mode); other kinds and unknown flags keep theirs.
int16_t NextRequestFlag(int16_t mode, int16_t slipKind, int16_t slipClass, int16_t requestFlag);

}  // namespace nuvndfregist::regist
