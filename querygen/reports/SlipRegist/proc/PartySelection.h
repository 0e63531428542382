// Sales slip selection by customer (BuildNDfCustomerSelection) or by supplier
// (BuildNDfSupplierSelection): the header and detail rows of the period's slips for up to twelve
// parties, from the current and the archive tables in one UNION ALL, in slip and line order.
//
// Every condition continues an ON clause (the statement has no WHERE): class, kind, slip date,
// number, input date and input user that of the detail join; the party codes and the customer
// builder's form, destination and shipment conditions that of the last master join.
//
//   customer: sh_proceedsstart/end, party NTmsm NTMSM (codes sh_customercode1..12 on
//             NTMSM.NTmsmTcd), billing customer NTMSMOCD under sh_onlycustomerform 1 with the
//             form sh_selectform1 on NTMSMOCD.NTmsmNYosi, sh_selectdenp (1 with, 2 without a
//             direct-delivery destination), sh_shipmenttype (1 not linked to a shipment)
//   supplier: sh_stockstart/end, party NRmsm NRMSM (codes sh_vendorcode1..12 on NRmsmRcd)
//
// The party masters are valid at the end of the slip date range, or, when it is 0 (no upper
// bound), at each slip's own date.
#pragma once

#include "querygen/reports/SlipRegist/proc/ProcBuilder.h"

namespace qproc {

void BuildNDfCustomerSelection(qgen::CQCraftman& q, int16_t kind,
                               const qgen::ConditionReader& condition);
void BuildNDfSupplierSelection(qgen::CQCraftman& q, int16_t kind,
                               const qgen::ConditionReader& condition);

}  // namespace qproc
