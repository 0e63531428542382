#include "server/shipment/regist/NSykRegistLineBuild.h"

#include <algorithm>
#include <new>
#include <span>

#include "platform/com/Currency.h"
#include "platform/com/Text.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/schema/RecordRows.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/Dates.h"
#include "platform/tools/Rounding.h"
#include "server/shipment/common/NSykCalcBaika.h"
#include "server/shipment/common/NSykRegistBase.h"
#include "server/shipment/common/ShipmentCall.h"
#include "server/shipment/regist/NSykRegistHeaderTotals.h"
#include "server/shipment/regist/NSykRegistInclusiveTax.h"
#include "server/shipment/regist/NSykRegistRows.h"
#include "server/shipment/regist/NSykRegistTaxLines.h"

namespace nuvnsykregist::regist {
namespace {

using com::Currency;
using nuvtools::TaxCodeRecord;
using LineRecord = nuvschema::ShipmentLineRecord;

struct GroupFlags {
  Currency rate;
  int16_t taxClass = 0;
  bool ordinary = false;
  bool tax = false;
};

const GroupFlags* FindGroup(const std::vector<GroupFlags>& groups, Currency rate,
                            int16_t taxClass) {
  for (const GroupFlags& group : groups) {
    if (group.rate == rate && group.taxClass == taxClass)
      return &group;
  }
  return nullptr;
}

void Enter(std::vector<GroupFlags>& groups, Currency rate, int16_t taxClass, bool ordinary) {
  auto found = std::find_if(groups.begin(), groups.end(), [&](const GroupFlags& group) {
    return group.rate == rate && group.taxClass == taxClass;
  });
  if (found == groups.end())
    found = groups.insert(groups.end(), GroupFlags{.rate = rate, .taxClass = taxClass});
  (ordinary ? found->ordinary : found->tax) = true;
}

bool IsEmptyTaxLine(const ado::Recordset& line) {
  return Short(line, "NSykdMkbn") == kTaxLine && Money(line, "NSykdSotozei") == Currency() &&
         Money(line, "NSykdHasu") == Currency();
}

// The first pass: tax lines that carry tax completed, and the groups of the slip's lines.
std::vector<GroupFlags> CompleteAndGroup(const ShipmentCall& call, const ado::Recordset& header,
                                         ado::Recordset& lines, int32_t count,
                                         std::span<const TaxCodeRecord> table) {
  std::vector<GroupFlags> groups;
  lines.MoveFirst();
  for (int32_t i = 0; i < count && !lines.IsEOF(); ++i, lines.MoveNext()) {
    if (Short(lines, "NSykdMkbn") != kTaxLine) {
      Enter(groups, Money(lines, "NSykdTaxRate"),
            TaxCodeClass(table, Trimmed(lines, "NSykdTaxCode")), true);
      continue;
    }
    if (IsEmptyTaxLine(lines) && Short(lines, "NSykdKomi") == 0)
      continue;
    CompleteTaxLine(call, header, lines, table);
    Enter(groups, Money(lines, "NSykdTaxRate"), TaxCodeClass(table, Trimmed(lines, "NSykdTaxCode")),
          false);
  }
  return groups;
}

// Whether the second pass leaves the line out.
bool LeftOut(const ado::Recordset& line, bool newSlip, const std::vector<GroupFlags>& groups,
             std::span<const TaxCodeRecord> table) {
  if (Short(line, "NSykdMkbn") == kTaxLine) {
    if (Short(line, "NSykdKomi") == 1)
      return true;  // an old adjustment line: new ones are made
    if (IsEmptyTaxLine(line) &&
        FindGroup(groups, Money(line, "NSykdTaxRate"),
                  TaxCodeClass(table, Trimmed(line, "NSykdTaxCode"))) == nullptr) {
      return true;
    }
  }
  return newSlip && Short(line, "NsykdSiji") == 0 && Long(line, "NSykdNJucdID") != 0;
}

void SetDoneFlags(LineRecord& record) {
  const Currency quantity = Abs(record.NSykdSuryo);
  const Currency sold = Abs(record.NSykdRuikei);
  const Currency cancelled = Abs(record.NSykdRuikei2);
  record.NSykdSumiFlg = quantity > nuvtools::CurrencyAdd(sold, cancelled) ? 0 : 1;
  record.NSykdOtiFlg = quantity > cancelled ? 0 : 1;
}

Currency InTransitAmount(const LineRecord& record, int16_t companyFraction) {
  if (record.NSykdRuikei == Currency() && record.NSykdRuikei2 == Currency()) {
    return record.NSykdSumiFlg == 0 && record.NSykdMkbn != kTaxLine
               ? nuvtools::CurrencyAdd(record.NSykdKingaku, record.NSykdSotozei)
               : Currency();
  }
  if (record.NSykdMkbn != kGoodsLine)
    return record.NSykdSumiFlg == 0 ? record.NSykdKingaku : Currency();
  const Currency rest = nuvtools::CurrencySubtract(
      record.NSykdSuryo, nuvtools::CurrencyAdd(record.NSykdRuikei, record.NSykdRuikei2));
  // A line of quantity 0 has nothing to prorate by: its amount and outside tax count whole.
  const bool prorated = record.NSykdSuryo != Currency();
  const auto prorate = [&](Currency value) {
    return prorated ? nuvtools::CurrencyDivide(nuvtools::CurrencyMultiply(value, rest),
                                               record.NSykdSuryo)
                    : value;
  };
  const Currency amountPart = record.NSykdTanka != Currency()
                                  ? nuvtools::CurrencyMultiply(record.NSykdTanka, rest)
                                  : prorate(record.NSykdKingaku);
  const Currency taxPart = prorate(record.NSykdSotozei);
  return nuvtools::RoundCurrency(nuvtools::CurrencyAdd(amountPart, taxPart), 0,
                                 CCalcBaika::GetRoundMode(companyFraction));
}

// The widths the build cuts a line's texts to, in UTF-16 units: some are narrower than their
// columns (NSykdSize, NSykdTani, NSykdBiko, NSykdChar3), and every written line keeps to them.
struct TextWidth {
  std::string LineRecord::*member;
  size_t width;
};
constexpr size_t kProgramClassWidth = 5;
constexpr TextWidth kTextWidths[] = {
    {&LineRecord::NSykdMei, 40},         {&LineRecord::NSykdKikaku, 36},
    {&LineRecord::NSykdColor, 7},        {&LineRecord::NSykdSize, 5},
    {&LineRecord::NSykdTani, 4},         {&LineRecord::NSykdBiko, 20},
    {&LineRecord::NSykdFusenString, 30}, {&LineRecord::NSykdChar1, 64},
    {&LineRecord::NSykdChar2, 128},      {&LineRecord::NSykdChar3, 256},
    {&LineRecord::NSykdTaxCode, 2},
};

// Every column the build reads of a line row: a row lacking one fails by the column's name, as
// the recordset fails for an unknown column, rather than reading as 0.
void RequireLineColumns(const ado::Recordset& layout, const ado::Recordset& lines) {
  for (int32_t f = 0; f < layout.FieldCount(); ++f) {
    const std::string& column = layout.Field(f).name;
    if (lines.FieldIndex(column) < 0)
      static_cast<void>(lines.GetValue(column));  // throws
  }
}

// The record of the current line row, stamped as every written line is; texts lose their
// trailing blanks and are cut at their widths.
LineRecord StampedLine(const nuvschema::ShipmentLineRows& reader, const ado::Recordset& line,
                       const LineBuildInput& input, int16_t conditionClass, int32_t today) {
  LineRecord record;
  reader.Fill(record, line);
  for (const TextWidth& text : kTextWidths) {
    std::string& value = record.*text.member;
    value = com::text::Left(com::text::TrimRightBlanks(value), text.width);
  }
  if (!input.keepLineIds)
    record.NSykdID = 0;
  record.NSykdDkbn = input.slipKind;
  record.NSykdNHedID = 0;
  record.NSykdInputDate = today;
  record.NSykdConditionClass = conditionClass;
  record.NSykdUpdateTime = 0.0;
  record.NSykdProgramClass = com::text::Left(input.programClass, kProgramClassWidth);
  record.NSykdVendorType = input.vendorType;
  return record;
}

std::vector<LineRecord> Reserved(const ShipmentCall& call, int64_t capacity) {
  std::vector<LineRecord> records;
  try {
    records.reserve(static_cast<size_t>(std::max<int64_t>(capacity, 0)));
  } catch (const std::bad_alloc&) {
    call.Refuse(NSYKREG_E_MEMORY_ALLOC, kTextMemory);
  } catch (const std::length_error&) {
    call.Refuse(NSYKREG_E_MEMORY_ALLOC, kTextMemory);
  }
  return records;
}

}  // namespace

std::vector<LineRecord> BuildLineRecords(const ShipmentCall& call, TaxRateTable& taxRates,
                                         const LineBuildInput& input, ado::Recordset& header,
                                         ado::Recordset& lines) {
  if (lines.RecordCount() < 1)
    call.Refuse(NSYKREG_E_RSCOUNT, kTextNoRecords);
  const int32_t count = lines.RecordCount();
  const std::span<const TaxCodeRecord> table = taxRates.Get(call);
  header.MoveFirst();

  const std::vector<GroupFlags> groups = CompleteAndGroup(call, header, lines, count, table);
  int32_t added = 0;
  if (std::any_of(groups.begin(), groups.end(),
                  [](const GroupFlags& group) { return group.ordinary && !group.tax; })) {
    added = AddMissingTaxLines(call, header, lines, input.vendorType, table);
  }
  lines.MoveFirst();
  ado::RecordsetPtr adjustments;
  const int32_t adjusted = MakeInclusiveTaxLines(call, header, lines, adjustments, table,
                                                 input.programClass, input.vendorType);
  std::vector<LineRecord> records = Reserved(call, int64_t{count} + added + adjusted);
  RequireLineColumns(*EmptyLayout(call, nuvschema::MakeNSykdRecordset), lines);

  const bool newSlip = Long(header, "NSykhID") == 0;
  const int16_t conditionClass = Short(header, "NSykhConditionClass");
  const int16_t companyFraction = call.base.GetCompanyRounding();
  const int32_t today = nuvtools::Today();
  int16_t taxLineNumber = kFirstTaxLineNumber;
  Currency inTransitTotal;
  bool sticky = false;
  const nuvschema::ShipmentLineRows reader(lines);
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    if (LeftOut(lines, newSlip, groups, table))
      continue;
    LineRecord record = StampedLine(reader, lines, input, conditionClass, today);
    const bool taxLine = record.NSykdMkbn == kTaxLine;
    record.NSykdEda = taxLine ? taxLineNumber++ : static_cast<int16_t>(records.size());
    if (taxLine)
      record.NSykdPj1ID = record.NSykdPj2ID = record.NSykdPj3ID = 0;
    if (record.NSykdMkbn == kGoodsLine)
      SetDoneFlags(record);
    record.NSykdSekisouGaku = InTransitAmount(record, companyFraction);
    inTransitTotal = nuvtools::CurrencyAdd(inTransitTotal, record.NSykdSekisouGaku);
    sticky = sticky || record.NSykdFusenFlag == 1;
    records.push_back(std::move(record));
  }
  if (HasRows(*adjustments)) {
    const nuvschema::ShipmentLineRows adjustmentReader(*adjustments);
    for (adjustments->MoveFirst(); !adjustments->IsEOF(); adjustments->MoveNext()) {
      LineRecord record = StampedLine(adjustmentReader, *adjustments, input, conditionClass, today);
      record.NSykdEda = taxLineNumber++;
      sticky = sticky || record.NSykdFusenFlag == 1;
      records.push_back(std::move(record));
    }
  }

  header.SetValue("NSykhKingaku4", com::Variant(inTransitTotal));
  if (sticky)
    header.SetValue("NSykhFusenFlag", com::Variant(int16_t{1}));
  header.Update();
  return records;
}

ado::RecordsetPtr BuildDetailRecordset(const ShipmentCall& call, TaxRateTable& taxRates,
                                       const LineBuildInput& input, ado::Recordset& header,
                                       ado::Recordset& lines) {
  const std::vector<LineRecord> records = BuildLineRecords(call, taxRates, input, header, lines);
  ado::RecordsetPtr built = EmptyLayout(call, nuvschema::MakeNSykdRecordset);
  nuvschema::AppendShipmentLineRows(*built, records);
  built->MoveFirst();
  SetHeaderTotals(call, header, *built);
  return built;
}

}  // namespace nuvnsykregist::regist
