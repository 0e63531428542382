// What the order screen asks the order slip front about stored slips: a slip with its rights and
// status words, the neighbouring slip under a condition, the slip refreshed from the masters or
// built from an estimate, its deletion, whether lines may be deleted, and the registration of a
// slip. Each call makes its own front (on the thread that calls it); every failure is raised as
// com::ComError with the front's description, a front that cannot be made as E_FAIL.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "client/order/OrderRecordsets.h"
#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"

namespace slipkit {
struct FetchedSlip;
}

namespace j5240 {

using slipkit::FetchedSlip;

// The stored header row an insert answers.
struct InsertedSlip {
  int32_t id = 0;
  int32_t number = 0;
  int16_t condition = 0;
  com::Variant updateTime;
};

// The calls' fixed arguments: the slip kind and the program id as program class.
struct OrderCaller {
  int16_t slipKind = 80;
  std::string programId;
};

struct ScreenMode;
// The caller for the screen in `mode`: its slip kind and program id.
OrderCaller CallerOf(const ScreenMode& mode);

class OrderServer {
 public:
  static FetchedSlip Fetch(const OrderCaller& caller, int32_t id);
  static int32_t LastId(const OrderCaller& caller);
  // The slip before (or after) the condition row's slip; 0 when none.
  static int32_t NeighbourId(const OrderCaller& caller, bool previous, ado::Recordset& condition);
  // The slip sent refreshed from the masters; no detail when none was sent back.
  static FetchedSlip LatestMasters(const SlipRecordsets& sent);
  // The slip built from an estimate; S_FALSE is answered as `refused`.
  static FetchedSlip FromEstimate(const OrderCaller& caller, int16_t estimateKind, int32_t number,
                                  ado::Recordset& header, bool& refused);
  static void Delete(const OrderCaller& caller, int32_t id);
  // The partner `partnerId` as this slip takes it at `date`; null when no row was answered.
  static ado::RecordsetPtr PartyRow(const OrderCaller& caller, int32_t partnerId, int32_t date);
  // The product of the condition row as this slip takes it (the first row carries its
  // NSmsmResult); null when the front answered no row.
  static ado::RecordsetPtr ProductRow(const OrderCaller& caller, ado::Recordset& condition,
                                      int32_t date);
  // Whether lines of these ids (0 for lines never stored) may be deleted.
  static bool LinesDeletable(const OrderCaller& caller, std::span<const int32_t> ids);

  static InsertedSlip Insert(const OrderCaller& caller, const SlipRecordsets& slip,
                             bool updateJournalNumber);
  static void Update(const OrderCaller& caller, int32_t id, const SlipRecordsets& slip);
  // The approval (or, `approve` false, its withdrawal) of a stored slip in the login user's name;
  // the front's code (S_OK done).
  static com::HRESULT Approve(const OrderCaller& caller, int32_t id, const com::Variant& updateTime,
                              const std::string& userId, bool approve = true);
  // Whether a stored slip of the caller's kind carries slip number `number`.
  static bool NumberTaken(const OrderCaller& caller, int32_t number);
  // The next slip number of the caller's kind, drawn: the server never hands it out again.
  static int32_t DrawNumber(const OrderCaller& caller);
  // The date of the caller's kind's newest slip, -1 when there is none.
  static int32_t LastSlipDate(const OrderCaller& caller);
};

}  // namespace j5240
