// The writing roads of an arrangement slip: insert and update under the program lock "P5240T"
// (the purchase orders' lock, which the order slip server takes again in the same call), and
// delete. Each runs in one business call: the HanTehai row, the numbering row and the purchase
// orders commit together or not at all.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/HResult.h"

namespace nuvhantehai {

struct ArrangementCall;

namespace write {

struct SlipWrite {
  int16_t kind = 0;
  ado::Recordset* header = nullptr;  // the client's, cloned
  ado::Recordset* lines = nullptr;
  std::string_view programClass;
  int16_t vendorType = 0;
  std::string_view identity;
  std::string_view method;  // the COM method, for the program lock's log entry
};

// The written header row (HanTehai layout) with its new HanTehaiID. Refusals in order:
// HANTEHAI_E_RSCOUNT (header not one row, no line), the pre-write check's COM error,
// HANTEHAI_E_DKBN (kind not 86), HANTEHAI_E_PRG_LOCK, HANTEHAI_E_HEAD_INFO (order date),
// HANTEHAI_E_MST_NOT_EXIST (a header master), the line checks, the header row's, the purchase
// orders'.
ado::RecordsetPtr InsertSlip(const ArrangementCall& call, const SlipWrite& slip,
                             bool updateJournalNumber);

// Rewrites slip `slipId` as InsertSlip checks it. Every line must name one of the slip's purchase
// orders, each once (a line without an order may only have a required quantity of 0): an update
// creates no order and touches no order of another slip (HANTEHAI_E_DITL_INFO
// "注文伝票の登録・更新に失敗しました。" otherwise).
void UpdateSlip(const ArrangementCall& call, int32_t slipId, const SlipWrite& slip);

// Deletes slip `slipId`'s purchase orders and its header row; answers the pre-write check's
// success code. HANTEHAI_E_RSCOUNT without the slip, HANTEHAI_E_HEAD_INFO for an approved slip
// unless `ignoreApproval`, HANTEHAI_E_DITL_INFO "資材注文伝票の削除に失敗しました。" when the order
// slip server refuses an order.
com::HRESULT DeleteSlip(const ArrangementCall& call, int32_t slipId, const SlipWrite& slip,
                        bool ignoreApproval);

}  // namespace write
}  // namespace nuvhantehai
