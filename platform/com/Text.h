// Text helpers. Inside the system text is UTF-8 in std::string. Where the system counts
// characters it counts UTF-16 code units (a character outside the BMP counts 2); where it counts
// bytes of the Windows code page it counts CP932 (Shift-JIS) bytes. Files keep their encodings:
// UTF-16LE with BOM for logs, CP932 for profile files and reports.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace com::text {

// Thrown when text cannot be converted: invalid UTF-8 or UTF-16 input, or a character that the
// target encoding cannot hold. The message names the offending character (U+XXXX) or byte offset.
class TextError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

bool IsValidUtf8(std::string_view utf8);

// UTF-8 <-> UTF-16 (TextError on invalid input).
std::u16string ToUtf16(std::string_view utf8);
std::string FromUtf16(std::u16string_view utf16);

// Length in UTF-16 code units.
size_t Utf16Length(std::string_view utf8);
// Slices in UTF-16 code units, like the BSTR helpers Left/Mid/Right; Mid's `start` counts from 0.
// Counts past the end are clipped. A slice that would split a surrogate pair leaves the whole pair
// out (never a lone half). TextError on invalid UTF-8.
std::string Left(std::string_view utf8, size_t units);
std::string Mid(std::string_view utf8, size_t start, size_t units = std::u16string::npos);
std::string Right(std::string_view utf8, size_t units);

// CP932 (Windows Shift-JIS, with the NEC and IBM extensions) through iconv. ToCp932 throws
// TextError for a character CP932 cannot hold (never drops or replaces it silently), and for
// invalid UTF-8. A few characters that CP932 holds under another code point are written as that
// CP932 character and so read back changed: 〜 U+301C as ～ U+FF5E, − U+2212 as － U+FF0D,
// ‖ U+2016 as ∥ U+2225, — U+2014 as ― U+2015, ¢ £ ¬ as ￠ ￡ ￢, ¥ U+00A5 as \ U+005C (byte 0x5C,
// which Japanese fonts show as ¥).
// FromCp932 throws TextError for a byte sequence CP932 does not define.
std::string ToCp932(std::string_view utf8);
std::string FromCp932(std::string_view cp932);
// Byte length of the text in CP932 (TextError as ToCp932).
size_t Cp932Length(std::string_view utf8);
// The longest prefix whose CP932 form fits `bytes` bytes; never splits a character. TextError as
// ToCp932, for any character of the text.
std::string LeftCp932Bytes(std::string_view utf8, size_t bytes);

// UTF-16LE byte strings, with or without a byte-order mark. FromUtf16Le skips a leading BOM;
// TextError for an odd byte count or an unpaired surrogate.
std::string ToUtf16Le(std::string_view utf8, bool withBom);
std::string FromUtf16Le(std::string_view bytes);

// Width conversions as the normaliser needs them:
// - ToFullWidth: ASCII letters, digits, blank and symbols to their full-width forms (U+FF01..,
//   U+3000 for blank); half-width katakana to full-width katakana, joining a following voiced or
//   semi-voiced mark (ｶﾞ -> ガ, ﾊﾟ -> パ, ｳﾞ -> ヴ; ﾜﾞ and ｦﾞ stay two characters), and the
//   half-width punctuation ｡｢｣､･ｰ and marks ﾞﾟ to 。「」、・ー゛゜.
// - ToHalfWidth: the reverse; full-width katakana with marks become two half-width characters.
// Characters without a counterpart pass through unchanged.
std::string ToFullWidth(std::string_view utf8);
std::string ToHalfWidth(std::string_view utf8);
// Only the katakana part, or only the alphanumeric/symbol part, of the conversions above.
std::string KanaToFullWidth(std::string_view utf8);
std::string KanaToHalfWidth(std::string_view utf8);
std::string AlnumToFullWidth(std::string_view utf8);
std::string AlnumToHalfWidth(std::string_view utf8);

// Trailing blanks (U+0020 only) removed, as get_trimmedstr does.
std::string TrimRightBlanks(std::string_view utf8);

}  // namespace com::text
