// The detail lines by customer of estimates (MakeNMitCustomerQuery) and shipment slips
// (MakeNSykCustomerQuery): every column of header and line, one row per line of the slips of one
// kind and condition class 1, narrowed by slip date (sh_proceedsstart/end), slip number, input
// date, input user and up to twelve customer codes (sh_customercode1..12). The customer master
// NTMSM is always joined, valid at sh_proceedsend, or at each slip's own date when it is 0 (no
// upper bound). There is no WHERE: every condition continues the ON clause of the join before it.
//
// The shipment query also reads: sh_onlycustomerform 1 (billing customer NTMSMOCD joined, its
// form NTmsmNYosi2 compared with the mapped sh_selectform1), sh_selectdenp (1 with, 2 without a
// direct-delivery destination) and sh_shipmenttype 3 (only slips not closed), and orders tax
// lines by the line order columns NSykdEdaEx and NSykdTaxCodeRight.
#pragma once

#include "querygen/reports/SlipRegist/proc/ProcBuilder.h"

namespace qproc {

void MakeNMitCustomerQuery(qgen::CQCraftman& q, int16_t kind,
                           const qgen::ConditionReader& condition);
void MakeNSykCustomerQuery(qgen::CQCraftman& q, int16_t kind,
                           const qgen::ConditionReader& condition);

}  // namespace qproc
