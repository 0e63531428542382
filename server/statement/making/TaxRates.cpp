/*
 * Turns the tax-rate table into the rate slots and rate periods of a run, and a party's tax sums
 * into rate groups. Both loaders walk the same rows, sorted by rate. AccumulateRateGroup fills the
 * groups by a plain index; ReindexGroupsBySlot must run after that, so that group i and slot i
 * stand for the same rate for code that reads both by one index.
 */
#include "server/statement/making/TaxRates.h"

#include <array>
#include <cstdlib>

#include "platform/com/Text.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/tools/Rounding.h"
#include "platform/tools/TaxCodes.h"
#include "server/statement/common/FieldReading.h"
#include "server/statement/common/TaxCodeKinds.h"

namespace nsst {
namespace {

using com::Currency;

// The rows of the tax-rate table by rate.
ado::RecordsetPtr TaxRateRows(const StatementCall& call) {
  auto rates =
      CreateOutside<components::ITableQueryFactory>(components::kClsidTaxRatePeriodComponent);
  components::QueryConditionsPtr query;
  framework::CheckComResult(Use(rates).GetRowQuery(database::kTableNTaxRate, query));
  // LoadTaxRateList compares a rate with the row before it only, so equal rates must be neighbours
  // here.
  framework::CheckComResult(Use(query).SortBy("NTaxRateRate"));
  ado::RecordsetPtr rows;
  framework::CheckComResult(rates->Open(query.get(), call.userContext, 3, 3, 3, rows));
  // A successful Open may still leave the recordset empty-handed; raising here spares both loaders
  // a null test.
  if (!rows)
    throw framework::ComFailure(com::E_POINTER, std::nullopt);
  return rows;
}

bool HasReducedRate(const ado::Recordset& row) {
  return ToShort(row, "NTaxRateReducedTaxFlg") == 1;
}

}  // namespace

void LoadTaxRateList(const StatementCall& call, RateSlots& slots) {
  slots = RateSlots{};
  ado::RecordsetPtr rows = TaxRateRows(call);
  // Starts at 0, so leading rows of rate 0 get no slot: 0, 0.05, 0.08, 0.08, 0.10 give three
  // slots.
  Currency previous;
  for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
    if (Amount(*rows, "NTaxRateRate") != previous) {
      previous = ToAmount(*rows, "NTaxRateRate");
      slots.Add(previous, 0);
    }
    // Tested outside the comparison above, so a row that repeats a rate still adds its reduced
    // slot. A row of 0.10 with reduced 0.08 after a row of 0.08 gives the slots 0.08, 0.10, 0.08
    // reduced.
    if (HasReducedRate(*rows))
      slots.Add(ToAmount(*rows, "NTaxRateReducedTaxRate"), 1);
  }
}

void LoadDatedTaxRates(const StatementCall& call, RatePeriods& periods) {
  periods = RatePeriods{};
  ado::RecordsetPtr rows = TaxRateRows(call);
  for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
    // Repeated rates are kept here, unlike in the slot list, because each row has its own dates.
    if (Amount(*rows, "NTaxRateRate") != Currency()) {
      periods.Add({ToLong(*rows, "NTaxRateStartDate"), ToLong(*rows, "NTaxRateEndDate"),
                   ToAmount(*rows, "NTaxRateRate"), 0});
    }
    if (HasReducedRate(*rows)) {
      periods.Add({ToLong(*rows, "NTaxRateStartDate"), ToLong(*rows, "NTaxRateEndDate"),
                   ToAmount(*rows, "NTaxRateReducedTaxRate"), 1});
    }
  }
}

void AccumulateRateGroup(PartyAccumulator& party, size_t index, Currency rate,
                         std::string_view codeKind, const TaxGroupSums& sums,
                         CompanySettingsSource& company) {
  // An index of kRateRoom or more throws std::out_of_range.
  RateGroup& group = party.groups.at(index);
  group.rate = rate;
  group.tax = sums.tax;
  group.includedTax = sums.includedTax;
  group.codeKind = com::text::Left(codeKind, 1);
  group.net = sums.net;
  // The two fractions are not written on this path; they are 0 only when the group was cleared
  // before.
  if (party.taxMethod != 1)
    return;
  // Any fraction rule but 0 (down) and 1 (up) rounds to the nearest unit, so a master value out
  // of range never leaves the statement's tax unrounded.
  const int mode = nuvtools::RoundModeForFraction(party.fractionRule);
  // With K 100, H 0.6, U 50, UH 0.7 and rounding down, the total 151.3 becomes 151 and the
  // exclusive part 100.6 becomes 100. The tax fraction is then 0, the included tax 51, its
  // fraction 1, and the net amount falls by 1.
  const Currency total = sums.tax + sums.taxFraction + sums.includedTax + sums.includedFraction;
  const Currency roundedTotal = nuvtools::RoundCurrency(total, 0, mode);
  const Currency roundedExclusive = nuvtools::RoundCurrency(sums.tax + sums.taxFraction, 0, mode);
  group.taxFraction = roundedExclusive - sums.tax;
  if (company.IncludedTaxRecalcFlag() == 0) {
    group.includedTax = sums.includedTax;
    group.includedFraction = Currency();
    return;
  }
  // Taken as a difference, not rounded by itself, so exclusive and included tax add up to the
  // rounded total.
  group.includedTax = roundedTotal - roundedExclusive;
  group.includedFraction = group.includedTax - sums.includedTax;
  group.net = sums.net - group.includedFraction;
}

std::string FormatTaxRateLabel(Currency rate, std::string_view taxCode,
                               std::span<const nuvtools::TaxCodeRecord> taxCodes) {
  if (rate == Currency())
    return std::string();
  // Tenths of a per cent: a rate's ten-thousandths divided by ten, halves away from zero.
  const int64_t raw = rate.raw();
  // The sign is taken off first so that halves move away from zero on both sides: 0.045 is raw 450
  // and gives 45, printed "4.5".
  const int64_t tenths = (std::llabs(raw) + 5) / 10;
  std::string text = std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
  if (raw < 0)
    text.insert(0, "-");
  if (text.size() < 4)
    text.insert(0, 4 - text.size(), ' ');
  // The two blanks take the display width of the full-width mark, which keeps the labels aligned.
  return text + (nuvtools::IsReducedRateTaxCode(taxCodes, taxCode) ? "%※" : "%  ");
}

bool GroupBelongsToSlot(const RateSlot& slot, Currency rate, std::string_view codeKind) {
  // The only rate that is both a standard (the old 8 %) and a reduced rate.
  static const Currency kSharedRate = Currency::Text("0.08");
  if (rate != slot.rate)
    return false;
  if (slot.rate != kSharedRate)
    return true;
  const bool reducedKind = codeKind == kReducedTaxCodeKind;
  return slot.reduced != 0 ? reducedKind : !reducedKind;
}

void ReindexGroupsBySlot(PartyAccumulator& party, const RateSlots& slots) {
  // The groups are read from a copy because the slots written below overlap them.
  const std::array<RateGroup, kRateRoom> computed = party.groups;
  party.groups = {};
  for (const RateGroup& group : computed) {
    // No break after a match, since a rate can have several slots; if two groups match one slot,
    // the later one stays.
    for (int16_t i = 0; i < slots.count; ++i) {
      const auto slot = static_cast<size_t>(i);
      if (GroupBelongsToSlot(slots.slots[slot], group.rate, group.codeKind))
        party.groups[slot] = group;
    }
  }
}

}  // namespace nsst
