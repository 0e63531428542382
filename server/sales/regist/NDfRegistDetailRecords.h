// The line records a slip's detail rows are written from. The client's lines are checked (import
// purchase slips), filtered (empty tax lines of unused rates, included-tax lines of ordinary
// programs, order and shipment lines a new slip does not take over), completed (missing tax lines,
// the representative product and tax code of each tax line, the included tax of deposit and
// payment lines, the account of their tax lines), numbered (tax lines from 10,001, the others by
// their place among the records) and followed by the included-tax lines of a sales slip.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/schema/SlipRecords.h"
#include "platform/tools/TaxCodeRecord.h"

namespace nuvndfregist {

struct RegistCall;

namespace regist {

// The line classes (NDfKu) a payment or deposit slip's lines may carry: 0 to this.
inline constexpr int16_t kLastSettlementLineClass = 11;
bool IsSettlementLineClass(int16_t lineClass);
// The order a payment or deposit slip's lines are written in, by class: the money first, the
// offsets and fees after, the tax lines last.
inline constexpr std::array<int16_t, 12> kSettlementClassOrder = {0, 1, 2, 8,  9,  3,
                                                                  4, 5, 6, 10, 11, 7};

// The records of the slip's lines, in order (see the file comment). `taxCodes` is the tax code
// table for a header of kind 50 or 10 and empty otherwise. The client's detail recordset is
// extended (missing tax lines) and written back (NDfTaxCodeKbn, the representative NDfTaxCode
// and NDfNSmsmOldID of tax lines) and its cursor moved; the header's NDfhKingaku3 becomes the
// slip's included tax on a sales slip. Refusals: NDFREG_E_RSCOUNT for lines without rows or an
// import line with only one of its two taxes; NDFREG_E_DITL_INFO for a payment or deposit line
// of a class outside 0 to kLastSettlementLineClass; NDFREG_E_CREATE_IF without the tax code rate
// component; those of the tax-line steps pass through.
std::vector<nuvschema::NDfLineRecord> BuildDetailRecords(
    const RegistCall& call, std::span<const nuvtools::TaxCodeRecord> taxCodes, int16_t slipKind,
    ado::Recordset& header, ado::Recordset& details, std::string_view programClass,
    int16_t vendorType);

// The same lines as the rows written (an NDf layout), each copied once from the client's line:
// the rows the records above would make, but that their update time stays NULL for the table
// component to stamp. With `byLineClass`, the rows go in kSettlementClassOrder, each class in
// its order. NDFREG_E_CREATE_SCHEMA without the layout; a text longer than its column throws
// ADO_E_DATACONVERSION naming the column.
ado::RecordsetPtr BuildDetailRows(const RegistCall& call,
                                  std::span<const nuvtools::TaxCodeRecord> taxCodes,
                                  int16_t slipKind, ado::Recordset& header, ado::Recordset& details,
                                  std::string_view programClass, int16_t vendorType,
                                  bool byLineClass);

}  // namespace regist
}  // namespace nuvndfregist
