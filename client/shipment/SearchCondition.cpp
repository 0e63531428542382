#include "client/shipment/SearchCondition.h"

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"

namespace j9460 {
namespace {

void PutNumber(ado::Recordset& rows, const char* column, int32_t value) {
  if (value != 0)
    rows.SetValue(column, com::Variant(value));
}

void PutClass(ado::Recordset& rows, const char* column, int16_t value) {
  if (value != 0)
    rows.SetValue(column, com::Variant(value));
}

template <size_t N>
void PutText(ado::Recordset& rows, const char* column, const slipkit::FixedText<N>& value) {
  if (!value.empty())
    rows.SetValue(column, com::Variant(value.Utf8()));
}

}  // namespace

void SlipNavigation::BuildSearchCondition(ado::Recordset& rows,
                                          const ShipmentSearchCondition& condition) {
  rows.AddNew();
  try {
    rows.SetValue("NSykhID", com::Variant(condition.slipId));
    PutNumber(rows, "NSykhYmd1F", condition.dateFrom);
    PutNumber(rows, "NSykhYmd1T", condition.dateTo);
    PutNumber(rows, "NSykhDennoF", condition.numberFrom);
    PutNumber(rows, "NSykhDennoT", condition.numberTo);
    PutText(rows, "NTmsmTcd", condition.customerCode);
    PutText(rows, "NSykhTmei", condition.customerName);
    PutText(rows, "NSmsmScd", condition.productCode);
    PutText(rows, "NSykdMei", condition.productName);
    PutNumber(rows, "NSykhInputDateF", condition.inputDateFrom);
    PutNumber(rows, "NSykhInputDateT", condition.inputDateTo);
    PutText(rows, "NSykhInputUserID", condition.inputUser);
    PutClass(rows, "NSykhConditionClass", condition.conditionClass);
    PutClass(rows, "NSykhApprovalType", condition.approvalType);
    rows.Update();
  } catch (...) {
    // No half-written row is left for the server to read.
    rows.CancelUpdate();
    throw;
  }
  last_ = condition;
}

void SlipNavigation::BuildStepCondition(ado::Recordset& rows, int32_t slipId, bool ownSlipsOnly,
                                        const std::u16string& loginUser) {
  if (slipId != 0) {
    ShipmentSearchCondition condition = last_;
    condition.slipId = slipId;
    if (plainNavigation_)
      condition.inputUser.Assign(ownSlipsOnly ? loginUser : std::u16string());
    BuildSearchCondition(rows, condition);
    return;
  }
  ShipmentSearchCondition condition;
  condition.slipId = kNewestSlipId;
  if (ownSlipsOnly)
    condition.inputUser.Assign(loginUser);
  rows.AddNew();
  rows.SetValue("NSykhID", com::Variant(kNewestSlipId));
  if (ownSlipsOnly)
    rows.SetValue("NSykhInputUserID", com::Variant(condition.inputUser.Utf8()));
  rows.Update();
  last_ = condition;
  plainNavigation_ = true;
}

}  // namespace j9460
