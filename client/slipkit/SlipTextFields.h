// The slip as text lines, as the copy and paste commands and the failure log of every slip
// screen write and read it: one tab-terminated field after another, each line ended by CR LF.
// The screen names the fields of its records in its order; these classes write and read one
// field at a time.
#pragma once

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "client/slipkit/FixedText.h"
#include "client/slipkit/ToolsText.h"
#include "platform/com/Currency.h"
#include "platform/com/Text.h"
#include "platform/tools/Rounding.h"

namespace slipkit {

// One field after another, each closed by its tab.
class SlipTextWriter {
 public:
  explicit SlipTextWriter(std::u16string& text) : text_(text) {}

  void Int(int64_t value) { Ascii(std::to_string(value)); }
  void Money(const com::Currency& value) { Ascii(value.ToText()); }
  // A tab or a line end inside a text would split the field or the line: each is written as a
  // blank, so a copied or logged line always has its fields in their places.
  void Text(std::u16string_view value) {
    for (const char16_t c : value)
      text_ += c == u'\t' || c == u'\r' || c == u'\n' ? u' ' : c;
    text_ += u'\t';
  }
  template <size_t N>
  void Text(const FixedText<N>& value) {
    Text(value.view());
  }
  // A date-time as the decimal number of its automation date, shortest exact form.
  void DateTime(double value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    Ascii(std::string(buffer, end));
  }
  // A yyyymmdd date as "yyyy/mm/dd".
  void Date(int32_t yyyymmdd) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d/%02d/%02d", yyyymmdd / 10000, yyyymmdd / 100 % 100,
                  yyyymmdd % 100);
    Ascii(buffer);
  }
  void Empty() { text_ += u'\t'; }
  // A column of a record in the form its type writes (a date-time as DateTime).
  void Put(int16_t value) { Int(value); }
  void Put(int32_t value) { Int(value); }
  void Put(const com::Currency& value) { Money(value); }
  void Put(double value) { DateTime(value); }
  template <size_t N>
  void Put(const FixedText<N>& value) {
    Text(value);
  }
  void EndLine() { text_ += u"\r\n"; }

 private:
  void Ascii(const std::string& value) {
    text_.append(value.begin(), value.end());
    text_ += u'\t';
  }

  std::u16string& text_;
};

// The fields of one text line and whether their values lie inside the limits.
class SlipTextReader {
 public:
  explicit SlipTextReader(std::vector<std::u16string_view> fields) : fields_(std::move(fields)) {}

  std::u16string_view Raw(size_t i) const { return i < fields_.size() ? fields_[i] : u""; }
  int32_t Int(size_t i) const {
    const std::string ascii = Ascii(Raw(i));
    int32_t value = 0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    return error == std::errc() && end == ascii.data() + ascii.size() ? value : 0;
  }
  int16_t Short(size_t i) const {
    const int32_t value = Int(i);
    return value >= INT16_MIN && value <= INT16_MAX ? static_cast<int16_t>(value) : 0;
  }
  // A 16-bit value that must lie in [low, high].
  int16_t Ranged(size_t i, int16_t low, int16_t high) {
    const int16_t value = Short(i);
    Check(value >= low && value <= high);
    return value;
  }
  com::Currency Money(size_t i) const {
    com::Currency value;
    return com::SUCCEEDED(com::Currency::FromText(Ascii(Raw(i)), value)) ? value : com::Currency();
  }
  com::Currency WholeMoney(size_t i) const {
    com::Currency rounded;
    return com::SUCCEEDED(nuvtools::TryRoundCurrency(Money(i), 0, nuvtools::kRoundHalfUp, rounded))
               ? rounded
               : com::Currency();
  }
  double DateTime(size_t i) const {
    const std::string ascii = Ascii(Raw(i));
    double value = 0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    return error == std::errc() && end == ascii.data() + ascii.size() ? value : 0;
  }
  // "yyyy/mm/dd" as yyyymmdd; anything else is 0.
  int32_t Date(size_t i) const {
    int year = 0, month = 0, day = 0;
    char rest = 0;
    const std::string ascii = Ascii(Raw(i));
    if (ascii.size() != 10 ||
        std::sscanf(ascii.c_str(), "%4d/%2d/%2d%c", &year, &month, &day, &rest) != 3)
      return 0;
    return month >= 1 && month <= 12 && day >= 1 && day <= 31 ? year * 10000 + month * 100 + day
                                                              : 0;
  }
  // A text that must measure at most `width`.
  template <size_t N>
  void Text(size_t i, FixedText<N>& out, size_t width) {
    out = Raw(i);
    Check(Raw(i).size() <= FixedText<N>::kCapacity &&
          ToolsText::DisplayWidth(com::text::FromUtf16(Raw(i))) <= width);
  }
  template <size_t N>
  void Text(size_t i, FixedText<N>& out) {
    out = Raw(i);
  }
  void Check(bool inside) { valid_ = valid_ && inside; }
  bool valid() const { return valid_; }

 private:
  // Digits, signs and points only: anything else makes the number fail to convert.
  static std::string Ascii(std::u16string_view text) {
    std::string ascii;
    for (const char16_t unit : text)
      ascii += unit < 0x80 ? static_cast<char>(unit) : '\x7F';
    return ascii;
  }

  std::vector<std::u16string_view> fields_;
  bool valid_ = true;
};

// Line `k` (lines end at LF, counted from 0) of `text`, without its CR; empty past the last.
std::u16string_view TextLine(std::u16string_view text, int k);

// The fields of a line, split at its tabs (the text after the last tab is a field too).
std::vector<std::u16string_view> SplitFields(std::u16string_view line);

}  // namespace slipkit
