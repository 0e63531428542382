/*
 * Turns fields of the condition row into SQL conditions that the selection builders chain
 * together. Each block reads its switches or bounds, decides whether there is anything to
 * restrict, and hands the result to the query builder with a connector. The blocks keep no state
 * of their own, so the caller's order of calls alone decides which clause a condition joins.
 * Leaving a block without a condition widens the selection; it does not empty it.
 */
#include "querygen/reports/SlipRegist/proc/ProcConditionBlocks.h"

#include <vector>

#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/ConditionSwitches.h"
#include "querygen/builder/QCraftman.h"
#include "querygen/builder/StatementScan.h"

namespace qproc {
namespace {

// An empty alias must give the bare column name, without a leading dot.
std::string Column(std::string_view alias, std::string_view column) {
  return alias.empty() ? std::string(column) : CQCraftman::QualifyColumn(alias, column);
}

}  // namespace

void ApplyReferenceDate(CQCraftman& q, const ConditionReader& condition, std::string_view endField,
                        std::string_view slipDateColumn) {
  const int32_t end = condition.ReadConditionNumber(endField);
  if (end != 0) {
    q.SetStdDate(end);
  } else {
    q.SetStdDateColumn(slipDateColumn);
  }
}

std::string ReferenceDateText(int32_t date, std::string_view slipDateColumn) {
  return date != 0 ? CQCraftman::Format("%ld", date) : std::string(slipDateColumn);
}

void AddSlipKindMatch(CQCraftman& q, int32_t connector, std::string_view kindColumn, int16_t kind) {
  q.AddShortCompare(connector, qgen::kOpEqual, kindColumn, kind);
}

void AddRequestStateCondition(CQCraftman& q, const ConditionReader& condition, int32_t connector,
                              std::string_view alias, bool kindGate, int16_t kind) {
  const std::string classColumn = Column(alias, "NDfhConditionClass");
  const std::string flagColumn = Column(alias, "NDfhRequestFlg");
  // Kinds outside the four return before any switch is read. Kind 30 with the gate on, for
  // example, gives only the condition class test.
  if (kindGate && kind != 10 && kind != 20 && kind != 50 && kind != 60) {
    q.AddCondition(connector, CQCraftman::MakeShortInList(classColumn, {0, 1}));
    return;
  }
  std::vector<int16_t> states;
  if (IsSwitchOn(condition, "sh_notrequired"))
    states.push_back(0);
  if (IsSwitchOn(condition, "sh_required"))
    states.push_back(1);
  if (IsSwitchOn(condition, "sh_updateafterrequest"))
    states.push_back(2);
  if (IsSwitchOn(condition, "sh_notrequest"))
    states.push_back(4);
  std::string text;
  const bool requested = !states.empty();
  // The class test belongs to states 0, 1, 2 and 4 only. With sh_required and
  // sh_deleteafterrequest on, the result has the form ( ( class IN ( 0, 1 ) AND flag IN ( 1 ) ) OR
  // ( flag = 3 ) ).
  if (requested) {
    text = "( " + CQCraftman::MakeShortInList(classColumn, {0, 1}) + "AND " +
           CQCraftman::MakeShortInList(flagColumn, states) + ") ";
  }
  if (IsSwitchOn(condition, "sh_deleteafterrequest")) {
    // A slip deleted after its request is listed whatever its condition class.
    if (requested)
      text += "OR ";
    // State 3 is kept out of the states list because that list is tied to classes 0 and 1. The
    // outer parentheses added below stop the OR from swallowing the AND conditions that callers
    // append next.
    text += CQCraftman::MakeShortCompare(qgen::kOpEqual, flagColumn, 3);
    if (requested)
      text = "( " + text + ") ";
  }
  // With all five switches off the text is empty: neither state nor class is restricted, and a
  // WHERE connector passed in is not written, so later conditions stay in the clause already open.
  q.AddCondition(connector, text);
}

void AddApprovalStateCondition(CQCraftman& q, const ConditionReader& condition,
                               std::string_view checkDateColumn, int32_t connector) {
  switch (condition.ReadConditionNumber("sh_approvaltype")) {
    case 1:
      q.AddCompare(connector, qgen::kOpGreater, checkDateColumn, 0);
      break;
    case 2:
      q.AddCompare(connector, qgen::kOpEqual, checkDateColumn, 0);
      break;
    default:
      break;
  }
}

void AddSlipDateRange(CQCraftman& q, const ConditionReader& condition, int32_t connector,
                      std::string_view column, std::string_view startField,
                      std::string_view endField) {
  // The end is read first, so a row that lacks both fields fails at the end field.
  const int32_t end = condition.ReadConditionNumber(endField);
  const int32_t start = condition.ReadConditionNumber(startField);
  q.AddRange(connector, column, start, end);
}

void AddSlipNumberRange(CQCraftman& q, const ConditionReader& condition, std::string_view column,
                        int32_t connector) {
  const int32_t end = condition.ReadConditionNumber("sh_denpend");
  const int32_t start = condition.ReadConditionNumber("sh_denpstart");
  q.AddRange(connector, column, start, end);
}

void AddInputDateRange(CQCraftman& q, const ConditionReader& condition, std::string_view column,
                       int32_t connector) {
  if (!IsSwitchOn(condition, "sh_inputdateflg"))
    return;
  const int32_t end = condition.ReadConditionNumber("sh_enddate");
  const int32_t start = condition.ReadConditionNumber("sh_startdate");
  q.AddRange(connector, column, start, end);
}

void AddInputUserCondition(CQCraftman& q, const ConditionReader& condition, std::string_view column,
                           int32_t connector) {
  if (!IsSwitchOn(condition, "sh_inputdispselect"))
    return;
  std::string user = condition.ReadConditionText("sh_selectuser");
  q.AddTextCompare(connector, qgen::kOpEqual, column, user);
}

void AddPaymentMethodCondition(CQCraftman& q, const ConditionReader& condition, int16_t kind) {
  if (kind != 10 && kind != 30)
    return;
  // For kind 10 the field sh_hoho2 is not even read, because the kind is tested first. Kind 30
  // with sh_hoho0 and sh_hoho2 on gives the list 0, 2; with no switch on, the payment method is
  // not restricted.
  std::vector<int16_t> methods;
  if (IsSwitchOn(condition, "sh_hoho0"))
    methods.push_back(0);
  if (IsSwitchOn(condition, "sh_hoho1"))
    methods.push_back(1);
  if (kind == 30 && IsSwitchOn(condition, "sh_hoho2"))
    methods.push_back(2);
  q.AddShortInList(qgen::kConnectorAnd, "NDfhHoho", methods);
}

void AddArrivalDateCondition(CQCraftman& q, const ConditionReader& condition, int16_t kind) {
  if (kind != 50)
    return;
  const int32_t mode = condition.ReadConditionNumber("sh_proceedsflg2");
  if (mode != 1 && mode != 2)
    return;
  // Applies to both modes, so it is written before they part; any other mode has already returned
  // without a condition.
  q.AddCondition(qgen::kConnectorAnd, "( NDfhKijun IN ( 1, 2 ) ) ");
  // Mode 1 takes a range on NDfhYmd3. A start of 0 leaves the range open below, so slips whose
  // NDfhYmd3 is 0 pass as well.
  if (mode == 1) {
    const int32_t end = condition.ReadConditionNumber("sh_proceedsend2");
    const int32_t start = condition.ReadConditionNumber("sh_proceedsstart2");
    q.AddRange(qgen::kConnectorAnd, "NDfhYmd3", start, end);
    return;
  }
  // Slips still without an arrival date; classes 5 and 6 never get one.
  q.AddCompare(qgen::kConnectorAnd, qgen::kOpEqual, "NDfhYmd3", 0);
  q.AddCondition(qgen::kConnectorAnd, "NDfhDenku NOT IN(5, 6)");
}

void AppendDisplayOrder(CQCraftman& q, const ConditionReader& condition,
                        const std::array<std::string_view, 3>& orders) {
  const int32_t mode = condition.ReadConditionNumber("sh_dispmode");
  // Guards the array access as well as the choice: -1 or 3 appends no ORDER BY, and the rows then
  // come in no defined order.
  if (mode >= 0 && mode < static_cast<int32_t>(orders.size()))
    q.Append(orders[mode]);
}

}  // namespace qproc
