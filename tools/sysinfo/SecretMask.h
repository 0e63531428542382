// Secrets never reach the report, which is sent to support: a value whose name speaks of a
// password, secret, token or key is written as "********", and so is the password part of any
// URI in a text (the "user:password@" of its authority and every secret parameter of its query)
// and the value of every secret pair of a connection string in a text.
//
// A connection string is key=value pairs separated by ';' (ADO, ODBC), or by blanks (libpq):
//
//   Server = db; User ID=sa; Password="a;b";Pwd={x;y}
//
// Keys are taken in any case with blanks around them and "=" (a key of several words counts by
// its last word: "Jet OLEDB:Database Password"). A value quoted with '"' or ''' ends with its
// closing quote, read both as ADO does (a doubled quote inside it is one) and as libpq does (a
// backslash takes the next character: "\'" and "\\"), the longer of the two masked; one
// braced with '{' and '}' ("}}" inside it is one) ends with its brace; any other value ends at
// the next ';' or line end, so that a blank in a password never lets its rest through. A secret
// value, quotes and all, is written as "********"; an empty one is left empty. Pairs of a URI's
// query are the URI's (MaskUriPasswords).
#pragma once

#include <string>
#include <string_view>

namespace sysdoc {

inline constexpr std::string_view kMasked = "********";

// Whether a value of this name holds a secret (the words password, passwd, secret, token or key,
// in any case, anywhere in the name).
bool IsSecretName(std::string_view name);

// Whether a key of a URI's query names a secret: the key percent-decoded (libpq decodes it, so
// "pass%77ord" is "password") and judged as a connection string's key ("password",
// "sslpassword" and any other key IsSecretName or "pwd" finds).
bool IsSecretUriKey(std::string_view key);

// `text` with the password of every URI in it replaced by kMasked: the "user:password@" of its
// authority and every query parameter whose key IsSecretUriKey.
std::string MaskUriPasswords(std::string_view text);

// `text` with the value of every connection-string pair whose key names a secret (IsSecretName,
// or "pwd" or "signature" in any case) replaced by kMasked.
std::string MaskConnectionStringSecrets(std::string_view text);

// `text` as the report may show it: both of the above.
std::string MaskSecrets(std::string_view text);

}  // namespace sysdoc
