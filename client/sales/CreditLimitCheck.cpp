/*
 * Copies the slip into header and detail recordsets, has the server judge them and opens a dialog
 * over the figures when the limit is exceeded. Failures below Check travel as com::ComError and
 * are shown there, so its caller sees only true or false. The server's answer is read from its
 * first row by both the test and the dialog.
 */
#include "client/sales/CreditLimitCheck.h"

#include "client/common/ComCheck.h"
#include "client/common/GuiFontInfo.h"
#include "client/common/LimitAmount.h"
#include "client/common/ValueText.h"
#include "client/sales/InputOrder.h"
#include "client/sales/J6360Resources.h"
#include "client/sales/SalesSlipStore.h"
#include "client/sales/ScreenConstants.h"
#include "client/sales/SlipRecordsets.h"
#include "client/slipkit/ScreenMessages.h"
#include "platform/ado/Recordset.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Messages.h"
#include "server/sales/NDfRegistWrapInterface.h"

namespace j6360 {
namespace {

constexpr int32_t kOverLimit = 1;

com::Currency Figure(const ado::Recordset& result, const char* name) {
  return nuvclient::ValueMoney(result.GetValue(name));
}

// The server's answer for the slip's header and lines (rows without product and quantity are
// left out by the writer; a slip without lines sends an empty detail set).
ado::RecordsetPtr AskCreditLimit(const SalesSlip& slip) {
  ado::RecordsetPtr header = SlipRecordsets::EmptyHeader();
  ado::RecordsetPtr detail = database::SchemaCatalogue::Instance().EmptyRecordset("NDfID");
  if (!header || !detail)
    throw com::ComError(com::E_FAIL);
  SlipRecordsets::WriteHeaderRs(*header, slip.header);
  // The whole line range is offered; the writer decides which rows go in.
  SlipRecordsets::WriteDetailRs(*detail, slip, 0, SalesSlip::kLines);
  com::ComPtr<nuvndfregist::INUVONDfRegistWrap> front;
  if (com::FAILED(com::CreateInstance(nuvndfregist::kClsidNUVONDfRegistWrap, front)) || !front)
    throw com::ComError(com::E_FAIL);
  com::IDispatch* answer = nullptr;
  nuvclient::Check(front->CheckLimitAmount2(kSalesDataKind, header.get(), detail.get(), &answer));
  // Attach takes over the reference the call returned without adding one, so the answer is
  // released with the smart pointers.
  ado::RecordsetPtr result =
      ado::Recordset::FromVariant(com::Variant(com::ComPtr<com::IDispatch>::Attach(answer)));
  // An answer without a row counts as a failure, not as a slip within the limit.
  if (!result || result->RecordCount() == 0)
    throw com::ComError(com::E_POINTER);
  result->MoveFirst();
  return result;
}

}  // namespace

bool CreditLimitCheck::Check() {
  try {
    ado::RecordsetPtr result = AskCreditLimit(slip_.working());
    // Only 1 opens the dialog; any other result lets the slip go on.
    if (result->GetValue("LimitResult").ToI4() != kOverLimit)
      return true;
    if (ShowDialog(*result))
      return true;
    c_.order.curItem = -1;
    return false;
  } catch (const com::ComError& error) {
    messages_.ShowComError(error);
    // A check that could not be made holds the slip back, just as the clerk's refusal does, but
    // the current item stays as it was.
    return false;
  }
}

bool CreditLimitCheck::ShowDialog(const ado::Recordset& result) {
  nuvclient::CLimitAmount dialog(&Resources());
  dialog.SetAmounts({Figure(result, "LimitYosin"), Figure(result, "LimitZan"),
                     Figure(result, "LimitSZan"), Figure(result, "LimitAmount")});
  dialog.SetDlgFontInfo(nuvclient::GuiFontInfo(19041, 19008));
  // Closing the dialog in any way other than OK counts as going back.
  return dialog.DoModal() == ui::IDOK;
}

}  // namespace j6360
