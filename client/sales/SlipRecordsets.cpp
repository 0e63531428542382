/*
 * Carries sales slip structures to and from recordset rows. VisitFields names each field, and that
 * name is the column, so most of the work is one loop with a few columns overwritten afterwards.
 * The writers for registration leave out lines that do not count, while the "Current" writers send
 * more lines and number them by index so that answers can be matched to their lines. Detail and
 * tax rows are all started by AppendLine and finished by its caller with Update. Reading goes the
 * other way through ReadField, and a column that is missing, null or empty leaves its field
 * untouched.
 */
#include "client/sales/SlipRecordsets.h"

#include <string>
#include <type_traits>

#include "client/sales/SalesSlipRecords.h"
#include "client/sales/ScreenConstants.h"
#include "client/sales/SlipSearchCondition.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/tools/TextNormalizer.h"

namespace j6360 {
namespace {

// Recognises FixedText of any length, so that ValueOf and ReadField can choose the text path at
// compile time.
template <class T>
struct IsFixedText : std::false_type {};
template <size_t N>
struct IsFixedText<FixedText<N>> : std::true_type {};

// Sets a column from a field, when the layout has it.
void SetColumn(ado::Recordset& rows, std::string_view name, const com::Variant& value) {
  if (rows.FieldIndex(name) >= 0)
    rows.SetValue(name, value);
}

template <class Field>
com::Variant ValueOf(const Field& field) {
  // The choice must be made by if constexpr: Utf8 belongs to the text fields, and an ordinary if
  // would have to compile it for numbers too.
  if constexpr (IsFixedText<Field>::value)
    return com::Variant(field.Utf8());
  else
    return com::Variant(field);
}

template <class Field>
void ReadField(const com::Variant& value, Field& field) {
  // The field keeps its former value, so a structure that is reused must be reset first if old
  // values may not show through.
  if (value.IsNull() || value.IsEmpty())
    return;
  if constexpr (IsFixedText<Field>::value) {
    // The server's texts come trimmed as the screen shows them.
    std::string text = value.ToText();
    nuvtools::NormalizeInPlace(text, nuvtools::kNormalizeTrim);
    field.AssignUtf8(text);
  } else if constexpr (std::is_same_v<Field, int16_t>)
    field = value.ToI2();
  else if constexpr (std::is_same_v<Field, int32_t>)
    field = value.ToI4();
  else if constexpr (std::is_same_v<Field, Currency>)
    field = value.ToCy();
  else
    field = value.ToR8();
}

bool IsZero(Currency value) {
  return value == Currency();
}

}  // namespace

ado::RecordsetPtr SlipRecordsets::EmptyHeader() {
  return database::SchemaCatalogue::Instance().EmptyRecordset("NDfhResult");
}

ado::RecordsetPtr SlipRecordsets::EmptyDetail() {
  return database::SchemaCatalogue::Instance().EmptyRecordset("NDfID");
}

void SlipRecordsets::WriteHeaderRs(ado::Recordset& rows, const SalesSlipHeader& header) {
  rows.AddNew();
  VisitFields(header, [&](std::string_view name, const auto& field) {
    // This one field is not sent; its column stays as AddNew made it.
    if (name != "NDfhMotoDenpYmd")
      SetColumn(rows, name, ValueOf(field));
  });
  // Why a loaded slip was view-only is the server's to say again; what this screen registers is
  // this screen's.
  SetColumn(rows, "NDfhPast", com::Variant(int16_t{0}));
  // Written after the loop so that these values win over what the header itself holds.
  SetColumn(rows, "NDfhProgramClass", com::Variant(kProgramId));
  SetColumn(rows, "NDfhVendorType", com::Variant(int16_t{999}));
  SetColumn(rows, "NDfhMark", com::Variant(int16_t{0}));
  rows.Update();
}

ado::RecordsetPtr SlipRecordsets::EmptyCondition() {
  return database::SchemaCatalogue::Instance().EmptyRecordset("NDfhOldID");
}

void SlipRecordsets::WriteSearchCondition(ado::Recordset& rows,
                                          const SlipSearchCondition& condition) {
  rows.AddNew();
  slipkit::PutSearchCondition(
      rows, condition,
      {"NDfhOldID", "NDfhYmd1F", "NDfhYmd1T", "NDfhDennoF", "NDfhDennoT", "NTmsmTcd", "NdfhTmei",
       "NSmsmScd", "NDfMei", "NDfhInputDateF", "NDfhInputDateT", "NDfhInputUserID",
       "NDfhConditionClass", "NDfhApprovalType"});
  // Here -1 means "not set", so class 0 is a real condition and is written.
  if (condition.NDfhDenku != -1)
    rows.SetValue("NDfhDenku", com::Variant(condition.NDfhDenku));
  // For these numbers 0 means "not set" and the column is left alone, unlike the slip class above.
  const auto number = [&](std::string_view name, auto value) {
    if (value != 0)
      rows.SetValue(name, com::Variant(value));
  };
  const auto text = [&](std::string_view name, const auto& value) {
    if (!value.empty())
      rows.SetValue(name, com::Variant(value.Utf8()));
  };
  text("NDfhSSoukoF", condition.NDfhSSoukoF);
  text("NDfhSSoukoT", condition.NDfhSSoukoT);
  text("NDfhNSoukoF", condition.NDfhNSoukoF);
  text("NdfhNSoukoT", condition.NdfhNSoukoT);
  number("NDfhTyakuniType", condition.NDfhTyakuniType);
  number("NDfhYmd3F", condition.NDfhYmd3F);
  number("NDfhYmd3T", condition.NDfhYmd3T);
  rows.Update();
}

// Leaves the new row open: the caller may still overwrite columns and must then call Update.
void SlipRecordsets::AppendLine(ado::Recordset& rows, const SalesSlipLine& line) {
  rows.AddNew();
  VisitFields(line, [&](std::string_view name, const auto& field) {
    SetColumn(rows, name, ValueOf(field));
  });
  // The link columns and the vendor type are the same for every row, whatever the line carries.
  SetColumn(rows, "NDfLink1OldID", com::Variant(int32_t{0}));
  SetColumn(rows, "NDfLink1Code", com::Variant(""));
  SetColumn(rows, "NDfLink1ShortName", com::Variant(""));
  SetColumn(rows, "NDfVendorType", com::Variant(int16_t{999}));
}

void SlipRecordsets::WriteDetailRs(ado::Recordset& rows, const SalesSlip& slip, int first,
                                   int end) {
  for (int n = std::max(first, 0); n < end && n < SalesSlip::kLines; ++n) {
    const SalesSlipLine& line = slip.lines[n];
    // A line of kind 0 with quantity 0 is dropped, while a line of kind 3 with quantity 0 is sent.
    // Without a product id neither is.
    if (line.NDfNSmsmOldID == 0 || (line.NDfMkbn == 0 && IsZero(line.NDfSuryo)))
      continue;
    AppendLine(rows, line);
    // Only the row is changed; the slip's own line keeps its 9.
    if (line.NDfSiji == 9)
      SetColumn(rows, "NDfSiji", com::Variant(int16_t{0}));
    rows.Update();
  }
}

void SlipRecordsets::WriteLineRs(ado::Recordset& rows, const SalesSlipLine& line) {
  AppendLine(rows, line);
  rows.Update();
}

void SlipRecordsets::WriteTaxLineRs(ado::Recordset& rows, const SalesSlip& slip, int first,
                                    int end) {
  for (int k = std::max(first, 0); k < end && k < SalesSlip::kTaxLines; ++k) {
    const SalesSlipLine& line = slip.taxLines[k];
    // A rate alone is not enough: at least one of the three amounts must differ from zero.
    if (IsZero(line.NDfTaxRate) ||
        (IsZero(line.NDfSotozei) && IsZero(line.NDfUchizei) && IsZero(line.NDfHasu)))
      continue;
    AppendLine(rows, line);
    SetColumn(rows, "NDfProgramClass", com::Variant(kProgramId));
    rows.Update();
  }
}

void SlipRecordsets::WriteCurrentDetailRs(ado::Recordset& rows, const SalesSlip& slip, int first,
                                          int end) {
  for (int n = std::max(first, 0); n < end && n < SalesSlip::kLines; ++n) {
    const SalesSlipLine& line = slip.lines[n];
    // Only the product id decides here, so a line of kind 0 without a quantity, which
    // WriteDetailRs drops, is sent.
    if (line.NDfNSmsmOldID == 0)
      continue;
    AppendLine(rows, line);
    SetColumn(rows, "NDfEda", com::Variant(int32_t{n}));
    SetColumn(rows, "NDfProgramClass", com::Variant(kProgramId));
    rows.Update();
  }
}

void SlipRecordsets::WriteCurrentTaxLineRs(ado::Recordset& rows, const SalesSlip& slip, int first,
                                           int end) {
  constexpr int32_t kFirstTaxEda = 10001;
  for (int k = std::max(first, 0); k < end && k < SalesSlip::kTaxLines; ++k) {
    const SalesSlipLine& line = slip.taxLines[k];
    // Lines whose amounts are all zero pass, unlike in WriteTaxLineRs; only the rate counts.
    if (IsZero(line.NDfTaxRate))
      continue;
    AppendLine(rows, line);
    SetColumn(rows, "NDfEda", com::Variant(kFirstTaxEda + k));
    SetColumn(rows, "NDfProgramClass", com::Variant(kProgramId));
    // Sent as zero whatever the line holds.
    SetColumn(rows, "NDfTaxRateShi", com::Variant(Currency()));
    rows.Update();
  }
}

void SlipRecordsets::ReadHeader(const ado::Recordset& rows, SalesSlipHeader& header) {
  VisitFields(header, [&](std::string_view name, auto& field) {
    if (rows.FieldIndex(name) >= 0)
      ReadField(rows.GetValue(name), field);
  });
}

void SlipRecordsets::ReadLine(const ado::Recordset& rows, SalesSlipLine& line) {
  VisitFields(line, [&](std::string_view name, auto& field) {
    if (rows.FieldIndex(name) >= 0)
      ReadField(rows.GetValue(name), field);
  });
}

void SlipRecordsets::ReadCustomerSnapshot(const ado::Recordset& customer, SalesSlipHeader& header) {
  VisitFields(header, [&](std::string_view name, auto& field) {
    // Cuts the leading "NDfh": the header's NDfhNTmsmNYosi is read from the customer's column
    // NTmsmNYosi. Fields outside the groups below are not touched, even if the customer row has a
    // column of that name.
    const std::string_view column = name.substr(4);
    // NSstTo: how far the customer's billing is closed, which a new slip's questions need.
    const bool snapshot = column.starts_with("Match") || column.starts_with("Contact") ||
                          column.starts_with("NTmsm") || column == "NSstTo";
    if (snapshot && customer.FieldIndex(column) >= 0)
      ReadField(customer.GetValue(column), field);
  });
}

}  // namespace j6360
