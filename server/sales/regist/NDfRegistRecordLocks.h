// The record locks a screen holds while a slip is open for editing: the order-received slip it
// was made from ("NJuch"), the sales slip ("NDfh") or, for a slip with journal slips, those
// ("Dfh"). The lock service commits each lock at once, apart from the business call, so a lock
// outlives the call that took it; a refused lock is an answer, not a failure.
#pragma once

#include <cstdint>
#include <string>

#include "platform/com/HResult.h"
#include "platform/com/Variant.h"
#include "server/sales/regist/NDfRegistFwd.h"

namespace nuvndfregist::regist {

// Takes the order's lock (when `orderId` is not 0), then the slip's ("NDfh" without a journal
// slip, else "Dfh" of `journalId` and, when not 0, of `journalId2` into *journalLock2). `locked`
// answers 0 (all held), 1 (the order is held elsewhere: nothing else tried) or 2 (the slip is
// held elsewhere: the order's lock given back). The holders and lock numbers are the service's
// answers; a failing request gives back every lock it took. NDFREG_E_CREATE_IF when the lock
// service cannot be created. Answers S_OK.
com::HRESULT LockNDfRecord(const RegistCall& call, int32_t orderId, int32_t slipId,
                           int32_t journalId, int32_t journalId2, const std::string& programId,
                           const std::string& computerName, com::Variant& orderHolder,
                           com::Variant& slipHolder, com::Variant& orderLock,
                           com::Variant& slipLock, com::Variant* journalLock2,
                           com::Variant& locked);
// Gives back the locks by number (an order or second journal lock of 0 is none).
com::HRESULT UnlockNDfRecord(const RegistCall& call, int32_t orderLock, int32_t slipLock,
                             int32_t journalLock2);

}  // namespace nuvndfregist::regist
