#include "client/sales/SlipRegistration.h"

#include "client/sales/J6360Doc.h"
#include "client/sales/SlipLookups.h"
#include "client/sales/SlipRecordsets.h"
#include "platform/classes/ClassRegistry.h"
#include "server/sales/NDfRegistWrapInterface.h"

namespace j6360 {
namespace {

constexpr int16_t kVendorType = 999;

}  // namespace

RegisteredSlip SlipRegistration::Register(const SalesSlip& slip, const std::string& computerName) {
  ado::RecordsetPtr header = SlipRecordsets::EmptyHeader();
  ado::RecordsetPtr detail = SlipRecordsets::EmptyDetail();
  SlipRecordsets::WriteHeaderRs(*header, slip.header);
  SlipRecordsets::WriteDetailRs(*detail, slip, 0, SalesSlip::kLines);
  SlipRecordsets::WriteTaxLineRs(*detail, slip, 0, SalesSlip::kTaxLines);

  com::ComPtr<nuvndfregist::INUVONDfRegistWrap> front;
  if (com::FAILED(com::CreateInstance(nuvndfregist::kClsidNUVONDfRegistWrap, front)) || !front)
    throw com::ComError(com::E_FAIL);
  com::IDispatch* answer = nullptr;
  if (slip.header.NDfhID == 0) {
    SlipLookups::Check(front->InsertNDenpyo2(kSalesDataKind, header.get(), detail.get(), 0,
                                             computerName, kProgramId, kVendorType, "", &answer));
  } else {
    SlipLookups::Check(front->UpdateNDenpyo2(slip.header.NDfhID, slip.header.NDfhOldID,
                                             kSalesDataKind, header.get(), detail.get(),
                                             computerName, kProgramId, kVendorType, "", &answer));
  }
  ado::RecordsetPtr saved =
      ado::Recordset::FromVariant(com::Variant(com::ComPtr<com::IDispatch>::Attach(answer)));
  if (!saved || saved->RecordCount() == 0)
    throw com::ComError(com::E_POINTER);
  saved->MoveFirst();
  return {saved->GetValue("NDfhID").ToI4(), saved->GetValue("NDfhPrevID").ToI4(),
          saved->GetValue("NDfhConditionClass").ToI2(), saved->GetValue("NDfhDenno").ToI4()};
}

}  // namespace j6360
