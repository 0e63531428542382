// The update road of a sales-side slip. A stored slip is never edited in place: the version the
// client read is checked to be still the current one, retired through the delete road (its
// effects taken back), and the client's new version is built and written under a new NDfhID
// with the same builders, checks and effects as an insert, linked to the version it replaces
// (NDfhPrevID) and to the slip's first version (NDfhOldID). The order or shipment slip it was
// made from gets back everything the stored version did to it (LockLinkedPrograms) before the
// new version, when it counts, is applied to the slip it names (UpdateLinkedSlips). Every write
// runs inside the calling method's business call, so a failure anywhere leaves the stored version
// as it was once the frame's vote aborts it.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/HResult.h"
#include "server/sales/regist/NDfRegistFwd.h"

namespace nuvndfregist::regist {

// What the method hands to the road (the client's recordsets may be null).
struct UpdateRequest {
  int32_t slipId = 0;     // NDfhID of the version the client read and replaces
  int32_t journalId = 0;  // its journal slip as the client read it; 0: not checked
  int16_t slipKind = 0;
  ado::Recordset* header = nullptr;  // the new version's header (one row) and lines
  ado::Recordset* details = nullptr;
  std::string_view computerName;
  std::string_view programClass;
  int16_t vendorType = 0;
};

// Runs the road; the written header of the new version goes to `written`. Answers the code of
// the last effect step that gave one. Refusals are thrown with their text stored:
// NDFREG_E_RSCOUNT (no header or lines), NDFREG_E_PRG_LOCK, NDFREG_E_HEAD_INFO (the version is
// missing, already replaced or deleted, approved, or the new header names a counter slip other
// than the stored version's), NDFREG_E_INVALID_SIWAKE_DATE, NDFREG_E_DF_CONNECT,
// NDFREG_E_MST_NOT_EXIST, NDFREG_E_INVALID_DATE, NDFREG_E_DITL_INFO (remaining quantities),
// NDFREG_E_REPETITION_KEY; the pre-write check's own code without a text; those of the delete
// road and the other called steps unchanged.
com::HRESULT UpdateSlip(const RegistCall& call, const UpdateRequest& request,
                        ado::RecordsetPtr& written);

}  // namespace nuvndfregist::regist
