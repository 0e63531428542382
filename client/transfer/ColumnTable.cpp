/*
 * Builds a slip row in two steps. AddDefaultRow opens the row and fills it by column type, then
 * Write lays the values of a Column table over it, converting each to the column's form. A column
 * the table leaves out, or whose kinds do not match the line's product, therefore keeps its
 * default.
 */
#include "client/transfer/ColumnTable.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "client/transfer/HanyoText.h"
#include "platform/ado/FieldsKeyed.h"
#include "platform/com/Currency.h"
#include "platform/com/Variant.h"

namespace transfer::columns {

namespace {

using com::Variant;

constexpr std::string_view kProgramClassSuffix = "ProgramClass";

// Items count from 1, so item 3 is values[2]. Item 0, a negative item or one past the end gives
// the empty text, which is static because a reference to it is returned.
const std::string& ItemText(const std::vector<std::string>& values, int32_t item) {
  static const std::string kNone;
  return item >= 1 && static_cast<size_t>(item) <= values.size()
             ? values[static_cast<size_t>(item - 1)]
             : kNone;
}

int32_t FoundValue(const LookupResults& found, Found what) {
  switch (what) {
    case Found::kCustomer:
      return found.customerOldId;
    case Found::kQueryCustomer:
      return found.queryCustomerOldId;
    case Found::kSupplier:
      return found.supplierOldId;
    case Found::kEmployee:
      return found.employeeOldId;
    case Found::kDepartment:
      return found.departmentOldId;
    case Found::kWarehouse:
      return found.warehouseOldId;
    case Found::kProduct:
      return found.productOldId;
    case Found::kProductExpansion:
      return found.productExpansionH;
    case Found::kPurchaseExpansion:
      return found.productExpansionS;
    case Found::kProject1:
      return found.projectIds[0];
    case Found::kProject2:
      return found.projectIds[1];
    case Found::kProject3:
      return found.projectIds[2];
    case Found::kCustomerTax:
      return found.customerTax;
  }
  return 0;
}

// The short form keeps 16 bits only: 40000 would be stored as -25536, so fixed numbers and
// looked-up values of that form must fit.
Variant NumberValue(int32_t value, Form form) {
  switch (form) {
    case Form::kShort:
      return Variant(static_cast<int16_t>(value));
    case Form::kAmount:
      return Variant(com::Currency::Int(value));
    case Form::kText:
      return Variant(std::to_string(value));
    case Form::kLong:
      break;
  }
  return Variant(value);
}

// The default of a column by its type in the layout; none for a date, which stays empty.
std::optional<Variant> DefaultOf(const ado::FieldInfo& field) {
  switch (field.type) {
    case ado::adSmallInt:
      return Variant(int16_t{0});
    case ado::adInteger:
      return Variant(int32_t{0});
    case ado::adCurrency:
      return Variant(com::Currency());
    case ado::adBSTR:
    case ado::adChar:
    case ado::adVarChar:
    case ado::adWChar:
    case ado::adVarWChar:
    case ado::adLongVarWChar:
      return Variant(std::string(kBlank));
    default:
      return std::nullopt;
  }
}

// Bit k stands for kind k: with kKindsTo2 (0x07) kind 2 gives 7 >> 2 = 1 and is taken, kind 3
// gives 0 and is not. The range test comes before the shift, so kind -1 gets only the columns
// whose mask is 0.
bool TakesKind(uint8_t kinds, int32_t kind) {
  return kinds == 0 || (kind >= 0 && kind < 8 && ((kinds >> kind) & 1) != 0);
}

bool EndsWith(std::string_view text, std::string_view end) {
  // The length is tested first because the subtraction would wrap for a shorter text and substr
  // would throw.
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

Variant ValueIn(const std::string& text, Form form) {
  switch (form) {
    case Form::kLong:
      return Variant(StrToLong(text));
    case Form::kShort:
      return Variant(StrToShort(text));
    case Form::kAmount:
      return Variant(StrToCurrency(text));
    case Form::kText:
      break;
  }
  return Variant(text.empty() ? std::string(kBlank) : text);
}

void AddDefaultRow(nuvrs::CWrapRs& rows, std::string_view programClass) {
  rows.addnew();
  ado::Recordset& layout = *rows.get();
  // The defaults by position, worked out once for the fields and program class: a slip's every
  // line is a row of the same hundred fields.
  using Defaults = std::vector<std::pair<int32_t, Variant>>;
  // Only the address matters: it marks these defaults among the values kept for a layout. The
  // program class belongs to the key too, since its text is part of the kept values.
  static constexpr char kDefaults = 0;
  const std::shared_ptr<const Defaults> defaults =
      ado::FieldsKeyed<Defaults>::Get({&layout}, &kDefaults, programClass, [&] {
        Defaults made;
        for (int32_t i = 0; i < layout.FieldCount(); ++i) {
          const ado::FieldInfo& field = layout.Field(i);
          // The name is tested before the type; otherwise a program class column, being text,
          // would get the blank.
          if (EndsWith(field.name, kProgramClassSuffix))
            made.emplace_back(i, Variant(std::string(programClass)));
          else if (auto value = DefaultOf(field))
            made.emplace_back(i, std::move(*value));
        }
        return made;
      });
  for (const auto& [field, value] : *defaults)
    layout.SetValue(field, value);
}

void Write(nuvrs::CWrapRs& rows, std::span<const Column> table,
           const std::vector<std::string>& values, const LookupResults& found, int32_t kind) {
  // Rows are written in table order, so a later row naming the same column wins.
  for (const Column& column : table) {
    if (!TakesKind(column.kinds, kind))
      continue;
    switch (column.from) {
      case Column::From::kItem:
        if (column.count == 1) {
          rows.set_value(column.name, ValueIn(ItemText(values, column.value), column.form));
          break;
        }
        // A run numbers its columns from 1: prefix "X", first item 59 and count 3 put items 59, 60
        // and 61 into X1, X2 and X3. A count of 1 uses the bare name, without a digit.
        for (int32_t i = 0; i < column.count; ++i)
          rows.set_value(std::string(column.name) + std::to_string(i + 1),
                         ValueIn(ItemText(values, column.value + i), column.form));
        break;
      case Column::From::kFound:
        rows.set_value(column.name, NumberValue(FoundValue(found, static_cast<Found>(column.value)),
                                                column.form));
        break;
      case Column::From::kFixed:
        rows.set_value(column.name, NumberValue(column.value, column.form));
        break;
      case Column::From::kFixedText:
        rows.set_value(column.name, Variant(std::string(column.text)));
        break;
    }
  }
}

}  // namespace transfer::columns
