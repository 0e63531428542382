// Text helpers of the system report. The report is CP932 (the Windows Japanese code page) with
// CR LF line ends; inside the tool text is UTF-8 like everywhere else, and is converted only when
// it goes into the report. A character without a CP932 form becomes "?", as the code page
// conversion of the original wrote it: a report is read by people, and one odd character in a
// package description must not cost the whole section.
//
// Buffers of the report are counted in CP932 bytes, as the original counted its ANSI buffers;
// every cut keeps whole characters.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace sysdoc {

// snprintf into a string. Only for literal formats (checked by the compiler); texts of the text
// table go through Substitute.
std::string Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// `pattern` (a text of the tool's own text table) with its "%d", "%ld" and "%s" replaced by
// `args` in order and "%%" by "%". A placeholder without an argument is left out; the
// arguments are never read as patterns themselves.
std::string Substitute(std::string_view pattern, std::initializer_list<std::string_view> args);

// UTF-8 to CP932; characters without a CP932 form, and bytes that are not UTF-8, become "?".
std::string ToReportBytes(std::string_view utf8);

// CP932 to UTF-8; bytes that are not CP932 text become "?".
std::string FromReportBytes(std::string_view cp932);

// The longest prefix of `cp932` of at most `maxBytes` bytes that does not split a character.
std::string_view CutCp932(std::string_view cp932, size_t maxBytes);

// The longest prefix of `utf8` whose CP932 form takes at most `maxBytes` bytes (counting a
// character CP932 may lack as two bytes, so the cut errs on the short side).
std::string_view FitCp932(std::string_view utf8, size_t maxBytes);

// The capacity rule of the original's buffers: a text written into a buffer of `capacity`
// characters keeps at most capacity - 1 of them.
inline std::string_view CutToCapacity(std::string_view utf8, size_t capacity) {
  return FitCp932(utf8, capacity == 0 ? 0 : capacity - 1);
}

// Whether `text` starts with `prefix`, ASCII letters compared without case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix);
bool EqualsNoCase(std::string_view a, std::string_view b);

}  // namespace sysdoc
