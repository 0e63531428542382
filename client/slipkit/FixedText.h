// A text field of a slip record: at most N - 1 UTF-16 units in a fixed block, so a slip is one
// block with no allocation per field. Text longer than the field is cut at the field's width
// (never between the two halves of a surrogate pair). Two fields are equal when their texts
// are: what lies after the text in the block is never compared.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/com/Text.h"

namespace slipkit {

template <size_t N>
class FixedText {
  static_assert(N >= 2);

 public:
  static constexpr size_t kCapacity = N - 1;

  FixedText() = default;
  FixedText(std::u16string_view text) { Assign(text); }  // NOLINT: a field takes a text
  FixedText(const char16_t* text) : FixedText(std::u16string_view(text)) {}

  void Assign(std::u16string_view text) {
    size_t n = std::min(text.size(), kCapacity);
    if (n > 0 && n < text.size() && IsHighSurrogate(text[n - 1]))
      --n;
    std::copy_n(text.data(), n, units_.begin());
    std::fill(units_.begin() + static_cast<std::ptrdiff_t>(n), units_.end(), u'\0');
    size_ = n;
  }
  // Assigns UTF-8 text; throws com::text::TextError for text that is not UTF-8.
  void AssignUtf8(std::string_view text) { Assign(com::text::ToUtf16(text)); }

  std::u16string_view view() const { return {units_.data(), size_}; }
  std::string Utf8() const { return com::text::FromUtf16(view()); }
  const char16_t* c_str() const { return units_.data(); }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

  friend bool operator==(const FixedText& a, const FixedText& b) { return a.view() == b.view(); }

 private:
  static bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }

  std::array<char16_t, N> units_{};
  size_t size_ = 0;
};

}  // namespace slipkit
