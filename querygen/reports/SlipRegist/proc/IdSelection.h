// Selection of whole slips by id: the header and every detail line of one slip, named by its
// header id, or of every slip of the kind when the id field holds 0 (or no integer), in slip
// order and line order. The id field is the only field read: once to test it for 0 and, when it
// is not 0, again for the condition.
//
//   builder                            id field    compared with  tables
//   BuildNDfIdSelection                sh_ndfhid   NDfhID         NDfh/NDf, OldNDfh/OldNDf
//   BuildNJucIdSelection               sh_njuchid  NJuchID        NJuch/NJucd
//   BuildNJucIdSelectionByArrangement  sh_njuchid  HanTehaiID     HanTehai, NJuch (85)/NJucd
//   BuildNMitIdSelection               sh_nmithid  NMithID        NMith/NMitd
//   BuildNSykIdSelection               sh_nsykhid  NSykhID        NSykh/NSykd
//
// The sales statement puts its conditions in a WHERE clause and reads the current and the
// archive tables in one UNION ALL; the others continue the ON clause of the detail join.
#pragma once

#include "querygen/reports/SlipRegist/proc/ProcBuilder.h"

namespace qproc {

void BuildNDfIdSelection(qgen::CQCraftman& q, int16_t kind, const qgen::ConditionReader& condition);
void BuildNJucIdSelection(qgen::CQCraftman& q, int16_t kind,
                          const qgen::ConditionReader& condition);
// The purchase orders (stored as kind 85, numbered) made from one arrangement slip, or from any
// when the id is 0; the slip kind passed in (86) stands nowhere in the text.
void BuildNJucIdSelectionByArrangement(qgen::CQCraftman& q, int16_t kind,
                                       const qgen::ConditionReader& condition);
void BuildNMitIdSelection(qgen::CQCraftman& q, int16_t kind,
                          const qgen::ConditionReader& condition);
void BuildNSykIdSelection(qgen::CQCraftman& q, int16_t kind,
                          const qgen::ConditionReader& condition);

}  // namespace qproc
