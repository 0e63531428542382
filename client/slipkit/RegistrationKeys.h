// The keys that name the slips of a screen's registration queue (RegistQueue.h): each slip kept
// in the journal carries a key of its own, which the server that stores the slip stores in the
// same transaction (table RegistKey) with the id of the slip it stored. A queue replayed after a
// crash asks for each slip's key first and stores none that is stored already.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace slipkit {

// A new key: a random GUID in its registry form, "{…}".
std::string NewRegistrationKey();

// The id of the slip stored under `key` (0 when the key's row holds none: stored by an earlier
// build), or nothing when no slip was stored under it. Throws com::ComError when the database
// cannot answer.
std::optional<int32_t> RegisteredSlipId(const std::string& key);

// The journal entry of a slip: its key's line, then the slip's text.
std::string KeyedEntry(const std::string& key, std::string_view text);
// The key (or "", for an entry written without one) and the slip's text of a journal entry.
std::pair<std::string, std::string> SplitKeyedEntry(std::string_view entry);

}  // namespace slipkit
