// GetLatestHanTehaiMst: copies of the slip a client holds, its header and its material lines,
// with their master codes and names as the masters stand at the slip's dates
// (HanTehaiReadMasters.h, refresh mode: nothing missing is an error).
#pragma once

#include "platform/ado/Recordset.h"

namespace nuvhantehai {

struct ArrangementCall;

namespace read {

struct RefreshedSlip {
  ado::RecordsetPtr header;
  ado::RecordsetPtr lines;  // null when the client's lines have no row
};

// From the current (first) row of `header` and every row of `lines` (which may be null).
// HANTEHAI_E_RSCOUNT "レコードセットの件数が不正です。" without a header row.
RefreshedSlip RefreshSlip(const ArrangementCall& call, ado::Recordset* header,
                          ado::Recordset* lines);

}  // namespace read
}  // namespace nuvhantehai
