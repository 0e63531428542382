// Slip numbers of shipment slips: each slip kind numbers from a series of its own in the
// framework's numbering series (table 2003, NDen; framework/NumberSeries.h says why no number is
// handed out twice and why a series only moves forward). The series is read and written inside
// the calling method's business call, which the database serialises with every other writer.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "server/framework/StepMessages.h"
#include "server/shipment/common/ShipmentFwd.h"

namespace nuvnsykregist::regist {

// The refusal of a number outside 1 .. 99,999,999 (NSYKREG_E_GET_DENNO).
inline constexpr std::string_view kTextNumberRange = framework::kNumberFromOneMessage;

// The number after the kind's last one: 1 after 99,999,999, and for a kind without its series
// row (or one holding a number outside the range). With `store` the series is set to it, its
// row created when missing. NSYKREG_E_CREATE_IF without the numbering component.
int32_t GetNewDenno(const ShipmentCall& call, int16_t slipKind, bool store);
// Before the slip is written: NSYKREG_E_REPETITION_KEY when the caller's registration key is stored
// already, its slip with it (framework::RefuseStoredRegistrationKey).
void RefuseStoredRegistKey(const ShipmentCall& call);
// Once the slip is written: the caller's registration key beside its id
// (framework::StoreRegistrationKey).
void StoreRegistKey(const ShipmentCall& call, std::string_view programClass, int32_t slipId);

// Numbers the header just written (its first row; NSykhDenno 0) with the kind's next number.
// Where the database sends writes with the commit and this is the outermost call, the number is
// taken with the commit, so the series row every saver of the kind needs is held for the commit
// only; the row is given the number once the commit succeeded. Otherwise now, in one step with
// the header's write. NSYKREG_E_GET_DENNO when the series answers no number.
void NumberWrittenHeader(const ShipmentCall& call, int16_t slipKind,
                         const ado::RecordsetPtr& header);

// Whether a new slip is numbered once written (NumberWrittenHeader) rather than before.
bool NumbersWrittenHeaders(const ShipmentCall& call);

// Moves the kind's series up to `number`, creating its row when missing; a number at or below
// the stored one changes nothing (it may already be out on a slip). NSYKREG_E_GET_DENNO with
// kTextNumberRange for a number outside 1 .. 99,999,999, nothing changed.
void StoreDenno(const ShipmentCall& call, int16_t slipKind, int32_t number);

// Whether `number` lies in 1 .. 99,999,999.
bool IsSlipNumber(int32_t number);

}  // namespace nuvnsykregist::regist
