// The import's text helpers: numbers read out of item texts, and the character code of an import
// file.
//
// Numbers in item texts are read in one fixed form, whatever the user's locale: an optional
// leading "-", digits, at most one "." (digits on at least one side of it). No blanks, no "+", no
// thousands separators. A text not of that form, or out of the result's range, reads as 0.
//
// Character codes of an import file:
//   setting (the screen's "charcode"): 0 decide at run start, 1 UTF-8, 2 UTF-16, 3 Shift-JIS
//   found (the engine's char code):    1 ANSI (CP932), 2 UTF-16LE, 3 UTF-16BE, 4 UTF-8, 0 no fit
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "platform/com/Currency.h"

namespace transfer {

enum CharCode : int32_t {
  kCharCodeNone = 0,
  kCharCodeAnsi = 1,
  kCharCodeUtf16Le = 2,
  kCharCodeUtf16Be = 3,
  kCharCodeUtf8 = 4,
};

enum CharCodeSetting : int32_t {
  kSettingDecide = 0,
  kSettingUtf8 = 1,
  kSettingUtf16 = 2,
  kSettingShiftJis = 3,
};

// The bytes as valid UTF-8: every sequence that is not valid becomes U+FFFD.
std::string ValidUtf8(std::string_view bytes);
// The position (in characters, from 1) of the first byte sequence of `bytes` that is no UTF-8
// character; 0 when the bytes are valid UTF-8.
int32_t FirstInvalidUtf8(std::string_view bytes);

// True when the text is a number of the fixed form above (range not checked).
bool IsFixedFormNumber(std::string_view text);

int16_t StrToShort(std::string_view text);
int32_t StrToLong(std::string_view text);
// Scaled by 10,000; more than four decimals are rounded half to even.
com::Currency StrToCurrency(std::string_view text);
// True when the text is empty or reads as a 32-bit integer.
bool IsNumberText(std::string_view text);
// The item's text. The import's slip types never ask for the conversion; with `convert` set the
// text comes back unchanged as well (no conversion is defined for item texts).
std::string GetItemText(std::string_view text, bool convert);

// The first bytes of a file that tell its character code.
inline constexpr size_t kHeadBytes = 130;
// U+FFFD, for a byte sequence that is no character.
inline constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// The character code of a file from its first bytes (at most 130 are looked at) and the setting.
// `bom` tells whether the file starts with a byte-order mark to be skipped. Setting 0 answers
// what was found, 3 included (the caller refuses it).
int32_t DetectCharCode(std::string_view head, int32_t setting, bool& bom);

// As DetectCharCode over the whole file's bytes, with one difference for setting 0: a file without
// byte-order mark that is valid UTF-8 throughout and holds bytes above 0x7F is UTF-8 (4, no
// byte-order mark) rather than CP932.
int32_t DecideCharCode(std::string_view content, int32_t setting, bool& bom);
// The same, for a file whose first bytes are `head` and which is (or is not) valid UTF-8
// throughout with bytes above 0x7F.
int32_t DecideCharCode(std::string_view head, int32_t setting, bool& bom, bool highUtf8);

// Reads the stream to its end: true when it is valid UTF-8 throughout and holds a byte above 0x7F.
bool IsUtf8WithHighBytes(std::istream& in);

}  // namespace transfer
