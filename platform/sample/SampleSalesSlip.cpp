/*
 * Builds a sales slip in memory as two recordsets, taken empty from the schema catalogue: one NDfh
 * header row and the NDf rows under it. MakeSalesSlip drives the work: it walks the goods lines
 * and then the tax lines, adding a row for each and summing amounts and taxes on the way, so the
 * header is written last. Rows are filled by column name from literal lists; the values common to
 * goods and tax rows are set in one place, and the header uses fixed ids of the sample company.
 * Nothing is written to a database here, and the slip's own ids and number stay 0.
 */
#include "platform/sample/SampleSalesSlip.h"

#include <initializer_list>
#include <string_view>
#include <utility>

#include "platform/com/Variant.h"
#include "platform/complus/ObjectContext.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/sample/SampleCompany.h"

namespace components::sample {
namespace {

using com::Currency;
using com::Variant;

using Values = std::initializer_list<std::pair<std::string_view, Variant>>;

// Works on the recordset's current row and neither opens nor commits it, so several lists can go
// into one row. Pairs are applied in order: a column named twice keeps the later value.
void SetValues(ado::Recordset& rows, Values values) {
  for (const auto& [column, value] : values)
    rows.SetValue(column, value);
}

// For rows whose values fit in one list. AddLine makes the same three steps itself because it has
// two lists to set before the single Update.
void AddRow(ado::Recordset& rows, Values values) {
  rows.AddNew();
  SetValues(rows, values);
  rows.Update();
}

// A line numbered `number` with the columns every line of the slip carries, then `own`.
void AddLine(ado::Recordset& lines, int32_t date, int16_t number, Values own) {
  lines.AddNew();
  // The date is a yyyymmdd number cut up by integer division: 20240415 / 10000 gives 2024,
  // 20240415 / 100 % 100 gives 4, and 20240415 % 100 gives 15.
  SetValues(lines, {{"NDfID", Variant(int32_t{0})},
                    {"NDfDkbn", Variant(kSalesSlipKind)},
                    {"NDfNHedID", Variant(int32_t{0})},
                    {"NDfY", Variant(static_cast<int16_t>(date / 10000))},
                    {"NDfM", Variant(static_cast<int16_t>(date / 100 % 100))},
                    {"NDfD", Variant(static_cast<int16_t>(date % 100))},
                    {"NDfEda", Variant(number)},
                    {"NDfTketa", Variant(int16_t{0})},
                    {"NDfSketa", Variant(int16_t{0})},
                    {"NDfAccountOldID", Variant(int32_t{0})},
                    {"NDfFusenFlag", Variant(int16_t{0})},
                    {"NDfConditionClass", Variant(int16_t{0})},
                    {"NDfProgramClass", Variant(kSalesSlipProgram)},
                    {"NDfLink1OldID", Variant(int32_t{0})},
                    {"NDfPj1ID", Variant(int32_t{0})},
                    {"NDfPj2ID", Variant(int32_t{0})},
                    {"NDfPj3ID", Variant(int32_t{0})}});
  // Set after the shared columns, so a line's own value wins if both lists name a column, and
  // before Update, so the row is committed complete.
  SetValues(lines, own);
  lines.Update();
}

// With quantity 10, price 150 and cost 100 the row gets amount 1500, cost 1000 and margin 500. The
// tax code and rate are recorded, but no tax amount is worked out here: that comes only from the
// tax lines.
void AddGoodsLine(ado::Recordset& lines, int32_t date, const SalesSlipLine& line, int16_t number) {
  // Multiplied as 64-bit integers before the conversion to Currency, so prices are whole units and
  // no rounding arises.
  const Currency amount = Currency::Int(line.quantity * line.price);
  const Currency cost = Currency::Int(line.quantity * line.cost);
  AddLine(lines, date, number,
          {{"NDfNSmsmOldID", Variant(line.product)},
           {"NDfMkbn", Variant(int16_t{0})},
           {"NDfTax", Variant(int16_t{1})},
           {"NDfTaxRate", Variant(Currency::Text(line.taxRate))},
           {"NDfKomi", Variant(int16_t{0})},
           {"NDfMei", Variant(line.name)},
           {"NDfNEmsSoOldID", Variant(line.warehouse)},
           {"NDfKu", Variant(int16_t{0})},
           {"NDfSuryo", Variant(Currency::Int(line.quantity))},
           {"NDfTani", Variant(line.unit)},
           {"NDfTanka", Variant(Currency::Int(line.price))},
           {"NDfKingaku", Variant(amount)},
           {"NDfGentan", Variant(Currency::Int(line.cost))},
           {"NDfGenka", Variant(cost)},
           {"NDfArari", Variant(amount - cost)},
           {"NDfTaxCode", Variant(line.taxCode)}});
}

// A consumption tax line (line kind 7, class 9) of its rate: the server gives it its product.
void AddTaxLine(ado::Recordset& lines, int32_t date, const SalesTaxLine& line, int16_t number) {
  // The tax goes into NDfSotozei alone, while quantity, price and amount are zero. Adding up
  // NDfKingaku over all rows therefore still gives the goods total without tax.
  AddLine(lines, date, number,
          {{"NDfNSmsmOldID", Variant(int32_t{0})},
           {"NDfMkbn", Variant(int16_t{7})},
           {"NDfTax", Variant(int16_t{0})},
           {"NDfTaxRate", Variant(Currency::Text(line.taxRate))},
           {"NDfKomi", Variant(int16_t{0})},
           {"NDfMei", Variant("")},
           {"NDfNEmsSoOldID", Variant(int32_t{0})},
           {"NDfKu", Variant(int16_t{9})},
           {"NDfSuryo", Variant(Currency())},
           {"NDfTanka", Variant(Currency())},
           {"NDfKingaku", Variant(Currency())},
           {"NDfSotozei", Variant(Currency::Int(line.tax))},
           {"NDfUchizei", Variant(Currency())},
           {"NDfHasu", Variant(Currency())},
           {"NDfTaxCode", Variant(line.taxCode)}});
}

void AddHeader(ado::Recordset& header, int32_t date, Currency total, Currency tax) {
  // Amount and tax stay in separate columns: goods of 1500 with tax of 120 give 1500 in
  // NDfhKingaku1 and 120 in NDfhKingaku2, not 1620. The input user is read from the calling
  // context, so the same arguments give a different row under another account.
  AddRow(header, {{"NDfhID", Variant(int32_t{0})},
                  {"NDfhOldID", Variant(int32_t{0})},
                  {"NDfhDkbn", Variant(kSalesSlipKind)},
                  {"NDfhDenku", Variant(int16_t{0})},
                  {"NDfhDenno", Variant(int32_t{0})},
                  {"NDfhKamoku", Variant(int16_t{0})},
                  {"NDfhYmd1", Variant(date)},
                  {"NDfhYmd2", Variant(date)},
                  {"NDfhYmd3", Variant(int32_t{0})},
                  {"NDfhLink1OldID", Variant(kCustomerTokyo)},
                  {"NDfhNMithID", Variant(int32_t{0})},
                  {"NDfhNJuchID", Variant(int32_t{0})},
                  {"NDfhTanmei", Variant("")},
                  {"NDfhTanOldID", Variant(kEmployeeYamada)},
                  {"NDfhBmnOldID", Variant(kDepartmentSales)},
                  {"NDfhTekOldID", Variant(int32_t{0})},
                  {"NDfhCykOldID", Variant(int32_t{0})},
                  {"NDfhTekmei", Variant("")},
                  {"NDfhKingaku1", Variant(total)},
                  {"NDfhKingaku2", Variant(tax)},
                  {"NDfhKingaku3", Variant(Currency())},
                  {"NDfhKingaku4", Variant(Currency())},
                  {"NDfhTax", Variant(int16_t{1})},
                  {"NDfhDfhID", Variant(int32_t{0})},
                  {"NDfhDfhID2", Variant(int32_t{0})},
                  {"NDfhFusenFlag", Variant(int16_t{0})},
                  {"NDfhInputDate", Variant(date)},
                  {"NDfhInputUserID", Variant(complus::ObjectContext::CallerAccountName())},
                  {"NDfhConditionClass", Variant(int16_t{0})},
                  {"NDfhYunyu", Variant(int16_t{0})},
                  {"NDfhProgramClass", Variant(kSalesSlipProgram)},
                  {"NDfhPj2ID", Variant(int32_t{0})},
                  {"NDfhPj3ID", Variant(int32_t{0})},
                  {"NDfhRequestFlg", Variant(int16_t{0})},
                  {"NDfhVendorType", Variant(int16_t{0})},
                  {"NDfhCheckDate", Variant(int32_t{0})},
                  {"NDfhNSykhID", Variant(int32_t{0})}});
}

}  // namespace

SalesSlipRows MakeSalesSlip(int32_t date, std::span<const SalesSlipLine> lines,
                            std::span<const SalesTaxLine> taxLines) {
  const auto& catalogue = database::SchemaCatalogue::Instance();
  SalesSlipRows slip{catalogue.EmptyRecordset("NDfh"), catalogue.EmptyRecordset("NDf")};
  Currency total;
  Currency tax;
  // One counter runs through both loops and is raised before use: two goods lines and one tax line
  // are numbered 1, 2 and 3. Being 16-bit, it limits a slip to 32767 lines.
  int16_t number = 0;
  for (const SalesSlipLine& line : lines) {
    // The same product as the amount in AddGoodsLine; change both together, or the header no
    // longer matches its lines.
    total = total + Currency::Int(line.quantity * line.price);
    AddGoodsLine(*slip.lines, date, line, ++number);
  }
  for (const SalesTaxLine& line : taxLines) {
    // The tax is taken as the caller gives it and is not checked against the goods lines of its
    // rate.
    tax = tax + Currency::Int(line.tax);
    AddTaxLine(*slip.lines, date, line, ++number);
  }
  // Adding rows leaves the recordset on the last one added, while the receiver expects to start
  // reading at the first.
  slip.lines->MoveFirst();
  AddHeader(*slip.header, date, total, tax);
  return slip;
}

}  // namespace components::sample
