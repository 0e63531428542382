/*
 * Builds two slip selections in the same sequence: reference date, column head, slip conditions,
 * master join, party codes, archive union, ORDER BY. Nothing opens a WHERE, so each condition
 * attaches to the join written last before it, and moving a call changes which ON clause it lands
 * in. The reference date goes first because the master joins built afterwards depend on it.
 */
#include "querygen/reports/SlipRegist/proc/PartySelection.h"

#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/QCraftman.h"
#include "querygen/builder/SlipQCraftman.h"
#include "querygen/reports/SlipRegist/proc/PartyConditions.h"
#include "querygen/reports/SlipRegist/proc/ProcConditionBlocks.h"
#include "querygen/reports/SlipRegist/proc/SalesProcessColumns.h"

namespace qproc {
namespace {

constexpr std::string_view kSlipDate = "NDFH.NDfhYmd1";

// Steps shared by both builders: class, kind and the slip ranges inside the detail join's ON.
void AddSlipConditions(CQCraftman& q, const ConditionReader& condition, int16_t kind,
                       std::string_view startField, std::string_view endField) {
  q.AddShortCompare(qgen::kConnectorAnd, qgen::kOpEqual, "NDfhConditionClass", 1);
  AddSlipKindMatch(q, qgen::kConnectorAnd, "NDfhDkbn", kind);
  AddSlipDateRange(q, condition, qgen::kConnectorAnd, "NDfhYmd1", startField, endField);
  AddSlipNumberRange(q, condition, "NDfhDenno");
  AddInputDateRange(q, condition, "NDfhInputDate");
  AddInputUserCondition(q, condition, "NDfhInputUserID");
}

}  // namespace

void BuildNDfCustomerSelection(CQCraftman& q, int16_t kind, const ConditionReader& condition) {
  ApplyReferenceDate(q, condition, "sh_proceedsend", kSlipDate);
  q.Append(NDfProcessHeadWithLineOrder());
  AddSlipConditions(q, condition, kind, "sh_proceedsstart", "sh_proceedsend");
  q.AddJoin(qgen::kInnerJoin, "NTmsm", "NTMSM", "NDFH", "NDfhLink1OldID");
  if (condition.ReadConditionNumber("sh_onlycustomerform") == 1) {
    const int32_t end = condition.ReadConditionNumber("sh_proceedsend");
    // Comes after the NTmsm join because its ON clause refers to NTMSM. With an end date of 0 the
    // text passed is NDFH.NDfhYmd1, matching what ApplyReferenceDate chose for the first join.
    AddBillingCustomerJoin(q, ReferenceDateText(end, kSlipDate));
  }
  // The column needs its alias: under sh_onlycustomerform 1 the table NTmsm is joined twice, and a
  // bare NTmsmTcd would be ambiguous.
  AddPartyCodeList(q, condition, "sh_customercode", 12, "NTMSM.NTmsmTcd");
  const int32_t form =
      qgen::CSlipQCraftman::MapSelectKind(condition.ReadConditionNumber("sh_selectform1"));
  // Tests the same switch as the join above, since NTMSMOCD exists in the statement only then.
  if (condition.ReadConditionNumber("sh_onlycustomerform") == 1) {
    // The whole 32-bit value: a form kind cut to 16 bits would select another form's slips.
    q.AddCompare(qgen::kConnectorAnd, qgen::kOpEqual, "NTMSMOCD.NTmsmNYosi", form);
  }
  switch (condition.ReadConditionNumber("sh_selectdenp")) {
    case 1:
      q.AddShortCompare(qgen::kConnectorAnd, qgen::kOpNotEqual, "NDfhCykOldID", 0);
      break;
    case 2:
      q.AddShortCompare(qgen::kConnectorAnd, qgen::kOpEqual, "NDfhCykOldID", 0);
      break;
    default:
      break;
  }
  if (condition.ReadConditionNumber("sh_shipmenttype") == 1)
    q.AddCompare(qgen::kConnectorAnd, qgen::kOpEqual, "NDfhNSykhID", 0);
  WrapArchiveUnion(q);
  // Sorts the united rows, so it must follow WrapArchiveUnion. The last two keys rely on the extra
  // columns of NDfProcessHeadWithLineOrder; the supplier selection uses the plain head and sorts
  // by NDfEda instead.
  q.Append("ORDER BY NDfhYmd1, NDfhDenno, NDfhOldID, NDfEdaEx, NDfTaxCodeRight DESC");
}

void BuildNDfSupplierSelection(CQCraftman& q, int16_t kind, const ConditionReader& condition) {
  ApplyReferenceDate(q, condition, "sh_stockend", kSlipDate);
  q.Append(NDfProcessHead());
  AddSlipConditions(q, condition, kind, "sh_stockstart", "sh_stockend");
  q.AddJoin(qgen::kInnerJoin, "NRmsm", "NRMSM", "NDFH", "NDfhLink1OldID");
  AddPartyCodeList(q, condition, "sh_vendorcode", 12, "NRmsmRcd");
  WrapArchiveUnion(q);
  q.Append("ORDER BY NDfhYmd1, NDfhDenno, NDfhOldID, NDfEda ");
}

}  // namespace qproc
