/*
 * Copies the slip into recordsets, has the server check them against the customer's limit and
 * answers whether the slip may go on. It may when the limit is not exceeded or the clerk confirms
 * the dialog; a refusal or a COM error answers false.
 */
#include "client/shipment/CreditLimitCheck.h"

#include "client/common/GuiFontInfo.h"
#include "client/common/LimitAmount.h"
#include "client/common/ValueText.h"
#include "client/shipment/J9460Resources.h"
#include "client/shipment/ServerCalls.h"
#include "client/shipment/ShipmentSlip.h"
#include "client/shipment/SlipRecordsets.h"
#include "client/slipkit/ScreenMessages.h"
#include "platform/ado/Recordset.h"
#include "platform/com/ErrorInfo.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Messages.h"

namespace j9460 {
namespace {

constexpr int32_t kOverLimit = 1;
constexpr int32_t kDialogId = 19044;
constexpr int32_t kHelpId = 19009;

com::Currency Figure(const ado::Recordset& result, const char* name) {
  return nuvclient::ValueMoney(result.GetValue(name));
}

}  // namespace

bool CreditLimitCheck::CheckCreditLimit() {
  try {
    ado::RecordsetPtr header = SlipRecordsets::EmptyHeader();
    ado::RecordsetPtr lines = SlipRecordsets::EmptyDetail();
    // A missing recordset is thrown as a COM error so that the handler below reports it like a
    // failed call.
    if (!header || !lines)
      throw com::ComError(com::E_FAIL);
    c_.writeHeader(*header, c_.slip.header());
    SlipRecordsets::WriteDetailRs(*lines, c_.slip.working(), 0, ShipmentSlip::kLines);
    // A front that cannot be made is a COM error like a failing call: shown, and no slip goes.
    const ado::RecordsetPtr result = fronts::CheckLimitAmount(*header, *lines);
    result->MoveFirst();
    // Any result other than kOverLimit passes without a dialog.
    if (result->GetValue("LimitResult").ToI4() != kOverLimit)
      return true;
    if (ShowCreditLimitDialog(*result))
      return true;
    // Runs only after the clerk's refusal, not after an error, and may be unset.
    if (c_.backToInput)
      c_.backToInput();
    return false;
  } catch (const com::ComError& error) {
    c_.messages.ShowComError(error);
    return false;
  }
}

bool CreditLimitCheck::ShowCreditLimitDialog(const ado::Recordset& result) {
  nuvclient::CLimitAmount dialog(&Resources());
  // The dialog takes the four figures by position, so their order matters.
  dialog.SetAmounts({Figure(result, "LimitYosin"), Figure(result, "LimitZan"),
                     Figure(result, "LimitSZan"), Figure(result, "LimitAmount")});
  dialog.SetDlgFontInfo(nuvclient::GuiFontInfo(kDialogId, kHelpId));
  // Closing the dialog in any way other than OK counts as a refusal.
  return dialog.DoModal() == ui::IDOK;
}

}  // namespace j9460
