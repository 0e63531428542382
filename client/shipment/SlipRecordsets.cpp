/*
 * Carries a shipment slip between its block in memory and the server's recordsets. The writers
 * walk the fields with VisitFields, then overrule single columns before Update commits the row.
 * Registration rows are filtered down to what counts and keep the line's own number, while refresh
 * rows are numbered by slot. The detail reader uses that number to find a line's slot, but finds a
 * tax line by its rate.
 */
#include "client/shipment/SlipRecordsets.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>

#include "client/shipment/ServerCalls.h"
#include "client/shipment/ShipmentSlip.h"
#include "client/shipment/TaxRates.h"
#include "client/slipkit/RecordValues.h"
#include "platform/database/SchemaCatalogue.h"

namespace j9460 {
namespace {

// The line instruction that registration sends as 0, and that keeps a loaded line out of the
// entered count.
constexpr int16_t kNotInstructed = 9;
constexpr char kProgramText[] = "J9460";

bool IsZero(com::Currency value) {
  return value == com::Currency();
}

// The columns the server fills itself or the screen does not send: the source date of the build
// roads and the stacked amount of the line.
bool IsUnsentHeader(std::string_view name) {
  return name == "NSykhMotoDenpYmd";
}
bool IsUnsentLine(std::string_view name) {
  return name == "NSykdSekisouGaku";
}

// The fields of a line every writer sends, each as the column of its name.
void PutLine(ado::Recordset& rows, const ShipmentSlipLine& line) {
  // The row is left without Update, so each caller can still overrule columns after the walk; set
  // before it, they would be overwritten by the line's own fields.
  rows.AddNew();
  VisitFields(line, [&](std::string_view name, const auto& field) {
    if (!IsUnsentLine(name))
      rows.SetValue(name, slipkit::FieldValue(field));
  });
  rows.SetValue("NSykdVendorType", com::Variant(kVendorType));
}

// With a product set, kind 0 and quantity 0 stays out, while kind 1 and quantity 0 goes. The test
// is for zero only, so a negative quantity goes too.
bool IsSent(const ShipmentSlipLine& line) {
  return line.NSykdNSmsmOldID != 0 && (line.NSykdMkbn != 0 || !IsZero(line.NSykdSuryo));
}

// One amount that is not zero is enough: a rate of 10 with only NSykdHasu at 1 is sent, the same
// rate with all three at zero is not.
bool IsSentTaxLine(const ShipmentSlipLine& line) {
  return !IsZero(line.NSykdTaxRate) &&
         (!IsZero(line.NSykdSotozei) || !IsZero(line.NSykdUchizei) || !IsZero(line.NSykdHasu));
}

// The columns a tax row keeps of its own: the program class and the product's tax settings.
bool IsTaxRowKept(std::string_view name) {
  return name == "NSykdProgramClass" || name == "NSykdNSmsmKomi" ||
         name == "NSykdNSmsmReducedTaxHan" || name == "NSykdNSmsmReducedTaxShi";
}

}  // namespace

ado::RecordsetPtr SlipRecordsets::EmptyHeader() {
  return database::SchemaCatalogue::Instance().EmptyRecordset("NSykhResult");
}

ado::RecordsetPtr SlipRecordsets::EmptyDetail() {
  return database::SchemaCatalogue::Instance().EmptyRecordset("NSykdID");
}

void SlipRecordsets::WriteHeaderRs(ado::Recordset& rows, const ShipmentSlipHeader& header,
                                   int16_t markDefault) {
  rows.AddNew();
  VisitFields(header, [&](std::string_view name, const auto& field) {
    if (!IsUnsentHeader(name))
      rows.SetValue(name, slipkit::FieldValue(field));
  });
  // These columns follow the walk, so the header's own values cannot replace them.
  rows.SetValue("NSykhProgramClass", com::Variant(kProgramText));
  rows.SetValue("NSykhMark", com::Variant(int16_t{markDefault != 0 ? int16_t{1} : int16_t{0}}));
  rows.SetValue("NSykhVendorType", com::Variant(kVendorType));
  rows.Update();
}

void SlipRecordsets::WriteDetailRs(ado::Recordset& rows, const ShipmentSlipBlock& slip, int first,
                                   int end) {
  // The range is clipped to the slots: -3 to 500 visits 0 to 199, and a range whose end is not
  // above its start writes nothing.
  for (int i = std::max(first, 0); i < std::min(end, ShipmentSlipBlock::kLines); ++i) {
    const ShipmentSlipLine& line = slip.lines[i];
    if (!IsSent(line))
      continue;
    PutLine(rows, line);
    // Only the row changes; the slip keeps its 9.
    if (line.NsykdSiji == kNotInstructed)
      rows.SetValue("NsykdSiji", com::Variant(int16_t{0}));
    rows.Update();
  }
}

void SlipRecordsets::WriteTaxLineRs(ado::Recordset& rows, const ShipmentSlipBlock& slip, int first,
                                    int end) {
  for (int j = std::max(first, 0); j < std::min(end, ShipmentSlipBlock::kTaxLines); ++j) {
    const ShipmentSlipLine& line = slip.taxLines[j];
    if (!IsSentTaxLine(line))
      continue;
    PutLine(rows, line);
    rows.SetValue("NSykdProgramClass", com::Variant(kProgramText));
    rows.Update();
  }
}

void SlipRecordsets::WriteRefreshDetailRs(ado::Recordset& rows, const ShipmentSlipBlock& slip,
                                          int first, int end) {
  for (int i = std::max(first, 0); i < std::min(end, ShipmentSlipBlock::kLines); ++i) {
    const ShipmentSlipLine& line = slip.lines[i];
    // The product alone decides here, so a line still without a quantity is sent as well, unlike
    // at registration.
    if (line.NSykdNSmsmOldID == 0)
      continue;
    PutLine(rows, line);
    // Replaces the line's stored number with its slot: the line in slot 7 goes as 7 even when
    // earlier slots are empty, and LoadDetailRecordset uses the number as the index.
    rows.SetValue("NSykdEda", com::Variant(int32_t{i}));
    rows.SetValue("NSykdProgramClass", com::Variant(kProgramText));
    rows.Update();
  }
}

void SlipRecordsets::WriteRefreshTaxLineRs(ado::Recordset& rows, const ShipmentSlipBlock& slip,
                                           int first, int end) {
  for (int j = std::max(first, 0); j < std::min(end, ShipmentSlipBlock::kTaxLines); ++j) {
    const ShipmentSlipLine& line = slip.taxLines[j];
    if (IsZero(line.NSykdTaxRate))
      continue;
    PutLine(rows, line);
    rows.SetValue("NSykdEda", com::Variant(kFirstTaxRowNumber + j));
    rows.SetValue("NSykdProgramClass", com::Variant(kProgramText));
    rows.Update();
  }
}

void SlipRecordsets::LoadHeaderRecordset(const ado::Recordset& rows, ShipmentSlipHeader& header) {
  VisitFields(header, [&](std::string_view name, auto& field) {
    if (name == "NSykhMark" || name == "NSykhVendorType")
      return;
    // This column may be absent, and the field then keeps its value; any other missing column
    // throws.
    if (name == "NSykhMotoDenpYmd" && rows.FieldIndex(name) < 0)
      return;
    slipkit::ReadTrimmedColumnValue(rows.GetValue(name), field);
  });
}

LoadedLines SlipRecordsets::LoadDetailRecordset(ado::Recordset& rows, const TaxRates& rates,
                                                ShipmentSlipBlock& slip) {
  // Every line number is checked before a slot is written, so a refused slip leaves the block.
  for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
    const int32_t number = rows.GetValue("NSykdEda").ToI4();
    // Row 250 of kind 7 passes as a tax row, while row 250 of kind 0 refuses the slip.
    const bool taxRow = number >= kFirstTaxRowNumber ||
                        rows.GetValue("NSykdMkbn").ToI2() == ShipmentSlipBlock::kTaxLineKind;
    if (!taxRow && (number < 0 || number >= ShipmentSlipBlock::kLines))
      throw UnloadableSlip(kLineNumberText);
  }
  LoadedLines loaded;
  // The second pass fills the slots. A slot that no row names keeps what it held before the call.
  for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
    const int32_t number = rows.GetValue("NSykdEda").ToI4();
    // Must stay the same test as in the first pass, since the number indexes the lines below
    // without another check.
    const bool taxRow = number >= kFirstTaxRowNumber ||
                        rows.GetValue("NSykdMkbn").ToI2() == ShipmentSlipBlock::kTaxLineKind;
    if (!taxRow) {
      ShipmentSlipLine& line = slip.lines[number];
      VisitFields(line, [&](std::string_view name, auto& field) {
        if (name == "NSykdVendorType" || (name == "NSykdSekisouGaku" && rows.FieldIndex(name) < 0))
          return;
        slipkit::ReadTrimmedColumnValue(rows.GetValue(name), field);
      });
      // Judged on the values just loaded, so it has to follow the walk. A line with instruction 9
      // is loaded like the others but not counted as entered.
      if ((line.NSykdMkbn != 0 || !IsZero(line.NSykdSuryo)) && line.NsykdSiji != kNotInstructed) {
        loaded.used[number] = 1;
        ++loaded.usedCount;
      }
      continue;
    }
    if (rows.GetValue("NSykdKomi").ToI2() == 1)
      continue;
    // A row of a rate the slip does not list would land on another rate's line: it is left
    // out, the tax lines being worked out again from the lines.
    const int k =
        rates.Find(rows.GetValue("NSykdTaxRate").ToCy(), rows.GetValue("NSykdTaxCodeKbn").ToI2());
    // Find gives a negative index for an unlisted rate; the upper bound keeps a longer rate list
    // from writing past the tax lines.
    if (k < 0 || k >= ShipmentSlipBlock::kTaxLines)
      continue;
    ShipmentSlipLine& line = slip.taxLines[k];
    VisitFields(line, [&](std::string_view name, auto& field) {
      // The fields passed over here keep what the tax line already holds, except NSykdTaxRateShi,
      // which is set to zero after the walk.
      if (name == "NSykdVendorType" || IsTaxRowKept(name) || name == "NSykdTaxRateShi" ||
          (name == "NSykdSekisouGaku" && rows.FieldIndex(name) < 0))
        return;
      slipkit::ReadTrimmedColumnValue(rows.GetValue(name), field);
    });
    line.NSykdTaxRateShi = com::Currency();
    // Taken from the row just read; a tax line that gets no row stays at 0 in this array.
    loaded.taxLineSotozei[k] = line.NSykdSotozei.ToDouble();
  }
  return loaded;
}

}  // namespace j9460
