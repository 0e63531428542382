// GetDenpyo: a stored arrangement slip as the screen shows it. The header row is the stored row
// with its masters looked up (HanTehaiReadMasters.h); the detail rows are rebuilt from the slip's
// material purchase orders (kind 85, NJuchNMithID = the slip's id), one row per order from its
// header and its first line, in NJuchID order; the right and status words say whether the slip
// may be changed:
//
//   right   3, or 1 without the arrangement right (27); bit 2 cleared when the caller lacks the
//           change right over a purchase order (right 20, its approver as the other user) or an
//           order has no line
//   status  2 without the arrangement right; bit 2 with every loss of the change right, bit 8 an
//           order approved, bit 16 an order closed
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"

namespace nuvhantehai {

struct ArrangementCall;

namespace read {

struct StoredSlip {
  int32_t right = 3;
  int32_t status = 0;
  ado::RecordsetPtr header;
  ado::RecordsetPtr lines;
};

// HANTEHAI_E_RSCOUNT "レコードセットの件数が不正です。" unless the slip is stored exactly once;
// HANTEHAI_E_HEAD_INFO "一括手配伝票の取得に失敗しました。" when its product has no row at its
// date.
StoredSlip ReadStoredSlip(const ArrangementCall& call, int32_t slipId);

}  // namespace read
}  // namespace nuvhantehai
