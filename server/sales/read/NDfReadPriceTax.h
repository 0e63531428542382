// Moving a unit price between the tax-excluded and the tax-included convention: the tax rate
// of a tax kind on a date (normal, or reduced where the product takes it and the period offers
// one), the tax part of an amount, and that part rounded as a unit price of the product's
// decimals with the party's fraction handling, added to a price or taken out of it.
//
// Amounts are exact CURRENCY values; a step that leaves the currency range fails with the COM
// error DISP_E_OVERFLOW rather than wrap. Every rate is read afresh from the tax rate query
// component (table 2021) for the call's user context.
#pragma once

#include <cstdint>

#include "platform/com/Currency.h"

namespace nuvndfregist {

struct ReadCall;

// The tax rate period of a tax kind valid on a date (zeros when there is none).
struct TaxRateRecord {
  int16_t kind = 0;
  com::Currency rate;
  int32_t startDate = 0;
  int32_t endDate = 0;
  int16_t reducedFlag = 0;  // 1: the period has a reduced rate
  com::Currency reducedRate;

  // The rate a product pays: the reduced one when it takes it and the period has one.
  com::Currency RateFor(int16_t productReduced) const {
    return reducedFlag == 1 && productReduced != 0 ? reducedRate : rate;
  }
};

// How one price is converted: the slip date, the party's fraction handling (Hasu), the
// product's tax kind and unit-price digits, and whether it takes the reduced rate on this side.
struct PriceTaxTerms {
  int32_t date;
  int16_t fraction;
  int16_t taxKind;
  int16_t digits;
  int16_t reduced;
};

// The period of `taxKind` valid on `date`. Never fails: when the tax rate query component
// cannot be created (its refusal text is still stored in the call's error text) or a query
// fails, the record read so far (zeros) is answered.
TaxRateRecord ReadTaxRateRecord(ReadCall& call, int16_t taxKind, int32_t date);

// The unrounded tax part of `amount`: 0 for amount 0, tax kind 0, no period or a rate of 0;
// amount × (1 + rate) − amount when `taxIncluded` is 0, else amount × rate ÷ (1 + rate).
// NDFREG_E_CREATE_IF when the tax rate query component cannot be created.
com::Currency TaxOfAmount(ReadCall& call, int32_t date, int16_t taxKind, int16_t taxIncluded,
                          com::Currency amount, int16_t reduced);

// The tax-included price of a tax-excluded one, and the reverse: the tax part rounded to the
// unit-price decimals (0, 1, else 2) by the fraction handling's mode, added or taken out.
com::Currency AddTaxToPrice(ReadCall& call, const PriceTaxTerms& terms, com::Currency price);
com::Currency RemoveTaxFromPrice(ReadCall& call, const PriceTaxTerms& terms, com::Currency price);

}  // namespace nuvndfregist
