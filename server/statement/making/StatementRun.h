// The state of one statement run, held by the statement making object between its methods and
// handed to the steps that fill and read it:
//
//   member        filled by                                  read by
//   lineCounter   every line writer (reset when a run starts) the line writers: NSstEda
//   partyId/OldId the party being built                      every line: NSstNMstOcdID/OldID
//   slots         LoadTaxRateList (at most ten rates)        sales lines, totals, rate summary
//   periods       LoadDatedTaxRates (at most ten)            sales lines (exempt codes)
//   taxCodes      ReadTaxCodeMaster (the company's codes)    sales lines (the reduced rate)
//   party         the summary of the party being built       the summary rows, the totals
//   amounts       the sales lines of the party               the totals
//   subtotal      the slip dispatcher, WriteSubtotalLine     WriteSubtotalLine
//   several…      CheckSeveralCustomers, the headings        the headings (SlipDispatch.h)
//
// Amounts are currencies (ten-thousandths, exact); rates are currency fractions (0.08 for 8 %),
// compared as currencies.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/com/Currency.h"
#include "platform/tools/TaxCodeRecord.h"

namespace nsst {

// Room for rates: slots, periods and rate groups hold at most this many entries.
inline constexpr size_t kRateRoom = 10;

struct RateSlot {
  com::Currency rate;
  uint8_t reduced = 0;  // 1 for a reduced rate
};

// The distinct rates of the tax-rate table, standard and reduced, in the table's rate order.
struct RateSlots {
  int16_t count = 0;
  std::array<RateSlot, kRateRoom> slots{};

  // Adds a slot; false (nothing added) when the room is full.
  bool Add(com::Currency rate, uint8_t reduced);
};

struct RatePeriod {
  int32_t start = 0;  // yyyymmdd, the first day
  int32_t end = 0;    // yyyymmdd, the day after the last, as the tax-rate table keeps it
  com::Currency rate;
  uint8_t reduced = 0;
};

// The rates of the tax-rate table with their periods.
struct RatePeriods {
  int16_t count = 0;
  std::array<RatePeriod, kRateRoom> periods{};

  bool Add(const RatePeriod& period);
};

// The tax of one rate of a party: rate, tax, the statement-level tax fraction, the amount without
// tax, the included tax and its fraction, and the tax code kind (TaxCodeKinds.h).
struct RateGroup {
  com::Currency rate;
  com::Currency tax;
  com::Currency taxFraction;
  com::Currency net;
  com::Currency includedTax;
  com::Currency includedFraction;
  std::string codeKind;
};

// Whether a party's tax method (PartyAccumulator::taxMethod) adds the tax to its amounts.
inline bool AddsTax(int16_t taxMethod) {
  return taxMethod == 2 || taxMethod == 3;
}

// The party being summed; cleared when a party starts.
struct PartyAccumulator {
  int16_t accountKind = 0;    // NSstKamoku
  int16_t taxMethod = 0;      // the master's NSstTax with 4 and 5 taken as 2
  int16_t fractionRule = 0;   // NSstHasu
  int16_t kancyo = 0;         // NSstKancyo
  com::Currency includedTax;  // NSstUchi
  com::Currency slipCount;    // NSstDen
  std::array<RateGroup, kRateRoom> groups{};
  com::Currency discounts;
  com::Currency carryIn;
  com::Currency receipts;
  com::Currency sales;  // with tax
  com::Currency seikin3;
  com::Currency seikin4;
};

// The amounts of a party's sales or purchase lines by rate slot.
struct SlotAmounts {
  com::Currency exclusive;    // lines whose tax is added
  com::Currency inclusive;    // lines whose amount includes the tax
  com::Currency includedTax;  // the tax included
};

struct AmountAccumulators {
  std::array<SlotAmounts, kRateRoom> slots{};
  // Lines whose rate is in no slot: not shown by rate, but part of the statement's total.
  SlotAmounts unmatched;
  com::Currency taxFree;

  // Every exclusive and inclusive amount, the unmatched ones included, and the tax-free amount.
  com::Currency Sum() const;
};

// The subtotal of the slips of one customer inside a statement that covers several.
struct SubtotalState {
  int16_t headingsStarted = 0;
  int16_t pending = 0;  // slips counted since the last subtotal
  com::Currency amount;
  com::Currency tax;
};

struct StatementRun {
  int32_t lineCounter = 0;
  // A statement over several customers (-1) prints a heading before each customer's slips;
  // the customer of the last heading.
  int16_t severalCustomers = 0;
  int32_t currentCustomer = 0;
  int32_t partyId = 0;
  int32_t partyOldId = 0;
  RateSlots slots;
  RatePeriods periods;
  std::vector<nuvtools::TaxCodeRecord> taxCodes;
  PartyAccumulator party;
  AmountAccumulators amounts;
  SubtotalState subtotal;
};

}  // namespace nsst
