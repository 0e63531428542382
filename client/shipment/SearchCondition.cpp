/*
 * Builds the one-row condition by which the server steps between stored slips, and remembers it
 * for the next step. BuildStepCondition either moves the remembered condition to the slip on
 * screen and sends it through BuildSearchCondition, or writes a fresh row that starts from the
 * newest slip.
 */
#include "client/shipment/SearchCondition.h"

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"

namespace j9460 {
namespace {

constexpr slipkit::SearchColumns kColumns{"NSykhID",
                                          "NSykhYmd1F",
                                          "NSykhYmd1T",
                                          "NSykhDennoF",
                                          "NSykhDennoT",
                                          "NTmsmTcd",
                                          "NSykhTmei",
                                          "NSmsmScd",
                                          "NSykdMei",
                                          "NSykhInputDateF",
                                          "NSykhInputDateT",
                                          "NSykhInputUserID",
                                          "NSykhConditionClass",
                                          "NSykhApprovalType"};

}  // namespace

void SlipNavigation::BuildSearchCondition(ado::Recordset& rows,
                                          const ShipmentSearchCondition& condition) {
  rows.AddNew();
  try {
    slipkit::PutSearchCondition(rows, condition, kColumns);
    rows.Update();
  } catch (...) {
    // No half-written row is left for the server to read.
    rows.CancelUpdate();
    throw;
  }
  // Assigned only after Update has succeeded, so a throw above leaves the earlier condition for
  // the next step.
  last_ = condition;
}

void SlipNavigation::BuildStepCondition(ado::Recordset& rows, int32_t slipId, bool ownSlipsOnly,
                                        const std::u16string& loginUser) {
  if (slipId != 0) {
    ShipmentSearchCondition condition = last_;
    condition.slipId = slipId;
    // A plain step sets the input user anew each time, so a change of ownSlipsOnly or of the login
    // takes effect at once.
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
  rows.SetValue(kColumns.slipId, com::Variant(kNewestSlipId));
  if (ownSlipsOnly)
    rows.SetValue(kColumns.inputUser, com::Variant(condition.inputUser.Utf8()));
  rows.Update();
  last_ = condition;
  // Ends the hold of an earlier search: later steps choose the input user from ownSlipsOnly again.
  plainNavigation_ = true;
}

}  // namespace j9460
