// The registration keys of the slip writes (table 2047, RegistKey): a caller that may send a
// slip again (a slip screen's queue replayed from its journal after a crash) names each slip by
// a key of its own (complus::RequestKey), and the server that stores the slip stores the key in
// the same transaction, so that the caller can learn afterwards whether the slip was stored and
// never stores it twice. A call with no key stores none and is not refused.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/com/HResult.h"

namespace framework {

struct NumberSeriesCall;

// Inside the outermost business call of a slip write, before it writes: a key of the caller's
// stored already refuses the write with `storedRefusal` (its slip is stored). Nothing with no key
// open, or inside a call another server's write runs in (the key names the caller's write, not
// the ones it makes).
void RefuseStoredRegistrationKey(const NumberSeriesCall& call, com::HRESULT storedRefusal);
// Once the write has stored its slip: the caller's key with `programClass` and the id of that
// slip (0 when the write answers none), so that a caller replaying the slip learns which slip is
// its own (a screen approves it). Nothing where RefuseStoredRegistrationKey does nothing.
void StoreRegistrationKey(const NumberSeriesCall& call, std::string_view programClass,
                          int32_t slipId);

}  // namespace framework
