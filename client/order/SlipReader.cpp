/*
 * Copies recordset rows into slip records by matching each field's name to a column, with a skip
 * rule per mode and row type. CheckDetailRows walks the detail rows first without storing
 * anything; ReadSlipLines walks them again and fills the block. Both use IsTaxRow to tell tax rows
 * from lines, so they agree on which rows need a place among the lines.
 */
#include "client/order/SlipReader.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "client/order/ColumnNames.h"
#include "client/order/TaxTables.h"
#include "client/slipkit/RecordValues.h"
#include "platform/com/HResult.h"
#include "platform/tools/TextNormalizer.h"

namespace j5240 {
namespace {

using com::Currency;

// Header columns only one mode reads; the other keeps the reset value.
constexpr std::string_view kOrderHeaderOnly[] = {"NJuchNTmsmBno", "NJuchNMithDenno",
                                                 "NJuchKingaku2", "NJuchKingaku3", "NJuchMark"};
constexpr std::string_view kPurchaseHeaderOnly[] = {"NJuchKamoku", "NJuchContactZipCode",
                                                    "NJuchNTmsmKeisyo"};

// Line columns only an order-received line reads.
constexpr std::string_view kOrderLineOnly[] = {
    "NJucdGentan", "NJucdGenka",   "NJucdBaitan",  "NJucdBaika", "NJucdMark",      "NJucdHyo2",
    "NJucdArari",  "NJucdSotozei", "NJucdUchizei", "NJucdHasu",  "NJucdTaxRateShi"};
// Columns a tax row does not carry into its summary record.
constexpr std::string_view kNotInTaxRow[] = {"NJucdNSmsmKomi", "NJucdNSmsmReducedTaxHan",
                                             "NJucdNSmsmReducedTaxShi", "NJucdLinkID",
                                             "NJucdTaxRateShi"};

// A field keeps its present value when it is skipped, when the recordset lacks its column, or when
// a text column is null or empty. The record should therefore hold its reset values before the
// call.
template <class Record, class Skip>
void ReadRow(const ado::Recordset& rows, Record& record, Skip&& skip) {
  VisitFields(record, [&](std::string_view name, auto& field) {
    if (skip(name) || rows.FieldIndex(name) < 0)
      return;
    const com::Variant value = rows.GetValue(name);
    using Field = std::remove_cvref_t<decltype(field)>;
    if constexpr (slipkit::IsFixedText<Field>::value) {
      // Texts as the screen keeps them: the blanks a column pads them with taken away, then
      // cut at the field.
      if (value.IsNull() || value.IsEmpty())
        return;
      std::string text = value.ToText();
      nuvtools::NormalizeInPlace(text, nuvtools::kNormalizeTrim);
      field.AssignUtf8(text);
    } else {
      slipkit::ReadColumnValue(value, field);
    }
  });
}

bool IsTaxRow(const ado::Recordset& rows) {
  const int32_t number = rows.GetValue("NJucdEda").ToI4();
  // Either sign is enough: a row numbered 5 is still a tax row when its kind is the summary kind.
  return number >= OrderSlipBlock::kTaxRowBase ||
         rows.GetValue("NJucdMkbn").ToI2() == OrderSlipBlock::kTaxSummaryKind;
}

bool InUse(const OrderSlipLine& line) {
  // A kind 0 line counts as used only with a quantity other than 0; any other kind counts even at
  // quantity 0.
  return line.NJucdMkbn != 0 || line.NJucdSuryo != Currency();
}

}  // namespace

std::string SlipReader::LineOutsideText(int32_t slipNumber) {
  return "伝票番号[" + std::to_string(slipNumber) +
         "]は明細行の行番号が1から200の範囲にないため、読み込めません。";
}

void SlipReader::ReadSlipHeader(ado::Recordset& rows, OrderSlipHeader& header, bool orderReceived) {
  if (rows.RecordCount() == 0)
    return;
  // The cursor is moved only when it stands on no row; otherwise the row it is on is the one read.
  if (rows.IsEOF() || rows.IsBOF())
    rows.MoveFirst();
  ReadRow(rows, header, [&](std::string_view name) {
    if (name == "NJuchVendorType")
      return true;
    // Each mode skips the columns that belong to the other one.
    return orderReceived ? IsOneOf(name, kPurchaseHeaderOnly) : IsOneOf(name, kOrderHeaderOnly);
  });
}

std::string SlipReader::CheckDetailRows(ado::Recordset& rows, int32_t slipNumber) {
  if (rows.RecordCount() == 0)
    return {};
  for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
    // Tax row numbers lie outside the lines by design and must not cause a refusal.
    if (IsTaxRow(rows))
      continue;
    const int32_t number = rows.GetValue("NJucdEda").ToI4();
    if (number < 0 || number >= OrderSlipBlock::kLines)
      return LineOutsideText(slipNumber);
  }
  return {};
}

SlipReader::Lines SlipReader::ReadSlipLines(ado::Recordset& rows, OrderSlipBlock& block,
                                            const TaxTables& tax, bool orderReceived) {
  Lines read;
  if (rows.RecordCount() == 0)
    return read;
  // CheckDetailRows leaves the cursor at the end, so the walk has to start again from the first
  // row.
  for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
    if (!IsTaxRow(rows)) {
      const int32_t n = rows.GetValue("NJucdEda").ToI4();
      // Guards the index below even if CheckDetailRows was not called. Rows before the bad one are
      // already in the block by then.
      if (n < 0 || n >= OrderSlipBlock::kLines)
        throw SlipRefused(LineOutsideText(block.header.NJuchDenno));
      OrderSlipLine& line = block.lines[n];
      ReadRow(rows, line, [&](std::string_view name) {
        if (name == "NJucdVendorType")
          return true;
        if (orderReceived)
          return name == "NJucdLinkID";
        return IsOneOf(name, kOrderLineOnly);
      });
      // The skip list keeps this column from being read for a purchase line, so it is set to 0
      // explicitly instead of keeping what the block held.
      if (!orderReceived)
        line.NJucdTaxRateShi = Currency();
      read.used[static_cast<size_t>(n)] = InUse(line);
      continue;
    }
    const Currency rate = rows.GetValue("NJucdTaxRate").ToCy();
    const int16_t kind = rows.GetValue("NJucdTaxCodeKbn").ToI2();
    int record = -1;
    // Entries count from 1, records from 0. The loop does not stop at a match: if entries 2 and 4
    // both fit, entryTaxes[1] and entryTaxes[3] get the tax and record ends as 3.
    for (int e = 1; e <= tax.count(); ++e) {
      if (tax.entry(e).rate != rate || tax.entry(e).kind != kind)
        continue;
      read.entryTaxes[static_cast<size_t>(e - 1)] = rows.GetValue("NJucdSotozei").ToCy();
      record = e - 1;
    }
    // No match leaves record at -1 and the row is passed over. An entry beyond the summary records
    // has kept its tax above but gets no record.
    if (record < 0 || record >= OrderSlipBlock::kTaxLines)
      continue;
    OrderSlipLine& summary = block.taxLines[record];
    ReadRow(rows, summary, [](std::string_view name) {
      return name == "NJucdVendorType" || IsOneOf(name, kNotInTaxRow);
    });
    summary.NJucdTaxRateShi = Currency();
  }
  return read;
}

}  // namespace j5240
