// The rates of a statement: the rate slots and rate periods loaded from the tax-rate table, the
// rate groups of a party (AccumulateRateGroup, with the statement-level rounding of tax method 1)
// and the printed label of a rate.
//
// Rates are currency fractions and are compared as currencies, exactly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/com/Currency.h"
#include "platform/tools/TaxCodeRecord.h"
#include "server/statement/common/StatementCall.h"
#include "server/statement/making/StatementRun.h"

namespace nsst {

// The distinct rates of the tax-rate table (table query 2021 of the tax-rate component, by
// NTaxRateRate): one slot for each standard rate that differs from the one before it (a rate of 0
// has none), one reduced slot for every row that has a reduced rate. Slots beyond the room are
// left out. Clears `slots` first. E_POINTER when the component or its query is missing; a rate or
// flag that cannot be converted raises the conversion's error.
void LoadTaxRateList(const StatementCall& call, RateSlots& slots);

// One period for every row with a rate that is not 0, and one more for its reduced rate, with
// the row's dates; at most ten. Clears `periods` first; failures as LoadTaxRateList.
void LoadDatedTaxRates(const StatementCall& call, RatePeriods& periods);

// The sums of one tax group of a party's tax rows.
struct TaxGroupSums {
  com::Currency tax;               // NDfKingaku: the tax of its exclusive tax lines (K)
  com::Currency taxFraction;       // NDfHasu (H)
  com::Currency includedTax;       // NDfUchizei (U)
  com::Currency includedFraction;  // NDfUchizeiHasu (UH)
  com::Currency net;               // NDfZeinuki (Z)
};

// Rate group `index` of the party (below kRateRoom): the rate, the tax code kind (its first
// character), K, U and Z. With tax method 1 the statement rounds the tax to whole units by the
// party's fraction rule (0 down, 1 up, any other value to the nearest): the tax fraction is the
// rounded K + H less K; when the company recomputes included tax (its flag not 0), the included
// tax becomes the rounded K + H + U + UH less the rounded K + H, its fraction that less U, and the
// amount without tax Z less that fraction. Other tax methods leave both fractions 0.
void AccumulateRateGroup(PartyAccumulator& party, size_t index, com::Currency rate,
                         std::string_view codeKind, const TaxGroupSums& sums,
                         CompanySettingsSource& company);

// Whether a rate group (its rate and tax code kind) belongs to rate slot `slot`: the rates are
// equal, and at 8 % the reduced kind goes to the reduced slot and any other kind to the standard
// one.
bool GroupBelongsToSlot(const RateSlot& slot, com::Currency rate, std::string_view codeKind);

// The party's rate groups moved into rate-slot order: each group goes to every slot it belongs to
// (the slots below the slot count); the groups of no slot are dropped.
void ReindexGroupsBySlot(PartyAccumulator& party, const RateSlots& slots);

// The label of a line's rate: "" for a rate of 0; otherwise the per cent with one decimal,
// right-aligned in four characters, then "%※" for a reduced-rate tax code of the company's tax
// code master `taxCodes` (TaxCodeKinds.h) or "%  " (" 8.0%※", "10.0%  ").
std::string FormatTaxRateLabel(com::Currency rate, std::string_view taxCode,
                               std::span<const nuvtools::TaxCodeRecord> taxCodes = {});

}  // namespace nsst
