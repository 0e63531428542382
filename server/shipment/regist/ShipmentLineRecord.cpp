/*
 * Copies shipment lines between recordset rows and plain records through one constant table,
 * kFields, which ties a column name to a function returning a typed pointer to the matching
 * member. ReadLineRecord walks the table to fill a record from the current row, AppendLineRows
 * walks the same table to write records out as new rows, and TextWidth looks up a text's width in
 * it, so reading and writing cannot disagree on a column's name. The member's type, carried by the
 * Slot variant, picks the conversion. The functions share no changing state.
 */
#include "server/shipment/regist/ShipmentLineRecord.h"

#include <array>
#include <iterator>
#include <type_traits>
#include <variant>

#include "platform/com/Text.h"
#include "platform/com/Variant.h"
#include "server/shipment/regist/NSykRegistRows.h"

namespace nuvnsykregist::regist {
namespace {

using Slot = std::variant<int16_t*, int32_t*, com::Currency*, double*, std::string*>;
using Record = ShipmentLineRecord;

// The table's lambdas capture nothing, so they convert to the plain function pointer in slot and
// the table can be a compile-time constant.
struct LineField {
  std::string_view column;
  // The returned pointer aims into the record passed in and is good only while that record lives.
  // The parameter is not const because ReadLineRecord writes through the pointer.
  Slot (*slot)(Record&);
  // A std::string entry needs its real width here, because ReadLineRecord cuts the text to this
  // number; entries of other types carry 0, which is also what TextWidth then answers for them.
  size_t width;  // texts only
};

// The columns in the order of the NSykd field table.
constexpr LineField kFields[] = {
    {"NSykdID", [](Record& r) -> Slot { return &r.id; }, 0},
    {"NsykdDkbn", [](Record& r) -> Slot { return &r.slipKind; }, 0},
    {"NSykdNHedID", [](Record& r) -> Slot { return &r.headerId; }, 0},
    {"NSykdEda", [](Record& r) -> Slot { return &r.lineNumber; }, 0},
    {"NSykdNSmsmOldID", [](Record& r) -> Slot { return &r.productId; }, 0},
    {"NSykdMkbn", [](Record& r) -> Slot { return &r.lineKind; }, 0},
    {"NSykdTax", [](Record& r) -> Slot { return &r.tax; }, 0},
    {"NSykdTaxRate", [](Record& r) -> Slot { return &r.taxRate; }, 0},
    {"NSykdKomi", [](Record& r) -> Slot { return &r.taxIncluded; }, 0},
    {"NSykdTketa", [](Record& r) -> Slot { return &r.priceDigits; }, 0},
    {"NSykdSketa", [](Record& r) -> Slot { return &r.quantityDigits; }, 0},
    {"NSykdMei", [](Record& r) -> Slot { return &r.name; }, 40},
    {"NSykdKikaku", [](Record& r) -> Slot { return &r.standard; }, 36},
    {"NSykdColor", [](Record& r) -> Slot { return &r.color; }, 7},
    {"NSykdSize", [](Record& r) -> Slot { return &r.size; }, 5},
    {"NSykdNEmsSoOldID", [](Record& r) -> Slot { return &r.warehouseId; }, 0},
    {"NSykdIri", [](Record& r) -> Slot { return &r.unitsPerCase; }, 0},
    {"NSykdHako", [](Record& r) -> Slot { return &r.cases; }, 0},
    {"NSykdSuryo", [](Record& r) -> Slot { return &r.quantity; }, 0},
    {"NSykdRuikei", [](Record& r) -> Slot { return &r.sold; }, 0},
    {"NSykdRuikei2", [](Record& r) -> Slot { return &r.cancelled; }, 0},
    {"NSykdSumiFlg", [](Record& r) -> Slot { return &r.done; }, 0},
    {"NSykdOtiFlg", [](Record& r) -> Slot { return &r.openAtClose; }, 0},
    {"NSykdEndUriDate", [](Record& r) -> Slot { return &r.lastSalesDate; }, 0},
    {"NSykdTani", [](Record& r) -> Slot { return &r.unit; }, 4},
    {"NSykdTanka", [](Record& r) -> Slot { return &r.unitPrice; }, 0},
    {"NSykdGentan", [](Record& r) -> Slot { return &r.unitCost; }, 0},
    {"NSykdKingaku", [](Record& r) -> Slot { return &r.amount; }, 0},
    {"NSykdGenka", [](Record& r) -> Slot { return &r.cost; }, 0},
    {"NSykdBiko", [](Record& r) -> Slot { return &r.note; }, 20},
    {"NSykdBaitan", [](Record& r) -> Slot { return &r.unitSellPrice; }, 0},
    {"NSykdBaika", [](Record& r) -> Slot { return &r.sellAmount; }, 0},
    {"NSykdMark", [](Record& r) -> Slot { return &r.mark; }, 0},
    {"NSykdHyo", [](Record& r) -> Slot { return &r.listPrice; }, 0},
    {"NSykdHyo2", [](Record& r) -> Slot { return &r.listPrice2; }, 0},
    {"NSykdArari", [](Record& r) -> Slot { return &r.profit; }, 0},
    {"NSykdSotozei", [](Record& r) -> Slot { return &r.outsideTax; }, 0},
    {"NSykdUchizei", [](Record& r) -> Slot { return &r.insideTax; }, 0},
    {"NSykdHasu", [](Record& r) -> Slot { return &r.taxFraction; }, 0},
    {"NSykdSekisouGaku", [](Record& r) -> Slot { return &r.inTransit; }, 0},
    {"NSykdNJucdID", [](Record& r) -> Slot { return &r.orderLineId; }, 0},
    {"NSykdFusenFlag", [](Record& r) -> Slot { return &r.stickyFlag; }, 0},
    {"NSykdFusenString", [](Record& r) -> Slot { return &r.stickyText; }, 30},
    {"NSykdInputDate", [](Record& r) -> Slot { return &r.inputDate; }, 0},
    {"NSykdConditionClass", [](Record& r) -> Slot { return &r.conditionClass; }, 0},
    {"NSykdUpdateTime", [](Record& r) -> Slot { return &r.updateTime; }, 0},
    {"NSykdProgramClass", [](Record& r) -> Slot { return &r.programClass; }, 5},
    {"NSykdPj1ID", [](Record& r) -> Slot { return &r.projects[0]; }, 0},
    {"NSykdPj2ID", [](Record& r) -> Slot { return &r.projects[1]; }, 0},
    {"NSykdPj3ID", [](Record& r) -> Slot { return &r.projects[2]; }, 0},
    {"NSykdInt1", [](Record& r) -> Slot { return &r.ints[0]; }, 0},
    {"NSykdInt2", [](Record& r) -> Slot { return &r.ints[1]; }, 0},
    {"NSykdInt3", [](Record& r) -> Slot { return &r.ints[2]; }, 0},
    {"NSykdInt4", [](Record& r) -> Slot { return &r.ints[3]; }, 0},
    {"NSykdInt5", [](Record& r) -> Slot { return &r.ints[4]; }, 0},
    {"NSykdMoney1", [](Record& r) -> Slot { return &r.moneys[0]; }, 0},
    {"NSykdMoney2", [](Record& r) -> Slot { return &r.moneys[1]; }, 0},
    {"NSykdMoney3", [](Record& r) -> Slot { return &r.moneys[2]; }, 0},
    {"NSykdMoney4", [](Record& r) -> Slot { return &r.moneys[3]; }, 0},
    {"NSykdMoney5", [](Record& r) -> Slot { return &r.moneys[4]; }, 0},
    {"NSykdChar1", [](Record& r) -> Slot { return &r.chars[0]; }, 64},
    {"NSykdChar2", [](Record& r) -> Slot { return &r.chars[1]; }, 128},
    {"NSykdChar3", [](Record& r) -> Slot { return &r.chars[2]; }, 256},
    {"NSykdHanExphID", [](Record& r) -> Slot { return &r.salesExportId; }, 0},
    {"NSykdSItem1", [](Record& r) -> Slot { return &r.salesItems[0]; }, 0},
    {"NSykdSItem2", [](Record& r) -> Slot { return &r.salesItems[1]; }, 0},
    {"NSykdSItem3", [](Record& r) -> Slot { return &r.salesItems[2]; }, 0},
    {"NSykdUItem1", [](Record& r) -> Slot { return &r.useItems[0]; }, 0},
    {"NSykdUItem2", [](Record& r) -> Slot { return &r.useItems[1]; }, 0},
    {"NSykdUItem3", [](Record& r) -> Slot { return &r.useItems[2]; }, 0},
    {"NSykdVendorType", [](Record& r) -> Slot { return &r.vendorType; }, 0},
    {"NsykdSiji", [](Record& r) -> Slot { return &r.instruction; }, 0},
    {"NSykdTaxCode", [](Record& r) -> Slot { return &r.taxCode; }, 2},
    {"NSykdTaxRateShi", [](Record& r) -> Slot { return &r.purchaseTaxRate; }, 0},
};
// Catches a dropped or doubled entry at compile time, but only by count: a swapped order or a
// wrong member still compiles. A member added to the record without an entry here is neither read
// nor written.
static_assert(std::size(kFields) == 74, "the NSykd field table has 74 columns");

// NULL and empty both become 0.0 before ToR8 is reached; the other values go through its
// conversion.
double DoubleValue(const com::Variant& value) {
  return value.IsNull() || value.IsEmpty() ? 0.0 : value.ToR8();
}

}  // namespace

ShipmentLineRecord ReadLineRecord(const ado::Recordset& line) {
  ShipmentLineRecord record;
  for (const LineField& field : kFields) {
    // std::visit calls the lambda with the pointer type the slot holds, so T is the member's own
    // type. For NSykdEda the slot holds an int16_t*, T is int16_t and the value comes from Short.
    std::visit(
        [&](auto* member) {
          using T = std::remove_pointer_t<decltype(member)>;
          // The branches must be if constexpr: the lambda is compiled once for each Slot type, and
          // a plain if would also have to compile assignments such as a string to an int16_t. The
          // final else is the std::string case; its text is trimmed before it is cut.
          if constexpr (std::is_same_v<T, int16_t>)
            *member = Short(line, field.column);
          else if constexpr (std::is_same_v<T, int32_t>)
            *member = Long(line, field.column);
          else if constexpr (std::is_same_v<T, com::Currency>)
            *member = Money(line, field.column);
          else if constexpr (std::is_same_v<T, double>)
            *member = DoubleValue(line.GetValue(field.column));
          else
            *member = com::text::Left(Trimmed(line, field.column), field.width);
        },
        field.slot(record));
  }
  return record;
}

// Texts are written as the record holds them, without a cut here, so code that fills a record by
// other means than ReadLineRecord has to respect TextWidth itself. With no records, no row is
// added. If an exception leaves the loop, rows already completed stay in `out`.
void AppendLineRows(ado::Recordset& out, std::span<const ShipmentLineRecord> records) {
  // Each column is looked up once, not once a row; a column `out` lacks fails by its name.
  std::array<int32_t, std::size(kFields)> index{};
  // index[f] belongs to kFields[f]; both loops must run over the table in the same order.
  for (size_t f = 0; f < std::size(kFields); ++f)
    index[f] = out.FieldIndex(kFields[f].column);
  for (const ShipmentLineRecord& source : records) {
    // The slots hand out pointers into a record they may change; the copy is the one they see.
    ShipmentLineRecord record = source;
    // Opens the new row that the SetValue calls below fill; it has to come before them and once
    // per record.
    out.AddNew();
    for (size_t f = 0; f < std::size(kFields); ++f) {
      std::visit(
          [&](auto* member) {
            // Position 0 is a valid column, hence >= 0. A negative index marks a column that was
            // not found, and the call by name is then the one that raises the error.
            if (index[f] >= 0)
              out.SetValue(index[f], com::Variant(*member));
            else
              out.SetValue(kFields[f].column, com::Variant(*member));
          },
          kFields[f].slot(record));
    }
    // Completes the row only after the whole table has been written to it.
    out.Update();
  }
}

// Answers from the same table that ReadLineRecord cuts by, so a caller gets the width really
// applied: 40 for NSykdMei, 0 for NSykdTax, which is a number.
size_t TextWidth(std::string_view column) {
  for (const LineField& field : kFields) {
    // The comparison is exact, including case: NsykdDkbn and NsykdSiji are spelled with a small s
    // in the table and are found only that way.
    if (field.column == column)
      return field.width;
  }
  // An unknown column gives the same 0 as a known column without text, so the result cannot tell
  // the two apart.
  return 0;
}

}  // namespace nuvnsykregist::regist
