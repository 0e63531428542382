// The grid column keys of a slip line's columns, made at compile time from the schema's column
// lists: a column's name without its table's prefix, in capitals ("NDfSItem1" with the prefix
// "NDf" gives "SITEM1"), as the slip screens' grids name the columns of a line. A screen takes its
// keys from a list (nuvschema::columns::kNDfExtraItems ...) instead of writing them again.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace slipkit {

class GridKey {
 public:
  static constexpr size_t kMaxLength = 15;

  constexpr GridKey() = default;
  // `column` without `prefix`, in capitals; a column that does not start with the prefix, or
  // a key longer than kMaxLength, does not compile where it is made at compile time.
  constexpr GridKey(std::string_view column, std::string_view prefix) {
    if (column.substr(0, prefix.size()) != prefix || column.size() - prefix.size() > kMaxLength)
      throw "a grid key is its column's name after the table's prefix";
    for (const char c : column.substr(prefix.size()))
      text_[size_++] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }

  constexpr std::string_view view() const { return {text_.data(), size_}; }
  constexpr operator std::string_view() const { return view(); }  // NOLINT: a key is its text
  constexpr const char* c_str() const { return text_.data(); }

 private:
  std::array<char, kMaxLength + 1> text_{};
  size_t size_ = 0;
};

// The keys of `columns`, in their order.
template <size_t N>
constexpr std::array<GridKey, N> GridKeysOf(const std::string_view (&columns)[N],
                                            std::string_view prefix) {
  std::array<GridKey, N> keys{};
  for (size_t i = 0; i < N; ++i)
    keys[i] = GridKey(columns[i], prefix);
  return keys;
}

// Whether `key` is one of `keys`.
template <size_t N>
constexpr bool IsOneOf(const std::array<GridKey, N>& keys, std::string_view key) {
  for (const GridKey& k : keys)
    if (k.view() == key)
      return true;
  return false;
}

}  // namespace slipkit
