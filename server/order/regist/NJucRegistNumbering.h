// Slip numbers of the order slips: each slip kind (80, 85, 86) numbers from a series of its own
// in the framework's numbering series (framework/NumberSeries.h), read and written inside the
// calling method's business call, so no two callers that advance a series get the same number.
#pragma once

#include <cstdint>
#include <string_view>

#include "server/order/common/OrderFwd.h"

namespace nuvnjucregist::regist {

// The number after the last one handed out for `slipKind` (1 after 99,999,999, and for a kind
// without its series row); with `store` the series is set to it. A kind without its row is
// created when stored.
int32_t GetNewDenno(const OrderCall& call, int16_t slipKind, bool store);
// Before the slip is written: NJUCREG_E_REPETITION_KEY when the caller's registration key is stored
// already, its slip with it (framework::RefuseStoredRegistrationKey).
void RefuseStoredRegistKey(const OrderCall& call);
// Once the slip is written: the caller's registration key beside its id
// (framework::StoreRegistrationKey).
void StoreRegistKey(const OrderCall& call, std::string_view programClass, int32_t slipId);
// Moves the series of `slipKind` up to `number` (creating its row when missing); a number at or
// below the stored one changes nothing. NJUCREG_E_GET_DENNO for a number outside
// 0 .. 99,999,999, nothing changed.
void SaveDenno(const OrderCall& call, int16_t slipKind, int32_t number);
// Refuses (NJUCREG_E_REPETITION_KEY) a number above 0 that a stored slip of `slipKind` carries.
// Called inside the saving call: two callers typing one number meet here, or at the latest at
// the table's unique index (DB_E_DUPLICATE).
void RefuseTakenNumber(const OrderCall& call, int16_t slipKind, int32_t number);

}  // namespace nuvnjucregist::regist
