// Secrets never reach the report, which is sent to support: a value whose name speaks of a
// password, secret, token or key is written as "********", and so is the password part of any
// URI in a text (the "user:password@" of its authority and a "password" parameter of its query).
#pragma once

#include <string>
#include <string_view>

namespace sysdoc {

inline constexpr std::string_view kMasked = "********";

// Whether a value of this name holds a secret (the words password, passwd, secret, token or key,
// in any case, anywhere in the name).
bool IsSecretName(std::string_view name);

// `text` with the password of every URI in it replaced by kMasked.
std::string MaskUriPasswords(std::string_view text);

}  // namespace sysdoc
