// The header row a shipment slip is written with, built afresh from the client's header: what
// the client may set copied, the input date, user, program class and vendor type stamped, the
// slip number taken when the client left it open, and the condition class from the company's
// shipment approval mode.
//
//   column                                   value
//   NSykhID                                  0 (the write gives the id; the update road sets it)
//   NSykhDkbn                                the slip kind
//   NSykhYmd1 ... NSykhDenkun, NSykhPj2ID,   the client's (NULL stored as 0 or "")
//   NSykhPj3ID, NSykhInt1..5, NSykhMoney1..5,
//   NSykhChar1..3
//   NSykhDenpEndDateFlg, NSykhFusenFlag      0 (the line build and the update road set them)
//   NSykhInputDate, NSykhInputUserID         today, the caller's account name
//   NSykhUpdateTime                          0.0 (the table stamps it)
//   NSykhProgramClass, NSykhVendorType       the arguments
//   NSykhConditionClass                      0 under approval mode 1 (the slip waits for
//                                            approval), else 1
//   NSykhCheckDate, NSykhCheckUserID,        from the stored row on an update; 0, "", 0, "" for
//   NSykhDeleteFlg, NSykhCloseUserID         a new slip. Never the client's: a client could
//                                            otherwise store an approval or a close it never made.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "server/shipment/common/ShipmentFwd.h"

namespace components {
class ITableQueryFactory;
}

namespace nuvnsykregist::regist {

struct HeaderRecordInput {
  int16_t slipKind = 0;
  bool updateJournalNumber = false;  // a client's own number becomes the kind's last number
  std::string_view programClass;
  int16_t vendorType = 0;
  // A client number below 1 is left 0 where the slip is numbered once written
  // (NumbersWrittenHeaders), for the caller's NumberWrittenHeader.
  bool numberOnceWritten = false;
  // A new slip: a number of the client's that a stored slip of the kind carries is refused
  // (NSYKREG_E_REPETITION_KEY).
  bool isNew = false;
};

// A new one-row recordset of the NSykh layout, on its row. `client` is read at its first row;
// `stored` is the stored header of the slip being updated (its current row), null for a new
// slip. Number: a client number below 1 takes the kind's next (GetNewDenno, stored); a number of
// 1 or more is kept, and with `updateJournalNumber` the kind's series moves up to it (StoreDenno).
// Refusals: NSYKREG_E_CREATE_SCHEMA without the layout; NSYKREG_E_GET_DENNO
// "伝票番号自動付番に失敗しました。" when no number can be taken, and with the range text for a
// client number above 99,999,999. The series step's own failures pass through.
ado::RecordsetPtr BuildHeaderRecord(const ShipmentCall& call, const HeaderRecordInput& input,
                                    ado::Recordset& client, const ado::Recordset* stored);

// The stored header of slip `slipId` of kind `slipKind` through the shipment table's header query
// 2043, on its row; NSYKREG_E_HEAD_INFO "対象の伝票は既に修正・削除されています。" when it is gone.
// With `columns`, the row holds those only.
ado::RecordsetPtr ReadStoredHeader(const ShipmentCall& call, components::ITableQueryFactory& tables,
                                   int32_t slipId, int16_t slipKind,
                                   std::initializer_list<std::string_view> columns = {});

}  // namespace nuvnsykregist::regist
