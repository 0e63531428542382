#include "client/transfer/JX500Doc.h"

#include <algorithm>

#include "client/transfer/CompanyCodeAttributes.h"
#include "client/transfer/HanyoHachu.h"
#include "client/transfer/HanyoJuc.h"
#include "client/transfer/HanyoMit.h"
#include "client/transfer/HanyoNSyk.h"
#include "platform/ado/Recordset.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/ErrorInfo.h"
#include "platform/components/interfaces/CompanyInterfaces.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/win/Profile.h"

namespace transfer {

namespace {

constexpr int32_t kOrderReceivedImport = 2;

}  // namespace

std::unique_ptr<CHanyoBase> CreateHanyo(int32_t functionNo) {
  if (functionNo == kOrderReceivedImport)
    return std::make_unique<CHanyoJuc>();
  if (functionNo == 1)
    return std::make_unique<CHanyoMit>();
  if (functionNo == 3)
    return std::make_unique<CHanyoNSyk>();
  if (functionNo == 6)
    return std::make_unique<CHanyoHachu>();
  return nullptr;
}

CJX500Doc::CJX500Doc()
    : moduleSlot_(win::GetPrivateProfileInt("MODULE", "LastUsedModuleID", 0, "NUVO.CFG") == 4 ? 1
                                                                                              : 0) {
}

CJX500Doc::~CJX500Doc() = default;

bool CJX500Doc::OnNewDocument() {
  if (!ui::CDocument::OnNewDocument())
    return false;
  try {
    ReadCompany();
    if (latestTermEnd_ == 0)
      return false;
    attributes_ = std::make_shared<CompanyCodeAttributes>();
  } catch (const com::ComError&) {
    return false;
  }
  return true;
}

// The company's sales introduction date (a missing row leaves 0) and its latest term end.
void CJX500Doc::ReadCompany() {
  com::ComPtr<components::ICompanyData> terms;
  if (com::FAILED(com::CreateInstance(components::kClsidCompanyDataComponent, terms)) || !terms)
    throw com::ComError(com::E_FAIL);
  ado::RecordsetPtr company;
  if (com::SUCCEEDED(terms->GetCompanySettings(company)) && company && !company->IsEOF())
    salesDate_ = company->GetValue("CompLastIntroduceDateHanbai").ToI4();
  ado::RecordsetPtr rows;
  if (com::FAILED(terms->GetTerms(0, rows)) || !rows)
    throw com::ComError(com::E_FAIL);
  latestTermEnd_ = 0;
  if (rows->RecordCount() != 0)
    rows->MoveFirst();
  for (; !rows->IsEOF(); rows->MoveNext())
    latestTermEnd_ = std::max(latestTermEnd_, rows->GetValue("CompTermEndDate").ToI4());
}

CHanyoBase* CJX500Doc::AttachView(int32_t functionNo) {
  slipType_.reset();
  functionNo_ = functionNo;
  slipType_ = CreateHanyo(functionNo);
  if (!slipType_) {
    functionNo_ = kNoFunction;
    return nullptr;
  }
  if (attributes_)
    slipType_->SetCompanyObject(attributes_, latestTermEnd_);
  return slipType_.get();
}

HanyoSettings CJX500Doc::GetScreenSettings() {
  if (!slipType_)
    return DefaultSettings();
  return slipType_->GetSettings();
}

void CJX500Doc::PutScreenSettings(const HanyoSettings& settings) {
  if (slipType_)
    slipType_->TakeScreenSettings(settings);
}

void CJX500Doc::PrepareCheckPass() {
  if (slipType_)
    slipType_->SetCompanyInfo(salesDate_);
}

}  // namespace transfer
