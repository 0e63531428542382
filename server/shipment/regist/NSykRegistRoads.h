// The writing roads of the shipment slip server, each a short sequence of the steps:
//
//   InsertSlip   checks, lock "J9460", masters and order links, header and number, lines and
//                tax, order checks, the header written, the order booked from the client's
//                lines, the lines written, stock
//   UpdateSlip   state and copy checks, lock "J9460T", order links and what sales slips
//                invoiced, the old slip's stock taken back, header and lines built again, the
//                order following the change, rewrites, stock
//   DeleteSlip   sales references (unreflected or live), state, masters, the order given back
//                with what the slip changed on it, table deletes, stock
//
// The order side of every road keeps the received backlog following the order's lines and what
// the road changed beyond what it ships under the shipment (OrderFollow, NSykRegistOrderLines.h).
//   WriteNote    a line's sticky note
//
// Locks: a road takes its shipment lock ("J9460") first and the order side's "J5240T" inside the
// order step; no road waits for a shipment lock while it holds "J5240T".
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/HResult.h"
#include "server/framework/StepMessages.h"
#include "server/shipment/common/ShipmentFwd.h"

namespace nuvnsykregist::regist {

class TaxRateTable;

// The refusal of a slip from an order none of whose lines is written (NSYKREG_E_RSCOUNT).
inline constexpr std::string_view kTextNothingToWrite = framework::kNothingToWriteMessage;

struct SlipWrite {
  int16_t slipKind = 0;
  ado::Recordset* header = nullptr;  // the client's; may be null
  ado::Recordset* lines = nullptr;
  std::string_view programClass;
  int16_t vendorType = 0;
};

struct InsertResult {
  com::HRESULT code = com::S_OK;  // the stock update's success code
  ado::RecordsetPtr header;       // the written header, on its row
};

InsertResult InsertSlip(const ShipmentCall& call, TaxRateTable& taxRates, const SlipWrite& slip,
                        bool updateJournalNumber);

// The refusal of an update from a copy of the slip older than the stored one (NSYKREG_E_HEAD_INFO).
inline constexpr std::string_view kTextStaleCopy = framework::kStaleForUpdateMessage;

// The stored slip `slipId` rewritten from the client's. The client's header must carry the
// stored NSykhUpdateTime (0 skips the test); each line keeps the id of the client line it was
// built from, and what sales slips invoiced of it (NSykdRuikei) and was cancelled in transit is
// the stored line's. Refused (NSYKREG_E_DITL_INFO) when an invoiced line would fall below what was
// invoiced, change product or warehouse, or be dropped; (NSYKREG_E_HEAD_INFO) when a reflected
// slip with sales slips made from it would wait for approval again.
com::HRESULT UpdateSlip(const ShipmentCall& call, TaxRateTable& taxRates, int32_t slipId,
                        const SlipWrite& slip);

struct DeleteRequest {
  int32_t slipId = 0;
  int16_t slipKind = 0;
  std::string_view programClass;
  int16_t vendorType = 0;
  bool ignoreApproval = false;
  bool ignoreClose = false;
};

// NSYKREG_E_RSCOUNT while sales slips made from the shipment are unreflected, or live (their
// numbers named); the refusals of the slip's state and masters.
com::HRESULT DeleteSlip(const ShipmentCall& call, const DeleteRequest& request);

struct NoteRequest {
  int32_t slipId = 0;
  int16_t slipKind = 0;
  int16_t lineNumber = 0;
  int16_t flag = 0;
  std::string_view text;
  std::string_view programClass;
};

// NSYKREG_E_HEAD_INFO when the slip has no such line.
void WriteNote(const ShipmentCall& call, const NoteRequest& note);

}  // namespace nuvnsykregist::regist
