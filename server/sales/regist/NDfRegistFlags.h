// The flags of a stored slip that the screens set without saving the slip: a line's sticky note
// and done flag, the request flag of one slip or of every slip of a statement period. Each goes
// through the slip-state stamps of the sales slip table component; a stamp that fails is the
// method's result as the component answered it, without a text of ours.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ado/Recordset.h"
#include "platform/com/HResult.h"
#include "server/sales/regist/NDfRegistFwd.h"

namespace nuvndfregist::regist {

// The stored header of a slip, read to be rewritten (empty when there is none).
ado::RecordsetPtr ReadStoredHeader(const RegistCall& call, int32_t slipId, int16_t slipKind);

// Each answers the stamp's code on success. NDFREG_E_CREATE_IF when the slip table component
// cannot be created; a failing stamp ends the call with its code (framework::StepFailure).

// The sticky note of a line (a transfer slip's own lines are its receiving lines, kind 71).
com::HRESULT UpdateNFusen(const RegistCall& call, int32_t slipId, int16_t slipKind,
                          int16_t lineNumber, int16_t flag, const std::string& text,
                          const std::string& programClass);
// The done flag of a line; `result` 1 (and nothing stamped) for a retired version (condition
// class 9), else 0. NDFREG_E_HEAD_INFO when the slip is gone.
com::HRESULT UpdateNSumi(const RegistCall& call, int32_t slipId, int16_t slipKind,
                         int16_t lineNumber, int16_t done, const std::string& programClass,
                         int32_t& result);
// The request flag (0 to 3) of one slip. NDFREG_E_HEAD_INFO when the slip is gone,
// NDFREG_E_REQUESTFLG for a flag outside 0 .. 3.
com::HRESULT UpdateRequestFlg(const RegistCall& call, int32_t slipId, int16_t slipKind,
                              int16_t requestFlag, const std::string& programClass,
                              int16_t vendorType, const std::string& identity);
// The request flag of every slip of a partner's statement period on one side; any flag is passed
// on.
com::HRESULT UpdateRequestFlgForRequest(const RegistCall& call, int16_t side, int32_t from,
                                        int32_t to, int32_t partnerOldId, int16_t requestFlag,
                                        const std::string& programClass, int16_t vendorType,
                                        const std::string& identity);

}  // namespace nuvndfregist::regist
