// Filling a message text's printf-style fields with arguments, without handing the text to the
// C library as a format: the text is the message library's, and its fields are read here. A
// field is %[flags][width][.precision][length]conversion with the flags "-+ 0#", a length of
// h, l or ll, and the conversions d i u x X o c (integers), f e E g G (numbers), s (a text)
// and %% for a percent sign. A field whose argument is missing, or of another kind, is kept as
// it stands in the text; arguments left over are ignored.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace nuvclient {

using MessageArg = std::variant<int64_t, double, std::string>;

template <class T>
MessageArg ToMessageArg(const T& value) {
  if constexpr (std::is_integral_v<T>) {
    return static_cast<int64_t>(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    return static_cast<double>(value);
  } else {
    return std::string(std::string_view(value));
  }
}

std::string FillMessageFields(std::string_view text, std::span<const MessageArg> args);

}  // namespace nuvclient
