/*
 * Turns a checklist slip back into recordset rows by visiting the record's members and setting the
 * columns of the same names. Both writers first drop the members on their exclusion list, then put
 * fixed values in a few columns and pass the rest through slipkit::FieldValue. The header writer
 * leaves the slip unchanged, while the line writer also clears a mark in it.
 */
#include "client/checklist/SlipTransfer.h"

#include <algorithm>
#include <array>
#include <string>

#include "client/checklist/ChecklistProgram.h"
#include "client/checklist/ChecklistSlip.h"
#include "client/slipkit/RecordValues.h"
#include "platform/com/Text.h"
#include "platform/com/Variant.h"

namespace j6361 {
namespace {

// ReadHeaderRs skips these three as well, so loading gives the record no value to pass on.
constexpr std::array<std::string_view, 3> kHeaderNotWritten = {
    "NDfhNTmsmDeliveryDays", "NDfhNTmsm3DeliveryDays", "NDfhMotoDenpYmd"};
// ReadDetailRs skips six of these too; NDfNSmsmKomi, NDfNSmsmReducedTaxHan, NDfTaxRateShi and
// NDfNSmsmReducedTaxShi are not on its list, so their loaded values stay in the record and do not
// reach the row.
constexpr std::array<std::string_view, 10> kLineNotWritten = {"NDfAccCode",
                                                              "NDfAccName",
                                                              "NDfAccLongName",
                                                              "NDfLink1LongName1",
                                                              "NDfLink1LongName2",
                                                              "NDfNSmsmKomi",
                                                              "NDfNSmsmReducedTaxHan",
                                                              "NDfTaxRateShi",
                                                              "NDfNSmsmReducedTaxShi",
                                                              "NDfTaxCodeKbn"};

template <size_t N>
bool Listed(const std::array<std::string_view, N>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

void WriteHeaderRs(ado::Recordset& rows, const ChecklistSlip& slip, std::u16string_view programId) {
  rows.AddNew();
  VisitFields(slip.header, [&](std::string_view name, const auto& field) {
    if (Listed(kHeaderNotWritten, name))
      return;
    if (name == "NDfhPast")
      slipkit::SetColumn(rows, name, com::Variant(int16_t{0}));
    else if (name == "NDfhVendorType")
      slipkit::SetColumn(rows, name, com::Variant(kVendorType));
    else if (name == "NDfhProgramClass")
      slipkit::SetColumn(rows, name, com::Variant(com::text::FromUtf16(programId)));
    else
      slipkit::SetColumn(rows, name, slipkit::FieldValue(field));
  });
  rows.Update();
}

void WriteDetailRs(ado::Recordset& rows, ChecklistSlip& slip, int32_t firstLine, int32_t endLine) {
  const int32_t end = std::clamp(endLine, 0, ChecklistSlip::kLines);
  for (int32_t i = std::max(firstLine, 0); i < end; ++i) {
    ChecklistSlipLine& line = slip.lines[i];
    // The lineFlags entry that ReadDetailRs derived from this mark is not recomputed here.
    if (line.NDfSiji == kDirectedLine)
      line.NDfSiji = 0;
    if (line.NDfNSmsmOldID == 0)
      continue;
    // The same test as `holds` in ReadDetailRs: kind 0 with quantity 3 gives a row, and so does
    // kind 1 with quantity 0.
    if (line.NDfMkbn == 0 && line.NDfSuryo == com::Currency{})
      continue;
    rows.AddNew();
    VisitFields(line, [&](std::string_view name, const auto& field) {
      if (Listed(kLineNotWritten, name))
        return;
      if (name == "NDfVendorType")
        slipkit::SetColumn(rows, name, com::Variant(kVendorType));
      else if (name == "NDfLink1OldID")
        slipkit::SetColumn(rows, name, com::Variant(int32_t{0}));
      else if (name == "NDfLink1Code" || name == "NDfLink1ShortName")
        slipkit::SetColumn(rows, name, com::Variant(std::string()));
      else
        slipkit::SetColumn(rows, name, slipkit::FieldValue(field));
    });
    rows.Update();
  }
}

}  // namespace j6361
