// A queued slip as text for the slip journal (SlipJournal.h): one "key<TAB>value" line a value,
// keys such as "header.NDfhYmd1", "line.3.NDfSuryo" or "approve". Records go field by field
// through their field walks (VisitFields), by column name, so a journal written before a column
// was added still reads; a record equal to a fresh one (an empty line) is not written. Texts
// are UTF-8 with backslash, tab, CR and LF escaped; money as its ten-thousandths.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "client/slipkit/RecordValues.h"
#include "platform/com/Currency.h"

namespace slipkit {

class JournalText {
 public:
  JournalText() = default;
  // Reads `text`; throws std::runtime_error for a line that is no key and value.
  explicit JournalText(std::string_view text);

  template <class T>
  void Put(const std::string& key, const T& value) {
    text_ += key;
    text_ += '\t';
    text_ += Escaped(Encoded(value));
    text_ += '\n';
  }
  template <class Record>
  void PutRecord(const std::string& prefix, const Record& record) {
    VisitFields(record,
                [&](const char* name, const auto& field) { Put(prefix + "." + name, field); });
  }
  // Every record of `rows` that is not a fresh one, by its index.
  template <class Record, size_t N>
  void PutRecords(const std::string& prefix, const Record (&rows)[N]) {
    for (size_t i = 0; i < N; ++i) {
      if (!(rows[i] == Record{}))
        PutRecord(prefix + "." + std::to_string(i), rows[i]);
    }
  }
  const std::string& text() const { return text_; }
  // Whether the text was read (Visit reads) rather than being written.
  bool reading() const { return reading_; }

  // Puts `value` into a text being written, reads it from a text read: one walk of an item
  // serves both (a const item can only be written).
  template <class T>
  void Visit(const std::string& key, T& value) {
    Either(
        value, [&](const auto& v) { Put(key, v); }, [&](auto& v) { Get(key, v); });
  }
  template <class Record>
  void VisitRecord(const std::string& prefix, Record& record) {
    Either(
        record, [&](const auto& r) { PutRecord(prefix, r); },
        [&](auto& r) { GetRecord(prefix, r); });
  }
  template <class Record, size_t N>
  void VisitRecords(const std::string& prefix, Record (&rows)[N]) {
    Either(
        rows, [&](const auto& r) { PutRecords(prefix, r); },
        [&](auto& r) { GetRecords(prefix, r); });
  }

  // A slip's header, its lines and its tax rows (under `taxKey`).
  template <class Header, class Line, size_t N, class Tax, size_t M>
  void VisitSlip(Header& header, Line (&lines)[N], const std::string& taxKey, Tax (&taxes)[M]) {
    VisitRecord("header", header);
    VisitRecords("line", lines);
    VisitRecords(taxKey, taxes);
  }
  // Each `key, value` pair in turn: the values that go with a slip, named as the journal keeps
  // them.
  template <class T, class... Rest>
  void VisitEach(const char* key, T& value, Rest&... rest) {
    VisitEachUnder(std::string(), key, value, rest...);
  }
  // Row i of `rows` under "prefix.i.": `walk(visit, row)` names the row's values with
  // visit(name, value, name, value, ...). A row whose values are all fresh ones is not written.
  template <class Rows, class Walk>
  void VisitRows(const std::string& prefix, Rows& rows, Walk walk) {
    for (size_t i = 0; i < std::size(rows); ++i) {
      if (!reading_ && IsFresh(std::as_const(rows[i]), walk))
        continue;
      const std::string key = prefix + "." + std::to_string(i) + ".";
      walk([&](auto&... pairs) { VisitEachUnder(key, pairs...); }, rows[i]);
    }
  }

  // A key the text lacks leaves the value as it is; a value that is not of its type throws
  // std::runtime_error.
  template <class T>
  void Get(const std::string& key, T& value) const {
    const auto it = values_.find(key);
    if (it != values_.end())
      Decode(it->first, it->second, value);
  }
  template <class Record>
  void GetRecord(const std::string& prefix, Record& record) const {
    VisitFields(record, [&](const char* name, auto& field) { Get(prefix + "." + name, field); });
  }
  template <class Record, size_t N>
  void GetRecords(const std::string& prefix, Record (&rows)[N]) const {
    for (size_t i = 0; i < N; ++i)
      GetRecord(prefix + "." + std::to_string(i), rows[i]);
  }

 private:
  template <class T, class Writes, class Reads>
  void Either(T& value, Writes write, Reads read) {
    if constexpr (std::is_const_v<T>)
      write(value);
    else if (reading_)
      read(value);
    else
      write(value);
  }
  template <class T, class... Rest>
  void VisitEachUnder(const std::string& prefix, const char* key, T& value, Rest&... rest) {
    Visit(prefix + key, value);
    if constexpr (sizeof...(Rest) > 0)
      VisitEachUnder(prefix, rest...);
  }
  static bool AllFresh() { return true; }
  template <class T, class... Rest>
  static bool AllFresh(const char*, const T& value, const Rest&... rest) {
    return value == T{} && AllFresh(rest...);
  }
  template <class Row, class Walk>
  static bool IsFresh(const Row& row, Walk& walk) {
    bool fresh = true;
    walk([&](const auto&... pairs) { fresh = AllFresh(pairs...); }, row);
    return fresh;
  }
  static std::string Escaped(std::string_view value);

  template <class T>
  static std::string Encoded(const T& value) {
    if constexpr (IsFixedText<T>::value)
      return value.Utf8();
    else if constexpr (std::is_same_v<T, com::Currency>)
      return std::to_string(value.raw());
    else if constexpr (std::is_same_v<T, bool>)
      return value ? "1" : "0";
    else if constexpr (std::is_floating_point_v<T>)
      return EncodedDouble(value);
    else
      return std::to_string(value);
  }
  static std::string EncodedDouble(double value);

  template <class T>
  static void Decode(const std::string& key, const std::string& text, T& value) {
    if constexpr (IsFixedText<T>::value) {
      value.AssignUtf8(text);
    } else if constexpr (std::is_same_v<T, com::Currency>) {
      value = com::Currency::FromRaw(Number<int64_t>(key, text));
    } else if constexpr (std::is_same_v<T, bool>) {
      value = Number<int>(key, text) != 0;
    } else if constexpr (std::is_floating_point_v<T>) {
      value = DecodedDouble(key, text);
    } else {
      value = Number<T>(key, text);
    }
  }
  template <class T>
  static T Number(const std::string& key, const std::string& text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
      throw std::runtime_error("bad value of " + key + ": " + text);
    return value;
  }
  static double DecodedDouble(const std::string& key, const std::string& text);

  std::string text_;
  bool reading_ = false;
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace slipkit
