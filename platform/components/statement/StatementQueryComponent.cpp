/*
 * Answers the statement queries by passing the condition row to the reader that fits the request.
 * Both methods go through AnswerRows, which runs the reader inside ComponentCall::Run and hands
 * back its recordset. The user context and the cursor and lock arguments are accepted for the
 * interface but not used.
 */
#include "platform/components/statement/StatementQueryComponent.h"

#include <string>

#include "platform/components/statement/StatementPartyList.h"
#include "platform/components/statement/StatementSlipRows.h"
#include "platform/components/statement/StatementTaxRows.h"

namespace components {
namespace {

// Every query answers the rows `read` makes of the condition row; none without one.
template <class Read>
HRESULT AnswerRows(ado::Recordset* condition, ado::RecordsetPtr& rows, Read read) {
  // Cleared before anything can fail, so a failed call does not leave the caller holding an
  // earlier answer.
  rows = nullptr;
  return ComponentCall::Run(StatementQueryComponent::kInfo, IStatementQuery::kIid, [&] {
    if (condition == nullptr)
      ThrowFailure(com::E_POINTER, "No condition row");
    // Assigned only once the reader has returned, so rows is never a half-built list.
    rows = read(*condition);
    return com::S_OK;
  });
}

}  // namespace

HRESULT StatementQueryComponent::OpenStatementRows(const std::string& /*userContext*/, int32_t kind,
                                                   ado::Recordset* condition,
                                                   int32_t /*cursorLocation*/,
                                                   int32_t /*cursorType*/, int32_t /*lockType*/,
                                                   ado::RecordsetPtr& rows) {
  return AnswerRows(condition, rows, [kind](ado::Recordset& row) {
    if (kind == 0)
      return statement::ReadStatementPartyList(row);
    if (kind == 1)
      return statement::ReadStatementTaxRows(row);
    // The kind is tested after the condition row, so a null row with an unknown kind reports
    // E_POINTER.
    ThrowFailure(com::E_INVALIDARG, "Unknown statement query kind " + std::to_string(kind));
  });
}

HRESULT StatementQueryComponent::OpenSlipRows(const std::string& /*userContext*/,
                                              ado::Recordset* condition, int32_t /*cursorLocation*/,
                                              int32_t /*cursorType*/, int32_t /*lockType*/,
                                              ado::RecordsetPtr& rows) {
  return AnswerRows(condition, rows, statement::ReadStatementSlipRows);
}

}  // namespace components
