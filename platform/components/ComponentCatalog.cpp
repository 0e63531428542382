#include "platform/components/ComponentCatalog.h"

#include "platform/components/AccountEntryComponent.h"
#include "platform/components/AccountMasterComponent.h"
#include "platform/components/ArrangementTableComponent.h"
#include "platform/components/BillingStatementComponent.h"
#include "platform/components/ClassificationCodeComponent.h"
#include "platform/components/CompanyDataComponent.h"
#include "platform/components/CompanyInfoComponent.h"
#include "platform/components/CompanySettingsComponent.h"
#include "platform/components/CustomerLookupComponent.h"
#include "platform/components/CustomerMasterQueryComponent.h"
#include "platform/components/DepartmentMasterComponent.h"
#include "platform/components/EmployeeQueryComponent.h"
#include "platform/components/EmployeeReaderComponent.h"
#include "platform/components/ErrorLogWriter.h"
#include "platform/components/EstimateSlipTableComponent.h"
#include "platform/components/JournalApprovalComponent.h"
#include "platform/components/JournalApprovalExComponent.h"
#include "platform/components/JournalLinkComponent.h"
#include "platform/components/JournalSlipQueryComponent.h"
#include "platform/components/JournalStatusComponent.h"
#include "platform/components/NMonTableComponent.h"
#include "platform/components/OrderSlipTableComponent.h"
#include "platform/components/PreWriteCheck.h"
#include "platform/components/PriceMasterComponent.h"
#include "platform/components/ProductLookupComponent.h"
#include "platform/components/ProductMasterComponent.h"
#include "platform/components/ProgramLockService.h"
#include "platform/components/ProjectMasterComponent.h"
#include "platform/components/RateMasterComponent.h"
#include "platform/components/RecordLockService.h"
#include "platform/components/RelatedDataComponent.h"
#include "platform/components/SalesSlipTableComponent.h"
#include "platform/components/SetMasterComponent.h"
#include "platform/components/ShipmentSlipTableComponent.h"
#include "platform/components/SlipNumberTableComponent.h"
#include "platform/components/StockBalanceComponent.h"
#include "platform/components/StockMasterComponent.h"
#include "platform/components/StockValuationComponent.h"
#include "platform/components/SupplierLookupComponent.h"
#include "platform/components/SupplierMasterQueryComponent.h"
#include "platform/components/SystemUserComponent.h"
#include "platform/components/TaxCodeMasterComponent.h"
#include "platform/components/TaxCodeRateComponent.h"
#include "platform/components/TaxRatePeriodComponent.h"
#include "platform/components/UserIdentityLookup.h"
#include "platform/components/UserKeyLookup.h"

namespace components {
namespace {

template <class T>
constexpr CatalogEntry Entry() {
  return {T::kInfo, &com::GetFactoryFor<T>};
}

constexpr CatalogEntry kEntries[] = {
    Entry<UserIdentityLookup>(),
    Entry<ErrorLogWriter>(),
    Entry<ProgramLockService>(),
    Entry<UserKeyLookup>(),
    Entry<RecordLockService>(),
    Entry<SalesSlipTableComponent>(),
    Entry<OrderSlipTableComponent>(),
    Entry<ShipmentSlipTableComponent>(),
    Entry<SlipNumberTableComponent>(),
    Entry<EstimateSlipTableComponent>(),
    Entry<ArrangementTableComponent>(),
    Entry<NMonTableComponent>(),
    Entry<TaxRatePeriodComponent>(),
    Entry<SetMasterComponent>(),
    Entry<StockValuationComponent>(),
    Entry<CompanySettingsComponent>(),
    Entry<AccountMasterComponent>(),
    Entry<ProjectMasterComponent>(),
    Entry<TaxCodeMasterComponent>(),
    Entry<CustomerMasterQueryComponent>(),
    Entry<SupplierMasterQueryComponent>(),
    Entry<CustomerLookupComponent>(),
    Entry<SupplierLookupComponent>(),
    Entry<ProductMasterComponent>(),
    Entry<ProductLookupComponent>(),
    Entry<PriceMasterComponent>(),
    Entry<RateMasterComponent>(),
    Entry<AccountEntryComponent>(),
    Entry<ClassificationCodeComponent>(),
    Entry<DepartmentMasterComponent>(),
    Entry<EmployeeQueryComponent>(),
    Entry<EmployeeReaderComponent>(),
    Entry<CompanyDataComponent>(),
    Entry<CompanyInfoComponent>(),
    Entry<TaxCodeRateComponent>(),
    Entry<SystemUserComponent>(),
    Entry<BillingStatementComponent>(),
    Entry<PreWriteCheck>(),
    Entry<JournalLinkComponent>(),
    Entry<JournalStatusComponent>(),
    Entry<JournalSlipQueryComponent>(),
    Entry<JournalApprovalComponent>(),
    Entry<JournalApprovalExComponent>(),
    Entry<StockBalanceComponent>(),
    Entry<StockMasterComponent>(),
    Entry<RelatedDataComponent>(),
};

}  // namespace

std::span<const CatalogEntry> ComponentCatalog::Entries() {
  return kEntries;
}

std::vector<com::ClassRegistration> ComponentCatalog::Registrations() {
  std::vector<com::ClassRegistration> classes;
  for (const CatalogEntry& entry : kEntries) {
    classes.push_back({.clsid = entry.info.clsid,
                       .progId = ComponentCall::ProgIdOf(entry.info.name),
                       .description = "NUVO " + std::string(entry.info.name)});
  }
  return classes;
}

com::HRESULT ComponentCatalog::GetClassObject(const com::CLSID& clsid, const com::IID& iid,
                                              void** out) {
  for (const CatalogEntry& entry : kEntries) {
    if (entry.info.clsid == clsid)
      return entry.factory(iid, out);
  }
  if (out != nullptr)
    *out = nullptr;
  return com::CLASS_E_CLASSNOTAVAILABLE;
}

}  // namespace components
