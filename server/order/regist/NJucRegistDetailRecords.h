// The detail lines an order slip is stored with, built from the client's lines: empty tax lines
// dropped, every tax line (line kind 7) given the product and tax code of the line whose tax it
// carries, the lines numbered, stamped with the slip kind, input date, program and the header's
// condition class, and every goods line's done flag and remaining amount worked out.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "server/order/common/OrderFwd.h"

namespace nuvnjucregist::regist {

struct DetailRecordsInput {
  int16_t slipKind = 0;  // 80 or 85 (a kind-86 slip arrives as 85)
  std::string_view programClass;
  int16_t vendorType = 0;
  // The date the lines are entered on (the header's NJuchInputDate); today when not given.
  std::optional<int32_t> inputDate;
};

// The detail result: a new recordset of the NJucd layout, one row per client line that is not an
// empty tax line (kind 7 with NJucdArari, NJucdSotozei and NJucdHasu all 0). Ordinary lines are
// numbered by their row's position (from 0), tax lines 10001, 10002, ... The client rows of tax
// lines get their product and tax code written back (not saved). A client value left NULL is
// stored as 0 or the empty text; texts are stored whole (the table refuses one too long for its
// column). NJUCREG_E_RSCOUNT without client lines, NJUCREG_E_CREATE_SCHEMA when the layout
// cannot be made.
// A client line that is a tax line (kind 7) carrying nothing: NJucdArari, NJucdSotozei and
// NJucdHasu all 0. It is not stored.
bool IsEmptyTaxLine(const ado::Recordset& line);

ado::RecordsetPtr MakeDetailRecordset(const OrderCall& call, const DetailRecordsInput& input,
                                      const ado::Recordset& header, ado::Recordset& clientLines);

// The done flag (goods lines) and remainder of built `line` (its current row) once it holds the
// quantities the slips took over of the stored line: a line lowered to or below what was
// delivered is done, one raised above it open again.
void RefreshDoneAndRemainder(const OrderCall& call, int16_t slipKind, ado::Recordset& line);

}  // namespace nuvnjucregist::regist
