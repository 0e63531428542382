// The open order lines of one order date (MakeNJucOpenLineQuery): every column of NJuch and
// NJucd, one row per line not yet done and with nothing delivered (NJucdSumiFlg 0, NJucdRuikei
// 0), of the slips of one kind and condition class 1 dated on sh_orderdate, narrowed by order
// kinds, slip number, input date, input user and up to twelve party codes
// (sh_vendorcode1..12). Every line meets its party master as it stood on the order date. There
// is no WHERE: every condition continues the ON clause of the join before it.
//
// The party of an order slip is its supplier (NRmsm NRMSM, codes on NRmsmRcd), except for an
// order received (kind 80), whose NJuchLink1OldID holds a customer: it meets the customer master
// (NTmsm NTMSM, codes on NTmsmTcd). A supplier row of the same old id would be another party.
#pragma once

#include "querygen/reports/SlipRegist/proc/ProcBuilder.h"

namespace qproc {

void MakeNJucOpenLineQuery(qgen::CQCraftman& q, int16_t kind,
                           const qgen::ConditionReader& condition);

}  // namespace qproc
