// Slip numbers: the numbering series of the slip kinds (table 2003, NDen; its model and why a
// number cannot repeat are in framework/NumberSeries.h), the next unused number and the key check.
// Every read and write of a series runs in the calling method's transaction, which the database
// serialises (it takes its write lock when the call begins): a number read and stored in one call
// cannot be read by another call before that one ends.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "server/framework/NumberSeries.h"
#include "server/sales/regist/NDfRegistFwd.h"

namespace nuvndfregist {

// The numbering series of a slip kind and class (NDenDkbn): purchase class 6 -> 16, sales
// class 5 -> 56, sales class 6 -> 55, every other pair the slip kind itself. The classes given a
// series of their own are exactly those whose keys CheckDuplicateKey checks.
int16_t GetNumberingKind(int16_t slipKind, int16_t slipClass);

namespace regist {

// Slip numbers run from 1 to this; the number after it is 1.
inline constexpr int32_t kMaxDenno = framework::kMaxSlipNumber;

// The number after the stored one of the series of (kind, class), 1 after kMaxDenno (and for a
// series without a row yet, or one holding a number below 0); with `store` not 0 the series is
// set to it (its row created when missing).
int32_t GetNewDenno(const RegistCall& call, int16_t slipKind, int16_t slipClass, int16_t store);
// GetNewDenno with `store`, the number written at once on the stored header `slipId` of the kind
// (framework::TakeSeriesNumberForSlip), answering it; nullopt, nothing done, for a class whose
// key CheckDuplicateKey checks before its number is written, or a numbering component that
// offers only its table.
std::optional<int32_t> NumberSlipHeader(const RegistCall& call, int16_t slipKind, int16_t slipClass,
                                        int32_t slipId);
// Where one writer holds the whole database (SQLite): GetNewDenno with `store`, for a header
// about to be written with it; nullopt, nothing done, where writers lock rows (the number is
// then taken last, NumberSlipHeader) or for a class whose key CheckDuplicateKey checks.
std::optional<int32_t> NumberBeforeHeaderWrite(const RegistCall& call, int16_t slipKind,
                                               int16_t slipClass);
// NumberSlipHeader at the commit of the call (framework::TakeSeriesNumberForSlipAtCommit),
// `numbered` given the number once the commit succeeded; false, nothing done, where it cannot.
bool NumberSlipHeaderAtCommit(const RegistCall& call, int16_t slipKind, int16_t slipClass,
                              int32_t slipId, std::function<void(int32_t)> numbered);
// Moves the series of (kind, class) up to `number`, creating its row when missing. A number at
// or below the stored one changes nothing. NDFREG_E_GET_DENNO for a number outside
// 1 .. kMaxDenno (nothing changed); NDFREG_E_CREATE_SCHEMA when the NDen layout cannot be made.
void SaveNDenNumber(const RegistCall& call, int16_t slipKind, int16_t slipClass, int32_t number);
// The first number from `start` that no stored slip of (kind, class) carries; 0 (nothing stored)
// when the search answers no row. A number above kMaxDenno restarts the search at 1 once;
// NDFREG_E_GET_DENNO when that too finds none up to kMaxDenno. With `store` not 0 and a number
// above 0 the series of the found row's kind and class is moved up to it (SaveNDenNumber).
int32_t AssignDenno(const RegistCall& call, int32_t start, int16_t slipKind, int16_t slipClass,
                    int16_t store);
// Whether a reflected header (condition class 1) has the key (kind, class, number).
bool SlipKeyExists(const RegistCall& call, int16_t slipKind, int16_t slipClass, int32_t number);
// Before the slip is written: NDFREG_E_REPETITION_KEY when the caller's registration key is stored
// already, its slip with it (framework::RefuseStoredRegistrationKey).
void RefuseStoredRegistKey(const RegistCall& call);
// Once the slip is written: the caller's registration key beside its id
// (framework::StoreRegistrationKey).
void StoreRegistKey(const RegistCall& call, std::string_view programClass, int32_t slipId);

// Whether a live header (condition class 0 or 1) other than a replaced or deleted version holds
// the header's number under the key the typed-number check narrows it to: a class with a series
// of its own (purchase class 6, sales classes 5 and 6) by its class alone; else purchase by
// party, date, account item and class, payment by party, date and account item, sales by party,
// date and class, goods issue and deposit by party and date.
bool LiveNumberTaken(const RegistCall& call, ado::Recordset& header);
// Refuses (NDFREG_E_REPETITION_KEY) a header of a purchase, payment, goods issue, sales or
// deposit slip (not a tax adjustment, class 7) whose number (above 0) is taken
// (LiveNumberTaken). Called inside the saving transaction, so two callers storing one number at
// once meet here or, at the latest, at the table's unique index (DB_E_DUPLICATE).
void CheckDuplicateKey(const RegistCall& call, ado::Recordset& header);

}  // namespace regist
}  // namespace nuvndfregist
