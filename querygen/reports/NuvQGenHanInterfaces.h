// The public face of the query generator NuvQGenHan (its type library NUVQGENHANLib): the class
// ids, ProgIDs and interfaces of its query classes. A report program includes this header and
// nothing else of the module, creates a class by ProgID through the class registry, calls one
// text-building method and reads the T-SQL text back with GetQueryString. The query classes
// touch no database; the caller runs the text on its own connection.
//
// Each query class is one entry below: its CLSID, ProgID ("NUVODA.NUVO<Name>.1"), version-
// independent ProgID, description and interface. A query interface derives from IUnknown (not
// dual) through QueryTextInterface.h, which carries the two methods every one begins with;
// every method returns an HRESULT and the methods keep the order of the type library.
//
// Common contract of every query interface:
//   - A text-building method replaces the object's stored text with the text it built and
//     returns S_OK. A failing one returns its code, sets this thread's error information and
//     leaves the stored text as it was: E_POINTER for a null condition recordset, the recordset's
//     own code (ADO_E_ITEMNOTFOUND for a missing field ...) for a field it cannot read,
//     E_OUTOFMEMORY. Nothing escapes as an exception.
//   - A condition recordset is read on its current row only and is neither moved nor changed.
//     A numeric field counts only as a 2- or 4-byte integer (VT_I2 widened with its sign, VT_I4),
//     anything else as 0; a text field only as VT_BSTR, anything else as the empty text.
//   - Texts (BSTR in) are UTF-8; a null BSTR is the empty view and counts as the empty text. A
//     text that the statement puts between quotes is written with every quote doubled; texts are
//     never cut, whatever their length.
//   - GetQueryString hands the caller a copy of the stored text (the empty text on a new object
//     or after Clear).
//   - One object serves one caller's sequence of calls; calls from several threads at once are
//     serialised on the stored text, so a reader sees the whole of one text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/Guid.h"
#include "platform/com/HResult.h"
#include "platform/com/Unknown.h"

namespace nuvqgenhan {

using com::HRESULT;

// The type library of the module, named by every class's TypeLib key.
inline constexpr com::GUID kLibIdNuvQGenHan =
    com::MakeGuid("{64B4B363-A800-4DF5-9F7A-FA2ED74FDD83}");

using com::ISupportErrorInfo;

}  // namespace nuvqgenhan

// The query classes, one interface header each.
#include "querygen/reports/interfaces/NUVOActualInterface.h"
#include "querygen/reports/interfaces/NUVOAddressInterface.h"
#include "querygen/reports/interfaces/NUVOBalanceInterface.h"
#include "querygen/reports/interfaces/NUVOBudgetInterface.h"
#include "querygen/reports/interfaces/NUVOClaimGlowInterface.h"
#include "querygen/reports/interfaces/NUVOClaimListInterface.h"
#include "querygen/reports/interfaces/NUVOComparisonInterface.h"
#include "querygen/reports/interfaces/NUVODailyListInterface.h"
#include "querygen/reports/interfaces/NUVODetaileListInterface.h"
#include "querygen/reports/interfaces/NUVOHanPartsInterface.h"
#include "querygen/reports/interfaces/NUVOKakeLedgerInterface.h"
#include "querygen/reports/interfaces/NUVOKakeRegistInterface.h"
#include "querygen/reports/interfaces/NUVOLedgerInterface.h"
#include "querygen/reports/interfaces/NUVOMonthlyInterface.h"
#include "querygen/reports/interfaces/NUVONMonRegistInterface.h"
#include "querygen/reports/interfaces/NUVONPmsLedgerInterface.h"
#include "querygen/reports/interfaces/NUVONPmsRegistInterface.h"
#include "querygen/reports/interfaces/NUVONYsnRegistInterface.h"
#include "querygen/reports/interfaces/NUVONZanRegistInterface.h"
#include "querygen/reports/interfaces/NUVONZkknTotalInterface.h"
#include "querygen/reports/interfaces/NUVONZmsCalculationInterface.h"
#include "querygen/reports/interfaces/NUVONZmsLedgerInterface.h"
#include "querygen/reports/interfaces/NUVONZmsRegistInterface.h"
#include "querygen/reports/interfaces/NUVORankingListInterface.h"
#include "querygen/reports/interfaces/NUVOReceiptInterface.h"
#include "querygen/reports/interfaces/NUVORequestInterface.h"
#include "querygen/reports/interfaces/NUVOScheduleInterface.h"
#include "querygen/reports/interfaces/NUVOSlipRegistInterface.h"
#include "querygen/reports/interfaces/NUVOStockCountInterface.h"
#include "querygen/reports/interfaces/NUVOStockRankingInterface.h"
#include "querygen/reports/interfaces/NUVOStockSummaryInterface.h"
#include "querygen/reports/interfaces/NUVOStocktakingInterface.h"
#include "querygen/reports/interfaces/NUVOSummaryListInterface.h"
#include "querygen/reports/interfaces/NUVOThisMonthInterface.h"
