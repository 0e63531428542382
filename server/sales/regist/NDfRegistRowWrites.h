// Writing a slip's rows and telling the neighbouring stores about it. The client's recordsets
// are never written as they stand: the rows written are the server's own, made in the table's
// layout, and go through the table's field table (framework::CBOHanCommon::
// WriteOwnRecordsByTable), so the ids, history id and update stamps are the table component's to
// give.
#pragma once

#include <cstdint>
#include <source_location>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/HResult.h"
#include "server/framework/EmptyLayout.h"
#include "server/sales/regist/NDfRegistFwd.h"

namespace nuvndfregist::regist {

// An empty recordset made by `make` (an EmptyLayouts maker); NDFREG_E_CREATE_SCHEMA when it
// cannot be made.
using framework::EmptyLayout;

// Writes the header rows (table 2005) through the field table; the header's NDfhID becomes the
// new id and every line gets NDfNHedID = that id and NDfDfID = 0. NDFREG_E_RSCOUNT for a header
// without rows.
void InsertHeaderRecord(const RegistCall& call, ado::Recordset* header, ado::Recordset* details);
// Makes every line the header `headerId`'s own: NDfNHedID = headerId, NDfDfID = 0; the lines end
// on their first row.
void OwnLinesOf(ado::Recordset& lines, int32_t headerId);
// Writes the lines (table 2004). NDFREG_E_RSCOUNT without rows.
void InsertDetailRecords(const RegistCall& call, ado::Recordset* details);
// The issuing lines of a transfer slip: each line copied into a fresh NDf recordset as line kind
// 72 on the issuing warehouse (NDfhNMithID) with cases, quantity and amount negated (0 where the
// line left them NULL). Nothing is written. The caller owns the recordset.
ado::RecordsetPtr MakeTransferIssueLines(const RegistCall& call, ado::Recordset& header,
                                         ado::Recordset& details);
// Writes the issuing lines of a transfer slip whose own lines are written (MakeTransferIssueLines,
// InsertDetailRecords) and, when the header is reflected (NDfhConditionClass 1), adds them to the
// stock (line kind 72, switch -1). Answers the stock update's result, or S_OK when the stock is
// not touched.
com::HRESULT RegistDetails(const RegistCall& call, ado::Recordset& header, ado::Recordset& details,
                           std::string_view programClass, int16_t vendorType);
// The stock of a transfer slip's issuing lines made afresh from `details` (nothing is written):
// `stockSwitch` -1 adds them, 0 takes them back. Answers the stock update's result.
com::HRESULT ApplyTransferStock(const RegistCall& call, ado::Recordset& header,
                                ado::Recordset& details, std::string_view programClass,
                                int16_t vendorType, int16_t stockSwitch);
// The related-data component's answer for the header (flag -1 added, 0 taken back).
com::HRESULT UpdateRelatedData(const RegistCall& call, ado::Recordset* header, int32_t flag);
// The monthly totals server's answer (NUVONMonRegist, WriteNMonFromDenpyoEX) for the slip:
// `normalUpdate` -1 adds its amounts, 0 takes them back.
com::HRESULT WriteMonthlyTotals(const RegistCall& call, int16_t slipKind, ado::Recordset* header,
                                ado::Recordset* details, int16_t normalUpdate);
// Raise mode: S_OK for a code of S_OK, else the code raised with `text` (described at `where`).
// Result mode: a one-row "HResult" recordset (HResult, Message) handed to *result (the caller
// owns it); answers the code.
com::HRESULT MakeBusinessResult(const RegistCall& call, bool raise, std::string_view text,
                                com::HRESULT hr, ado::RecordsetPtr* result,
                                std::source_location where = std::source_location::current());

}  // namespace nuvndfregist::regist
