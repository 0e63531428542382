// The printf subset with which the builders write their fragments: "%s" a text, "%d" and "%ld" a
// 32-bit signed number in decimal, "%%" one percent sign. A format is checked against its
// arguments when the program is compiled, so only a literal written in the code can be a format;
// a text from outside is only ever an argument and goes into the result verbatim, whatever "%"
// it holds. The result grows as needed: nothing is ever cut.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace qgen {
namespace format_detail {

template <class T>
concept TextArg = std::convertible_to<const T&, std::string_view>;

template <class T>
concept NumberArg = std::signed_integral<T> && !std::same_as<T, char> && sizeof(T) <= 4;

struct Arg {
  bool isText;
  std::string_view text;
  int32_t number;
};

template <class T>
Arg MakeArg(const T& value) {
  if constexpr (TextArg<T>) {
    return Arg{true, std::string_view(value), 0};
  } else {
    return Arg{false, {}, static_cast<int32_t>(value)};
  }
}

// True when the format's conversions match the argument kinds in number and order.
template <size_t N>
consteval bool Matches(std::string_view format, const std::array<bool, N>& isText) {
  size_t next = 0;
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%')
      continue;
    if (++i == format.size())
      return false;
    if (format[i] == '%')
      continue;
    if (format[i] == 'l') {
      if (++i == format.size() || format[i] != 'd')
        return false;
    }
    if (format[i] != 's' && format[i] != 'd')
      return false;
    if (next == N || isText[next] != (format[i] == 's'))
      return false;
    ++next;
  }
  return next == N;
}

void AppendFormatted(std::string& out, std::string_view format, std::span<const Arg> args);

}  // namespace format_detail

// A format literal checked against the argument types Args.
template <class... Args>
class FormatString {
 public:
  template <class S>
  requires std::convertible_to<const S&, std::string_view>
  consteval FormatString(const S& format) : text_(format) {
    static_assert(((format_detail::TextArg<Args> || format_detail::NumberArg<Args>)&&...),
                  "format arguments are texts or 32-bit signed numbers");
    if (!format_detail::Matches(
            text_, std::array<bool, sizeof...(Args)>{format_detail::TextArg<Args>...})) {
      throw "the format does not match its arguments";  // a compile-time error
    }
  }
  constexpr std::string_view get() const { return text_; }

 private:
  std::string_view text_;
};

template <class... Args>
using FormatFor = FormatString<std::type_identity_t<Args>...>;

// Appends the formatted text to out.
template <class... Args>
void AppendFormat(std::string& out, FormatFor<Args...> format, const Args&... args) {
  const std::array<format_detail::Arg, sizeof...(Args)> packed{format_detail::MakeArg(args)...};
  format_detail::AppendFormatted(out, format.get(), packed);
}

// The formatted text as a new string.
template <class... Args>
std::string Format(FormatFor<Args...> format, const Args&... args) {
  std::string out;
  AppendFormat<Args...>(out, format, args...);
  return out;
}

}  // namespace qgen
