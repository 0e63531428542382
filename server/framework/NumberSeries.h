// The numbering series of the slip servers (table 2003, NDen): the last slip number handed out
// for a series kind, one row per kind.
//
//   column          type    meaning
//   NDenDkbn        short   series kind (the slip kind, or a kind the server derives from it)
//   NDenYearMonth   long    always 0: numbers do not restart by month
//   NDenNumber      long    the last number handed out
//   NDenReserve     long    always 0
//
// A series is advanced inside the calling method's business call, by one statement that stores
// the next number and answers it (ISlipNumberSeries): the series row stays locked until the call
// ends, so a second call advancing the same series waits for the first to commit or roll back
// and takes the number after the one the first kept. No two calls get the same number, and a
// call that rolls back gives its number back. A series without its row starts at 0; storing a
// number into it creates the row.
//
// A series only moves forward, except where it wraps from kMaxSlipNumber to 1 as it hands out the
// next number. A number set by hand moves it up and never back: every number up to the stored one
// may be out on a slip not saved yet, and setting the series back would hand those out again.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/com/HResult.h"
#include "server/framework/ErrorText.h"

namespace components {
struct ArrangementToNumber;
}

namespace framework {

// Slip numbers run from 1 to this; the number after it is 1.
inline constexpr int32_t kMaxSlipNumber = 99'999'999;

// What a series step needs of the calling method: the caller's context, the error text and the
// server module's codes for its refusals.
struct NumberSeriesCall {
  const std::string& userContext;
  ErrorText& errorText;
  com::HRESULT createRefusal;  // the numbering component cannot be created
  com::HRESULT schemaRefusal;  // the empty NDen row cannot be made (kept for the callers' codes)
  com::HRESULT rangeRefusal;   // a number set by hand lies outside the range
};

// The stored number of the series, or nullopt when it has no row. Read to be rewritten, the row
// stays locked to the end of the call; with `toRewrite` false it is only read.
std::optional<int32_t> ReadSeriesNumber(const NumberSeriesCall& call, int16_t seriesKind,
                                        bool toRewrite = true);

// The number after the stored one, 1 after kMaxSlipNumber (and for a series without a row yet or
// holding a number below 0); with `store` the series is set to it (its row created when missing).
int32_t NextSeriesNumber(const NumberSeriesCall& call, int16_t seriesKind, bool store);

// Whether the numbering component numbers a written header itself (TakeSeriesNumberForSlip and
// its commit form serve); else a slip is numbered before it is written.
bool NumbersWrittenSlips(const NumberSeriesCall& call);

// NextSeriesNumber with `store`, the number written at once on the sales slip header NDfhID =
// `slipId`, NDfhDkbn = `slipKind`, or the shipment header of kind 25
// (ISlipNumberSeries::TakeNumberForSlip: one statement where the
// database allows, so the series row is locked for less of the call); nullopt when the numbering
// component offers only its table, and nothing is done.
std::optional<int32_t> TakeSeriesNumberForSlip(const NumberSeriesCall& call, int16_t seriesKind,
                                               int16_t slipKind, int32_t slipId);
// TakeSeriesNumberForSlip at the commit of the call, after its other writes, where the database
// sends writes with the commit (ISlipNumberSeries::TakeNumberForSlipAtCommit): `numbered` is
// given the number once the commit has succeeded. False, nothing done, where it cannot.
bool TakeSeriesNumberForSlipAtCommit(const NumberSeriesCall& call, int16_t seriesKind,
                                     int16_t slipKind, int32_t slipId,
                                     std::function<void(int32_t)> numbered);
// TakeSeriesNumberForSlipAtCommit for an arrangement slip, asked for before the slip is written
// (ISlipNumberSeries::TakeArrangementNumberAtCommit): `slip` names the header and its purchase
// orders by the commit, whose lines' notes take the number too. False, nothing done, where it
// cannot (not in the outermost call either: a caller's call would commit it).
bool TakeArrangementNumberAtCommit(const NumberSeriesCall& call, int16_t seriesKind,
                                   std::shared_ptr<const components::ArrangementToNumber> slip,
                                   std::function<void(int32_t)> numbered);

// Moves the series up to `number`, creating its row when missing; a number at or below the stored
// one changes nothing. A number outside `lowest` .. kMaxSlipNumber is refused (rangeRefusal with
// `rangeMessage`), nothing changed.
void RaiseSeriesTo(const NumberSeriesCall& call, int16_t seriesKind, int32_t number, int32_t lowest,
                   std::string_view rangeMessage);

}  // namespace framework
