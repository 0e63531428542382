#include "server/shipment/regist/NSykRegistLineBuild.h"

#include <algorithm>
#include <new>
#include <span>

#include "platform/com/Currency.h"
#include "platform/com/Text.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/Dates.h"
#include "platform/tools/Rounding.h"
#include "server/shipment/common/NSykCalcBaika.h"
#include "server/shipment/common/NSykRegistBase.h"
#include "server/shipment/common/ShipmentCall.h"
#include "server/shipment/regist/NSykRegistInclusiveTax.h"
#include "server/shipment/regist/NSykRegistRows.h"
#include "server/shipment/regist/NSykRegistTaxLines.h"

namespace nuvnsykregist::regist {
namespace {

using com::Currency;
using nuvtools::TaxCodeRecord;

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

void SetDoneFlags(ShipmentLineRecord& record) {
  const Currency quantity = Abs(record.quantity);
  const Currency sold = Abs(record.sold);
  const Currency cancelled = Abs(record.cancelled);
  record.done = quantity > nuvtools::CurrencyAdd(sold, cancelled) ? 0 : 1;
  record.openAtClose = quantity > cancelled ? 0 : 1;
}

Currency InTransitAmount(const ShipmentLineRecord& record, int16_t companyFraction) {
  if (record.sold == Currency() && record.cancelled == Currency()) {
    return record.done == 0 && record.lineKind != kTaxLine
               ? nuvtools::CurrencyAdd(record.amount, record.outsideTax)
               : Currency();
  }
  if (record.lineKind != kGoodsLine)
    return record.done == 0 ? record.amount : Currency();
  const Currency rest = nuvtools::CurrencySubtract(
      record.quantity, nuvtools::CurrencyAdd(record.sold, record.cancelled));
  // A line of quantity 0 has nothing to prorate by: its amount and outside tax count whole.
  const bool prorated = record.quantity != Currency();
  const auto prorate = [&](Currency value) {
    return prorated
               ? nuvtools::CurrencyDivide(nuvtools::CurrencyMultiply(value, rest), record.quantity)
               : value;
  };
  const Currency amountPart = record.unitPrice != Currency()
                                  ? nuvtools::CurrencyMultiply(record.unitPrice, rest)
                                  : prorate(record.amount);
  const Currency taxPart = prorate(record.outsideTax);
  return nuvtools::RoundCurrency(nuvtools::CurrencyAdd(amountPart, taxPart), 0,
                                 CCalcBaika::GetRoundMode(companyFraction));
}

// The stamps every written line takes.
void Stamp(ShipmentLineRecord& record, const LineBuildInput& input, int16_t conditionClass,
           int32_t today) {
  if (!input.keepLineIds)
    record.id = 0;
  record.slipKind = input.slipKind;
  record.headerId = 0;
  record.inputDate = today;
  record.conditionClass = conditionClass;
  record.updateTime = 0.0;
  record.programClass = com::text::Left(input.programClass, TextWidth("NSykdProgramClass"));
  record.vendorType = input.vendorType;
}

std::vector<ShipmentLineRecord> Reserved(const ShipmentCall& call, int64_t capacity) {
  std::vector<ShipmentLineRecord> records;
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

std::vector<ShipmentLineRecord> BuildLineRecords(const ShipmentCall& call, TaxRateTable& taxRates,
                                                 const LineBuildInput& input,
                                                 ado::Recordset& header, ado::Recordset& lines) {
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
  std::vector<ShipmentLineRecord> records = Reserved(call, int64_t{count} + added + adjusted);

  const bool newSlip = Long(header, "NSykhID") == 0;
  const int16_t conditionClass = Short(header, "NSykhConditionClass");
  const int16_t companyFraction = call.base.GetCompanyRounding();
  const int32_t today = nuvtools::Today();
  int16_t taxLineNumber = kFirstTaxLineNumber;
  Currency inTransitTotal;
  bool sticky = false;
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    if (LeftOut(lines, newSlip, groups, table))
      continue;
    ShipmentLineRecord record = ReadLineRecord(lines);
    Stamp(record, input, conditionClass, today);
    const bool taxLine = record.lineKind == kTaxLine;
    record.lineNumber = taxLine ? taxLineNumber++ : static_cast<int16_t>(records.size());
    if (taxLine)
      std::fill(std::begin(record.projects), std::end(record.projects), 0);
    if (record.lineKind == kGoodsLine)
      SetDoneFlags(record);
    record.inTransit = InTransitAmount(record, companyFraction);
    inTransitTotal = nuvtools::CurrencyAdd(inTransitTotal, record.inTransit);
    sticky = sticky || record.stickyFlag == 1;
    records.push_back(std::move(record));
  }
  if (HasRows(*adjustments)) {
    for (adjustments->MoveFirst(); !adjustments->IsEOF(); adjustments->MoveNext()) {
      ShipmentLineRecord record = ReadLineRecord(*adjustments);
      Stamp(record, input, conditionClass, today);
      record.lineNumber = taxLineNumber++;
      sticky = sticky || record.stickyFlag == 1;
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
  const std::vector<ShipmentLineRecord> records =
      BuildLineRecords(call, taxRates, input, header, lines);
  ado::RecordsetPtr built = EmptyLayout(call, nuvschema::MakeNSykdRecordset);
  AppendLineRows(*built, records);
  built->MoveFirst();
  return built;
}

}  // namespace nuvnsykregist::regist
