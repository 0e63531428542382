/*
 * Builds one of two SELECT statements for customer billing in the caller's CQCraftman, depending
 * on sh_selectprocessing. Both paths set the reference date first, then write the head with its
 * joins, then the conditions. The slip path also wraps the text built so far for the archive
 * tables and adds its sort after that. For any other value of sh_selectprocessing, q is left as it
 * came.
 */
#include "querygen/reports/SlipRegist/proc/BillingSelection.h"

#include <string>

#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/QCraftman.h"
#include "querygen/reports/SlipRegist/proc/PartyConditions.h"
#include "querygen/reports/SlipRegist/proc/ProcConditionBlocks.h"
#include "querygen/reports/SlipRegist/proc/SalesProcessColumns.h"

namespace qproc {
namespace {

constexpr int32_t kSlips = 7;
constexpr int32_t kStatements = 8;

void BuildStatementHead(CQCraftman& q, const ConditionReader& condition) {
  q.Append("SELECT NSST.* FROM Nsst NSST ");
  q.AddJoin(qgen::kInnerJoin, "NTmsm", "NTMSM", "NSST", "NSstMstOldID");
  auto [from, to] = condition.ReadConditionTextRange("sh_mainchargefrom", "sh_mainchargeto");
  // The staff master only filters: it is joined when a staff bound asks for it.
  if (CQCraftman::AreBothBlank(&from, &to) == 0)
    q.AddJoin(qgen::kInnerJoin, "Employee", "EMPLOYEE", "NTMSM", "NTmsmEmployeeOldID");
}

void AddStatementConditions(CQCraftman& q, const ConditionReader& condition) {
  // Whole 32-bit values: a closing day cut to 16 bits would select another day's statements.
  q.AddCompare(qgen::kConnectorWhere, qgen::kOpEqual, "NSstSmb",
               condition.ReadConditionNumber("sh_requestday"));
  q.AddCompare(qgen::kConnectorAnd, qgen::kOpEqual, "NSstTo",
               condition.ReadConditionNumber("sh_enddateex"));
  q.AddShortCompare(qgen::kConnectorAnd, qgen::kOpEqual, "NSstDkbn", 2);
  AddPartyCodeList(q, condition, "sh_customercode", 6, "NTmsmTcd");
  auto [from, to] = condition.ReadConditionTextRange("sh_mainchargefrom", "sh_mainchargeto");
  // EmployeeCode can be tested only if BuildStatementHead has joined Employee, which it does when
  // at least one of these same two bounds is filled. Both places must therefore go on reading the
  // same fields.
  q.AddTextRange(qgen::kConnectorAnd, "EmployeeCode", from, to);
  // With NSstSei 1000, NSstNyu 400 and NSstUri 0, case 0 keeps the statement (600 is above 0)
  // while case 1 drops it. Any other value adds no amount test.
  switch (condition.ReadConditionNumber("sh_monryprinttype")) {
    case 0:
      q.AddCondition(qgen::kConnectorAnd, "((NSst.NSstSei - NSstNyu + NSstUri) > 0) ");
      break;
    case 1:
      q.AddCondition(qgen::kConnectorAnd, "(NSstUri > 0) ");
      break;
    default:
      break;
  }
}

constexpr std::string_view kSlipDate = "NDFH.NDfhYmd1";

void BuildSlipHead(CQCraftman& q, int16_t kind) {
  q.Append(NDfProcessHead());
  q.AddJoin(qgen::kInnerJoin, "NTmsm", "NTMSM", "NDFH", "NDfhLink1OldID");
  // The WHERE opens only after the customer join, since no join can follow it; the conditions
  // added later go on from here.
  q.AddShortCompare(qgen::kConnectorWhere, qgen::kOpEqual, "NDfhConditionClass", 1);
  AddSlipKindMatch(q, qgen::kConnectorAnd, "NDfhDkbn", kind);
}

void AddSlipConditions(CQCraftman& q, const ConditionReader& condition) {
  AddSlipDateRange(q, condition, qgen::kConnectorAnd, "NDfhYmd1", "sh_inmoneydatefrom",
                   "sh_inmoneydateto");
  AddSlipNumberRange(q, condition, "NDfhDenno");
  AddPartyCodeList(q, condition, "sh_customercode", 6, "NTmsmTcd");
  AddInputDateRange(q, condition, "NDfhInputDate");
  AddInputUserCondition(q, condition, "NDfhInputUserID");
}

}  // namespace

void BuildNDfBillingSelection(CQCraftman& q, int16_t kind, const ConditionReader& condition) {
  switch (condition.ReadConditionNumber("sh_selectprocessing")) {
    case kSlips:
      ApplyReferenceDate(q, condition, "sh_inmoneydateto", kSlipDate);
      BuildSlipHead(q, kind);
      AddSlipConditions(q, condition);
      WrapArchiveUnion(q);
      // The sort comes after the wrap because it orders the union as a whole, current and archive
      // rows together.
      q.Append("ORDER BY NDfhYmd1, NDfhDenno, NDfhOldID, NDfEda ");
      break;
    case kStatements:
      // The period end is matched exactly, so its 0 is no open bound: it stays the date.
      q.SetStdDate(condition.ReadConditionNumber("sh_enddateex"));
      BuildStatementHead(q, condition);
      AddStatementConditions(q, condition);
      break;
    default:
      break;
  }
}

}  // namespace qproc
