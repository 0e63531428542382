#include "client/checklist/SlipLoading.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "client/checklist/ChecklistSlip.h"
#include "client/slipkit/RecordValues.h"
#include "platform/com/Text.h"
#include "platform/tools/NumericValues.h"
#include "platform/tools/TextNormalizer.h"

namespace j6361 {
namespace {

constexpr int16_t kTaxLine = 7;

// Members the checklist never reads from the reader's rows: they stay 0 or empty.
constexpr std::array<std::string_view, 7> kHeaderNotRead = {
    "NDfhFusenFlag",         "NDfhYunyu",
    "NDfhNTmsmKai1",         "NDfhVendorType",
    "NDfhNTmsmDeliveryDays", "NDfhNTmsm3DeliveryDays",
    "NDfhMotoDenpYmd"};
constexpr std::array<std::string_view, 10> kLineNotRead = {
    "NDfLink1OldID", "NDfLink1Code", "NDfLink1ShortName", "NDfLink1LongName1", "NDfLink1LongName2",
    "NDfVendorType", "NDfAccCode",   "NDfAccName",        "NDfAccLongName",    "NDfTaxCodeKbn"};

template <size_t N>
bool Skipped(const std::array<std::string_view, N>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// A column's value into a member: a text trimmed as the reader's texts are, then cut at the
// member's width (FixedText cuts on a character boundary).
template <class Field>
void ReadMember(const ado::Recordset& rows, std::string_view name, Field& field) {
  const com::Variant value = rows.GetValue(name);
  if constexpr (slipkit::IsFixedText<Field>::value) {
    if (value.IsNull() || value.IsEmpty()) {
      field = {};
      return;
    }
    std::string text = value.ToText();
    nuvtools::NormalizeInPlace(text, 1);
    field.AssignUtf8(text);
  } else {
    slipkit::ReadColumnValue(value, field);
  }
}

bool HasColumn(const ado::Recordset& rows, std::string_view name) {
  return rows.FieldIndex(name) >= 0;
}

}  // namespace

SlipRefused::SlipRefused(int32_t message, int32_t lineNumber)
    : std::runtime_error("a slip line numbered " + std::to_string(lineNumber) +
                         " lies outside the slip's 200 lines"),
      message_(message),
      lineNumber_(lineNumber) {}

void ReadHeaderRs(ado::Recordset& header, ChecklistSlip& slip) {
  VisitFields(slip.header, [&](std::string_view name, auto& field) {
    if (!Skipped(kHeaderNotRead, name))
      ReadMember(header, name, field);
  });
  // The project short names where the answer carries them, else the projects' names as far as
  // the short name holds them (the slip front's header answers the names only).
  ReadMember(header, HasColumn(header, "NDfhPj2SName") ? "NDfhPj2SName" : "NDfhPj2Name",
             slip.NDfhPj2SName);
  ReadMember(header, HasColumn(header, "NDfhPj3SName") ? "NDfhPj3SName" : "NDfhPj3Name",
             slip.NDfhPj3SName);
}

int32_t ReadDetailRs(ado::Recordset& lines, ChecklistSlip& slip) {
  slip.lineFlags.fill(0);
  int32_t count = 0;
  if (lines.IsBOF() && lines.IsEOF())
    return 0;
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    const int32_t number = nuvtools::LongValue(lines.GetValue("NDfEda"));
    const int16_t kind = nuvtools::ShortValue(lines.GetValue("NDfMkbn"));
    if (kind == kTaxLine)
      continue;
    if (number < 0 || number >= ChecklistSlip::kLines)
      throw SlipRefused(kMsgLineOutOfRange, number);
    ChecklistSlipLine& line = slip.lines[number];
    VisitFields(line, [&](std::string_view name, auto& field) {
      if (!Skipped(kLineNotRead, name))
        ReadMember(lines, name, field);
    });
    const bool holds = line.NDfMkbn != 0 || line.NDfSuryo != com::Currency{};
    slip.lineFlags[static_cast<size_t>(number)] = holds && line.NDfSiji != kDirectedLine ? 1 : 0;
    ++count;
  }
  return count;
}

}  // namespace j6361
