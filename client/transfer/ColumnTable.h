// The columns of a slip row the import builds, as a table: each row names a column and where its
// value comes from (an item of the line in the column's form, an id the transfer pass looked up,
// or a fixed number). A column no row names keeps its default, which the schema's layout gives
// by the column's type: 0, or the blank text " " the fronts store for an empty text.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "client/transfer/MasterLookup.h"
#include "platform/rs/CWrapRs.h"

namespace transfer::columns {

// What an empty text column is written as.
inline constexpr std::string_view kBlank = " ";

// The form a column stores a value in.
enum class Form : uint8_t { kLong, kShort, kAmount, kText };

// What the transfer pass looked up for the line.
enum class Found : uint8_t {
  kCustomer,
  kQueryCustomer,
  kSupplier,
  kEmployee,
  kDepartment,
  kWarehouse,
  kProduct,
  kProductExpansion,
  kPurchaseExpansion,
  kProject1,
  kProject2,
  kProject3,
  kCustomerTax,
};

struct Column {
  enum class From : uint8_t { kItem, kFound, kFixed, kFixedText };
  // The column; for a run of `count` columns the prefix of name1 ... name<count>.
  std::string_view name;
  From from = From::kFixed;
  // The item number (of the run's first item), the Found, or the fixed number.
  int32_t value = 0;
  Form form = Form::kLong;
  int32_t count = 1;
  std::string_view text{};
  // The products' master kinds (bit k for kind k) whose lines take the column; 0 every line.
  uint8_t kinds = 0;
};

// Master kinds of a line's product, as masks of Column::kinds.
inline constexpr uint8_t kKind0 = 0x01;
inline constexpr uint8_t kKind3 = 0x08;
inline constexpr uint8_t kKindsTo1 = 0x03;
inline constexpr uint8_t kKindsTo2 = 0x07;
inline constexpr uint8_t kKindsTo3 = 0x0F;
inline constexpr uint8_t kKindsTo4 = 0x1F;

// The column for the lines of the kinds only.
constexpr Column ForKinds(uint8_t kinds, Column column) {
  column.kinds = kinds;
  return column;
}

// Item `item` of the line into the column.
constexpr Column Item(std::string_view name, int32_t item, Form form) {
  return {name, Column::From::kItem, item, form, 1};
}
// Items first ... first + count - 1 into the columns prefix1 ... prefix<count>.
constexpr Column Items(std::string_view prefix, int32_t first, int32_t count, Form form) {
  return {prefix, Column::From::kItem, first, form, count};
}
// What the pass looked up: an id (32-bit), or the customer's tax kind (16-bit).
constexpr Column Lookup(std::string_view name, Found found) {
  return {name, Column::From::kFound, static_cast<int32_t>(found),
          found == Found::kCustomerTax ? Form::kShort : Form::kLong, 1};
}
// A fixed number, 16-bit unless told.
constexpr Column Fixed(std::string_view name, int32_t value, Form form = Form::kShort) {
  return {name, Column::From::kFixed, value, form, 1};
}

// A fixed text.
constexpr Column FixedText(std::string_view name, std::string_view text) {
  return {name, Column::From::kFixedText, 0, Form::kText, 1, text};
}

// The value of the text `text` in the form (an empty text is the blank " ").
com::Variant ValueIn(const std::string& text, Form form);

// Adds a row and gives every column of the row's layout the default of its type; the program
// class columns (…ProgramClass) get `programClass`.
void AddDefaultRow(nuvrs::CWrapRs& rows, std::string_view programClass);

// Writes the table's columns into the current row: those for every line, and those for the
// product's master kind `kind` (-1: none of them). Item n is values[n - 1] ("" past the end).
void Write(nuvrs::CWrapRs& rows, std::span<const Column> table,
           const std::vector<std::string>& values, const LookupResults& found, int32_t kind = -1);

}  // namespace transfer::columns
