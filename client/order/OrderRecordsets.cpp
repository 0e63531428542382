/*
 * Copies an order slip into ADO recordsets by walking its fields with VisitFields and setting the
 * column of the same name. On the way the writers replace the values that depend on the screen,
 * the mode or the road. WriteLine is shared by the line and tax summary writers, which differ in
 * the rows they skip and in the LineRoad they pass. BuildSlipRecordsets and BuildRefreshRecordsets
 * combine the writers into a whole slip, header first.
 */
#include "client/order/OrderRecordsets.h"

#include <algorithm>
#include <string_view>

#include "client/order/ColumnNames.h"
#include "client/slipkit/RecordValues.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/Text.h"
#include "platform/database/SchemaCatalogue.h"

namespace j5240 {
namespace {

using com::Currency;
using com::Variant;

// The purchase-side figures an order-received line carries and a purchase order does not.
constexpr std::string_view kOrderFigures[] = {
    "NJucdGentan", "NJucdGenka", "NJucdBaitan",  "NJucdBaika",   "NJucdMark",
    "NJucdHyo2",   "NJucdArari", "NJucdSotozei", "NJucdUchizei", "NJucdHasu"};

// How a writer sends the columns that differ between roads.
struct LineRoad {
  // Replaces the line's own NJucdEda in every row WriteLine writes, so each caller has to set it.
  int32_t number = 0;          // NJucdEda
  // Changes only the type of the value sent, 16-bit instead of 32-bit.
  bool numberAsShort = false;  // the line's own number field (16-bit) rather than a position
  // When false, the columns in kOrderFigures are sent as zero. The refresh leaves this true and so
  // sends the figures in both modes.
  bool figures = true;         // the order-received figures above
  // When false, the link is sent as 0, as for queued lines of an order-received slip.
  bool link = true;            // NJucdLinkID
  bool purchaseRate = true;    // NJucdTaxRateShi
};

// Appends one row. The first matching case decides a column's value, and a column no case names
// gets the field as it is. A failure part way throws before Update.
void WriteLine(ado::Recordset& rows, const OrderSlipLine& line, const LineRoad& road,
               const RowWriting& writing) {
  rows.AddNew();
  VisitFields(line, [&](std::string_view name, const auto& field) {
    Variant value = slipkit::FieldValue(field);
    if (name == "NJucdEda")
      value =
          road.numberAsShort ? Variant(static_cast<int16_t>(road.number)) : Variant(road.number);
    else if (name == "NJucdProgramClass")
      value = Variant(com::text::FromUtf16(writing.programId));
    else if (name == "NJucdVendorType")
      value = Variant(OrderRecordsets::kVendorType);
    else if (!road.figures && IsOneOf(name, kOrderFigures))
      value = name == "NJucdMark" ? Variant(int16_t{0}) : Variant(Currency());
    else if (!road.link && name == "NJucdLinkID")
      value = Variant(int32_t{0});
    else if (!road.purchaseRate && name == "NJucdTaxRateShi")
      value = Variant(Currency());
    slipkit::SetColumn(rows, name, value);
  });
  rows.Update();
}

// The range is half open: `end` may equal `count`, and `first` equal to `end` passes and writes
// nothing.
void CheckRange(int first, int end, int count) {
  if (first < 0 || end > count)
    throw com::ComError(com::E_INVALIDARG, "line range outside the slip");
}

}  // namespace

// Gives a recordset with the columns of the layout and no row. The builders test the result for
// null before writing to it.
ado::RecordsetPtr OrderRecordsets::EmptyHeader() {
  return database::SchemaCatalogue::Instance().EmptyRecordset("NJuchResult");
}

ado::RecordsetPtr OrderRecordsets::EmptyDetail() {
  return database::SchemaCatalogue::Instance().EmptyRecordset("NJucdID");
}

ado::RecordsetPtr OrderRecordsets::EmptyCondition() {
  return database::SchemaCatalogue::Instance().EmptyRecordset("NJuchID");
}

// Unlike WriteLine it replaces nothing: line number, program class and vendor type go out as the
// line holds them.
void OrderRecordsets::AppendLine(ado::Recordset& rows, const OrderSlipLine& line) {
  rows.AddNew();
  VisitFields(line, [&](std::string_view name, const auto& field) {
    slipkit::SetColumn(rows, name, slipkit::FieldValue(field));
  });
  rows.Update();
}

// A `return` inside the visitor leaves out that one column, not the row. The source slip's date is
// left out in both modes, NJuchNMithDenno only for a purchase order. A purchase order also sends
// the header mark as 0, whatever `writing.headerMark` holds.
void OrderRecordsets::WriteHeaderRow(ado::Recordset& rows, const OrderSlipHeader& header,
                                     const RowWriting& writing) {
  const bool order = writing.orderReceived;
  rows.AddNew();
  VisitFields(header, [&](std::string_view name, const auto& field) {
    // The source slip's date is the estimate road's answer, never sent back.
    if (name == "NJuchMotoDenpYmd")
      return;
    Variant value = slipkit::FieldValue(field);
    if (name == "NJuchProgramClass")
      value = Variant(com::text::FromUtf16(writing.programId));
    else if (name == "NJuchVendorType")
      value = Variant(kVendorType);
    else if (name == "NJuchMark")
      value = Variant(order ? writing.headerMark : int16_t{0});
    else if (order && IsOneOf(name, {"NJuchContactZipCode", "NJuchNTmsmKeisyo"}))
      value = Variant(std::string());
    else if (!order && name == "NJuchNTmsmBno")
      value = Variant(int16_t{0});
    else if (!order && IsOneOf(name, {"NJuchKingaku2", "NJuchKingaku3"}))
      value = Variant(Currency());
    else if (!order && name == "NJuchNMithDenno")
      return;
    slipkit::SetColumn(rows, name, value);
  });
  rows.Update();
}

void OrderRecordsets::WriteLineRows(ado::Recordset& rows, const OrderSlipBlock& block, int first,
                                    int end, const RowWriting& writing) {
  CheckRange(first, end, OrderSlipBlock::kLines);
  for (int n = first; n < end; ++n) {
    const OrderSlipLine& line = block.lines[n];
    // An id of 0 means the line holds no product.
    if (line.NJucdNSmsmOldID == 0)
      continue;
    // Skipped lines leave gaps in the numbering: with products at positions 0 and 2 the rows are
    // numbered 0 and 2. The purchase tax rate goes out as zero for a purchase order.
    WriteLine(rows, line, {.number = n, .purchaseRate = writing.orderReceived}, writing);
  }
}

void OrderRecordsets::WriteTaxRows(ado::Recordset& rows, const OrderSlipBlock& block, int first,
                                   int end, const RowWriting& writing) {
  CheckRange(first, end, OrderSlipBlock::kTaxLines);
  for (int k = first; k < end; ++k) {
    const OrderSlipLine& summary = block.taxLines[k];
    // A summary record with a zero rate is unused and gets no row.
    if (summary.NJucdTaxRate == Currency())
      continue;
    // Record 0 becomes row 10001 and record 2 row 10003, whatever was skipped between them.
    WriteLine(rows, summary, {.number = kTaxRowBase + k}, writing);
  }
}

void OrderRecordsets::WriteQueuedLineRows(ado::Recordset& rows, const OrderSlipBlock& block,
                                          int first, int end, const RowWriting& writing) {
  CheckRange(first, end, OrderSlipBlock::kLines);
  const bool order = writing.orderReceived;
  for (int n = first; n < end; ++n) {
    const OrderSlipLine& line = block.lines[n];
    // A line with a product still drops out when both its kind and its quantity are zero; a
    // nonzero kind keeps it even without a quantity.
    if (line.NJucdNSmsmOldID == 0 || (line.NJucdMkbn == 0 && line.NJucdSuryo == Currency()))
      continue;
    // The mode switches these columns in opposite directions: an order-received line carries the
    // figures and the purchase rate with a zero link, a purchase order line carries its link with
    // the others zero.
    WriteLine(rows, line,
              {.number = line.NJucdEda,
               .numberAsShort = true,
               .figures = order,
               .link = !order,
               .purchaseRate = order},
              writing);
  }
}

void OrderRecordsets::WriteQueuedTaxRows(ado::Recordset& rows, const OrderSlipBlock& block,
                                         int first, int end, const RowWriting& writing) {
  CheckRange(first, end, OrderSlipBlock::kTaxLines);
  for (int k = first; k < end; ++k) {
    const OrderSlipLine& summary = block.taxLines[k];
    if (summary.NJucdTaxRate == Currency())
      continue;
    // The record's own number is sent, without adding kTaxRowBase as WriteTaxRows does.
    WriteLine(rows, summary, {.number = summary.NJucdEda, .numberAsShort = true}, writing);
  }
}

SlipRecordsets OrderRecordsets::BuildSlipRecordsets(const OrderSlipBlock& block,
                                                    const RowWriting& writing) {
  SlipRecordsets built{EmptyHeader(), EmptyDetail()};
  if (!built.header || !built.detail)
    throw com::ComError(com::E_FAIL, "伝票のレコードセットを作成できません。");
  WriteHeaderRow(*built.header, block.header, writing);
  WriteQueuedLineRows(*built.detail, block, 0, OrderSlipBlock::kLines, writing);
  // A purchase order is registered without summary rows, although the refresh sends them in both
  // modes.
  if (writing.orderReceived)
    WriteQueuedTaxRows(*built.detail, block, 0, OrderSlipBlock::kTaxLines, writing);
  return built;
}

SlipRecordsets OrderRecordsets::BuildRefreshRecordsets(const OrderSlipBlock& block,
                                                       const RowWriting& writing) {
  SlipRecordsets built{EmptyHeader(), EmptyDetail()};
  if (!built.header || !built.detail)
    throw com::ComError(com::E_FAIL, "伝票のレコードセットを作成できません。");
  WriteHeaderRow(*built.header, block.header, writing);
  // Lines are not filtered by kind or quantity here, so a product line still without a quantity is
  // refreshed too.
  WriteLineRows(*built.detail, block, 0, OrderSlipBlock::kLines, writing);
  WriteTaxRows(*built.detail, block, 0, OrderSlipBlock::kTaxLines, writing);
  return built;
}

}  // namespace j5240
