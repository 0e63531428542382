// The shipment slips (NSykh, NSykd) a sales slip invoices: the quantities its lines carry into the
// shipment lines (taken from in transit), and the shipment header that follows them. Read
// through ShipmentSlipTableComponent and written through its record writer, each changed row
// compared with the stored one (CBOHanCommon::SetFieldsByTable), inside the calling method's
// business call. A component that cannot be created refuses with NDFREG_E_CREATE_IF; a
// component's failure is its COM error. Touched lines are appended to `touched` (a shipment-line
// layout) with NSykdSuryo = the quantity the sales line moved.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/HResult.h"
#include "server/sales/regist/NDfRegistFwd.h"

namespace nuvndfregist::regist {

// `shipmentId` when that shipment header is stored (`orderId` then its NSykhNJuchID), else 0
// (`orderId` untouched).
int32_t GetShipmentOrderID(const RegistCall& call, int32_t shipmentId, int32_t& orderId);

// A new sales slip's lines invoice their open shipment lines: NDfSiji 1 within the in-transit
// remainder, 2 within the shipped quantity (refused with NDFREG_E_DITL_INFO beyond, and for a
// line already finished); a line reaching it is done on `salesDate`. A line naming no line of the
// shipment refuses with NDFREG_E_HEAD_INFO. Other instructions leave the line alone.
com::HRESULT ApplyShipmentLines(const RegistCall& call, int16_t shipmentKind, int32_t shipmentId,
                                int32_t salesDate, std::string_view programClass,
                                int32_t vendorType, ado::Recordset& salesLines,
                                ado::Recordset& touched);
// An update of sales slip `slipId`: the shipment lines take the difference of each changed goods
// line, and get back what a removed line held. A closed shipment slip refuses a change.
com::HRESULT ApplyShipmentLinesOnUpdate(const RegistCall& call, int16_t shipmentKind,
                                        int32_t shipmentId, int32_t salesDate,
                                        std::string_view programClass, int32_t vendorType,
                                        ado::Recordset& newLines, int32_t slipId,
                                        ado::Recordset& touched);
// Delete of sales slip `slipId`: its stored lines' quantities go back in transit (the line open
// again below its shipped quantity). A closed shipment slip refuses.
com::HRESULT RevertShipmentLines(const RegistCall& call, int16_t shipmentKind, int32_t shipmentId,
                                 int32_t slipId, std::string_view programClass, int32_t vendorType,
                                 ado::Recordset& touched);
// Rewrites the shipment header from its lines: the in-transit total of the open lines, the end
// flag (0 open, 1 done; a closing date is kept), the caller's stamps. A shipment left without
// lines is deleted. `headerRow` (an empty shipment-header layout) receives the stored header.
com::HRESULT UpdateShipmentSlip(const RegistCall& call, int16_t shipmentKind,
                                std::string_view programClass, int32_t vendorType,
                                int32_t shipmentId, ado::Recordset& headerRow);

}  // namespace nuvndfregist::regist
