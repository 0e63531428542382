/*
 * Sends a sales slip to the server's front and reads back what was stored. Register turns the slip
 * into recordsets, inserts or updates it, and only then approves it, so an approval error concerns
 * a slip that is already stored. StoredSlipApproval hands out the same approval step for later
 * use, while the arrival date and the record locks go through short calls of their own. No front
 * is kept between calls: RequireFront makes one when it is needed, and failures are thrown as
 * com::ComError.
 */
#include "client/sales/SlipRegistration.h"

#include "client/common/ComCheck.h"
#include "client/sales/ScreenConstants.h"
#include "client/sales/SlipRecordsets.h"
#include "client/sales/SlipServer.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/ui/UserProfile.h"
#include "server/sales/NDfRegistWrapInterface.h"

namespace j6360 {
namespace {

constexpr int16_t kTrue = -1;

// Treats a null pointer after a successful create as a failure too, so callers use the result
// without testing it.
com::ComPtr<nuvndfregist::INUVONDfRegistWrap> RequireFront() {
  com::ComPtr<nuvndfregist::INUVONDfRegistWrap> front;
  if (com::FAILED(com::CreateInstance(nuvndfregist::kClsidNUVONDfRegistWrap, front)) || !front)
    throw com::ComError(com::E_FAIL);
  return front;
}

}  // namespace

// Keeps the cause's HRESULT and puts the slip number into the text. As this is a com::ComError
// too, a handler for it must stand before one for the base class.
ApprovalFailed::ApprovalFailed(const com::ComError& cause, RegisteredSlip slip)
    : com::ComError(cause.hr(), slipkit::ApprovalFailedText(slip.number, cause.what())),
      slip_(slip) {}

RegisteredSlip SlipRegistration::Register(const SalesSlip& slip, const std::string& computerName,
                                          const RegistOptions& options) {
  ado::RecordsetPtr header = SlipRecordsets::EmptyHeader();
  ado::RecordsetPtr detail = SlipRecordsets::EmptyDetail();
  SlipRecordsets::WriteHeaderRs(*header, slip.header);
  SlipRecordsets::WriteDetailRs(*detail, slip, 0, SalesSlip::kLines);
  SlipRecordsets::WriteTaxLineRs(*detail, slip, 0, SalesSlip::kTaxLines);

  com::ComPtr<nuvndfregist::INUVONDfRegistWrap> front = RequireFront();
  com::IDispatch* answer = nullptr;
  if (slip.header.NDfhID == 0) {
    const int16_t updateJournalNumber = options.keepsDrawnNumber ? 0 : kTrue;
    nuvclient::Check(front->InsertNDenpyo2(kSalesDataKind, header.get(), detail.get(),
                                           updateJournalNumber, computerName, kProgramId,
                                           kVendorType, "", &answer));
  } else {
    nuvclient::Check(front->UpdateNDenpyo2(slip.header.NDfhID, slip.header.NDfhOldID,
                                           kSalesDataKind, header.get(), detail.get(), computerName,
                                           kProgramId, kVendorType, "", &answer));
  }
  // Attach takes over the reference the front handed out, so it is released once and not counted
  // twice.
  ado::RecordsetPtr saved =
      ado::Recordset::FromVariant(com::Variant(com::ComPtr<com::IDispatch>::Attach(answer)));
  if (!saved || saved->RecordCount() == 0)
    throw com::ComError(com::E_POINTER);
  saved->MoveFirst();
  // Read before the approval, so that ApprovalFailed can carry them; condition is therefore the
  // one from before approval.
  const RegisteredSlip stored{
      saved->GetValue("NDfhID").ToI4(), saved->GetValue("NDfhPrevID").ToI4(),
      saved->GetValue("NDfhConditionClass").ToI2(), saved->GetValue("NDfhDenno").ToI4()};
  if (options.approve && stored.id != 0) {
    try {
      Approve(*front, stored.id, options.userId, computerName);
    } catch (const com::ComError& error) {
      throw ApprovalFailed(error, stored);
    }
  }
  return stored;
}

void SlipRegistration::Approve(nuvndfregist::INUVONDfRegistWrap& front, int32_t slipId,
                               const std::string& userId, const std::string& computerName) {
  nuvclient::Check(front.ApproveDenpyo2("", kSalesDataKind, kTrue, slipId, userId, computerName,
                                        kProgramId, kVendorType));
}

// The approving call holds its own copy of computerName, since it may run long after this returns.
// The login user is looked up when it runs, not here.
slipkit::ApprovalCalls SlipRegistration::StoredSlipApproval(const std::string& computerName) {
  return {[](int32_t slipId) {
            const FetchedSlip stored = SlipServer::Fetch(0, slipId);
            if (stored.header->IsEOF())
              throw com::ComError(com::E_FAIL, "登録した伝票が見つかりません。");
            // A check date of 0 means not yet approved; any other value counts as approved.
            return slipkit::StoredApprovalState{
                stored.header->GetValue("NDfhDenno").ToI4(),
                stored.header->GetValue("NDfhCheckDate").ToI4() != 0};
          },
          [computerName](int32_t slipId) {
            Approve(*RequireFront(), slipId, ui::UserProfile::LoginUserId(), computerName);
          }};
}

ArrivalDateResult SlipRegistration::UpdateArrivalDate(const SalesSlipHeader& header,
                                                      const std::string& computerName) {
  com::IDispatch* answer = nullptr;
  nuvclient::Check(RequireFront()->UpdateArrivalDate(kSalesDataKind, header.NDfhID, header.NDfhYmd3,
                                                     computerName, kProgramId, kVendorType, "",
                                                     &answer));
  ado::RecordsetPtr result =
      ado::Recordset::FromVariant(com::Variant(com::ComPtr<com::IDispatch>::Attach(answer)));
  if (!result || result->RecordCount() == 0)
    throw com::ComError(com::E_POINTER);
  result->MoveFirst();
  return {result->GetValue("HResult").ToI4(), result->GetValue("Message").ToText()};
}

void SlipRegistration::UnlockRecords(int32_t orderLock, int32_t slipLock, int32_t slipLock2) {
  // With no lock held no front is made; a call such as (0, 0, 12) still passes its zeros along.
  if (orderLock == 0 && slipLock == 0 && slipLock2 == 0)
    return;
  nuvclient::Check(RequireFront()->UnlockNDfRecord2(orderLock, slipLock, slipLock2));
}

}  // namespace j6360
