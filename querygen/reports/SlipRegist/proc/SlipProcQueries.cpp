/*
 * Turns a slip kind, a processing type and a condition recordset into one statement text. Each
 * public Set function asks its family's chooser for a builder and hands the answer to Run, the one
 * place where the type is rejected, the recordset wrapped, the builder called and its output
 * checked. The choosers are plain switches without state, so the same kind and type always give
 * the same builder. A type number has a meaning only within its family: 2 is billing for NDf but
 * the approval list for NMit.
 */
#include "querygen/reports/SlipRegist/proc/SlipProcQueries.h"

#include "querygen/builder/BuilderError.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/QCraftman.h"
#include "querygen/reports/SlipRegist/proc/ApprovalSelection.h"
#include "querygen/reports/SlipRegist/proc/BillingSelection.h"
#include "querygen/reports/SlipRegist/proc/CodeRangeSelection.h"
#include "querygen/reports/SlipRegist/proc/CompletionApprovalList.h"
#include "querygen/reports/SlipRegist/proc/CustomerLineQueries.h"
#include "querygen/reports/SlipRegist/proc/IdSelection.h"
#include "querygen/reports/SlipRegist/proc/OpenOrderLineQuery.h"
#include "querygen/reports/SlipRegist/proc/OrderListQueries.h"
#include "querygen/reports/SlipRegist/proc/PartySelection.h"
#include "querygen/reports/SlipRegist/proc/SalesApprovalSelection.h"
#include "querygen/reports/SlipRegist/proc/SalesHeaderQuery.h"

namespace qproc {
namespace {

// Slip kinds that stand for another family's slips: completion slips in the sales family, the
// arrangement purchase orders in the order family.
constexpr int16_t kCompletionKind = 95;
constexpr int16_t kArrangementKind = 86;

// The order of the checks decides which error the caller sees: nType 9 with a null recordset gives
// E_INVALIDARG, because no builder was chosen, while nType 0 with the same null recordset gets as
// far as the reader and gives E_POINTER.
std::string Run(ProcBuilder builder, int16_t kind, int16_t type,
                const ado::RecordsetPtr& condition) {
  if (builder == nullptr) {
    qgen::ThrowInvalidArgument(
        qgen::CQCraftman::Format("nType %d chooses no processing selection", int32_t{type}));
  }
  // Throws E_POINTER for a null recordset before anything is built.
  const qgen::ConditionReader reader(condition);
  // A fresh builder for each call keeps the text of other calls out of this statement and lets the
  // emptiness test below judge this builder's output alone.
  qgen::CQCraftman q;
  // The kind goes along although the chooser has seen it, because one builder can serve several
  // kinds and picks its own selection by it.
  builder(q, kind, reader);
  // A builder writes nothing for a slip kind or a selection field it has no selection of.
  if (q.GetText().empty()) {
    qgen::ThrowInvalidArgument(
        qgen::CQCraftman::Format("nType %d selects nothing for slip kind %d and these conditions",
                                 int32_t{type}, int32_t{kind}));
  }
  return q.GetText();
}

}  // namespace

// Type 4 is the only case that looks at the kind. Kind 95 with type 4 gives the completion list,
// but kind 95 with type 5 gives the same code range builder as other kinds.
ProcBuilder NDfProcBuilder(int16_t kind, int16_t nType) {
  switch (nType) {
    case 0:
      return BuildNDfIdSelection;
    case 1:
      return BuildNDfCustomerSelection;
    case 2:
      return BuildNDfBillingSelection;
    case 3:
      return BuildNDfSupplierSelection;
    case 4:
      return kind == kCompletionKind ? BuildHanKanseiApprovalList : BuildNDfApprovalList;
    case 5:
      return BuildNDfCodeRangeSelection;
    case 6:
      return BuildNDfApprovalCheckList;
    case 7:
      return MakeNDfHeaderQuery;
    default:
      return nullptr;
  }
}

// Kind 86 diverts types 0 and 2 only. With types 1, 3 and 4 it reaches the same builders as other
// kinds, and Run still tells them the kind.
ProcBuilder NJucProcBuilder(int16_t kind, int16_t nType) {
  switch (nType) {
    case 0:
      return kind == kArrangementKind ? BuildNJucIdSelectionByArrangement : BuildNJucIdSelection;
    case 1:
      return MakeNJucOpenLineQuery;
    case 2:
      return kind == kArrangementKind ? BuildHanTehaiApprovalList : MakeNJucListQuery;
    case 3:
      return BuildNJucCodeRangeSelection;
    case 4:
      return MakeNJucCheckListQuery;
    default:
      return nullptr;
  }
}

// No case here depends on the kind, so the parameter has no name; it keeps the four choosers on
// one signature.
ProcBuilder NMitProcBuilder(int16_t /*kind*/, int16_t nType) {
  switch (nType) {
    case 0:
      return BuildNMitIdSelection;
    case 1:
      return MakeNMitCustomerQuery;
    case 2:
      return BuildNMitApprovalList;
    case 3:
      return BuildNMitCodeRangeSelection;
    case 4:
      return BuildNMitApprovalCheckList;
    default:
      return nullptr;
  }
}

ProcBuilder NSykProcBuilder(int16_t /*kind*/, int16_t nType) {
  // The shipment list and check list are 4 and 6, as in the sales family; 2 and 3 name nothing.
  switch (nType) {
    case 0:
      return BuildNSykIdSelection;
    case 1:
      return MakeNSykCustomerQuery;
    case 4:
      return BuildNSykApprovalList;
    case 5:
      return BuildNSykCodeRangeSelection;
    case 6:
      return BuildNSykApprovalCheckList;
    default:
      return nullptr;
  }
}

// The kind is passed twice, once to choose the builder and once for Run to hand to that builder;
// both must be the same value.
std::string SetNDfGetProcCondition(int16_t nNDfhDkbn, int16_t nType,
                                   const ado::RecordsetPtr& pCondition) {
  return Run(NDfProcBuilder(nNDfhDkbn, nType), nNDfhDkbn, nType, pCondition);
}

std::string SetNJucGetProcCondition(int16_t nNJuchDkbn, int16_t nType,
                                    const ado::RecordsetPtr& pCondition) {
  return Run(NJucProcBuilder(nNJuchDkbn, nType), nNJuchDkbn, nType, pCondition);
}

std::string SetNMitGetProcCondition(int16_t nNMithDkbn, int16_t nType,
                                    const ado::RecordsetPtr& pCondition) {
  return Run(NMitProcBuilder(nNMithDkbn, nType), nNMithDkbn, nType, pCondition);
}

std::string SetNSykGetProcCondition(int16_t nNSykhDkbn, int16_t nType,
                                    const ado::RecordsetPtr& pCondition) {
  return Run(NSykProcBuilder(nNSykhDkbn, nType), nNSykhDkbn, nType, pCondition);
}

}  // namespace qproc
