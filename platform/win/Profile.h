// Profile (INI) files with the Windows profile API's rules, as the screens' NUVO.CFG and
// NUVO%04d.CFG use them:
//   [Section]
//   Key=Value
// Section and key names compare case-insensitively (ASCII letters); blanks around names and
// values are ignored; a value wrapped in double quotes is read without them; a line whose first
// non-blank character is ';' is a comment. When a section or key appears twice, the first wins.
//
// Files are CP932 (Shift-JIS) on disk, as the Windows code page writes them; text passed in and
// out is UTF-8. A line that is not CP932 text (a damaged file, a file saved in another code page)
// is skipped by every read, so only its own key is lost; as a header it still ends the section
// before it. Writes keep it byte for byte. A relative file name is taken in NUVO_HOME, as Windows
// takes it in the Windows folder. Writers replace the whole file (a lock, a temporary and a rename;
// see FileReplace.h), so a reader in any process sees the file before or after a write, never half
// of it, and concurrent writers lose no update.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace win {

// A profile file that cannot be read or written: an I/O failure, or a name or value that cannot
// be written (see WritePrivateProfileString). The message names the file.
class ProfileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The path a profile file name stands for: an absolute path as it is, a relative one inside
// NUVO_HOME.
std::string ProfilePath(std::string_view file);

// The value of `key` in `section`, or `defaultValue` (without its trailing blanks) when the
// file, the section or the key is absent. A missing file is not an error.
std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, std::string_view file);

// The value read as an integer: an optional sign and the leading decimal digits ("42abc" is 42,
// "abc" is 0; beyond the 32-bit range it saturates). `defaultValue` when the key is absent or
// its value empty.
int32_t GetPrivateProfileInt(std::string_view section, std::string_view key, int32_t defaultValue,
                             std::string_view file);

// Sets `key` in `section` to `value`, creating the file, the section (at the end of the file)
// or the key (after the section's last line) when missing; an existing key's line is rewritten
// in place and every other line, comments included, stays byte for byte. A `value` of nullopt
// deletes the key (every line of it in the section) and leaves the rest.
// Throws ProfileError, leaving the file as it was, when the section name is empty or holds ']',
// the key is empty, holds '=' or starts with '[' or ';', any of them holds a line break, or a
// character has no CP932 form (Windows would write a broken line or a '?' instead).
void WritePrivateProfileString(std::string_view section, std::string_view key,
                               std::optional<std::string_view> value, std::string_view file);

// The keys of `section` in file order (empty when the file or section is absent), as
// GetPrivateProfileString with a null key lists them.
std::vector<std::string> GetPrivateProfileKeys(std::string_view section, std::string_view file);
// The section names in file order.
std::vector<std::string> GetPrivateProfileSectionNames(std::string_view file);

}  // namespace win
